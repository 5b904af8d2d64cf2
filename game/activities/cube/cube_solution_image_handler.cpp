#include "game/activities/cube/cube_solution_image_handler.h"

#include "engine/core/game_object.h"
#include "engine/io/resources.h"
#include "engine/physics2d/collider2d.h"
#include "engine/ui/image.h"
#include "game/activities/cube/cube_activity_manager.h"
#include "game/activities/kit/drag_piece.h"

namespace game {

void CubeSolutionImageHandler::Awake() {
  auto* piece = gameObject().GetComponent<DragPiece>();
  if (!piece) return;
  piece->onBegin = [this](DragPiece& held) { _position = held.home; };
  piece->onDrop = [this](DragPiece&, const std::vector<engine::GameObject*>& under) {
    return OnDrop(under);
  };
  piece->onEnd = [this](DragPiece&) {
    if (_placed) gameObject().SetActive(false);
  };
}

void CubeSolutionImageHandler::Reset() {
  _placed = false;
  // Before the first drag no home is stored, so the piece is left where it stands.
  if (_position) transform().SetPosition(*_position);
  gameObject().SetActive(true);
}

bool CubeSolutionImageHandler::OnDrop(const std::vector<engine::GameObject*>& under) {
  // The faces are told apart by their colliders, which follow the painted faces: their
  // pictures' rectangles overlap near the cube's middle edges.
  engine::GameObject* target = nullptr;
  for (engine::GameObject* object : under)
    if (object->GetComponent<engine::Collider2D>()) {
      target = object;
      break;
    }
  engine::Image* faceImage = _shadowImage.Get();
  if (!target || !faceImage || target != &faceImage->gameObject()) return false;

  faceImage->sprite = engine::Resources::LoadSprite(world(), _cubeImagePath);
  if (_position) transform().SetPosition(*_position);
  _placed = true;
  if (CubeActivityManager* cube = manager.Get()) cube->OnFaceSolved(faceImage->transform());
  return true;
}

}  // namespace game
