#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"

namespace engine {
class AudioSource;
class World;
}  // namespace engine

namespace game::drawing {

struct CommonUtil {
  /// Plays `clip` once from a new object "one shot audio" at `position`, which removes itself
  /// when the clip has played out. Null (and no object) for a missing clip or a volume of 0.
  static engine::AudioSource* PlayOneShotClipAt(engine::World& world,
                                                const engine::AudioClipPtr& clip,
                                                engine::Vec3 position, float volume);
};

}  // namespace game::drawing
