#include "tests/support/level_solvers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_raycast.h"
#include "game/activities/blocks/blocks_activity_manager.h"
#include "game/activities/colour_match/match_color_activity.h"
#include "game/activities/crossword/crossword_letter_handler.h"
#include "game/activities/crossword/crossword_manager.h"
#include "game/activities/cube/cube_activity_manager.h"
#include "game/activities/cube/cube_solution_image_handler.h"
#include "game/activities/find_odd/image_data.h"
#include "game/activities/find_odd/play_panel_manager.h"
#include "game/activities/image_match/image_match_canvas.h"
#include "game/activities/image_match/load_panel_handler.h"
#include "game/activities/image_match/object_handler.h"
#include "game/activities/kit/drag_piece.h"
#include "game/activities/memory/memmory_card_handler.h"
#include "game/activities/memory/memmory_game_manager.h"
#include "game/activities/number_maze/math_maze_manager.h"
#include "game/activities/number_maze/maze_number.h"
#include "game/activities/shadow/shadow_activity_manager.h"
#include "game/activities/shadow/shadow_pieces.h"
#include "game/activities/spot_difference/diff_activity_manager.h"
#include "game/activities/spot_difference/diff_canvas_manager.h"
#include "game/activities/square_puzzle/cell_handler.h"
#include "game/activities/square_puzzle/choice_image_handler.h"
#include "game/activities/square_puzzle/square_puzzle_manager.h"
#include "game/activities/sums/sum_activit_manager.h"
#include "game/activities/vertical_puzzle/puzzle_panel_manager.h"
#include "game/activities/vertical_puzzle/vertical_piece_hanlder.h"
#include "tests/support/scene_harness.h"

