// An activity that exists only in this file, added the way any new activity is added: one
// descriptor (its id, name, stored key, record type, tile, panel and level pictures) and, for the
// tests, its level play, both registered from here. Nothing else in the program or the tests
// names it, yet the menu shows its tile, the play scene builds its panel, the win dialog records
// its stars and the progress record stores its record under its own key and reads it back after
// a restart.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl_image_codec.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/io/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builders.h"
#include "game/activities/kit/activity_manager.h"
#include "game/activities/kit/panel_root.h"
#include "game/core/play/dialog_manager.h"
#include "game/core/play/win_dialog_manager.h"
#include "game/core/progress/activity_data.h"
#include "game/core/progress/game_data_json.h"
#include "game/core/registry/activity_registry.h"
#include "game/core/sound/sounds_player.h"
#include "scenes/scene_list.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/support/game_run.h"
#include "tests/support/level_play.h"

namespace {

using engine::GameObject;
using testing_support::GameRun;
using testing_support::SceneHarness;

// The first value no activity of the program has.
constexpr game::ActivityID FIND_THE_STAR = static_cast<game::ActivityID>(13);

// Its record: three levels and a count of its own, stored after the base fields.
class FindTheStarData : public game::ActivityData {
 public:
  FindTheStarData() { numLevels = 3; }
  int32_t starsFound = 0;

 protected:
  void WriteOwnFields(game::RecordWriter& writer) const override {
    writer.Int("starsFound", starsFound);
  }
  void ReadOwnFields(game::RecordReader& reader) override { reader.Int("starsFound", starsFound); }
};

// Level n lays n + 2 cards in a row, one of them the star; a tap on the star wins the level.
class FindTheStarManager : public game::ActivityManager {
 public:
  FindTheStarManager() : ActivityManager(FIND_THE_STAR) {}

  engine::Ref<GameObject> star;

  void BuildLevel() override {
    for (const engine::Ref<GameObject>& card : _cards)
      if (card) world().DestroyImmediate(*card);
    _cards.clear();
    _won = false;
    const int count = Level() + 2;
    for (int i = 0; i < count; ++i) {
      const bool isStar = i == count - 1 - Level() % count;
      const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * 220;
      engine::Button& card = engine::ui_build::PictureButton(
          world(), transform(), isStar ? "Star" : "Card", isStar ? STAR : CARD, {x, 0}, {180, 180},
          engine::ui_build::Bind(*this, [isStar](FindTheStarManager& m) { m.Tapped(isStar); }));
      _cards.emplace_back(card.gameObject());
      if (isStar) star = engine::Ref<GameObject>(card.gameObject());
    }
  }

  static constexpr const char* STAR = "Feedback/star";
  static constexpr const char* CARD = "Feedback/star_empty";

 private:
  void Tapped(bool isStar) {
    if (!isStar || _won) return;
    _won = true;
    if (auto* record = Record<FindTheStarData>()) ++record->starsFound;
    if (game::SoundsPlayer* sounds = game::SoundsPlayer::Find(world())) sounds->PlayWinSound();
    contract.ShowWin(0.5f);
  }

  std::vector<engine::Ref<GameObject>> _cards;
  bool _won = false;
};

GameObject& BuildFindTheStarPanel(const game::PanelContext& context) {
  return game::BuildPanelRoot<FindTheStarManager>(context, "FindTheStarPanel").gameObject();
}

std::vector<std::string> FindTheStarLevelPictures(engine::World&, const game::ActivityData&, int) {
  return {FindTheStarManager::STAR, FindTheStarManager::CARD};
}

constexpr game::ActivityDescriptor FIND_THE_STAR_ACTIVITY = {
    .id = FIND_THE_STAR,
    .name = "FIND_THE_STAR",
    .storedKey = "findTheStarData",
    .record = game::RecordTypeOf<FindTheStarData>(),
    .tilePicture = "Feedback/star",
    .buildPanel = &BuildFindTheStarPanel,
    .levelPictures = &FindTheStarLevelPictures,
};

void SolveFindTheStar(SceneHarness& h) {
  auto* manager = testing_support::ExpectShown<FindTheStarManager>(h);
  ASSERT_NE(manager, nullptr);
  ASSERT_NE(manager->star.Get(), nullptr);
  h.Tap(*manager->star);
}

std::vector<testing_support::RightMove> FindTheStarRightMoves(SceneHarness& h) {
  std::vector<testing_support::RightMove> moves;
  if (const auto* manager = testing_support::ShownNow<FindTheStarManager>(h))
    testing_support::AddTap(h, moves, manager->star.Get());
  return moves;
}

// The text of the record under its key in a stored text, from its opening brace to its closing
// one (the records hold no braces in their texts).
std::string StoredObject(const std::string& text, const std::string& key) {
  const size_t start = text.find("\"" + key + "\":{");
  if (start == std::string::npos) return "";
  const size_t open = start + key.size() + 3;  // "key":{
  size_t at = open + 1, depth = 1;
  for (; at < text.size() && depth > 0; ++at)
    depth += text[at] == '{' ? 1 : text[at] == '}' ? -1 : 0;
  return text.substr(open, at - open);
}

}  // namespace

