#include "game/core/menus/activity_level_panel.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_system.h"
#include "engine/ui/rect_transform.h"
#include "game/core/menus/indicators_manager.h"
#include "game/core/menus/levels_page.h"
#include "game/core/menus/shown_levels.h"
#include "game/core/progress/data_manager.h"

namespace game {

namespace {

// Starts and ends with zero speed: 0.25 gives about 0.16, 0.5 gives 0.5. The clamp lets callers
// pass a t beyond 1.
float SmoothStep(float t) {
  t = engine::Clamp01(t);
  return t * t * (3 - 2 * t);
}

}  // namespace

engine::RectTransform& ActivityLevelPanel::Strip() const {
  return *engine::RectOf(gameObject());
}

void ActivityLevelPanel::SetLevelsPages() {
  engine::RectTransform& strip = Strip();
  strip.SetAnchoredPosition({0, 0});
  _panelLocation = {0, 0};

  DataManager* owner = DataManager::Find(world());
  if (!owner) return;
  const ActivityData& record = owner->data.GetActivityData(owner->data.activeActivityID);
  const int levels = ShownLevelCount(record, ProgramLevelCount(owner->data.activeActivityID));
  const int completed = static_cast<int>(record.levelsData.levelsData.size());

  _currPage = 0;
  // Rounds up: 23 levels make 2 + 1 = 3 pages, 20 make 2, and 0 make none.
  _pagesNum = levels / LEVELS_PER_PAGE + (levels % LEVELS_PER_PAGE != 0 ? 1 : 0);
  if (IndicatorsManager* dots = indicatorsManager.Get()) {
    dots->ClearIndicators();
    dots->CreateIndicators(_pagesNum);
    dots->SetIndicator(0);
  }

  while (strip.childCount() > 0) world().DestroyImmediate(strip.GetChild(0).gameObject());
  _levelsPages.clear();

  const float width = strip.rect().width;
  const engine::Vec2 origin = strip.anchoredPosition();
  for (int p = 0; p < _pagesNum && pageTemplate; ++p) {
    engine::GameObject& pageObject = world().Instantiate(pageTemplate, &strip);
    engine::LayoutRebuilder::ForceRebuild(strip);
    if (engine::RectTransform* rect = engine::RectOf(pageObject))
      rect->SetAnchoredPosition({origin.x + width * static_cast<float>(p), origin.y});
    // With 23 levels the last page gets 3; with 20 the remainder is 0, so the last page gets the
    // full 10.
    const bool lastPartial = p == _pagesNum - 1 && levels % LEVELS_PER_PAGE != 0;
    const int count = lastPartial ? levels % LEVELS_PER_PAGE : LEVELS_PER_PAGE;
    LevelsPage* page = pageObject.GetComponent<LevelsPage>();
    if (!page) continue;
    page->SetLevels(count, p, soundsPlayer.Get());
    _levelsPages.emplace_back(page);
    const int first = LEVELS_PER_PAGE * p;
    // The completed count is also the zero-based number of the next level: after 12, page 1 covers
    // 10 to 19 and its level 2 becomes current.
    if (first <= completed && completed < first + LEVELS_PER_PAGE) {
      page->SetCurrentLevel(completed - first);
      _currPage = p;
    }
  }

  // Page p lies p widths to the right, so the strip moves left by as much: page 2 at width 800
  // rests at -1600.
  GlideTo(_panelLocation + engine::Vec2{-width * static_cast<float>(_currPage), 0});
  if (IndicatorsManager* dots = indicatorsManager.Get()) dots->SetIndicator(_currPage);
}

// Positive for a drag to the left, which leads to the next page. Without a canvas or parent the
// result stays in raw pixels.
float ActivityLevelPanel::DragDistance(const engine::PointerEventData& eventData) const {
  // Pointer positions are screen pixels; the strip moves in its parent's units.
  const engine::Canvas* canvas = gameObject().GetComponentInParent<engine::Canvas>();
  const engine::Transform* parent = transform().parent();
  if (!canvas || !parent) return eventData.pressPosition.x - eventData.position.x;
  const float z = transform().position().z;
  const engine::Vec3 press =
      parent->InverseTransformPoint(canvas->ScreenToWorldPoint(eventData.pressPosition, z));
  const engine::Vec3 now =
      parent->InverseTransformPoint(canvas->ScreenToWorldPoint(eventData.position, z));
  return press.x - now.x;
}

void ActivityLevelPanel::OnDrag(const engine::PointerEventData& eventData) {
  Strip().SetAnchoredPosition(_panelLocation - engine::Vec2{DragDistance(eventData), 0});
}

void ActivityLevelPanel::OnEndDrag(const engine::PointerEventData& eventData) {
  const float width = Strip().rect().width;
  // A strip of no width gives share 0 and glides back. At width 800, a drag of 200 to the left
  // gives 0.25 and passes the 0.2 threshold.
  const float share = width > 0 ? DragDistance(eventData) / width : 0;
  engine::Vec2 target = _panelLocation;
  if (std::abs(share) >= _percentThreshold) {
    if (share > 0 && _currPage < _pagesNum - 1) {
      ++_currPage;
      target.x -= width;
    } else if (share < 0 && _currPage > 0) {
      --_currPage;
      target.x += width;
    }
  }
  GlideTo(target);
  if (IndicatorsManager* dots = indicatorsManager.Get()) dots->SetIndicator(_currPage);
}

// The resting place changes at once, not when the glide ends, so a drag begun midway is measured
// from the target page.
void ActivityLevelPanel::GlideTo(engine::Vec2 target) {
  StartCoroutine(SmoothMove(Strip().anchoredPosition(), target, _easing));
  _panelLocation = target;
}

engine::Routine ActivityLevelPanel::SmoothMove(engine::Vec2 start, engine::Vec2 end,
                                               float seconds) {
  float t = 0;
  while (t <= 1) {
    t += world().clock().deltaTime / seconds;
    Strip().SetAnchoredPosition(engine::Lerp(start, end, SmoothStep(t)));
    auto nextFrame = engine::NextFrame();
    co_await nextFrame;
  }
}

}  // namespace game