namespace testing_support {

namespace {

using game::ActivityID;

// The manager of the panel on show: hidden panels are not found.
template <class Manager>
Manager* Shown(SceneHarness& h) {
  auto* manager = h.world().FindObjectOfType<Manager>();
  EXPECT_NE(manager, nullptr) << "the activity's panel is not on show";
  return manager;
}

// Spot the difference: one tap on each difference of the left picture.
void SolveDiff(SceneHarness& h) {
  auto* panel = Shown<game::DiffCanvasManager>(h);
  game::DiffActivityManager* level = panel ? panel->activeManager() : nullptr;
  ASSERT_NE(level, nullptr);
  ASSERT_FALSE(level->leftDifferences.empty());
  const std::vector<engine::Ref<engine::GameObject>> spots = level->leftDifferences;
  for (const auto& spot : spots) {
    ASSERT_NE(spot.Get(), nullptr);
    h.Tap(*spot);
  }
}

// The cells that spell the word in reading order along a row or a column, forwards or
// backwards (the grid writes some words last letter first); empty when it is not there.
std::vector<game::CrosswordLetterHandler*> CellsSpelling(const game::CrosswordManager& manager,
                                                         const std::string& word) {
  const std::vector<game::CrosswordLetterHandler*> cells = manager.LetterCells();
  const int dim = manager.dim(), length = static_cast<int>(word.size());
  const auto at = [&](int row, int col) -> game::CrosswordLetterHandler* {
    if (row < 0 || col < 0 || row >= dim || col >= dim) return nullptr;
    return cells[static_cast<std::size_t>(row * dim + col)];
  };
  constexpr int STEPS[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
  for (int row = 0; row < dim; ++row)
    for (int col = 0; col < dim; ++col)
      for (const auto& step : STEPS) {
        std::vector<game::CrosswordLetterHandler*> found;
        for (int i = 0; i < length; ++i) {
          game::CrosswordLetterHandler* cell = at(row + step[0] * i, col + step[1] * i);
          if (!cell || cell->Letter() != word.substr(static_cast<std::size_t>(i), 1)) break;
          found.push_back(cell);
        }
        if (static_cast<int>(found.size()) == length) return found;
      }
  return {};
}

// Crossword: a straight drag from the first letter of each word to its last.
void SolveCrossword(SceneHarness& h) {
  auto* manager = Shown<game::CrosswordManager>(h);
  ASSERT_NE(manager, nullptr);
  ASSERT_FALSE(manager->words().empty());
  const std::vector<std::string> words = manager->words();  // shrinks as words are found
  for (const std::string& word : words) {
    const auto cells = CellsSpelling(*manager, word);
    ASSERT_FALSE(cells.empty()) << "\"" << word << "\" is not in the grid";
    // A few frames per cell, so the pointer passes through every cell on the way.
    h.Drag(h.ScreenPointOf(cells.front()->gameObject()),
           h.ScreenPointOf(cells.back()->gameObject()), 4 * static_cast<int>(cells.size()));
    ASSERT_EQ(std::count(manager->words().begin(), manager->words().end(), word), 0)
        << "tracing \"" << word << "\" did not find it";
  }
}

// Number maze: once the maze is laid out, the path's numbers in counting order, each after the
// character has walked to the one before.
void SolveMathMaze(SceneHarness& h) {
  auto* manager = Shown<game::MathMazeManager>(h);
  ASSERT_NE(manager, nullptr);
  ASSERT_TRUE(h.RunUntil([&] { return manager->goal() != nullptr; }, 2)) << "the maze is built";
  const auto pathTile = [&](int number) -> game::MazeNumber* {
    for (const auto& child : manager->mazePanel->children())
      if (auto* tile = child->GetComponent<game::MazeNumber>();
          tile && tile->IsPartOfMaze() && tile->GetNumber() == number)
        return tile;
    return nullptr;
  };
  for (int n = manager->grid().firstNumber; n <= manager->grid().lastNumber; ++n) {
    game::MazeNumber* tile = pathTile(n);
    ASSERT_NE(tile, nullptr) << "no tile " << n << " on the path";
    h.Tap(tile->gameObject());
    ASSERT_EQ(manager->lastNumberClicked(), n) << "the tap on " << n << " did not count";
    h.StepSeconds(game::MathMazeManager::WALK_SECONDS + SceneHarness::kFrame);
  }
}

// Memory: each pair in turn, the second card once the first has turned up.
void SolveMemory(SceneHarness& h) {
  using Card = game::MemmoryCardHandler;
  auto* manager = Shown<game::MemmoryGameManager>(h);
  ASSERT_NE(manager, nullptr);
  ASSERT_NE(manager->currGamePanel(), nullptr);
  std::vector<Card*> cards;
  for (const auto& child : manager->currGamePanel()->children())
    if (auto* card = child->GetComponent<Card>()) cards.push_back(card);
  ASSERT_FALSE(cards.empty());
  ASSERT_EQ(cards.size() % 2, 0u);
  for (int pair = 0; pair < static_cast<int>(cards.size()) / 2; ++pair) {
    std::vector<Card*> twins;
    std::copy_if(cards.begin(), cards.end(), std::back_inserter(twins),
                 [pair](const Card* c) { return c->name == pair; });
    ASSERT_EQ(twins.size(), 2u) << "pair " << pair;
    h.Tap(twins[0]->gameObject());
    h.StepSeconds(2 * Card::FLIP_TIME + SceneHarness::kFrame);
    h.Tap(twins[1]->gameObject());
    ASSERT_EQ(manager->currPairsFound(), pair + 1) << "pair " << pair << " was not found";
    h.StepSeconds(game::MemmoryGameManager::SHRINK_TIME + SceneHarness::kFrame);
  }
}

// Square puzzle: each piece of the tray dragged onto its own cell.
void SolveSquarePuzzle(SceneHarness& h) {
  auto* manager = Shown<game::SquarePuzzleManager>(h);
  ASSERT_NE(manager, nullptr);
  const std::vector<game::ChoiceImageHandler*> slots = manager->Slots();
  const std::vector<game::CellHandler*> cells = manager->Cells();
  ASSERT_FALSE(slots.empty());
  ASSERT_EQ(slots.size(), cells.size());
  for (game::ChoiceImageHandler* slot : slots) {
    ASSERT_NE(slot, nullptr);
    const game::CellHandler* cell = cells[static_cast<std::size_t>(slot->index)];
    h.Drag(h.ScreenPointOf(slot->gameObject()), h.ScreenPointOf(cell->gameObject()));
    ASSERT_FALSE(slot->gameObject().activeSelf()) << "piece " << slot->index << " was not taken";
  }
}

// Vertical strip puzzle: slot by slot from the left, the strip that belongs there dragged onto
// it, once the strips it passed have slid aside.
void SolveVerticalPuzzle(SceneHarness& h) {
  using Strip = game::VerticalPieceHanlder;
  auto* row = Shown<game::PuzzlePanelManager>(h);
  ASSERT_NE(row, nullptr);
  const auto find = [&](auto matches) -> Strip* {
    for (const auto& strip : row->pieces())
      if (strip && matches(*strip)) return strip.Get();
    return nullptr;
  };
  const int strips = static_cast<int>(row->pieces().size());
  ASSERT_GE(strips, 2);
  for (int slot = 0; slot < strips; ++slot) {
    Strip* mine = find([slot](const Strip& s) { return s.index == slot; });
    Strip* there = find([slot](const Strip& s) { return s.num == slot; });
    ASSERT_TRUE(mine && there);
    if (mine == there) continue;
    h.Drag(h.ScreenPointOf(mine->gameObject()), h.ScreenPointOf(there->gameObject()));
    h.StepSeconds(game::PuzzlePanelManager::SLIDE_SECONDS + SceneHarness::kFrame);
    ASSERT_EQ(mine->num, slot) << "the strip of slot " << slot << " did not land there";
  }
}

// Shadow match: each stage's pictures dragged onto their shadows, stage after stage.
void SolveShadow(SceneHarness& h) {
  auto* manager = Shown<game::ShadowActivityManager>(h);
  ASSERT_NE(manager, nullptr);
  for (int stage = 0; stage < 3 && !manager->Won(); ++stage) {
    // Where to drag from and to, read before the last match deals the next stage.
    std::vector<std::pair<engine::Vec2, engine::Vec2>> moves;
    const std::vector<game::ShadowActivityImage*> shadows = manager->Shadows();
    for (const game::ShadowImageData* picture : manager->Pictures()) {
      const auto shadow = std::find_if(shadows.begin(), shadows.end(),
                                       [&](const auto* s) { return s->index == picture->index; });
      ASSERT_NE(shadow, shadows.end()) << "picture " << picture->index << " has no shadow";
      moves.emplace_back(h.ScreenPointOf(picture->gameObject()),
                         h.ScreenPointOf((*shadow)->gameObject()));
    }
    ASSERT_FALSE(moves.empty());
    for (const auto& [from, to] : moves) h.Drag(from, to, 12);
    ASSERT_TRUE(manager->Won() || manager->currStageInLevel() == stage + 1)
        << "stage " << stage << " was not solved";
  }
  ASSERT_TRUE(manager->Won());
}

// Cube faces: each tile's piece dropped on its own face.
void SolveCube(SceneHarness& h) {
  auto* manager = Shown<game::CubeActivityManager>(h);
  ASSERT_NE(manager, nullptr);
  const std::vector<game::CubeSolutionImageHandler*> pieces = manager->Pieces();
  ASSERT_EQ(pieces.size(), 3u);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const engine::Image* face = manager->FaceImage(pieces[i]->face);
    ASSERT_NE(face, nullptr);
    h.Drag(h.ScreenPointOf(pieces[i]->gameObject()), h.ScreenPointOf(face->gameObject()), 12);
    ASSERT_FALSE(pieces[i]->gameObject().activeSelf()) << "piece " << i << " did not fit";
  }
}

// Blocks: at each stage a tap on the answer that fills the gaps, then the wait for the next grid.
void SolveBlocks(SceneHarness& h) {
  auto* manager = Shown<game::BlocksActivityManager>(h);
  ASSERT_NE(manager, nullptr);
  while (manager->stagesLeft() > 0) {
    const int left = manager->stagesLeft();
    const engine::GameObject* right = manager->correctSolution();
    ASSERT_NE(right, nullptr);
    h.Tap(*right->parent());  // the answer's slot
    ASSERT_EQ(manager->stagesLeft(), left - 1) << "the right answer did not count";
    if (left > 1)
      h.StepSeconds(game::BlocksActivityManager::NEXT_STAGE_SECONDS + SceneHarness::kFrame);
  }
}

// Sums: a tap on the answer that puts the two squares together, sum after sum.
void SolveSums(SceneHarness& h) {
  auto* manager = Shown<game::SumActivitManager>(h);
  ASSERT_NE(manager, nullptr);
  while (manager->stagesLeft() > 0) {
    const int left = manager->stagesLeft();
    ASSERT_NE(manager->correctAnswer(), nullptr);
    h.Tap(*manager->correctAnswer());
    ASSERT_EQ(manager->stagesLeft(), left - 1) << "the right answer did not count";
    if (left > 1)
      ASSERT_TRUE(h.RunUntil([&] { return !manager->gamePaused(); }, 2)) << "no next sum";
  }
}

// Find the odd one: a tap on the odd picture of each group, once the group is on show.
void SolveFindOdd(SceneHarness& h) {
  auto* panel = Shown<game::PlayPanelManager>(h);
  ASSERT_NE(panel, nullptr);
  ASSERT_GT(panel->numPuzzleInLevel(), 0);
  while (panel->currPuzzleInLevel() < panel->numPuzzleInLevel()) {
    ASSERT_TRUE(h.RunUntil([&] { return !panel->gamePaused() && !panel->Images().empty(); }, 3))
        << "group " << panel->currPuzzleInLevel() << " never came";
    const std::vector<game::ImageData*> images = panel->Images();
    const auto odd = std::find_if(images.begin(), images.end(), [](auto* i) { return i->isOdd; });
    ASSERT_NE(odd, images.end()) << "a group without its odd picture";
    const int solved = panel->currPuzzleInLevel();
    h.Tap((*odd)->gameObject());
    ASSERT_TRUE(panel->gamePaused()) << "the tap on the odd picture did not count";
    ASSERT_TRUE(h.RunUntil([&] { return panel->currPuzzleInLevel() > solved; }, 1));
  }
}

// Colour match: each bottom picture dragged onto its partner in the top row.
void SolveColourMatch(SceneHarness& h) {
  auto* manager = Shown<game::MatchColorActivity>(h);
  ASSERT_NE(manager, nullptr);
  ASSERT_TRUE(manager->bottomPanel && manager->topPanel);
  const auto named = [](const engine::GameObject& row, const std::string& name) {
    for (const auto& child : row.children())
      if (child->name == name) return child.get();
    return static_cast<engine::GameObject*>(nullptr);
  };
  std::vector<std::string> names;
  for (const auto& child : manager->bottomPanel->children()) names.push_back(child->name);
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    engine::GameObject* piece = named(*manager->bottomPanel, name);
    engine::GameObject* partner = named(*manager->topPanel, name);
    ASSERT_TRUE(piece && partner) << "pair " << name << " is not in both rows";
    h.DragObject(*piece, h.ScreenPointOf(*partner), 12);
    ASSERT_EQ(named(*manager->bottomPanel, name), nullptr) << "pair " << name << " did not meet";
  }
}

}  // namespace

