#pragma once

#include <span>
#include <string>
#include <string_view>

namespace game {

/// The image-match picture table, 120 names in the order the levels take them; each names the
/// picture "ImageMatch/" + name.
std::span<const std::string_view> ImageMatchNames();

/// The resource path of the picture of a name of the table.
std::string ImageMatchPicturePath(std::string_view name);

}  // namespace game
