#include "app/script/script_runner.h"

#include <algorithm>
#include <utility>

#include "engine/core/world.h"
#include "engine/io/atomic_file.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/ui/reference_space.h"

namespace app::script {

namespace {

// Frames add up in float steps: a wait is over once what is left is below this.
constexpr double TIME_EPSILON = 1e-6;

}  // namespace

ScriptRunner::ScriptRunner(std::vector<Command> commands, engine::World& world,
                           engine::RenderSystem& render, ScriptDevice& device)
    : _commands(std::move(commands)), _world(world), _render(render), _device(device) {}

bool ScriptRunner::NeedsScreen(const Command& command) const {
  return command.kind == Command::Kind::TapObject || command.kind == Command::Kind::DragObject;
}

void ScriptRunner::SnapshotNextFrame() {
  if (_snapshotRequested) return;
  _snapshotRequested = true;
  // The runner may be gone by the time the frame is drawn (a script that stopped on an error).
  _render.AfterNextFrame([this, alive = std::weak_ptr<bool>(_alive)] {
    if (alive.expired()) return;
    _snapshotRequested = false;
    _snapshot = DescribeScreen(_world, _render);
    _snapshotFrame = _frame;
  });
}

void ScriptRunner::Fail(const Command& command, std::string reason) {
  _error = ScriptError{command.line, std::move(reason)};
  _done = true;
  _active.reset();
}

bool ScriptRunner::Start(const Command& command) {
  Active active;
  active.command = &command;
  const engine::Screen* s = _world.Get<engine::Screen>();
  const engine::Vec2 size =
      s ? engine::Vec2{static_cast<float>(s->width), static_cast<float>(s->height)}
        : engine::Vec2{1280, 768};
  const auto inScene = [&] { return " (scene \"" + _world.activeSceneName() + "\")"; };
  switch (command.kind) {
    case Command::Kind::Quit:
      _done = true;
      return true;
    case Command::Kind::ExpectScene:
      if (_world.activeSceneName() != command.object) {
        Fail(command, "expected the scene \"" + command.object + "\", the scene is \"" +
                          _world.activeSceneName() + "\"");
        return false;
      }
      return true;
    case Command::Kind::Wait:
      active.remaining = command.seconds;
      break;
    case Command::Kind::Frames:
      active.remaining = command.frames;
      break;
    case Command::Kind::Tap:
    case Command::Kind::Drag:
      active.from = engine::ReferenceSpace::ToScreen(command.from, size);
      active.to = engine::ReferenceSpace::ToScreen(command.to, size);
      break;
    case Command::Kind::TapObject:
    case Command::Kind::DragObject: {
      const ShownObject* from = _snapshot ? FindShown(*_snapshot, command.object) : nullptr;
      const ShownObject* to = command.kind == Command::Kind::DragObject && _snapshot
                                  ? FindShown(*_snapshot, command.target)
                                  : from;
      if (!from || !to) {
        Fail(command, "no object \"" + (from ? command.target : command.object) + "\" on screen" +
                          inScene());
        return false;
      }
      active.from = engine::ReferenceSpace::ToScreen(from->rect.center(), size);
      active.to = engine::ReferenceSpace::ToScreen(to->rect.center(), size);
      break;
    }
    case Command::Kind::Key:
    case Command::Kind::Screenshot:
    case Command::Kind::DumpScene:
      break;
  }
  _active = active;
  return true;
}

ScriptRunner::Frame ScriptRunner::Feed(float deltaTime) {
  Active& a = *_active;
  const Command& c = *a.command;
  switch (c.kind) {
    case Command::Kind::Wait:
      if (a.remaining <= TIME_EPSILON) return Frame::Instant;
      a.remaining -= deltaTime;
      return a.remaining <= TIME_EPSILON ? Frame::RunsLast : Frame::Runs;
    case Command::Kind::Frames:
      if (a.remaining <= 0) return Frame::Instant;
      a.remaining -= 1;
      return a.remaining <= 0 ? Frame::RunsLast : Frame::Runs;
    case Command::Kind::Tap:
    case Command::Kind::TapObject:
      if (a.phase++ == 0) {
        _device.SendPointer(ScriptDevice::Pointer::Down, a.from);
        return Frame::Runs;
      }
      _device.SendPointer(ScriptDevice::Pointer::Up, a.from);
      return Frame::RunsLast;
    case Command::Kind::Drag:
    case Command::Kind::DragObject: {
      if (a.phase == 0) {
        _device.SendPointer(ScriptDevice::Pointer::Down, a.from);
        a.phase = 1;
        return Frame::Runs;
      }
      if (a.phase == 2) {
        _device.SendPointer(ScriptDevice::Pointer::Up, a.to);
        return Frame::RunsLast;
      }
      a.elapsed += deltaTime;
      const double t = c.seconds > 0 ? std::min(1.0, a.elapsed / c.seconds) : 1.0;
      _device.SendPointer(ScriptDevice::Pointer::Move,
                          engine::Lerp(a.from, a.to, static_cast<float>(t)));
      if (t >= 1 - TIME_EPSILON) a.phase = 2;
      return Frame::Runs;
    }
    case Command::Kind::Key:
      _device.SendKey(c.key, a.phase == 0);
      return a.phase++ == 0 ? Frame::Runs : Frame::RunsLast;
    case Command::Kind::Screenshot:
      // A picture that could not be saved stops the script like any failed line.
      _device.RequestScreenshot(
          c.path, [this, &c, alive = std::weak_ptr<bool>(_alive)](const std::string& failure) {
            if (!failure.empty() && !alive.expired()) Fail(c, failure);
          });
      // The shot is read as a frame is presented; a still screen (a card waiting, a paused
      // level) presents none of its own.
      _world.frames().MarkDirty();
      return Frame::RunsLast;
    case Command::Kind::DumpScene:
      SnapshotNextFrame();
      _dumpCommand = &c;
      return Frame::RunsLast;
    case Command::Kind::ExpectScene:
    case Command::Kind::Quit:
      break;
  }
  return Frame::Instant;
}

bool ScriptRunner::BeforeFrame(float deltaTime) {
  while (!_done) {
    if (!_active) {
      if (_next >= _commands.size()) {
        _done = true;
        break;
      }
      const Command& command = _commands[_next];
      if (NeedsScreen(command) && _snapshotFrame != _frame) {
        // Nothing describes the last frame yet: one frame passes to see the screen.
        ++_frame;
        SnapshotNextFrame();
        return true;
      }
      ++_next;
      if (!Start(command) || !_active) continue;
    }
    const Frame frame = Feed(deltaTime);
    if (frame == Frame::Instant) {
      _active.reset();
      continue;
    }
    ++_frame;
    if (frame == Frame::RunsLast) {
      _active.reset();
      // The next command aims at what this frame will show.
      if (_next < _commands.size() && NeedsScreen(_commands[_next])) SnapshotNextFrame();
    }
    return true;
  }
  return false;
}

int ScriptRunner::currentLine() const {
  if (_active) return _active->command->line;
  return _next > 0 ? _commands[_next - 1].line : 0;
}

void ScriptRunner::AfterFrame() {
  const Command* command = std::exchange(_dumpCommand, nullptr);
  if (!command) return;
  if (!_snapshot || _snapshotFrame != _frame) {
    Fail(*command, "the frame was not drawn, so there is nothing to describe");
    return;
  }
  std::string failure;
  if (!engine::WriteFileInPlace(command->path, ToJson(*_snapshot), failure))
    Fail(*command, failure);
}

}  // namespace app::script
