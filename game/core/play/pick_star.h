#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
class Image;
class ParticleBurst;
}  // namespace engine

namespace game {

/// One star of the win dialog: pops in with a burst and an elastic grow when earned, or stays an
/// empty outline.
class PickStar : public engine::Component {
 public:
  static constexpr double SHOW_DELAY = 0.2;  // seconds from Show to the pop
  static constexpr float GROW_SECONDS = 1.5f;
  static constexpr const char* STAR_PICTURE = "Feedback/star";

  // Set in the scene.
  engine::Ref<engine::Image> star;
  engine::Ref<engine::GameObject> emptyStar;
  engine::Ref<engine::ParticleBurst> particles;

  void Start() override;

  /// After a short delay pops the star in when isFull, else shrinks it away. A pending Show of
  /// an earlier win is dropped.
  void Show(bool isFull);
  void ShowStar();
  /// Shrinks the star to nothing at once; the outline is left as it is.
  void HideStar();

 private:
  engine::Routine ShowAfterDelay(bool isFull);

  engine::Vec3 _originalScale{0.4f, 0.4f, 0.4f};
  engine::RoutineHandle _pending;
};

}  // namespace game
