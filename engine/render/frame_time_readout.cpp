#include "engine/render/frame_time_readout.h"

#include <algorithm>
#include <cstdio>

#include "engine/render/draw_list.h"

namespace engine {

void FrameTimeReadout::Tick() {
  const auto now = std::chrono::steady_clock::now();
  if (_last != std::chrono::steady_clock::time_point{}) {
    _milliseconds[_next] = std::chrono::duration<float, std::milli>(now - _last).count();
    _next = (_next + 1) % kFrames;
    _filled = std::min(_filled + 1, kFrames);
  }
  _last = now;
}

float FrameTimeReadout::AverageMs() const {
  if (_filled == 0) return 0;
  float sum = 0;
  for (std::size_t i = 0; i < _filled; ++i) sum += _milliseconds[i];
  return sum / static_cast<float>(_filled);
}

float FrameTimeReadout::WorstMs() const {
  return _filled == 0 ? 0
                      : *std::max_element(_milliseconds.begin(), _milliseconds.begin() + _filled);
}

void FrameTimeReadout::Paint(DrawList& list) const {
  if (!_visible) return;
  const Vec2 panel[4] = {{8, 8}, {300, 8}, {300, 44}, {8, 44}};
  list.AddQuad(nullptr, panel, {0, 0, 1, 1}, {0, 0, 0, 0.6f});
  const float average = AverageMs();
  char text[64];
  std::snprintf(text, sizeof text, "%.1f ms  %.0f fps  worst %.1f", average,
                average > 0 ? 1000 / average : 0, WorstMs());
  TextRun run;
  run.utf8 = text;
  run.fontSize = 20;
  run.align = TextAlign::MiddleLeft;
  run.box = {16, 8, 284, 36};
  list.AddText(std::move(run), Color::White());
}

}  // namespace engine
