#pragma once

namespace engine {
class World;
}

namespace scenes {

inline constexpr const char* kDrawingFirstPageScene = "FirstPage";

/// The drawing section's first page: the logo splash when the section is first entered, then
/// a big album button, and the way back to the title page (button and back key).
void BuildDrawingFirstPageScene(engine::World& world);

}  // namespace scenes
