#pragma once

#include <string_view>

namespace game {

/// Analytics event names and parameter values shared by several callers; names used in one
/// place stand at their call site.
struct EventStrings {
  static constexpr std::string_view FLOW = "flow";
  static constexpr std::string_view PLAY_CLICKED = "play_clicked";
  static constexpr std::string_view WIN_DIALOG = "win_dialog";
  static constexpr std::string_view PAUSE_DIALOG = "pause_dialog";
};

}  // namespace game
