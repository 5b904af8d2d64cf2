#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/io/resources.h"
#include "engine/render/particle_burst.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/activities/colour_match/colour_match_panel.h"
#include "game/activities/colour_match/match_color_activity.h"
#include "game/activities/kit/drag_piece.h"
#include "game/core/play/hint_manager.h"
#include "game/core/play/stars_manager.h"
#include "game/core/play/win_dialog_manager.h"
#include "tests/game/core/play/play_shell_fixture.h"

namespace {

using engine::GameObject;
using game::MatchColorActivity;

constexpr game::ActivityID MATCH = game::ActivityID::MATCH;
constexpr double kFrame = testing_support::SceneHarness::kFrame;
constexpr double kTolerance = 1e-4;

class ColourMatchPlayTest : public play_test::PlayShellTest {
 protected:
  void Open(int level, std::uint64_t seed = 5) {
    h.world().random().Seed(seed);
    PickActivity(MATCH, level, false);
    LoadPanelScene(MATCH, &game::BuildColourMatchPanel,
                   [this](GameObject& root) { manager = root.GetComponent<MatchColorActivity>(); });
    h.StepFrames(2);
  }

  std::vector<GameObject*> Row(bool top) const {
    std::vector<GameObject*> row;
    for (const auto& child : (top ? manager->topPanel : manager->bottomPanel)->children())
      row.push_back(child.get());
    return row;
  }
  std::vector<std::string> Names(bool top) const {
    std::vector<std::string> names;
    for (const GameObject* picture : Row(top)) names.push_back(picture->name);
    return names;
  }
  GameObject* Picture(bool top, const std::string& name) const {
    for (GameObject* picture : Row(top))
      if (picture->name == name) return picture;
    return nullptr;
  }
  // The row prefix keeps the two pictures of a pair apart, since they share a name: pair 3 is "a3"
  // on top and "b3" below. Without it the bottom picture would overwrite the top one.
  std::map<std::string, engine::Vec3> Positions() const {
    std::map<std::string, engine::Vec3> at;
    for (const bool top : {true, false})
      for (const GameObject* p : Row(top))
        at[(top ? "a" : "b") + p->name] = p->transform().position();
    return at;
  }
  engine::Vec2 At(const GameObject& object) const { return h.ScreenPointOf(object); }
  /// Drags the bottom picture of the pair onto its partner and lets go.
  void Match(const std::string& name) {
    h.DragObject(*Picture(false, name), At(*Picture(true, name)), 12);
  }
  void Tap(const engine::Ref<engine::Button>& button) { h.Tap(button->gameObject()); }
  bool WinOpen() const { return shell.winDialog->gameObject().activeSelf(); }
  // The hint is told by the sorting order of its canvas, which differs from HIDDEN_SORTING_ORDER
  // while the hand shows.
  bool HintShown() const {
    return shell.hintManager->canvas->sortingOrder != game::HintManager::HIDDEN_SORTING_ORDER;
  }

  MatchColorActivity* manager = nullptr;
};

TEST_F(ColourMatchPlayTest, EachRowHoldsOnePictureOfEveryPairOfTheLevelsSet) {
  for (const int level : {0, 4, 9, 12, 16}) {
    SCOPED_TRACE("level " + std::to_string(level));
    Open(level);
    const int pairs = (level == 4 || level == 12) ? 4 : 5;
    EXPECT_EQ(manager->setIndex(), level);
    for (const bool top : {true, false}) {
      // Sorted, because the places in a row are shuffled; this leaves "0" to "4", or "0" to "3" at
      // levels 4 and 12.
      std::vector<std::string> names = Names(top);
      std::sort(names.begin(), names.end());
      std::vector<std::string> expected;
      for (int k = 0; k < pairs; ++k) expected.push_back(std::to_string(k));
      EXPECT_EQ(names, expected);
      for (const GameObject* picture : Row(top)) {
        const engine::SpritePtr sprite = picture->GetComponent<engine::Image>()->sprite;
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite,
                  engine::Resources::LoadSprite("ColorMatchActivity/set_" + std::to_string(level) +
                                                "/" + (top ? "a_" : "b_") + picture->name));
      }
    }
  }
}

