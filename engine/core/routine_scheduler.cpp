#include "engine/core/routine_scheduler.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/core/frame_schedule.h"
#include "engine/core/game_object.h"

namespace engine {

namespace {
// Accumulated frame times drift by a few ulps; a wait of 1 s must end on the 60th 1/60 s frame.
constexpr double kWaitTolerance = 1e-6;
}  // namespace

RoutineScheduler::~RoutineScheduler() = default;

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  if (!routine.Valid()) return {};
  Entry entry{_nextId++, Ref<Component>(&owner), std::move(routine)};
  const RoutineHandle handle{entry.id};
  Resume(entry);  // runs until its first wait, as the caller expects
  if (!entry.routine.Done() && !entry.stopped) {
    (_ticking ? _started : _entries).push_back(std::move(entry));
  }
  return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  for (auto* list : {&_entries, &_started})
    for (auto& e : *list)
      if (e.id == handle.id) e.stopped = true;
}

void RoutineScheduler::StopAll(const Component& owner) {
  for (auto* list : {&_entries, &_started})
    for (auto& e : *list)
      if (e.owner.Get() == &owner) e.stopped = true;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  for (const auto* list : {&_entries, &_started})
    for (const auto& e : *list)
      if (e.id == handle.id && !e.stopped && !e.routine.Done()) return true;
  return false;
}

void RoutineScheduler::Resume(Entry& entry) {
  auto& root = entry.routine.handle().promise();
  // Cleared before resuming, because the routine files its next wait during the call.
  root.wait = {};
  std::coroutine_handle<> next =
      root.leaf ? root.leaf : std::coroutine_handle<>(entry.routine.handle());
  next.resume();
}

bool RoutineScheduler::Ready(Entry& entry, Phase phase, const Clock& clock) {
  auto& wait = entry.routine.handle().promise().wait;
  const bool laterFrame = clock.frameCount > wait.armedFrame;
  switch (wait.kind) {
    case RoutineWait::Kind::EndOfFrame:
      // No later frame is needed: a wait begun in Update ends after this same frame's rendering.
      return phase == Phase::EndOfFrame;
    case RoutineWait::Kind::None:
      return phase == Phase::Frame;
    case RoutineWait::Kind::NextFrame:
      return phase == Phase::Frame && laterFrame;
    case RoutineWait::Kind::Until:
      return phase == Phase::Frame && laterFrame && wait.predicate();
    case RoutineWait::Kind::Seconds:
      if (phase != Phase::Frame || !laterFrame) return false;
      // With 0.02 s frames, Wait(0.05) begun in frame 10 counts 0.02, 0.04 and 0.06 and ends in
      // frame 13; the surplus 0.01 is not carried into the next wait.
      wait.elapsed += clock.frameDeltaTime;
      return wait.elapsed + kWaitTolerance >= wait.seconds;
  }
  return false;
}

bool RoutineScheduler::Tick(Phase phase, const Clock& clock) {
  _ticking = true;
  bool resumed = false;
  for (std::size_t i = 0; i < _entries.size(); ++i) {
    Entry& entry = _entries[i];
    Component* owner = entry.owner.Get();
    if (entry.stopped || !owner || entry.routine.Done()) continue;
    if (!owner->gameObject().activeInHierarchy()) continue;  // hidden: stand still
    if (Ready(entry, phase, clock)) {
      Resume(_entries[i]);
      resumed = true;
    }
  }
  _ticking = false;
  std::erase_if(_entries, [](const Entry& e) { return e.stopped || e.routine.Done() || !e.owner; });
  MergeStarted();
  return resumed;
}

void RoutineScheduler::MergeStarted() {
  for (auto& e : _started) _entries.push_back(std::move(e));
  _started.clear();
}

void RoutineScheduler::TickFrame(const Clock& clock) {
  Tick(Phase::Frame, clock);
}

bool RoutineScheduler::TickEndOfFrame(const Clock& clock) {
  return Tick(Phase::EndOfFrame, clock);
}

void RoutineScheduler::ReportPending(const Clock& clock, FrameSchedule& schedule) const {
  for (const auto* list : {&_entries, &_started}) {
    for (const Entry& e : *list) {
      const Component* owner = e.owner.Get();
      if (e.stopped || !owner || e.routine.Done() || !owner->gameObject().activeInHierarchy())
        continue;
      const RoutineWait& wait = e.routine.handle().promise().wait;
      if (wait.kind == RoutineWait::Kind::Seconds) {
        schedule.WakeAt(clock.time + (wait.seconds - wait.elapsed) - kWaitTolerance);
      } else {
        schedule.RequestFrame();
        return;  // nothing can come sooner
      }
    }
  }
}

void RoutineScheduler::DropOrphans() {
  if (_ticking) return;
  std::erase_if(_entries, [](const Entry& e) { return e.stopped || e.routine.Done() || !e.owner; });
  std::erase_if(_started, [](const Entry& e) { return e.stopped || e.routine.Done() || !e.owner; });
}

}  // namespace engine
