#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Button;
class Camera;
class Canvas;
class GameObject;
class Image;
class Text;
class Transform;
class World;

/// Small builders every scene and panel puts its UI together with. Sizes and positions are in
/// canvas units.
namespace ui_build {

/// How a picture covers its object's rect.
enum class Fit {
  KeepShape,  // the sprite keeps its proportions inside the rect
  Cover,      // the sprite keeps its proportions and covers the rect, cut off at the sides or
              // at the bottom, so a background's sky stays whole
  Stretch     // the sprite is stretched over the whole rect (bars, frames)
};

/// The main camera (tagged "MainCamera", set back from the scene); it clears the screen to the
/// background colour behind the canvases.
Camera& AddCamera(World& world, Color background);
/// A canvas drawn at the sorting order: a screen overlay, or in the camera's space when one is
/// given. It fits the whole 1280 x 768 reference inside the screen's layout area and grows
/// along the longer side, so nothing placed within the reference ever runs off a screen of
/// another shape, a reserved strip (the banner's) stays clear and a tall screen letterboxes.
Canvas& AddCanvas(World& world, const std::string& name, int sortingOrder,
                  Camera* camera = nullptr);
/// A canvas covering the whole screen, letterbox bars and reserved strips included, with the
/// background picture over it (Fit::Cover). Returns the canvas.
Canvas& AddBackdrop(World& world, const std::string& name, int sortingOrder, const char* picture,
                    Camera* camera = nullptr);
/// A UI object of the size, at the anchored position (anchors and pivot at the centre).
GameObject& Box(World& world, const std::string& name, Transform& parent, Vec2 at, Vec2 size);
/// A UI object covering its parent.
GameObject& Fill(World& world, const std::string& name, Transform& parent);
/// The picture at the resource path on the object; a missing picture leaves the image empty.
Image& Picture(GameObject& object, const char* path, Fit fit = Fit::KeepShape);
/// Bold text on the object. It lets the pointer through to what lies below.
Text& Label(GameObject& object, float fontSize, Color color);
/// A label for a number (a star total, a level): one line that shrinks to fit its box.
Text& NumberLabel(GameObject& object, float fontSize, Color color);
/// A Box showing the picture (keeping its shape) that calls `onClick` when it is clicked.
Button& PictureButton(World& world, Transform& parent, const std::string& name, const char* picture,
                      Vec2 at, Vec2 size, std::function<void()> onClick);
/// A graphic that shows nothing but catches taps and drags over the object.
void CatchPointer(GameObject& object);

/// A listener that calls `call` (a member function or a callable taking the component) while
/// the component exists, and does nothing once it is gone.
template <class T, class F>
std::function<void()> Bind(T& component, F call) {
  return [target = Ref<T>(component), call = std::move(call)] {
    if (target) std::invoke(call, *target);
  };
}

}  // namespace ui_build

}  // namespace engine
