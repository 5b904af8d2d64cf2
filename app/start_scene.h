#pragma once

#include <optional>
#include <string>

namespace app {

/// The scene a run opens on: the one --scene named (`wanted`), or the title page when none was.
/// A name that is no scene of the game gives nothing and sets `error` to a line that lists the
/// scenes, so a mistyped name stops the program instead of opening something else.
/// An empty name is a name like any other: no scene has it.
std::optional<std::string> StartScene(const std::optional<std::string>& wanted, std::string& error);

}  // namespace app
