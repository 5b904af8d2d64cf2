#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/menus/indicators_manager.h"
#include "game/core/play/level_pictures.h"
#include "tests/game/core/menus/menus_fixture.h"

using game::ActivityID;
using game::LevelsPage;
using menus_test::MenuTest;

namespace {

std::string LabelOf(LevelsPage& page, int button) {
  return page.ButtonPart(button, LevelsPage::LEVEL_TEXT)->GetComponent<engine::Text>()->text;
}

// Button gives null past the last index, which ends the walk; hidden buttons on a short page are
// passed over without being counted.
int ShownButtons(LevelsPage& page) {
  int shown = 0;
  for (int i = 0; page.Button(i); ++i) shown += page.Button(i)->activeSelf() ? 1 : 0;
  return shown;
}

// The selected look of every dot, in order.
std::vector<bool> DotsSelected(game::IndicatorsManager& dots) {
  std::vector<bool> selected;
  // The selected look is read from the second child of each dot, so the order of a dot's children
  // matters here.
  for (int i = 0; i < dots.transform().childCount(); ++i)
    selected.push_back(dots.transform().GetChild(i).GetChild(1).gameObject().activeSelf());
  return selected;
}

// The levels whose pictures were asked for ahead, in order, once declared as the activity's.
std::vector<int> levelsAskedAhead;
std::vector<std::string> NoteLevelAskedAhead(engine::World&, const game::ActivityData&, int level) {
  levelsAskedAhead.push_back(level);
  return {};
}

void WatchLevelsAskedAhead(engine::World& world, ActivityID activity) {
  levelsAskedAhead.clear();
  game::DeclareLevelPictures(world, activity, &NoteLevelAskedAhead);
}

}  // namespace

TEST_F(MenuTest, PagesHoldTenLevelsEachAndTheLastTakesTheRest) {
  struct Case {
    int levels;
    std::vector<int> buttonsPerPage;
  };
  // 37 levels fill three pages of ten and leave seven for a fourth.
  for (const Case& c :
       {Case{37, {10, 10, 10, 7}}, Case{50, {10, 10, 10, 10, 10}}, Case{13, {10, 3}}}) {
    record(ActivityID::BLOCKS).numLevels = c.levels;
    OpenLevels(ActivityID::BLOCKS);
    // An assert, because the loop below indexes buttonsPerPage by page and would run past its end
    // if the panel had more pages than expected.
    ASSERT_EQ(panel().pagesNum(), static_cast<int>(c.buttonsPerPage.size())) << c.levels;
    EXPECT_EQ(menu.indicators->transform().childCount(), panel().pagesNum()) << c.levels;
    for (int p = 0; p < panel().pagesNum(); ++p) {
      EXPECT_EQ(ShownButtons(page(p)), c.buttonsPerPage[static_cast<std::size_t>(p)])
          << c.levels << " page " << p;
      // Labels count from 1 and run on across the pages: the first button of page 3 reads 10 * 3 +
      // 1 = 31.
      EXPECT_EQ(LabelOf(page(p), 0), std::to_string(10 * p + 1));
    }
    // Pages lie side by side, one strip width apart.
    const float width = strip().rect().width;
    // Page 1 exists in every case, as even the smallest, 13 levels, needs two pages.
    EXPECT_FLOAT_EQ(engine::RectOf(page(1).gameObject())->anchoredPosition().x, width);
  }
}

