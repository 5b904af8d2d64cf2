#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/input_state.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/core/menus/top_canvas_manager.h"
#include "game/effects/bubbles_emitter.h"
#include "tests/game/core/menus/menus_fixture.h"

using game::ActivityID;
using menus_test::MenuTest;

namespace {

class TopBarTest : public MenuTest {
 protected:
  game::TopCanvasManager& top() { return *menu.topCanvas; }
  engine::RectTransform& content() { return *top().contentPanel; }
  std::string CounterText() { return top().starCountText->text; }
  engine::Transform& Counter() { return *top().starCountText->transform().parent(); }
  engine::Transform& TileOf(ActivityID id) { return Tile(id).transform(); }
  std::string LabelOf(ActivityID id) {
    for (const auto& entry : top().activityStars)
      if (entry.activityID == id) return entry.stageText->text;
    return "none";
  }
  /// Comes back to the menu from a level of the activity, as the win dialog's menu button does.
  void ReturnFromLevel(ActivityID id, bool gainedStars) {
    data().activeActivityID = id;
    data().isActiveActivityGainedStars = gainedStars;
    OpenMenu();
  }
};

}  // namespace

TEST_F(TopBarTest, FromTheTitlePageTheTilesRollFromTheEndToTheStartOverTwoSeconds) {
  OpenMenu();
  const double start = h.time();
  const float end = content().anchoredPosition().x;
  const float stripWidth = content().rect().width;
  const float viewWidth = engine::RectOf(top().scrollRect->gameObject())->rect().width;
  // The strip is wider than the view, so this offset is negative; the tolerance of 1 covers the
  // frame that OpenMenu has already stepped.
  EXPECT_NEAR(end, viewWidth - stripWidth, 1) << "the strip's far end lines up with the view's";
  h.RunUntil([&] { return h.time() - start >= 1 - 1e-9; }, 2);
  // Half of the two seconds leaves half of the way. At that pace 3% of the distance amounts to
  // 0.06 s of lateness.
  EXPECT_NEAR(content().anchoredPosition().x, end / 2, std::abs(end) * 0.03f) << "linear";
  // Here the 1e-9 is added, so the run cannot stop a rounding error short of the end.
  h.RunUntil([&] { return h.time() - start >= 2 + 1e-9; }, 2);
  h.StepFrames(1);
  EXPECT_FLOAT_EQ(content().anchoredPosition().x, 0);
  EXPECT_EQ(data().activeActivityID, ActivityID::EMPTY);
}

TEST_F(TopBarTest, EveryTileShowsTheNumberOfItsNextLevel) {
  Complete(ActivityID::SUM, 12);
  Complete(ActivityID::BLOCKS, 50);  // every level done: the last level's number stays
  OpenMenu();
  EXPECT_EQ(LabelOf(ActivityID::DIFF), "1");
  // Levels are stored from 0 and shown from 1: with 0 to 11 done, index 12 is next and reads 13.
  EXPECT_EQ(LabelOf(ActivityID::SUM), "13");
  EXPECT_EQ(LabelOf(ActivityID::BLOCKS), "50");
}

TEST_F(TopBarTest, BackFromAWonLevelTheStripStandsAtTheTileWhichCelebrates) {
  Complete(ActivityID::MEMORY, 1);
  record(ActivityID::MEMORY).starCollected = 3;
  record(ActivityID::SUM).starCollected = 4;
  ReturnFromLevel(ActivityID::MEMORY, true);
  const double start = h.time();

  // The memory tile stands whole near the view's left edge, the tile before it wholly out of
  // view just past the gap between them.
  const engine::Transform& view = top().scrollRect->transform();
  const float tileLeft = view.InverseTransformPoint(TileOf(ActivityID::MEMORY).position()).x - 110;
  const float viewLeft = engine::RectOf(view.gameObject())->rect().x;
  constexpr float kTileGap = 44;
  EXPECT_NEAR(tileLeft - viewLeft, kTileGap, 1);
  EXPECT_EQ(OneShots("stars_added"), 1);
  EXPECT_EQ(CounterText(), "7");
  EXPECT_FALSE(data().isActiveActivityGainedStars);
  EXPECT_EQ(data().activeActivityID, ActivityID::EMPTY);

  // Its two parts swell to twice their size in a second and are back after two.
  engine::Transform& tile = TileOf(ActivityID::MEMORY);
  h.RunUntil([&] { return h.time() - start >= 1 - 1e-9; }, 2);
  for (int part : {3, 4}) EXPECT_NEAR(tile.GetChild(part).localScale.x, 2, 0.05f) << part;
  EXPECT_FLOAT_EQ(tile.GetChild(2).localScale.x, 1) << "only the two parts pulse";
  h.RunUntil([&] { return h.time() - start >= 2 + 1e-9; }, 2);
  h.StepFrames(1);
  for (int part : {3, 4}) EXPECT_FLOAT_EQ(tile.GetChild(part).localScale.x, 1) << part;
  EXPECT_EQ(OneShots("stars_added"), 1);
}

