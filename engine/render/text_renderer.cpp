#include "engine/render/text_renderer.h"

#include "engine/core/transform.h"

namespace engine {
namespace {
// The text's own space: 100 units per world unit, y down, as the UI's pixels.
constexpr float kTextUnitsPerWorldUnit = 100;
}  // namespace

void TextRenderer::Draw(DrawContext& context) const {
  if (text.empty() || color.a <= 0) return;
  TextRun run;
  run.utf8 = text;
  run.fontSize = fontSize * kTextUnitsPerWorldUnit;
  run.bold = bold;
  run.align = align;
  const Vec2 box = boxSize * kTextUnitsPerWorldUnit;
  run.box = {-box.x / 2, -box.y / 2, box.x, box.y};
  constexpr float s = 1 / kTextUnitsPerWorldUnit;
  run.transform = context.worldToTarget * transform().LocalToWorld() * Affine::Scale({s, -s, 1});
  context.list.AddText(std::move(run), color);
}

}  // namespace engine