std::optional<engine::Vec2> GrabPoint(SceneHarness& h, const engine::GameObject& picture) {
  const engine::Vec2 centre = h.ScreenPointOf(picture);
  const auto* rect = engine::RectOf(picture);
  const float reach = rect ? 0.3f * rect->sizeDelta().x : 0;
  for (const engine::Vec2 offset :
       {engine::Vec2{0, 0}, {-reach, -reach}, {reach, -reach}, {-reach, reach}, {reach, reach}}) {
    const std::vector<engine::RaycastResult> hits = engine::RaycastUi(h.world(), centre + offset);
    if (!hits.empty() && hits.front().gameObject.Get() == &picture) return centre + offset;
  }
  return std::nullopt;
}

namespace {

// Where each picture of the pile can be picked up: a point of it (its centre or near a corner)
// that no picture drawn above it covers. Worked out from the pictures' rectangles and drawing
// orders, as checking the real hit test for every picture of the largest pile is too slow.
std::vector<std::optional<engine::Vec2>> GrabPoints(
    SceneHarness& h, const std::vector<game::ObjectHandler*>& pictures) {
  struct Placed {
    engine::Vec2 centre;
    float half;
    int order;
  };
  std::vector<Placed> placed;
  for (const game::ObjectHandler* p : pictures) {
    const auto* rect = engine::RectOf(p->gameObject());
    const auto* canvas = p->gameObject().GetComponent<engine::Canvas>();
    placed.push_back({h.ScreenPointOf(p->gameObject()), rect ? rect->sizeDelta().x / 2 : 0,
                      canvas ? canvas->sortingOrder : 0});
  }
  std::vector<std::optional<engine::Vec2>> points(pictures.size());
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const float reach = 0.6f * placed[i].half;
    for (const engine::Vec2 offset :
         {engine::Vec2{0, 0}, {-reach, -reach}, {reach, -reach}, {-reach, reach}, {reach, reach}}) {
      const engine::Vec2 at = placed[i].centre + offset;
      bool covered = false;
      for (std::size_t j = 0; j < placed.size() && !covered; ++j)
        covered = placed[j].order > placed[i].order &&
                  std::abs(at.x - placed[j].centre.x) < placed[j].half + 1 &&
                  std::abs(at.y - placed[j].centre.y) < placed[j].half + 1;
      if (!covered) {
        points[i] = at;
        break;
      }
    }
  }
  return points;
}

