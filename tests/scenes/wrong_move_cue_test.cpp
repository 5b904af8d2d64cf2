// A wrong move shows on the screen in every activity, with the sound off: the pixels around the
// piece, card or tapped point change and keep moving for at least 0.3 s, and nothing of a right
// move's look (its bursts) appears. Drawn for real by the SDL renderer on the offscreen driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/backend/platform.h"
#include "engine/backend/sdl_image_codec.h"
#include "engine/backend/sdl_render_backend.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/render/particle_burst.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_raycast.h"
#include "game/core/play/single_dialog_manager.h"
#include "game/core/progress/data_manager.h"
#include "game/core/registry/activity_registry.h"
#include "scenes/puzzle/play_scene.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/support/game_services.h"
#include "tests/support/level_play.h"
#include "tests/support/scene_harness.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using game::ActivityID;
using testing_support::SceneHarness;

// The wrong moves: each activity's level play gives one (tests/game/activities/<name>/
// level_play.cpp).
std::vector<testing_support::LevelPlay> WithWrongMoves() {
  std::vector<testing_support::LevelPlay> plays;
  for (const testing_support::LevelPlay& play : testing_support::RegisteredLevelPlays())
    if (play.wrongMove.make) plays.push_back(play);
  return plays;
}

class WrongMoveCue : public ::testing::TestWithParam<testing_support::LevelPlay> {
 protected:
  WrongMoveCue() {
    engine::World& w = h.world();
    engine::PlatformOptions options;
    options.display = engine::DisplayMode::Headless;
    options.vsync = false;
    options.resourceDir = PG_RESOURCE_DIR;
    platform = engine::SetUpPlatform(w, options);
    testing_support::InstallPlatformStandIns(w);
    testing_support::InstallGameContent(w, folder.path(), codec);
    w.RegisterScene(game::SingleDialogManager::MENU_SCENE,
                    [](engine::World& world) { game::DataManager::CreateObject(world); });
    h.LoadScene(game::SingleDialogManager::MENU_SCENE);
    h.StepFrames(1);
  }

  void Open(ActivityID id, int level) {
    game::GameData& data = game::DataManager::Find(h.world())->data;
    data.activeActivityID = id;
    data.GetActivityData(id).currentLevel = level;
    const game::ActivityDescriptor* entry = game::FindPlayableActivity(id);
    ASSERT_NE(entry, nullptr);
    h.LoadScene("PlayScene", [entry](engine::World& w) {
      scenes::BuildPlaySceneWith(w, {entry, 1});
    });
    h.StepSeconds(1.5);  // dealt, laid out, faded in far enough
  }

  // The screen as the next frame draws it.
  engine::TexturePtr Shot() {
    const std::filesystem::path path = folder.path() / ("shot" + std::to_string(_shots++) + ".png");
    std::string failure = "not drawn";
    platform.sdl->RequestScreenshot(path.string(), [&](const std::string& why) { failure = why; });
    h.world().frames().RequestFrame();
    h.StepFrames(1);
    EXPECT_EQ(failure, "");
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    return codec.Decode(bytes, path.filename().string());
  }

  // Pixels of the box around the point that differ plainly between the two shots.
  static int Changed(const engine::Texture& a, const engine::Texture& b, Vec2 at) {
    constexpr int HALF = 90, PLAIN = 40;
    int changed = 0;
    for (int y = std::max(0, int(at.y) - HALF); y < std::min(a.height, int(at.y) + HALF); ++y)
      for (int x = std::max(0, int(at.x) - HALF); x < std::min(a.width, int(at.x) + HALF); ++x) {
        const std::size_t i = (static_cast<std::size_t>(y) * a.width + x) * 4;
        int most = 0;
        for (int c = 0; c < 3; ++c)
          most = std::max(most, std::abs(a.pixels[i + c] - b.pixels[i + c]));
        changed += most > PLAIN;
      }
    return changed;
  }

  SceneHarness h;
  testing_support::TempFolder folder;
  engine::SdlImageCodec codec;
  engine::Platform platform;
  int _shots = 0;
};

TEST_P(WrongMoveCue, ShowsAroundTheMoveForAtLeastAThirdOfASecondAndLooksNothingLikePraise) {
  if (!platform.sdl) GTEST_SKIP() << "no accelerated SDL renderer on the offscreen driver here";
  const testing_support::LevelPlay& play = GetParam();
  h.world().random().Seed(20270103);
  Open(play.id, play.wrongMove.level);
  ASSERT_FALSE(HasFatalFailure());
  const engine::TexturePtr rest = Shot();
  const Vec2 at = play.wrongMove.make(h);
  ASSERT_FALSE(HasFatalFailure());
  constexpr int PLAINLY = 12;  // pixels of the box
  const double start = h.time();
  while (h.time() - start < 0.3) {
    h.StepSeconds(0.05);
    // A shake jitters: one of two frames in a row may happen to stand near the rest pose.
    const int first = Changed(*rest, *Shot(), at);
    EXPECT_GT(std::max(first, Changed(*rest, *Shot(), at)), PLAINLY)
        << "at " << h.time() - start << " s";
  }
  h.world().ForEachObject([](GameObject& o) {
    if (const auto* burst = o.GetComponent<engine::ParticleBurst>())
      EXPECT_FALSE(burst->isPlaying()) << o.name << ": a right move's burst";
  });
}

INSTANTIATE_TEST_SUITE_P(EveryActivity, WrongMoveCue, ::testing::ValuesIn(WithWrongMoves()),
                         [](const ::testing::TestParamInfo<testing_support::LevelPlay>& info) {
                           return std::string(game::ActivityIDName(info.param.id));
                         });

}  // namespace
