#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/script/scene_dump.h"
#include "app/script/script_reader.h"
#include "engine/core/math.h"
#include "engine/render/render_backend.h"

namespace engine {
class RenderSystem;
class World;
}  // namespace engine

namespace app::script {

/// Where a script's presses and pictures go. The program feeds the window's own event queue, so
/// scripted input takes the road a real mouse and keyboard take; tests may feed the input state.
class ScriptDevice {
 public:
  enum class Pointer { Down, Move, Up };
  virtual ~ScriptDevice() = default;
  /// The primary button (or finger) at a point in screen pixels.
  virtual void SendPointer(Pointer action, engine::Vec2 screen) = 0;
  virtual void SendKey(ScriptKey key, bool down) = 0;
  /// Saves the next frame drawn as a PNG file; `done` hears whether it was saved.
  virtual void RequestScreenshot(const std::string& path, engine::ScreenshotDone done) = 0;
};

/// Runs a read script against a running world, one frame at a time, on the game clock: waits
/// and drags count the frames' game time, so a headless run with fixed frames is exact and a
/// run in a window plays in real time. The frame loop calls BeforeFrame, steps the world, then
/// AfterFrame.
class ScriptRunner {
 public:
  /// Exit status of a script that stopped on an error.
  static constexpr int kFailed = 3;

  ScriptRunner(std::vector<Command> commands, engine::World& world, engine::RenderSystem& render,
               ScriptDevice& device);

  /// Feeds the input of the next frame, of `deltaTime` seconds. False when the script has ended
  /// (at its end, at quit or on an error): the frame is then not to be run.
  bool BeforeFrame(float deltaTime);
  /// Finishes what the frame just run was for (writes a scene dump).
  void AfterFrame();

  /// The script ran to its end, to quit, or to an error.
  bool ended() const { return _done; }
  /// The line of the command running now (0 before the first).
  int currentLine() const;
  bool failed() const { return _error.has_value(); }
  /// The line and reason of the error that stopped the script.
  const std::optional<ScriptError>& error() const { return _error; }
  int exitStatus() const { return failed() ? kFailed : 0; }

 private:
  struct Active {
    const Command* command = nullptr;
    int phase = 0;
    double remaining = 0;   // wait: seconds; frames: frames
    double elapsed = 0;     // drag: seconds since the press
    engine::Vec2 from, to;  // screen pixels
  };
  enum class Frame { Instant, Runs, RunsLast };

  // Starts the command; false when it failed.
  bool Start(const Command& command);
  // This frame's part of the active command.
  Frame Feed(float deltaTime);
  bool NeedsScreen(const Command& command) const;
  void Fail(const Command& command, std::string reason);
  void SnapshotNextFrame();

  std::vector<Command> _commands;
  engine::World& _world;
  engine::RenderSystem& _render;
  ScriptDevice& _device;
  std::size_t _next = 0;
  std::optional<Active> _active;
  bool _done = false;
  std::optional<ScriptError> _error;
  int _frame = 0;  // frames run so far
  // What the screen showed after the frame `_snapshotFrame`.
  std::optional<SceneDump> _snapshot;
  int _snapshotFrame = -1;
  bool _snapshotRequested = false;
  const Command* _dumpCommand = nullptr;  // its dump is written after the frame
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace app::script
