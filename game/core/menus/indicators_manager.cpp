/*
 * Keeps a row of page dots as children of its own transform. SetIndicator belongs after
 * CreateIndicators, since it sets the look only of dots already there.
 */
#include "game/core/menus/indicators_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace game {

namespace {

constexpr int NORMAL_LOOK = 0;
constexpr int SELECTED_LOOK = 1;

void ShowChild(engine::Transform& dot, int index, bool shown) {
  if (index < dot.childCount()) dot.GetChild(index).gameObject().SetActive(shown);
}

}  // namespace

void IndicatorsManager::CreateIndicators(int num) {
  if (!dotTemplate) return;
  for (int i = 0; i < num; ++i)
    _indicators.emplace_back(&world().Instantiate(dotTemplate, &transform()));
}

void IndicatorsManager::SetIndicator(int num) {
  // A `num` that matches no child leaves every dot deselected.
  for (int i = 0; i < transform().childCount(); ++i) {
    engine::Transform& dot = transform().GetChild(i);
    ShowChild(dot, NORMAL_LOOK, i != num);
    ShowChild(dot, SELECTED_LOOK, i == num);
  }
}

void IndicatorsManager::ClearIndicators() {
  // Child 0 is removed until none is left, which relies on immediate destruction: a deferred one
  // would never shorten the list.
  while (transform().childCount() > 0)
    world().DestroyImmediate(transform().GetChild(0).gameObject());
  _indicators.clear();
}

}  // namespace game
