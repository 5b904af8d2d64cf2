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

// Two runs of the game alive at once, as the tests and a restart of the game make them: each
// keeps its own objects. Were the kept list the program's, the second run's copy would find the
// first run's object of its tag still alive and remove itself.
TEST(GlobalControl, EachRunOfTheGameStartsWithNoKeptObjects) {
  auto scene = [](World& w) {
    GameObject& o = w.CreateObject("Manager");
    o.tag = "DataManager";
    o.AddComponent<game::GlobalControl>();
  };
  SceneHarness first;
  first.LoadScene("S", scene);
  SceneHarness second;
  second.LoadScene("S", scene);
  second.StepFrames(1);
  first.StepFrames(1);
  GameObject* kept = second.world().FindWithTag("DataManager");
  ASSERT_NE(kept, nullptr);
  EXPECT_TRUE(kept->IsPersistent());
  ASSERT_NE(first.world().FindWithTag("DataManager"), nullptr);
  EXPECT_NE(first.world().FindWithTag("DataManager"), kept);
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
