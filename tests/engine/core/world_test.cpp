#include "engine/core/world.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Recorder : Component {
  std::vector<std::string>* calls;
  explicit Recorder(std::vector<std::string>* c) : calls(c) {}
  void Awake() override { calls->push_back("Awake"); }
  void OnEnable() override { calls->push_back("OnEnable"); }
  void Start() override { calls->push_back("Start"); }
  void Update() override { calls->push_back("Update"); }
  void OnDisable() override { calls->push_back("OnDisable"); }
  void OnDestroy() override { calls->push_back("OnDestroy"); }
};

}  // namespace

TEST(World, LifecycleRunsInOrder) {
  World world;
  std::vector<std::string> calls;
  world.RegisterScene("S", [&](World& w) { w.CreateObject("a").AddComponent<Recorder>(&calls); });
  world.LoadSceneNow("S");
  world.Step(1 / 60.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"Awake", "OnEnable", "Start", "Update"}));
}
