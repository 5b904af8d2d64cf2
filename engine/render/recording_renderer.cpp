#include "engine/render/recording_renderer.h"

#include "engine/core/log.h"

namespace engine {

void RecordingRenderer::DrawView(const RenderView& view) {
  if (!frameOpen_) {
    used_ = 0;
    frameOpen_ = true;
  }
  if (used_ == views_.size()) views_.emplace_back();
  View& slot = views_[used_++];
  slot.target = view.target;
  slot.clear = view.clear;
  slot.clearColor = view.clearColor;
  slot.list = view.list;
}

void RecordingRenderer::Present() {
  frameOpen_ = false;
  ++presented_;
}

const RecordingRenderer::View* RecordingRenderer::screenView() const {
  for (std::size_t i = used_; i-- > 0;)
    if (!views_[i].target) return &views_[i];
  return nullptr;
}

bool RecordingRenderer::ReadPixels(Texture& target) {
  if (!target.renderTarget) return false;
  Color fill = Color::Clear();
  for (const View& v : lastFrame())
    if (v.target.get() == &target && v.clear) fill = v.clearColor;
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
