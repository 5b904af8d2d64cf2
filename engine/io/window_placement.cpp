#include "engine/io/window_placement.h"

#include <algorithm>

#include "engine/io/preferences.h"

namespace engine {

namespace {

// How much of the window's top strip must lie on a display for the child's parent to grab it.
constexpr int kGrabbableStrip = 32;

// Only the top edge counts vertically. Horizontally the shared span must reach the minimum: a
// window at x 1900 on a display ending at 1920 shares 20 pixels and is refused. The span is
// negative when the two lie apart.
bool StripOn(const DesktopRect& window, const DesktopRect& display) {
  const int left = std::max(window.x, display.x);
  const int right = std::min(window.x + window.width, display.x + display.width);
  const bool topInside = window.y >= display.y && window.y < display.y + display.height;
  return topInside && right - left >= kGrabbableStrip;
}

// Keys in the preferences file.
constexpr const char* kX = "windowX";
constexpr const char* kY = "windowY";
constexpr const char* kWidth = "windowWidth";
constexpr const char* kHeight = "windowHeight";
constexpr const char* kFullscreen = "windowFullscreen";

}  // namespace

DesktopRect LargestFittingWindow(const DesktopRect& usable) {
  const int byWidth = usable.width / kWindowAspectWidth;
  const int byHeight = usable.height / kWindowAspectHeight;
  // Whole units keep the ratio exact: 1920 x 1040 gives min(384, 346) = 346, so 1730 x 1038 at
  // offset (95, 1). The lower bound of 1 keeps the size positive for a tiny or empty area.
  const int unit = std::max(1, std::min(byWidth, byHeight));
  const int width = unit * kWindowAspectWidth;
  const int height = unit * kWindowAspectHeight;
  return {usable.x + (usable.width - width) / 2, usable.y + (usable.height - height) / 2, width,
          height};
}

DesktopRect AskedWindowThatFits(int width, int height, const DesktopRect& usable) {
  const double scale = std::min({1.0, static_cast<double>(usable.width) / std::max(1, width),
                                 static_cast<double>(usable.height) / std::max(1, height)});
  const int fittedWidth = std::max(1, static_cast<int>(width * scale));
  const int fittedHeight = std::max(1, static_cast<int>(height * scale));
  return {usable.x + (usable.width - fittedWidth) / 2,
          usable.y + (usable.height - fittedHeight) / 2, fittedWidth, fittedHeight};
}

WindowPlacement ChooseWindowPlacement(const std::optional<WindowPlacement>& remembered,
                                      const std::vector<DesktopRect>& usableDisplays) {
  const DesktopRect primary =
      usableDisplays.empty() ? DesktopRect{0, 0, 1280, 768} : usableDisplays.front();
  // The fallback already carries the full-screen state, so each early return below keeps it.
  WindowPlacement chosen{LargestFittingWindow(primary), remembered && remembered->fullscreen};
  if (!remembered) return chosen;
  const DesktopRect& window = remembered->windowed;
  if (window.width < kMinWindowWidth || window.height < kMinWindowHeight) return chosen;
  for (const DesktopRect& display : usableDisplays) {
    if (!StripOn(window, display)) continue;
    DesktopRect fitted = window;
    // Shrinking comes before moving, because std::clamp needs its upper bound not below its lower
    // one. A 2000 x 1000 window at (-50, 100) on a 1920 x 1040 display at the origin becomes 1920
    // x 1000 at (0, 40). Each side shrinks alone, so the ratio may change.
    fitted.width = std::min(window.width, display.width);
    fitted.height = std::min(window.height, display.height);
    // Shrunk to the display, it is moved back onto it as far as needed.
    fitted.x = std::clamp(fitted.x, display.x, display.x + display.width - fitted.width);
    fitted.y = std::clamp(fitted.y, display.y, display.y + display.height - fitted.height);
    chosen.windowed = fitted;
    return chosen;
  }
  return chosen;
}

std::optional<WindowPlacement> ReadWindowPlacement(const Preferences& preferences) {
  const auto x = preferences.GetInt(kX), y = preferences.GetInt(kY);
  const auto width = preferences.GetInt(kWidth), height = preferences.GetInt(kHeight);
  // One missing number discards the whole placement, full-screen state included; a missing
  // full-screen flag alone just reads as false.
  if (!x || !y || !width || !height) return std::nullopt;
  return WindowPlacement{{*x, *y, *width, *height},
                         preferences.GetBool(kFullscreen).value_or(false)};
}

void WriteWindowPlacement(Preferences& preferences, const WindowPlacement& placement) {
  preferences.SetInt(kX, placement.windowed.x);
  preferences.SetInt(kY, placement.windowed.y);
  preferences.SetInt(kWidth, placement.windowed.width);
  preferences.SetInt(kHeight, placement.windowed.height);
  preferences.SetBool(kFullscreen, placement.fullscreen);
}

}  // namespace engine
