#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace engine {

/// One camera's view of a frame: where it goes, whether it clears first, and what it draws.
struct RenderView {
  TexturePtr target;  // none: the screen
  bool clear = true;
  Color clearColor = Color::Black();
  const DrawList& list;
};

/// What became of a screenshot: an empty text when it was saved, else why it was not.
using ScreenshotDone = std::function<void(const std::string& failure)>;
/// The smallest rectangle holding every point.
Rect BoundsOfPoints(std::span<const Vec2> points);
/// The smallest rectangle holding every vertex's position.
Rect BoundsOfVertices(std::span<const DrawVertex> vertices);

/// What puts draw lists on the screen (the SDL renderer, or a recorder for tests and
/// benchmarks). The render system calls DrawView once per camera, then Present once per frame.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  /// A short name for logs and benchmarks ("opengl", "recording").
  virtual std::string Name() const = 0;
  virtual void DrawView(const RenderView& view) = 0;
  virtual void Present() = 0;
  /// Copies what cameras drew into a render target into its `pixels` (RGBA, row 0 at the top)
  /// and bumps its version. False when it cannot be read, or is no render target (whose pixels
  /// are then left alone).
  virtual bool ReadPixels(Texture& target) = 0;
  /// Saves the next presented frame as a PNG file. The outcome goes to the log and, once the
  /// frame is drawn, to `done` (when given): an empty text when saved, else why not.
  virtual void RequestScreenshot(std::string path, ScreenshotDone done) = 0;
  /// Gets the texture ready to draw now (puts it on the GPU), so its first frame does not.
  virtual void Prepare(const TexturePtr& /*texture*/) {}

  /// Whether the screen keeps what was drawn on it from one frame to the next, so that a frame
  /// may draw only what changed (LimitScreenTo).
  virtual bool KeepsScreen() const { return false; }
  /// The screen views of the next frame draw only inside these rectangles (whole target pixels,
  /// none overlapping another) and leave the rest as the frame before left it; none: the whole
  /// screen. Holds until the next Present.
  virtual void LimitScreenTo(std::span<const Rect> /*areas*/) {}
  /// Above this share of the screen a frame that changed is drawn whole: drawing parts of it
  /// saves nothing then (a GPU renderer also copies the kept screen to the window).
  virtual float WholeFrameShare() const { return 0.6f; }
  /// Where a command draws on its target, in target pixels, before its clip: the corners of its
  /// triangles, or of a text's box (a backend that lays text out knows better).
  virtual Rect Bounds(const DrawCommand& command);
};

}  // namespace engine
