#include "engine/render/particle_burst.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/draw_list.h"

namespace engine {

float ParticleBurst::Uniform(float min, float max) {
  return min + (max - min) * std::uniform_real_distribution<float>(0, 1)(_generator);
}

void ParticleBurst::Awake() {
  // Each burst scatters differently, yet a run replays the same way.
  static std::uint32_t bursts = 0;
  _generator.seed(0x9E3779B9u * ++bursts);
  if (playOnAwake) Play();
}

void ParticleBurst::Play() {
  world().frames().RequestFrame();
  _particles.clear();
  const Vec2 origin = transform().position().xy();
  for (int i = 0; i < count; ++i) {
    const float direction = Uniform(0, 2 * kPi);
    const float speed = Uniform(minSpeed, maxSpeed);
    _particles.push_back({origin, Vec2{std::cos(direction), std::sin(direction)} * speed,
                          Uniform(-maxStartAngle, maxStartAngle), Uniform(-maxSpin, maxSpin), 0,
                          lifetime * Uniform(0.75f, 1.25f)});
  }
}

void ParticleBurst::Update() {
  if (_particles.empty()) return;
  const float dt = world().clock().deltaTime;
  for (Particle& p : _particles) {
    p.age += dt;
    p.velocity.y -= gravity * dt;
    p.position += p.velocity * dt;
    p.angle += p.spin * dt;
  }
  std::erase_if(_particles, [](const Particle& p) { return p.age >= p.life; });
  // Flying particles move every frame; the frame after the last one died draws it gone.
  world().frames().RequestFrame();
}

void ParticleBurst::Draw(DrawContext& context) const {
  const Texture* tex = sprite ? sprite->texture.get() : nullptr;
  const bool textured = tex && tex->width > 0 && tex->height > 0;
  Rect uv{0, 0, 1, 1};
  float aspect = 1;  // height / width of a particle
  if (textured) {
    const float w = static_cast<float>(tex->width), h = static_cast<float>(tex->height);
    uv = {sprite->rect.x / w, sprite->rect.y / h, sprite->rect.width / w, sprite->rect.height / h};
    if (sprite->rect.width > 0) aspect = sprite->rect.height / sprite->rect.width;
  }
  const Affine& m = context.worldToTarget;
  std::vector<DrawVertex> vertices;
  vertices.reserve(_particles.size() * 6);
  for (const Particle& p : _particles) {
    const float t = p.age / p.life;
    const Color c = colorOverLife.Evaluate(t);
    if (c.a <= 0) continue;
    const float half = Lerp(startSize, endSize, t) / 2;
    const float cs = std::cos(p.angle * kDegToRad) * half,
                sn = std::sin(p.angle * kDegToRad) * half;
    const Vec2 ax{cs, sn}, ay = Vec2{-sn, cs} * aspect;
    const Vec2 world[4] = {p.position - ax + ay, p.position + ax + ay, p.position + ax - ay,
                           p.position - ax - ay};
    Vec2 corners[4];
    for (int i = 0; i < 4; ++i) corners[i] = m.Apply(world[i]).xy();
    DrawList::AppendQuad(vertices, corners, uv, c);
  }
  if (!vertices.empty())
    context.list.AddTriangles(textured ? sprite->texture : nullptr, std::move(vertices));
}

}  // namespace engine