TEST_F(MenuTest, AFreshActivityOpensOnItsFirstPageWithOnlyTheFirstLevelOpen) {
  OpenLevels(ActivityID::DIFF);  // 37 levels, none completed
  h.StepSeconds(1);
  EXPECT_EQ(panel().currPage(), 0);
  EXPECT_EQ(strip().anchoredPosition().x, 0);
  EXPECT_TRUE(Marked(0, 0));
  EXPECT_FALSE(Locked(0, 0));
  for (int p = 0; p < panel().pagesNum(); ++p)
    for (int b = 0; b < ShownButtons(page(p)); ++b) {
      // The very first level is the one that is open, and it was checked above.
      if (p == 0 && b == 0) continue;
      EXPECT_TRUE(Locked(p, b)) << p << "/" << b;
      EXPECT_FALSE(Marked(p, b)) << p << "/" << b;
      EXPECT_FALSE(PartShown(p, b, LevelsPage::STARS_IMAGE)) << p << "/" << b;
    }
  EXPECT_EQ(DotsSelected(*menu.indicators), (std::vector<bool>{true, false, false, false}));
}

TEST_F(MenuTest, TwelveLevelsDoneGlideSmoothlyToThePageOfLevelThirteen) {
  Complete(ActivityID::DIFF, 12);
  OpenLevels(ActivityID::DIFF);
  const double start = h.time();
  const float width = strip().rect().width;
  // With a width of zero the position checks below would pass without the strip having moved.
  ASSERT_GT(width, 0);

  EXPECT_EQ(panel().currPage(), 1);
  // Levels 0 to 11 are done, so index 12 is next: 12 / 10 gives page 1 and 12 % 10 gives button 2.
  // Button 3 behind it stays locked.
  EXPECT_TRUE(Marked(1, 2));
  EXPECT_FALSE(Locked(1, 2));
  EXPECT_TRUE(Locked(1, 3));
  for (int level = 0; level < 12; ++level) {
    const int p = level / 10, b = level % 10;
    EXPECT_FALSE(Locked(p, b)) << level;
    EXPECT_FALSE(Marked(p, b)) << level;
    ASSERT_TRUE(PartShown(p, b, LevelsPage::STARS_IMAGE)) << level;
    const auto* stars =
        page(p).ButtonPart(b, LevelsPage::STARS_IMAGE)->GetComponent<engine::Image>();
    ASSERT_TRUE(stars->sprite) << level;
    // Complete hands out 1 + i % 3 stars, so level 4 has two and must show "stage_star_2".
    EXPECT_EQ(stars->sprite->name, "stage_star_" + std::to_string(1 + level % 3)) << level;
  }
  EXPECT_EQ(DotsSelected(*menu.indicators), (std::vector<bool>{false, true, false, false}));

  // The glide: a smooth step over half a second, half way at a quarter second.
  h.RunUntil([&] { return h.time() - start >= 0.25 - 1e-9; }, 1);
  // A cubic smooth step is fastest in its middle, here three widths a second, so 6% of the width
  // allows for a frame that lands about 0.02 s late.
  EXPECT_NEAR(strip().anchoredPosition().x, -width / 2, width * 0.06f);
  h.RunUntil([&] { return h.time() - start >= 0.5; }, 1);
  // One frame beyond the end, so that the glide's last update is in before the exact comparison.
  h.StepFrames(1);
  EXPECT_FLOAT_EQ(strip().anchoredPosition().x, -width);
  EXPECT_EQ(panel().panelLocation().x, -width);
}

TEST_F(MenuTest, WithEveryLevelDoneAllAreOpenNoneMarkedAndTheFirstPageShows) {
  // With all 50 done there is no next level to mark or to glide to, so the strip stays on page 0
  // and does not go to the last page.
  Complete(ActivityID::BLOCKS, 50);
  OpenLevels(ActivityID::BLOCKS);
  h.StepSeconds(1);
  EXPECT_EQ(panel().currPage(), 0);
  EXPECT_EQ(strip().anchoredPosition().x, 0);
  for (int p = 0; p < 5; ++p)
    for (int b = 0; b < 10; ++b) {
      EXPECT_FALSE(Locked(p, b)) << p << "/" << b;
      EXPECT_FALSE(Marked(p, b)) << p << "/" << b;
    }
}

