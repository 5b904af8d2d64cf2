#include "game/drawing/tools/stroke_tool.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/line_renderer.h"
#include "game/drawing/history/history.h"
#include "game/drawing/pictures/drawing_contents.h"
#include "game/drawing/tools/tool.h"

namespace game::drawing {

void StrokeTool::Press(ToolHost& host, const PointerEvent& pointer) {
  // A stroke is drawn with one finger; two pinch the view.
  if (pointer.fingers != 1) return;
  DrawingContents* record = host.CurrentRecord();
  History* history = host.CurrentHistory();
  const Tool* tool = host.ActiveTool();
  if (!record || !history || !tool) return;
  host.ShowPressed();
  engine::World& world = host.ToolWorld();
  engine::GameObject* node = nullptr;
  world.Build([&] {
    node = &world.CreateObject("Line", &record->gameObject().transform());
    auto& renderer = node->AddComponent<engine::LineRenderer>();
    renderer.numCapVertices = tool->roundedEdges ? Line::ROUND_CAP_VERTICES : 0;
    node->AddComponent<Line>().lineRenderer = &renderer;
  });
  Line* line = node->GetComponent<Line>();
  _line = line;
  host.CountStroke();
  const int order = record->layering.NextDrawnOrder();
  history->AddToPool({ActionType::Object, node, engine::Color::White(), order});
  line->SetSortingOrder(order);
  line->roundedEdges = tool->roundedEdges;
  const ToolContent* content = host.ActiveContent();
  if (tool->repeatedTexture && content && content->sprite) {
    auto material = std::make_shared<engine::Material>();
    material->mainTexture = content->sprite->texture;
    line->SetMaterial(material);
    line->lineRenderer->numCapVertices = 0;
  } else if (tool->drawMaterial) {
    line->SetMaterial(tool->drawMaterial);
  }
  line->createPaintLines = tool->createPaintLines;
  if (content && content->applyColor) line->SetColor(content->gradientColor);
  if (const ThicknessSize* thickness = host.ActiveThickness()) {
    const float width = thickness->value * tool->lineThicknessFactor;
    line->SetWidth(width, width);
  }
  line->lineRenderer->textureMode = tool->lineTextureMode;
}

void StrokeTool::Move(ToolHost& host, const PointerEvent& pointer) {
  // Also in the frame of the press, so the first paint shows at once.
  Line* line = _line.Get();
  if (!line) return;
  line->AddPoint(pointer.at);
  const Tool* tool = host.ActiveTool();
  engine::AudioSource* effects = host.Effects();
  if (!tool || !tool->audioClip || !effects || effects->isPlaying()) return;
  effects->clip = tool->audioClip;
  effects->Play();
}

void StrokeTool::Release(ToolHost& host) {
  Line* line = _line.Get();
  _line = nullptr;
  if (!line) return;
  const int points = line->GetPointsCount();
  if (points == 0 || (points < 3 && !line->roundedEdges)) {
    Withdraw(host, *line);
  } else {
    if (points < 3) line->ShowDot();
    // The drawn line stays; it no longer gathers points.
    host.ToolWorld().Destroy(*line);
  }
  const Tool* tool = host.ActiveTool();
  engine::AudioSource* effects = host.Effects();
  if (tool && tool->audioClip && effects) effects->Stop();
}

void StrokeTool::Cancel(ToolHost& host) {
  Line* line = _line.Get();
  _line = nullptr;
  if (!line) return;
  // A stroke that drew nothing would leave an entry that undoes nothing.
  const int points = line->GetPointsCount();
  if (points == 0 || (points < 2 && !line->roundedEdges)) {
    Withdraw(host, *line);
    return;
  }
  host.ToolWorld().Destroy(*line);
}

void StrokeTool::Withdraw(ToolHost& host, Line& line) {
  if (History* history = host.CurrentHistory()) history->RemoveLastElement();
  if (DrawingContents* record = host.CurrentRecord()) record->layering.WithdrawDrawn();
  host.ToolWorld().DestroyImmediate(line.gameObject());
}

}  // namespace game::drawing
