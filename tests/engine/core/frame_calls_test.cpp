// Per-frame calls are opt-in per component type, while Start reaches every component.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "tests/support/scene_harness.h"

using namespace engine;
using testing_support::SceneHarness;

namespace {

using Calls = std::vector<std::string>;

// Starts, and takes no per-frame call.
struct StartOnly : Component {
  Calls* calls;
  explicit StartOnly(Calls* c) : calls(c) {}
  void Start() override { calls->push_back("Start"); }
};

struct Updating : Component {
  Calls* calls;
  explicit Updating(Calls* c) : calls(c) {}
  void Update() override { calls->push_back("Update"); }
};

// Takes its base's Update without declaring one of its own.
struct UpdatingByItsBase : Updating {
  using Updating::Updating;
};

struct EveryPhase : Component {
  Calls* calls;
  explicit EveryPhase(Calls* c) : calls(c) {}
  void FixedUpdate() override { calls->push_back("FixedUpdate"); }
  void Update() override { calls->push_back("Update"); }
  void LateUpdate() override { calls->push_back("LateUpdate"); }
};

}  // namespace

TEST(FrameCalls, ATypeTakesThePhasesItOrABaseOfItsOwnDefines) {
  EXPECT_EQ(Component::PhasesOf<StartOnly>(), 0);
  EXPECT_EQ(Component::PhasesOf<Updating>(), Component::kUpdate);
  EXPECT_EQ(Component::PhasesOf<UpdatingByItsBase>(), Component::kUpdate);
  EXPECT_EQ(Component::PhasesOf<EveryPhase>(),
            Component::kFixedUpdate | Component::kUpdate | Component::kLateUpdate);
}

TEST(FrameCalls, EachPhaseReachesTheTypesThatTakeItInOrder) {
  Calls calls;  // outlives the harness
  SceneHarness h;
  h.LoadScene("S", [&](World& w) {
    GameObject& o = w.CreateObject("o");
    o.AddComponent<EveryPhase>(&calls);
    o.AddComponent<UpdatingByItsBase>(&calls);
  });
  h.StepFrames(1, 0.02f);  // one frame of one fixed step
  EXPECT_EQ(calls, (Calls{"FixedUpdate", "Update", "Update", "LateUpdate"}));
}

// A component with no per-frame calls still starts, however it comes to life: built with the
// scene, added later, enabled later, or on an object shown later.
TEST(FrameCalls, ComponentsWithoutFrameCallsStillStartWheneverTheyGoLive) {
  Calls calls;  // outlives the harness
  SceneHarness h;
  StartOnly* disabled = nullptr;
  GameObject* hidden = nullptr;
  h.LoadScene("S", [&](World& w) {
    w.CreateObject("built").AddComponent<StartOnly>(&calls);
    disabled = &w.CreateObject("disabled").AddComponent<StartOnly>(&calls);
    disabled->SetEnabled(false);
    hidden = &w.CreateObject("hidden");
    hidden->AddComponent<StartOnly>(&calls);
    hidden->SetActive(false);
  });
  h.StepFrames(3);
  EXPECT_EQ(calls.size(), 1u);

  h.world().CreateObject("added").AddComponent<StartOnly>(&calls);
  h.StepFrames(3);
  EXPECT_EQ(calls.size(), 2u);

  disabled->SetEnabled(true);
  h.StepFrames(3);
  EXPECT_EQ(calls.size(), 3u);

  hidden->SetActive(true);
  h.StepFrames(1);
  EXPECT_EQ(calls.size(), 4u);
}
