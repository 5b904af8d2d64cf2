#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/io/resources.h"
#include "engine/render/particle_burst.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/effects/camera_shake.h"
#include "tests/game/activities/memory/memory_scene_fixture.h"

using memory_test::Card;

namespace {

constexpr double kTolerance = 1e-4;

class MemoryCardsTest : public memory_test::MemoryScene {
 protected:
  /// The picture shown on the card's picture side.
  static engine::SpritePtr PictureOf(const Card* card) { return card->PictureImage()->sprite; }
  static engine::SpritePtr Sprite(const std::string& name) {
    return engine::Resources::LoadSprite("ColorMatchActivity/" + name);
  }
};

}  // namespace

TEST_F(MemoryCardsTest, EachLevelDealsItsPairsFaceDownOnItsLayout) {
  struct Case {
    int level;
    int cards;
    std::vector<std::string> pictures;  // none: from one random set
  };
  const Case cases[] = {
      {0, 4, {"set_13/a_1", "set_14/a_0"}},
      {3, 4, {"set_2/a_0", "set_2/b_1"}},
      {4, 6, {"set_0/a_0", "set_0/b_0", "set_0/a_3"}},
      {11, 6, {}},
      {12, 8, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    OpenMemory(c.level);
    const std::vector<Card*> cards = Cards();
    ASSERT_EQ(static_cast<int>(cards.size()), c.cards);
    for (const auto& layout : {manager->gamePanel4, manager->gamePanel6, manager->gamePanel8})
      EXPECT_EQ(layout->activeSelf(), layout == manager->currGamePanel());

    std::multiset<int> pairIds;
    for (const Card* card : cards) {
      pairIds.insert(card->name);
      EXPECT_TRUE(FaceDownAndWhole(card));
      ASSERT_NE(PictureOf(card), nullptr) << "every card picture exists";
    }
    for (int pair = 0; pair < c.cards / 2; ++pair) {
      EXPECT_EQ(pairIds.count(pair), 2u) << "pair " << pair;
      const std::vector<Card*> twins = PairCards(pair);
      EXPECT_EQ(PictureOf(twins[0]), PictureOf(twins[1]));
      if (!c.pictures.empty())
        EXPECT_EQ(PictureOf(twins[0]), Sprite(c.pictures[static_cast<std::size_t>(pair)]));
    }
  }
}

TEST_F(MemoryCardsTest, LayoutsFitTheScreenWithBigCardsThatDoNotTouch) {
  for (const int level : {0, 4, 12}) {
    OpenMemory(level);
    std::vector<engine::Rect> rects;
    for (const Card* card : Cards()) {
      const engine::Vec2 at = h.ScreenPointOf(card->gameObject());
      const engine::Vec2 size = engine::RectOf(card->gameObject())->sizeDelta();
      EXPECT_GE(size.x, 90);
      const engine::Rect r{at.x - size.x / 2, at.y - size.y / 2, size.x, size.y};
      EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.xMax() <= 1280 && r.yMax() <= 768) << "level " << level;
      for (const engine::Rect& other : rects) EXPECT_FALSE(r.Overlaps(other)) << "level " << level;
      rects.push_back(r);
    }
  }
}

// A turn swings the card edge-on over 0.3 s, shows the other side there, and swings back.
TEST_F(MemoryCardsTest, ATurnSwapsTheSidesEdgeOnAtItsMiddle) {
  OpenMemory(0);
  Card* card = Cards()[0];
  Tap(card);
  const double t0 = h.time();
  EXPECT_EQ(OneShotTimes("flip_card"), std::vector<double>{t0});
  EXPECT_TRUE(engine::Tween::IsTweening(*card));

  ASSERT_TRUE(h.RunUntil([&] { return card->IsFaceUp(); }, 1));
  EXPECT_NEAR(h.time() - t0, 0.3, kTolerance);  // each half of a turn takes 0.3 s
  EXPECT_NEAR(card->transform().localEulerAngles.y, -90, 1e-3);
  EXPECT_FALSE(card->Front()->activeSelf());

  ASSERT_TRUE(h.RunUntil([&] { return !engine::Tween::IsTweening(*card); }, 1));
  EXPECT_NEAR(h.time() - t0, 0.6, kTolerance);
  EXPECT_EQ(card->transform().localEulerAngles, (engine::Vec3{0, 0, 0}));
  EXPECT_TRUE(card->IsFaceUp());
}

// Taps land on the card under the finger even while a neighbour in its row swings edge-on.
TEST_F(MemoryCardsTest, ANeighbourOfATurningCardTakesItsOwnTap) {
  OpenMemory(4);  // three cards a row
  Card* turning = Cards()[1];
  Card* neighbour = Cards()[0];
  Tap(turning);
  h.StepSeconds(Card::FLIP_TIME - 3 * kFrame);  // nearly edge-on
  Tap(neighbour);
  EXPECT_TRUE(engine::Tween::IsTweening(*neighbour));
  EXPECT_EQ(manager->currFlippedCards(), (std::vector<Card*>{turning, neighbour}));
}

