#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "engine/ui/pointer_events.h"

namespace engine {
class RectTransform;
}

namespace game {

class IndicatorsManager;
class LevelsPage;
class SoundsPlayer;

/// The horizontal strip of level pages of the chosen activity. Pages lie side by side, each as
/// wide as the strip; a swipe of at least a fifth of that width turns to the next or previous
/// page, a shorter one glides back.
class ActivityLevelPanel : public engine::Component,
                           public engine::IBeginDragHandler,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler {
 public:
  static constexpr int LEVELS_PER_PAGE = 10;

  // Set in the scene.
  engine::Prefab pageTemplate;  // builds one LevelsPage with ten level buttons
  engine::Ref<IndicatorsManager> indicatorsManager;
  engine::Ref<SoundsPlayer> soundsPlayer;

  /// Rebuilds the pages for the active activity and glides to the page holding its next level
  /// (the first page when every level is completed).
  void SetLevelsPages();

  void OnBeginDrag(const engine::PointerEventData&) override {}
  /// The strip follows the finger horizontally.
  void OnDrag(const engine::PointerEventData& eventData) override;
  /// Turns the page when the drag covered enough of its width, else glides back.
  void OnEndDrag(const engine::PointerEventData& eventData) override;

  int pagesNum() const { return _pagesNum; }
  int currPage() const { return _currPage; }
  engine::Vec2 panelLocation() const { return _panelLocation; }
  const std::vector<engine::Ref<LevelsPage>>& levelsPages() const { return _levelsPages; }

 private:
  engine::RectTransform& Strip() const;
  /// Screen pixels of a drag as units of the strip's parent.
  float DragDistance(const engine::PointerEventData& eventData) const;
  /// Glides from where the strip is to `target` and makes it the resting place.
  void GlideTo(engine::Vec2 target);
  /// Moves the strip from `start` to `end` over `seconds` with a smooth step, once per frame.
  engine::Routine SmoothMove(engine::Vec2 start, engine::Vec2 end, float seconds);

  int _pagesNum = 0;
  int _currPage = 0;
  std::vector<engine::Ref<LevelsPage>> _levelsPages;
  engine::Vec2 _panelLocation;
  float _percentThreshold = 0.2f;
  float _easing = 0.5f;
};

}  // namespace game
