#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gradient.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// A small one-shot effect: `Play()` throws `count` sprites out from the object; each flies,
/// falls, spins, shrinks and fades over its life, and the burst ends by itself when the last one
/// has gone. Particles live in world space, so moving the emitter does not drag them along.
/// The scatter comes from the burst's own generator, never from the game's random numbers, so a
/// celebration cannot change what a seeded level deals.
class ParticleBurst : public Renderer {
 public:
  SpritePtr sprite;  // none: small plain squares
  int count = 24;
  float lifetime = 0.8f;  // seconds; each particle lives 75 % to 125 % of it
  float minSpeed = 1.5f;  // world units per second
  float maxSpeed = 3.5f;
  float gravity = 3.0f;     // world units per second squared, downwards
  float startSize = 0.25f;  // world units
  float endSize = 0.05f;
  float maxStartAngle = 180;  // degrees from upright, either way: 180 starts at any angle
  float maxSpin = 360;        // degrees per second, either way
  Gradient colorOverLife{{{Color::White(), 0}}, {{1, 0}, {1, 0.6f}, {0, 1}}};
  bool playOnAwake = false;

  /// Starts a new burst (a burst still flying is replaced).
  void Play();
  /// Ends the burst at once.
  void Stop() { _particles.clear(); }
  bool isPlaying() const { return !_particles.empty(); }
  int aliveCount() const { return static_cast<int>(_particles.size()); }

  void Awake() override;
  void Update() override;
  void Draw(DrawContext& context) const override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float angle, spin;  // degrees, degrees per second
    float age, life;    // seconds
  };
  float Uniform(float min, float max);
  std::vector<Particle> _particles;
  std::minstd_rand _generator;
};

}  // namespace engine
