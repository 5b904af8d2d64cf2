// The stamp tool: a press puts the chosen picture down, turned a little at random, sized by
// the chosen thickness.
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/drawing/history/history.h"
#include "game/drawing/pictures/drawing_contents.h"
#include "game/drawing/tools/tool.h"
#include "game/drawing/tools/tool_list.h"

namespace game::drawing {

namespace {

constexpr int STAMP_COUNT = 12;
// Whole degrees from -15 up to, but not including, +15.
constexpr int kMinTurn = -15, kMaxTurn = 15;
// The thickness a stamp has its picture's own size at; thinner ones make it smaller, thicker
// larger, by the square root so the sizes stay apart without the largest filling the page.
constexpr float kNaturalStampThickness = 0.1f;

float StampScale(const ThicknessSize* thickness) {
  if (!thickness || thickness->value <= 0) return 1;
  return std::sqrt(thickness->value / kNaturalStampThickness);
}

class Stamp final : public DrawingTool {
 public:
  ToolLook Look() const override {
    return {"stamp",     "Drawing/Tools/stamp",     "Drawing/Sounds/stamp", "Drawing/Stamps/stamp_",
            STAMP_COUNT, ToolLook::Contents::Stamps};
  }
  void Configure(Tool& button) const override { button.feature = Tool::ToolFeature::Stamp; }
  void Press(ToolHost& host, const PointerEvent& pointer) override;
};

void Stamp::Press(ToolHost& host, const PointerEvent& pointer) {
  host.ShowPressed();
  DrawingContents* record = host.CurrentRecord();
  History* history = host.CurrentHistory();
  if (!record || !history) return;
  engine::World& world = host.ToolWorld();
  engine::GameObject* stamp = nullptr;
  world.Build([&] {
    stamp = &world.CreateObject("Stamp", &record->gameObject().transform());
    stamp->AddComponent<engine::SpriteRenderer>();
  });
  stamp->transform().localEulerAngles = {
      0, 0, static_cast<float>(world.random().Range(kMinTurn, kMaxTurn))};
  stamp->transform().localPosition = {pointer.at.x, pointer.at.y, 0};
  const float scale = StampScale(host.ActiveThickness());
  stamp->transform().localScale = {scale, scale, 1};
  const int order = record->layering.NextDrawnOrder();
  history->AddToPool({ActionType::Object, stamp, engine::Color::White(), order});
  auto* sprite = stamp->GetComponent<engine::SpriteRenderer>();
  const Tool* tool = host.ActiveTool();
  engine::AudioSource* effects = host.Effects();
  if (tool && tool->audioClip && effects) effects->PlayOneShot(tool->audioClip);
  if (const ToolContent* content = host.ActiveContent()) {
    sprite->sprite = content->ButtonSprite();
    if (content->applyColor) sprite->color = content->MainColor();
  }
  sprite->sortingOrder = order;
}

}  // namespace

std::unique_ptr<DrawingTool> MakeStamp() {
  return std::make_unique<Stamp>();
}

}  // namespace game::drawing
