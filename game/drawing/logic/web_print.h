#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace Fernhollow::Brushvale::Logic {

/// The print button: a desktop with a print command gets the picture handed to it as a file;
/// anywhere else the developer is told printing is not available here.
class WebPrint : public engine::Component {
 public:
  /// The print command, looked up on PATH; empty: never print, only log.
  std::string printCommand = "lp";
  /// Pictures to print are written here, inside the data folder.
  static constexpr const char* PRINT_FOLDER = "print";

  /// Prints the saved picture file. True when the print command was started.
  bool PrintFile(const std::filesystem::path& picture);
  /// The print button without a picture to print: only the developer line.
  void PrintScreen();

 private:
  /// The print command and its arguments; the file is an argument of its own, never parsed by
  /// a shell, so no name can become a command.
  std::vector<std::string> PrintArguments(const std::filesystem::path& picture) const;
};

}  // namespace Fernhollow::Brushvale::Logic