constexpr float kWaitFrame = 0.1f;

// Image match: after the demonstration, pair after pair into the machine, each picture picked
// up where it lies on top; a picture whose twin is buried is first moved off the twin.
void SolveImageMatch(SceneHarness& h) {
  auto* canvas = Shown<game::ImageMatchCanvas>(h);
  ASSERT_NE(canvas, nullptr);
  game::LoadPanelHandler* machine = canvas->loadPanelHandler.Get();
  ASSERT_NE(machine, nullptr);
  const auto idle = [&] {
    if (machine->IsWorking() || !machine->isDoorClosed() || !machine->objects().empty())
      return false;
    for (const game::ObjectHandler* p : canvas->Pictures())
      if (!p->Piece() || !p->Piece()->enabled()) return false;
    return true;
  };
  const engine::Vec2 into = h.ScreenPointOf(machine->gameObject());
  int moved = 0;
  while (!canvas->Pictures().empty()) {
    // Long frames while waiting: the pile of the largest level is heavy to step.
    ASSERT_TRUE(h.RunUntil(idle, 6, kWaitFrame)) << "the machine never got ready";
    const std::vector<game::ObjectHandler*> pictures = canvas->Pictures();
    const std::vector<std::optional<engine::Vec2>> grab = GrabPoints(h, pictures);
    std::size_t buried = pictures.size();
    std::optional<engine::Vec2> first, second;
    for (std::size_t i = 0; i < pictures.size() && !second; ++i) {
      if (!grab[i]) continue;
      for (std::size_t j = 0; j < pictures.size(); ++j)
        if (j != i && pictures[j]->name == pictures[i]->name) {
          if (grab[j]) {
            first = grab[i];
            second = grab[j];
          } else {
            buried = j;
          }
          break;
        }
    }
    if (!second) {
      // Lift the picture on top of a buried twin off it, to the strip beside the pile.
      ASSERT_LT(buried, pictures.size()) << "no picture can be picked up";
      const std::vector<engine::RaycastResult> hits =
          engine::RaycastUi(h.world(), h.ScreenPointOf(pictures[buried]->gameObject()));
      ASSERT_FALSE(hits.empty());
      const engine::Vec2 aside{into.x - 230, 150.0f + static_cast<float>((moved++ * 37) % 500)};
      h.Drag(h.ScreenPointOf(*hits.front().gameObject), aside, 3);
      continue;
    }
    const std::size_t before = pictures.size();
    h.Drag(*first, into, 3);
    h.Drag(*second, into, 3);
    ASSERT_EQ(machine->objects().size(), 2u) << "the pair did not go into the machine";
    h.StepSeconds(game::LoadPanelHandler::CHECK_DELAY + kWaitFrame, kWaitFrame);
    ASSERT_FALSE(machine->isDoorClosed()) << "the pair did not match";
    ASSERT_EQ(canvas->Pictures().size(), before - 2);
  }
}