TEST_F(MenuTest, ADragTurnsThePageFromAFifthOfItsWidth) {
  struct Case {
    float share;  // of the page width; positive: the finger moves left
    int startPage;
    int endPage;
  };
  // The limit itself counts as a turn: 0.19 falls back and 0.20 turns. A drag of 0.6 still turns a
  // single page, and page 3 is the last of the four that 37 levels need.
  const Case cases[] = {
      {0.19f, 0, 0},  {0.20f, 0, 1},  {0.6f, 0, 1},  // towards the next page
      {-0.19f, 1, 1}, {-0.20f, 1, 0},                // back
      {-0.5f, 0, 0},  {0.5f, 3, 3},                  // nothing beyond the first and the last
  };
  for (const Case& c : cases) {
    // Ten completed levels per page put the next level first on startPage: 30 done makes index 30
    // next, on page 3. A count of 0 clears what the case before left.
    Complete(ActivityID::DIFF, 10 * c.startPage);
    OpenLevels(ActivityID::DIFF);
    h.StepSeconds(0.6);
    ASSERT_EQ(panel().currPage(), c.startPage);
    // The width is in strip units but is used below as finger pixels; the two agree on a screen
    // 1280 wide.
    const float width = strip().rect().width;
    const engine::Vec2 from{640, 300};
    h.Drag(from, {from.x - c.share * width, from.y}, 8);
    // The page number changes on release already, while the strip needs the wait below to get
    // there.
    EXPECT_EQ(panel().currPage(), c.endPage) << c.share << " from page " << c.startPage;
    EXPECT_EQ(h.world().activeSceneName(), scenes::kActivityMenuScene)
        << "a drag over a button is no tap";
    h.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(strip().anchoredPosition().x, -width * static_cast<float>(c.endPage))
        << c.share;
    EXPECT_TRUE(DotsSelected(*menu.indicators)[static_cast<std::size_t>(c.endPage)]) << c.share;
  }
}

// On a screen that is not 1280 wide a finger's pixels are not the strip's units: the page still
// turns at a fifth of its width as the child sees it, and the strip stays under the finger.
TEST_F(MenuTest, OnOtherScreenWidthsDragsTurnAtAFifthAndTheStripFollowsTheFinger) {
  for (const engine::Vec2 screen : {engine::Vec2{1024, 768}, engine::Vec2{1920, 1080}}) {
    SCOPED_TRACE(std::to_string(screen.x) + " x " + std::to_string(screen.y));
    // The size is set before OpenLevels so that the menu is opened on the new screen.
    h.world().Get<engine::Screen>()->width = static_cast<int>(screen.x);
    h.world().Get<engine::Screen>()->height = static_cast<int>(screen.y);
    // Both shares keep clear of the exact fifth, where rounding between pixels and strip units
    // could tip the result.
    for (const float share : {0.19f, 0.21f}) {
      OpenLevels(ActivityID::DIFF);
      h.StepSeconds(0.6);
      ASSERT_EQ(panel().currPage(), 0);
      // The page's width on the screen, in pixels.
      engine::Vec3 corners[4];
      strip().GetWorldCorners(corners);
      const engine::Canvas& canvas = *strip().gameObject().GetComponentInParent<engine::Canvas>();
      // Corners 0 and 2 lie diagonally opposite, so the difference of their x is the full width.
      const float pagePixels =
          canvas.WorldToScreenPoint(corners[2]).x - canvas.WorldToScreenPoint(corners[0]).x;
      const engine::Vec2 from{screen.x / 2, screen.y / 2};
      const float restX = canvas.WorldToScreenPoint(strip().position()).x;
      h.PointerDown(from);
      h.PointerMove({from.x - 10, from.y});
      // Both moves are given from where the finger went down, so this last one alone sets the
      // total distance.
      h.PointerMove({from.x - share * pagePixels, from.y});
      // Read while the finger is still down, since the release sends the strip gliding to a page.
      const float moved = canvas.WorldToScreenPoint(strip().position()).x - restX;
      EXPECT_NEAR(moved, -share * pagePixels, 1.0f) << "the strip keeps under the finger";
      h.PointerUp({from.x - share * pagePixels, from.y});
      EXPECT_EQ(panel().currPage(), share < 0.2f ? 0 : 1) << share;
    }
  }
}

