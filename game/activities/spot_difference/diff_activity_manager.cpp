#include "game/activities/spot_difference/diff_activity_manager.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/io/resources.h"
#include "engine/render/particle_burst.h"
#include "engine/render/trail_renderer.h"
#include "engine/tween/rotation_math.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/activities/spot_difference/diff_canvas_manager.h"
#include "game/activities/spot_difference/diff_level_table.h"
#include "game/activities/spot_difference/score_manager.h"
#include "game/core/play/hint_manager.h"
#include "game/core/sound/sounds_player.h"

namespace game {

namespace {

// Turns the object about a world point, around the axis out of the screen.
void TurnAbout(engine::Transform& object, engine::Vec3 centre, float degrees) {
  // The offset from the centre and the object's own angle turn by the same amount, so the object
  // keeps the same side towards the centre: an offset of (30, 0) turned by 90 degrees becomes (0,
  // 30).
  const engine::Affine turn = engine::AxisAngleRotation({0, 0, 1}, degrees);
  object.SetPosition(centre + turn.ApplyVector(object.position() - centre));
  object.localEulerAngles.z += degrees;
}

}  // namespace

void DiffActivityManager::Awake() {
  _diffDiscoveredIndexes.clear();
  if (scoreManager) scoreManager->Set(static_cast<int>(leftDifferences.size()));
  if (leftImage)
    leftImage->sprite = engine::Resources::LoadSprite(world(), DiffPicturePath(leftImagePath));
  if (rightImage)
    rightImage->sprite = engine::Resources::LoadSprite(world(), DiffPicturePath(rightImagePath));
  if (engine::GameObject* hint = world().FindWithTag(HintManager::TAG))
    _hintManager = hint->GetComponent<HintManager>();
  _hint.Arm(world());
}

void DiffActivityManager::Update() {
  if (!_hint.Due(world())) return;
  // The lowest index not yet found gets the hint. Disarming after it keeps the hint from replaying
  // every frame.
  for (std::size_t i = 0; i < leftDifferences.size(); ++i) {
    const int index = static_cast<int>(i);
    if (std::find(_diffDiscoveredIndexes.begin(), _diffDiscoveredIndexes.end(), index) !=
        _diffDiscoveredIndexes.end())
      continue;
    if (HintManager* hint = _hintManager.Get(); hint && leftDifferences[i])
      hint->PlayClickHint(leftDifferences[i]->transform().position().xy());
    _hint.Disarm();
    return;
  }
}

void DiffActivityManager::OnDiffClicked(int index) {
  if (HintManager* hint = _hintManager.Get()) hint->StopHint();
  _hint.Disarm();
  if (index < 0 ||
      static_cast<std::size_t>(index) >= std::min(leftDifferences.size(), rightDifferences.size()))
    return;
  if (std::find(_diffDiscoveredIndexes.begin(), _diffDiscoveredIndexes.end(), index) !=
      _diffDiscoveredIndexes.end())
    return;
  const engine::Ref<engine::GameObject> left = leftDifferences[static_cast<std::size_t>(index)];
  const engine::Ref<engine::GameObject> right = rightDifferences[static_cast<std::size_t>(index)];
  if (!left || !right) return;

  _leftTrailObject = CopyTrail(leftTrailObjectTemplate, *left);
  _rightTrailObject = CopyTrail(rightTrailObjectTemplate, *right);
  StartCoroutine(RotateTrail(_leftTrailObject, left, _rightTrailObject, right));
  for (engine::GameObject* trail : {_leftTrailObject.Get(), _rightTrailObject.Get()})
    if (trail) trail->SetActive(true);

  _diffDiscoveredIndexes.push_back(index);
  if (_diffDiscoveredIndexes.size() == leftDifferences.size()) {
    if (SoundsPlayer* sounds = SoundsPlayer::Find(world())) sounds->PlayWinSound();
    _completion = StartCoroutine(CompleteLater());
  }
  if (scoreManager) scoreManager->OnDiffFound();
  if (!likeParticles.empty()) {
    const int pick = world().random().Range(0, static_cast<int>(likeParticles.size()));
    if (engine::ParticleBurst* burst = likeParticles[static_cast<std::size_t>(pick)].Get())
      burst->Play();
  }
  if (_audioSource) _audioSource->PlayOneShot(_paintSound);
}

engine::GameObject* DiffActivityManager::CopyTrail(const engine::Prefab& trailTemplate,
                                                   const engine::GameObject& hotspot) {
  // Without a template the find still counts; it just has no ring on that side.
  if (!trailTemplate) return nullptr;
  engine::GameObject& copy = world().Instantiate(trailTemplate, &transform());
  copy.tag = TRAIL_TAG;
  const engine::RectTransform* spot = engine::RectOf(hotspot);
  const engine::Vec2 size =
      spot ? engine::Vec2{spot->rect().width, spot->rect().height} : engine::Vec2{};
  // The pivot goes in two steps around the move, so the pen below the rectangle ends up off
  // the hotspot's centre by an amount that grows with the hotspot: the ring fits round it.
  engine::RectTransform* rect = engine::RectOf(copy);
  // A hotspot of 150 by 90 gives a pivot of (0.25, 0.2) before the move and (0.5, 0.4) after it.
  if (rect) rect->SetPivot({size.x / 600, size.y / 450});
  copy.transform().SetPosition(hotspot.transform().position());
  if (rect) rect->SetPivot({size.x / 300, size.y / 225});
  for (engine::TrailRenderer* trail : copy.GetComponentsInChildren<engine::TrailRenderer>(true))
    trail->Clear();
  return &copy;
}

engine::Routine DiffActivityManager::RotateTrail(engine::Ref<engine::GameObject> leftTrail,
                                                 engine::Ref<engine::GameObject> leftObj,
                                                 engine::Ref<engine::GameObject> rightTrail,
                                                 engine::Ref<engine::GameObject> rightObj) {
  // 2000 degrees at 10 a frame is 200 frames, about five and a half turns. At 60 frames a second
  // that outlasts COMPLETION_DELAY, so the last ring is removed while still turning.
  for (float angle = 0; angle < TRAIL_TOTAL_DEGREES; angle += TRAIL_DEGREES_PER_FRAME) {
    if (!leftTrail || !leftObj) co_return;
    TurnAbout(leftTrail->transform(), leftObj->transform().position(), TRAIL_DEGREES_PER_FRAME);
    // Both copies are made and removed together; the check keeps a lone removal harmless.
    if (rightTrail && rightObj)
      TurnAbout(rightTrail->transform(), rightObj->transform().position(), TRAIL_DEGREES_PER_FRAME);
    co_await engine::NextFrame();
  }
}

engine::Routine DiffActivityManager::CompleteLater() {
  co_await engine::Wait(COMPLETION_DELAY);
  // Cleared first, so a Restart reached from LevelCompleted does not try to stop the routine it is
  // running in.
  _completion = {};
  LevelCompleted();
}

void DiffActivityManager::LevelCompleted() {
  RemoveTrails();
  if (DiffCanvasManager* canvas = diffCanvasManager.Get()) canvas->OnLevelCompleted();
}

void DiffActivityManager::Restart() {
  if (_completion) StopCoroutine(_completion);
  _completion = {};
  RemoveTrails();
  _diffDiscoveredIndexes.clear();
  if (scoreManager) scoreManager->Set(static_cast<int>(leftDifferences.size()));
  // Played again from its start, the picture shows its hint again as it did the first time.
  _hint.Arm(world());
}

void DiffActivityManager::Pause() {
  // Hidden copies remain children with their tag, so Resume can find them again.
  for (engine::GameObject* trail : TrailObjects()) trail->SetActive(false);
}

void DiffActivityManager::Resume() {
  for (engine::GameObject* trail : TrailObjects()) trail->SetActive(true);
}

std::vector<engine::GameObject*> DiffActivityManager::TrailObjects() const {
  // Collected into a list first, so RemoveTrails can destroy children without shifting the child
  // indexes this loop walks.
  std::vector<engine::GameObject*> trails;
  for (int i = 0; i < transform().childCount(); ++i) {
    engine::GameObject& child = transform().GetChild(i).gameObject();
    if (child.CompareTag(TRAIL_TAG)) trails.push_back(&child);
  }
  return trails;
}

void DiffActivityManager::RemoveTrails() {
  // At once: a find in the same frame must not see them, and their circling stops next frame.
  for (engine::GameObject* trail : TrailObjects()) world().DestroyImmediate(*trail);
}

}  // namespace game
