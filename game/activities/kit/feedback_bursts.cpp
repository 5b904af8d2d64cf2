#include "game/activities/kit/feedback_bursts.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/io/resources.h"
#include "engine/render/camera.h"
#include "engine/render/particle_burst.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/core/play/panel_context.h"

namespace game {

namespace {

engine::ParticleBurst& BuildBurst(engine::World& world, engine::Transform& panel,
                                  const std::string& name, const std::string& picture,
                                  int sortingOrder) {
  engine::GameObject& holder = engine::CreateUIObject(world, name, &panel);
  auto& burst = holder.AddComponent<engine::ParticleBurst>();
  burst.sprite = engine::Resources::LoadSprite(world, picture);
  burst.count = 14;
  burst.lifetime = 0.9f;
  burst.minSpeed = 2.5f;
  burst.maxSpeed = 5.0f;
  burst.startSize = 0.6f;
  burst.endSize = 0.2f;
  burst.sortingOrder = sortingOrder;
  return burst;
}

}  // namespace

FeedbackBursts BuildFeedbackBursts(const PanelContext& context, engine::Transform& panel,
                                   const BurstPictures& pictures) {
  const engine::Canvas* canvas = context.parent.gameObject().GetComponentInParent<engine::Canvas>();
  const int order = (canvas ? canvas->sortingOrder : 0) + 1;
  FeedbackBursts bursts;
  for (std::size_t i = 0; i < pictures.likes.size(); ++i)
    bursts.likeParticles.emplace_back(
        &BuildBurst(context.world, panel, "Like" + std::to_string(i), pictures.likes[i], order));
  return bursts;
}

void FeedbackBursts::PlayLike(const engine::Transform& at) const {
  if (likeParticles.empty()) return;
  const int pick =
      at.gameObject().world().random().Range(0, static_cast<int>(likeParticles.size()));
  PlayBurstAt(likeParticles[static_cast<std::size_t>(pick)].Get(), at);
}

void PlayBurstAt(engine::ParticleBurst* burst, const engine::Transform& at) {
  if (!burst) return;
  const engine::Canvas* canvas = at.gameObject().GetComponentInParent<engine::Canvas>();
  const engine::Camera* camera = engine::Camera::main(at.gameObject().world());
  engine::Vec3 world = at.position();
  if (canvas && camera) {
    const engine::Vec2 screen = canvas->WorldToScreenPoint(at.position());
    world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  }
  burst->transform().SetPosition({world.x, world.y, burst->transform().position().z});
  burst->Play();
}

}  // namespace game
