// How the tests play image match: the level solver and the right moves on the deal on show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_raycast.h"
#include "game/activities/image_match/image_match_canvas.h"
#include "game/activities/image_match/load_panel_handler.h"
#include "game/activities/image_match/object_handler.h"
#include "game/activities/kit/drag_piece.h"
#include "tests/support/level_play.h"
#include "tests/support/scene_harness.h"

namespace testing_support {
namespace {

// Where each picture of the pile can be picked up: a point of it (its centre or near a corner)
// that no picture drawn above it covers. Worked out from the pictures' rectangles and drawing
// orders, as checking the real hit test for every picture of the largest pile is too slow.
std::vector<std::optional<engine::Vec2>> GrabPoints(
    SceneHarness& h, const std::vector<game::ObjectHandler*>& pictures) {
  struct Placed {
    engine::Vec2 centre;
    float half;
    int order;
  };
  std::vector<Placed> placed;
  for (const game::ObjectHandler* p : pictures) {
    const auto* rect = engine::RectOf(p->gameObject());
    const auto* canvas = p->gameObject().GetComponent<engine::Canvas>();
    placed.push_back({h.ScreenPointOf(p->gameObject()), rect ? rect->sizeDelta().x / 2 : 0,
                      canvas ? canvas->sortingOrder : 0});
  }
  std::vector<std::optional<engine::Vec2>> points(pictures.size());
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const float reach = 0.6f * placed[i].half;
    for (const engine::Vec2 offset :
         {engine::Vec2{0, 0}, {-reach, -reach}, {reach, -reach}, {-reach, reach}, {reach, reach}}) {
      const engine::Vec2 at = placed[i].centre + offset;
      bool covered = false;
      for (std::size_t j = 0; j < placed.size() && !covered; ++j)
        covered = placed[j].order > placed[i].order &&
                  std::abs(at.x - placed[j].centre.x) < placed[j].half + 1 &&
                  std::abs(at.y - placed[j].centre.y) < placed[j].half + 1;
      if (!covered) {
        points[i] = at;
        break;
      }
    }
  }
  return points;
}

constexpr float kWaitFrame = 0.1f;

// Image match: after the demonstration, pair after pair into the machine, each picture picked
// up where it lies on top; a picture whose twin is buried is first moved off the twin.
void SolveImageMatch(SceneHarness& h, game::ImageMatchCanvas& canvas) {
  game::LoadPanelHandler* machine = canvas.loadPanelHandler.Get();
  ASSERT_NE(machine, nullptr);
  const auto idle = [&] {
    if (machine->IsWorking() || !machine->isDoorClosed() || !machine->objects().empty())
      return false;
    for (const game::ObjectHandler* p : canvas.Pictures())
      if (!p->Piece() || !p->Piece()->enabled()) return false;
    return true;
  };
  const engine::Vec2 into = h.ScreenPointOf(machine->gameObject());
  int moved = 0;
  while (!canvas.Pictures().empty()) {
    // Long frames while waiting: the pile of the largest level is heavy to step.
    ASSERT_TRUE(h.RunUntil(idle, 6, kWaitFrame)) << "the machine never got ready";
    const std::vector<game::ObjectHandler*> pictures = canvas.Pictures();
    const std::vector<std::optional<engine::Vec2>> grab = GrabPoints(h, pictures);
    std::size_t buried = pictures.size();
    std::optional<engine::Vec2> first, second;
    for (std::size_t i = 0; i < pictures.size() && !second; ++i) {
      if (!grab[i]) continue;
      for (std::size_t j = 0; j < pictures.size(); ++j)
        if (j != i && pictures[j]->name == pictures[i]->name) {
          if (grab[j]) {
            first = grab[i];
            second = grab[j];
          } else {
            buried = j;
          }
          break;
        }
    }
    if (!second) {
      // Lift the picture on top of a buried twin off it, to the strip beside the pile.
      ASSERT_LT(buried, pictures.size()) << "no picture can be picked up";
      const std::vector<engine::RaycastResult> hits =
          engine::RaycastUi(h.world(), h.ScreenPointOf(pictures[buried]->gameObject()));
      ASSERT_FALSE(hits.empty());
      const engine::Vec2 aside{into.x - 230, 150.0f + static_cast<float>((moved++ * 37) % 500)};
      h.Drag(h.ScreenPointOf(*hits.front().gameObject), aside, 3);
      continue;
    }
    const std::size_t before = pictures.size();
    h.Drag(*first, into, 3);
    h.Drag(*second, into, 3);
    ASSERT_EQ(machine->objects().size(), 2u) << "the pair did not go into the machine";
    h.StepSeconds(game::LoadPanelHandler::CHECK_DELAY + kWaitFrame, kWaitFrame);
    ASSERT_FALSE(machine->isDoorClosed()) << "the pair did not match";
    ASSERT_EQ(canvas.Pictures().size(), before - 2);
  }
}

// A picture whose twin is still out, or already in the machine, into the machine. A picture the
// demonstration carries counts from where it was picked up.
RightMoves ImageMatch(SceneHarness& h) {
  RightMoves moves;
  const auto* canvas = ShownNow<game::ImageMatchCanvas>(h);
  const game::LoadPanelHandler* machine = canvas ? canvas->loadPanelHandler.Get() : nullptr;
  if (!machine) return moves;
  const std::vector<game::ObjectHandler*> pictures = canvas->Pictures();
  for (const game::ObjectHandler* picture : pictures) {
    const bool paired =
        std::count_if(pictures.begin(), pictures.end(),
                      [&](const auto* other) { return other->name == picture->name; }) > 1 ||
        !machine->objects().empty();
    if (!paired) continue;
    AddDrag(h, moves, &picture->gameObject(), &machine->gameObject());
    engine::GameObject& carried = const_cast<engine::GameObject&>(picture->gameObject());
    const engine::Canvas* on = carried.GetComponentInParent<engine::Canvas>();
    if (!on || !engine::Tween::IsTweening(carried)) continue;
    engine::Rect from = moves.back().from;
    const engine::Vec2 shift = on->WorldToScreenPoint(picture->initialPosition) -
                               on->WorldToScreenPoint(carried.transform().position());
    from.x += shift.x;
    from.y += shift.y;
    moves.back().from = from;
  }
  return moves;
}

// One wrong move on the level at index 1; the cue is watched around the point it returns.
engine::Vec2 WrongMove(SceneHarness& h) {
  auto* canvas = h.world().FindObjectOfType<game::ImageMatchCanvas>();
  game::LoadPanelHandler* machine = canvas->loadPanelHandler.Get();
  EXPECT_TRUE(h.RunUntil(
      [&] {
        if (machine->IsWorking() || !machine->isDoorClosed()) return false;
        for (const game::ObjectHandler* p : canvas->Pictures())
          if (!p->Piece() || !p->Piece()->enabled()) return false;
        return true;
      },
      8));
  // Two pictures that are no pair, each picked up where nothing covers it.
  const auto pictures = canvas->Pictures();
  const engine::Vec2 into = h.ScreenPointOf(machine->gameObject());
  for (const game::ObjectHandler* a : pictures)
    for (const game::ObjectHandler* b : pictures) {
      if (a->name == b->name) continue;
      const auto from = GrabPoint(h, a->gameObject());
      const auto then = GrabPoint(h, b->gameObject());
      if (!from || !then) continue;
      h.Drag(*from, into, 3);
      h.Drag(*then, into, 3);
      // The door shakes at the check; the pictures wobble as they come out, back home.
      h.StepSeconds(game::LoadPanelHandler::CHECK_DELAY + game::LoadPanelHandler::RETURN_DELAY);
      return *from;
    }
  ADD_FAILURE() << "no two different pictures to pick up";
  return engine::Vec2{};
}

const LevelPlayRegistration REGISTERED(LevelPlayOf<game::ImageMatchCanvas, &SolveImageMatch>(
    game::ActivityID::IMAGE_MATCH, &ImageMatch, {1, &WrongMove}));

}  // namespace
}  // namespace testing_support
