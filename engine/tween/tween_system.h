#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/system.h"
#include "engine/tween/tween_clock.h"
#include "engine/tween/tween_properties.h"

namespace engine {

struct Clock;
class GameObject;
class World;

/// A callback without arguments and without result.
using Action = std::function<void()>;

/// Names one started tween, to pause, resume or cancel it. A handle of a tween that has ended
/// or was cancelled is stale: every call with it does nothing. The empty handle is "none".
struct TweenHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const TweenHandle&) const = default;
};

/// Runs the tweens of one world, in the frame's Animate hook (after Update and the routines).
///
/// Every tween belongs to an object: it stands still while that object is hidden and is dropped,
/// without its completion action, once the object is destroyed. A tween counts its time from
/// the frame after the one it was started in, as a routine's wait does, so a one-second tween
/// started at time T ends in the frame at T + 1. Tweens started, paused or cancelled from a
/// completion or update action (or from anywhere else during the step) are safe: new ones join
/// at the next step, cancelled ones are only marked and swept afterwards.
class TweenSystem : public System {
 public:
  explicit TweenSystem(const Clock& clock);
  ~TweenSystem() override;

  /// The running world's tweens; nullptr (and one developer log line per world) when the world
  /// has none.
  static TweenSystem* Current();

  /// Starts a tween of the property on the target; settings go through Settings(handle).
  TweenHandle Start(GameObject& target, std::unique_ptr<TweenProperty> property, float duration);

  /// What can still be set on a tween that has not ended.
  struct Settings {
    TweenClock* clock = nullptr;
    Action* onComplete = nullptr;
    Action* onUpdate = nullptr;
  };
  /// The tween's settings, all null when the handle is stale. Use them at once: starting
  /// another tween may move them.
  Settings SettingsOf(TweenHandle handle);

  void Pause(TweenHandle handle);
  void Resume(TweenHandle handle);
  /// True from the start until the tween ends or is cancelled (also while paused or hidden).
  bool IsActive(TweenHandle handle) const;
  bool IsPaused(TweenHandle handle) const;

  /// Ends the tween where it stands; its completion action runs only when asked.
  void Cancel(TweenHandle handle, bool callComplete = false);
  /// Ends every tween of the object.
  void Cancel(const GameObject& target, bool callComplete = false);
  /// Ends every tween of the world.
  void CancelAll(bool callComplete = false);
  /// Whether a tween of the object has not yet ended (paused and hidden ones count).
  bool IsTweening(const GameObject& target) const;
  /// Tweens that have not ended.
  int Count() const;

  void Animate(World& world, float deltaTime) override;
  /// A tween that runs (not paused, its object shown) needs every frame; one still in its delay
  /// is due when the delay ends.
  void ReportPending(const World& world, FrameSchedule& schedule) const override;

 private:
  struct Entry {
    std::uint64_t id = 0;
    Ref<GameObject> target;
    std::unique_ptr<TweenProperty> property;
    TweenClock clock;
    Action onComplete;
    Action onUpdate;
    int startFrame = 0;
    bool paused = false;
    bool ended = false;
  };
  Entry* Find(TweenHandle handle);
  const Entry* Find(TweenHandle handle) const;
  template <class Match>
  void EndWhere(Match&& match, bool callComplete);
  void Advance(Entry& entry, float deltaTime);

  const Clock& _clock;
  std::vector<Entry> _entries;
  std::vector<Entry> _started;  // started since the last step began; joined when the next begins
  std::uint64_t _nextId = 1;
};

/// Adds the tween system to a world that has none and returns it.
TweenSystem& InstallTweens(World& world);

}  // namespace engine
