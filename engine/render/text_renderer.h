#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace engine {

/// A text label in the world, laid out by the backend's font renderer in a box centred on the
/// object (world units), through the object's transform.
class TextRenderer : public Renderer {
 public:
  std::string text;
  float fontSize = 0.4f;  // world units (letter height)
  bool bold = false;
  TextAlign align = TextAlign::MiddleCenter;
  Vec2 boxSize{4, 1};  // world units
  Color color = Color::Black();

  void Draw(DrawContext& context) const override;
};

}  // namespace engine
