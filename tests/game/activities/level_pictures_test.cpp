// What each activity says a level shows must cover what its build then asks for: the menu and
// the win dialog decode those pictures ahead, so a picture the declaration forgets is decoded
// in the frame that builds the level, and one it names wrongly is decoded for nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/io/resources.h"
#include "game/core/registry/activity_registry.h"
#include "tests/game/core/play/play_shell_fixture.h"

namespace {

struct LevelCase {
  game::ActivityDescriptor activity;
  int level;
};

void PrintTo(const LevelCase& c, std::ostream* out) {
  *out << game::ActivityIDName(c.activity.id) << " level " << c.level;
}

std::vector<LevelCase> EveryActivityAtTwoLevels() {
  std::vector<LevelCase> cases;
  // Level 12 is past memory's fixed table and on the square puzzle's big board.
  for (const game::ActivityDescriptor& entry : game::PlayableActivities())
    for (const int level : {0, 12}) cases.push_back({entry, level});
  return cases;
}

bool SharedByThePlayScene(const std::string& path) {
  return path.starts_with("UI/") || path.starts_with("Feedback/");
}

class LevelPictures : public play_test::PlayShellTest,
                      public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelPictures, NameEveryPictureTheLevelsBuildAsksFor) {
  const game::ActivityDescriptor& entry = GetParam().activity;
  const int level = GetParam().level;
  ASSERT_NE(entry.levelPictures, nullptr);
  PickActivity(entry.id, level, /*adsOn=*/false);
  const std::vector<std::string> named =
      entry.levelPictures(h.world(), data().GetActivityData(entry.id), level);
  const std::set<std::string> declared(named.begin(), named.end());

  auto& resources = *h.world().Get<engine::Resources>();
  for (const std::string& path : declared) {
    // A table may name a picture with its extension, as Resources accepts.
    const std::filesystem::path file = resources.root() / path;
    EXPECT_TRUE(std::filesystem::is_regular_file(file) ||
                std::filesystem::exists(file.string() + ".png") ||
                std::filesystem::exists(file.string() + ".jpg"))
        << path << " is named but is no picture";
  }

  LoadPanelScene(entry.id, entry.buildPanel, [](engine::GameObject&) {});
  const std::set<std::string> builtWithPanel = resources.picturesUsedBy("PlayScene");
  // The panel shows, the level is dealt (the maze lays a tile a frame) and its timer starts.
  h.StepSeconds(2);
  std::set<std::string> askedByLevel;
  for (const std::string& path : resources.picturesUsedBy("PlayScene"))
    if (!builtWithPanel.contains(path) && !SharedByThePlayScene(path)) askedByLevel.insert(path);

  for (const std::string& path : askedByLevel)
    EXPECT_TRUE(declared.contains(path)) << path << " is shown but not named";
  EXPECT_FALSE(askedByLevel.empty()) << "the level showed none of its own pictures";
}

INSTANTIATE_TEST_SUITE_P(EveryActivity, LevelPictures,
                         ::testing::ValuesIn(EveryActivityAtTwoLevels()),
                         [](const ::testing::TestParamInfo<LevelCase>& info) {
                           return std::string(game::ActivityIDName(info.param.activity.id)) +
                                  "_level" + std::to_string(info.param.level);
                         });

}  // namespace
