#pragma once

#include <functional>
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
};

}  // namespace engine
