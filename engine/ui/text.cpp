/*
 * Packs the label's settings into a TextRun for the draw list, skipping empty or fully transparent
 * text.
 */
#include "engine/ui/text.h"

#include "engine/ui/rect_transform.h"

namespace engine {

void Text::Populate(DrawList& list, const Affine& localToTarget) const {
  const RectTransform* rt = rectTransform();
  if (!rt || text.empty() || DrawColor().a <= 0) return;
  const Rect r = rt->rect();
  TextRun run;
  run.utf8 = text;
  run.fontSize = fontSize;
  run.bold = bold;
  run.align = alignment;
  run.shrinkToFit = shrinkToFit;
  // Text space runs downwards from the rect's top edge.
  run.box = {r.x, -r.yMax(), r.width, r.height};
  // The vertical flip matches the box above: a top edge at y = 20 becomes -20.
  run.transform = localToTarget * Affine::Scale({1, -1, 1});
  list.AddText(std::move(run), DrawColor());
}

}  // namespace engine
