/*
 * Drives the click rules of a try with plain numbers, without a scene or timing. OnCardClicked
 * takes the card, then its pair, and returns what the click did. A second card fills the try
 * whether it matches or not, and ClearTry has to empty it before another card is taken.
 */
#include "game/activities/memory/memory_turns.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(MemoryTurnsTest, ClickingTheCardThatIsUpStartsAFreshTry) {
  MemoryTurns turns(2);
  EXPECT_EQ(turns.OnCardClicked(0, 1), MemoryClick::FirstCardUp);
  EXPECT_EQ(turns.OnCardClicked(0, 1), MemoryClick::TurnedBack);
  EXPECT_THAT(turns.CardsUp(), IsEmpty());
  EXPECT_EQ(turns.OnCardClicked(2, 0), MemoryClick::FirstCardUp);
  EXPECT_THAT(turns.CardsUp(), ElementsAre(2));
}

TEST(MemoryTurnsTest, AWrongPairFillsTheTryUntilItIsCleared) {
  MemoryTurns turns(2);
  turns.OnCardClicked(0, 0);
  EXPECT_EQ(turns.OnCardClicked(1, 1), MemoryClick::Mismatch);
  EXPECT_TRUE(turns.IsFull());
  // Card 2 would match card 0, but a full try takes no third card.
  EXPECT_EQ(turns.OnCardClicked(2, 0), MemoryClick::Ignored);
  EXPECT_THAT(turns.CardsUp(), ElementsAre(0, 1));
  EXPECT_EQ(turns.PairsFound(), 0);

  turns.ClearTry();
  EXPECT_FALSE(turns.IsFull());
  EXPECT_EQ(turns.OnCardClicked(2, 0), MemoryClick::FirstCardUp);
}

TEST(MemoryTurnsTest, FindingEveryPairWinsOnTheLastOne) {
  MemoryTurns turns(2);
  turns.OnCardClicked(3, 1);
  EXPECT_EQ(turns.OnCardClicked(0, 1), MemoryClick::PairFound);
  EXPECT_TRUE(turns.IsFull());  // clicks wait until the pair has shrunk away
  EXPECT_FALSE(turns.AllPairsFound());
  turns.ClearTry();

  // The shrunk cards can no longer count as a pair.
  EXPECT_EQ(turns.OnCardClicked(3, 1), MemoryClick::Ignored);
  turns.OnCardClicked(1, 0);
  // With card 1 up, a found card is still refused as the second one, and the try stays open for
  // card 2.
  EXPECT_EQ(turns.OnCardClicked(3, 1), MemoryClick::Ignored);
  EXPECT_EQ(turns.OnCardClicked(2, 0), MemoryClick::LastPairFound);
  EXPECT_EQ(turns.PairsFound(), 2);
  EXPECT_TRUE(turns.AllPairsFound());
}

}  // namespace
}  // namespace game
