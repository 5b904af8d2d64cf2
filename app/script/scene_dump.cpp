#include "app/script/scene_dump.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/reference_space.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace app::script {

namespace {

using engine::GameObject;
using engine::Vec2;

// Walks up to the root and puts each parent's name in front, so Play under Menu under Canvas gives
// "Canvas/Menu/Play".
std::string PathOf(const GameObject& object) {
  std::string path = object.name;
  for (const GameObject* p = object.parent(); p; p = p->parent()) path = p->name + "/" + path;
  return path;
}

// The bounding box of target-pixel corners, in reference coordinates.
ReferenceRect FromScreenCorners(const Vec2* corners, int count, Vec2 screen) {
  // Starting from infinities lets the first corner set every side. A count of 0 would leave
  // negative sizes; the callers here pass 2 or 4 corners.
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (int i = 0; i < count; ++i) {
    const Vec2 p = engine::ReferenceSpace::FromScreen(corners[i], screen);
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// Maps all four corners, since under a turned camera a different pair can be the outermost one,
// and two opposite corners would then give too small a box. The rect is taken to lie at z = 0.
ReferenceRect FromWorldRect(const engine::Rect& world, const engine::Affine& worldToTarget,
                            Vec2 screen) {
  Vec2 corners[4];
  const engine::Vec3 world3[4] = {{world.x, world.y, 0},
                                  {world.xMax(), world.y, 0},
                                  {world.xMax(), world.yMax(), 0},
                                  {world.x, world.yMax(), 0}};
  for (int i = 0; i < 4; ++i) corners[i] = worldToTarget.Apply(world3[i]).xy();
  return FromScreenCorners(corners, 4, screen);
}

// The rect of a UI object as its canvas draws it in this view.
ReferenceRect UiRect(const engine::RectTransform& rect, const engine::Canvas& canvas,
                     const engine::Camera& camera, Vec2 screen) {
  // An overlay canvas brings its own mapping to the screen and the camera plays no part in it; in
  // the other modes the corners go through the camera.
  const engine::Affine worldToTarget =
      canvas.EffectiveRenderMode() == engine::RenderMode::ScreenSpaceOverlay
          ? canvas.WorldToScreen()
          : camera.WorldToTarget();
  engine::Vec3 world[4];
  rect.GetWorldCorners(world);
  Vec2 corners[4];
  for (int i = 0; i < 4; ++i) corners[i] = worldToTarget.Apply(world[i]).xy();
  return FromScreenCorners(corners, 4, screen);
}

// Whether a tap on the object itself reaches it: a control that can be pressed, or something
// that catches the pointer and handles it.
bool TakesPointer(const GameObject& object) {
  // A Selectable settles the answer alone: one that is not interactable gives false even when
  // other components would handle the pointer.
  if (const auto* selectable = object.GetComponent<engine::Selectable>())
    return selectable->IsInteractable();
  // Catching and handling may come from two different components, such as a graphic that is a
  // raycast target beside a script with a click handler. Either one alone is not enough.
  bool catches = false, handles = false;
  for (const auto& c : object.components()) {
    if (c->IsDestroyed() || !c->enabled()) continue;
    if (const auto* g = dynamic_cast<const engine::Graphic*>(c.get()))
      catches = catches || g->raycastTarget;
    if (dynamic_cast<const engine::Collider2D*>(c.get())) catches = true;
    handles = handles || dynamic_cast<const engine::IPointerDownHandler*>(c.get()) ||
              dynamic_cast<const engine::IPointerUpHandler*>(c.get()) ||
              dynamic_cast<const engine::IPointerClickHandler*>(c.get()) ||
              dynamic_cast<const engine::IBeginDragHandler*>(c.get()) ||
              dynamic_cast<const engine::IDragHandler*>(c.get()) ||
              dynamic_cast<const engine::IMouseHandler*>(c.get());
  }
  return catches && handles;
}

std::optional<std::string> ResourcePath(const engine::TexturePtr& texture) {
  if (!texture || texture->resourcePath.empty()) return std::nullopt;
  return texture->resourcePath;
}

class Describer {
 public:
  Describer(engine::World& world, SceneDump& dump) : _dump(dump) {
    const engine::Vec2 size = engine::Screen::Size();
    _screen = size;
    Vec2 corners[2] = {{0, 0}, size};
    _dump.screen = FromScreenCorners(corners, 2, size);
    // Depth first, parents before children, as the scene is built and drawn.
    std::vector<const GameObject*> stack;
    const auto roots = world.Roots();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(*it);
    while (!stack.empty()) {
      const GameObject* o = stack.back();
      stack.pop_back();
      if (o->IsDestroyed() || !o->activeInHierarchy()) continue;
      _order[o] = static_cast<int>(_order.size());
      const auto& kids = o->children();
      for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(it->get());
    }
  }

  void Drawn(const engine::Drawable& drawable, const engine::Camera& camera) {
    if (const auto* canvas = dynamic_cast<const engine::Canvas*>(&drawable)) {
      if (!canvas->sortsItself() || !canvas->rectTransform() || !canvas->DrawsWith(camera)) return;
      engine::Canvas::Visitor visitor;
      visitor.graphic = [&](const engine::Graphic& g) { Graphic(g, *canvas, camera); };
      canvas->Walk(visitor);
    } else if (const auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(&drawable)) {
      if (!sprite->sprite) return;
      Vec2 corners[4];
      sprite->Corners(camera.WorldToTarget(), corners);
      ShownObject& shown = Entry(sprite->gameObject());
      shown.rect = FromScreenCorners(corners, 4, _screen);
      shown.sprite = ResourcePath(sprite->sprite->texture);
      shown.color = sprite->color;
    }
  }

  // Controls and colliders that draw nothing still take taps: they go under everything drawn.
  void AddUndrawnTargets() {
    std::vector<ShownObject> undrawn;
    for (const auto& [object, index] : _order) {
      if (_seen.count(object)) continue;
      const auto* selectable = object->GetComponent<engine::Selectable>();
      const auto* collider = object->GetComponent<engine::Collider2D>();
      if (!(selectable && selectable->enabled()) && !(collider && collider->enabled())) continue;
      ShownObject shown = Basics(*object);
      const engine::Canvas* canvas = object->GetComponentInParent<engine::Canvas>();
      const engine::RectTransform* rect = engine::RectOf(*object);
      const engine::Camera* camera = engine::Camera::main();
      if (rect && canvas) {
        const engine::Camera* view = canvas->eventCamera() ? canvas->eventCamera() : camera;
        if (view) shown.rect = UiRect(*rect, *canvas, *view, _screen);
      } else if (collider && camera) {
        shown.rect = FromWorldRect(collider->WorldBounds(), camera->WorldToTarget(), _screen);
      }
      undrawn.push_back(std::move(shown));
    }
    std::sort(undrawn.begin(), undrawn.end(), [](const ShownObject& a, const ShownObject& b) {
      return a.hierarchyIndex < b.hierarchyIndex;
    });
    _dump.objects.insert(_dump.objects.begin(), undrawn.begin(), undrawn.end());
  }

 private:
  void Graphic(const engine::Graphic& graphic, const engine::Canvas& canvas,
               const engine::Camera& camera) {
    const engine::RectTransform* rect = graphic.rectTransform();
    if (!rect) return;
    const bool first = !_seen.count(&graphic.gameObject());
    ShownObject& shown = Entry(graphic.gameObject());
    if (first) {
      shown.rect = UiRect(*rect, canvas, camera, _screen);
      shown.color = graphic.color * graphic.tint();
    }
    if (const auto* image = dynamic_cast<const engine::Image*>(&graphic)) {
      if (image->sprite) shown.sprite = ResourcePath(image->sprite->texture);
    } else if (const auto* raw = dynamic_cast<const engine::RawImage*>(&graphic)) {
      shown.sprite = ResourcePath(raw->texture);
    } else if (const auto* text = dynamic_cast<const engine::Text*>(&graphic)) {
      shown.text = text->text;
    }
  }

  ShownObject Basics(const GameObject& object) const {
    ShownObject shown;
    shown.name = object.name;
    shown.path = PathOf(object);
    shown.tag = object.tag;
    shown.interactable = TakesPointer(object);
    const auto it = _order.find(&object);
    shown.hierarchyIndex = it == _order.end() ? -1 : it->second;
    return shown;
  }

  // One entry per object, where it is first drawn; a second graphic on it adds to the entry.
  ShownObject& Entry(const GameObject& object) {
    if (auto it = _seen.find(&object); it != _seen.end()) return _dump.objects[it->second];
    _seen[&object] = _dump.objects.size();
    _dump.objects.push_back(Basics(object));
    return _dump.objects.back();
  }

  SceneDump& _dump;
  Vec2 _screen;
  std::map<const GameObject*, int> _order;
  std::map<const GameObject*, std::size_t> _seen;
};

// Hundredths of a reference pixel are plenty, and read better than float noise.
double Rounded(float v) {
  // 12.346 becomes 1234.6, then 1235, then 12.35.
  return std::round(static_cast<double>(v) * 100) / 100;
}

std::string Hex(engine::Color c) {
  const auto byte = [](float v) {
    // NaN is turned to 0 first, since clamp would let it through and lround has no defined result
    // for it. A channel of 0.5 gives 127.5, rounds to 128 and is written as 80.
    return static_cast<unsigned>(
        std::lround(std::clamp(std::isnan(v) ? 0.0f : v, 0.0f, 1.0f) * 255));
  };
  // Exactly enough for the #, eight hex digits and the closing zero.
  char text[10];
  std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  return text;
}

bool OnScreen(const ReferenceRect& r, const ReferenceRect& screen) {
  // Strict comparisons leave out a rect that only touches an edge: on a screen from 0 to 1280, one
  // starting at x = 1280 is off. An empty rect is off wherever it lies.
  return r.width > 0 && r.height > 0 && r.x < screen.x + screen.width && screen.x < r.x + r.width &&
         r.y < screen.y + screen.height && screen.y < r.y + r.height;
}

// Without a slash the text must equal the object's name. With one, it must be the whole path or
// its end from a full name on: "Panel/Play" fits "Canvas/Panel/Play" but not
// "Canvas/BigPanel/Play", where the character before the match is a g and not a slash. The size
// test keeps that character's index in range.
bool Matches(const ShownObject& o, std::string_view nameOrPath) {
  if (nameOrPath.find('/') == std::string_view::npos) return o.name == nameOrPath;
  const std::string_view path = o.path;
  if (path == nameOrPath) return true;
  return path.size() > nameOrPath.size() && path.ends_with(nameOrPath) &&
         path[path.size() - nameOrPath.size() - 1] == '/';
}

}  // namespace

SceneDump DescribeScreen(engine::World& world, const engine::RenderSystem& render) {
  SceneDump dump;
  dump.scene = world.activeSceneName();
  dump.frame = world.clock().frameCount;
  dump.time = world.clock().time;
  Describer describer(world, dump);
  render.ForEachDrawnOnScreen(
      [&](const engine::Drawable& d, const engine::Camera& camera) { describer.Drawn(d, camera); });
  describer.AddUndrawnTargets();
  return dump;
}

std::string ToJson(const SceneDump& dump) {
  using nlohmann::ordered_json;
  // Made an array up front so that an empty screen gives [] and not null. ordered_json keeps the
  // keys in the order they are set.
  ordered_json objects = ordered_json::array();
  for (const ShownObject& o : dump.objects) {
    ordered_json entry;
    entry["name"] = o.name;
    entry["path"] = o.path;
    entry["tag"] = o.tag;
    entry["rect"] = {Rounded(o.rect.x), Rounded(o.rect.y), Rounded(o.rect.width),
                     Rounded(o.rect.height)};
    entry["sprite"] = o.sprite ? ordered_json(*o.sprite) : ordered_json(nullptr);
    entry["text"] = o.text ? ordered_json(*o.text) : ordered_json(nullptr);
    entry["color"] = Hex(o.color);
    entry["interactable"] = o.interactable;
    objects.push_back(std::move(entry));
  }
  ordered_json root;
  root["scene"] = dump.scene;
  root["frame"] = dump.frame;
  root["time"] = dump.time;
  root["objects"] = std::move(objects);
  // Names and texts come from the game; a broken byte must not stop the dump.
  return root.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// Compares hierarchy indexes instead of taking the first hit, since the list is mostly in draw
// order. The result points into dump.objects, so it is good only while the dump lives and that
// list stays unchanged.
const ShownObject* FindShown(const SceneDump& dump, std::string_view nameOrPath) {
  const ShownObject* best = nullptr;
  for (const ShownObject& o : dump.objects)
    if (Matches(o, nameOrPath) && OnScreen(o.rect, dump.screen) &&
        (!best || o.hierarchyIndex < best->hierarchyIndex))
      best = &o;
  return best;
}

}  // namespace app::script
