// The stamp tool: a press puts the chosen picture down, turned a little at random.
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/drawing/logic/drawing_contents.h"
#include "game/drawing/logic/game_manager.h"
#include "game/drawing/logic/history.h"

namespace Fernhollow::Brushvale::Logic {

namespace {
// Whole degrees from -15 up to, but not including, +15.
constexpr int kMinTurn = -15, kMaxTurn = 15;
// The thickness a stamp has its picture's own size at; thinner ones make it smaller, thicker
// larger, by the square root so the sizes stay apart without the largest filling the page.
constexpr float kNaturalStampThickness = 0.1f;

float StampScale(const ThicknessSize* thickness) {
  if (!thickness || thickness->value <= 0) return 1;
  return std::sqrt(thickness->value / kNaturalStampThickness);
}
}  // namespace

// Press and release are tested separately, so if both are reported in one frame the stamp is
// placed and the cursor still returns to its default size.
void GameManager::UseStampFeature() {
  if (PrimaryPressed()) StampFeatureOnClickBegan();
  if (PrimaryReleased()) SetCursorDefaultSize();
}

void GameManager::StampFeatureOnClickBegan() {
  SetCursorClickSize();
  DrawingContents* record = CurrentRecord();
  History* history = CurrentHistory();
  if (!record || !history) return;
  engine::World& world = gameObject().world();
  engine::GameObject* stamp = nullptr;
  world.Build([&] {
    stamp = &world.CreateObject("Stamp", &record->gameObject().transform());
    stamp->AddComponent<engine::SpriteRenderer>();
  });
  const engine::Vec3 at = GetCurrentPlatformClickPosition(drawCamera.Get());
  stamp->transform().localEulerAngles = {
      0, 0, static_cast<float>(world.random().Range(kMinTurn, kMaxTurn))};
  stamp->transform().localPosition = {at.x, at.y, 0};
  const float scale = StampScale(currentThickness.Get());
  stamp->transform().localScale = {scale, scale, 1};
  const int order = record->layering.NextDrawnOrder();
  history->AddToPool({ActionType::Object, stamp, engine::Color::White(), order});
  auto* sprite = stamp->GetComponent<engine::SpriteRenderer>();
  engine::AudioSource* effects = Effects();
  if (currentTool && currentTool->audioClip && effects)
    effects->PlayOneShot(currentTool->audioClip);
  if (currentToolContent) {
    sprite->sprite = currentToolContent->ButtonSprite();
    if (currentToolContent->applyColor) sprite->color = currentToolContent->MainColor();
  }
  sprite->sortingOrder = order;
}

}  // namespace Fernhollow::Brushvale::Logic
