#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class AudioSource;
class World;
}  // namespace engine

namespace game::drawing {

/// The drawing section's music and effects sources, one pair for the whole run. The first copy
/// that wakes is kept across scene loads; every later copy (each drawing scene brings one)
/// removes itself, so the click of a button never depends on which scene is showing.
class AudioSources : public engine::Component {
 public:
  std::vector<engine::Ref<engine::AudioSource>> audioSources;  // its own, in order

  /// The kept pair, or null before any has woken.
  static AudioSources* Instance(engine::World& world);
  /// The kept pair's effects source, or null without one.
  static engine::AudioSource* KeptSFX(engine::World& world);

  engine::AudioSource* MusicAudioSource() const { return Source(0); }
  engine::AudioSource* SFXAudioSource() const { return Source(1); }

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::AudioSource* Source(size_t index) const;
};

}  // namespace game::drawing
