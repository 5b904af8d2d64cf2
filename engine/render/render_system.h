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
#include "engine/render/screen_damage.h"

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
///
/// In a window nothing need be presented when the frame draws exactly what the screen shows:
/// with `SetSkipUnchangedFrames(true)` such a frame goes no further than its draw lists, unless
/// the world's FrameSchedule is marked dirty (the window was exposed or resized). On a backend
/// that keeps the screen between frames, a frame then draws only the rectangles where its
/// commands differ from the last frame presented (ScreenDamage). While the
/// schedule says the screen is not shown, nothing goes to the screen at all.
class RenderSystem : public System {
 public:
  explicit RenderSystem(std::unique_ptr<RenderBackend> backend);
  ~RenderSystem() override;

  void Render(World& world) override;
  /// The frame-time readout, while shown, changes every frame.
  void ReportPending(const World& world, FrameSchedule& schedule) const override;

  void SetSkipUnchangedFrames(bool skip) { _skipUnchanged = skip; }
  /// Puts the texture on the GPU in one of the next frames, a few at a time, before it is first
  /// drawn (pictures decoded ahead for a coming scene).
  void Warm(TexturePtr texture) { _toWarm.push_back(std::move(texture)); }
  /// Frames drawn but not presented because nothing had changed (diagnostics and tests).
  int skippedFrames() const { return _skippedFrames; }
  /// Frames presented whole, and frames that drew only the parts of the screen that changed.
  int fullFrames() const { return _fullFrames; }
  int partialFrames() const { return _partialFrames; }
  /// What the last frame presented drew again (tests).
  const ScreenDamage& lastDamage() const { return _damage; }
  /// Frames stepped while the screen was not shown, drawing nothing on it (tests).
  int hiddenFrames() const { return _hiddenFrames; }

  RenderBackend& backend() const { return *_backend; }
  FrameTimeReadout& frameTimeReadout() { return _readout; }

  /// Runs once, right after the next frame is drawn and presented (or found to show exactly what
  /// the screen shows, and so not presented again), while everything it drew is still alive
  /// (before the frame's destroys): the moment to describe what is on screen.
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
  struct View {
    TexturePtr target;
    bool clear;
    Color clearColor;
    std::size_t list;
  };
  /// What components of one type are to the renderer.
  enum class Role { None, Drawable, Camera };
  Role RoleOf(const Component& component);
  void Collect(World& world);
  void DrawCamera(const Camera& camera, DrawList& list, bool overlay);
  void DrawAll(World& world);
  /// Draws only what differs from the frame the screen shows, if anything does.
  void DrawWhatChanged(World& world);
  bool SameViewsAsPresented() const;
  void FindDamage(World& world);
  /// The drawables of one view, in draw order; `overlay` picks the screen overlays.
  template <class Visit>
  void ForEachInView(const Camera& camera, bool overlay, Visit&& visit) const;
  const Camera* LastOnScreen() const;

  std::unique_ptr<RenderBackend> _backend;
  FrameTimeReadout _readout;
  std::vector<const Camera*> _cameras;
  std::vector<Entry> _entries;
  std::vector<DrawList> _lists;
  std::vector<View> _views;
  std::vector<TexturePtr> _toWarm;
  bool _skipUnchanged = false;
  int _skippedFrames = 0;
  int _hiddenFrames = 0;
  // What the screen shows now, when skipping unchanged frames: the views and lists last
  // presented.
  std::vector<DrawList> _presentedLists;
  std::vector<View> _presentedViews;
  ScreenDamage _damage;
  std::vector<const Texture*> _changedTargets;
  int _fullFrames = 0;
  int _partialFrames = 0;
  std::vector<std::function<void()>> _afterFrame;
  /// Found once per type: a dynamic_cast that fails, on every component of every frame, cost
  /// more than the collecting itself in a scene of hundreds of pictures.
  std::unordered_map<const std::type_info*, Role> _roles;
};

/// Reads a render target back into its pixels on the running world's renderer (see
/// RenderBackend::ReadPixels). False without a renderer.
bool ReadPixels(Texture& target);

}  // namespace engine
