#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/render/render_backend.h"

namespace engine {

/// A backend that draws nothing and keeps the last frame's views, for logic tests and
/// benchmarks. Reading a render target back gives its last clear colour.
class RecordingRenderer : public RenderBackend {
 public:
  struct View {
    TexturePtr target;
    bool clear = true;
    Color clearColor;
    DrawList list;
  };

  std::string Name() const override { return "recording"; }
  void DrawView(const RenderView& view) override;
  void Present() override;
  bool ReadPixels(Texture& target) override;
  void RequestScreenshot(std::string path, ScreenshotDone done) override;

  /// The views of the frame presented last (or being drawn now), in drawing order.
  std::span<const View> lastFrame() const { return {_views.data(), _used}; }
  /// The view drawn to the screen in the last frame, if any.
  const View* screenView() const;
  int presentedFrames() const { return _presented; }

 private:
  std::vector<View> _views;  // slots are reused so a frame's copy costs no allocations
  std::size_t _used = 0;
  bool _frameOpen = false;
  int _presented = 0;
};

}  // namespace engine
