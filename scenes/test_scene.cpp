/*
 * Registers a scene whose Build creates all the objects by hand, from code alone. Once built, it
 * runs through two components and a click listener: DragWithMouse polls the shared input state to
 * move the square, and Showcase circles its object and restarts the particle burst beside it. The
 * button holds a handle to that same burst, so a click and Showcase can both start it.
 */
#include "scenes/test_scene.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_state.h"
#include "engine/io/resources.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_burst.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builders.h"

namespace scenes {
namespace {

using namespace engine;

// Follows the mouse while the primary button is held on the sprite.
class DragWithMouse : public Component {
 public:
  void Update() override {
    const InputState* input = world().Get<InputState>();
    const Camera* camera = Camera::main();
    const auto* sprite = gameObject().GetComponent<SpriteRenderer>();
    // Leaving early keeps dragging_ as it was, so a drag under way resumes once input, camera and
    // sprite are all there again.
    if (!input || !camera || !sprite) return;
    const Vec3 pointer =
        camera->ScreenToWorldPoint({input->mousePosition().x, input->mousePosition().y, 0});
    // A drag starts only on the frame of the press and inside the sprite's bounds; sliding onto
    // the sprite with the button already down doesn't pick it up.
    if (input->GetMouseButtonDown(0) && sprite->WorldBounds().Contains(pointer.xy())) {
      dragging_ = true;
      // Keeping the offset stops the sprite's centre from jumping to the pointer. With the square
      // at (0, -1.5) and a press at (0.3, -1.2), grab_ is (-0.3, -0.3); moving the pointer to (1,
      // 0) puts the square at (0.7, -0.3).
      grab_ = transform().position().xy() - pointer.xy();
    }
    // Tests the held state, not the sprite's bounds, so a fast pointer can outrun the sprite
    // without dropping it. It comes before the move, so the frame of the release no longer moves
    // the sprite.
    if (!input->GetMouseButton(0)) dragging_ = false;
    if (dragging_)
      transform().SetPosition({pointer.x + grab_.x, pointer.y + grab_.y, transform().position().z});
  }

 private:
  bool dragging_ = false;
  Vec2 grab_;
};

// Circles its object around where it started and bursts its particles every few seconds.
class Showcase : public Component {
 public:
  void Start() override { centre_ = transform().localPosition; }
  void Update() override {
    const float t = static_cast<float>(world().clock().time);
    // The angle is twice the clock's time, so a full turn takes about 3.14 on that clock, at a
    // radius of 0.8. It is added to the stored centre, not to the current position, so no drift
    // builds up.
    transform().localPosition = centre_ + Vec3{std::cos(t * 2) * 0.8f, std::sin(t * 2) * 0.8f, 0};
    // Play waits until the last burst has ended; calling it on every update would keep restarting
    // it.
    if (auto* burst = gameObject().GetComponent<ParticleBurst>(); burst && !burst->isPlaying())
      burst->Play();
  }

