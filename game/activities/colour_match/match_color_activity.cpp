#include "game/activities/colour_match/match_color_activity.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/io/resources.h"
#include "engine/physics2d/collider2d.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_system.h"
#include "engine/ui/rect_transform.h"
#include "game/activities/colour_match/color_match_activity_data.h"
#include "game/activities/colour_match/color_match_image_handler.h"
#include "game/activities/colour_match/row_order.h"
#include "game/core/play/hint_manager.h"
#include "game/core/sound/sounds_player.h"

namespace game {

namespace {

// The destruction has to be immediate: the loop ends only because each pass lowers childCount.
void RemoveChildren(engine::GameObject* panel) {
  if (!panel) return;
  while (panel->transform().childCount() > 0)
    panel->world().DestroyImmediate(panel->transform().GetChild(0).gameObject());
}

void SetLayoutEnabled(engine::GameObject* panel, bool enabled) {
  if (auto* layout = panel ? panel->GetComponent<engine::LayoutGroup>() : nullptr)
    layout->SetEnabled(enabled);
}

}  // namespace

void MatchColorActivity::BuildLevel() {
  RemoveChildren(topPanel.Get());
  RemoveChildren(bottomPanel.Get());
  _setIndex = ColorMatchSetOfLevel(Level());
  Init();
}

void MatchColorActivity::Init() {
  engine::GameObject* top = topPanel.Get();
  engine::GameObject* bottom = bottomPanel.Get();
  const ColorMatchActivityData* record = Record<ColorMatchActivityData>();
  if (!top || !bottom || !record) return;
  const int pairs = record->GetLevelImagesNum();

  SetLayoutEnabled(top, true);
  SetLayoutEnabled(bottom, true);
  const auto draw = [&random = world().random()](int min, int max) {
    return random.Range(min, max);
  };
  const std::vector<int> topOrder = DrawRowOrder(pairs, draw);
  const std::vector<int> bottomOrder = DrawRowOrder(pairs, draw);
  for (int i = 0; i < pairs; ++i) {
    AddImages(topOrder[static_cast<std::size_t>(i)], *top, topImageTemplate, COLOR_MATCH_TOP_ROW);
    AddImages(bottomOrder[static_cast<std::size_t>(i)], *bottom, bottomImageTemplate,
              COLOR_MATCH_BOTTOM_ROW);
  }
  // Laid out once, then left alone, so pictures keep their places when others vanish.
  for (engine::GameObject* row : {top, bottom}) {
    if (auto* rect = engine::RectOf(*row)) engine::LayoutRebuilder::ForceRebuild(*rect);
    SetLayoutEnabled(row, false);
    SetColliders(*row);
  }
  _showHint = true;
  _lastClicked.Arm(world());
}

void MatchColorActivity::AddImages(int index, engine::GameObject& panel,
                                   const engine::Prefab& imageTemplate, const char* prefix) {
  if (!imageTemplate) return;
  engine::GameObject& picture = world().Instantiate(imageTemplate, &panel.transform());
  picture.name = std::to_string(index);
  if (auto* image = picture.GetComponent<engine::Image>()) {
    image->sprite =
        engine::Resources::LoadSprite(world(), ColorMatchPicturePath(_setIndex, prefix, index));
    // A missing picture leaves an empty place that still pairs by name.
    image->color.a = image->sprite ? 1.0f : 0.0f;
  }
  if (auto* handler = picture.GetComponent<ColorMatchImageHandler>()) handler->manager = this;
}

// A 180-unit picture gets a 90-unit collider, so two pictures must overlap well before they count
// as met, and brushing an edge is not enough.
void MatchColorActivity::SetColliders(const engine::GameObject& panel) {
  for (const auto& child : panel.children()) {
    auto* collider = child->GetComponent<engine::BoxCollider2D>();
    const auto* rect = engine::RectOf(*child);
    if (collider && rect)
      collider->size = {rect->rect().width * COLLIDER_SHARE, rect->rect().height * COLLIDER_SHARE};
  }
}

// Takes the hint off the screen and keeps it off while a picture is held.
void MatchColorActivity::OnBeginDrag() {
  if (HintManager* hint = contract.hintManager()) hint->StopHint();
  _showHint = false;
}

void MatchColorActivity::OnEndDrag() {
  _lastClicked.Touch(world());
  _showHint = true;
}

void MatchColorActivity::OnPairMet(engine::GameObject& bottom, engine::GameObject& top) {
  const engine::GameObject* row = bottomPanel.Get();
  // Read before anything is destroyed: one picture left in the bottom row means this pair is the
  // last.
  const bool last = row && row->transform().childCount() == 1;
  // The burst takes its place from the top picture, so it must start before that picture goes. The
  // last pair has none; the win follows instead.
  if (!last) bursts.PlayLike(top.transform());
  // The held picture's hold ends as it goes (its drag end counts as the child's move).
  world().DestroyImmediate(top);
  world().DestroyImmediate(bottom);
  // Must follow the destruction: the drag end it sets off turns the hint back on, and after the
  // last pair this call has to turn it off again.
  OnImageDestroyed(last);
}

void MatchColorActivity::OnImageDestroyed(bool last) {
  if (last) {
    contract.ShowWin(WIN_DIALOG_DELAY);
    if (SoundsPlayer* sounds = SoundsPlayer::Find(world())) sounds->PlayWinSound();
  } else if (engine::AudioSource* source = _audioSource.Get(); source && _advanceSound) {
    source->PlayOneShot(_advanceSound);
  }
  if (HintManager* hint = contract.hintManager()) hint->StopHint();
  _showHint = !last;
  _lastClicked.Touch(world());
}

// A hint needs the idle time to have run out and no other hint to be playing.
void MatchColorActivity::Update() {
  if (!_showHint || !_lastClicked.Due(world())) return;
  const HintManager* hint = contract.hintManager();
  if (hint && !hint->IsPlaying()) PlayHint();
}

// Shows the move for the first picture left in the bottom row, finding its partner above by name.
// With no pictures left it does nothing.
void MatchColorActivity::PlayHint() {
  const engine::GameObject* bottom = bottomPanel.Get();
  const engine::GameObject* top = topPanel.Get();
  HintManager* hint = contract.hintManager();
  if (!bottom || !top || !hint || bottom->children().empty()) return;
  const engine::GameObject& piece = *bottom->children().front();
  for (const auto& partner : top->children())
    if (partner->name == piece.name) {
      hint->PlayMoveHint(piece.transform().position().xy(), partner->transform().position().xy(),
                         HINT_MOVE_SECONDS);
      return;
    }
}

}  // namespace game
