#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl_image_codec.h"
#include "engine/io/resources.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/activities/spot_difference/diff_activity_manager.h"
#include "game/activities/spot_difference/diff_canvas_manager.h"
#include "game/activities/spot_difference/diff_panel.h"
#include "game/activities/spot_difference/score_manager.h"
#include "game/core/play/hint_manager.h"
#include "game/core/play/stars_manager.h"
#include "game/core/play/win_dialog_manager.h"
#include "tests/game/core/play/play_shell_fixture.h"

namespace diff_test {

/// The play scene with the real spot-the-difference panel, reached as the menus reach it, with
/// the generated pictures and level table.
class DiffSceneTest : public play_test::PlayShellTest {
 protected:
  static constexpr game::ActivityID DIFF = game::ActivityID::DIFF;

  DiffSceneTest() { UseResources(PG_RESOURCE_DIR); }

  void UseResources(const std::filesystem::path& root) {
    h.world().Add(std::make_unique<engine::Resources>(root, &codec));
  }

  game::ActivityData& diffRecord() { return data().GetActivityData(DIFF); }

  /// Picks spot the difference at `level` and opens the play scene with its panel.
  void OpenDiffScene(int level) {
    network->SetAdsOff(true);
    data().activeActivityID = DIFF;
    diffRecord().currentLevel = level;
    LoadPanelScene(DIFF, &game::BuildDiffPanel,
                   [this](engine::GameObject& built) { panel = &built; });
    h.StepFrames(1);
  }

  game::DiffCanvasManager& canvasManager() const {
    return *panel->GetComponent<game::DiffCanvasManager>();
  }
  game::DiffActivityManager& level() const { return *canvasManager().activeManager(); }
  engine::GameObject& leftSpot(int i) const {
    return *level().leftDifferences[static_cast<std::size_t>(i)];
  }
  engine::GameObject& rightSpot(int i) const {
    return *level().rightDifferences[static_cast<std::size_t>(i)];
  }
  int differenceCount() const { return static_cast<int>(level().leftDifferences.size()); }
  engine::Image& leftPicture() const { return *level().leftImage; }

  /// Finds every difference of the level shown, one tap each on the left picture.
  void FindAll() {
    for (int i = 0; i < differenceCount(); ++i) h.Tap(leftSpot(i));
  }
  /// A point of the left picture that lies in no hotspot: its top-left corner area is searched
  /// on a coarse grid.
  engine::Vec2 MissPoint() const {
    const engine::RectTransform& picture = *engine::RectOf(leftPicture().gameObject());
    const engine::Rect r = picture.rect();
    for (float y = r.y + 10; y < r.yMax(); y += 20)
      for (float x = r.x + 10; x < r.xMax(); x += 20) {
        bool inSpot = false;
        for (const auto& spot : level().leftDifferences) {
          const engine::RectTransform& s = *engine::RectOf(*spot);
          const engine::Vec3 local = picture.InverseTransformPoint(s.position());
          const engine::Rect sr = s.rect();
          inSpot = inSpot || (x > local.x + sr.x - 4 && x < local.x + sr.xMax() + 4 &&
                              y > local.y + sr.y - 4 && y < local.y + sr.yMax() + 4);
        }
        if (!inSpot) return ScreenOf(picture.TransformPoint({x, y, 0}));
      }
    ADD_FAILURE() << "the picture has no place outside its hotspots";
    return {};
  }
  engine::Vec2 ScreenOf(engine::Vec3 world) const {
    return leftPicture().canvas()->WorldToScreenPoint(world);
  }
  bool WinOpen() const { return shell.winDialog->gameObject().activeSelf(); }
  bool HintShown() const { return shell.hintManager->canvas->sortingOrder == 1000; }
  engine::Vec3 HandPosition() const { return shell.hintManager->handImage->transform().position(); }
  int Sounds(const std::string& clip) const {
    return audio->Count(engine::NullAudioBackend::Kind::OneShot, clip);
  }

  engine::SdlImageCodec codec;
  engine::GameObject* panel = nullptr;
};

}  // namespace diff_test
