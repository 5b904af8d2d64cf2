/*
 * Keeps bools and triggers in two separate maps from name to value and reports changes through
 * onParameterChanged. A name that was never set reads as false.
 */
#include "engine/ui/animator.h"

namespace engine {

namespace {
bool Read(const std::map<std::string, bool, std::less<>>& values, std::string_view name) {
  auto it = values.find(name);
  return it != values.end() && it->second;
}
}  // namespace

void Animator::SetBool(std::string_view name, bool value) {
  auto [it, added] = bools_.try_emplace(std::string(name), false);
  if (!added && it->second == value) return;
  it->second = value;
  if (added && !value) return;  // a new parameter starts false: nothing changed
  onParameterChanged.Invoke(it->first, value);
}

bool Animator::GetBool(std::string_view name) const {
  return Read(bools_, name);
}

void Animator::SetTrigger(std::string_view name) {
  auto [it, added] = triggers_.try_emplace(std::string(name), true);
  // try_emplace leaves an existing entry alone, so a trigger that was cleared is set again here.
  // Unlike SetBool, repeated calls are announced even when nothing changed.
  it->second = true;
  onParameterChanged.Invoke(it->first, true);
}

void Animator::ResetTrigger(std::string_view name) {
  auto it = triggers_.find(name);
  if (it == triggers_.end() || !it->second) return;
  it->second = false;
  onParameterChanged.Invoke(it->first, false);
}

bool Animator::GetTrigger(std::string_view name) const {
  return Read(triggers_, name);
}

bool Animator::ConsumeTrigger(std::string_view name) {
  auto it = triggers_.find(name);
  if (it == triggers_.end() || !it->second) return false;
  // Cleared without onParameterChanged, unlike ResetTrigger, so listeners do not hear of it.
  it->second = false;
  return true;
}

}  // namespace engine
