#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/activities/cube/cube_deal.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class CubeActivityManager;
class DragPiece;

/// The loose piece on a tile: the child drags it (through the DragPiece on the same object) and
/// drops it on the cube. Dropped on its own face, the face shows the finished picture and the
/// piece is gone; dropped anywhere else it goes back to its tile.
class CubeSolutionImageHandler : public engine::Component {
 public:
  // Set when a cube is dealt.
  engine::Ref<CubeActivityManager> manager;
  /// The face this piece belongs to.
  engine::Ref<engine::Image> _shadowImage;
  CubeFace face = CubeFace::Left;
  /// Resource path of the finished face picture.
  std::string _cubeImagePath;

  void Awake() override;
  /// Back where its last drag began (if it was ever dragged) and shown.
  void Reset();
  /// Where its last drag began; nothing before the first drag.
  std::optional<engine::Vec3> position() const { return _position; }

 private:
  /// At the release: the topmost collider under the finger decides.
  bool OnDrop(const std::vector<engine::GameObject*>& under);

  std::optional<engine::Vec3> _position;
  bool _placed = false;  // dropped on its face: it hides once the hold is over
};

}  // namespace game
