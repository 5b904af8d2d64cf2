#include "game/activities/sums/sums_panel.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builders.h"
#include "game/activities/kit/feedback_bursts.h"
#include "game/activities/kit/panel_root.h"
#include "game/activities/sums/sum_activity_manager.h"
#include "game/core/play/panel_context.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec2;
using namespace engine::ui_build;

constexpr const char* SQUARE_FRAME = "SumPuzzle/square_frame";
constexpr const char* ADVANCE_SOUND = "Sounds/gain";
constexpr const char* MISS_SOUND = "Sounds/miss";

constexpr float QUIZ_Y = 110;
constexpr float QUIZ_SQUARE = 230;
constexpr float QUIZ_GAP = 260;  // from the plus to each square's centre
constexpr float ANSWERS_Y = -235;
constexpr float ANSWER_SQUARE = 190;  // a big target for a small finger
constexpr float ANSWER_GAP = 40;
constexpr float FRAME_MARGIN = 0.08f;  // of the square: the frame's rim around the quarters
constexpr engine::Color SIGN_COLOR = engine::Color::Rgb(0xFFFFFF);

// A square on its frame with its four quarters as children, in the order top-left,
// bottom-left, top-right, bottom-right.
GameObject& BuildSquare(engine::World& world, engine::Transform& parent, const std::string& name,
                        Vec2 at, float side) {
  GameObject& square = Box(world, name, parent, at, {side, side});
  Picture(square, SQUARE_FRAME, Fit::Stretch);
  // The rim is taken off both sides and the rest halved: a side of 230 gives 230 * 0.84 / 2 = 96.6
  // per quarter, a side of 190 gives 79.8.
  const float quarter = side * (1 - 2 * FRAME_MARGIN) / 2;
  // Follows the SumQuarter values, with y pointing up: entry 1 is {-1, -1}, the bottom left, as
  // BOTTOM_LEFT is 1. Reordering the entries would put pictures in the wrong corners.
  constexpr Vec2 OFFSETS[] = {{-1, 1}, {-1, -1}, {1, 1}, {1, -1}};
  for (const Vec2 offset : OFFSETS) {
    GameObject& piece = Box(world, "Quarter", square.transform(),
                            {offset.x * quarter / 2, offset.y * quarter / 2}, {quarter, quarter});
    piece.AddComponent<engine::Image>().raycastTarget = false;  // the square takes the tap
  }
  return square;
}

void BuildSign(engine::World& world, engine::Transform& parent, const char* sign, Vec2 at) {
  GameObject& holder = Box(world, "Plus", parent, at, {120, 120});
  Label(holder, 110, SIGN_COLOR).text = sign;
}

}  // namespace

GameObject& BuildSumsPanel(const PanelContext& context) {
  engine::World& world = context.world;
  auto& manager = BuildPanelRoot<SumActivityManager>(context, "SumsPanel");
  engine::Transform& root = manager.transform();

  // Its children: the left square, the plus, the right square.
  GameObject& quiz =
      Box(world, "Quiz", root, {0, QUIZ_Y}, {2 * QUIZ_GAP + QUIZ_SQUARE, QUIZ_SQUARE});
  BuildSquare(world, quiz.transform(), "Left", {-QUIZ_GAP, 0}, QUIZ_SQUARE);
  BuildSign(world, quiz.transform(), "+", {0, 0});
  BuildSquare(world, quiz.transform(), "Right", {QUIZ_GAP, 0}, QUIZ_SQUARE);
  manager.quizPanel = &quiz;

  const int answers = SumActivityManager::ANSWERS;
  const float rowWidth = answers * ANSWER_SQUARE + (answers - 1) * ANSWER_GAP;
  GameObject& row = Box(world, "Answers", root, {0, ANSWERS_Y}, {rowWidth, ANSWER_SQUARE});
  for (int i = 0; i < answers; ++i) {
    const float x =
        -rowWidth / 2 + ANSWER_SQUARE / 2 + static_cast<float>(i) * (ANSWER_SQUARE + ANSWER_GAP);
    GameObject& answer =
        BuildSquare(world, row.transform(), "Answer" + std::to_string(i), {x, 0}, ANSWER_SQUARE);
    answer.AddComponent<engine::Button>().onClick.AddListener(
        [target = engine::Ref<SumActivityManager>(manager),
         square = engine::Ref<GameObject>(answer)] {
          if (target && square) target->OnAnswerPanelClicked(*square);
        });
  }
  manager.answersPanel = &row;

  manager.bursts = BuildFeedbackBursts(context, root);
  manager._audioSource = &manager.gameObject().AddComponent<engine::AudioSource>();
  manager._advanceSound = engine::AudioSystem::LoadClip(world, ADVANCE_SOUND);
  manager._missSound = engine::AudioSystem::LoadClip(world, MISS_SOUND);
  return manager.gameObject();
}

}  // namespace game
