#pragma once

namespace engine {
class World;
}

namespace scenes {

inline constexpr const char* kDrawingGameScene = "Game";

/// The drawing screen: a colouring picture in the middle, the tools and the thickness buttons
/// on the left, the chosen tool's colours, stamps or patterns on the right, and along the top
/// the way home, undo and redo, the previous and next picture with its number, and the trash.
/// The catalogue, the pictures and what was drawn on them are kept for the whole run.
void BuildDrawingGameScene(engine::World& world);

}  // namespace scenes
