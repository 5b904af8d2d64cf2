#pragma once

#include <string>

namespace engine {

/// Shows a short message in a small window of its own and waits until it is closed; for the
/// few things a person must see before the game exits. False when no display can show it.
bool ShowNotice(const std::string& title, const std::string& message);

}  // namespace engine
