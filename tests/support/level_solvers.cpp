#include "tests/support/level_solvers.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_raycast.h"
#include "tests/support/scene_harness.h"

namespace testing_support {

std::optional<engine::Vec2> GrabPoint(SceneHarness& h, const engine::GameObject& picture) {
  const engine::Vec2 centre = h.ScreenPointOf(picture);
  const auto* rect = engine::RectOf(picture);
  const float reach = rect ? 0.3f * rect->sizeDelta().x : 0;
  for (const engine::Vec2 offset :
       {engine::Vec2{0, 0}, {-reach, -reach}, {reach, -reach}, {-reach, reach}, {reach, reach}}) {
    const std::vector<engine::RaycastResult> hits = engine::RaycastUi(h.world(), centre + offset);
    if (!hits.empty() && hits.front().gameObject.Get() == &picture) return centre + offset;
  }
  return std::nullopt;
}

}  // namespace testing_support