TEST_F(MemoryCardsTest, AMatchingPairShrinksAwayAndCounts) {
  OpenMemory(0);
  // The pair holding the last card, which lies over the others: once gone it must take no taps.
  const int gone = Cards().back()->name;
  const std::vector<Card*> pair = PairCards(gone);
  Card* left = PairCards(1 - gone)[0];
  TurnUp(pair[0]);
  Tap(pair[1]);
  const double t0 = h.time();
  EXPECT_EQ(manager->currPairsFound(), 1);
  EXPECT_EQ(OneShotTimes("gain"), std::vector<double>{t0});
  EXPECT_TRUE(OneShotTimes("win_effect").empty()) << "not the last pair";
  EXPECT_TRUE(std::any_of(manager->bursts.likeParticles.begin(),
                          manager->bursts.likeParticles.end(),
                          [](const auto& burst) { return burst->isPlaying(); }));
  EXPECT_TRUE(manager->IsFull()) << "no clicks while the pair shrinks";

  h.StepSeconds(0.25);  // half way, ease-in-circ: 1 - (1 - sqrt(1 - 0.5^2))
  for (const Card* c : pair) EXPECT_NEAR(c->transform().localScale.x, std::sqrt(0.75f), 1e-3);
  ASSERT_TRUE(h.RunUntil([&] { return !manager->IsFull(); }, 1));
  EXPECT_NEAR(h.time() - t0, 0.5, kTolerance);  // a found pair shrinks away in 0.5 s
  for (const Card* c : pair) EXPECT_EQ(c->transform().localScale, (engine::Vec3{0, 0, 0}));

  // The next try begins with a card left.
  Tap(left);
  EXPECT_EQ(manager->currFlippedCards(), std::vector<Card*>{left});
}

TEST_F(MemoryCardsTest, AWrongPairTurnsBackAfterASecondAndIgnoresClicksMeanwhile) {
  OpenMemory(4);
  Card* first = PairCards(0)[0];
  Card* second = PairCards(1)[0];
  Card* third = PairCards(2)[0];
  TurnUp(first);
  Tap(second);
  const double t0 = h.time();
  EXPECT_EQ(OneShotTimes("lose_star"), std::vector<double>{t0});
  h.StepSeconds(game::MemoryGameManager::WRONG_PAIR_WOBBLE_AFTER + kFrame);
  for (const Card* up : {first, second}) {
    const auto* wobble = up->transform().GetChild(0).gameObject().GetComponent<game::CameraShake>();
    EXPECT_TRUE(wobble && wobble->shakeDuration > 0) << "both cards of the wrong pair wobble";
  }
  EXPECT_EQ(manager->currPairsFound(), 0);

  Tap(third);
  h.StepSeconds(game::MemoryGameManager::WRONG_PAIR_TIME -
                game::MemoryGameManager::WRONG_PAIR_WOBBLE_AFTER - 3 * kFrame);
  EXPECT_FALSE(third->IsFaceUp() || engine::Tween::IsTweening(*third))
      << "two cards are up already";
  EXPECT_TRUE(first->IsFaceUp() && second->IsFaceUp());

  ASSERT_TRUE(h.RunUntil([&] { return !first->IsFaceUp() && !second->IsFaceUp(); }, 1));
  EXPECT_NEAR(h.time() - t0, 1.0 + 0.3, kTolerance);  // up a second, then edge-on 0.3 s later
  EXPECT_FALSE(manager->IsFull());
  h.StepSeconds(Card::FLIP_TIME);
  EXPECT_TRUE(FaceDownAndWhole(first) && FaceDownAndWhole(second));

  Tap(third);
  EXPECT_EQ(manager->currFlippedCards(), std::vector<Card*>{third});
}

TEST_F(MemoryCardsTest, ClicksOnATurningCardAreIgnoredAndTheCardUpTurnsBackDown) {
  OpenMemory(0);
  Card* card = PairCards(0)[0];
  Tap(card);
  h.StepFrames(3);
  Tap(card);  // still turning
  h.StepSeconds(2 * Card::FLIP_TIME);
  EXPECT_EQ(OneShotTimes("flip_card").size(), 1u);
  EXPECT_TRUE(card->IsFaceUp());

  TurnUp(card);  // the card that is up: a fresh try
  EXPECT_TRUE(FaceDownAndWhole(card));
  EXPECT_TRUE(manager->currFlippedCards().empty());
  TurnUp(PairCards(1)[0]);
  Tap(PairCards(1)[1]);
  EXPECT_EQ(manager->currPairsFound(), 1);
}

