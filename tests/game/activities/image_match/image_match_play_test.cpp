#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/io/resources.h"
#include "engine/render/camera.h"
#include "engine/render/particle_burst.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/activities/image_match/image_match_canvas.h"
#include "game/activities/image_match/image_match_panel.h"
#include "game/activities/image_match/image_names.h"
#include "game/activities/image_match/load_panel_handler.h"
#include "game/activities/image_match/object_handler.h"
#include "game/activities/image_match/sort_image_activity_data.h"
#include "game/activities/kit/drag_piece.h"
#include "game/core/play/hint_manager.h"
#include "game/core/play/win_dialog_manager.h"
#include "tests/game/core/play/play_shell_fixture.h"
#include "tests/support/level_solvers.h"

namespace {

using engine::GameObject;
using game::ImageMatchCanvas;
using game::LoadPanelHandler;
using game::ObjectHandler;

constexpr game::ActivityID IMAGE_MATCH = game::ActivityID::IMAGE_MATCH;
constexpr double kFrame = testing_support::SceneHarness::kFrame;
constexpr double kTolerance = 1e-4;

void ExpectNear(engine::Vec3 a, engine::Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
}

class ImageMatchPlayTest : public play_test::PlayShellTest {
 protected:
  void Open(int level, int imageIndex = 0, std::uint64_t seed = 3) {
    h.world().random().Seed(seed);
    PickActivity(IMAGE_MATCH, level, false);
    data().RecordOf<game::SortImageActivityData>(game::ActivityID::IMAGE_MATCH) =
        game::SortImageActivityData();
    data().RecordOf<game::SortImageActivityData>(game::ActivityID::IMAGE_MATCH).currentLevel =
        level;
    SetCursor(imageIndex);
    LoadPanelScene(IMAGE_MATCH, &game::BuildImageMatchPanel, [this](GameObject& root) {
      canvas = root.GetComponent<ImageMatchCanvas>();
      machine = canvas->loadPanelHandler.Get();
    });
    h.StepFrames(2);
  }
  // The record keeps its cursor private; it is moved on by asking for names, as play does.
  void SetCursor(int index) {
    game::SortImageActivityData& record =
        data().RecordOf<game::SortImageActivityData>(game::ActivityID::IMAGE_MATCH);
    const int level = record.currentLevel;
    record.currentLevel = 0;  // two names a call: `index` must be even
    while (record.imageIndex() != index) static_cast<void>(record.GetImagesNamesForLevel());
    record.currentLevel = level;
  }

  std::vector<ObjectHandler*> Pictures() const { return canvas->Pictures(); }
  std::vector<ObjectHandler*> Named(const std::string& name) const {
    std::vector<ObjectHandler*> found;
    for (ObjectHandler* p : Pictures())
      if (p->name == name) found.push_back(p);
    return found;
  }
  static int Order(const ObjectHandler* picture) {
    return picture->gameObject().GetComponent<engine::Canvas>()->sortingOrder;
  }
  engine::Vec2 At(const GameObject& object) const { return h.ScreenPointOf(object); }
  engine::Vec2 Grab(const ObjectHandler* picture) {
    const auto point = testing_support::GrabPoint(h, picture->gameObject());
    EXPECT_TRUE(point.has_value()) << picture->name << " lies buried";
    return point.value_or(At(picture->gameObject()));
  }
  void DragIn(const ObjectHandler* picture) { h.Drag(Grab(picture), At(machine->gameObject()), 8); }
  void Tap(const engine::Ref<engine::Button>& button) { h.Tap(button->gameObject()); }
  bool WinOpen() const { return shell.winDialog->gameObject().activeSelf(); }
  bool HintShown() const {
    return shell.hintManager->canvas->sortingOrder != game::HintManager::HIDDEN_SORTING_ORDER;
  }
  bool Draggable(const ObjectHandler* p) const { return p->Piece()->enabled(); }
  /// Two pictures of different names, both on top where they lie.
  std::pair<ObjectHandler*, ObjectHandler*> TwoDifferent() {
    for (ObjectHandler* a : Pictures())
      for (ObjectHandler* b : Pictures())
        if (a->name != b->name && testing_support::GrabPoint(h, a->gameObject()) &&
            testing_support::GrabPoint(h, b->gameObject()))
          return {a, b};
    ADD_FAILURE() << "no two different pictures on top";
    return {nullptr, nullptr};
  }

