#include "game/activities/find_odd/play_panel_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/io/resources.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builders.h"
#include "game/activities/find_odd/find_the_odd_data.h"
#include "game/activities/find_odd/find_the_odd_manager.h"
#include "game/activities/find_odd/image_data.h"
#include "game/activities/find_odd/odd_group.h"
#include "game/activities/kit/wrong_move_cue.h"
#include "game/core/play/hint_manager.h"
#include "game/core/sound/sounds_player.h"

namespace game {

FindTheOddData* PlayPanelManager::Record() const {
  const FindTheOddManager* manager = activity.Get();
  return manager ? manager->Record<FindTheOddData>() : nullptr;
}

std::vector<ImageData*> PlayPanelManager::Images() const {
  std::vector<ImageData*> images;
  for (const auto& child : gameObject().children())
    if (auto* image = child->GetComponent<ImageData>()) images.push_back(image);
  return images;
}

void PlayPanelManager::StartPuzzle() {
  // A group or a win still waiting from before (a replay from the pause dialog) must not land
  // on the new level.
  StopCoroutine(_pending);
  ClearImages();
  _currPuzzleInLevel = 0;
  const FindTheOddData* record = Record();
  _numPuzzleInLevel = record ? record->GetLevelPuzzleCount() : 0;
  SetNextPuzzle();
}

void PlayPanelManager::SetNextPuzzle() {
  FindTheOddData* record = Record();
  if (!record || !imageTemplate) return;
  _family = record->GetCurrentImageName();
  const int count = record->GetCurrentImageCount();
  const int oddPlace = world().random().Range(0, count);

  if (auto* grid = gameObject().GetComponent<engine::GridLayoutGroup>()) {
    const OddGroupGrid shape = OddGroupGridFor(count);
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = shape.columns;
    grid->cellSize = {shape.cellSize, shape.cellSize};
  }
  const std::vector<std::string> pictures = OddGroupPictures(_family, count, oddPlace);
  for (int i = 0; i < count; ++i) {
    engine::GameObject& picture = world().Instantiate(imageTemplate, &transform());
    picture.name = "Picture" + std::to_string(i);
    auto* data = picture.GetComponent<ImageData>();
    if (!data) continue;
    data->playPanel = this;
    data->isOdd = i == oddPlace;
    // The picture sits on a card, so a missing one leaves an empty card that still plays.
    if (engine::Image* art = data->picture.Get()) {
      art->sprite = engine::Resources::LoadSprite(world(), pictures[static_cast<std::size_t>(i)]);
      art->SetEnabled(art->sprite != nullptr);
    }
  }
  if (auto* own = engine::RectOf(gameObject())) engine::LayoutRebuilder::ForceRebuild(*own);
  _gamePaused = false;
  // Every group has its own hint, 4 seconds after it is shown.
  _showHint = true;
  _noClick.Arm(world());
}

void PlayPanelManager::OnImageClicked(engine::Image& image, bool isOdd) {
  if (_gamePaused) return;
  _gamePaused = true;
  const FindTheOddManager* manager = activity.Get();
  if (HintManager* hint = manager ? manager->contract.hintManager() : nullptr) hint->StopHint();
  if (!isOdd) {
    WrongMoveCue::Wobble(image.gameObject());
    PlayOnce(missSound);
    _showHint = true;
    _gamePaused = false;
    return;
  }
  bursts.PlayLike(image.transform());
  const engine::Vec3 swollen{PULSE_SCALE, PULSE_SCALE, PULSE_SCALE};
  engine::Tween::Scale(image, swollen, PULSE_LEG_SECONDS)
      .PingPong(2)
      .OnComplete(engine::ui_build::Bind(*this, &PlayPanelManager::NextPuzzle));
  PlayOnce(advanceSound);
}

void PlayPanelManager::NextPuzzle() {
  ++_currPuzzleInLevel;
  StopCoroutine(_pending);
  if (_currPuzzleInLevel >= _numPuzzleInLevel) {
    _pending = StartCoroutine(WinLater());
    if (SoundsPlayer* sounds = SoundsPlayer::Find(world())) sounds->PlayWinSound();
  } else {
    _pending = StartCoroutine(NextGroupLater());
  }
}

engine::Routine PlayPanelManager::NextGroupLater() {
  auto wait = engine::Wait(NEXT_GROUP_DELAY);
  co_await wait;
  ClearImages();
  SetNextPuzzle();
}

engine::Routine PlayPanelManager::WinLater() {
  auto wait = engine::Wait(WIN_DELAY);
  co_await wait;
  ShowWinDialog();
}

void PlayPanelManager::ClearImages() {
  // The loop relies on DestroyImmediate taking the child out at once; with a deferred destroy the
  // count would not fall and the loop would not end.
  while (transform().childCount() > 0)
    world().DestroyImmediate(transform().GetChild(0).gameObject());
}

void PlayPanelManager::ShowWinDialog() {
  ClearImages();
  if (FindTheOddManager* manager = activity.Get()) manager->contract.ShowWin(WIN_DIALOG_DELAY);
}

void PlayPanelManager::Update() {
  if (!_showHint || _gamePaused || !_noClick.Due(world())) return;
  const FindTheOddManager* manager = activity.Get();
  HintManager* hint = manager ? manager->contract.hintManager() : nullptr;
  for (const ImageData* image : Images()) {
    if (!image->isOdd) continue;
    if (hint) hint->PlayClickHint(image->transform().position().xy());
    // Cleared even when there is no hint manager, so the search is not repeated on every update.
    _showHint = false;
    return;
  }
}

void PlayPanelManager::PlayOnce(const engine::AudioClipPtr& clip) const {
  if (engine::AudioSource* source = audioSource.Get(); source && clip) source->PlayOneShot(clip);
}

}  // namespace game
