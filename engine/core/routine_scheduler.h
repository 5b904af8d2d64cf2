#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class Component;
class FrameSchedule;
struct Clock;

/// Runs the timed routines of one world. A routine belongs to a component: it is dropped when
/// the component is destroyed and stands still (its waits do not count down) while the
/// component's object is hidden.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const Component& owner);
  bool IsRunning(RoutineHandle handle) const;

  /// The per-frame step, after Update: resumes routines whose seconds, next frame or condition
  /// have come.
  void TickFrame(const Clock& clock);
  /// After rendering: resumes routines waiting for the end of the frame; true if any resumed.
  bool TickEndOfFrame(const Clock& clock);
  /// Tells the schedule what the routines wait for after this frame: a routine waiting on the
  /// next frame or on a condition needs every frame, one waiting seconds is due when they have
  /// passed, one of a hidden object waits for nothing (it stands still until shown).
  void ReportPending(const Clock& clock, FrameSchedule& schedule) const;
  /// Drops routines whose owner is gone; called before the owners' memory is freed.
  void DropOrphans();
  std::size_t Count() const { return _entries.size() + _started.size(); }

 private:
  struct Entry {
    std::uint64_t id;
    Ref<Component> owner;
    Routine routine;
    bool stopped = false;
  };
  enum class Phase { Frame, EndOfFrame };
  bool Tick(Phase phase, const Clock& clock);
  static void Resume(Entry& entry);
  bool Ready(Entry& entry, Phase phase, const Clock& clock);
  void MergeStarted();

  std::vector<Entry> _entries;
  std::vector<Entry> _started;  // started while a tick runs; joined after it
  bool _ticking = false;
  std::uint64_t _nextId = 1;
};

}  // namespace engine
