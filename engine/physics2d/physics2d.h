#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/system.h"
#include "engine/physics2d/collider2d.h"

namespace engine {

class World;

/// Trigger contacts and point queries of a world's 2D colliders. After LateUpdate (when every
/// object has moved for the frame) it finds the overlapping pairs and reports the overlaps that
/// started and ended. The reports are collected first and handed out after the sweep, so a
/// handler may move, hide or destroy objects without disturbing the sweep.
class Physics2D : public System {
 public:
  void AfterLateUpdate(World& world) override { Step(world); }
  /// Finds contacts and hands out this frame's enter and exit reports.
  void Step(World& world);
  std::size_t contactCount() const { return _contacts.size(); }

  /// Every collider under the world point, topmost first: by the sorting order of the object's
  /// renderer or canvas, then nearest z, then the most recently enabled.
  static std::vector<Collider2D*> OverlapPointAll(Vec2 worldPoint);
  static std::vector<Collider2D*> OverlapPointAll(World& world, Vec2 worldPoint);
  /// The topmost collider under the point, or null.
  static Collider2D* OverlapPoint(Vec2 worldPoint);

 private:
  struct Contact {
    Ref<Collider2D> a, b;
    const void* keyA;  // liveness records: they outlive the colliders while referenced
    const void* keyB;
  };
  struct Report {
    bool enter;
    Ref<Collider2D> a, b;
  };
  void Dispatch(const std::vector<Report>& reports);

  std::vector<Contact> _contacts;
};

}  // namespace engine
