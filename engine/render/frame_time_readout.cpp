/*
 * Measures the time between successive Tick calls in a ring buffer and paints a one-line summary
 * over a translucent panel. Ticks are recorded even while the readout is hidden, so figures are
 * ready when it is shown.
 */
#include "engine/render/frame_time_readout.h"

#include <algorithm>
#include <cstdio>

#include "engine/render/draw_list.h"

namespace engine {

void FrameTimeReadout::Tick() {
  const auto now = std::chrono::steady_clock::now();
  // A default time point means no earlier tick, so the first call only sets the starting time.
  if (last_ != std::chrono::steady_clock::time_point{}) {
    milliseconds_[next_] = std::chrono::duration<float, std::milli>(now - last_).count();
    next_ = (next_ + 1) % kFrames;
    filled_ = std::min(filled_ + 1, kFrames);
  }
  last_ = now;
}

float FrameTimeReadout::AverageMs() const {
  if (filled_ == 0) return 0;
  float sum = 0;
  // Until the buffer has wrapped, only the first filled_ slots hold measurements; the zeros after
  // them would pull the average down.
  for (std::size_t i = 0; i < filled_; ++i) sum += milliseconds_[i];
  return sum / static_cast<float>(filled_);
}

float FrameTimeReadout::WorstMs() const {
  return filled_ == 0 ? 0
                      : *std::max_element(milliseconds_.begin(), milliseconds_.begin() + filled_);
}

void FrameTimeReadout::Paint(DrawList& list) const {
  if (!visible_) return;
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
