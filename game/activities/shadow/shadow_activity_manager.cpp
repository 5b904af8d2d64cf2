#include "game/activities/shadow/shadow_activity_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/io/resources.h"
#include "engine/physics2d/collider2d.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "game/activities/kit/drag_piece.h"
#include "game/activities/shadow/shadow_data.h"
#include "game/activities/shadow/shadow_pieces.h"
#include "game/activities/shadow/shadow_stage.h"
#include "game/core/play/hint_manager.h"
#include "game/core/sound/sounds_player.h"

namespace game {

namespace {

// Collect the component of each child of the row, in row order.
template <class T>
std::vector<T*> RowOf(const engine::Ref<engine::GameObject>& row) {
  std::vector<T*> pieces;
  if (const engine::GameObject* panel = row.Get())
    for (const auto& child : panel->children())
      if (T* piece = child->GetComponent<T>()) pieces.push_back(piece);
  return pieces;
}

// Lays the row's fresh deal out once and lets go: a dragged picture and the pictures that
// vanish as they match leave the others where they are.
void PlaceOnce(engine::GameObject& row) {
  auto* layout = row.GetComponent<engine::LayoutGroup>();
  if (!layout) return;
  layout->SetEnabled(true);
  layout->Rebuild();
  layout->SetEnabled(false);
}

// A piece's collider covers the middle half of its picture each way, so a picture must be
// brought well over a shadow before they count as touching.
void FitCollider(engine::GameObject& piece) {
  const engine::RectTransform* rect = engine::RectOf(piece);
  if (auto* collider = piece.GetComponent<engine::BoxCollider2D>(); collider && rect)
    collider->size = {rect->rect().width / 2, rect->rect().height / 2};
}

}  // namespace

void ShadowActivityManager::Start() {
  ActivityManager::Start();
  _hint.Arm(world());
}

void ShadowActivityManager::BuildLevel() {
  _currStageInLevel = 0;
  _currSolvedPieces = 0;
  NextStage();
}

void ShadowActivityManager::Reset() {
  if (HintManager* hint = contract.hintManager()) hint->StopHint();
  BuildLevel();
  // The pause dialog stopped the countdown and its replay does not restart it: it goes on with
  // the time already used, instead of standing still for the rest of the level.
  contract.ResumeTimer();
}

std::vector<ShadowImageData*> ShadowActivityManager::Pictures() const {
  return RowOf<ShadowImageData>(imagesPanel);
}

std::vector<ShadowActivityImage*> ShadowActivityManager::Shadows() const {
  return RowOf<ShadowActivityImage>(shadowsPanel);
}

void ShadowActivityManager::ClearObjects() {
  // At once, so the rows' layouts see only the new deal; a picture held by the finger lets go
  // as it goes.
  for (const engine::Ref<engine::GameObject>& row : {imagesPanel, shadowsPanel}) {
    engine::GameObject* panel = row.Get();
    if (!panel) continue;
    while (panel->transform().childCount() > 0)
      world().DestroyImmediate(panel->transform().GetChild(0).gameObject());
  }
}

void ShadowActivityManager::NextStage() {
  ClearObjects();
  const ShadowData* record = Record<ShadowData>();
  const ShadowData fallback;
  const ShadowData& data = record ? *record : fallback;
  _stageSize = data.GetCurrentLevelImagesCount();
  const ShadowStage stage = DealShadowStage(world().random(), _stageSize, data.GetNumImages());

  if (imagesPanel && imageTemplate)
    for (int index : stage.pictures)
      SetUpPicture(world().Instantiate(imageTemplate, &imagesPanel->transform()), index);
  if (shadowsPanel && shadowImageTemplate)
    for (int index : stage.shadows) {
      engine::GameObject& shadow =
          world().Instantiate(shadowImageTemplate, &shadowsPanel->transform());
      if (auto* piece = shadow.GetComponent<ShadowActivityImage>()) piece->index = index;
      if (auto* image = shadow.GetComponent<engine::Image>())
        image->sprite = engine::Resources::LoadSprite(world(), ShadowOutlinePath(index));
    }

  for (const engine::Ref<engine::GameObject>& row : {imagesPanel, shadowsPanel}) {
    if (!row) continue;
    PlaceOnce(*row);
    for (const auto& child : row->children()) FitCollider(*child);
  }
}

bool ShadowActivityManager::Won() const {
  const ShadowData* record = Record<ShadowData>();
  return _currStageInLevel >= (record ? record->GetNumStagesInLevel() : 3);
}

void ShadowActivityManager::SetUpPicture(engine::GameObject& picture, int index) {
  auto* data = picture.GetComponent<ShadowImageData>();
  if (data) data->index = index;
  if (auto* image = picture.GetComponent<engine::Image>())
    image->sprite = engine::Resources::LoadSprite(world(), ShadowPicturePath(index));
  auto* piece = picture.GetComponent<DragPiece>();
  if (!piece || !data) return;
  piece->onBegin = [this](DragPiece&) { OnBeginImageDrag(); };
  piece->onEnd = [this](DragPiece&) { OnEndImageDrag(); };
  piece->onContact = [this, picture = engine::Ref<ShadowImageData>(*data)](
                         DragPiece&, engine::GameObject& other) {
    if (ShadowImageData* held = picture.Get()) OnContact(*held, other);
  };
}

void ShadowActivityManager::OnBeginImageDrag() {
  _hint.Disarm();
  if (HintManager* hint = contract.hintManager()) hint->StopHint();
}

void ShadowActivityManager::OnEndImageDrag() {
  // The drag that won the level ends after the win: the hint stays off until the next level,
  // or, after a replay, until the child's first drag.
  if (!Won()) _hint.Arm(world());
}

void ShadowActivityManager::OnContact(ShadowImageData& picture, engine::GameObject& other) {
  const auto* shadow = other.GetComponent<ShadowActivityImage>();
  if (picture.matched || !shadow || shadow->index != picture.index) return;
  picture.matched = true;
  auto* image = picture.gameObject().GetComponent<engine::Image>();
  if (auto* shadowImage = other.GetComponent<engine::Image>(); shadowImage && image)
    shadowImage->sprite = image->sprite;
  // The picture is now in its shadow: it leaves the row invisible and cannot be picked up; the
  // finger still holding it carries nothing home.
  if (image) image->SetEnabled(false);
  if (auto* collider = picture.gameObject().GetComponent<engine::Collider2D>())
    collider->SetEnabled(false);
  OnStageSolved(other.transform());
}

void ShadowActivityManager::OnStageSolved(const engine::Transform& at) {
  _hint.Touch(world());
  ++_currSolvedPieces;
  if (HintManager* hint = contract.hintManager()) hint->StopHint();
  bursts.PlayLike(at);
  PlayOnce(_putSound);
  if (_currSolvedPieces < _stageSize) return;

  _currSolvedPieces = 0;
  ++_currStageInLevel;
  if (Won()) {
    _hint.Disarm();
    ShowWinDialog();
    if (SoundsPlayer* sounds = SoundsPlayer::Find(world())) sounds->PlayWinSound();
  } else {
    NextStage();
    PlayOnce(_advanceSound);
  }
}

void ShadowActivityManager::ShowWinDialog() {
  ActivityContract::WinActions actions = contract.DefaultActions();
  // The next level may show its hint at once; a replayed level waits for the first drag.
  actions.onNextLevel = [this, next = std::move(actions.onNextLevel)] {
    next();
    _hint.Arm(world());
  };
  contract.ShowWin(WIN_DIALOG_DELAY, std::move(actions));
}

void ShadowActivityManager::Update() {
  HintManager* hint = contract.hintManager();
  if (!hint || !_hint.Due(world()) || hint->IsPlaying()) return;
  PlayHint();
  _hint.Touch(world());
}

void ShadowActivityManager::PlayHint() {
  HintManager* hint = contract.hintManager();
  const std::vector<ShadowImageData*> pictures = Pictures();
  if (!hint || pictures.empty()) return;
  std::vector<bool> matched;
  for (const ShadowImageData* picture : pictures) matched.push_back(picture->matched);
  const ShadowImageData& from = *pictures[static_cast<std::size_t>(ShadowHintPicture(matched))];
  engine::Vec2 end{0, 0};
  for (const ShadowActivityImage* shadow : Shadows())
    if (shadow->index == from.index) {
      end = shadow->transform().position().xy();
      break;
    }
  hint->PlayMoveHint(from.transform().position().xy(), end, HINT_TWEEN_SECONDS);
}

void ShadowActivityManager::PlayOnce(const engine::AudioClipPtr& clip) const {
  if (engine::AudioSource* source = _audioSource.Get(); source && clip) source->PlayOneShot(clip);
}

}  // namespace game
