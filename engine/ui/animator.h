#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/ui/ui_event.h"

namespace engine {

/// The parameters of an animation controller, without the controller: bools and triggers that
/// code sets and that the scene reacts to through `onParameterChanged` (a listener plays the
/// pop of a bubble when "play" turns true). A trigger stays set until it is reset or consumed.
class Animator : public Component {
 public:
  /// Hears the parameter's name and its new value (a trigger: true when set, false when reset).
  UiEvent<const std::string&, bool> onParameterChanged;

  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool GetTrigger(std::string_view name) const;
  /// Reads a trigger and clears it, as a transition that fires on it does.
  bool ConsumeTrigger(std::string_view name);

 private:
  std::map<std::string, bool, std::less<>> _bools;
  std::map<std::string, bool, std::less<>> _triggers;
};

}  // namespace engine
