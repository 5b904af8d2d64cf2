// Scripts run against a small scene on the simulated clock: the runner's input goes into the
// same input state the window feeds, and what it reads of the screen comes from the frame the
// renderer has just drawn.
#include "app/script/script_runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/recording_renderer.h"
#include "engine/render/render_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/engine/ui/ui_fixtures.h"
#include "tests/support/scene_harness.h"

using namespace engine;
using app::script::Command;
using app::script::ReadScript;
using app::script::ScriptDevice;
using app::script::ScriptError;
using app::script::ScriptKey;
using app::script::ScriptRunner;

namespace {

// Feeds the harness's input state, as the window's event pump does.
class InputDevice : public ScriptDevice {
 public:
  explicit InputDevice(InputState& input) : _input(input) {}
  void SendPointer(Pointer action, Vec2 screen) override {
    if (action == Pointer::Move)
      _input.MouseMoved(screen);
    else
      _input.MouseButton(0, action == Pointer::Down, screen);
  }
  void SendKey(ScriptKey key, bool down) override {
    if (key == ScriptKey::Escape) _input.Key(KeyCode::Escape, down);
  }
  void RequestScreenshot(const std::string& path, engine::ScreenshotDone) override {
    screenshots.push_back(path);
  }
  std::vector<std::string> screenshots;

 private:
  InputState& _input;
};

// Counts the back key's presses, and the frame of the first.
struct BackKeyWatcher : Component {
  int presses = 0;
  int firstFrame = -1;
  void Update() override {
    if (!Input::GetKeyDown(KeyCode::Escape)) return;
    if (presses++ == 0) firstFrame = World::Current().clock().frameCount;
  }
};

class ScriptRunnerTest : public ::testing::Test {
 protected:
  void SetUpScene(int width, int height) {
    harness = std::make_unique<SceneHarness>();
    clicks = 0;
    events.clear();
    World& w = h().world();
    w.Get<Screen>()->width = width;
    w.Get<Screen>()->height = height;
    w.Add(std::make_unique<RenderSystem>(std::make_unique<RecordingRenderer>()));
    w.RegisterScene("Board", [this](World& world) { Build(world); });
    h().LoadScene("Board");
  }

  // Reference 1280 x 768: a picture across the top left, a button in the middle with a label
  // over it, a drag pad at the right, and a hidden button.
  void Build(World& w) {
    w.CreateObject("Camera").AddComponent<Camera>();
    Canvas& canvas = ui_fixtures::MakeCanvas(w, "Board");
    // Laid out as the scenes lay their canvases: the whole reference inside the layout area.
    canvas.screenMatchMode = ScreenMatchMode::Expand;
    canvas.fitLayoutArea = true;
    Transform& root = canvas.transform();
    GameObject& picture = ui_fixtures::MakeImage(w, root, "Picture", {-440, 284}, {400, 200});
    auto texture = Texture::Create("star", 4, 4, Color::White());
    texture->resourcePath = "Feedback/star";
    picture.GetComponent<Image>()->sprite = Sprite::FromTexture(texture);
    picture.GetComponent<Image>()->color = Color::Rgb(0xFF8000, 0.5f);

    GameObject& go = ui_fixtures::MakeImage(w, root, "Go", {0, 0}, {200, 100});
    go.AddComponent<Button>().onClick.AddListener([this] { ++clicks; });
    GameObject& label = ui_fixtures::MakeImage(w, go.transform(), "Label", {0, 0}, {200, 100});
    w.DestroyImmediate(*label.GetComponent<Image>());
    label.AddComponent<Text>().text = "Go!";
    label.GetComponent<Text>()->raycastTarget = false;

    GameObject& pad = ui_fixtures::MakeImage(w, root, "Pad", {440, 0}, {300, 300});
    pad.AddComponent<ui_fixtures::EventLog>(&events);
    GameObject& hidden = ui_fixtures::MakeImage(w, root, "Hidden", {0, -300}, {100, 100});
    hidden.AddComponent<Button>();
    hidden.SetActive(false);
    watcher = &w.CreateObject("Keys").AddComponent<BackKeyWatcher>();
  }

  // Runs the script to its end on fixed frames; the runner's exit status.
  int Run(const std::string& text) {
    ScriptError error;
    auto commands = ReadScript(text, error);
    EXPECT_TRUE(commands) << error.reason;
    if (!commands) return -1;
    InputDevice device(h().input());
    ScriptRunner runner(std::move(*commands), h().world(), *h().world().Get<RenderSystem>(),
                        device);
    while (runner.BeforeFrame(SceneHarness::kFrame)) {
      h().world().Step(SceneHarness::kFrame);
      runner.AfterFrame();
    }
    if (runner.error()) failure = *runner.error();
    screenshots = device.screenshots;
    return runner.exitStatus();
  }

  static nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
  }

  using SceneHarness = testing_support::SceneHarness;
  SceneHarness& h() { return *harness; }
  std::unique_ptr<SceneHarness> harness;
  testing_support::TempFolder folder;
  int clicks = 0;
  std::vector<std::string> events;
  BackKeyWatcher* watcher = nullptr;
  ScriptError failure;
  std::vector<std::string> screenshots;
};

