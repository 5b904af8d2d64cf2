#include "engine/tween/tween.h"

#include <utility>

namespace engine {

// --- builder --------------------------------------------------------------------------------

TweenSystem::Settings TweenBuilder::Settings() const {
  return _system ? _system->SettingsOf(_handle) : TweenSystem::Settings{};
}

TweenBuilder& TweenBuilder::Ease(engine::Ease ease) {
  return Ease(EaseFunctionOf(ease));
}

// A null function leaves the present ease in place, since the clock calls it without a check.
TweenBuilder& TweenBuilder::Ease(EaseFunction ease) {
  if (auto s = Settings(); s.clock && ease) s.clock->ease = ease;
  return *this;
}

// The clock reads the delay only until the tween begins; a later change has no effect.
TweenBuilder& TweenBuilder::Delay(float seconds) {
  if (auto s = Settings(); s.clock) s.clock->delay = seconds;
  return *this;
}

// Counts all legs, not extra ones: 3 plays three times, and 0 counts as 1. Repeat and PingPong set
// the same two fields, so the last call wins.
TweenBuilder& TweenBuilder::Repeat(int legs) {
  if (auto s = Settings(); s.clock) {
    s.clock->legs = legs;
    s.clock->pingPong = false;
  }
  return *this;
}

// An odd count finishes at the end value, an even one back at the start: with 3 the legs run
// there, back, there.
TweenBuilder& TweenBuilder::PingPong(int legs) {
  if (auto s = Settings(); s.clock) {
    s.clock->legs = legs;
    s.clock->pingPong = true;
  }
  return *this;
}

// Holds a single action; a second call replaces the first.
TweenBuilder& TweenBuilder::OnComplete(Action action) {
  if (auto s = Settings(); s.onComplete) *s.onComplete = std::move(action);
  return *this;
}

// On the last step this runs before the completion, and if it cancels the tween the completion is
// skipped.
TweenBuilder& TweenBuilder::OnUpdate(Action action) {
  if (auto s = Settings(); s.onUpdate) *s.onUpdate = std::move(action);
  return *this;
}

// --- starting -------------------------------------------------------------------------------

TweenBuilder Tween::Start(TweenTarget target, std::unique_ptr<TweenProperty> property,
                          float seconds) {
  TweenSystem* system = TweenSystem::Current();
  if (!system) return {nullptr, {}};
  // The new entry waits in the system's started list until the next Animate, so settings chained
  // onto this call are in place before its first step.
  return {system, system->Start(target.object, std::move(property), seconds)};
}

namespace {
using Space = MoveProperty::Space;
using Axes = MoveProperty::Axes;
// MoveProperty skips the axes switched off here, so the zeros passed for them below are never
// used.
constexpr Axes kOnlyX{true, false, false};
constexpr Axes kOnlyY{false, true, false};
}  // namespace

TweenBuilder Tween::Move(TweenTarget target, Vec3 to, float seconds) {
  return Start(target, std::make_unique<MoveProperty>(Space::World, to, Axes{}), seconds);
}
TweenBuilder Tween::MoveX(TweenTarget target, float x, float seconds) {
  return Start(target, std::make_unique<MoveProperty>(Space::World, Vec3{x, 0, 0}, kOnlyX),
               seconds);
}
TweenBuilder Tween::MoveY(TweenTarget target, float y, float seconds) {
  return Start(target, std::make_unique<MoveProperty>(Space::World, Vec3{0, y, 0}, kOnlyY),
               seconds);
}
TweenBuilder Tween::MoveLocal(TweenTarget target, Vec3 to, float seconds) {
  return Start(target, std::make_unique<MoveProperty>(Space::Local, to, Axes{}), seconds);
}
TweenBuilder Tween::MoveLocalX(TweenTarget target, float x, float seconds) {
  return Start(target, std::make_unique<MoveProperty>(Space::Local, Vec3{x, 0, 0}, kOnlyX),
               seconds);
}
TweenBuilder Tween::MoveLocalY(TweenTarget target, float y, float seconds) {
  return Start(target, std::make_unique<MoveProperty>(Space::Local, Vec3{0, y, 0}, kOnlyY),
               seconds);
}
TweenBuilder Tween::Scale(TweenTarget target, Vec3 to, float seconds) {
  return Start(target, std::make_unique<ScaleProperty>(to), seconds);
}
TweenBuilder Tween::Rotate(TweenTarget target, Vec3 toDegrees, float seconds) {
  return Start(target, std::make_unique<EulerRotationProperty>(toDegrees), seconds);
}
// The angle is applied to the start rotation, unlike Rotate, which heads for absolute angles.
TweenBuilder Tween::RotateAround(TweenTarget target, Vec3 axis, float degrees, float seconds) {
  return Start(target, std::make_unique<AxisRotationProperty>(axis, degrees), seconds);
}
// The start is the given `from`, not something read from the owner when the tween begins.
TweenBuilder Tween::Value(TweenTarget owner, float from, float to, float seconds,
                          std::function<void(float)> onValue) {
  return Start(owner, std::make_unique<ValueProperty<float>>(from, to, std::move(onValue)),
               seconds);
}
TweenBuilder Tween::Value(TweenTarget owner, Vec3 from, Vec3 to, float seconds,
                          std::function<void(Vec3)> onValue) {
  return Start(owner, std::make_unique<ValueProperty<Vec3>>(from, to, std::move(onValue)), seconds);
}
TweenBuilder Tween::Value(TweenTarget owner, Color from, Color to, float seconds,
                          std::function<void(Color)> onValue) {
  return Start(owner, std::make_unique<ValueProperty<Color>>(from, to, std::move(onValue)),
               seconds);
}
// The wait is the tween's duration, not its delay. The action sits in the completion slot, so
// chaining another OnComplete replaces it, and it does not run if the owner is destroyed first.
TweenBuilder Tween::DelayedCall(TweenTarget owner, float seconds, Action action) {
  return Start(owner, std::make_unique<WaitProperty>(), seconds)
      .Ease(easing::Linear)
      .OnComplete(std::move(action));
}

// --- control --------------------------------------------------------------------------------

void Tween::Pause(TweenHandle handle) {
  if (auto* s = TweenSystem::Current()) s->Pause(handle);
}
void Tween::Resume(TweenHandle handle) {
  if (auto* s = TweenSystem::Current()) s->Resume(handle);
}
bool Tween::IsActive(TweenHandle handle) {
  auto* s = TweenSystem::Current();
  return s && s->IsActive(handle);
}
// The object stays where the last update left it; callComplete runs the completion action but does
// not jump to the end value.
void Tween::Cancel(TweenHandle handle, bool callComplete) {
  if (auto* s = TweenSystem::Current()) s->Cancel(handle, callComplete);
}
// Matches tweens on exactly this object, not on its children.
void Tween::Cancel(TweenTarget target, bool callComplete) {
  if (auto* s = TweenSystem::Current()) s->Cancel(target.object, callComplete);
}
void Tween::CancelAll(bool callComplete) {
  if (auto* s = TweenSystem::Current()) s->CancelAll(callComplete);
}
// Also true for tweens that are paused or still in their delay.
bool Tween::IsTweening(TweenTarget target) {
  auto* s = TweenSystem::Current();
  return s && s->IsTweening(target.object);
}

}  // namespace engine
