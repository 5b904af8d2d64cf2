// The parent's gate on the title page, before the store page: what a young child does never
// passes it, and an adult holding its button for three seconds of game time does.
#include "game/core/parent_gate/parent_gate.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "platform/store_link.h"
#include "tests/game/core/menus/menus_fixture.h"

using menus_test::MenuTest;
using testing_support::SceneHarness;

namespace {

class ParentGateTest : public MenuTest {
 protected:
  ParentGateTest()
      : launcher(static_cast<platform::RecordingUrlLauncher&>(h.world().Add<platform::UrlLauncher>(
            std::make_unique<platform::RecordingUrlLauncher>()))) {
    h.Tap(Named("RateButton"));
    _gate = h.world().FindObjectOfType<game::ParentGate>();  // found while it is open
  }

  engine::GameObject& Named(const char* name) {
    engine::GameObject* found = h.world().Find(name);
    if (!found) throw std::runtime_error(std::string("nothing named ") + name + " on show");
    return *found;
  }
  game::ParentGate& gate() {
    if (!_gate) throw std::runtime_error("the rate button opened no gate");
    return *_gate;
  }
  engine::Vec2 HoldButton() { return h.ScreenPointOf(Named("HoldButton")); }
  float Progress() { return gate().holdFill->fillAmount(); }
  void Hold(double seconds) {
    h.PointerDown(HoldButton());
    h.StepSeconds(seconds - SceneHarness::kFrame);  // the press itself took a frame
  }

  platform::RecordingUrlLauncher& launcher;

 private:
  engine::Ref<game::ParentGate> _gate;
};

}  // namespace

TEST_F(ParentGateTest, WhatAYoungChildDoesNeverPasses) {
  struct Try {
    const char* name;
    std::function<void()> act;
  };
  // The tries run one after another on the same open gate, so each has to let go of the pointer
  // before it ends.
  const Try tries[] = {
      {"taps on the button, again and again",
       [this] {
         for (int i = 0; i < 30; ++i) h.TapAt(HoldButton());
       }},
      {"a hold a little short of three seconds",
       [this] {
         Hold(game::ParentGate::HOLD_SECONDS - 0.1);
         h.PointerUp(HoldButton());
       }},
      {"two holds of two seconds do not add up",
       [this] {
         // Together the holds last four seconds, which would pass if the time were carried over.
         for (int i = 0; i < 2; ++i) {
           Hold(2);
           h.PointerUp(HoldButton());
         }
       }},
      {"a press that slides off the button and stays down",
       [this] {
         // The pointer is down for four seconds in all but spends only the first of them on the
         // button.
         Hold(1);
         h.PointerMove(HoldButton() + engine::Vec2{0, 300});
         h.StepSeconds(game::ParentGate::HOLD_SECONDS);
         h.PointerUp(HoldButton() + engine::Vec2{0, 300});
       }},
      {"taps all over the card and the shade", [this] {
         for (const char* name : {"Card", "Title", "Instruction", "HoldBar", "Shade"})
           h.Tap(Named(name));
       }}};
  for (const Try& attempt : tries) {
    SCOPED_TRACE(attempt.name);
    attempt.act();
    // Leaves time for a late opening to show itself before the checks.
    h.StepSeconds(1);
    EXPECT_TRUE(gate().IsOpen());
    EXPECT_TRUE(launcher.opened.empty());
    EXPECT_EQ(Progress(), 0) << "the count starts again once the hold ends";
  }
  EXPECT_TRUE(Events().empty()) << "nothing was opened, so nothing is logged";
}

TEST_F(ParentGateTest, AGrownUpHoldingTheButtonForThreeSecondsOpensTheStoreOnce) {
  // Kept for the release at the end, when the gate has closed and its button can no longer be
  // found by name.
  const engine::Vec2 button = HoldButton();
  Hold(game::ParentGate::HOLD_SECONDS / 2);
  EXPECT_NEAR(Progress(), 0.5f, 0.02f) << "the bar shows how far the hold has come";
  // Stops two frames short of the full time; the three frames below then carry the hold just past
  // it.
  h.StepSeconds(game::ParentGate::HOLD_SECONDS / 2 - 2 * SceneHarness::kFrame);
  EXPECT_TRUE(launcher.opened.empty());
  h.StepFrames(3);  // three seconds, give or take the rounding of a frame
  ASSERT_EQ(launcher.opened.size(), 1u);
  EXPECT_EQ(launcher.opened[0].rfind("market://details?id=", 0), 0u) << launcher.opened[0];
  EXPECT_FALSE(gate().IsOpen());
  // The pointer is still down during this second, which is what could open the store twice.
  h.StepSeconds(1);
  h.PointerUp(button);
  EXPECT_EQ(launcher.opened.size(), 1u) << "holding on does not open it again";
  EXPECT_EQ(Events(), std::vector<std::string>{"RateUsClicked"});
}

TEST_F(ParentGateTest, TheCloseButtonLeavesWithoutOpeningAndTheNextVisitStartsAfresh) {
  Hold(2);
  h.PointerUp(HoldButton());
  h.Tap(Named("CloseButton"));
  EXPECT_FALSE(gate().IsOpen());
  EXPECT_EQ(h.world().Find("HoldButton"), nullptr);
  EXPECT_TRUE(launcher.opened.empty());

  h.Tap(Named("RateButton"));
  // The gate is still the object found in the constructor: closing only hides it, and the rate
  // button shows it again.
  ASSERT_TRUE(gate().IsOpen());
  EXPECT_EQ(Progress(), 0);
  // The extra frame makes up for rounding in the summed frame times.
  Hold(game::ParentGate::HOLD_SECONDS + SceneHarness::kFrame);
  EXPECT_EQ(launcher.opened.size(), 1u) << "a full hold on the new visit passes";
}
