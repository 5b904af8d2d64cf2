/*
 * Checks how audio sources start, pause, mute and end voices, by stepping simulated time and then
 * reading back both the source's state and the events a recording backend has stored. The fixture
 * writes real WAV files to a temporary folder, so loading runs through the same path lookup and
 * length calculation as other clips. Voices end because game time passes, which lets the tests
 * state exactly when each one stops. The last two tests leave the fixture: one has a world with no
 * audio system, the other installs the SDL backend.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/backend/sdl_audio.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "tests/engine/audio/wav_fixture.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/support/scene_harness.h"

using namespace engine;
using testing_support::SceneHarness;
using testing_support::TempFolder;
using testing_support::WavBytes;
using testing_support::WriteBytes;
using Kind = NullAudioBackend::Kind;

namespace {

/// A resources folder with "Sounds/click" (0.5 s) and "Sounds/win" (1 s), a world on the
/// recording backend, and a scene with one object carrying an audio source.
class AudioTest : public testing::Test {
 protected:
  // The order matters: the files must exist before they are loaded, and the scene must be loaded
  // before the player can be found. The two clips differ in rate and channel count, so a length
  // worked out from the byte count alone would be wrong.
  AudioTest() {
    WriteBytes(folder.path() / "Sounds/click.wav", WavBytes(0.5));
    WriteBytes(folder.path() / "Sounds/win.wav", WavBytes(1.0, 22050, 2));
    audio = &InstallNullAudio(h.world(), folder.path());
    played = dynamic_cast<NullAudioBackend*>(&audio->backend());
    h.LoadScene("sound", [](World& w) { w.CreateObject("player").AddComponent<AudioSource>(); });
    player = h.world().Find("player");
    source = player->GetComponent<AudioSource>();
    click = audio->Load("Sounds/click");
    win = audio->Load("Sounds/win");
  }

  // Declared before the harness, so it is destroyed after it and the folder outlasts the world
  // that loads from it.
  TempFolder folder;
  SceneHarness h;
  AudioSystem* audio = nullptr;
  NullAudioBackend* played = nullptr;
  GameObject* player = nullptr;
  AudioSource* source = nullptr;
  AudioClipPtr click, win;
};

TEST_F(AudioTest, ClipsAreLoadedByResourcePathWithTheirLength) {
  ASSERT_TRUE(click && win);
  EXPECT_EQ(click->name, "click");
  EXPECT_FLOAT_EQ(click->length, 0.5f);
  EXPECT_FLOAT_EQ(win->length, 1.0f);
  EXPECT_EQ(audio->Load("Sounds/click"), click);  // read once, then shared
  EXPECT_EQ(audio->Load("Sounds/click.wav"), audio->Load("Sounds/click.wav"));
}

TEST_F(AudioTest, IsPlayingFollowsTheClipLengthOnTheGameClock) {
  source->clip = win;
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  // 59 frames of 1/60 s make about 0.983 s, just short of the 1 s clip; the next frame completes
  // it.
  h.StepFrames(59);
  EXPECT_TRUE(source->isPlaying());
  h.StepFrames(1);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(audio->VoiceCount(), 0);
  // A clip that runs out by itself records no Stop event, so Play is the single entry here.
  ASSERT_EQ(played->events().size(), 1u);
  EXPECT_EQ(played->events()[0].kind, Kind::Play);
  EXPECT_EQ(played->events()[0].clip, "win");

  source->loop = true;
  source->Play();
  h.StepSeconds(5);
  EXPECT_TRUE(source->isPlaying());  // a looping source plays until stopped
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(played->Count(Kind::Stop, "win"), 1);
}

// The recorded volume is the source's volume times the one-shot's own scale: 0.5 * 1 = 0.5 for the
// first click and 0.5 * 0.5 = 0.25 for the second.
TEST_F(AudioTest, OneShotsOverlapAndScaleTheSourceVolume) {
  source->volume = 0.5f;
  source->PlayOneShot(click);
  h.StepSeconds(0.25);
  source->PlayOneShot(click, 0.5f);
  source->PlayOneShot(win);
  EXPECT_EQ(audio->VoiceCount(), 3);  // none cut another off
  ASSERT_EQ(played->Count(Kind::OneShot), 3);
  EXPECT_FLOAT_EQ(played->events()[0].volume, 0.5f);
  EXPECT_FLOAT_EQ(played->events()[1].volume, 0.25f);
  EXPECT_NEAR(played->events()[1].time - played->events()[0].time, 0.25, 1e-6);
  // With the first click at time 0, the voices are due to end at 0.5 s (first click), 0.75 s
  // (second click) and 1.25 s (win). The steps below land on those times, so the count falls 3, 2,
  // 1, 0.
  h.StepSeconds(0.25);
  EXPECT_EQ(audio->VoiceCount(), 2);  // the first click has ended
  h.StepSeconds(0.25);
  EXPECT_EQ(audio->VoiceCount(), 1);
  EXPECT_TRUE(source->isPlaying());
  h.StepSeconds(0.5);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, PauseHoldsEveryVoiceAndPlayOrUnPauseContinuesWhereItStopped) {
  source->clip = win;
  source->Play();
  source->PlayOneShot(click);
  h.StepSeconds(0.25);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  h.StepSeconds(3);
  EXPECT_EQ(audio->VoiceCount(), 2);  // paused voices keep their place
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  h.StepSeconds(0.25);
  EXPECT_EQ(audio->VoiceCount(), 1);  // the click had 0.25 s left
  source->Pause();
  source->Play();  // as the music toggle does: continues, not from the start
  // Play on a paused source is recorded as UnPause. The three UnPause events are the win and the
  // click from the first resume, then the win alone, because the click had ended by then.
  EXPECT_EQ(played->Count(Kind::Play), 1);
  EXPECT_EQ(played->Count(Kind::UnPause), 3);
  // The win has played 0.25 + 0.25 s so far, so this half second finishes it. The 3 s spent paused
  // do not count.
  h.StepSeconds(0.5);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(played->Count(Kind::Pause), 3);

  source->Play();
  h.StepSeconds(0.5);
  source->Play();  // while playing: from the start again
  EXPECT_EQ(played->Count(Kind::Stop, "win"), 1);
  // 1.25 s after the first start but 0.75 s after the restart, so the clip can still be playing
  // only if Play reset its position.
  h.StepSeconds(0.75);
  EXPECT_TRUE(source->isPlaying());
}

// A muted voice is still started, recorded and timed, at volume 0. That is why unmuting brings the
// same voices back at full level without starting them again.
TEST_F(AudioTest, MuteSilencesWithoutChangingWhatPlays) {
  audio->SetMuted(true);
  source->clip = win;
  source->Play();
  source->PlayOneShot(click);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(played->events()[0].volume, 0.0f);
  EXPECT_EQ(played->events()[1].volume, 0.0f);
  audio->SetMuted(false);
  source->Pause();  // the pause records the level the voice has by then
  EXPECT_EQ(played->events()[2].volume, 1.0f);
  source->UnPause();
  h.StepSeconds(1);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, AMissingOrBrokenClipLogsOnceAndPlaysNothing) {
  LogCapture log;
  // The warnings are expected, so they are kept off stderr; the echo is switched back on before
  // the counts are checked.
  Log::SetEchoToStderr(false);
  testing_support::WriteFile(folder.path() / "Sounds/broken.wav", "not a sound at all");
  EXPECT_EQ(audio->Load("Sounds/nothing"), nullptr);
  EXPECT_EQ(audio->Load("Sounds/nothing"), nullptr);
  EXPECT_EQ(audio->Load("Sounds/broken"), nullptr);
  // The static LoadClip reports through the same record of failures as Load, so the broken file is
  // still warned about once.
  EXPECT_EQ(AudioSystem::LoadClip("Sounds/broken"), nullptr);
  Log::SetEchoToStderr(true);
  EXPECT_EQ(log.Count(LogLevel::Warning, "Sounds/nothing"), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "Sounds/broken"), 1);
  // The failed load leaves a null clip, so Play and PlayOneShot are both tried with nothing to
  // play and must record no event.
  source->clip = audio->Load("Sounds/nothing");
  source->Play();
  source->PlayOneShot(nullptr);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(played->events().empty());
}

TEST_F(AudioTest, AHiddenSourceStopsAndADestroyedOneLeavesNothingBehind) {
  source->clip = win;
  // Looping keeps the voice from ending by itself, so each Stop counted below comes from hiding or
  // destroying the object.
  source->loop = true;
  source->Play();
  player->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(played->Count(Kind::Stop), 1);
  source->PlayOneShot(click);  // a hidden source makes no sound
  EXPECT_EQ(played->Count(Kind::OneShot), 0);

  source->playOnAwake = true;
  player->SetActive(true);  // plays its clip again when shown
  EXPECT_TRUE(source->isPlaying());
  h.world().Destroy(*player);
  // Destroy takes effect at the end of a frame, so frames must be stepped before the voice is
  // gone. The second Stop is the one recorded for the destroyed source.
  h.StepFrames(2);
  EXPECT_EQ(audio->VoiceCount(), 0);
  EXPECT_EQ(played->Count(Kind::Stop), 2);
}

// Play, PlayOneShot and two frames each meet the missing audio system, yet together they may log
// one error.
TEST(AudioWithoutSystem, SourcesStaySilentAndSaySoOnce) {
  LogCapture log;
  Log::SetEchoToStderr(false);
  SceneHarness h;
  auto& source = h.world().CreateObject("o").AddComponent<AudioSource>();
  source.clip = std::make_shared<AudioClip>(AudioClip{"beep", 1, nullptr});
  source.Play();
  source.PlayOneShot(source.clip);
  h.StepFrames(2);
  Log::SetEchoToStderr(true);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(log.Count(LogLevel::Error, "AudioSystem"), 1);
}

TEST(SdlAudio, PlaysRealClipsOrFallsBackToSilence) {
  // Must be set before InstallAudio, which may open the device. The final 0 leaves a driver
  // already chosen in the environment as it is.
  setenv("SDL_AUDIODRIVER", "dummy", 0);  // never a real device in tests
  TempFolder folder;
  WriteBytes(folder.path() / "Sounds/click.wav", WavBytes(0.5, 22050, 1));
  SceneHarness h;
  AudioSystem& audio = InstallAudio(h.world(), folder.path());
  auto& source = h.world().CreateObject("o").AddComponent<AudioSource>();
  const AudioClipPtr click = audio.Load("Sounds/click");
  ASSERT_TRUE(click);
  EXPECT_FLOAT_EQ(click->length, 0.5f);
  for (int i = 0; i < 40; ++i) source.PlayOneShot(click);
  EXPECT_EQ(audio.VoiceCount(), 40);
  // The cast gives null when another backend was installed, so the SDL-only checks are skipped and
  // the rest of the test holds for either backend.
  if (auto* sdl = dynamic_cast<SdlAudioBackend*>(&audio.backend())) {
    EXPECT_NE(click->samples, nullptr);
    EXPECT_GE(sdl->ChannelCount(), 40);  // one channel each, allocated as they were needed
  }
  source.Pause();
  source.UnPause();
  h.StepSeconds(0.5);
  EXPECT_FALSE(source.isPlaying());
  source.clip = click;
  source.loop = true;
  source.Play();
  // Changes the volume while the loop is playing and steps a frame, so the running voice meets the
  // new value before Stop.
  source.volume = 0.3f;
  h.StepFrames(1);
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
}

}  // namespace
