#include "game/drawing/tools/line.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/line_renderer.h"
#include "game/drawing/tools/paint_line.h"

namespace game::drawing {

namespace {
constexpr engine::Vec3 kDotLength{0.015f, 0.015f, 0};
}

void Line::Awake() {
  previousTime = world().clock().time;
  if (!material) material = std::make_shared<engine::Material>();
  _points.clear();
  _smoother.Clear();
  _moved = false;
  if (!lineRenderer) lineRenderer = gameObject().GetComponent<engine::LineRenderer>();
  if (lineRenderer) {
    lineRenderer->material = material;
    lineRenderer->SetWidth(startWidth, endWidth);
  }
}

void Line::SetMaterial(engine::MaterialPtr value) {
  material = std::move(value);
  if (lineRenderer) lineRenderer->material = material;
}

void Line::SetWidth(float start, float end) {
  startWidth = start;
  endWidth = end;
  if (lineRenderer) lineRenderer->SetWidth(start, end);
}

void Line::SetColor(const engine::Gradient& gradient) {
  color = gradient;
  if (lineRenderer) lineRenderer->colorGradient = gradient;
}

void Line::SetSortingOrder(int order) {
  sortingOrder = order;
  if (lineRenderer) lineRenderer->sortingOrder = order;
}

void Line::AddPoint(engine::Vec3 point) {
  if (!lineRenderer) return;
  if (!std::isfinite(point.x) || !std::isfinite(point.y)) return;
  point.z = pointZPosition;
  if (_points.size() >= 2 && engine::Vec3::Distance(point, _points.back()) < offsetBetweenPoints)
    return;
  _points.push_back(point);
  if (createPaintLines && world().clock().time - previousTime >= DRIP_INTERVAL) {
    previousTime = world().clock().time;
    CreatePaintLine(point);
  }
  if (useBezier) _smoother.AddPoint(point);
  ShowPath();
}

// A stroke that has not left its first point yet shows as a dot, so the press itself paints
// in its own frame; once it moves, the smoothed path takes over, rewriting only its tail.
void Line::ShowPath() {
  _moved = _moved || !(_points.back() == _points.front());
  if (!_moved) {
    if (roundedEdges) {
      ShowDot();
    } else {
      lineRenderer->SetPositionCount(0);
    }
    return;
  }
  const std::vector<engine::Vec3>& path = useBezier ? _smoother.path() : _points;
  const std::size_t from =
      useBezier && lineRenderer->positionCount() > 2 ? _smoother.firstChanged() : 0;
  lineRenderer->SetPositionCount(static_cast<int>(path.size()));
  for (std::size_t i = from; i < path.size(); ++i)
    lineRenderer->SetPosition(static_cast<int>(i), path[i]);
}

void Line::ShowDot() {
  if (!lineRenderer || _points.empty()) return;
  lineRenderer->SetPositionCount(2);
  lineRenderer->SetPosition(0, _points.front());
  lineRenderer->SetPosition(1, _points.front() - kDotLength);
}

void Line::CreatePaintLine(engine::Vec3 position) {
  engine::World& world = gameObject().world();
  PaintLine* drip = nullptr;
  world.Build([&] {
    engine::GameObject& o = world.CreateObject("PaintLine", &transform());
    auto& renderer = o.AddComponent<engine::LineRenderer>();
    renderer.material = material;
    renderer.colorGradient = color;
    renderer.sortingOrder = sortingOrder;
    renderer.numCapVertices = roundedEdges ? ROUND_CAP_VERTICES : 0;
    drip = &o.AddComponent<PaintLine>();
    drip->lineRenderer = &renderer;
  });
  const float run = world.random().Range(0.2f, 1.3f);
  const float width = world.random().Range(0.2f * startWidth, 0.7f * startWidth);
  const float end = world.random().Range(0.1f * startWidth, 0.4f * startWidth);
  const float speed = world.random().Range(0.1f, 6.0f);
  drip->SetWidthDetails(width, end);
  drip->SetWidthLerpSpeed(speed);
  drip->SetMoveLerpSpeed(speed);
  drip->SetPointsDetails(position, {position.x, position.y - run, position.z});
  drip->Begin();
}

}  // namespace game::drawing
