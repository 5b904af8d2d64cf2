#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/script/script_runner.h"

namespace engine {
struct Platform;
class World;
}  // namespace engine

namespace app::script {

/// A script file run by the program: read once at start, then fed frame by frame through the
/// window's event queue. The frame loop calls BeforeFrame and AfterFrame around each step.
class ScriptSession {
 public:
  /// Reads and checks the whole script before anything runs. Nothing, with a line for the
  /// developer in `error`, when the file cannot be read or a line is wrong.
  static std::unique_ptr<ScriptSession> Open(const std::filesystem::path& file,
                                             engine::World& world, const engine::Platform& platform,
                                             std::string& error);
  ~ScriptSession();

  /// False when the script has ended: the frame loop stops.
  bool BeforeFrame(float deltaTime) { return _runner->BeforeFrame(deltaTime); }
  void AfterFrame() { _runner->AfterFrame(); }
  /// Writes the error that stopped the script, if any, to stderr; the program's exit status.
  int Finish() const;

 private:
  ScriptSession(std::filesystem::path file, std::unique_ptr<ScriptDevice> device);

  std::filesystem::path _file;
  std::unique_ptr<ScriptDevice> _device;
  std::unique_ptr<ScriptRunner> _runner;
};

}  // namespace app::script
