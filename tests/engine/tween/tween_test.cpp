/*
 * Exercises tweens on real objects in a stepped world: start values, easing, delays, repeats,
 * pausing, cancelling and completion callbacks. Each fixture test starts tweens through the static
 * Tween calls, which act on the system installed in the harness's world, then steps time and reads
 * the transforms and counters. The callbacks write to locals by reference, so a tween has to end
 * or be cancelled before those locals go. The last test leaves the system out to check what the
 * same calls do then.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/tween/rotation_math.h"
#include "tests/support/scene_harness.h"

using namespace engine;
using testing_support::SceneHarness;

namespace {

// With a tolerance of 0 this demands exact equality, which the tests use where a tween must land
// on its target without rounding.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

/// A world with tweens and a scene of two objects, "a" (under a parent "group") and "b".
class TweenTest : public testing::Test {
 protected:
  // The tween system is installed before the scene loads. The objects are looked up by name
  // afterwards; the world owns them, so a and b are plain observers that dangle once a test
  // destroys their objects.
  TweenTest() {
    tweens = &InstallTweens(h.world());
    h.LoadScene("tweens", [](World& w) {
      GameObject& group = w.CreateObject("group");
      w.CreateObject("a", &group.transform());
      w.CreateObject("b");
    });
    a = h.world().Find("a");
    b = h.world().Find("b");
  }

  SceneHarness h;
  TweenSystem* tweens = nullptr;
  GameObject* a = nullptr;
  GameObject* b = nullptr;
};

// A one-second tween must complete on the frame that brings the total to one second, and not a
// frame early: at 1/60 it is still running after 59 frames and ends on the 60th, at 0.1 it ends on
// the 10th.
TEST_F(TweenTest, MoveAndScaleEndExactlyAtTheirDurationOnAnyFrameLength) {
  for (float frame : {1.0f / 60, 0.02f, 1.0f / 30, 0.1f}) {
    SCOPED_TRACE(frame);
    a->transform().SetPosition({0, 0, 0});
    b->transform().localScale = {1, 1, 1};
    int moved = 0, scaled = 0;
    double movedAt = 0;
    const double start = h.time();
    Tween::Move(*a, {1, 2, 3}, 1.0f).Ease(Ease::Linear).OnComplete([&] {
      ++moved;
      movedAt = h.time();
    });
    Tween::Scale(*b, {0.4f, 0.4f, 0.4f}, 1.0f).Ease(Ease::OutElastic).OnComplete([&] { ++scaled; });
    // Rounding is needed because 0.1f is slightly more than 0.1, so 1.0 / frame falls just under
    // 10 and plain truncation would give 9 frames.
    const int frames = static_cast<int>(std::lround(1.0 / frame));
    h.StepFrames(frames - 1, frame);
    EXPECT_EQ(moved + scaled, 0);
    EXPECT_TRUE(Tween::IsTweening(*a));
    EXPECT_LT(a->transform().position().x, 1);
    h.StepFrames(1, frame);
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(scaled, 1);
    EXPECT_NEAR(movedAt - start, 1.0, 1e-6);
    // Exact, even for OutElastic, which swings around its target on the way: the last step must
    // write the target itself.
    ExpectNear(a->transform().position(), {1, 2, 3}, 0);
    ExpectNear(b->transform().localScale, {0.4f, 0.4f, 0.4f}, 0);
    EXPECT_FALSE(Tween::IsTweening(*a));
    EXPECT_FALSE(Tween::IsTweening(*b));
    h.StepFrames(3, frame);
    EXPECT_EQ(moved, 1);  // a completion runs once
  }
}

TEST_F(TweenTest, ZeroOrMeaninglessDurationsEndAtTheFirstStep) {
  // NaN compares false with everything, so a check such as "seconds <= 0" alone would let it
  // through and the tween would never reach its end.
  for (float seconds : {0.0f, -1.0f, std::nanf("")}) {
    SCOPED_TRACE(seconds);
    a->transform().localScale = {1, 1, 1};
    int done = 0;
    Tween::Scale(*a, {3, 3, 3}, seconds).OnComplete([&] { ++done; });
    h.StepFrames(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(a->transform().localScale, (Vec3{3, 3, 3}));
  }
  // Without end and without length: one leg per frame, never a hang.
  Tween::Scale(*b, {2, 2, 2}, 0).PingPong(REPEAT_FOREVER);
  h.StepFrames(3);
  EXPECT_TRUE(Tween::IsTweening(*b));
}

TEST_F(TweenTest, EasingShapesTheProgressAndTheDefaultIsQuadraticEaseOut) {
  struct Case {
    const char* name;
    std::optional<Ease> ease;
    float halfway;
  };
  const Case cases[] = {{"linear", Ease::Linear, 0.5f},
                        {"default", std::nullopt, 0.75f},
                        {"in-quad", Ease::InQuad, 0.25f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    a->transform().localPosition = {0, 0, 0};
    auto tween = Tween::MoveLocalX(*a, 10, 1.0f);
    if (c.ease) tween.Ease(*c.ease);
    h.StepSeconds(0.5);
    EXPECT_NEAR(a->transform().localPosition.x, 10 * c.halfway, 1e-3);
    // Lets this tween run to its end, so that it cannot write over the position the next row
    // starts from.
    h.StepSeconds(0.5);
  }
}

// After 0.5 s x has arrived at 3, y is halfway from 1 to -1 and so at 0, and z is untouched at 5.
// In the second half only y still runs, and its writes must not put x back to an older value.
TEST_F(TweenTest, OneAxisMovesLeaveTheOtherAxesToOtherTweens) {
  a->transform().localPosition = {1, 1, 5};
  Tween::MoveLocalX(*a, 3, 0.5f).Ease(Ease::Linear);
  Tween::MoveLocalY(*a, -1, 1.0f).Ease(Ease::Linear);
  h.StepSeconds(0.5);
  ExpectNear(a->transform().localPosition, {3, 0, 5}, 1e-4f);
  h.StepSeconds(0.5);
  ExpectNear(a->transform().localPosition, {3, -1, 5});
}

/// Starts a fading value tween from its Start, as game components do.
struct FadeIn : Component {
  std::vector<std::pair<int, float>> values;  // frame, value
  void Start() override {
    // The callback captures this, so the tween is tied to the component's own object and must not
    // outlive it.
    Tween::Value(gameObject(), 0.0f, 1.0f, 2.0f, [this](float v) {
      values.emplace_back(Time::frameCount(), v);
    }).Ease(Ease::Linear);
  }
};

// The first stepped frame runs Start, and the callback must already have been called once with 0
// in it. That frame uses up none of the duration: two seconds are 120 frames of 1/60 s, so the
// value 1 arrives at startFrame + 120, not at 119.
TEST_F(TweenTest, ATweenStartedInAFrameShowsItsStartThenAndCountsFromTheNext) {
  auto& fade = a->AddComponent<FadeIn>();
  h.StepFrames(1);
  ASSERT_EQ(fade.values.size(), 1u);
  EXPECT_EQ(fade.values[0].second, 0.0f);  // transparent in the very frame it was asked for
  const int startFrame = fade.values[0].first;
  h.StepSeconds(2);
  EXPECT_EQ(fade.values.back().second, 1.0f);
  EXPECT_EQ(fade.values.back().first, startFrame + 120);
  EXPECT_FALSE(Tween::IsTweening(*a));
}

TEST_F(TweenTest, ADelayedTweenReadsItsStartValuesWhenTheDelayEnds) {
  b->transform().localPosition = {0, 0, 0};
  Tween::MoveLocal(*b, {4, 0, 0}, 1.0f).Ease(Ease::Linear).Delay(0.5f);
  h.StepSeconds(0.25);
  EXPECT_TRUE(Tween::IsTweening(*b));
  b->transform().localPosition = {2, 0, 0};  // moved by someone else before the tween begins
  // This brings the total to 0.5 s, the end of the delay. The tween takes 2 as its start here but
  // has not moved yet; half a second later it stands at 2 + (4 - 2) * 0.5 = 3, where a start of 0
  // would have given 2.
  h.StepSeconds(0.25);
  EXPECT_EQ(b->transform().localPosition.x, 2);
  h.StepSeconds(0.5);
  EXPECT_NEAR(b->transform().localPosition.x, 3, 1e-3);  // halfway from 2, not from 0
  h.StepSeconds(0.5);
  EXPECT_EQ(b->transform().localPosition.x, 4);
}

// The count is in legs, not in round trips: two legs of 0.2 s make one trip there and back. The
// completion belongs to the whole tween, so it must stay silent at the turning point and run at
// 0.4 s.
TEST_F(TweenTest, PingPongWithTwoLegsGoesThereAndEndsWhereItBegan) {
  a->transform().SetPosition({1, 1, 0});
  int done = 0;
  Tween::Move(*a, Vec3{1.1f, 1.1f, 0}, 0.2f).Ease(Ease::InElastic).PingPong(2).OnComplete([&] {
    ++done;
  });
  h.StepSeconds(0.2);
  ExpectNear(a->transform().position(), {1.1f, 1.1f, 0});
  EXPECT_EQ(done, 0);
  h.StepSeconds(0.2);
  EXPECT_EQ(done, 1);
  ExpectNear(a->transform().position(), {1, 1, 0});
}

TEST_F(TweenTest, EndlessRepeatsKeepGoingBothWays) {
  int done = 0;
  b->transform().localScale = {1, 1, 1};
  Tween::Scale(*b, {0.8f, 0.8f, 0.8f}, 0.5f).PingPong(REPEAT_FOREVER).OnComplete([&] { ++done; });
  a->transform().localPosition = {0, 0, 0};
  Tween::MoveLocal(*a, {1, 0, 0}, 1.0f).Ease(Ease::Linear).Repeat(REPEAT_FOREVER);
  // Ten seconds end both tweens on a leg boundary. The pulse has done an even number of legs and
  // is back at 1, while the repeated move shows the start of its next leg, 0, and not the end of
  // the last one.
  h.StepSeconds(10);  // 20 legs of the pulse, 10 of the move
  ExpectNear(b->transform().localScale, {1, 1, 1});
  EXPECT_NEAR(a->transform().localPosition.x, 0, 1e-4);
  // The pulse finishes its 21st leg here, an odd one, so it stands at its far end.
  h.StepSeconds(0.5);
  ExpectNear(b->transform().localScale, {0.8f, 0.8f, 0.8f});
  h.StepSeconds(0.25);
  EXPECT_NEAR(a->transform().localPosition.x, 0.75f, 1e-3);  // each leg starts again from the start
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(Tween::IsTweening(*a));
  EXPECT_TRUE(Tween::IsTweening(*b));
}

TEST_F(TweenTest, PausedByHandleStandsStillUntilResumed) {
  a->transform().localPosition = {0, 0, 0};
  int done = 0;
  // Keeping the result of the call chain as a TweenHandle lets a single tween be addressed later,
  // even when its object carries several.
  const TweenHandle handle =
      Tween::MoveLocalX(*a, 1, 1.0f).Ease(Ease::Linear).OnComplete([&] { ++done; });
  const TweenHandle other = Tween::MoveLocalY(*a, 1, 1.0f).Ease(Ease::Linear);
  h.StepSeconds(0.5);
  Tween::Pause(handle);
  // The pause outlasts what is left of the y tween, which finishes meanwhile. The x tween keeps
  // the half second it had used, so another 0.5 s after Resume completes it.
  h.StepSeconds(2);
  EXPECT_NEAR(a->transform().localPosition.x, 0.5f, 1e-3);
  EXPECT_EQ(a->transform().localPosition.y, 1);  // only the paused one waits
  EXPECT_TRUE(Tween::IsTweening(*a));
  EXPECT_TRUE(tweens->IsPaused(handle));
  Tween::Resume(handle);
  h.StepSeconds(0.5);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(a->transform().localPosition.x, 1);
  // Stale handles are harmless.
  Tween::Pause(other);
  Tween::Cancel(handle);
  Tween::Resume(TweenHandle{});
  EXPECT_FALSE(Tween::IsActive(handle));
}

// Checks both forms of cancelling. Without the flag a tween stops where it stands and its
// completion is dropped; with true the completion runs inside the Cancel call itself, which is why
// the counters are read without stepping a frame.
TEST_F(TweenTest, CancelPerObjectOrAllStopsWhereTheyStandWithCompletionOnlyWhenAsked) {
  int aDone = 0, bDone = 0;
  Tween::MoveLocalX(*a, 1, 1.0f).OnComplete([&] { ++aDone; });
  Tween::Scale(*a, {2, 2, 2}, 1.0f).OnComplete([&] { ++aDone; });
  Tween::MoveLocalX(*b, 1, 1.0f).OnComplete([&] { ++bDone; });
  h.StepSeconds(0.5);
  const float aX = a->transform().localPosition.x;
  Tween::Cancel(*a);
  EXPECT_FALSE(Tween::IsTweening(*a));
  EXPECT_TRUE(Tween::IsTweening(*b));
  // Both tweens on a would have ended within this second, so an unchanged x and count show that
  // they are gone, while b's tween finishes normally.
  h.StepSeconds(1);
  EXPECT_EQ(a->transform().localPosition.x, aX);
  EXPECT_EQ(aDone, 0);
  EXPECT_EQ(bDone, 1);

  Tween::MoveLocalX(*a, 5, 1.0f).OnComplete([&] { ++aDone; });
  Tween::MoveLocalX(*b, 5, 1.0f).OnComplete([&] { ++bDone; });
  Tween::Cancel(*a, true);
  EXPECT_EQ(aDone, 1);
  Tween::MoveLocalX(*a, 5, 1.0f).OnComplete([&] { ++aDone; });
  // One tween is left on each object, so this call brings both counters to 2.
  Tween::CancelAll(true);
  EXPECT_EQ(aDone, 2);
  EXPECT_EQ(bDone, 2);
  EXPECT_EQ(tweens->Count(), 0);
  Tween::MoveLocalX(*b, 5, 1.0f).OnComplete([&] { ++bDone; });
  Tween::CancelAll();
  // Steps past the full duration to show that the dropped completion does not arrive late.
  h.StepSeconds(2);
  EXPECT_EQ(bDone, 2);
}

TEST_F(TweenTest, HiddenObjectStandsStillAndContinuesWhenShown) {
  GameObject& group = *h.world().Find("group");
  a->transform().localPosition = {0, 0, 0};
  int done = 0;
  Tween::MoveLocalX(*a, 1, 1.0f).Ease(Ease::Linear).OnComplete([&] { ++done; });
  h.StepSeconds(0.25);
  // The parent is hidden, not a itself, so the tween has to respect whether its object is active
  // through its ancestors.
  group.SetActive(false);
  h.StepSeconds(3);
  EXPECT_NEAR(a->transform().localPosition.x, 0.25f, 1e-3);
  EXPECT_TRUE(Tween::IsTweening(*a));
  group.SetActive(true);
  // Only shown time counts: 0.25 s before hiding and 0.5 s now make 0.75 s, and the three hidden
  // seconds add nothing. The next quarter completes the second.
  h.StepSeconds(0.5);
  EXPECT_EQ(done, 0);
  h.StepSeconds(0.25);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(a->transform().localPosition.x, 1);
}

// Covers both ways of destroying. The object a goes at once, so the number of values seen must not
// grow again. The object b goes a frame later, with about half a second of its tween left, so its
// completion would show up in done if the tween survived.
TEST_F(TweenTest, DestroyedObjectIsDroppedSilently) {
  int done = 0;
  std::vector<float> seen;
  Tween::Scale(*a, {2, 2, 2}, 1.0f).OnComplete([&] { ++done; });
  Tween::Value(*a, 0.0f, 1.0f, 1.0f, [&](float v) { seen.push_back(v); });
  Tween::MoveLocalX(*b, 1, 1.0f).OnComplete([&] { ++done; });
  h.StepSeconds(0.5);
  const std::size_t seenBefore = seen.size();
  h.world().DestroyImmediate(*a);
  h.world().Destroy(*b);  // gone at the end of the next frame
  h.StepSeconds(1);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(seen.size(), seenBefore);  // no update reaches the gone object's callback
  EXPECT_EQ(tweens->Count(), 0);
}

TEST_F(TweenTest, CompletionMayChainCancelAndAskOnTheSameObject) {
  // A card's turn: to edge-on, then back, as one 0.6 s motion.
  std::vector<std::string> log;
  Tween::Rotate(*a, {0, -90, 0}, 0.3f).OnComplete([&] {
    // The finished tween must already be off the object when its completion runs, otherwise this
    // would log "busy". That lets a completion start the next motion on the same object.
    log.push_back(Tween::IsTweening(*a) ? "busy" : "free");
    Tween::Rotate(*a, {0, 0, 0}, 0.3f).OnComplete([&] { log.push_back("back"); });
  });
  h.StepSeconds(0.3);
  EXPECT_EQ(log, std::vector<std::string>{"free"});
  ExpectNear(a->transform().localEulerAngles, {0, -90, 0});
  EXPECT_TRUE(Tween::IsTweening(*a));
  // The chained turn starts inside the step that ended the first one, and still ends 0.3 s later:
  // no frame is lost between the two halves.
  h.StepSeconds(0.3);
  EXPECT_EQ(log, (std::vector<std::string>{"free", "back"}));
  ExpectNear(a->transform().localEulerAngles, {0, 0, 0});

  // A completion that cancels everything on its object, in the middle of the system's step,
  // including a tween later in the same step and one started in the same completion.
  int later = 0, replaced = 0;
  b->transform().localScale = {1, 1, 1};
  // At 0.1 s this completion starts a scale to 3, and Cancel drops it together with the y move.
  // The scale to 2 is started after the Cancel, so it survives and is the only one to count in
  // replaced.
  Tween::MoveLocalX(*b, 1, 0.1f).OnComplete([&] {
    Tween::Scale(*b, {3, 3, 3}, 1.0f).OnComplete([&] { ++replaced; });
    Tween::Cancel(*b);
    Tween::Scale(*b, {2, 2, 2}, 0.5f).OnComplete([&] { ++replaced; });
  });
  Tween::MoveLocalY(*b, 1, 1.0f).OnComplete([&] { ++later; });
  // The y move would have ended after 1 s, well inside these 1.5 s, so later staying 0 proves that
  // it was cancelled and not just unfinished.
  h.StepSeconds(1.5);
  EXPECT_EQ(later, 0);
  EXPECT_EQ(replaced, 1);
  ExpectNear(b->transform().localScale, {2, 2, 2});
}

TEST_F(TweenTest, TurnAboutTheDiagonalReturnsToItsStartAfterAnEvenPingPong) {
  const Vec3 start{10, 20, 30};
  a->transform().localEulerAngles = start;
  int done = 0;
  Tween::RotateAround(*a, {1, 1, 1}, 50, 0.5f).Ease(Ease::Linear).PingPong(4).OnComplete([&] {
    ++done;
  });
  h.StepSeconds(0.5);
  // The turn multiplies the start rotation from the left. Matrices are compared because the angles
  // read back may be a different triple for the same rotation.
  const Affine expected = AxisAngleRotation({1, 1, 1}, 50) * Affine::Rotation(start);
  const Affine actual = Affine::Rotation(a->transform().localEulerAngles);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(actual.m[r][c], expected.m[r][c], 1e-4);
  // Three of the four legs are done after this, 1.5 s in total, so the completion is still due.
  h.StepSeconds(1.0);
  EXPECT_EQ(done, 0);
  h.StepSeconds(0.5);
  EXPECT_EQ(done, 1);
  // The comparison is exact: after the last leg the object must hold the original angles, without
  // rounding from converting a matrix back to angles.
  EXPECT_EQ(a->transform().localEulerAngles, start);
}

TEST_F(TweenTest, ValueTweensHandTheirValueToTheCallback) {
  Color seen;
  Vec3 point;
  Tween::Value(*a, Color{1, 0, 0, 0}, Color{0, 0, 1, 1}, 1.0f, [&](Color c) {
    seen = c;
  }).Ease(Ease::Linear);
  Tween::Value(*b, Vec3{0, 0, 0}, Vec3{2, 4, 6}, 2.0f, [&](Vec3 v) {
    point = v;
  }).Ease(Ease::Linear);
  // Red runs from 1 to 0 and alpha from 0 to 1, so both are 0.5 halfway. The later checks are
  // exact because the last call has to hand over the end value itself.
  h.StepSeconds(0.5);
  EXPECT_NEAR(seen.r, 0.5f, 1e-3);
  EXPECT_NEAR(seen.a, 0.5f, 1e-3);
  h.StepSeconds(1.5);
  EXPECT_EQ(seen, (Color{0, 0, 1, 1}));
  EXPECT_EQ(point, (Vec3{2, 4, 6}));
}

TEST_F(TweenTest, DelayedCallRunsAfterItsSecondsOfShownTime) {
  int calls = 0;
  Tween::DelayedCall(*a, 1.0f, [&] { ++calls; });
  // One second is 60 frames of 1/60 s, so the call is still due after 59.
  h.StepFrames(59);
  EXPECT_EQ(calls, 0);
  h.StepFrames(1);
  EXPECT_EQ(calls, 1);
}

// Uses a harness without InstallTweens. The calls must still return something that can be chained,
// but the handle is empty, the object keeps its scale and the completion never runs.
TEST(TweenWithoutSystem, DoesNothingAndSaysSoOnce) {
  LogCapture log;
  Log::SetEchoToStderr(false);
  SceneHarness h;
  GameObject& o = h.world().CreateObject("o");
  int done = 0;
  const TweenHandle handle = Tween::Scale(o, {2, 2, 2}, 0.1f).OnComplete([&] { ++done; });
  // A second call without a system, so that the error count of 1 below shows the message is not
  // repeated.
  Tween::Move(o, {1, 1, 1}, 0.1f);
  h.StepSeconds(1);
  Log::SetEchoToStderr(true);
  EXPECT_FALSE(handle);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(o.transform().localScale, (Vec3{1, 1, 1}));
  EXPECT_FALSE(Tween::IsTweening(o));
  EXPECT_EQ(log.Count(LogLevel::Error, "TweenSystem"), 1);
}

}  // namespace
