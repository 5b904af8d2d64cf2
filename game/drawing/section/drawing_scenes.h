#pragma once

namespace game::drawing {

// The drawing section's scenes, by the names the section loads them with.
inline constexpr const char* FIRST_PAGE_SCENE = "FirstPage";
inline constexpr const char* ALBUM_SCENE = "Album";
inline constexpr const char* GAME_SCENE = "Game";

}  // namespace game::drawing
