// The drawing section's soak: from its album, picture after picture is emptied and drawn on the
// way a child would (strokes with each line tool, fills, stamps, undo and redo, the next and
// previous picture) and left for the album again, which saves it, for
// PG_SOAK_MINUTES of game time. Back on the album once a game minute it samples the process's
// memory and the live objects, tweens, routines and cached pictures; after the first round of
// the page's pictures every count must stay flat.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bench/soak/soak_game.h"
#include "bench/soak/soak_sample.h"
#include "engine/backend/sdl_image_codec.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "platform/platform_services.h"
#include "platform/service_settings.h"
#include "scenes/scene_list.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/support/game_services.h"
#include "tests/support/scene_harness.h"

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr int CELLS_ON_A_PAGE = 12;

class DrawingSoak : public soak::SoakGame {
 public:
  bool Tap(const std::string& name) {
    GameObject* o = h.world().Find(name);
    EXPECT_NE(o, nullptr) << name;
    if (!o) return false;
    h.Tap(*o);
    h.StepFrames(2);
    return true;
  }
  bool WaitFor(const char* scene) {
    const bool reached = h.RunUntil([&] { return h.world().activeSceneName() == scene; }, 8);
    EXPECT_TRUE(reached) << scene;
    h.StepFrames(2);
    return reached;
  }

  bool OpenAlbum() {
    if (!Tap("DrawingButton") || !WaitFor("FirstPage")) return false;
    h.StepSeconds(2.5);  // the logo splash
    return Tap("AlbumButton") && WaitFor("Album");
  }

  // A point of the picture, in world units around its middle, on the screen.
  static Vec2 OnPicture(float x, float y) {
    const engine::Vec3 s = engine::Camera::main()->WorldToScreenPoint({x, y, 0});
    return {s.x, s.y};
  }
  Vec2 Anywhere() {
    engine::Random& random = h.world().random();
    return OnPicture(random.Range(-2.5f, 2.5f), random.Range(-1.8f, 1.8f));
  }
  void Strokes(const char* tool, int count) {
    Tap(tool);
    for (int i = 0; i < count; ++i) h.Drag(Anywhere(), Anywhere(), 20);
  }
  void Taps(const char* tool, int count) {
    Tap(tool);
    for (int i = 0; i < count; ++i) h.TapAt(Anywhere());
  }

  // One picture from the album emptied, drawn on and left for the album again. Emptied first,
  // each picture holds only what its last visit drew, so what the records hold stays the same
  // from one round of the page to the next; strokes of fixed lengths leave as many drips.
  bool Visit(int round) {
    const std::string cell = "Shape-" + std::to_string(round % CELLS_ON_A_PAGE + 1);
    if (!Tap(cell) || !WaitFor("Game")) return false;
    Tap("TrashButton");
    Tap("YesButton");
    Strokes("pencil", 3);
    Strokes("brush", 2);
    Strokes("pattern", 1);
    Taps("fill", 3);
    Taps("stamp", 2);
    Tap("UndoButton");
    Tap("UndoButton");
    Tap("RedoButton");
    Tap("NextButton");
    Tap("PreviousButton");
    h.StepSeconds(2);  // drips and fills run on
    if (!Tap("AlbumButton") || !WaitFor("Album")) return false;
    h.StepSeconds(1.5);  // the saved pictures fill their cells in
    return true;
  }
};

TEST(Soak, TheDrawingSectionOverAndOverKeepsMemoryAndCountsFlat) {
  engine::Log::SetEchoToStderr(false);
  const double seconds = soak::SoakMinutes() * 60;
  DrawingSoak soak;
  soak.h.world().random().Seed(20261224);
  ASSERT_TRUE(soak.OpenAlbum());

  std::vector<soak::Sample> samples;
  double nextSample = 0;
  int rounds = 0;
  while (soak.h.time() < seconds) {
    ASSERT_TRUE(soak.Visit(rounds)) << "picture " << rounds + 1;
    ++rounds;
    // Samples begin once every cell of the page has been drawn on and saved.
    if (rounds >= CELLS_ON_A_PAGE && soak.h.time() >= nextSample) {
      samples.push_back(soak::Take(soak.h.world(), soak.h.time()));
      soak::Log(samples.back());
      nextSample = (static_cast<int>(soak.h.time() / 60) + 1) * 60.0;
    }
  }
  ASSERT_GE(samples.size(), 2u);
  soak::Print("drawing_first", samples.front());
  soak::Print("drawing_last", samples.back());
  std::printf("bench: soak_drawing_pictures = %d pictures\n", rounds);
  soak::ExpectFlat(samples.front(), samples.back());
}

}  // namespace