TEST_F(TopBarTest, BackFromAReplayedLevelNothingCelebrates) {
  ReturnFromLevel(ActivityID::MEMORY, false);
  h.StepSeconds(0.5);
  EXPECT_EQ(OneShots("stars_added"), 0);
  engine::Transform& tile = TileOf(ActivityID::MEMORY);
  for (int part : {3, 4})
    EXPECT_FALSE(engine::Tween::IsTweening(tile.GetChild(part).gameObject())) << part;
}

TEST_F(TopBarTest, WithNoStarsTheCounterOnlyClicks) {
  OpenMenu();
  h.Tap(menu.starCounter->gameObject());
  EXPECT_EQ(OneShots("click_heavy"), 1);
  EXPECT_EQ(OneShots("lose_star"), 0);
  EXPECT_EQ(CounterText(), "0");
  // Gives bubbles time to appear, so that an empty list means none were sent.
  h.StepSeconds(1);
  EXPECT_TRUE(menu.bubbles->Bubbles().empty());
  // The tap is logged even though there was no star to spend.
  EXPECT_EQ(Events(), std::vector<std::string>{"star_count_clicked"});
}

TEST_F(TopBarTest, EachTapSpendsAStarOnBubblesButAPulseRunsToItsEndFirst) {
  record(ActivityID::DIFF).starCollected = 3;
  OpenMenu();
  // The resting scale has to be read before the first tap, as the pulse grows from it.
  const float scale = Counter().localScale.x;
  h.Tap(menu.starCounter->gameObject());
  EXPECT_EQ(CounterText(), "2");
  EXPECT_EQ(OneShots("lose_star"), 1);
  EXPECT_EQ(OneShots("click_heavy"), 0);
  const double firstPulse = h.time();
  // This tap still spends a star but must not start a second pulse on top of the first.
  h.Tap(menu.starCounter->gameObject());  // while the counter still pulses
  EXPECT_EQ(CounterText(), "1");
  EXPECT_EQ(data().GetTotalStars(), 1);

  // One pulse of 0.3 s out and 0.3 s back: over by 0.6 s after the first tap, never past 1.2.
  float widest = 0;
  h.RunUntil(
      [&] {
        // The condition is evaluated as the run goes on, so it doubles as a sampler for the
        // largest scale reached.
        widest = std::max(widest, Counter().localScale.x);
        return h.time() - firstPulse >= 0.6 + 2 * testing_support::SceneHarness::kFrame;
      },
      1);
  // A second pulse begun from a swollen counter would break this bound: from 1.1 times the size it
  // would reach 1.32.
  EXPECT_LE(widest, scale * 1.2f + 1e-4f);
  EXPECT_FLOAT_EQ(Counter().localScale.x, scale);
  EXPECT_FALSE(engine::Tween::IsTweening(Counter().gameObject()));

  h.Tap(menu.starCounter->gameObject());  // the pulse has ended: a new one starts
  EXPECT_TRUE(engine::Tween::IsTweening(Counter().gameObject()));
  EXPECT_EQ(CounterText(), "0");
  EXPECT_EQ(OneShots("lose_star"), 3);
  EXPECT_EQ(Events(), (std::vector<std::string>{"star_count_clicked", "star_count_clicked",
                                                "star_count_clicked"}));
  // A stream of bubbles that drop in from the top.
  h.StepSeconds(2);
  EXPECT_GE(menu.bubbles->Bubbles().size(), 3u);
}