// The same script, the same taps and the same dump at any window size.
TEST_F(ScriptRunnerTest, TapsAndDumpsInReferenceCoordinatesAtEveryScreenSize) {
  const struct {
    int width, height;
  } screens[] = {{1280, 768}, {1920, 1152}, {2560, 1080}, {800, 1280}};
  for (const auto& screen : screens) {
    SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
    SetUpScene(screen.width, screen.height);
    const auto dump = folder.path() / "scene.json";
    ASSERT_EQ(Run("tap 640 384\ntap-object Go\ntap 10 10\ndump-scene " + dump.string()), 0)
        << failure.reason;
    EXPECT_EQ(clicks, 2);

    const nlohmann::json scene = ReadJson(dump);
    EXPECT_EQ(scene["scene"], "Board");
    EXPECT_EQ(scene["frame"], h().world().clock().frameCount);
    std::vector<std::string> paths;
    for (const auto& o : scene["objects"]) paths.push_back(o["path"]);
    // Drawn order, topmost last; the hidden button is not on screen.
    EXPECT_EQ(paths, (std::vector<std::string>{"Board/Picture", "Board/Go", "Board/Go/Label",
                                               "Board/Pad"}));
    const auto& picture = scene["objects"][0];
    EXPECT_EQ(picture["rect"], nlohmann::json({0, 0, 400, 200}));
    EXPECT_EQ(picture["sprite"], "Feedback/star");
    EXPECT_EQ(picture["text"], nullptr);
    EXPECT_EQ(picture["color"], "#FF800080");
    EXPECT_EQ(picture["interactable"], false);
    const auto& go = scene["objects"][1];
    EXPECT_EQ(go["rect"], nlohmann::json({540, 334, 200, 100}));
    EXPECT_EQ(go["sprite"], nullptr);
    EXPECT_EQ(go["interactable"], true);
    EXPECT_EQ(scene["objects"][2]["text"], "Go!");
    EXPECT_EQ(scene["objects"][3]["interactable"], true);  // handles the pointer itself
  }
}

TEST_F(ScriptRunnerTest, WaitsAndDragsRunOnTheGameClock) {
  SetUpScene(1280, 768);
  const int start = h().world().clock().frameCount;
  ASSERT_EQ(Run("wait 1\nframes 3\ndrag-object Pad Go 0.5\nkey Escape\nscreenshot shot.png"), 0)
      << failure.reason;
  // 60 frames of waiting, 3 frames, then a press, 30 frames of moves and a release, a key
  // pressed and let go, and the frame of the screenshot.
  EXPECT_EQ(h().world().clock().frameCount - start, 60 + 3 + 1 + 30 + 1 + 2 + 1);
  EXPECT_EQ(watcher->presses, 1);
  EXPECT_EQ(watcher->firstFrame, start + 60 + 3 + 32 + 1);
  EXPECT_EQ(screenshots, std::vector<std::string>{"shot.png"});
  ASSERT_FALSE(events.empty());
  const auto count = [&](const char* event) {
    return std::count(events.begin(), events.end(), event);
  };
  EXPECT_EQ(events.front(), "Pad.enter");
  EXPECT_EQ(count("Pad.down"), 1);
  EXPECT_EQ(count("Pad.beginDrag"), 1);
  EXPECT_GE(count("Pad.drag"), 25);
  EXPECT_EQ(count("Pad.endDrag"), 1);
  EXPECT_EQ(count("Pad.click"), 0);
  EXPECT_EQ(clicks, 0);  // a drag that ends on the button is no click
}

TEST_F(ScriptRunnerTest, AFailedLineStopsTheScriptWithItsNumberAndStatusThree) {
  const struct {
    const char* script;
    int line;
    const char* reason;
  } cases[] = {
      {"wait 0.1\ntap-object Nowhere\ntap-object Go", 2, "no object \"Nowhere\" on screen"},
      {"tap-object Hidden", 1, "no object \"Hidden\" on screen"},
      {"tap-object Board/Go/Missing", 1, "no object \"Board/Go/Missing\""},
      {"drag-object Pad Nowhere 1", 1, "no object \"Nowhere\""},
      {"expect-scene Board\n\nexpect-scene Menu\ntap-object Go", 3,
       "expected the scene \"Menu\", the scene is \"Board\""},
      {"dump-scene /nonexistent-folder/scene.json\ntap-object Go", 1,
       "cannot write /nonexistent-folder/scene.json (open): No such file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    SetUpScene(1280, 768);
    EXPECT_EQ(Run(c.script), ScriptRunner::kFailed);
    EXPECT_EQ(failure.line, c.line);
    EXPECT_NE(failure.reason.find(c.reason), std::string::npos) << failure.reason;
    EXPECT_EQ(clicks, 0);  // nothing after the failed line runs
  }
}

TEST_F(ScriptRunnerTest, QuitEndsTheScriptAndPathsFindObjectsByTheirParents) {
  SetUpScene(1280, 768);
  EXPECT_EQ(Run("tap-object Board/Go\ntap-object Go/Label\nquit\ntap-object Go"), 0);
  EXPECT_EQ(clicks, 2);  // the label lets the pointer through to the button
}

}  // namespace
