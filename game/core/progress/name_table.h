#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// A stored copy of a program name table (records keep the table of the version that wrote them).
inline std::vector<std::string> CopyNames(std::span<const std::string_view> table) {
  return {table.begin(), table.end()};
}

}  // namespace game
