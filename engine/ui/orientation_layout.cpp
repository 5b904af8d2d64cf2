#include "engine/ui/orientation_layout.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void OrientationLayout::Lay(const Entry& entry) const {
  RectTransform* rect = entry.box ? RectOf(*entry.box) : nullptr;
  if (!rect) return;
  const Placement& p = _tall ? entry.tall : entry.wide;
  rect->SetSizeDelta(p.size);
  rect->SetAnchoredPosition(p.at);
}

void OrientationLayout::Place(GameObject& box, Placement wide, Placement tall) {
  entries.push_back({box, wide, tall});
  Lay(entries.back());
}

void OrientationLayout::Apply(bool tall) {
  _tall = tall;
  if (canvas) {
    canvas->referenceResolution = tall ? tallReference : wideReference;
    canvas->narrowestAspect = tall ? 0 : Screen::kNarrowestLayoutAspect;
    canvas->RefreshRootGeometry();
  }
  for (const Entry& e : entries) Lay(e);
}

void OrientationLayout::Awake() {
  Apply(IsTall(Screen::Size()));
}

void OrientationLayout::Update() {
  if (IsTall(Screen::Size()) != _tall) Apply(!_tall);
}

}  // namespace engine