TEST_F(MenuTest, TheStripFollowsTheFingerWhileDragging) {
  OpenLevels(ActivityID::DIFF);
  h.StepSeconds(0.6);
  h.PointerDown({700, 300});
  h.PointerMove({650, 300});
  h.PointerMove({600, 300});
  // Two moves of 50 add up to 100 from a rest at 0; following only the latest move would give -50.
  EXPECT_FLOAT_EQ(strip().anchoredPosition().x, -100);
  h.PointerUp({600, 300});
}

TEST_F(MenuTest, ALockedLevelOnlyClicks) {
  Complete(ActivityID::DIFF, 3);
  OpenLevels(ActivityID::DIFF);
  h.StepSeconds(0.6);
  WatchLevelsAskedAhead(h.world(), ActivityID::DIFF);
  const int clicks = OneShots("click_heavy");
  h.Tap(*page(0).Button(5));
  h.StepFrames(2);
  EXPECT_EQ(OneShots("click_heavy"), clicks + 1);
  EXPECT_EQ(record(ActivityID::DIFF).currentLevel, 0);
  EXPECT_TRUE(levelsAskedAhead.empty());
  EXPECT_EQ(h.world().activeSceneName(), scenes::kActivityMenuScene);
}

TEST_F(MenuTest, AnOpenLevelBecomesTheCurrentLevelAndIsPlayed) {
  struct Case {
    int button;  // on page 0; levels 0..2 are done, 3 is next
  };
  for (const Case c : {Case{1}, Case{3}}) {
    Complete(ActivityID::SUM, 3);
    record(ActivityID::SUM).currentLevel = 3;
    OpenMenu();
    WatchLevelsAskedAhead(h.world(), ActivityID::SUM);
    h.StepSeconds(kRolledIn);
    h.Tap(Tile(ActivityID::SUM).gameObject());
    h.StepSeconds(0.6);
    // The marked level's pictures are asked for as soon as the pages show it.
    EXPECT_EQ(levelsAskedAhead, std::vector<int>{3});
    const int clicks = OneShots("click_heavy");
    h.Tap(*page(0).Button(c.button));
    h.StepFrames(1);
    EXPECT_EQ(OneShots("click_heavy"), clicks + 1);
    EXPECT_EQ(record(ActivityID::SUM).currentLevel, c.button);
    EXPECT_EQ(levelsAskedAhead, (std::vector<int>{3, c.button}));
    EXPECT_EQ(data().activeActivityID, ActivityID::SUM);
    EXPECT_EQ(h.world().activeSceneName(), game::LevelsPage::PLAY_SCENE);
  }
}

TEST_F(MenuTest, ChoosingATileOpensItsLevelsAndRecordsTheChoice) {
  OpenMenu();
  h.StepSeconds(kRolledIn);
  ASSERT_TRUE(data().showNewBadgesv2);
  const int clicks = OneShots("click_heavy");
  h.Tap(Tile(ActivityID::MEMORY).gameObject());
  EXPECT_EQ(data().activeActivityID, ActivityID::MEMORY);
  EXPECT_FALSE(data().showNewBadgesv2);
  EXPECT_EQ(OneShots("click_heavy"), clicks + 1);
  EXPECT_FALSE(menu.selectActivity->gameObject().activeSelf());
  EXPECT_TRUE(panel().gameObject().activeInHierarchy());
  EXPECT_EQ(panel().pagesNum(), 5);  // 50 memory levels

  // Back to the tiles and the same tile again: the same event a second time.
  h.Tap(menu.backButton->gameObject());
  h.Tap(Tile(ActivityID::MEMORY).gameObject());
  EXPECT_EQ(Events(), (std::vector<std::string>{"flow/MEMMORY", "flow/MEMMORY"}));
}
