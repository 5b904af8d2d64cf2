#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/audio/wav_header.h"
#include "engine/ui/image.h"
#include "game/activities/crossword/word_list.h"
#include "game/core/play/hint_manager.h"
#include "tests/game/activities/crossword/crossword_play_fixture.h"

using crossword_test::CrosswordPlayTest;
using game::CrosswordManager;

namespace {

using Words = std::vector<std::string>;
using Kind = engine::NullAudioBackend::Kind;

// The level of the last one-shot of the clip, or -1 when it never played.
float LastVolumeOf(const engine::NullAudioBackend& audio, const std::string& clip) {
  float volume = -1;
  for (const auto& event : audio.events())
    if (event.kind == Kind::OneShot && event.clip == clip) volume = event.volume;
  return volume;
}

}  // namespace

TEST(SpokenWords, EveryWordOfTheListHasASoundOfItsOwn) {
  for (const std::string_view word : game::CrosswordWords()) {
    const auto file =
        std::filesystem::path(PG_RESOURCE_DIR) / (CrosswordManager::SpokenWordPath(word) + ".wav");
    const std::optional<engine::WavInfo> wav = engine::ReadWavHeader(file);
    ASSERT_TRUE(wav) << word << ": " << file;
    // A spoken word, not a click or a silence: longer than a tenth of a second, shorter than two.
    EXPECT_GT(wav->seconds(), 0.1) << word;
    EXPECT_LT(wav->seconds(), 2.0) << word;
  }
}

TEST_F(CrosswordPlayTest, AWordIsSaidWhenItsCardIsTappedAndAgainWhenItIsFound) {
  OpenCrossword(0);
  ASSERT_EQ(manager->words(), (Words{"ball", "can"}));
  h.Tap(*manager->GetWordObject("can"));
  EXPECT_EQ(OneShots("can"), 1);
  EXPECT_GT(LastVolumeOf(*audio, "can"), 0);
  EXPECT_EQ(manager->words(), (Words{"ball", "can"})) << "a tap on a card finds nothing";
  EXPECT_EQ(OneShots("miss"), 0);

  TraceWord("ball");
  EXPECT_EQ(OneShots("ball"), 1) << "the word found is said with its feedback";
  EXPECT_EQ(OneShots("advance"), 1);

  // The spoken words are effects like the others: at the effects volume, silent while the
  // sound is off.
  engine::AudioSystem& sound = *h.world().Get<engine::AudioSystem>();
  sound.SetChannelVolume(engine::AudioChannel::Effects, 0.5f);
  h.Tap(*manager->GetWordObject("can"));
  EXPECT_EQ(OneShots("can"), 2);
  EXPECT_FLOAT_EQ(LastVolumeOf(*audio, "can"), 0.5f * LastVolumeOf(*audio, "ball"));
  sound.SetMuted(true);
  h.Tap(*manager->GetWordObject("can"));
  EXPECT_EQ(OneShots("can"), 3);
  EXPECT_EQ(LastVolumeOf(*audio, "can"), 0);
}

TEST_F(CrosswordPlayTest, AWordThatNamesAThingShowsItsPictureBesideIt) {
  OpenCrossword(0);
  const engine::GameObject* ball = manager->GetWordObject("ball");
  const engine::GameObject* can = manager->GetWordObject("can");
  ASSERT_TRUE(ball && can);
  const auto picture = [](const engine::GameObject& card) -> const engine::Image* {
    for (const auto& child : card.children())
      if (child->name == "WordPicture") return child->GetComponent<engine::Image>();
    return nullptr;
  };
  ASSERT_NE(picture(*ball), nullptr);
  EXPECT_NE(picture(*ball)->sprite, nullptr);
  // The picture and the word share the card without covering each other.
  const auto left = [](const engine::GameObject& object) {
    engine::Vec3 corners[4];
    engine::RectOf(object)->GetWorldCorners(corners);
    return std::pair{corners[0].x, corners[2].x};  // its left and right edges
  };
  EXPECT_LE(left(picture(*ball)->gameObject()).second,
            left(ball->transform().GetChild(0).gameObject()).first + 0.001f);
  EXPECT_EQ(picture(*can), nullptr) << "a word with no picture stays text and sound";
}

TEST_F(CrosswordPlayTest, AnIdleChildIsShownAndToldTheNextWordToFind) {
  OpenCrossword(0);
  auto* hint = h.world().FindWithTag(game::HintManager::TAG)->GetComponent<game::HintManager>();
  h.StepSeconds(CrosswordManager::HINT_IDLE_SECONDS - 0.5);
  EXPECT_FALSE(hint->IsPlaying());
  EXPECT_EQ(OneShots("ball"), 0);
  ASSERT_TRUE(h.RunUntil([&] { return hint->IsPlaying(); }, 1));
  EXPECT_EQ(OneShots("ball"), 1) << "the word the hand shows is said";

  // The hand traces "ball": it starts over the first letter (its fingertip, not its middle,
  // is the point) and glides along the word towards the last.
  const auto cells = FindWord("ball");
  ASSERT_EQ(cells.size(), 4u);
  const engine::Vec2 first = h.ScreenPointOf(cells.front()->gameObject());
  const engine::Vec2 along = h.ScreenPointOf(cells.back()->gameObject()) - first;
  const engine::GameObject& hand = hint->handImage->gameObject();
  const engine::Vec2 fingertip = h.ScreenPointOf(hand) - first;
  EXPECT_LT(fingertip.Length(), along.Length() / 2) << "the hand starts at the first letter";
  float travelled = 0;
  for (int frame = 0; frame < 30; ++frame) {
    h.StepFrames(1);
    const engine::Vec2 moved = h.ScreenPointOf(hand) - fingertip - first;
    const float t =
        (moved.x * along.x + moved.y * along.y) / (along.x * along.x + along.y * along.y);
    EXPECT_LT((along * t - moved).Length(), along.Length() / 10) << "frame " << frame;
    travelled = std::max(travelled, t);
  }
  EXPECT_GT(travelled, 0.3f) << "the hand moves along the word";

  TraceWord("ball");
  EXPECT_FALSE(hint->IsPlaying()) << "a word found puts the hand away";
  h.StepSeconds(CrosswordManager::HINT_IDLE_SECONDS + 0.5);
  EXPECT_TRUE(hint->IsPlaying());
  EXPECT_EQ(OneShots("can"), 1) << "the next hint names the next word";
}
