/*
 * Checks sound behaviour by reading the events a null audio backend records instead of listening
 * to output. SetUp installs that backend in the harness's world, builds a scene with an effects
 * holder and a looping music object, and runs one frame. The tests call the player or the toggle
 * directly, step the harness's clock, then compare the recorded kinds, clip names and times.
 * Events pile up during a test, so the effect tests clear them before acting, while the music test
 * counts from the start of the scene.
 */
#include "game/core/sound/sounds_player.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "game/core/sound/music_control.h"
#include "tests/support/scene_harness.h"

using engine::NullAudioBackend;
using Kind = engine::NullAudioBackend::Kind;

namespace {

// The sound player and the background music as the scenes set them up, with every clip loaded
// from the generated resources.
class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The downcast relies on InstallNullAudio putting a NullAudioBackend behind the audio system.
    // The pointer is borrowed, so the fixture never deletes it.
    audio = static_cast<NullAudioBackend*>(
        &engine::InstallNullAudio(h.world(), PG_RESOURCE_DIR).backend());
    h.LoadScene("Sounds", [&](engine::World& w) {
      engine::GameObject& holder = w.CreateObject("SoundsPlayer");
      holder.tag = game::SoundsPlayer::TAG;
      sounds = &holder.AddComponent<game::SoundsPlayer>();
      sounds->oneShotAudioSource = &holder.AddComponent<engine::AudioSource>();
      const auto clip = [](const char* path) { return engine::AudioSystem::LoadClip(path); };
      sounds->clickHeavyClip = clip("Sounds/click_heavy");
      sounds->winSoundEffect = clip("Sounds/win_effect");
      sounds->winVoice = clip("Sounds/win_voice");
      sounds->starsAdded = clip("Sounds/stars_added");
      sounds->balloonPop = clip("Sounds/balloon_pop");
      sounds->loseStar = clip("Sounds/lose_star");
      sounds->flipCard = clip("Sounds/flip_card");
      sounds->gainSound = clip("Sounds/gain");
      sounds->woodSound = clip("Sounds/wood");

      engine::GameObject& music = w.CreateObject("Music");
      music.tag = game::MusicControl::MUSIC_TAG;
      auto& source = music.AddComponent<engine::AudioSource>();
      source.clip = clip("Music/garden_loop");
      source.loop = true;
      source.playOnAwake = true;
      // Nothing here assigns bgMusicAudioSource, though the music test reads it, so the control
      // has to obtain the source itself.
      control = &w.CreateObject("MusicToggle").AddComponent<game::MusicControl>();
    });
    h.StepFrames(1);
  }
  // Keeps the recorded order and repeats, so comparing the result with a one-element list checks
  // the clip's name and that it played exactly once.
  std::vector<std::string> Played(Kind kind) const {
    std::vector<std::string> clips;
    for (const auto& e : audio->events())
      if (e.kind == kind) clips.push_back(e.clip);
    return clips;
  }

  testing_support::SceneHarness h;
  NullAudioBackend* audio = nullptr;
  game::SoundsPlayer* sounds = nullptr;
  game::MusicControl* control = nullptr;
};

}  // namespace

TEST_F(SoundTest, EachEffectPlaysItsClipOnceAsAOneShot) {
  struct Case {
    // A pointer to member lets one loop drive all the play methods. The recorded clip name is the
    // last part of the loaded path, so "Sounds/wood" is expected as "wood".
    void (game::SoundsPlayer::*play)();
    const char* clip;
  };
  const Case cases[] = {
      {&game::SoundsPlayer::PlayClickHeavy, "click_heavy"},
      {&game::SoundsPlayer::PlayWinSoundEffect, "win_effect"},
      {&game::SoundsPlayer::PlayWinVoice, "win_voice"},
      {&game::SoundsPlayer::PlayStarsAddedSound, "stars_added"},
      {&game::SoundsPlayer::PlayBalloonPopSound, "balloon_pop"},
      {&game::SoundsPlayer::PlayLoseStarSound, "lose_star"},
      {&game::SoundsPlayer::PlayFlipCardSound, "flip_card"},
      {&game::SoundsPlayer::PlayGainSound, "gain"},
      {&game::SoundsPlayer::PlayWoodSound, "wood"},
  };
  for (const Case& c : cases) {
    audio->ClearEvents();
    (sounds->*c.play)();
    // The wait gives a late second play time to show up before the list is compared.
    h.StepSeconds(1.5);
    EXPECT_EQ(Played(Kind::OneShot), std::vector<std::string>{c.clip});
  }
  // One-shots overlap rather than cut each other off.
  audio->ClearEvents();
  // No frame is stepped between the two calls, so a count of 2 shows that the second is neither
  // merged with the first nor dropped.
  sounds->PlayFlipCardSound();
  sounds->PlayFlipCardSound();
  EXPECT_EQ(audio->Count(Kind::OneShot, "flip_card"), 2);
  EXPECT_EQ(audio->Count(Kind::Stop), 0);
}

TEST_F(SoundTest, WinSoundPlaysTheVoiceOneSecondAfterTheEffect) {
  audio->ClearEvents();
  const double t0 = h.time();
  sounds->PlayWinSound();
  h.StepSeconds(2);
  // This must be an ASSERT, because the lines below index the first two events.
  ASSERT_EQ(audio->events().size(), 2u);
  EXPECT_EQ(audio->events()[0].clip, "win_effect");
  EXPECT_DOUBLE_EQ(audio->events()[0].time, t0);
  EXPECT_EQ(audio->events()[1].clip, "win_voice");
  // The effect is recorded at the very time of the call, but the voice is reached by stepping
  // frames, hence the small tolerance.
  EXPECT_NEAR(audio->events()[1].time, t0 + 1, 1e-4);
}

TEST_F(SoundTest, MusicToggleOnNeverRestartsPlayingMusic) {
  // The events are not cleared in this test, so the counts below are totals that include this
  // first Play.
  ASSERT_EQ(Played(Kind::Play), std::vector<std::string>{"garden_loop"});
  control->OnMusicToggled(true);
  h.StepFrames(2);
  EXPECT_EQ(audio->Count(Kind::Play), 1);
  EXPECT_EQ(audio->Count(Kind::Stop), 0);

  control->OnMusicToggled(false);
  h.StepFrames(2);
  EXPECT_FALSE(control->bgMusicAudioSource->isPlaying());
  EXPECT_EQ(audio->Count(Kind::Pause), 1);
  // On again: it goes on where it stopped, not from the start.
  control->OnMusicToggled(true);
  h.StepFrames(2);
  EXPECT_TRUE(control->bgMusicAudioSource->isPlaying());
  EXPECT_EQ(audio->Count(Kind::UnPause), 1);
  EXPECT_EQ(audio->Count(Kind::Play), 1);
}