// The whole road of a level: the last pair plays the win sound at its click, the dialog opens
// 1.5 s later (0.5 s shrink, 1 s delay), and next builds the next level.
TEST_F(MemoryCardsTest, TheLastPairWinsAndNextBuildsTheNextLevel) {
  OpenMemory(0);
  TurnUp(PairCards(0)[0]);
  Tap(PairCards(0)[1]);
  h.StepSeconds(game::MemoryGameManager::SHRINK_TIME + kFrame);
  TurnUp(PairCards(1)[0]);
  Tap(PairCards(1)[1]);
  const double t0 = h.time();
  EXPECT_EQ(OneShotTimes("win_effect"), std::vector<double>{t0});

  ASSERT_TRUE(h.RunUntil([&] { return WinOpen(); }, 3));
  EXPECT_NEAR(h.time() - t0, 1.5, kTolerance);
  EXPECT_TRUE(data().isActiveActivityGainedStars);
  EXPECT_TRUE(shell.starsManager->_paused);
  h.StepSeconds(2);  // the stars pop in

  Tap(shell.nextButton);
  EXPECT_EQ(Level(), 1);
  EXPECT_THAT(Events(), ::testing::Contains("MEMMORY_1"));
  ASSERT_EQ(data().GetActivityData(MEMORY).levelsData.levelsData.size(), 1u);
  EXPECT_EQ(data().GetActivityData(MEMORY).levelsData.levelsData[0].starsCollected, 3);
  h.StepFrames(2);
  EXPECT_FALSE(WinOpen());
  EXPECT_FALSE(shell.starsManager->_paused);
  EXPECT_EQ(manager->currPairsFound(), 0);
  for (const Card* c : Cards()) EXPECT_TRUE(FaceDownAndWhole(c));
  EXPECT_EQ(PictureOf(PairCards(0)[0]), Sprite("set_12/a_0"));
  EXPECT_EQ(PictureOf(PairCards(1)[0]), Sprite("set_12/b_0"));
}

TEST_F(MemoryCardsTest, ReplayDealsTheSameLevelAfreshWithoutRecordingIt) {
  OpenMemory(2);
  FindAllPairs();
  ASSERT_TRUE(h.RunUntil([&] { return WinOpen(); }, 3));
  h.StepSeconds(2);
  Tap(shell.winReplayButton);
  h.StepFrames(2);
  EXPECT_EQ(Level(), 2);
  EXPECT_TRUE(data().GetActivityData(MEMORY).levelsData.levelsData.empty());
  EXPECT_EQ(manager->currPairsFound(), 0);
  for (const Card* c : Cards()) EXPECT_TRUE(FaceDownAndWhole(c));
  // And it can be won again.
  FindAllPairs();
  EXPECT_TRUE(h.RunUntil([&] { return WinOpen(); }, 3));
}

// The pause dialog hides the panel, which holds its pending work until it is shown again.
TEST_F(MemoryCardsTest, AWrongPairWaitsBehindThePauseDialog) {
  OpenMemory(0);
  Card* first = PairCards(0)[0];
  Card* second = PairCards(1)[0];
  TurnUp(first);
  Tap(second);
  h.StepSeconds(0.5);
  Tap(shell.pauseButton);
  h.StepSeconds(5);
  EXPECT_TRUE(first->IsFaceUp() && second->IsFaceUp());
  Tap(shell.playButton);
  const double resumed = h.time();
  ASSERT_TRUE(h.RunUntil([&] { return !first->IsFaceUp() && !second->IsFaceUp(); }, 2));
  EXPECT_NEAR(h.time() - resumed, 0.5 + 0.3, 2 * kFrame);
}

// Replay from the pause dialog in the middle of a try: nothing of the old try may act on the
// new deal (a wrong pair turning back, a pair shrinking into a win).
TEST_F(MemoryCardsTest, ReplayFromThePauseDialogLeavesNothingOfTheTryBehind) {
  struct Case {
    const char* name;
    int secondPair;  // the second card's pair; 0 finds the pair
  };
  for (const Case c : {Case{"wrong pair turning back", 1}, Case{"last pair shrinking", 0}}) {
    SCOPED_TRACE(c.name);
    OpenMemory(0);
    if (c.secondPair == 0) {  // leave one pair to find
      TurnUp(PairCards(1)[0]);
      Tap(PairCards(1)[1]);
      h.StepSeconds(game::MemoryGameManager::SHRINK_TIME + kFrame);
    }
    TurnUp(PairCards(0)[0]);
    Tap(PairCards(c.secondPair)[c.secondPair == 0 ? 1 : 0]);
    h.StepSeconds(0.2);
    Tap(shell.pauseButton);
    h.StepFrames(2);
    Tap(shell.pauseReplayButton);
    h.StepSeconds(3);
    EXPECT_FALSE(WinOpen());
    EXPECT_EQ(manager->currPairsFound(), 0);
    EXPECT_TRUE(manager->currFlippedCards().empty());
    for (const Card* card : Cards()) EXPECT_TRUE(FaceDownAndWhole(card));
    FindAllPairs();
    EXPECT_TRUE(h.RunUntil([&] { return WinOpen(); }, 3));
  }
}
