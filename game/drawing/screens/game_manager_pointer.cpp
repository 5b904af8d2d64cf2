// The drawing screen's cursor and pointer: it reads the input, the one place the screen does,
// and feeds the chosen tool its press, its held positions and its release.
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_state.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/drawing/screens/game_manager.h"
#include "game/drawing/section/audio_sources.h"
#include "game/drawing/section/drawing_flags.h"

namespace game::drawing {

namespace {

using engine::Input;

void SetCursorSprites(engine::GameObject& cursor, const engine::SpritePtr& sprite) {
  if (auto* renderer = cursor.GetComponent<engine::SpriteRenderer>()) renderer->sprite = sprite;
  for (const auto& child : cursor.children())
    if (child->name == "Shadow")
      if (auto* shadow = child->GetComponent<engine::SpriteRenderer>()) shadow->sprite = sprite;
}

}  // namespace
void GameManager::DrawCursor(engine::Vec3 position) {
  if (cursor) cursor->transform().localPosition = {position.x, position.y, 0};
}

void GameManager::ChangeCursorToArrow() {
  if (!cursor) return;
  SetCursorSprites(*cursor, arrowSprite);
  cursor->transform().localEulerAngles.z = ARROW_ROTATION;
}

void GameManager::ChangeCursorToCurrentSprite() {
  if (!cursor || !currentTool) return;
  SetCursorSprites(*cursor, currentCursorSprite);
  cursor->transform().localEulerAngles = {0, 0, currentTool->cursorRotation};
}

void GameManager::SetCursorClickSize() {
  if (cursor) cursor->transform().localScale = cursorClickSize;
}

void GameManager::SetCursorDefaultSize() {
  if (cursor) cursor->transform().localScale = cursorDefaultSize;
}

engine::AudioSource* GameManager::Effects() const {
  return AudioSources::KeptSFX(gameObject().world());
}

engine::Vec3 GameManager::GetCurrentPlatformClickPosition(const engine::Camera* camera) const {
  engine::Vec2 screen;
  if (Input::isTouchMode()) {
    if (Input::touchCount() > 0) screen = Input::GetTouch(0).position;
  } else {
    screen = Input::mousePosition();
  }
  if (!camera) return {screen.x, screen.y, 0};
  engine::Vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  world.z = 0;
  return world;
}

bool GameManager::PrimaryPressed() const {
  if (!Input::isTouchMode()) return Input::GetMouseButtonDown(0);
  return Input::touchCount() >= 1 && Input::GetTouch(0).phase == engine::TouchPhase::Began;
}

bool GameManager::PrimaryReleased() const {
  if (!Input::isTouchMode()) return Input::GetMouseButtonUp(0);
  if (Input::touchCount() < 1) return false;
  const engine::TouchPhase phase = Input::GetTouch(0).phase;
  return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled;
}

int GameManager::FingersDown() const {
  return Input::isTouchMode() ? Input::touchCount() : 1;
}

void GameManager::Update() {
  DrawCursor(GetCurrentPlatformClickPosition(engine::Camera::main(world())));
  EndPressLetGo();
  const DrawingFlags& flags = DrawingFlags::Of(gameObject().world());
  if (!flags.pointerInDrawArea || !currentTool) return;
  // The arrow keys page whenever the pointer is over the picture, not only while a press is
  // held on it; drawing input still waits for a press on the draw area.
  const bool accepting = flags.interactable;
  HandleInput();
  if (accepting) FeedChosenTool();
}

void GameManager::FeedChosenTool() {
  DrawingTool* tool = currentTool->behaviour.get();
  if (!tool) return;
  const PointerEvent pointer{GetCurrentPlatformClickPosition(drawCamera.Get()), FingersDown()};
  if (PrimaryPressed()) {
    CancelPress();
    _pressedTool = currentTool;
    tool->Press(*this, pointer);
  }
  if (PrimaryReleased()) ReleasePress();
  if (_pressedTool == currentTool) tool->Move(*this, pointer);
}

void GameManager::EndPressLetGo() {
  if (!_pressedTool) return;
  if (Input::isTouchMode() && Input::touchCount() != 1) {
    CancelPress();
  } else if (PrimaryReleased()) {
    ReleasePress();
  }
}

void GameManager::ReleasePress() {
  Tool* tool = _pressedTool.Get();
  if (tool && tool->behaviour) tool->behaviour->Release(*this);
  _pressedTool = nullptr;
  SetCursorDefaultSize();
}

void GameManager::CancelPress() {
  Tool* tool = _pressedTool.Get();
  if (!tool) return;
  if (tool->behaviour) tool->behaviour->Cancel(*this);
  _pressedTool = nullptr;
  SetCursorDefaultSize();
}

Line* GameManager::CurrentLine() const {
  const Tool* tool = _pressedTool.Get();
  return tool && tool->behaviour ? tool->behaviour->StrokeUnderWay() : nullptr;
}

engine::World& GameManager::ToolWorld() const {
  return gameObject().world();
}

Tool* GameManager::ActiveTool() const {
  return _pressedTool ? _pressedTool.Get() : currentTool.Get();
}

void GameManager::HandleInput() {
  if (!Input::isTouchMode()) {
    if (Input::GetKeyDown(engine::KeyCode::RightArrow)) {
      NextShape();
    } else if (Input::GetKeyDown(engine::KeyCode::LeftArrow)) {
      PreviousShape();
    }
  }
  if (Input::GetMouseButtonUp(0)) DrawingFlags::Of(gameObject().world()).interactable = false;
}

}  // namespace game::drawing
