#include "engine/tween/tween_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/frame_schedule.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

namespace {
struct MissingTweensWarning {
  bool written = false;
};

// Entries keep the order they were started in, so ids rise along each list.
template <class List>
auto* FindIn(List& list, std::uint64_t id) {
  auto it =
      std::lower_bound(list.begin(), list.end(), id,
                       [](const auto& entry, std::uint64_t value) { return entry.id < value; });
  return it != list.end() && it->id == id && !it->ended ? &*it : nullptr;
}
}  // namespace

TweenSystem::TweenSystem(const Clock& clock) : _clock(clock) {}

TweenSystem::~TweenSystem() = default;

TweenSystem* TweenSystem::Current() {
  World& world = World::Current();
  if (auto* tweens = world.Get<TweenSystem>()) return tweens;
  auto& warning = world.RunState<MissingTweensWarning>();
  if (!warning.written) {
    warning.written = true;
    Log::Error(
        "Tween: this world has no TweenSystem (add one with engine::InstallTweens); tweens do "
        "nothing");
  }
  return nullptr;
}

TweenHandle TweenSystem::Start(GameObject& target, std::unique_ptr<TweenProperty> property,
                               float duration) {
  // A length that is no number of seconds at all (NaN, negative) makes an instant tween.
  const float seconds = std::isfinite(duration) ? std::max(0.0f, duration) : 0.0f;
  Entry& entry = _started.emplace_back();
  entry.id = _nextId++;
  entry.target = Ref<GameObject>(&target);
  entry.property = std::move(property);
  entry.clock = TweenClock(seconds);
  entry.startFrame = _clock.frameCount;
  return {_started.back().id};
}

TweenSystem::Entry* TweenSystem::Find(TweenHandle handle) {
  if (auto* e = FindIn(_started, handle.id)) return e;
  return FindIn(_entries, handle.id);
}

const TweenSystem::Entry* TweenSystem::Find(TweenHandle handle) const {
  if (auto* e = FindIn(_started, handle.id)) return e;
  return FindIn(_entries, handle.id);
}

TweenSystem::Settings TweenSystem::SettingsOf(TweenHandle handle) {
  Entry* e = Find(handle);
  if (!e) return {};
  return {&e->clock, &e->onComplete, &e->onUpdate};
}

void TweenSystem::Pause(TweenHandle handle) {
  if (Entry* e = Find(handle)) e->paused = true;
}

void TweenSystem::Resume(TweenHandle handle) {
  if (Entry* e = Find(handle)) e->paused = false;
}

bool TweenSystem::IsActive(TweenHandle handle) const {
  const Entry* e = Find(handle);
  return e && e->target;
}

bool TweenSystem::IsPaused(TweenHandle handle) const {
  const Entry* e = Find(handle);
  return e && e->paused;
}

template <class Match>
void TweenSystem::EndWhere(Match&& match, bool callComplete) {
  // Every matching tween is ended before any completion runs, so a completion that starts a
  // new tween on the same object keeps it.
  std::vector<Action> completions;
  for (auto* list : {&_entries, &_started})
    for (Entry& e : *list) {
      if (e.ended || !match(e)) continue;
      e.ended = true;
      if (callComplete && e.onComplete && e.target) completions.push_back(std::move(e.onComplete));
    }
  for (Action& complete : completions) complete();
}

void TweenSystem::Cancel(TweenHandle handle, bool callComplete) {
  EndWhere([&](const Entry& e) { return e.id == handle.id; }, callComplete);
}

void TweenSystem::Cancel(const GameObject& target, bool callComplete) {
  EndWhere([&](const Entry& e) { return e.target.Get() == &target; }, callComplete);
}

void TweenSystem::CancelAll(bool callComplete) {
  EndWhere([](const Entry&) { return true; }, callComplete);
}

bool TweenSystem::IsTweening(const GameObject& target) const {
  for (const auto* list : {&_entries, &_started})
    for (const Entry& e : *list)
      if (!e.ended && e.target.Get() == &target) return true;
  return false;
}

int TweenSystem::Count() const {
  int count = 0;
  for (const auto* list : {&_entries, &_started})
    for (const Entry& e : *list)
      if (!e.ended && e.target) ++count;
  return count;
}

void TweenSystem::Advance(Entry& entry, float deltaTime) {
  GameObject* target = entry.target.Get();
  if (!target) {
    entry.ended = true;  // its object is gone: dropped without a word
    return;
  }
  if (entry.paused || !target->activeInHierarchy()) return;
  // The frame a tween was started in does not count towards it.
  const double dt = entry.startFrame == _clock.frameCount ? 0.0 : deltaTime;
  const TweenStep step = entry.clock.Step(dt);
  if (step.begins) entry.property->Begin(*target);
  if (!step.shows) return;
  entry.property->Apply(*target, step.progress);
  if (entry.onUpdate && !entry.ended) entry.onUpdate();
  if (!step.finished || entry.ended) return;
  entry.ended = true;  // before the completion, which may ask IsTweening or start a follow-up
  if (Action complete = std::move(entry.onComplete)) complete();
}

void TweenSystem::Animate(World&, float deltaTime) {
  for (Entry& e : _started) _entries.push_back(std::move(e));
  _started.clear();
  // Only _started grows during the loop, so references into _entries stay valid.
  for (std::size_t i = 0; i < _entries.size(); ++i)
    if (!_entries[i].ended) Advance(_entries[i], deltaTime);
  std::erase_if(_entries, [](const Entry& e) { return e.ended || !e.target; });
}

void TweenSystem::ReportPending(const World&, FrameSchedule& schedule) const {
  for (const auto* list : {&_entries, &_started}) {
    for (const Entry& e : *list) {
      const GameObject* target = e.target.Get();
      if (e.ended || e.paused || !target || !target->activeInHierarchy()) continue;
      // A tween started in this frame counts its time from the next one.
      const double waitLeft = e.clock.delayLeft();
      if (waitLeft > 0 && e.startFrame != _clock.frameCount) {
        schedule.WakeAt(_clock.time + waitLeft);
      } else {
        schedule.RequestFrame();
        return;
      }
    }
  }
}

TweenSystem& InstallTweens(World& world) {
  if (auto* tweens = world.Get<TweenSystem>()) return *tweens;
  return world.Add(std::make_unique<TweenSystem>(world.clock()));
}

}  // namespace engine