 private:
  Vec3 centre_;
};

GameObject& Picture(World& world, const char* path, Vec3 at, int order) {
  GameObject& o = world.CreateObject(path);
  o.transform().localPosition = at;
  auto& sprite = o.AddComponent<SpriteRenderer>();
  sprite.sprite = Resources::LoadSprite(path);
  sprite.sortingOrder = order;
  return o;
}

// An overlay canvas with one button in the lower right corner: each click bursts the particles
// and counts on the button's label.
void AddBurstButton(World& world, ParticleBurst& burst) {
  GameObject& canvasObject = CreateUIObject(world, "Canvas");
  canvasObject.AddComponent<Canvas>();
  GameObject& buttonObject = CreateUIObject(world, "Burst Button", &canvasObject.transform());
  RectTransform& rect = *RectOf(buttonObject);
  // Anchors and pivot share the lower right corner, so the position below is a plain margin: the
  // button stays 40 units from the right and bottom edges whatever the canvas size.
  rect.SetAnchors({1, 0}, {1, 0});
  rect.SetPivot({1, 0});
  rect.SetSizeDelta({260, 90});
  rect.SetAnchoredPosition({-40, 40});
  buttonObject.AddComponent<Image>().color = Color::Rgb(0xFFB300);
  auto& button = buttonObject.AddComponent<Button>();
  GameObject& labelObject = CreateUIObject(world, "Label", &buttonObject.transform());
  RectOf(labelObject)->Stretch();
  auto& label = labelObject.AddComponent<Text>();
  label.text = "Burst!";
  label.fontSize = 36;
  label.color = Color::Rgb(0x3E2723);
  Ref<ParticleBurst> target(burst);
  Ref<Text> counter(label);
  // The handles are tested one by one, so a click still does its other half if the burst or the
  // label is gone. The count lives inside the lambda, hence mutable, and rises only while the
  // label exists; the first click shows "Burst! (1)".
  button.onClick.AddListener([target, counter, clicks = 0]() mutable {
    if (target) target->Play();
    if (counter) counter->text = "Burst! (" + std::to_string(++clicks) + ")";
  });
}

void Build(World& world) {
  ui_build::AddCamera(world, Color::Rgb(0xBFE6FF));

  GameObject& title = world.CreateObject("Title");
  title.transform().localPosition = {0, 3.1f, 0};
  auto& label = title.AddComponent<TextRenderer>();
  label.text = "Test scene: drag the green square, press the button";
  label.fontSize = 0.36f;
  label.boxSize = {12, 0.8f};
  label.bold = true;
  label.color = Color::Rgb(0x22335A);

  Picture(world, "Feedback/star", {-4, 1, 0}, 1);
  Picture(world, "Feedback/stage_star_3", {4, 1, 0}, 1);

  GameObject& square = world.CreateObject("Draggable");
  square.transform().localPosition = {0, -1.5f, 0};
  auto& squareSprite = square.AddComponent<SpriteRenderer>();
  squareSprite.sprite =
      Sprite::FromTexture(Texture::Create("square", 120, 120, Color::Rgb(0x4CAF50)));
  // Above the pictures at 1 and the burst at 3, so the square stays in front when dragged across
  // them.
  squareSprite.sortingOrder = 5;
  square.AddComponent<DragWithMouse>();

  GameObject& orbit = world.CreateObject("Orbit");
  orbit.transform().localPosition = {0, 0.8f, 0};
  auto& trail = orbit.AddComponent<TrailRenderer>();
  trail.time = 0.6f;
  trail.startWidth = 0.18f;
  trail.colorGradient = Gradient::Between(Color::Rgb(0xFF8A00), Color::Rgb(0xFFD54F, 0));
  trail.numCapVertices = 4;
  auto& burst = orbit.AddComponent<ParticleBurst>();
  // Colour and alpha have separate keys, each a value and its time: pink turns violet while alpha
  // falls from 1 to 0.
  burst.colorOverLife = {{{Color::Rgb(0xFF4081), 0}, {Color::Rgb(0x7C4DFF), 1}}, {{1, 0}, {0, 1}}};
  burst.sortingOrder = 3;
  // Must share the object with the burst, since Showcase looks for ParticleBurst on its own
  // object.
  orbit.AddComponent<Showcase>();
  AddBurstButton(world, burst);

  GameObject& wave = world.CreateObject("Wave");
  auto& line = wave.AddComponent<LineRenderer>();
  line.startWidth = 0.12f;
  line.endWidth = 0.04f;
  line.numCapVertices = 6;
  line.colorGradient = Gradient::Between(Color::Rgb(0x2196F3), Color::Rgb(0xE91E63));
  std::vector<Vec3> points;
  // The bound is inclusive: 61 points make 60 equal steps from x = -5.5 to 5.5, with i = 30 at x =
  // 0, y = -3.
  for (int i = 0; i <= 60; ++i) {
    const float x = -5.5f + 11.0f * static_cast<float>(i) / 60;
    points.push_back({x, -3.0f + 0.35f * std::sin(x * 2), 0});
  }
  line.SetPositions(std::move(points));
}

}  // namespace

void RegisterTestScene(World& world) {
  world.RegisterScene(kTestScene, Build);
}

}  // namespace scenes
