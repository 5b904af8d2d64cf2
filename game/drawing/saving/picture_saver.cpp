#include "game/drawing/saving/picture_saver.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/drawing/pictures/shapes_manager.h"
#include "game/drawing/saving/saved_picture.h"
#include "game/drawing/screens/game_manager.h"

namespace game::drawing {

engine::Camera* PageCamera(engine::World& world) {
  engine::GameObject* holder = world.FindWithTag("RenderTextureCamera");
  auto* camera = holder ? holder->GetComponent<engine::Camera>() : nullptr;
  return camera && camera->targetTexture ? camera : nullptr;
}

bool PictureSaver::SaveCurrent(std::function<void(bool saved)> then) {
  engine::World& world = gameObject().world();
  const ShapesManager* shapes = ShapesManager::Instance(world);
  const engine::GameObject* instance = shapes ? shapes->CurrentInstance() : nullptr;
  engine::Camera* camera = PageCamera(world);
  if (_saving || !camera || !instance || !gameManager || gameManager->CurrentShapeScreenEmpty())
    return false;
  _saving = true;
  // The page camera draws only in the frame of a save: this one.
  camera->SetEnabled(true);
  StartCoroutine(Save(camera, instance->name, std::move(then)));
  return true;
}

engine::Routine PictureSaver::Save(engine::Ref<engine::Camera> camera, std::string name,
                                   std::function<void(bool saved)> then) {
  co_await engine::EndOfFrame();
  _saving = false;
  bool saved = false;
  if (camera) {
    camera->SetEnabled(false);
    saved = SaveRenderTargetJpeg(*camera->targetTexture, SavedPicturesFolder(gameObject().world()),
                                 name);
  }
  // The saved picture now stands for this picture's strokes, stamps and fills. A failed save
  // keeps them, to be saved another time.
  if (saved && gameManager) gameManager->CleanCurrentShapeScreen();
  if (then) then(saved);
}

void PictureSaver::OnApplicationQuit() {
  SaveCurrent();
}

}  // namespace game::drawing
