#include "tests/support/layout_audit.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_system.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_raycast.h"
#include "game/core/play/hint_manager.h"
#include "game/effects/cloud.h"

namespace testing_support {

namespace {

using engine::Canvas;
using engine::GameObject;
using engine::Rect;
using engine::Vec2;
using engine::Vec3;

constexpr float kPixelSlack = 0.5f;        // rounding of a layout, not a fault
constexpr float kAspectTolerance = 0.02f;  // a picture 2 % out of its shape looks stretched

struct Shown {
  const GameObject* object;
  Rect visible;  // on the screen, cut by the masks above it
};

bool IsUnder(const GameObject& object, const GameObject& ancestor) {
  for (const GameObject* o = &object; o; o = o->parent())
    if (o == &ancestor) return true;
  return false;
}

// Moved, scaled or turned by a tween, itself or through a parent, or a cloud, which breathes
// (its height sinks and rises) by itself.
bool InMotion(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent())
    if (engine::Tween::IsTweening(const_cast<GameObject&>(*o)) || o->GetComponent<game::cloud>())
      return true;
  return false;
}

bool IsControl(const GameObject& object) {
  for (const auto& c : object.components()) {
    const engine::Component* component = c.get();
    if (!component->enabled()) continue;
    if (dynamic_cast<const engine::IPointerDownHandler*>(component) ||
        dynamic_cast<const engine::IPointerClickHandler*>(component) ||
        dynamic_cast<const engine::IBeginDragHandler*>(component) ||
        dynamic_cast<const engine::IDragHandler*>(component))
      return true;
  }
  return false;
}

Rect Bounds(const Vec2* points, int count) {
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (int i = 0; i < count; ++i) {
    x0 = std::min(x0, points[i].x);
    y0 = std::min(y0, points[i].y);
    x1 = std::max(x1, points[i].x);
    y1 = std::max(y1, points[i].y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect Intersection(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool Contains(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x - kPixelSlack && inner.y >= outer.y - kPixelSlack &&
         inner.xMax() <= outer.xMax() + kPixelSlack && inner.yMax() <= outer.yMax() + kPixelSlack;
}

bool IsEmpty(const Rect& r) {
  return r.width <= kPixelSlack || r.height <= kPixelSlack;
}

bool Inside(const Rect& r, Vec2 screen) {
  return r.x >= -kPixelSlack && r.y >= -kPixelSlack && r.xMax() <= screen.x + kPixelSlack &&
         r.yMax() <= screen.y + kPixelSlack;
}

std::string Describe(const GameObject& object) {
  std::string path = object.name;
  for (const GameObject* o = object.parent(); o; o = o->parent()) path = o->name + "/" + path;
  return path;
}

std::string Describe(const Rect& r) {
  std::ostringstream out;
  out << "[" << r.x << ", " << r.y << " " << r.width << " x " << r.height << "]";
  return out.str();
}

// The four corners of a local rect of the object, as the canvas maps them onto the screen:
// bottom-left, top-left, top-right, bottom-right.
void ScreenCorners(const Canvas& canvas, const GameObject& object, const Rect& local, Vec2 out[4]) {
  const engine::Affine toScreen = canvas.WorldToScreen() * object.transform().LocalToWorld();
  const Vec3 corners[4] = {{local.x, local.y, 0},
                           {local.x, local.yMax(), 0},
                           {local.xMax(), local.yMax(), 0},
                           {local.xMax(), local.y, 0}};
  for (int i = 0; i < 4; ++i) out[i] = toScreen.Apply(corners[i]).xy();
}

float Length(Vec2 v) {
  return std::sqrt(v.x * v.x + v.y * v.y);
}

// A picture drawn out of its sprite's proportions, measured along its own (maybe turned) edges
// on the screen, so a squashing scale counts as much as a stretched rect.
bool IsStretched(const Canvas& canvas, const engine::Image& image) {
  if (!image.sprite) return false;
  // Nine-sliced with borders, only the edges and the middle stretch; without borders a sliced
  // picture is drawn stretched whole.
  const float* border = image.sprite->border;
  if (image.type == engine::Image::Type::Sliced &&
      std::any_of(border, border + 4, [](float b) { return b > 0; }))
    return false;
  const Rect spriteRect = image.sprite->rect;
  if (spriteRect.width <= 0 || spriteRect.height <= 0) return false;
  Vec2 corners[4];
  ScreenCorners(canvas, image.gameObject(), image.DrawnRect(), corners);
  const float width = Length(corners[3] - corners[0]), height = Length(corners[1] - corners[0]);
  if (width < 1 || height < 1) return false;  // shrunk away, or not yet grown in
  const Rect part = image.ShownPart();
  const float spriteAspect = (part.width * spriteRect.width) / (part.height * spriteRect.height);
  return std::abs(width / height / spriteAspect - 1) > kAspectTolerance;
}

class Audit {
 public:
  Audit(engine::World& world, const GameObject* root, const FramedPicture* framed = nullptr)
      : _world(world), _root(root), _framed(framed), _screen(engine::Screen::Size()) {}

  std::vector<std::string> Run() {
    engine::Canvas::ForceUpdateCanvases(_world);
    for (const Canvas* canvas : _world.RunState<engine::CanvasRegistry>().live)
      if (canvas->sortsItself()) WalkCanvas(*canvas);
    if (!_root) {
      CollectColliders();
      CheckWorldSprites();
    }
    CheckControls();
    if (_framed) CheckFramedPicture();
    CheckHintHand();
    return std::move(_faults);
  }

 private:
  void WalkCanvas(const Canvas& canvas) {
    constexpr float kFar = 1e9f;  // no mask yet: nothing is cut
    std::vector<Rect> clips{{-kFar, -kFar, 2 * kFar, 2 * kFar}};
    Canvas::Visitor visitor;
    visitor.enterMask = [&](const engine::RectTransform& mask) {
      clips.push_back(Intersection(clips.back(), ScreenRect(canvas, mask.gameObject())));
    };
    visitor.exitMask = [&] { clips.pop_back(); };
    visitor.graphic = [&](const engine::Graphic& g) {
      const GameObject& object = g.gameObject();
      if (_root && !IsUnder(object, *_root)) return;
      const Rect visible = Intersection(clips.back(), ScreenRect(canvas, object));
      if (IsEmpty(visible)) return;
      _graphics.push_back({&object, visible});
      if (const auto* image = dynamic_cast<const engine::Image*>(&g); image && image->sprite) {
        if (IsStretched(canvas, *image))
          _faults.push_back("the picture " + Describe(object) + " is stretched out of its shape");
        // A background may reach past the edges it is cropped at, and a picture on its way
        // somewhere (a hint hand gliding) may pass one; any other picture is cut.
        if (!image->cropToFill && !InMotion(object) && !Inside(visible, _screen))
          _faults.push_back("the picture " + Describe(object) + " runs off the screen at " +
                            Describe(visible));
      }
      if (const auto* text = dynamic_cast<const engine::Text*>(&g); text && !text->text.empty())
        if (!Inside(visible, _screen))
          _faults.push_back("the text " + Describe(object) + " runs off the screen at " +
                            Describe(visible));
      if (g.raycastTarget && IsControl(object) &&
          std::none_of(_controls.begin(), _controls.end(),
                       [&](const Shown& s) { return s.object == &object; }))
        _controls.push_back({&object, visible});
    };
    canvas.Walk(visitor);
  }

  // Pieces that take the pointer through a 2D collider, as the main camera shows them.
  void CollectColliders() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    _world.ForEachObject([&](GameObject& object) {
      if (!object.activeInHierarchy()) return;
      const auto* collider = object.GetComponent<engine::Collider2D>();
      if (!collider || !collider->enabled()) return;
      const bool handled =
          std::any_of(object.components().begin(), object.components().end(), [](const auto& c) {
            return c->enabled() && dynamic_cast<const engine::IMouseHandler*>(c.get());
          });
      if (!handled) return;
      const Rect b = collider->WorldBounds();
      const engine::Affine toScreen = camera->WorldToTarget();
      const Vec2 corners[2] = {toScreen.Apply({b.x, b.y, 0}).xy(),
                               toScreen.Apply({b.xMax(), b.yMax(), 0}).xy()};
      _colliders.push_back({&object, Bounds(corners, 2)});
    });
  }

  // Scenery drawn in the world (hills, clouds) keeps its shape as the main camera shows it;
  // a cloud's breathing passes.
  void CheckWorldSprites() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Affine toScreen = camera->WorldToTarget();
    _world.ForEachObject([&](GameObject& object) {
      if (!object.activeInHierarchy() || InMotion(object)) return;
      const auto* renderer = object.GetComponent<engine::SpriteRenderer>();
      if (!renderer || !renderer->enabled() || !renderer->sprite) return;
      const Rect spriteRect = renderer->sprite->rect;
      if (spriteRect.width <= 0 || spriteRect.height <= 0) return;
      Vec2 corners[4];  // top-left, top-right, bottom-right, bottom-left
      renderer->Corners(toScreen, corners);
      const float width = Length(corners[1] - corners[0]), height = Length(corners[3] - corners[0]);
      if (width < 1 || height < 1) return;
      if (std::abs(width / height / (spriteRect.width / spriteRect.height) - 1) > kAspectTolerance)
        _faults.push_back("the world picture " + Describe(object) +
                          " is stretched out of its shape");
    });
  }

  Rect ScreenRect(const Canvas& canvas, const GameObject& object) const {
    const engine::RectTransform* rect = engine::RectOf(object);
    if (!rect) return {};
    Vec2 corners[4];
    ScreenCorners(canvas, object, rect->rect(), corners);
    return Bounds(corners, 4);
  }

  void CheckControls() {
    std::vector<Shown> all = _controls;
    all.insert(all.end(), _colliders.begin(), _colliders.end());
    for (const Shown& c : all)
      if (!Inside(c.visible, _screen))
        _faults.push_back(Describe(*c.object) + " reaches off the screen at " +
                          Describe(c.visible));
    for (std::size_t i = 0; i < all.size(); ++i)
      for (std::size_t j = i + 1; j < all.size(); ++j) {
        const GameObject &a = *all[i].object, &b = *all[j].object;
        if (IsUnder(a, b) || IsUnder(b, a)) continue;
        // A surface behind a group (a board under its letters) holds them as a parent would;
        // that the one on top takes its taps is the tap check's to see.
        if (Contains(all[i].visible, all[j].visible) || Contains(all[j].visible, all[i].visible))
          continue;
        const Rect both = Intersection(all[i].visible, all[j].visible);
        if (!IsEmpty(both))
          _faults.push_back(Describe(a) + " and " + Describe(b) + " overlap at " + Describe(both));
      }
    for (const Shown& c : _controls) {
      const std::vector<engine::RaycastResult> hits = engine::RaycastUi(_world, c.visible.center());
      const GameObject* top = hits.empty() ? nullptr : hits.front().gameObject.Get();
      if (!top || !IsUnder(*top, *c.object))
        _faults.push_back("a tap on " + Describe(*c.object) + " lands on " +
                          (top ? Describe(*top) : std::string("nothing")));
    }
  }

  void CheckFramedPicture() {
    const GameObject& area = *_framed->area;
    const Canvas* canvas = area.GetComponentInParent<Canvas>();
    if (!canvas) {
      _faults.push_back("the picture's area " + Describe(area) + " is on no canvas");
      return;
    }
    const Rect inside = ScreenRect(*canvas, area);
    const engine::Camera& camera = *_framed->camera;
    const engine::Affine toScreen = camera.WorldToTarget();
    _world.ForEachObject([&](GameObject& object) {
      if (!object.activeInHierarchy()) return;
      const auto* renderer = object.GetComponent<engine::SpriteRenderer>();
      if (!renderer || !renderer->enabled() || !renderer->sprite) return;
      if ((renderer->layerMask & camera.cullingMask) == 0) return;
      Vec2 corners[4];
      renderer->Corners(toScreen, corners);
      const Rect drawn = Bounds(corners, 4);
      if (!Contains(inside, drawn))
        _faults.push_back("the world picture " + Describe(object) + " at " + Describe(drawn) +
                          " reaches past its area " + Describe(inside));
    });
    for (const Shown& g : _graphics)
      if (!IsUnder(*g.object, area) && !IsEmpty(Intersection(g.visible, inside)))
        _faults.push_back(Describe(*g.object) + " lies over the picture's area at " +
                          Describe(Intersection(g.visible, inside)));
    for (const Shown& c : _controls)
      if (c.visible.width + kPixelSlack < _framed->minControlPixels ||
          c.visible.height + kPixelSlack < _framed->minControlPixels)
        _faults.push_back(Describe(*c.object) + " is only " + Describe(c.visible) +
                          " on the screen");
  }

  // The hint hand on show, whole on the screen all along its way: it glides on a straight line,
  // so at both ends of its glide (or where it pulses), at its full size.
  void CheckHintHand() {
    const auto* hint = _world.FindObjectOfType<game::HintManager>();
    const engine::Image* hand = hint ? hint->handImage.Get() : nullptr;
    const Canvas* canvas = hint ? hint->canvas.Get() : nullptr;
    const std::optional<game::HintManager::Target> target = hint ? hint->target() : std::nullopt;
    if (!hand || !canvas || !target || canvas->sortingOrder < 0) return;
    const GameObject& object = hand->gameObject();
    if (_root && !IsUnder(object, *_root)) return;
    const float scale = object.transform().localScale.x;
    if (scale <= 0) return;
    const Vec3 at = object.transform().position();
    const Vec2 pivot = canvas->WorldToScreenPoint(at);
    const Rect now = ScreenRect(*canvas, object);
    const Rect full{pivot.x + (now.x - pivot.x) / scale, pivot.y + (now.y - pivot.y) / scale,
                    now.width / scale, now.height / scale};
    for (const Vec2 end : {target->from, target->to}) {
      const Vec2 there = canvas->WorldToScreenPoint({end.x, end.y, at.z});
      const Rect drawn{full.x + there.x - pivot.x, full.y + there.y - pivot.y, full.width,
                       full.height};
      if (!Inside(drawn, _screen))
        _faults.push_back("the hint hand " + Describe(object) + " reaches off the screen at " +
                          Describe(drawn));
    }
  }

  engine::World& _world;
  const GameObject* _root;
  const FramedPicture* _framed;
  Vec2 _screen;
  std::vector<Shown> _graphics;
  std::vector<Shown> _controls;
  std::vector<Shown> _colliders;
  std::vector<std::string> _faults;
};

}  // namespace

void SetScreen(engine::World& world, const ScreenShape& shape) {
  engine::Screen* screen = world.Get<engine::Screen>();
  screen->width = shape.width;
  screen->height = shape.height;
}

std::vector<std::string> LayoutFaults(engine::World& world, const GameObject* root) {
  world.MakeCurrent();
  return Audit(world, root).Run();
}

std::vector<std::string> LayoutFaults(engine::World& world, const FramedPicture& framed) {
  world.MakeCurrent();
  return Audit(world, nullptr, &framed).Run();
}

Rect ScreenRectOf(engine::World& world, const GameObject& object) {
  world.MakeCurrent();
  engine::Canvas::ForceUpdateCanvases(world);
  const Canvas* canvas = object.GetComponentInParent<Canvas>();
  const engine::RectTransform* rect = engine::RectOf(object);
  if (!canvas || !rect) return {};
  Vec2 corners[4];
  ScreenCorners(*canvas, object, rect->rect(), corners);
  return Bounds(corners, 4);
}

}  // namespace testing_support
