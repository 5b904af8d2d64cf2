#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Canvas;
class GameObject;

/// Where a UI box sits on a canvas (units of the canvas, from its centre) and how large it is.
struct Placement {
  Vec2 at;
  Vec2 size;
};

/// A screen laid out twice: once for wide screens (a landscape reference, letterboxed on tall
/// screens) and once for tall ones (a portrait reference using the whole height), each box
/// placed for both. It places them when it wakes and again whenever the screen turns.
class OrientationLayout : public Component {
 public:
  Ref<Canvas> canvas;  // the root canvas the boxes lie on
  Vec2 wideReference{1280, 768};
  Vec2 tallReference{768, 1280};

  struct Entry {
    Ref<GameObject> box;
    Placement wide, tall;
  };
  std::vector<Entry> entries;

  void Place(GameObject& box, Placement wide, Placement tall);
  /// A screen taller than it is wide gets the tall layout.
  static bool IsTall(Vec2 screen) { return screen.y > screen.x; }
  bool tall() const { return _tall; }
  /// Lays every box out for the given shape now.
  void Apply(bool tall);

  void Awake() override;
  void Update() override;

 private:
  void Lay(const Entry& entry) const;
  bool _tall = false;
};

}  // namespace engine