// Over a few deals every pair number stands at the last place of each row, and the two rows
// are not dealt alike.
TEST_F(ColourMatchPlayTest, TheRowsAreShuffledEachOnItsOwn) {
  std::set<std::string> lastTop, lastBottom;
  bool rowsDiffer = false;
  // With five pairs, five different names at the end of a row over the 30 seeds mean that no
  // number is kept from the last place. The seeds are fixed, so the outcome does not vary from run
  // to run.
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    Open(0, seed);
    lastTop.insert(Names(true).back());
    lastBottom.insert(Names(false).back());
    rowsDiffer = rowsDiffer || Names(true) != Names(false);
  }
  EXPECT_EQ(lastTop.size(), 5u);
  EXPECT_EQ(lastBottom.size(), 5u);
  EXPECT_TRUE(rowsDiffer);
}

// The pair vanishes the moment the two meet, before the finger lifts; the rest stay put.
TEST_F(ColourMatchPlayTest, APairVanishesWhenTheTwoMeetAndTheOthersKeepTheirPlaces) {
  Open(0);
  const std::string name = Names(false).front();
  std::map<std::string, engine::Vec3> before = Positions();
  // The press and the moves are sent one by one instead of through Match, which would also let go;
  // the checks have to see the pair gone while the finger is still down.
  h.PointerDown(At(*Picture(false, name)));
  const engine::Vec2 target = At(*Picture(true, name));
  const engine::Vec2 from = At(*Picture(false, name));
  // Twelve steps of one twelfth of the way; the loop ends as soon as the picture is gone, which
  // may be before the last step.
  for (int step = 1; step <= 12 && Picture(false, name); ++step)
    h.PointerMove(from + (target - from) * (static_cast<float>(step) / 12));
  EXPECT_EQ(Picture(false, name), nullptr);
  EXPECT_EQ(Picture(true, name), nullptr);
  EXPECT_EQ(OneShotTimes("gain").size(), 1u);
  EXPECT_TRUE(std::any_of(manager->bursts.likeParticles.begin(),
                          manager->bursts.likeParticles.end(),
                          [](const auto& burst) { return burst->isPlaying(); }));
  h.PointerUp(target);
  h.StepFrames(2);

  // With the pair's two entries taken out, the maps must be equal, so no other picture may shift
  // to close the gap.
  before.erase("a" + name);
  before.erase("b" + name);
  EXPECT_EQ(Positions(), before);
  EXPECT_FALSE(WinOpen());
}

