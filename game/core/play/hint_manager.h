#pragma once

#include <initializer_list>
#include <optional>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween_system.h"

namespace engine {
class Canvas;
class Image;
class World;
}  // namespace engine

namespace game {

/// The hint hand shown to an idle child: it taps a spot (a pulsing hand) or drags from one spot
/// to another (a gliding hand). Each activity decides when. The hand is shown and hidden by the
/// sorting order of its canvas, never by hiding its object, and is frozen behind an open dialog
/// and under an interstitial card. Lives on the object tagged "HintManager".
class HintManager : public engine::Component {
 public:
  static constexpr const char* TAG = "HintManager";
  static constexpr int HIDDEN_SORTING_ORDER = -50;
  static constexpr float HAND_TURNED_DEGREES = 180;  // pointing down from above

  /// The hand of the play scene (on the object tagged "HintManager"), or null.
  static HintManager* Find(const engine::World& world);

  // Set in the scene.
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::Image> handImage;

  /// A pulsing hand over the point (a world position in the play scene's canvas space). A point
  /// so near the screen's edge that the hand would be cut is shown from just inside it.
  void PlayClickHint(engine::Vec2 position);
  /// A hand gliding from the start point to the end point, again and again.
  void PlayMoveHint(engine::Vec2 startPosition, engine::Vec2 endPosition, float tweenTime);
  void StopHint();
  /// Hides the hand and freezes its hint, if one runs.
  void PauseHint();
  /// Shows a paused hint again; with no hint, nothing.
  void ResumeHint();
  /// Whether a hint exists (a paused one counts).
  bool IsPlaying() const;

  /// Holds the hand still while an interstitial covers the screen, so a hint begun behind the
  /// card (a new level's first move) starts when the child can see it.
  void Update() override;
  /// What a hint points at, as world positions: the spot a tap hint pulses over (`to` is
  /// `from`), or the two ends of the move a move hint shows.
  struct Target {
    engine::Vec2 from;
    engine::Vec2 to;
    bool isMove = false;
  };
  /// The target of the hint that exists now; none without a hint.
  std::optional<Target> target() const { return _target; }

 private:
  void SetSortingOrder(int order) const;
  /// A hint started or running under an interstitial stands still until the card goes.
  void HoldWhileCovered() const;
  /// Puts the hand at the point, keeping its depth.
  void PlaceHand(engine::Vec2 position) const;
  /// The point, moved in from the screen's edge as far as the whole hand needs to show there.
  engine::Vec2 KeptOnScreen(engine::Vec2 position) const;
  /// The hand's screen bounds (lowest and highest corner) with its fingertip over the point.
  std::pair<engine::Vec2, engine::Vec2> HandBounds(engine::Vec2 position) const;
  /// Turns the hand to point down from above where hanging below the points would leave the
  /// screen, and upright again elsewhere.
  void TurnHandToFit(std::initializer_list<engine::Vec2> points) const;

  engine::TweenHandle _handTweenDesc;  // the running hint; none means no hint
  bool _pausedByDialog = false;
  bool _underCard = false;
  std::optional<Target> _target;  // what the running hint points at
  int _maxZSortingOrder = 1000;
};

}  // namespace game
