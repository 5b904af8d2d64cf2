#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace game {

class DragPiece;
class MatchColorActivity;

/// A picture of the bottom row the child drags onto its partner in the top row. It rides on
/// the object's DragPiece: while held, touching the picture of the same name (pair number)
/// makes the match at once; let go anywhere else, it jumps back to its place.
class ColorMatchImageHandler : public engine::Component {
 public:
  engine::Ref<MatchColorActivity> manager;

  void Awake() override;

 private:
  void OnContact(engine::GameObject& other);
};

}  // namespace game
