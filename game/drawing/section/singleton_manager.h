#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/world.h"

namespace game::drawing {

/// Makes the section's shared objects that are not there yet: a scene lists them, and whichever
/// drawing scene the run enters first brings them to life.
class SingletonManager : public engine::Component {
 public:
  struct Template {
    std::string name;  // the made object's name, and what is looked for
    engine::Prefab prefab;
  };
  std::vector<Template> values;

  /// Each template without an active object of its name is made at the origin, unrotated.
  void Awake() override;
};

}  // namespace game::drawing
