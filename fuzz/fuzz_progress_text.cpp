// Any stored progress text: loading never crashes, what is loaded writes a text that loads back
// to the same record, and the record's table lookups stay inside their tables.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "game/activities/colour_match/color_match_activity_data.h"
#include "game/activities/crossword/crossword_activity_data.h"
#include "game/activities/find_odd/find_the_odd_data.h"
#include "game/activities/image_match/sort_image_activity_data.h"
#include "game/activities/square_puzzle/square_puzzle_data.h"
#include "game/activities/vertical_puzzle/vertical_puzzle_data.h"
#include "game/core/progress/game_data.h"
#include "game/core/progress/game_data_json.h"

namespace {

// Aborts instead of using assert, so a broken rule stops the fuzzer in builds with NDEBUG too.
void Check(bool holds) {
  if (!holds) std::abort();
}

void UseTheRecord(game::GameData& data) {
  data.RecordOf<game::CrosswordActivityData>(game::ActivityID::CROSSWORD).GetLevelWords();
  data.RecordOf<game::SortImageActivityData>(game::ActivityID::IMAGE_MATCH)
      .GetImagesNamesForLevel();
  data.RecordOf<game::FindTheOddData>(game::ActivityID::FIND_ODD).GetCurrentImageName();
  data.RecordOf<game::ColorMatchActivityData>(game::ActivityID::MATCH).GetLevelImagesNum();
  data.RecordOf<game::VerticalPuzzleData>(game::ActivityID::VERTICAL_PUZZLE).GetCurrentPuzzleName();
  data.RecordOf<game::SquarePuzzleData>(game::ActivityID::SQUARE_PUZZLE).GetCurrentPuzzleName();
  for (game::ActivityData* activity : data.Activities()) {
    activity->GetTimeForLevel();
    activity->AdvanceLevel(3);
  }
  data.DecreaseStarCount(1);
  data.GetTotalStars();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  static const bool quiet = [] {
    engine::Log::SetEchoToStderr(false);
    return true;
  }();
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);

  game::GameData data;
  // The result is ignored: whatever the text was, the record must still be writable.
  game::ReadGameDataJson(text, data);
  std::string buffer;
  const std::string written(game::WriteGameDataJson(data, buffer));

  game::GameData again;
  Check(game::ReadGameDataJson(written, again));
  std::string againBuffer;
  Check(game::WriteGameDataJson(again, againBuffer) == written);
  game::GameDataTextWriter perFrame;
  Check(perFrame.Write(data) == written);

  UseTheRecord(data);
  // The same writer has already written the earlier state, so this catches any text it might keep
  // from before the changes.
  Check(perFrame.Write(data) == game::WriteGameDataJson(data, buffer));
  return 0;
}
