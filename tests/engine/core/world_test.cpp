#include "engine/core/world.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/scene_harness.h"

using namespace engine;
using testing_support::SceneHarness;

namespace {

// Writes to a list it does not own, and OnDisable and OnDestroy write too. The list must therefore
// outlive the component, including the teardown of the world.
struct Recorder : Component {
  std::vector<std::string>* calls;
  std::string label;
  Recorder(std::vector<std::string>* c, std::string l = "") : calls(c), label(std::move(l)) {}
  void Note(const char* what) { calls->push_back(label.empty() ? what : label + "." + what); }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
};

using Calls = std::vector<std::string>;

}  // namespace

TEST(World, LifecycleRunsInOrderAndStartOnce) {
  Calls calls;  // outlives the harness, whose teardown still reports
  SceneHarness h;
  h.LoadScene("S", [&](World& w) { w.CreateObject("a").AddComponent<Recorder>(&calls); });
  // Waking happened during the load. The first step brings Start and Update, the second only
  // Update.
  h.StepFrames(2);
  EXPECT_EQ(calls, (Calls{"Awake", "OnEnable", "Start", "Update", "Update"}));
}

TEST(World, SceneObjectsWakeOnlyAfterTheWholeSceneIsBuilt) {
  Calls calls;  // outlives the harness, whose teardown still reports
  SceneHarness h;
  h.LoadScene("S", [&](World& w) {
    w.CreateObject("a").AddComponent<Recorder>(&calls, "a");
    // Written by the scene builder itself, so its place ahead of "a.Awake" shows that adding a
    // component to a scene under construction does not wake it yet.
    calls.push_back("built a");
    w.CreateObject("b").AddComponent<Recorder>(&calls, "b");
  });
  EXPECT_EQ(calls, (Calls{"built a", "a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
}

TEST(World, HiddenObjectsGetNoCallsUntilShown) {
  Calls calls;  // outlives the harness, whose teardown still reports
  SceneHarness h;
  GameObject* child = nullptr;
  h.LoadScene("S", [&](World& w) {
    GameObject& parent = w.CreateObject("parent");
    // Hidden before the child exists. The child itself is never hidden, so it stays silent only
    // because of its parent.
    parent.SetActive(false);
    child = &w.CreateObject("child", &parent.transform());
    child->AddComponent<Recorder>(&calls);
  });
  h.StepFrames(1);
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(child->activeInHierarchy());
  child->parent()->SetActive(true);
  h.StepFrames(1);
  child->parent()->SetActive(false);
  // Adds nothing to the list: OnDisable was the last call, and a hidden object gets no Update.
  h.StepFrames(1);
  EXPECT_EQ(calls, (Calls{"Awake", "OnEnable", "Start", "Update", "OnDisable"}));
}

TEST(World, DestroyWaitsForTheFrameEndAndImmediateDoesNot) {
  Calls calls;  // outlives the harness, whose teardown still reports
  SceneHarness h;
  GameObject* a = nullptr;
  GameObject* b = nullptr;
  h.LoadScene("S", [&](World& w) {
    a = &w.CreateObject("a");
    a->AddComponent<Recorder>(&calls, "a");
    b = &w.CreateObject("b");
    b->AddComponent<Recorder>(&calls, "b");
  });
  Ref<GameObject> refA(a), refB(b);
  // Removes the waking calls, so the list below holds just what destruction and the last frame
  // cause.
  calls.clear();
  h.world().Destroy(*a);
  EXPECT_TRUE(refA);  // still there until the frame ends
  h.world().DestroyImmediate(*b);
  EXPECT_FALSE(refB);
  EXPECT_EQ(h.world().Find("b"), nullptr);
  h.StepFrames(1);
  EXPECT_FALSE(refA);
  // Object a is already marked for destruction but still gets its first Start and Update in this
  // frame. Object b was removed at once and never starts.
  EXPECT_EQ(calls, (Calls{"b.OnDisable", "b.OnDestroy", "a.Start", "a.Update", "a.OnDisable",
                          "a.OnDestroy"}));
}

TEST(World, FindByTagAndNameSkipHiddenObjects) {
  SceneHarness h;
  h.LoadScene("S", [&](World& w) {
    // The hidden twin is created first, so a search that ignored visibility would be likely to
    // return it.
    GameObject& hidden = w.CreateObject("twin");
    hidden.tag = "Pointer";
    hidden.SetActive(false);
    GameObject& shown = w.CreateObject("twin");
    shown.tag = "Pointer";
  });
  GameObject* found = h.world().FindWithTag("Pointer");
  ASSERT_NE(found, nullptr);
  EXPECT_TRUE(found->activeInHierarchy());
  EXPECT_EQ(h.world().FindGameObjectsWithTag("Pointer").size(), 1u);
  EXPECT_EQ(h.world().Find("twin"), found);
  EXPECT_EQ(h.world().FindWithTag("Nothing"), nullptr);
}

TEST(World, SceneChangeHappensAtFrameEndAndKeepsPersistentObjects) {
  Calls calls;  // outlives the harness, whose teardown still reports
  SceneHarness h;
  h.world().RegisterScene(
      "Next", [&](World& w) { w.CreateObject("fresh").AddComponent<Recorder>(&calls, "fresh"); });
  h.LoadScene("First", [&](World& w) {
    GameObject& kept = w.CreateObject("kept");
    w.DontDestroyOnLoad(kept);
    w.CreateObject("gone").AddComponent<Recorder>(&calls, "gone");
  });
  // Uses up the Start call of "gone", which leaves a plain Update for the frame that changes the
  // scene.
  h.StepFrames(1);
  calls.clear();
  h.world().LoadScene("Next");
  // The load is only requested so far; the old scene stays active and is updated once more.
  EXPECT_EQ(h.world().activeSceneName(), "First");
  h.StepFrames(1);
  EXPECT_EQ(h.world().activeSceneName(), "Next");
  EXPECT_NE(h.world().Find("kept"), nullptr);
  EXPECT_EQ(h.world().Find("gone"), nullptr);
  // The old scene is torn down completely before the new one wakes. "fresh" has no Start yet,
  // since the change comes at the end of the frame.
  EXPECT_EQ(calls, (Calls{"gone.Update", "gone.OnDisable", "gone.OnDestroy", "fresh.Awake",
                          "fresh.OnEnable"}));
}

TEST(World, FixedStepsFollowGameTimeNotFrames) {
  struct Counter : Component {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
  };
  SceneHarness h;
  Counter* counter = nullptr;
  h.LoadScene("S", [&](World& w) { counter = &w.CreateObject("c").AddComponent<Counter>(); });
  // 50 steps in one second means 0.02 s each. The second run gets five steps from every 0.1 s
  // frame, so the total depends on the time passed and not on the number of frames.
  h.StepFrames(60, 1.0f / 60);  // one second
  EXPECT_EQ(counter->steps, 50);
  h.StepFrames(10, 0.1f);  // another second in long frames
  EXPECT_EQ(counter->steps, 100);
}

TEST(Transform, ReparentingKeepsTheWorldPlace) {
  SceneHarness h;
  GameObject* a = nullptr;
  GameObject* b = nullptr;
  h.LoadScene("S", [&](World& w) {
    a = &w.CreateObject("a");
    a->transform().localPosition = {2, 1, 0};
    a->transform().localScale = {2, 2, 1};
    b = &w.CreateObject("b");
    b->transform().localPosition = {4, 5, 0};
  });
  // The local values are recomputed so that the world values stay: x becomes (4 - 2) / 2 = 1, and
  // the scale becomes 1 / 2 = 0.5.
  b->transform().SetParent(&a->transform());
  EXPECT_FLOAT_EQ(b->transform().position().x, 4);
  EXPECT_FLOAT_EQ(b->transform().position().y, 5);
  EXPECT_FLOAT_EQ(b->transform().localPosition.x, 1);
  EXPECT_FLOAT_EQ(b->transform().localScale.x, 0.5f);
  EXPECT_EQ(a->transform().Find("b"), &b->transform());
}

TEST(Ref, ReportsDestroyedComponentsAsMissing) {
  SceneHarness h;
  Recorder* r = nullptr;
  // Declared after the harness and so destroyed before it, which means the recorder must be gone
  // by the end of the test. DestroyImmediate below sees to that.
  Calls calls;
  h.LoadScene("S", [&](World& w) { r = &w.CreateObject("a").AddComponent<Recorder>(&calls); });
  Ref<Recorder> ref(r);
  EXPECT_EQ(ref.Get(), r);
  h.world().DestroyImmediate(*r);
  EXPECT_FALSE(ref);
  EXPECT_EQ(h.world().Find("a")->GetComponent<Recorder>(), nullptr);
}

// The answers GetComponent keeps follow every change of the object's components: one added,
// one destroyed at the frame's end or at once, the transform replaced.
TEST(GameObject, GetComponentFollowsTheComponentsAsTheyChange) {
  SceneHarness h;
  Calls calls;
  GameObject* a = nullptr;
  h.LoadScene("S", [&](World& w) { a = &w.CreateObject("a"); });
  // Asking before anything is added makes the later answers harder to get right: a remembered
  // "none" must be dropped once a component arrives.
  EXPECT_EQ(a->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(a->GetComponent<Camera>(), nullptr);
  EXPECT_EQ(a->GetComponent<Transform>(), &a->transform());
  EXPECT_EQ(a->GetComponent<RectTransform>(), nullptr);

  Recorder& first = a->AddComponent<Recorder>(&calls, "first");
  Recorder& second = a->AddComponent<Recorder>(&calls, "second");
  EXPECT_EQ(a->GetComponent<Recorder>(), &first);
  EXPECT_EQ(a->GetComponent<Component>(), &a->transform()) << "the transform comes first";
  EXPECT_EQ(a->GetComponent<Camera>(), nullptr);

  h.world().Destroy(first);
  EXPECT_EQ(a->GetComponent<Recorder>(), &first) << "until the frame's end";
  // The first recorder leaves at the end of this frame, and the lookup moves on to the next one of
  // the same type.
  h.StepFrames(1);
  EXPECT_EQ(a->GetComponent<Recorder>(), &second);
  h.world().DestroyImmediate(second);
  EXPECT_EQ(a->GetComponent<Recorder>(), nullptr);

  // Compared only before the replacement; afterwards the object has a different transform and this
  // pointer must not be relied on.
  const Transform* plain = &a->transform();
  EXPECT_EQ(a->GetComponent<Transform>(), plain);
  EXPECT_EQ(a->GetComponent<RectTransform>(), nullptr);
  // The object takes ownership of the new transform. The earlier null answer for RectTransform
  // must not survive the change.
  a->ReplaceTransform(std::make_unique<RectTransform>());
  ASSERT_NE(a->GetComponent<RectTransform>(), nullptr);
  EXPECT_EQ(a->GetComponent<RectTransform>(), &a->transform());
  EXPECT_EQ(a->GetComponent<Transform>(), &a->transform());
}

TEST(World, KeptObjectsStartBeforeTheScenesOwn) {
  // The run's shared services live on kept objects; a scene's components may read them in Start.
  Calls calls;
  SceneHarness h;
  h.LoadScene("S", [&](World& w) {
    w.CreateObject("scene").AddComponent<Recorder>(&calls, "scene");
    // Created after the scene's object, so its earlier Start cannot come from creation order.
    // Update shows no such priority: there the scene's object still goes first.
    GameObject& kept = w.CreateObject("kept");
    kept.AddComponent<Recorder>(&calls, "kept");
    w.DontDestroyOnLoad(kept);
  });
  calls.clear();
  h.StepFrames(1);
  EXPECT_EQ(calls, (Calls{"kept.Start", "scene.Start", "scene.Update", "kept.Update"}));
}

namespace {
// Keeps its work at the end of the frame it is told the game ends in.
struct KeepsAtQuit : Recorder {
  using Recorder::Recorder;
  void OnApplicationQuit() override {
    Note("OnApplicationQuit");
    StartCoroutine(KeepAtFrameEnd());
  }
  Routine KeepAtFrameEnd() {
    co_await EndOfFrame();
    Note("kept");
  }
};
}  // namespace

TEST(World, QuitTellsTheLiveComponentsAndRunsOneLastFrameForWhatTheyStart) {
  Calls calls;  // outlives the harness, whose teardown still reports
  SceneHarness h;
  h.LoadScene("S", [&](World& w) {
    w.CreateObject("live").AddComponent<KeepsAtQuit>(&calls, "live");
    GameObject& hidden = w.CreateObject("hidden");
    hidden.AddComponent<KeepsAtQuit>(&calls, "hidden");
    hidden.SetActive(false);
  });
  h.StepFrames(1);
  calls.clear();
  const double time = h.world().clock().time;
  h.world().Quit();
  EXPECT_EQ(calls, (Calls{"live.OnApplicationQuit", "live.Update", "live.kept"}));
  EXPECT_DOUBLE_EQ(h.world().clock().time, time);  // the last frame takes no time
}
