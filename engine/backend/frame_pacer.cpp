#include "engine/backend/frame_pacer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/world.h"
#include "engine/render/render_system.h"

namespace engine {

namespace {

// One event type of our own, pushed to wake the event wait when another thread posts work.
Uint32 WakeUpEventType() {
  static const Uint32 type = SDL_RegisterEvents(1);
  return type;
}

}  // namespace

FramePacer::FramePacer(World& world, RenderSystem& render)
    : _world(world), _render(render), _frameStart(Clock::now()) {
  _render.SetSkipUnchangedFrames(true);
  const Uint32 type = WakeUpEventType();
  _world.mainThread().SetWakeUp([type] {
    SDL_Event event{};
    event.type = type;
    SDL_PushEvent(&event);
  });
}

FramePacer::~FramePacer() {
  _world.mainThread().SetWakeUp({});
  _render.SetSkipUnchangedFrames(false);
}

FrameTiming FramePacer::WaitForNextFrame(double maxWaitSeconds) {
  const Clock::time_point busyEnd = Clock::now();
  const bool shown = _world.frames().screenShown();
  const double sinceStart = std::chrono::duration<double>(busyEnd - _frameStart).count();
  // The game clock still reads the start of the frame just run; the time it took counts too,
  // or every wake-up would come late by a frame's work.
  std::optional<double> wait = _world.frames().WaitFrom(_world.clock().time + sinceStart);
  if (!_world.mainThread().Empty()) wait = 0.0;
  if (maxWaitSeconds >= 0) wait = std::min(wait.value_or(maxWaitSeconds), maxWaitSeconds);
  float idle = 0;
  if (wait && *wait == 0 && sinceStart < kMinFrameSeconds)
    SDL_Delay(static_cast<Uint32>(std::ceil((kMinFrameSeconds - sinceStart) * 1000.0)));
  if (!wait || *wait > 0) {
    if (!wait) {
      SDL_WaitEvent(nullptr);
    } else {
      // Whole milliseconds, rounded up: waking a little late is harmless, early costs a frame.
      const double ms = std::ceil(*wait * 1000.0);
      SDL_WaitEventTimeout(nullptr,
                           static_cast<int>(std::min(ms, double{std::numeric_limits<int>::max()})));
    }
    idle = std::chrono::duration<float>(Clock::now() - busyEnd).count();
  }
  // The frame's own time and a pause for the frame rhythm are running time; a sleep with
  // nothing to do is idle time.
  const Clock::time_point now = Clock::now();
  const float busy = std::chrono::duration<float>(now - _frameStart).count() - idle;
  _frameStart = now;
  const float running = std::min(std::max(busy, 0.0f), kMaxBusySeconds);
  if (!shown) return {running, 0, idle};
  return {running + idle, idle, 0};
}

}  // namespace engine
