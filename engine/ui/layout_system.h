#pragma once

#include <vector>

#include "engine/core/system.h"

namespace engine {

class LayoutGroup;
class RectTransform;
class World;

/// The enabled layout groups of a world. A run-state of the World.
struct LayoutRegistry {
  std::vector<LayoutGroup*> live;
};

/// Keeps the canvases and layouts of a world current: once a frame after LateUpdate, and when
/// a scene has loaded, it sizes the screen canvases and reruns every layout whose inputs changed,
/// outer layouts before inner ones.
class LayoutSystem : public System {
 public:
  void AfterLateUpdate(World& world) override;
  void SceneLoaded(World& world) override;
  static void RebuildDirty(World& world);
};

struct LayoutRebuilder {
  /// Runs every enabled layout at or below the rect now, outer ones first.
  static void ForceRebuild(RectTransform& rect);
};

}  // namespace engine
