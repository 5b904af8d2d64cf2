#pragma once

#include <optional>
#include <vector>

namespace engine {

class Preferences;

/// A rectangle of desktop pixels: a window's, or the usable part of one display (without its
/// panels and docks).
struct DesktopRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const DesktopRect&) const = default;
};

/// Where and how big the window is when not full screen, and whether it is full screen.
struct WindowPlacement {
  DesktopRect windowed;
  bool fullscreen = false;
  bool operator==(const WindowPlacement&) const = default;
};

/// The game is laid out for 1280 x 768: a 5:3 window shows it without bars.
inline constexpr int kWindowAspectWidth = 5;
inline constexpr int kWindowAspectHeight = 3;
/// Smaller than this a child cannot hit the buttons; a remembered size below it is not used.
inline constexpr int kMinWindowWidth = 480;
inline constexpr int kMinWindowHeight = 288;

/// The largest 5:3 window that fits the usable area, centred in it.
DesktopRect LargestFittingWindow(const DesktopRect& usable);

/// A window of the size asked for (--size), shrunk to fit the usable area when it must, keeping
/// its shape, and centred in it.
DesktopRect AskedWindowThatFits(int width, int height, const DesktopRect& usable);

/// Where the window opens. The remembered placement is used when it still makes sense on these
/// displays (the first is the primary one): its size is at least the minimum, and its top strip
/// (the title bar) lies on one display; a size too big for that display shrinks to fit. Otherwise
/// the largest 5:3 window on the primary display. The full-screen state is kept either way.
WindowPlacement ChooseWindowPlacement(const std::optional<WindowPlacement>& remembered,
                                      const std::vector<DesktopRect>& usableDisplays);

/// The placement kept in the preferences, when all of it is there and of the right types.
std::optional<WindowPlacement> ReadWindowPlacement(const Preferences& preferences);
void WriteWindowPlacement(Preferences& preferences, const WindowPlacement& placement);

}  // namespace engine
