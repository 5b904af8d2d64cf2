#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/recording_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/scene_harness.h"

namespace render_test {

/// A headless world drawing into a RecordingRenderer on a 1280 x 768 screen, where the default
/// camera at the origin shows 100 pixels per world unit.
class RenderFixture : public ::testing::Test {
 protected:
  RenderFixture() {
    world().Add(std::make_unique<engine::Screen>());
    auto recorder = std::make_unique<engine::RecordingRenderer>();
    _recorder = recorder.get();
    world().Add(std::make_unique<engine::RenderSystem>(std::move(recorder)));
  }

  engine::World& world() { return _harness.world(); }

  engine::Camera& AddCamera(const std::string& name, int depth = 0) {
    engine::GameObject& o = world().CreateObject(name);
    o.transform().localPosition = {0, 0, -10};
    auto& camera = o.AddComponent<engine::Camera>();
    camera.depth = depth;
    return camera;
  }

  /// A sprite whose texture carries the name, so its draw command can be told apart.
  engine::SpriteRenderer& AddSprite(const std::string& name, engine::Vec3 at = {},
                                    int sortingOrder = 0, engine::Transform* parent = nullptr) {
    engine::GameObject& o = world().CreateObject(name, parent);
    o.transform().localPosition = at;
    auto& sprite = o.AddComponent<engine::SpriteRenderer>();
    sprite.sprite =
        engine::Sprite::FromTexture(engine::Texture::Create(name, 100, 50, engine::Color::White()));
    sprite.sortingOrder = sortingOrder;
    return sprite;
  }

  /// Texture names of the commands a view drew, in order.
  static std::string Drawn(const engine::RecordingRenderer::View& view) {
    std::string out;
    for (const auto& c : view.list.commands()) {
      if (!out.empty()) out += ' ';
      out += c.texture ? c.texture->name : "-";
    }
    return out;
  }

  std::string DrawnOnScreen() {
    const auto* view = _recorder->screenView();
    return view ? Drawn(*view) : "<no view>";
  }

  testing_support::SceneHarness _harness;
  engine::RecordingRenderer* _recorder = nullptr;
};

}  // namespace render_test
