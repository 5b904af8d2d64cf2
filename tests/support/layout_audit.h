#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Camera;
class GameObject;
class World;
}  // namespace engine

namespace testing_support {

/// A screen the game must fit, in pixels.
struct ScreenShape {
  const char* name;
  int width;
  int height;
};

/// From a tall portrait phone through a 4:3 tablet and the 5:3 reference to an ultra-wide
/// monitor.
inline constexpr ScreenShape kScreenShapes[] = {
    {"portrait 9:19.5", 720, 1560},
    {"portrait 9:16", 720, 1280},
    {"4:3", 1024, 768},
    {"5:3", 1280, 768},
    {"16:10", 1280, 800},
    {"16:9", 1920, 1080},
    {"21:9", 2560, 1080},
};

/// Gives the world's screen the shape (before a scene loads, or the canvases follow at the
/// next frame).
void SetScreen(engine::World& world, const ScreenShape& shape);

/// What is wrong with the layout on the screen now, one line per fault, among what is shown
/// under `root` (on every canvas and every 2D collider when none is given):
/// - a control (anything a pointer presses, clicks or drags) or a text reaching past the
///   screen's edge; what a scroll view's mask cuts off counts as hidden, the mask itself as
///   the edge it is cut at;
/// - two controls overlapping, where neither holds the other (as its parent, or as a surface
///   lying wholly around it);
/// - a control whose centre a tap does not reach, because something else lies on top of it;
/// - a picture reaching past the screen's edge (backgrounds cropped to it and pictures a tween
///   is moving excepted);
/// - a picture drawn out of its sprite's proportions (stretched frames and bars are 9-sliced,
///   with borders, or cut to their own shape, backgrounds cropped, so a stretch is always a
///   fault), on a
///   canvas or, when no root is given, in the world as the main camera shows it (scenery);
/// - the hint hand on show reaching past the screen's edge anywhere along its way.
/// Empty when the layout holds.
std::vector<std::string> LayoutFaults(engine::World& world,
                                      const engine::GameObject* root = nullptr);

/// A picture drawn in the world by its own camera inside a box of the screen's layout (the
/// drawing screen's page in its draw area), and the smallest control a finger should meet.
struct FramedPicture {
  const engine::Camera* camera;
  const engine::GameObject* area;  // a UI box
  float minControlPixels;
};

/// LayoutFaults, and what is wrong with the framed picture:
/// - a world picture the camera draws reaching past the area;
/// - a picture, text or control of any canvas lying over the area (other than the area itself
///   and what it holds);
/// - a control narrower or lower than `minControlPixels` on the screen.
std::vector<std::string> LayoutFaults(engine::World& world, const FramedPicture& framed);

/// A UI object's rect on the screen, in pixels (origin top-left, y down): the box around its
/// corners as its canvas maps them.
engine::Rect ScreenRectOf(engine::World& world, const engine::GameObject& object);

}  // namespace testing_support