  ImageMatchCanvas* canvas = nullptr;
  LoadPanelHandler* machine = nullptr;
};

TEST_F(ImageMatchPlayTest, EachLevelScattersItsPairsInTableOrder) {
  struct Case {
    int level, pairs;
  };
  for (const Case c : {Case{1, 3}, {4, 18}, {10, 102}, {11, 120}, {19, 120}, {20, 30}, {49, 30}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    Open(c.level, 110);
    const std::vector<std::string>& words = canvas->words();
    ASSERT_EQ(static_cast<int>(words.size()), c.pairs);
    const auto table = game::ImageMatchNames();
    for (int i = 0; i < c.pairs; ++i) EXPECT_EQ(words[i], table[(110 + i) % 120]);
    EXPECT_EQ(
        data().RecordOf<game::SortImageActivityData>(game::ActivityID::IMAGE_MATCH).imageIndex(),
        (110 + c.pairs) % 120);

    // Word 0, word n-1, word 1, word n-2, ...: every word twice, drawn in rising order.
    const std::vector<ObjectHandler*> pictures = Pictures();
    ASSERT_EQ(static_cast<int>(pictures.size()), 2 * c.pairs);
    for (int i = 0; i < c.pairs; ++i) {
      EXPECT_EQ(pictures[2 * i]->name, words[i]);
      EXPECT_EQ(pictures[2 * i + 1]->name, words[c.pairs - 1 - i]);
      EXPECT_EQ(Order(pictures[2 * i]), 100 + 2 * i);
    }
    const engine::Rect area = engine::RectOf(*canvas->objectsPanel)->rect();
    for (const ObjectHandler* p : pictures) {
      const engine::Vec2 at = engine::RectOf(p->gameObject())->anchoredPosition();
      EXPECT_TRUE(at.x >= 0 && at.x <= area.width && at.y <= 0 && at.y >= -area.height);
    }
  }
}

// Including "words_bus.png", which names its file with the extension.
TEST_F(ImageMatchPlayTest, EveryWordOfTheTableHasItsPicture) {
  for (const std::string_view name : game::ImageMatchNames())
    EXPECT_NE(engine::Resources::LoadSprite("ImageMatch/" + std::string(name)), nullptr) << name;
}

// The mean colour of a sprite's pixels, each weighted by its alpha.
std::array<double, 3> MeanColour(const engine::Sprite& sprite) {
  std::array<double, 3> sum{};
  double weight = 0;
  const engine::Texture& t = *sprite.texture;
  for (int y = static_cast<int>(sprite.rect.y); y < static_cast<int>(sprite.rect.yMax()); ++y)
    for (int x = static_cast<int>(sprite.rect.x); x < static_cast<int>(sprite.rect.xMax()); ++x) {
      const std::uint8_t* p = &t.pixels[(static_cast<std::size_t>(y) * t.width + x) * 4];
      for (int c = 0; c < 3; ++c) sum[c] += p[c] * p[3];
      weight += p[3];
    }
  for (double& channel : sum) channel /= std::max(weight, 1.0);
  return sum;
}

// The pile draws from one texture, each picture its own, with at least as many pixels as the
// screen shows of it in the pile or in the machine (up to the picture's own), here on a screen
// twice the game's reference size. A pile of the same pictures keeps its texture; other
// pictures get a new one.
TEST_F(ImageMatchPlayTest, ThePileSharesOneTextureAsSharpAsTheScreenShowsIt) {
  h.world().Get<engine::Screen>()->width = 2560;
  h.world().Get<engine::Screen>()->height = 1536;
  Open(1);
  const float scale = canvas->objectsPanel->GetComponentInParent<engine::Canvas>()->scaleFactor();
  ASSERT_NEAR(scale, 2, 1e-4);
  const float place = engine::RectOf(*machine->leftPlace)->rect().width;
  const auto sharedTexture = [&] {
    engine::TexturePtr shared;
    for (const ObjectHandler* p : Pictures()) {
      SCOPED_TRACE(p->name);
      const engine::SpritePtr& sprite = p->gameObject().GetComponent<engine::Image>()->sprite;
      const engine::SpritePtr own = engine::Resources::LoadSprite("ImageMatch/" + p->name);
      if (!sprite || !own) {
        ADD_FAILURE() << "no picture";
        continue;
      }
      if (!shared) shared = sprite->texture;
      EXPECT_EQ(sprite->texture, shared);
      EXPECT_NE(sprite->texture, own->texture);
      const float shown = std::max(engine::RectOf(p->gameObject())->rect().width, place) * scale;
      EXPECT_GE(sprite->rect.width, std::min(own->rect.width, std::floor(shown)));
      const auto packed = MeanColour(*sprite), original = MeanColour(*own);
      for (int c = 0; c < 3; ++c) EXPECT_NEAR(packed[c], original[c], 2.0) << "its own picture";
    }
    return shared;
  };
  const engine::TexturePtr first = sharedTexture();
  ASSERT_NE(first, nullptr);

  Tap(shell.pauseButton);
  h.StepFrames(2);
  Tap(shell.pauseReplayButton);
  h.StepFrames(2);
  EXPECT_EQ(sharedTexture(), first) << "the same pictures again";

  testing_support::FindLevelSolver(IMAGE_MATCH)(h);
  ASSERT_TRUE(h.RunUntil([&] { return WinOpen(); }, 3));
  h.StepSeconds(2);
  Tap(shell.winReplayButton);
  h.StepFrames(2);
  const engine::TexturePtr next = sharedTexture();
  EXPECT_NE(next, first) << "the next names of the table";
  EXPECT_NE(next, nullptr);
}

// Level 0: the hand leads the first pair into the machine by itself, two seconds each, with the
// pile held still; then the child plays the second pair.
TEST_F(ImageMatchPlayTest, LevelZeroOpensWithTheDemonstration) {
  Open(0);
  ASSERT_EQ(Pictures().size(), 4u);
  GameObject& first = Pictures()[0]->gameObject();
  const std::string shown = first.name;
  EXPECT_TRUE(HintShown());
  for (const ObjectHandler* p : Pictures()) EXPECT_FALSE(Draggable(p));
  const double t0 = h.time() - kFrame;

  ASSERT_TRUE(h.RunUntil([&] { return machine->objects().size() == 1; }, 3));
  EXPECT_NEAR(h.time() - t0, ImageMatchCanvas::TUTORIAL_MOVE_SECONDS, 2 * kFrame + kTolerance);
  EXPECT_EQ(machine->objects()[0].name, shown);
  ASSERT_TRUE(h.RunUntil([&] { return machine->objects().size() == 2; }, 3));
  EXPECT_NEAR(h.time() - t0, 2 * ImageMatchCanvas::TUTORIAL_MOVE_SECONDS, 3 * kFrame + kTolerance);
  for (const ObjectHandler* p : Pictures()) EXPECT_TRUE(Draggable(p));

  ASSERT_TRUE(h.RunUntil([&] { return !machine->isDoorClosed(); }, 1));
  ASSERT_TRUE(h.RunUntil([&] { return machine->isDoorClosed(); }, 2));
  ASSERT_EQ(Pictures().size(), 2u);
  EXPECT_EQ(OneShotTimes("gain").size(), 1u);
  testing_support::FindLevelSolver(IMAGE_MATCH)(h);
  ASSERT_EQ(OneShotTimes("win_effect").size(), 1u);
  const double won = OneShotTimes("win_effect")[0];
  ASSERT_TRUE(h.RunUntil([&] { return WinOpen(); }, 3));
  EXPECT_NEAR(h.time() - won, ImageMatchCanvas::WIN_DIALOG_DELAY, kFrame + kTolerance);
  EXPECT_TRUE(Pictures().empty());
}

// A mismatch: drags stop at the second drop, the check comes half a second later with a shake
// and the miss sound, and 0.2 s after it both pictures are back where they were picked up, on
// top of the pile.
TEST_F(ImageMatchPlayTest, TwoDifferentPicturesShakeTheMachineAndGoBack) {
  Open(2);
  auto [a, b] = TwoDifferent();
  ASSERT_TRUE(a && b);
  const engine::Vec3 homeA = a->transform().position(), homeB = b->transform().position();
  const engine::Vec3 rest = machine->transform().position();
  DragIn(a);
  EXPECT_EQ(OneShotTimes("put").size(), 1u);
  for (const ObjectHandler* p : Pictures()) EXPECT_TRUE(Draggable(p));
  DragIn(b);
  const double dropped = h.time();
  ASSERT_EQ(machine->objects().size(), 2u);
  for (const ObjectHandler* p : Pictures()) EXPECT_FALSE(Draggable(p));

  ASSERT_TRUE(h.RunUntil([&] { return !OneShotTimes("miss").empty(); }, 1));
  EXPECT_NEAR(OneShotTimes("miss")[0] - dropped, LoadPanelHandler::CHECK_DELAY,
              kFrame + kTolerance);
  EXPECT_TRUE(engine::Tween::IsTweening(machine->gameObject())) << "the shake";
  EXPECT_TRUE(machine->isDoorClosed());
  ASSERT_TRUE(h.RunUntil([&] { return machine->objects().empty(); }, 1));
  EXPECT_NEAR(h.time() - dropped, LoadPanelHandler::CHECK_DELAY + LoadPanelHandler::RETURN_DELAY,
              2 * kFrame + kTolerance);
  ExpectNear(a->transform().position(), homeA);
  ExpectNear(b->transform().position(), homeB);
  EXPECT_EQ(Order(a), 1000);
  EXPECT_EQ(Order(b), 1001);
  h.StepSeconds(0.2);
  ExpectNear(machine->transform().position(), rest);
  for (const ObjectHandler* p : Pictures()) EXPECT_TRUE(Draggable(p));
  EXPECT_EQ(Pictures().size(), 12u);
}

// A pair: the doors slide apart by a leaf's width, the pictures shrink away over a second, then
// the doors close with the splash and their sound; the pile waits meanwhile.
TEST_F(ImageMatchPlayTest, APairOpensTheDoorsAndShrinksAway) {
  Open(2);
  ObjectHandler* a = nullptr;
  ObjectHandler* b = nullptr;
  for (ObjectHandler* p : Pictures()) {
    const std::vector<ObjectHandler*> twins = Named(p->name);
    if (testing_support::GrabPoint(h, twins[0]->gameObject()) &&
        testing_support::GrabPoint(h, twins[1]->gameObject())) {
      a = twins[0];
      b = twins[1];
      break;
    }
  }
  ASSERT_TRUE(a && b);
  const engine::Ref<GameObject> goneA(a->gameObject()), goneB(b->gameObject());
  const float leftClosed = machine->leftDoor->transform().localPosition.x;
  const float width = engine::RectOf(*machine->leftDoor)->rect().width;
  DragIn(a);
  DragIn(b);
  ASSERT_TRUE(h.RunUntil([&] { return !machine->isDoorClosed(); }, 1));
  const double checked = h.time();
  EXPECT_EQ(OneShotTimes("gain").size(), 1u);
  EXPECT_TRUE(std::any_of(machine->likeParticles.likeParticles.begin(),
                          machine->likeParticles.likeParticles.end(),
                          [](const auto& burst) { return burst->isPlaying(); }));
  for (const ObjectHandler* p : Pictures()) EXPECT_FALSE(Draggable(p));
  h.StepSeconds(LoadPanelHandler::DOOR_SECONDS);
  EXPECT_NEAR(machine->leftDoor->transform().localPosition.x, leftClosed - width, 0.5);
  EXPECT_LT(goneA->transform().localScale.x, 0.6f);

  ASSERT_TRUE(h.RunUntil([&] { return machine->isDoorClosed(); }, 2));
  EXPECT_NEAR(h.time() - checked, LoadPanelHandler::SHRINK_SECONDS, kFrame + kTolerance);
  EXPECT_FALSE(goneA || goneB);
  EXPECT_EQ(OneShotTimes("doors").size(), 1u);
  EXPECT_TRUE(machine->waterSplash->isPlaying());
  for (const ObjectHandler* p : Pictures()) EXPECT_TRUE(Draggable(p));
  h.StepSeconds(LoadPanelHandler::DOOR_SECONDS);
  EXPECT_NEAR(machine->leftDoor->transform().localPosition.x, leftClosed, 1e-3);
  EXPECT_EQ(Pictures().size(), 10u);
}

TEST_F(ImageMatchPlayTest, APictureLetGoOutsideTheMachineStaysWhereItWasReleased) {
  Open(1);
  ObjectHandler* p = Pictures().back();
  const int order = Order(p);
  const engine::Vec2 to{200, 650};
  h.Drag(Grab(p), to, 8);
  EXPECT_NEAR(At(p->gameObject()).x, to.x, 0.5);
  EXPECT_NEAR(At(p->gameObject()).y, to.y, 0.5);
  EXPECT_EQ(Order(p), order);
  EXPECT_TRUE(machine->objects().empty());
}

// With one picture inside, a press on the machine takes it out again; with two, nothing.
TEST_F(ImageMatchPlayTest, PressingTheMachineTakesASinglePictureBackOut) {
  Open(2);
  auto [a, b] = TwoDifferent();
  ASSERT_TRUE(a && b);
  const engine::Vec3 home = a->transform().position();
  DragIn(a);
  ASSERT_EQ(machine->objects().size(), 1u);
  h.Tap(machine->gameObject());
  EXPECT_TRUE(machine->objects().empty());
  ExpectNear(a->transform().position(), home);
  EXPECT_TRUE(Draggable(a));

  DragIn(a);
  DragIn(b);
  h.Tap(machine->gameObject());
  EXPECT_EQ(machine->objects().size(), 2u);
}

// While the doors are open no picture goes in: it goes back to where its drag began.
TEST_F(ImageMatchPlayTest, APictureDroppedWhileTheDoorsAreOpenGoesBack) {
  Open(2);
  ObjectHandler* p = Pictures()[0];
  const engine::Vec3 home = p->transform().position();
  machine->OpenDoor();
  canvas->EnableObjectsDrag();
  DragIn(p);
  EXPECT_TRUE(machine->objects().empty());
  ExpectNear(p->transform().position(), home);
}

// A replay from the win dialog takes the next names of the table; a replay from the pause
// dialog lays the same names out again with the machine emptied, so every name comes twice.
TEST_F(ImageMatchPlayTest, ReplaysTakeTheNextNamesAndResetKeepsThemWithAnEmptyMachine) {
  Open(1);
  const std::vector<std::string> words = canvas->words();
  auto [a, b] = TwoDifferent();
  DragIn(a);
  Tap(shell.pauseButton);
  h.StepFrames(2);
  Tap(shell.pauseReplayButton);
  h.StepFrames(2);
  EXPECT_EQ(canvas->words(), words);
  EXPECT_TRUE(machine->objects().empty());
  EXPECT_EQ(Pictures().size(), 6u);
  for (const std::string& word : words) EXPECT_EQ(Named(word).size(), 2u) << word;

  testing_support::FindLevelSolver(IMAGE_MATCH)(h);
  ASSERT_TRUE(h.RunUntil([&] { return WinOpen(); }, 3));
  h.StepSeconds(2);
  Tap(shell.winReplayButton);
  h.StepFrames(2);
  const auto table = game::ImageMatchNames();
  EXPECT_EQ(canvas->words(), (std::vector<std::string>{std::string(table[3]), std::string(table[4]),
                                                       std::string(table[5])}));
  EXPECT_EQ(
      data().RecordOf<game::SortImageActivityData>(game::ActivityID::IMAGE_MATCH).currentLevel, 1);
  EXPECT_EQ(machine->objects().size(), 0u) << "no demonstration on a replay";
}

// The largest level, 240 pictures, played to the win through the pointer.
TEST_F(ImageMatchPlayTest, TheLargestLevelCanBeWon) {
  Open(11);
  ASSERT_EQ(Pictures().size(), 240u);
  testing_support::FindLevelSolver(IMAGE_MATCH)(h);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(h.RunUntil([&] { return WinOpen(); }, 3));
  EXPECT_TRUE(Pictures().empty());
}

}  // namespace
