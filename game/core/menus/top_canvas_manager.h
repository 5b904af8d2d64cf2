#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/core/menus/activity_stage_params.h"

namespace engine {
class Canvas;
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

class ActivityData;
class BubblesEmitter;
class DataManager;
class SoundsPlayer;

/// The frame of the activity menu: the scrolling strip of tiles with each activity's next
/// level, the star counter where stars are spent on bubbles, the back button, and the
/// celebration when the child comes back from a level that earned stars.
class TopCanvasManager : public engine::Component {
 public:
  static constexpr const char* TITLE_SCENE = "FirstPageScene";
  static constexpr float ROLL_IN_SECONDS = 2;  // tiles roll from the end to the start
  static constexpr int PULSE_PART_A = 3;       // the tile's children that pulse
  static constexpr int PULSE_PART_B = 4;
  static constexpr float PULSE_SCALE = 2;
  static constexpr float PULSE_SECONDS = 1;
  static constexpr float COUNTER_PULSE_SCALE = 1.2f;
  static constexpr float COUNTER_PULSE_SECONDS = 0.3f;

  // Set in the scene.
  engine::Ref<engine::Text> starCountText;  // its parent is the counter that pulses
  std::vector<ActivityStageParams> activityStars;
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::RectTransform> contentPanel;
  engine::Ref<engine::Canvas> selectActivityCanvas;
  engine::Ref<engine::Canvas> selectLevelCanvas;
  engine::Ref<BubblesEmitter> bubblesEmitter;
  engine::Ref<SoundsPlayer> soundsPlayer;
  engine::Ref<engine::RectTransform> startMarker;
  engine::Ref<engine::RectTransform> endMarker;
  std::vector<engine::Ref<engine::GameObject>> newBadgesObjects;

  /// The start sequence: tile labels, where the strip stands, the celebration, the counter and
  /// the badges.
  void Start() override;
  /// While the tiles roll in, a press ends the roll at the strip's start; the tiles take taps
  /// once the strip has come to rest and the finger is lifted.
  void Update() override;
  /// Scrolls the strip at once so that `target` comes into place.
  void SnapTo(engine::RectTransform& target);
  /// Scrolls the strip to the same place as SnapTo, linearly over `time` seconds.
  void TweenTo(engine::RectTransform& target, float time);
  /// From the level pages back to the tiles; from the tiles back to the title page.
  void OnBackClicked();
  /// Spends one star on a stream of bubbles; with no stars it only clicks.
  void OnStarCountClicked();

 private:
  /// The strip's anchored x that brings `target` into place, after the layout is brought up to
  /// date.
  float StripXFor(engine::RectTransform& target) const;
  /// The strip's place nearest `x` at which no tile is cut at the left edge (its start, or a
  /// tile's right edge just out of view), never past the strip's end.
  float TileStopNear(float x) const;
  /// Places the strip at x and stops any glide the scroll view had left.
  void PlaceStrip(float x);
  void SetTilesTakeTaps(bool take);
  void CelebrateGainedStars(engine::RectTransform& tile);
  void ShowTotalStars();
  /// The next level's number of the activity, as its tile shows it.
  static int NextLevelNumber(const ActivityData& record);

  engine::Ref<DataManager> _dataManager;
  bool _rolling = false;      // the roll-in tween is running
  bool _tilesAsleep = false;  // the tiles take no taps until the strip rests
};

}  // namespace game
