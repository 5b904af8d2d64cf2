#pragma once

#include <deque>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gradient.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/ribbon.h"

namespace engine {

/// A streak behind a moving object: after each frame's movement the object's world position is
/// recorded (once it has moved `minVertexDistance` from the last point), and each point fades out
/// of the trail `time` seconds of game time after it was recorded. The trail runs from the
/// object (start width, gradient 0) to the oldest point (end width, gradient 1).
class TrailRenderer : public Renderer {
 public:
  float time = 1.0f;  // seconds a point stays
  float startWidth = 0.1f;
  float endWidth = 0.0f;
  Gradient colorGradient = Gradient::Solid(Color::White());
  float minVertexDistance = 0.02f;  // world units
  int numCapVertices = 0;
  bool emitting = true;
  LineTextureMode textureMode = LineTextureMode::Stretch;
  MaterialPtr material;

  /// Forgets every point, so no streak joins the old place to the next one.
  void Clear() {
    _points.clear();
    _recorded = false;
  }
  /// Recorded points, oldest first.
  int positionCount() const { return static_cast<int>(_points.size()); }
  Vec3 GetPosition(int index) const;

  void LateUpdate() override;
  void Draw(DrawContext& context) const override;
  void BuildTriangles(const Affine& worldToTarget, std::vector<DrawVertex>& out) const;

 private:
  struct Point {
    Vec3 position;
    double time;
  };
  void DropExpired(double now);
  WorldRibbon Look() const;
  std::deque<Point> _points;
  // Where the last point was recorded, even after it aged out: an object that stands still adds
  // nothing.
  Vec3 _lastRecorded;
  bool _recorded = false;
};

}  // namespace engine