TEST_F(ColourMatchPlayTest, APictureLetGoAnywhereElseJumpsBack) {
  Open(0);
  const std::vector<std::string> names = Names(false);
  const std::map<std::string, engine::Vec3> before = Positions();
  GameObject* piece = Picture(false, names[0]);
  struct Case {
    const char* where;
    engine::Vec2 to;
  };
  const Case cases[] = {{"a wrong partner", At(*Picture(true, names[1]))},
                        {"empty space", {640, 420}},
                        {"off the bottom row's end", {1260, 700}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    h.DragObject(*piece, c.to, 10);
    h.StepFrames(1);
    EXPECT_EQ(Positions(), before);
    EXPECT_EQ(game::DragPiece::Held(h.world()), nullptr);
  }
  EXPECT_TRUE(OneShotTimes("gain").empty());
  Match(names[0]);
  EXPECT_EQ(Picture(false, names[0]), nullptr) << "and it still matches afterwards";
}

// The last pair wins at once: the win sound as the two meet, the dialog a second later.
TEST_F(ColourMatchPlayTest, TheLastPairWinsAndNextOpensTheNextSet) {
  Open(3);
  const std::vector<std::string> names = Names(false);
  for (std::size_t i = 0; i + 1 < names.size(); ++i) Match(names[i]);
  EXPECT_TRUE(OneShotTimes("win_effect").empty());
  EXPECT_EQ(OneShotTimes("gain").size(), names.size() - 1);
  Match(names.back());
  ASSERT_EQ(OneShotTimes("win_effect").size(), 1u);
  const double won = OneShotTimes("win_effect")[0];
  EXPECT_EQ(OneShotTimes("gain").size(), names.size() - 1) << "the last pair plays the win";
  ASSERT_TRUE(h.RunUntil([&] { return WinOpen(); }, 3));
  EXPECT_NEAR(h.time() - won, MatchColorActivity::WIN_DIALOG_DELAY, kFrame + kTolerance);
  EXPECT_TRUE(Row(true).empty() && Row(false).empty());
  h.StepSeconds(2);

  Tap(shell.nextButton);
  h.StepFrames(2);
  EXPECT_EQ(data().GetActivityData(game::ActivityID::MATCH).currentLevel, 4);
  EXPECT_THAT(Events(), ::testing::Contains("MATCH_4"));
  EXPECT_EQ(manager->setIndex(), 4);
  EXPECT_EQ(Row(false).size(), 4u);
}

// After 4 s without a drag the hand glides from the first bottom picture to its partner, and
// plays again while the child stays idle; a drag stops it and counts as the child's move.
TEST_F(ColourMatchPlayTest, TheHintShowsTheFirstBottomPictureMovingToItsPartner) {
  Open(0);
  // Open steps two frames, so the idle time is counted here from one frame before now, and the
  // check below allows two frames of difference.
  const double shown = h.time() - kFrame;
  ASSERT_TRUE(h.RunUntil([&] { return HintShown(); }, 6));
  EXPECT_NEAR(h.time() - shown, MatchColorActivity::HINT_IDLE_SECONDS, 2 * kFrame + kTolerance);
  const GameObject& first = *Row(false).front();
  const GameObject& partner = *Picture(true, first.name);
  const engine::Transform& hand = shell.hintManager->handImage->transform();
  EXPECT_NEAR(hand.position().x, first.transform().position().x, 0.05);
  // One frame short of the full glide the hand is at its end, before it can start again.
  h.StepSeconds(MatchColorActivity::HINT_MOVE_SECONDS - kFrame);
  EXPECT_NEAR(hand.position().y, partner.transform().position().y, 0.05);
  h.StepSeconds(2 * MatchColorActivity::HINT_MOVE_SECONDS);
  EXPECT_TRUE(HintShown()) << "the hint goes on while the child is idle";

  const std::string other = Row(false).back()->name;
  h.PointerDown(At(*Picture(false, other)));
  h.PointerMove(At(*Picture(false, other)) + engine::Vec2{0, -60});
  EXPECT_FALSE(HintShown());
  h.StepSeconds(5);
  EXPECT_FALSE(HintShown()) << "no hint while a picture is held";
  h.PointerUp({640, 420});
  // Letting go starts the idle time afresh: 0.2 s before its end there is no hand, and within the
  // next 0.5 s there is.
  h.StepSeconds(MatchColorActivity::HINT_IDLE_SECONDS - 0.2);
  EXPECT_FALSE(HintShown());
  EXPECT_TRUE(h.RunUntil([&] { return HintShown(); }, 0.5));
}

// Replay from the pause dialog half way through: a whole new deal, nothing left of the old one.
TEST_F(ColourMatchPlayTest, AResetLaysOutACompleteNewLevel) {
  Open(0);
  Match(Names(false)[0]);
  // The names are read again, as the first of the row has changed after the match above.
  Match(Names(false)[0]);
  Tap(shell.pauseButton);
  h.StepFrames(2);
  Tap(shell.pauseReplayButton);
  h.StepFrames(1);
  EXPECT_EQ(Row(true).size(), 5u);
  EXPECT_EQ(Row(false).size(), 5u);
  std::set<float> xs;
  for (const GameObject* picture : Row(false)) xs.insert(picture->transform().position().x);
  // A set drops equal positions, so five entries mean that no two pictures stand at the same x.
  EXPECT_EQ(xs.size(), 5u) << "the new pictures stand in a clean row";
  // Names returns a copy, so the loop is not disturbed as pictures leave the row.
  for (const std::string& name : Names(false)) Match(name);
  EXPECT_TRUE(h.RunUntil([&] { return WinOpen(); }, 3));
}

}  // namespace
