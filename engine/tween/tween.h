#pragma once

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/tween/easings.h"
#include "engine/tween/tween_system.h"

namespace engine {

/// The object a tween animates: a game object, or the object of a component.
struct TweenTarget {
  TweenTarget(GameObject& o) : object(o) {}                    // NOLINT: implicit by design
  TweenTarget(const Component& c) : object(c.gameObject()) {}  // NOLINT
  GameObject& object;
};

/// The settings of a tween just started, one call each, in any order:
///   Tween::Scale(star, {1, 1, 1}, 1.5f).Ease(Ease::OutElastic).OnComplete([] { ... });
/// Converts to the tween's handle. On a world without tweens every call does nothing.
class TweenBuilder {
 public:
  TweenBuilder(TweenSystem* system, TweenHandle handle) : _system(system), _handle(handle) {}

  TweenBuilder& Ease(engine::Ease ease);
  TweenBuilder& Ease(EaseFunction ease);
  /// Seconds of game time before the tween begins (and reads its start values).
  TweenBuilder& Delay(float seconds);
  /// Runs `legs` legs, each from the start again (REPEAT_FOREVER: without end).
  TweenBuilder& Repeat(int legs);
  /// Runs `legs` legs, there and back in turn: 2 is there and back once (REPEAT_FOREVER:
  /// without end).
  TweenBuilder& PingPong(int legs);
  /// Runs once, after the last leg (not when the object is destroyed first).
  TweenBuilder& OnComplete(Action action);
  /// Runs after every update of the animated value.
  TweenBuilder& OnUpdate(Action action);

  TweenHandle handle() const { return _handle; }
  operator TweenHandle() const { return _handle; }  // NOLINT: keep the handle of a started tween

 private:
  TweenSystem::Settings Settings() const;
  TweenSystem* _system;
  TweenHandle _handle;
};

/// The tweening library, on the running world's TweenSystem. Durations are seconds of game time;
/// every tween starts from the object's state when it begins.
class Tween {
 public:
  /// Moves the world position.
  static TweenBuilder Move(TweenTarget target, Vec3 to, float seconds);
  static TweenBuilder MoveX(TweenTarget target, float x, float seconds);
  static TweenBuilder MoveY(TweenTarget target, float y, float seconds);
  /// Moves the position in the parent's space (for UI objects, also the anchored position).
  static TweenBuilder MoveLocal(TweenTarget target, Vec3 to, float seconds);
  static TweenBuilder MoveLocalX(TweenTarget target, float x, float seconds);
  static TweenBuilder MoveLocalY(TweenTarget target, float y, float seconds);
  /// The local scale.
  static TweenBuilder Scale(TweenTarget target, Vec3 to, float seconds);
  /// The local Euler angles, in degrees.
  static TweenBuilder Rotate(TweenTarget target, Vec3 toDegrees, float seconds);
  /// A turn by `degrees` about `axis` (in the parent's space), on top of the start rotation.
  static TweenBuilder RotateAround(TweenTarget target, Vec3 axis, float degrees, float seconds);
  /// A value handed to `onValue` on every update; `owner` owns the tween.
  static TweenBuilder Value(TweenTarget owner, float from, float to, float seconds,
                            std::function<void(float)> onValue);
  static TweenBuilder Value(TweenTarget owner, Vec3 from, Vec3 to, float seconds,
                            std::function<void(Vec3)> onValue);
  static TweenBuilder Value(TweenTarget owner, Color from, Color to, float seconds,
                            std::function<void(Color)> onValue);
  /// Runs the action after `seconds` (counted while the owner is shown).
  static TweenBuilder DelayedCall(TweenTarget owner, float seconds, Action action);

  static void Pause(TweenHandle handle);
  static void Resume(TweenHandle handle);
  static bool IsActive(TweenHandle handle);
  static void Cancel(TweenHandle handle, bool callComplete = false);
  static void Cancel(TweenTarget target, bool callComplete = false);
  static void CancelAll(bool callComplete = false);
  static bool IsTweening(TweenTarget target);

 private:
  static TweenBuilder Start(TweenTarget target, std::unique_ptr<TweenProperty> property,
                            float seconds);
};

}  // namespace engine
