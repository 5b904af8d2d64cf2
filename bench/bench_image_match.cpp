// Image match at its largest level, the heaviest scene of the game: 240 pictures, each on a
// canvas of its own. The topmost picture is held and dragged row by row over the whole pile,
// back and forth, as a child's finger does it, and let go in the pile. Timed from the press to
// the release, with the recording renderer (the engine's share) and, when the offscreen driver
// gives an accelerated renderer, drawn by the SDL renderer. Then how long laying the pile out
// again takes, and packing the whole table into one texture.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "bench/bench_game.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/io/resources.h"
#include "engine/render/sprite_atlas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/activities/image_match/image_match_canvas.h"
#include "game/activities/image_match/image_names.h"
#include "game/activities/image_match/object_handler.h"

namespace {

using bench_game::Finger;
using bench_game::ReportFrames;
using bench_game::ScreenPoint;
using engine::Vec2;

constexpr int kLargestLevel = 11;  // the whole table: 120 pairs
constexpr int kRows = 8;           // rows of the sweep over the pile
constexpr int kFramesPerRow = 40;  // frames from one side of the pile to the other
constexpr int kSweeps = 3;         // top to bottom and back, this many times
constexpr int kLayOuts = 9;

double MsTaken(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

double Median(std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  return ms[ms.size() / 2];
}

void DragOverThePile(bench_game::Game& game, const std::string& prefix) {
  auto* canvas = bench_game::OpenLevel<game::ImageMatchCanvas>(game, game::ActivityID::IMAGE_MATCH,
                                                               kLargestLevel);
  auto* input = game.world.Get<engine::InputState>();
  const std::vector<game::ObjectHandler*> pictures =
      canvas ? canvas->Pictures() : std::vector<game::ObjectHandler*>{};
  const engine::GameObject* pile = canvas ? canvas->objectsPanel.Get() : nullptr;
  const auto* area = pile ? engine::RectOf(*pile) : nullptr;
  if (!input || pictures.empty() || !area) {
    std::printf("bench: %s skipped: no image-match pile on show\n", prefix.c_str());
    return;
  }
  // Corners of the pile on the screen: 0 bottom-left, 1 top-left, 2 top-right.
  engine::Vec3 corners[4];
  area->GetWorldCorners(corners);
  const Vec2 topLeft = ScreenPoint(game.world, *pile, corners[1]);
  const Vec2 across = ScreenPoint(game.world, *pile, corners[2]) - topLeft;
  const Vec2 down = ScreenPoint(game.world, *pile, corners[0]) - topLeft;
  const auto rowEnd = [&](int row, bool right) {
    const float y = (static_cast<float>(row) + 0.5f) / kRows;
    return topLeft + down * y + across * (right ? 0.95f : 0.05f);
  };

  // The last picture laid out lies on top of all the others.
  Finger finger{game.world, *input, {}, {}};
  finger.Down(ScreenPoint(game.world, pictures.back()->gameObject()));
  for (int sweep = 0; sweep < kSweeps; ++sweep)
    for (int i = 0; i < kRows; ++i) {
      const int row = sweep % 2 ? kRows - 1 - i : i;
      finger.MoveTo(rowEnd(row, i % 2 == 0), kFramesPerRow);
    }
  // A figure of a pile that never moved would say nothing of the drag.
  const Vec2 held = ScreenPoint(game.world, pictures.back()->gameObject());
  const bool followed = (held - finger.at).Length() < 0.05f * across.Length();
  finger.Up();
  if (!followed) {
    std::printf("bench: %s skipped: the picture did not follow the finger\n", prefix.c_str());
    return;
  }
  bench::Report(prefix + "_pictures", static_cast<double>(pictures.size()), "pictures");
  ReportFrames(prefix + "_drag_frame", finger.ms);

  // The pile laid out again with the same pictures, as the pause dialog's replay does it (the
  // 240 objects, on the texture the pile has), and the packing of a new texture for the whole
  // table, which a pile of other pictures needs first.
  const engine::SpritePtr cell =
      pictures.front()->gameObject().GetComponent<engine::Image>()->sprite;
  const int side = cell ? static_cast<int>(cell->rect.width) : 0;
  std::vector<engine::SpritePtr> table;
  for (const std::string_view word : game::ImageMatchNames())
    table.push_back(engine::Resources::LoadSprite(game::ImageMatchPicturePath(word)));
  std::vector<double> layOuts, packs;
  for (int i = 0; i < kLayOuts; ++i) {
    layOuts.push_back(MsTaken([&] { canvas->Reset(); }));
    game.world.Step(bench_game::kFrame);
    packs.push_back(MsTaken([&] { engine::PackSprites(table, side, "bench"); }));
  }
  bench::Report(prefix + "_lay_out_same_pictures_median", Median(layOuts), "ms");
  bench::Report(prefix + "_pack_120_pictures_median", Median(packs), "ms");
}

}  // namespace

int main() {
  engine::Log::SetEchoToStderr(false);
  bench_game::MeasureBothWays("image_match", game::ActivityID::IMAGE_MATCH, &DragOverThePile);
  return 0;
}
