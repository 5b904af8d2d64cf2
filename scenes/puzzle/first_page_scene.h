#pragma once

#include "engine/core/object.h"

namespace engine {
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

/// What the scenes keep for the whole run, one object per tag: the progress owner, the sound
/// player, the background music and the store review manager. Each scene brings its copies; a
/// copy whose tag is already kept removes itself before it starts. Sounds and reviews started
/// in one scene therefore finish in the next.
struct KeptObjects {
  /// The sound player that stays: the one kept from an earlier scene, or this scene's new one.
  engine::Ref<game::SoundsPlayer> soundsPlayer;
};
KeptObjects BuildKeptObjects(engine::World& world);

}  // namespace scenes
