#include "scenes/puzzle/scenery.h"

#include <algorithm>
#include <span>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/io/resources.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_builders.h"
#include "game/effects/cloud.h"
#include "game/effects/fun_drag_effect.h"
#include "game/effects/horizontal_infinite_bg.h"
#include "game/effects/parallel_background.h"
#include "scenes/puzzle/scenery_places.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vec2;

// Farther things are drawn first and move slower. Speeds in world units per 60th of a second.
struct HillBand {
  const char* picture;
  float speed;
  float lift;  // world units between the view's bottom and the band's bottom
  int sortingOrder;
};
constexpr HillBand HILLS[] = {{"Scenery/hills_far", 0.004f, 0.9f, -40},
                              {"Scenery/hills_near", 0.009f, 0.0f, -30}};

struct CloudPlace {
  int picture;
  float belowTop;  // world units under the view's top
  float minSpeed, maxSpeed;
};
constexpr CloudPlace CLOUDS[] = {
    {0, 0.9f, 0.004f, 0.007f}, {1, 1.7f, 0.003f, 0.005f}, {2, 1.2f, 0.005f, 0.008f}};
constexpr int CLOUD_ORDER = -45;
constexpr float WALL_MARGIN = 1.2f;  // clouds turn round just beyond the view's edges
// The view's width on the 1280 x 768 reference, in world units.
constexpr float REFERENCE_VIEW_WIDTH = 12.8f;

constexpr int DECORATION_ORDER = -20;

GameObject& WorldSprite(engine::World& world, const std::string& name, const char* picture,
                        int sortingOrder, engine::Transform* parent = nullptr) {
  GameObject& o = world.CreateObject(name, parent);
  auto& renderer = o.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = engine::Resources::LoadSprite(world, picture);
  renderer.sortingOrder = sortingOrder;
  return o;
}

float SpriteHeight(const GameObject& o) {
  const auto* renderer = o.GetComponent<engine::SpriteRenderer>();
  return renderer && renderer->sprite ? renderer->sprite->size().y : 0;
}

void BuildHills(engine::World& world, const engine::Camera& camera) {
  const engine::Vec3 eye = camera.transform().position();
  const float bottom = eye.y - camera.orthographicSize;
  auto& parallax = world.CreateObject("Hills").AddComponent<game::ParallelBackground>();
  for (const HillBand& band : HILLS) {
    GameObject& holder = world.CreateObject(band.picture);
    auto& bg = holder.AddComponent<game::HorizontalInfiniteBg>();
    GameObject& left = WorldSprite(world, "Left", band.picture, band.sortingOrder);
    GameObject& right = WorldSprite(world, "Right", band.picture, band.sortingOrder);
    bg.bg0 = &left;
    bg.bg1 = &right;
    bg.yPosition = engine::Vec3{0, bottom + band.lift + SpriteHeight(left) / 2, 0};
    bg.alwaysMoving = true;
    bg.alwaysMovingSpeedNormal = band.speed;
    bg.isRunning = true;
    parallax.bgs.emplace_back(&bg);
    parallax.speeds.push_back(band.speed);
  }
}

void BuildClouds(engine::World& world, const engine::Camera& camera) {
  const engine::Vec3 eye = camera.transform().position();
  const float top = eye.y + camera.orthographicSize;
  const float half = camera.HalfWidth();
  GameObject& leftWall = world.CreateObject("CloudWallLeft");
  leftWall.transform().localPosition = {eye.x - half - WALL_MARGIN, 0, 0};
  GameObject& rightWall = world.CreateObject("CloudWallRight");
  rightWall.transform().localPosition = {eye.x + half + WALL_MARGIN, 0, 0};
  // The view keeps its height on every screen, but the page's buttons shrink on a screen
  // narrower than the reference; the clouds shrink with them, so they keep their size beside
  // the sun rather than filling a phone's sky.
  const float scale = std::min(1.0f, 2 * half / REFERENCE_VIEW_WIDTH);
  for (const CloudPlace& place : CLOUDS) {
    const std::string picture = "Scenery/cloud_" + std::to_string(place.picture);
    GameObject& holder = world.CreateObject("Cloud");
    holder.transform().localPosition = {eye.x, top - place.belowTop * scale, 0};
    holder.transform().localScale = {scale, scale, 1};
    // The puff breathes through its own scale, inside the holder's.
    GameObject& o = WorldSprite(world, "Puff", picture.c_str(), CLOUD_ORDER, &holder.transform());
    auto& puff = o.AddComponent<game::cloud>();
    puff.leftWall = &leftWall;
    puff.rightWall = &rightWall;
    puff.minSpeed = place.minSpeed;
    puff.maxSpeed = place.maxSpeed;
  }
}

void BuildDecorations(engine::World& world, engine::Camera& camera,
                      std::span<const SceneryDecoration> decorations) {
  namespace ui = engine::ui_build;
  engine::Canvas& canvas = ui::AddCanvas(world, "SceneryCanvas", DECORATION_ORDER, &camera);
  for (const std::span<const SceneryDecoration> group :
       {decorations, std::span<const SceneryDecoration>(kGrassFlowers)})
    for (const SceneryDecoration& d : group) {
      GameObject& o = ui::Box(world, d.name, canvas.transform(), d.at, d.size);
      ui::Picture(o, d.picture);
      o.AddComponent<game::FunDragEffect>();
    }
}

}  // namespace

void BuildScenery(engine::World& world, engine::Camera& camera,
                  std::span<const SceneryDecoration> decorations) {
  BuildHills(world, camera);
  BuildClouds(world, camera);
  BuildDecorations(world, camera, decorations);
}

}  // namespace scenes
