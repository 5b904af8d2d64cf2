#include "engine/render/recording_renderer.h"

#include "engine/core/log.h"

namespace engine {

void RecordingRenderer::DrawView(const RenderView& view) {
  if (!_frameOpen) {
    _used = 0;
    _frameOpen = true;
  }
  if (_used == _views.size()) _views.emplace_back();
  View& slot = _views[_used++];
  slot.target = view.target;
  slot.clear = view.clear;
  slot.clearColor = view.clearColor;
  slot.list = view.list;
}

void RecordingRenderer::Present() {
  _frameOpen = false;
  ++_presented;
}

const RecordingRenderer::View* RecordingRenderer::screenView() const {
  for (std::size_t i = _used; i-- > 0;)
    if (!_views[i].target) return &_views[i];
  return nullptr;
}

bool RecordingRenderer::ReadPixels(Texture& target) {
  if (!target.renderTarget) return false;
  Color fill = Color::Clear();
  for (const View& v : lastFrame())
    if (v.target.get() == &target && v.clear) fill = v.clearColor;
  // Adding 0.5 rounds to nearest: 0.5 becomes 128.
  const auto byte = [](float c) { return static_cast<std::uint8_t>(Clamp01(c) * 255.0f + 0.5f); };
  const std::uint8_t rgba[4] = {byte(fill.r), byte(fill.g), byte(fill.b), byte(fill.a)};
  target.pixels.resize(static_cast<std::size_t>(target.width) * target.height * 4);
  for (std::size_t i = 0; i < target.pixels.size(); ++i) target.pixels[i] = rgba[i % 4];
  ++target.version;
  return true;
}

void RecordingRenderer::RequestScreenshot(std::string path, ScreenshotDone done) {
  const std::string failure = "the recording renderer draws no pixels";
  Log::Error("cannot save the screenshot " + path + ": " + failure);
  if (done) done(failure);
}

}  // namespace engine
