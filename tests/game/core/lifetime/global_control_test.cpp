#include "game/core/lifetime/global_control.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "tests/support/scene_harness.h"

using namespace engine;
using testing_support::SceneHarness;

namespace {

struct StartCounter : Component {
  int* starts;
  explicit StartCounter(int* s) : starts(s) {}
  void Start() override { ++*starts; }
};

}  // namespace

TEST(GlobalControl, KeepsOneObjectPerTagAcrossSceneLoads) {
  SceneHarness h;
  int starts = 0;
  h.world().RegisterScene("Menu", [&](World& w) {
    GameObject& manager = w.CreateObject("Manager");
    manager.tag = "DataManager";
    manager.AddComponent<game::GlobalControl>();
    manager.AddComponent<StartCounter>(&starts);
    GameObject& music = w.CreateObject("Music");
    music.tag = "BGMusicAudioSource";
    music.AddComponent<game::GlobalControl>();
  });
  h.LoadScene("Menu");
  h.StepFrames(1);
  GameObject* first = h.world().FindWithTag("DataManager");
  h.world().LoadScene("Menu");
  h.StepFrames(2);

  EXPECT_EQ(h.world().FindGameObjectsWithTag("DataManager"), std::vector<GameObject*>{first});
  EXPECT_EQ(h.world().FindGameObjectsWithTag("BGMusicAudioSource").size(), 1u);
  EXPECT_EQ(starts, 1);  // the copy was removed before it could start
  EXPECT_TRUE(first->IsPersistent());
}

TEST(GlobalControl, EachRunOfTheGameStartsWithNoKeptObjects) {
  for (int run = 0; run < 2; ++run) {
    SceneHarness h;
    h.LoadScene("S", [](World& w) {
      GameObject& o = w.CreateObject("Manager");
      o.tag = "DataManager";
      o.AddComponent<game::GlobalControl>();
    });
    EXPECT_NE(h.world().FindWithTag("DataManager"), nullptr) << "run " << run;
  }
}

TEST(DontDestroy, KeepsEveryCopy) {
  SceneHarness h;
  h.LoadScene("S", [](World& w) { w.CreateObject("Kept").AddComponent<game::DontDestroy>(); });
  h.world().LoadScene("S");
  h.StepFrames(1);
  int kept = 0;
  h.world().ForEachObject([&](GameObject& o) { kept += o.name == "Kept"; });
  EXPECT_EQ(kept, 2);
}
