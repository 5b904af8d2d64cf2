// The stroke tools (pencil, brush, pattern): a press starts a stroke, every frame adds the
// pointer's point, the release finishes it.
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_state.h"
#include "engine/render/line_renderer.h"
#include "game/drawing/history/history.h"
#include "game/drawing/pictures/drawing_contents.h"
#include "game/drawing/screens/game_manager.h"
#include "game/drawing/tools/line.h"

namespace game::drawing {

void GameManager::UseLineFeature() {
  using engine::Input;
  if (Input::isTouchMode()) {
    if (Input::touchCount() == 1) {
      const engine::TouchPhase phase = Input::GetTouch(0).phase;
      if (phase == engine::TouchPhase::Began) LineFeatureOnClickBegan();
      if (phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled)
        LineFeatureOnClickReleased();
    } else {
      // Reached with no finger as well as with two or more. A second finger ends the stroke at the
      // points it has; with no stroke running the call returns early.
      EndLineWithoutRelease();
    }
  } else {
    if (Input::GetMouseButtonDown(0)) LineFeatureOnClickBegan();
    if (Input::GetMouseButtonUp(0)) LineFeatureOnClickReleased();
  }
  // Also in the frame of the press, so the first paint shows at once.
  if (currentLine) {
    // The release above has already cleared currentLine, so the lift-off position is not added to
    // the stroke.
    currentLine->AddPoint(GetCurrentPlatformClickPosition(drawCamera.Get()));
    PlayToolSoundOnce();
  }
}

void GameManager::PlayToolSoundOnce() {
  engine::AudioSource* effects = Effects();
  // This runs in each frame of a stroke, so a playing clip is left alone and one that has run out
  // starts again while the stroke lasts.
  if (!currentTool || !currentTool->audioClip || !effects || effects->isPlaying()) return;
  effects->clip = currentTool->audioClip;
  effects->Play();
}

void GameManager::LineFeatureOnClickBegan() {
  DrawingContents* record = CurrentRecord();
  History* history = CurrentHistory();
  if (!record || !history || !currentTool) return;
  // Must come before the new order and history entry are taken: an unfinished stroke that drew
  // nothing removes the last entry and steps the order back, which would otherwise hit the new
  // stroke.
  EndLineWithoutRelease();
  SetCursorClickSize();
  engine::World& world = gameObject().world();
  engine::GameObject* node = nullptr;
  world.Build([&] {
    node = &world.CreateObject("Line", &record->gameObject().transform());
    auto& renderer = node->AddComponent<engine::LineRenderer>();
    renderer.numCapVertices = currentTool->roundedEdges ? Line::ROUND_CAP_VERTICES : 0;
    node->AddComponent<Line>().lineRenderer = &renderer;
  });
  Line* line = node->GetComponent<Line>();
  currentLine = line;
  ++linesCount;
  // With the newest stroke at 2 and the last filled part at 3, the candidate 3 is not above the
  // part, so this stroke gets 4. The history entry stores the same number.
  const int order = record->layering.NextDrawnOrder();
  history->AddToPool({ActionType::Object, node, engine::Color::White(), order});
  line->SetSortingOrder(order);
  line->roundedEdges = currentTool->roundedEdges;
  if (currentTool->repeatedTexture && currentToolContent && currentToolContent->sprite) {
    auto material = std::make_shared<engine::Material>();
    material->mainTexture = currentToolContent->sprite->texture;
    line->SetMaterial(material);
    // A repeated texture gets flat ends even from a tool with round edges. line->roundedEdges
    // keeps the tool's value, so a click can still become a dot on release.
    line->lineRenderer->numCapVertices = 0;
  } else if (currentTool->drawMaterial) {
    line->SetMaterial(currentTool->drawMaterial);
  }
  line->createPaintLines = currentTool->createPaintLines;
  if (currentToolContent && currentToolContent->applyColor)
    line->SetColor(currentToolContent->gradientColor);
  if (currentThickness) {
    // A thickness of 0.2 with a factor of 1.5 gives a width of 0.3 at both ends.
    const float width = currentThickness->value * currentTool->lineThicknessFactor;
    line->SetWidth(width, width);
  }
  line->lineRenderer->textureMode = currentTool->lineTextureMode;
}

void GameManager::LineFeatureOnClickReleased() {
  if (Line* line = currentLine.Get()) {
    DrawingContents* record = CurrentRecord();
    History* history = CurrentHistory();
    const int points = line->GetPointsCount();
    engine::GameObject& node = line->gameObject();
    // There are no points when press and release fall in one frame. A flat-ended stroke needs
    // three points to stay, while with rounded edges one or two points become a dot. A withdrawn
    // stroke leaves the history, the layering and the scene together, so undo has no step for it.
    if (points == 0 || (points < 3 && !line->roundedEdges)) {
      if (history) history->RemoveLastElement();
      if (record) record->layering.WithdrawDrawn();
      gameObject().world().DestroyImmediate(node);
    } else if (points < 3) {
      line->ShowDot();
    }
    engine::AudioSource* effects = Effects();
    if (currentTool && currentTool->audioClip && effects) effects->Stop();
    if (node.GetComponent<Line>()) gameObject().world().Destroy(*line);
  }
  SetCursorDefaultSize();
  currentLine = nullptr;
}

void GameManager::EndLineWithoutRelease() {
  Line* line = currentLine.Get();
  currentLine = nullptr;
  if (!line) return;
  // A stroke that drew nothing would leave an entry that undoes nothing.
  const int points = line->GetPointsCount();
  if (points == 0 || (points < 2 && !line->roundedEdges)) {
    if (History* history = CurrentHistory()) history->RemoveLastElement();
    if (DrawingContents* record = CurrentRecord()) record->layering.WithdrawDrawn();
    gameObject().world().DestroyImmediate(line->gameObject());
    return;
  }
  // Removes the component but leaves its node, which the history entry still names.
  gameObject().world().Destroy(*line);
}

}  // namespace game::drawing
