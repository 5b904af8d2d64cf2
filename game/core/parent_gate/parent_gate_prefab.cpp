#include "game/core/parent_gate/parent_gate_prefab.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builders.h"
#include "game/core/parent_gate/parent_gate.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec2;
using namespace engine::ui_build;  // the shared UI builders

// On the 1280 x 768 reference, in canvas units.
constexpr int SORTING_ORDER = 20000;  // above the game, below the ad network's card
constexpr Vec2 CARD_SIZE{820, 560};
constexpr Vec2 TITLE_AT{0, 190}, TITLE_SIZE{520, 80};
constexpr Vec2 INSTRUCTION_AT{0, 110}, INSTRUCTION_SIZE{740, 60};
constexpr float TITLE_FONT = 60;
constexpr float INSTRUCTION_FONT = 40;
constexpr Vec2 NOTICE_AT{0, 0}, NOTICE_SIZE{740, 120};
constexpr float NOTICE_FONT = 56;
// The button spans y from 50 down to -150 and the bar from -192 to -228, which leaves 42 units
// between them and 52 below the bar.
constexpr Vec2 HOLD_AT{0, -50};
constexpr float HOLD_BUTTON = 200;
constexpr Vec2 BAR_AT{0, -210}, BAR_SIZE{480, 36};
constexpr float CLOSE_BUTTON = 120;
// Tucks the button into the top right corner, 16 units from both edges: 410 - 60 - 16 = 334 across
// and 280 - 60 - 16 = 204 up.
constexpr Vec2 CLOSE_AT{CARD_SIZE.x / 2 - CLOSE_BUTTON / 2 - 16,
                        CARD_SIZE.y / 2 - CLOSE_BUTTON / 2 - 16};
constexpr engine::Color SHADE{0.1f, 0.12f, 0.2f, 0.6f};
constexpr engine::Color INK = engine::Color::Rgb(0x3B3B58);
constexpr engine::Color BAR_BACK = engine::Color::Rgb(0xD7DEE2);
constexpr engine::Color BAR_FILL = engine::Color::Rgb(0x2E9E45);

engine::Text& AddLabel(engine::World& world, GameObject& card, const char* name, const char* text,
                       Vec2 at, Vec2 size, float fontSize) {
  engine::Text& label = Label(Box(world, name, card.transform(), at, size), fontSize, INK);
  label.text = text;
  return label;
}

}  // namespace

ParentGate& BuildParentGate(engine::World& world) {
  engine::Canvas& canvas = AddCanvas(world, "ParentGate", SORTING_ORDER);
  canvas.fitLayoutArea = false;  // the shade covers every pixel, bars and strips included
  GameObject& root = canvas.gameObject();
  auto& gate = root.AddComponent<ParentGate>();

  Fill(world, "Shade", root.transform()).AddComponent<engine::Image>().color = SHADE;
  GameObject& card = Box(world, "Card", root.transform(), {0, 0}, CARD_SIZE);
  Picture(card, "UI/dialog_frame", Fit::Stretch).type = engine::Image::Type::Sliced;
  gate.askParts.emplace_back(
      AddLabel(world, card, "Title", "For grown-ups", TITLE_AT, TITLE_SIZE, TITLE_FONT)
          .gameObject());
  gate.instruction = &AddLabel(world, card, "Instruction", ParentGate::HOLD_INSTRUCTION,
                               INSTRUCTION_AT, INSTRUCTION_SIZE, INSTRUCTION_FONT);
  gate.askParts.emplace_back(gate.instruction->gameObject());
  engine::Text& notice = AddLabel(world, card, "Notice", "", NOTICE_AT, NOTICE_SIZE, NOTICE_FONT);
  notice.gameObject().SetActive(false);
  gate.notice = &notice;

  GameObject& hold =
      Box(world, "HoldButton", card.transform(), HOLD_AT, {HOLD_BUTTON, HOLD_BUTTON});
  Picture(hold, "UI/button_hold");
  hold.AddComponent<GateHoldButton>().gate = &gate;
  gate.askParts.emplace_back(hold);

  GameObject& bar = Box(world, "HoldBar", card.transform(), BAR_AT, BAR_SIZE);
  auto& back = bar.AddComponent<engine::Image>();
  back.color = BAR_BACK;
  back.raycastTarget = false;
  auto& fill = Fill(world, "Fill", bar.transform()).AddComponent<engine::Image>();
  fill.color = BAR_FILL;
  fill.type = engine::Image::Type::Filled;
  fill.raycastTarget = false;
  gate.holdFill = &fill;
  gate.askParts.emplace_back(bar);

  PictureButton(world, card.transform(), "CloseButton", "UI/button_close", CLOSE_AT,
                {CLOSE_BUTTON, CLOSE_BUTTON}, Bind(gate, &ParentGate::Close));
  root.SetActive(false);
  return gate;
}

}  // namespace game