TEST(AddedActivity, RegisteredFromItsOwnFileItIsPlayedThroughTheMenusAndStoredUnderItsOwnKey) {
  const game::ActivityRegistration activity(FIND_THE_STAR_ACTIVITY);
  const testing_support::LevelPlayRegistration play(
      {FIND_THE_STAR, &SolveFindTheStar, &FindTheStarRightMoves});
  testing_support::TempFolder folder;
  engine::SdlImageCodec codec;
  constexpr std::uint64_t kSeed = 20270104;
  int stars = 0;
  {
    GameRun run(folder.path(), codec, kSeed);
    run.OpenMenu();
    run.OpenLevelPages(FIND_THE_STAR);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_NE(run.Shown("Level2"), nullptr) << "its three levels are on the page";
    EXPECT_EQ(run.Shown("Level3"), nullptr);
    run.Tap("Level0");
    run.WaitFor(scenes::kPlayScene);
    run.h.StepFrames(2);
    ASSERT_NE(run.world().FindObjectOfType<FindTheStarManager>(), nullptr)
        << "the play scene built its panel";
    EXPECT_EQ(testing_support::RightMovesNow(run.h, FIND_THE_STAR).size(), 1u);

    testing_support::FindLevelSolver(FIND_THE_STAR)(run.h);
    game::WinDialogManager* opened = run.WinDialogOpened("the star was found");
    ASSERT_NE(opened, nullptr);
    game::WinDialogManager& win = *opened;
    run.h.StepSeconds(3);
    stars = testing_support::StarsShown(win);
    EXPECT_GE(stars, 1);
    run.h.Tap(run.Named("MenuButton", &win.gameObject()));
    run.CloseAdIfShown();
    run.WaitFor(scenes::kActivityMenuScene);
    run.h.StepSeconds(2.5);

    const auto& record = run.data().RecordOf<FindTheStarData>(FIND_THE_STAR);
    ASSERT_EQ(record.levelsData.levelsData.size(), 1u);
    EXPECT_EQ(record.levelsData.levelsData[0].starsCollected, stars);
    EXPECT_EQ(record.currentLevel, 1);
    EXPECT_EQ(record.starsFound, 1);
    EXPECT_EQ(run.data().GetTotalStars(), stars);
    EXPECT_EQ(run.Named("StarCount").GetComponent<engine::Text>()->text, std::to_string(stars));
  }
  // Stored under its own key, after the records stored before the menu's flags, with its own
  // field after the base ones; the program's records keep their places around it.
  const std::string text = engine::SettingsStore(folder.path()).GetString("jsonDatav15");
  const std::string own = StoredObject(text, "findTheStarData");
  EXPECT_EQ(own, "{\"currentLevel\":1,\"starCollected\":" + std::to_string(stars) +
                     ",\"numLevels\":3,\"levelsData\":{\"levelsData\":[{\"levelNum\":0,\"played\":"
                     "true,\"starsCollected\":" +
                     std::to_string(stars) + "}]},\"starsFound\":1}");
  EXPECT_NE(text.find("\"mathMazeActivityData\":" + StoredObject(text, "mathMazeActivityData") +
                      ",\"findTheStarData\":" + own + ",\"isActiveActivityGainedStras\":"),
            std::string::npos)
      << text;
  {
    GameRun restarted(folder.path(), codec, kSeed);
    const auto& record = restarted.data().RecordOf<FindTheStarData>(FIND_THE_STAR);
    EXPECT_EQ(record.currentLevel, 1);
    EXPECT_EQ(record.starsFound, 1);
    EXPECT_EQ(restarted.data().GetTotalStars(), stars);
    restarted.OpenMenu();
    GameObject& tile = restarted.Named(GameRun::TileName(FIND_THE_STAR));
    EXPECT_EQ(restarted.Named("LevelText", &tile).GetComponent<engine::Text>()->text, "2");
  }
}

TEST(AddedActivity, IsGoneWithItsRegistrationAndAnIdTakenTwiceIsRefused) {
  {
    const game::ActivityRegistration activity(FIND_THE_STAR_ACTIVITY);
    EXPECT_EQ(game::ActivityIDName(FIND_THE_STAR), "FIND_THE_STAR");
    EXPECT_EQ(game::PlayableActivities().back().id, FIND_THE_STAR) << "its tile comes last";
    EXPECT_THROW(game::ActivityRegistration again(FIND_THE_STAR_ACTIVITY), std::logic_error);
    game::ActivityDescriptor takenId = FIND_THE_STAR_ACTIVITY;
    takenId.id = game::ActivityID::MEMORY;
    EXPECT_THROW(game::ActivityRegistration taken(takenId), std::logic_error);
  }
  EXPECT_EQ(game::FindPlayableActivity(FIND_THE_STAR), nullptr);
  EXPECT_EQ(game::ActivityIDName(FIND_THE_STAR), "");
  EXPECT_EQ(game::GameData().Activities().size(), 13u);
}
