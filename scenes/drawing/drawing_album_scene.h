#pragma once

namespace engine {
class World;
}

namespace scenes {

inline constexpr const char* kDrawingAlbumScene = "Album";

/// The album of colouring pictures: pages of twelve cells that swipe, with page dots, next and
/// previous buttons and the page number; a cell opens the drawing screen on its picture, and
/// back (button or key) goes to the section's first page.
void BuildDrawingAlbumScene(engine::World& world);

}  // namespace scenes
