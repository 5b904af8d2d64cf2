#include "game/core/menus/top_canvas_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_state.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/core/progress/data_manager.h"
#include "game/core/sound/sounds_player.h"
#include "game/effects/bubbles_emitter.h"
#include "game/services/analytics/analytics.h"

namespace game {

namespace {

// A tile has no reference of its own in the entry: it is found as the parent of the entry's level
// label, and is nullptr when either is missing.
engine::RectTransform* TileOf(const ActivityStageParams& entry) {
  engine::Text* label = entry.stageText.Get();
  engine::Transform* tile = label ? label->transform().parent() : nullptr;
  return tile ? engine::RectOf(tile->gameObject()) : nullptr;
}

bool IsShown(const engine::Ref<engine::Canvas>& canvas) {
  return canvas && canvas->gameObject().activeInHierarchy();
}

void SetShown(const engine::Ref<engine::Canvas>& canvas, bool shown) {
  if (canvas) canvas->gameObject().SetActive(shown);
}

bool PointerWentDown() {
  if (engine::Input::GetMouseButtonDown(0)) return true;
  for (int i = 0; i < engine::Input::touchCount(); ++i)
    if (engine::Input::GetTouch(i).phase == engine::TouchPhase::Began) return true;
  return false;
}

bool PointerHeld() {
  return engine::Input::GetMouseButton(0) || engine::Input::touchCount() > 0;
}

}  // namespace

// With 10 levels, 3 completed gives 4 and all 10 completed gives min(11, 10) = 10. A record with
// no levels still gives 1.
int TopCanvasManager::NextLevelNumber(const ActivityData& record) {
  // With every level completed there is no next one; the tile then keeps the last level's number.
  const int completed = static_cast<int>(record.levelsData.levelsData.size());
  return std::min(completed + 1, std::max(record.getNumLevels(), 1));
}

void TopCanvasManager::Start() {
  _dataManager = DataManager::Find(world());
  if (!_dataManager) return;
  GameData& data = _dataManager->data;

  for (const ActivityStageParams& entry : activityStars)
    if (engine::Text* label = entry.stageText.Get())
      label->text = std::to_string(NextLevelNumber(data.GetActivityData(entry.activityID)));

  if (data.activeActivityID == ActivityID::EMPTY) {
    // From the title page: the tiles roll by from the end of the strip to its start.
    // A tile rolling by is not the tile the child aimed at, so the tiles sleep meanwhile.
    if (endMarker) SnapTo(*endMarker);
    if (startMarker) {
      TweenTo(*startMarker, ROLL_IN_SECONDS);
      _rolling = true;
      _tilesAsleep = true;
      SetTilesTakeTaps(false);
    }
  } else {
    // Back from a level: the strip stands at that activity's tile.
    const auto entry = std::find_if(
        activityStars.begin(), activityStars.end(),
        [&](const ActivityStageParams& e) { return e.activityID == data.activeActivityID; });
    if (engine::RectTransform* tile = entry != activityStars.end() ? TileOf(*entry) : nullptr) {
      // Where SnapTo puts a tile, the one before it is cut in half at the edge: the strip
      // stands at the nearest place that shows whole tiles instead.
      if (scrollRect && contentPanel) PlaceStrip(TileStopNear(StripXFor(*tile)));
      if (data.IsActiveActivityGainedStars()) {
        CelebrateGainedStars(*tile);
        data.UnsetActiveActivityGainedStars();
      }
    }
  }
  data.activeActivityID = ActivityID::EMPTY;
  ShowTotalStars();
  if (!data.showNewBadgesv2)
    for (const auto& badge : newBadgesObjects)
      if (badge) world().Destroy(*badge);
}

void TopCanvasManager::Update() {
  if (_rolling && PointerWentDown()) {
    if (contentPanel) engine::Tween::Cancel(*contentPanel);
    if (startMarker) SnapTo(*startMarker);
    _rolling = false;
  }
  if (!_rolling && _tilesAsleep && !PointerHeld()) {
    _tilesAsleep = false;
    SetTilesTakeTaps(true);
  }
}

void TopCanvasManager::SetTilesTakeTaps(bool take) {
  for (const ActivityStageParams& entry : activityStars)
    if (engine::RectTransform* tile = TileOf(entry))
      // Switched off rather than made non-interactable, which would grey the tiles rolling by.
      if (auto* button = tile->gameObject().GetComponent<engine::Button>())
        button->SetEnabled(take);
}

void TopCanvasManager::CelebrateGainedStars(engine::RectTransform& tile) {
  if (SoundsPlayer* sounds = SoundsPlayer::Find(world())) sounds->PlayStarsAddedSound();
  for (int part : {PULSE_PART_A, PULSE_PART_B}) {
    if (part >= tile.childCount()) continue;
    const float s = PULSE_SCALE;
    engine::Tween::Scale(tile.GetChild(part).gameObject(), {s, s, s}, PULSE_SECONDS)
        .Ease(engine::Ease::Linear)
        .PingPong(2);
  }
}

// Both points are taken in the scroll view's own space, so their difference is in its units. With
// the content at 0, the target at 900 and a target width of 300, the result is -900 + 300 = -600.
// For a target that moves with the strip, the current scroll position cancels out. The caller must
// have checked `scrollRect` and `contentPanel`.
float TopCanvasManager::StripXFor(engine::RectTransform& target) const {
  engine::Canvas::ForceUpdateCanvases(world());
  const engine::Transform& view = scrollRect->transform();
  const float d = view.InverseTransformPoint(contentPanel->position()).x -
                  view.InverseTransformPoint(target.position()).x;
  return d + target.rect().width;
}

float TopCanvasManager::TileStopNear(float x) const {
  // The strip's stops: its start, and each place where the view's left edge falls just past a
  // tile's right edge, so the next tile stands whole beyond the gap; none lies past the end.
  const engine::RectTransform* view = engine::RectOf(scrollRect->gameObject());
  const float end = std::min(0.0f, view->rect().width - contentPanel->rect().width);
  float best = 0;
  for (const ActivityStageParams& entry : activityStars) {
    const engine::RectTransform* tile = TileOf(entry);
    if (!tile) continue;
    const float stop = -(tile->anchoredPosition().x + tile->rect().width * (1 - tile->pivot().x));
    if (stop < end - 0.5f) break;
    if (std::abs(stop - x) < std::abs(best - x)) best = stop;
  }
  return best;
}

void TopCanvasManager::PlaceStrip(float x) {
  contentPanel->SetAnchoredPosition({x, contentPanel->anchoredPosition().y});
  scrollRect->StopMovement();
}

void TopCanvasManager::SnapTo(engine::RectTransform& target) {
  if (!scrollRect || !contentPanel) return;
  PlaceStrip(StripXFor(target));
}

void TopCanvasManager::TweenTo(engine::RectTransform& target, float time) {
  if (!scrollRect || !contentPanel) return;
  const float to = StripXFor(target);
  const float from = contentPanel->anchoredPosition().x;
  engine::Tween::Value(*contentPanel, from, to, time,
                       [content = contentPanel](float x) {
                         if (content)
                           content->SetAnchoredPosition({x, content->anchoredPosition().y});
                       })
      .Ease(engine::Ease::Linear)
      .OnComplete([self = engine::Ref<TopCanvasManager>(this), to] {
        if (!self || !self->scrollRect || !self->contentPanel) return;
        self->PlaceStrip(to);
        self->_rolling = false;
      });
}

void TopCanvasManager::OnBackClicked() {
  if (!IsShown(selectLevelCanvas)) {
    world().LoadScene(TITLE_SCENE);
    return;
  }
  SetShown(selectLevelCanvas, false);
  SetShown(selectActivityCanvas, true);
}

void TopCanvasManager::OnStarCountClicked() {
  GameData* data = _dataManager ? &_dataManager->data : nullptr;
  SoundsPlayer* sounds = soundsPlayer.Get();
  if (!data || data->GetTotalStars() <= 0) {
    if (sounds) sounds->PlayClickHeavy();
  } else {
    if (BubblesEmitter* bubbles = bubblesEmitter.Get()) bubbles->EmitBubbles(true);
    data->DecreaseStarCount(1);
    if (sounds) sounds->PlayLoseStarSound();
    ShowTotalStars();
    engine::Transform* counter = starCountText ? starCountText->transform().parent() : nullptr;
    if (counter && !engine::Tween::IsTweening(counter->gameObject())) {
      const engine::Vec3 scale = counter->localScale;
      engine::Tween::Scale(counter->gameObject(), {scale.x * COUNTER_PULSE_SCALE, scale.y, scale.z},
                           COUNTER_PULSE_SECONDS)
          .PingPong(2);
    }
  }
  Analytics::LogEvent(world(), "star_count_clicked");
}

void TopCanvasManager::ShowTotalStars() {
  if (engine::Text* label = starCountText.Get())
    label->text = std::to_string(_dataManager ? _dataManager->data.GetTotalStars() : 0);
}

}  // namespace game
