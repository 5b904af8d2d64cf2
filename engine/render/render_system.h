#pragma once

#include <functional>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/system.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_time_readout.h"
#include "engine/render/render_backend.h"

namespace engine {

class Camera;
class Component;
class Drawable;
struct Texture;

/// Draws the frame: every live camera in increasing depth (ties in hierarchy order) clears its
/// target and draws the live Drawables whose layerMask meets its cullingMask, sorted by
/// DrawOrder (layer, order, farther z first, then hierarchy order), into its own DrawList, which
/// goes to the backend. Screen overlays (DrawOrder::kScreenOverlay and up) then draw once over the
/// screen, and the frame is presented.
class RenderSystem : public System {
 public:
  explicit RenderSystem(std::unique_ptr<RenderBackend> backend);
  ~RenderSystem() override;

  void Render(World& world) override;

  RenderBackend& backend() const { return *backend_; }
  FrameTimeReadout& frameTimeReadout() { return readout_; }

  /// Runs once, right after the next frame is drawn and presented, while everything it drew is
  /// still alive (before the frame's destroys): the moment to describe what is on screen.
  void AfterNextFrame(std::function<void()> listener);
  /// What the frame just drawn put on the screen, bottom first: each drawable with the camera
  /// whose view it went into, in exactly the order the frame drew them (views that draw into a
  /// texture are left out). Valid only inside an AfterNextFrame listener.
  void ForEachDrawnOnScreen(const std::function<void(const Drawable&, const Camera&)>& visit) const;

 private:
  struct Entry {
    const Drawable* drawable;
    int layer, order;
    float depth;
    int index;  // hierarchy order
  };
  /// What components of one type are to the renderer.
  enum class Role { None, Drawable, Camera };
  Role RoleOf(const Component& component);
  void Collect(World& world);
  void DrawCamera(const Camera& camera, DrawList& list, bool overlay);
  /// The drawables of one view, in draw order; `overlay` picks the screen overlays.
  template <class Visit>
  void ForEachInView(const Camera& camera, bool overlay, Visit&& visit) const;
  const Camera* LastOnScreen() const;

  std::unique_ptr<RenderBackend> backend_;
  FrameTimeReadout readout_;
  std::vector<const Camera*> cameras_;
  std::vector<Entry> entries_;
  std::vector<DrawList> lists_;
  std::vector<std::function<void()>> afterFrame_;
  /// Found once per type: a dynamic_cast that fails, on every component of every frame, cost
  /// more than the collecting itself in a scene of hundreds of pictures.
  std::unordered_map<const std::type_info*, Role> roles_;
};

/// Reads a render target back into its pixels on the running world's renderer (see
/// RenderBackend::ReadPixels). False without a renderer.
bool ReadPixels(Texture& target);

}  // namespace engine
