// The trash dialog's opening and closing, and where the drawing screen's sounds come from.
#include <utility>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/ui/animator.h"
#include "engine/ui/image.h"
#include "game/drawing/screens/animator_motion.h"
#include "game/drawing/screens/confirm_dialog.h"
#include "game/drawing/section/audio_sources.h"
#include "game/drawing/section/common_util.h"
#include "game/drawing/section/singleton_manager.h"
#include "tests/game/drawing/drawing_fixture.h"

namespace {

using drawing_test::DrawingTest;
namespace draw = game::drawing;
using Kind = engine::NullAudioBackend::Kind;
using Heard = std::vector<std::pair<std::string, bool>>;

// Page pixels, which go through Page() before they are tapped.
constexpr float ROOF_X = 300, ROOF_Y = 200;  // on the first picture, the house

// The base constructor has already opened the drawing screen, so the tests can look objects up by
// name straight away.
class DialogAndSoundsTest : public DrawingTest {
 protected:
  // Writes down what the animator of the object hears into `heard`.
  void Listen(const char* object, Heard& heard) {
    // The listener holds the caller's list by reference, so the list has to outlive any later
    // change of a parameter.
    Named(object).GetComponent<engine::Animator>()->onParameterChanged.AddListener(
        [&heard](const std::string& name, bool value) { heard.emplace_back(name, value); });
  }
  // What the object's animator shows and hides.
  engine::GameObject& ContentOf(const char* object) { return *Named(object).children().front(); }
};

TEST_F(DialogAndSoundsTest, TheTrashDialogOpensAndClosesThroughItsAnimators) {
  Heard backdrop, dialog;
  Listen("whiteArea", backdrop);
  Listen("TrashConfirmDialog", dialog);
  auto& confirm = *Named("TrashConfirmDialog").GetComponent<draw::ConfirmDialog>();
  engine::GameObject& window = ContentOf("TrashConfirmDialog");
  engine::GameObject& white = ContentOf("whiteArea");
  // Both contents must start hidden, or finding them active after the tap would prove nothing.
  ASSERT_FALSE(window.activeSelf());
  ASSERT_FALSE(white.activeSelf());

  h.Tap(Named("TrashButton"));
  const auto& panel = *Named("Panel").GetComponent<engine::Image>();
  EXPECT_TRUE(confirm.visible);
  EXPECT_EQ(backdrop,
            (Heard{{"Running", true}, {"Running", true}}));  // the trigger, then the held bool
  EXPECT_EQ(dialog, (Heard{{"On", true}}));  // "Off" was never true, so turning it off is silent
  EXPECT_FALSE(confirm.animator->GetBool("Off"));
  EXPECT_TRUE(window.activeSelf());
  EXPECT_TRUE(white.activeSelf());
  // The tap alone does not finish the motion, so scale and alpha are caught on their way to 1.
  // Stepping the full SECONDS below completes them.
  EXPECT_LT(window.transform().localScale.x, 1) << "the dialog grows in";
  EXPECT_LT(panel.color.a, 1) << "and fades in";
  h.StepSeconds(draw::AnimatorMotion::SECONDS);
  EXPECT_FLOAT_EQ(window.transform().localScale.x, 1);
  EXPECT_FLOAT_EQ(panel.color.a, 1);

  h.Tap(Named("NoButton"));
  EXPECT_FALSE(confirm.visible);
  // The lists are never emptied, so each expectation repeats the opening entries and adds what
  // closing brought. The backdrop closes by its bool going false, the dialog by a separate "Off".
  EXPECT_EQ(backdrop, (Heard{{"Running", true}, {"Running", true}, {"Running", false}}));
  EXPECT_EQ(dialog, (Heard{{"On", true}, {"Off", true}}));  // "On" the bool was never set
  EXPECT_FALSE(confirm.animator->GetBool("On"));
  EXPECT_TRUE(window.activeSelf()) << "it shrinks and fades before it goes";
  h.StepSeconds(draw::AnimatorMotion::SECONDS);
  EXPECT_FALSE(window.activeSelf());
  EXPECT_FALSE(white.activeSelf());

  // Opened again, it comes back whole.
  h.Tap(Named("TrashButton"));
  h.StepSeconds(draw::AnimatorMotion::SECONDS);
  EXPECT_TRUE(window.activeSelf());
  EXPECT_FLOAT_EQ(panel.color.a, 1);
}

TEST_F(DialogAndSoundsTest, ATapWhileTheDialogClosesReachesTheScreenBehind) {
  h.Tap(Named("TrashButton"));
  h.StepSeconds(draw::AnimatorMotion::SECONDS);
  h.Tap(Named("NoButton"));
  // The previous test shows that the window is still active right after the tap on "NoButton", so
  // this tap arrives while the closing motion is under way. The reopening has to win: after a full
  // motion the content is active at scale 1, not hidden by the earlier close.
  h.Tap(Named("TrashButton"));
  EXPECT_TRUE(Named("TrashConfirmDialog").GetComponent<draw::ConfirmDialog>()->visible);
  h.StepSeconds(draw::AnimatorMotion::SECONDS);
  EXPECT_TRUE(ContentOf("TrashConfirmDialog").activeSelf());
  EXPECT_FLOAT_EQ(ContentOf("TrashConfirmDialog").transform().localScale.x, 1);
}

TEST_F(DialogAndSoundsTest, ClicksPlayOnTheOneKeptEffectsSourceAcrossSceneLoads) {
  // Kept as a raw address so that the loop can tell the same object from an equal replacement.
  draw::AudioSources* first = draw::AudioSources::Instance(h.world());
  ASSERT_NE(first, nullptr);
  for (const char* scene : {scenes::kDrawingAlbumScene, scenes::kDrawingGameScene}) {
    h.LoadScene(scene);
    h.StepFrames(2);  // the copy the new scene brought removes itself at the end of its frame
    EXPECT_EQ(draw::AudioSources::Instance(h.world()), first) << scene;
    int pairs = 0;
    // The comparison yields 0 or 1, so the sum is the number of objects with that name.
    h.world().ForEachObject([&pairs](engine::GameObject& o) { pairs += o.name == "AudioSources"; });
    EXPECT_EQ(pairs, 1) << scene;
  }
  engine::AudioSource& effects = *first->SFXAudioSource();
  ASSERT_NE(&effects, first->MusicAudioSource());
  // The source has to be silent beforehand, so that isPlaying() turning true below can be put down
  // to the click.
  ASSERT_FALSE(effects.isPlaying());
  const int clicks = audio->Count(Kind::OneShot, "click");
  // The loop ended on the drawing scene, which is where this button is found.
  h.Tap(Named("fill"));
  EXPECT_EQ(audio->Count(Kind::OneShot, "click"), clicks + 1);
  EXPECT_TRUE(effects.isPlaying());
}

TEST_F(DialogAndSoundsTest, TheFillSoundPlaysFromAOneShotObjectGoneWithItsClip) {
  h.Tap(Named("fill"));
  // Counted after the tool is chosen and before the page is tapped, so the difference of one
  // belongs to the fill itself.
  const int fills = audio->Count(Kind::Play, "fill");
  h.TapAt(Page(ROOF_X, ROOF_Y));
  EXPECT_EQ(audio->Count(Kind::Play, "fill"), fills + 1);
  engine::GameObject* holder = h.world().Find("one shot audio");
  ASSERT_NE(holder, nullptr);
  // Copied out of the source so that the length can be read without going through the holder,
  // which disappears during the test.
  const auto clip = holder->GetComponent<engine::AudioSource>()->clip;
  ASSERT_GT(clip->length, 0);
  EXPECT_TRUE(holder->GetComponent<engine::AudioSource>()->isPlaying());
  h.StepSeconds(clip->length * 0.5);
  EXPECT_NE(h.world().Find("one shot audio"), nullptr);
  // The extra 0.1 s carries the clock past the clip's end. With a clip of 0.4 s, the holder is
  // still there at 0.2 s and gone by 0.5 s.
  h.StepSeconds(clip->length * 0.5 + 0.1);
  EXPECT_EQ(h.world().Find("one shot audio"), nullptr);
}

TEST_F(DialogAndSoundsTest, NoOneShotObjectForAMissingClipOrASilentVolume) {
  namespace util = game::drawing;
  const engine::AudioClipPtr click = engine::AudioSystem::LoadClip("Drawing/Sounds/click");
  ASSERT_NE(click, nullptr);
  const struct {
    engine::AudioClipPtr clip;
    float volume;
  } cases[] = {{nullptr, 1}, {click, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(util::CommonUtil::PlayOneShotClipAt(h.world(), c.clip, {}, c.volume), nullptr);
    EXPECT_EQ(h.world().Find("one shot audio"), nullptr);
  }
  engine::AudioSource* played =
      util::CommonUtil::PlayOneShotClipAt(h.world(), click, {2, 3, 0}, 0.5f);
  ASSERT_NE(played, nullptr);
  EXPECT_FLOAT_EQ(played->volume, 0.5f);
  EXPECT_FALSE(played->loop);
  EXPECT_EQ(played->transform().position(), (engine::Vec3{2, 3, 0}));
}

TEST_F(DialogAndSoundsTest, SharedObjectsAreMadeOnlyWhereNoActiveOneOfTheirNameIsThere) {
  engine::World& world = h.world();
  int made = 0;
  const engine::Prefab prefab = [&made](engine::World& world,
                                        engine::Transform* parent) -> engine::GameObject& {
    ++made;
    engine::GameObject& o = world.CreateObject("template", parent);
    o.transform().localPosition = {4, 5, 0};
    o.transform().localEulerAngles = {0, 0, 30};
    return o;
  };
  world.CreateObject("Present");
  world.CreateObject("Hidden").SetActive(false);
  world.Build([&] {
    world.CreateObject("SingletonManager").AddComponent<draw::SingletonManager>().values = {
        {"Present", prefab}, {"Hidden", prefab}, {"Missing", prefab}};
  });
  EXPECT_EQ(made, 2) << "the hidden one does not count";
  for (const char* name : {"Hidden", "Missing"}) {
    engine::GameObject* o = nullptr;
    world.ForEachObject([&](engine::GameObject& each) {
      if (each.name == name && each.activeSelf()) o = &each;
    });
    ASSERT_NE(o, nullptr) << name;
    EXPECT_EQ(o->transform().localPosition, (engine::Vec3{0, 0, 0})) << name;
    EXPECT_EQ(o->transform().localEulerAngles, (engine::Vec3{0, 0, 0})) << name;
  }
}

}  // namespace
