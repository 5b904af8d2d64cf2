#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {
class ParentGate;
}  // namespace game

namespace game::drawing {

/// The print button: a desktop with a print command gets the picture handed to it as a file,
/// and the grown-up who asked is told what became of it; anywhere else the developer is told
/// printing is not available here.
class WebPrint : public engine::Component {
 public:
  /// The print command, looked up on PATH; empty: never print, only log.
  std::string printCommand = "lp";
  /// Pictures to print are written here, inside the data folder, and removed once the print
  /// command is done with them.
  static constexpr const char* PRINT_FOLDER = "print";
  // What the grown-up reads on the gate's card.
  static constexpr const char* NO_PRINTER = "No printer found";
  static constexpr const char* PRINT_FAILED = "The printer did not take it";
  static constexpr const char* PRINT_SENT = "Sent to the printer";

  /// Where the grown-up is told: the gate they passed to print.
  engine::Ref<game::ParentGate> parentGate;

  ~WebPrint() override;

  /// The print command is there to be started.
  bool CanPrint() const;
  /// Hands the picture file to the print command and removes the file once the command has
  /// ended, whatever came of it; the grown-up is told when it has. False when the command could
  /// not be started (the file is removed at once and the grown-up told).
  bool PrintFile(const std::filesystem::path& picture);
  /// No print command: the developer line, and the grown-up is told no printer was found.
  void PrintScreen();
  /// A new file name in the print folder for the picture, never one a print still running
  /// uses.
  std::string NextPrintName(const std::string& picture);
  /// Tells the grown-up (on the gate's card) and writes the developer line.
  void Tell(const char* message);

  void Update() override;

  /// One print command running off the main thread; its outcome is read on the main thread.
  struct Job;

 private:
  /// The print command and its arguments; the file is an argument of its own, never parsed by
  /// a shell, so no name can become a command.
  std::vector<std::string> PrintArguments(const std::filesystem::path& picture) const;
  std::vector<std::shared_ptr<Job>> _jobs;
  int _printed = 0;
};

}  // namespace game::drawing
