#include "engine/ui/animator.h"

namespace engine {

namespace {
bool Read(const std::map<std::string, bool, std::less<>>& values, std::string_view name) {
  auto it = values.find(name);
  return it != values.end() && it->second;
}
}  // namespace

void Animator::SetBool(std::string_view name, bool value) {
  auto [it, added] = _bools.try_emplace(std::string(name), false);
  if (!added && it->second == value) return;
  it->second = value;
  if (added && !value) return;  // a new parameter starts false: nothing changed
  onParameterChanged.Invoke(it->first, value);
}

bool Animator::GetBool(std::string_view name) const {
  return Read(_bools, name);
}

void Animator::SetTrigger(std::string_view name) {
  auto [it, added] = _triggers.try_emplace(std::string(name), true);
  it->second = true;
  onParameterChanged.Invoke(it->first, true);
}

void Animator::ResetTrigger(std::string_view name) {
  auto it = _triggers.find(name);
  if (it == _triggers.end() || !it->second) return;
  it->second = false;
  onParameterChanged.Invoke(it->first, false);
}

bool Animator::GetTrigger(std::string_view name) const {
  return Read(_triggers, name);
}

bool Animator::ConsumeTrigger(std::string_view name) {
  auto it = _triggers.find(name);
  if (it == _triggers.end() || !it->second) return false;
  it->second = false;
  return true;
}

}  // namespace engine
