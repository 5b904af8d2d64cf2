/*
 * Runs layouts in two ways: RebuildDirty reruns only registered groups whose inputs changed, while
 * ForceRebuild runs all enabled groups in an active subtree. Both go from parents to children,
 * because an outer layout may resize the rects that inner ones fill.
 */
#include "engine/ui/layout_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

int Depth(const GameObject& o) {
  int depth = 0;
  for (const GameObject* p = o.parent(); p; p = p->parent()) ++depth;
  return depth;
}

void RebuildBelow(GameObject& object) {
  if (!object.activeInHierarchy()) return;
  for (LayoutGroup* g : object.GetComponents<LayoutGroup>())
    if (g->enabled()) g->Rebuild();
  for (std::size_t i = 0; i < object.children().size(); ++i) RebuildBelow(*object.children()[i]);
}

}  // namespace

void LayoutSystem::AfterLateUpdate(World& world) {
  Canvas::ForceUpdateCanvases(world);
}

void LayoutSystem::SceneLoaded(World& world) {
  Canvas::ForceUpdateCanvases(world);
}

void LayoutSystem::RebuildDirty(World& world) {
  // Works on a copy, as rebuilding could change the live list; each reference is checked again
  // before use.
  std::vector<Ref<LayoutGroup>> groups;
  for (LayoutGroup* g : world.RunState<LayoutRegistry>().live) groups.emplace_back(g);
  // Groups at equal depth keep their registry order.
  std::stable_sort(groups.begin(), groups.end(),
                   [](const Ref<LayoutGroup>& l, const Ref<LayoutGroup>& r) {
                     return Depth(l->gameObject()) < Depth(r->gameObject());
                   });
  // Dirtiness is tested just before each rebuild, so an inner group notices a size its outer
  // layout has just set.
  for (const Ref<LayoutGroup>& ref : groups)
    if (LayoutGroup* g = ref.Get(); g && g->IsActiveAndEnabled() && g->IsDirty()) g->Rebuild();
}

void LayoutRebuilder::ForceRebuild(RectTransform& rect) {
  RebuildBelow(rect.gameObject());
}

}  // namespace engine
