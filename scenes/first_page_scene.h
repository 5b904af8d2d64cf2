#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class Canvas;
class GameObject;
class Image;
class Transform;
class World;
}  // namespace engine

namespace game {
class SoundsPlayer;
}

namespace scenes {

inline constexpr const char* kFirstPageScene = "FirstPageScene";

/// The title page: the garden, the title art and a big round play button that leads to the
/// activity menu. Also brings the objects the whole run keeps (see BuildKeptObjects).
void BuildFirstPageScene(engine::World& world);

/// What the menu scenes keep for the whole run, one object per tag: the progress owner, the
/// sound player and the background music. Each scene brings its copies; a copy whose tag is
/// already kept removes itself before it starts.
struct KeptObjects {
  /// The sound player that stays: the one kept from an earlier scene, or this scene's new one.
  engine::Ref<game::SoundsPlayer> soundsPlayer;
};
KeptObjects BuildKeptObjects(engine::World& world);

/// Small builders the menu scenes share, on the 1280 x 768 reference screen.
namespace menu_ui {

/// The main camera; it clears the screen behind the canvases.
void AddCamera(engine::World& world, engine::Color background);
/// A screen canvas drawn at the sorting order.
engine::Canvas& AddCanvas(engine::World& world, const std::string& name, int sortingOrder);
/// A UI object of the size, at the anchored position (anchors and pivot at the centre).
engine::GameObject& Box(engine::World& world, const std::string& name, engine::Transform& parent,
                        engine::Vec2 at, engine::Vec2 size);
/// A UI object covering its parent.
engine::GameObject& Fill(engine::World& world, const std::string& name, engine::Transform& parent);
/// The picture on the object, keeping its shape.
engine::Image& Picture(engine::GameObject& object, const char* path);
/// A graphic that shows nothing but catches taps and drags over the object.
void CatchPointer(engine::GameObject& object);

}  // namespace menu_ui

}  // namespace scenes
