#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class RenderSystem;
class World;
}  // namespace engine

namespace app::script {

/// A rectangle in reference coordinates (1280 x 768, origin top-left, y down).
struct ReferenceRect {
  float x = 0, y = 0, width = 0, height = 0;
  engine::Vec2 center() const { return {x + width / 2, y + height / 2}; }
};

/// One object on screen, as a child sees it.
struct ShownObject {
  std::string name;
  std::string path;  // names from the scene's root down, joined by "/"
  std::string tag;
  ReferenceRect rect;
  std::optional<std::string> sprite;  // the resource path of the picture shown
  std::optional<std::string> text;
  engine::Color color;
  bool interactable = false;
  int hierarchyIndex = 0;  // depth-first order in the scene, parents first
};

/// What the screen shows at one frame: every active, shown object that carries a picture, a
/// text, a button or a collider, topmost last.
struct SceneDump {
  std::string scene;
  int frame = 0;
  double time = 0;
  ReferenceRect screen;  // the whole screen in reference coordinates
  std::vector<ShownObject> objects;
};

/// Describes the frame the render system has just drawn, walking its draws in their order.
/// Call it from a RenderSystem::AfterNextFrame listener. Objects that catch the pointer but draw
/// nothing (a bare collider or button) come first, in hierarchy order.
SceneDump DescribeScreen(engine::World& world, const engine::RenderSystem& render);

/// {"scene", "frame", "time", "objects": [{"name", "path", "tag", "rect", "sprite", "text",
/// "color", "interactable"}, ...]}, colours as "#RRGGBBAA".
std::string ToJson(const SceneDump& dump);

/// The first object (in hierarchy order) of that name, or of that path ("Parent/Child", the
/// end of an object's path), that lies at least partly on the screen; nullptr if none does.
const ShownObject* FindShown(const SceneDump& dump, std::string_view nameOrPath);

}  // namespace app::script