TEST_F(TopBarTest, BackLeavesTheLevelPagesForTheTilesAndTheTilesForTheTitlePage) {
  OpenLevels(ActivityID::DIFF);
  ASSERT_TRUE(top().selectLevelCanvas->gameObject().activeSelf());
  h.Tap(menu.backButton->gameObject());
  EXPECT_FALSE(top().selectLevelCanvas->gameObject().activeSelf());
  EXPECT_TRUE(top().selectActivityCanvas->gameObject().activeSelf());
  EXPECT_EQ(h.world().activeSceneName(), scenes::kActivityMenuScene);
  h.Tap(menu.backButton->gameObject());
  EXPECT_EQ(h.world().activeSceneName(), scenes::kFirstPageScene);
}

TEST_F(TopBarTest, TheBackKeyStepsBackAsTheBackButtonDoes) {
  // The key goes down for one frame and up for another, so that the second call is a new press and
  // not the first one still held.
  auto pressBack = [&] {
    h.input().Key(engine::KeyCode::Escape, true);
    h.StepFrames(1);
    h.input().Key(engine::KeyCode::Escape, false);
    h.StepFrames(1);
  };
  OpenLevels(ActivityID::DIFF);
  pressBack();
  EXPECT_FALSE(top().selectLevelCanvas->gameObject().activeSelf());
  EXPECT_TRUE(top().selectActivityCanvas->gameObject().activeSelf());
  EXPECT_EQ(h.world().activeSceneName(), scenes::kActivityMenuScene);
  pressBack();
  EXPECT_EQ(h.world().activeSceneName(), scenes::kFirstPageScene);
}

TEST_F(TopBarTest, TheNewBadgesGoOnceAnActivityHasBeenChosen) {
  OpenMenu();
  for (const auto& badge : top().newBadgesObjects)
    EXPECT_TRUE(badge) << "a fresh record shows them";
  // Set directly in the record, so the test covers how the menu is built and not the tap that
  // normally clears it.
  data().showNewBadgesv2 = false;
  OpenMenu();
  h.StepFrames(1);
  // The list keeps one entry per tile even when the badges are gone; with an empty list the loop
  // below would check nothing.
  ASSERT_EQ(top().newBadgesObjects.size(), menus_test::kTestTiles.size());
  for (const auto& badge : top().newBadgesObjects) EXPECT_FALSE(badge);
}

// A star spent on the counter drops its bubbles in from the top edge: each falls, rises back to
// the top and is gone; none rises from the bottom as the win dialog's do.
TEST_F(TopBarTest, ASpentStarDropsBubblesFromTheTopThatBobBackAndGo) {
  record(ActivityID::DIFF).starCollected = 1;
  OpenMenu();
  h.StepSeconds(game::TopCanvasManager::ROLL_IN_SECONDS);
  h.Tap(menu.starCounter->gameObject());
  const game::BubblesEmitter& emitter = *menu.bubbles;
  const float top = emitter.up->position().y, bottom = emitter.down->position().y;
  ASSERT_FALSE(emitter.Bubbles().empty());

  std::vector<engine::Ref<engine::GameObject>> seen;
  std::vector<float> lowest, last;
  const double start = h.time();
  while (h.time() - start < 40) {
    for (engine::GameObject* b : emitter.Bubbles()) {
      const float y = b->transform().position().y;
      auto known = std::find(seen.begin(), seen.end(), engine::Ref<engine::GameObject>(b));
      if (known == seen.end()) {
        EXPECT_NEAR(y, top, 1.0f) << "a new bubble starts on the top edge";
        seen.emplace_back(b);
        lowest.push_back(y);
        last.push_back(y);
      } else {
        const auto i = static_cast<std::size_t>(known - seen.begin());
        lowest[i] = std::min(lowest[i], y);
        last[i] = y;
      }
    }
    h.StepFrames(1);
  }
  EXPECT_GE(seen.size(), 20u);
  EXPECT_LE(seen.size(), 29u);
  EXPECT_LT(*std::min_element(lowest.begin(), lowest.end()), (top + bottom) / 2)
      << "the bubbles fall well below the top";
  for (const auto& bubble : seen) EXPECT_FALSE(bubble) << "every bubble is gone again";
  for (const float y : last) EXPECT_GT(y, top - 0.05f * (top - bottom)) << "back at the top";
}