struct SolverEntry {
  ActivityID id;
  LevelSolver solve;
};

// One line per activity (kept one a line, so each new solver is a one-line change).
// clang-format off
constexpr SolverEntry SOLVERS[] = {
    {ActivityID::DIFF, &SolveDiff},
    {ActivityID::CROSSWORD, &SolveCrossword},
    {ActivityID::MATH_MAZE, &SolveMathMaze},
    {ActivityID::MEMMORY, &SolveMemory},
    {ActivityID::SQUARE_PUZZLE, &SolveSquarePuzzle},
    {ActivityID::VERTICAL_PUZZLE, &SolveVerticalPuzzle},
    {ActivityID::SHADOW, &SolveShadow},
    {ActivityID::CUBE, &SolveCube},
    {ActivityID::BLOCKS, &SolveBlocks},
    {ActivityID::SUM, &SolveSums},
    {ActivityID::FIND_ODD, &SolveFindOdd},
    {ActivityID::MATCH, &SolveColourMatch},
    {ActivityID::IMAGE_MATCH, &SolveImageMatch},
};
// clang-format on

}  // namespace

LevelSolver FindLevelSolver(ActivityID id) {
  for (const SolverEntry& entry : SOLVERS)
    if (entry.id == id) return entry.solve;
  return nullptr;
}

}  // namespace testing_support
