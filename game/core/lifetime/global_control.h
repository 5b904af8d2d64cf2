#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

/// Keeps its object alive across scene loads, one object per tag: a scene loaded again brings a
/// fresh copy of the object, and the copy removes itself before anything on it starts.
class GlobalControl : public engine::Component {
 public:
  void Awake() override;
  /// True when no kept object carries this object's tag.
  bool NoInstanceOfType() const;

 private:
  // The kept objects of this run of the game. The list belongs to the running world rather
  // than to the program, so a second game started in the same process begins empty.
  struct Instances {
    bool created = false;
    std::vector<engine::Ref<GlobalControl>> list;
  };
  Instances& _instances() const;
};

/// Keeps its object alive across scene loads, with no check for doubles.
class DontDestroy : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace game
