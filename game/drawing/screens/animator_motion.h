#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class Graphic;
}

namespace game::drawing {

/// What an animator's states look like on screen: when the animator hears `openOn` (a trigger
/// set or a bool turned true) `content` is shown and grows from `closedScale` while its
/// pictures fade in; when it hears `closeOn` with `closeValue` it shrinks and fades out, and is
/// hidden once the motion ends. A closing content lets taps through at once, so a child who
/// taps again while it fades is heard by what lies behind. Needs an `engine::Animator` on the same
/// object, which stays active so it keeps hearing its parameters while `content` is hidden.
class AnimatorMotion : public engine::Component {
 public:
  static constexpr float SECONDS = 0.25f;

  engine::Ref<engine::GameObject> content;
  std::string openOn = "On";
  std::string closeOn = "Off";
  bool closeValue = true;  // "Off" is a trigger; a backdrop closes when its bool turns false
  float closedScale = 1;   // 1: fades only

  void Awake() override;

 private:
  struct Picture {
    engine::Ref<engine::Graphic> graphic;
    float alpha;         // its alpha when fully open
    bool raycastTarget;  // whether it catches the pointer when open
  };
  void Open();
  void Close();
  void Move(float fromOpenness, float toOpenness, bool hideAtEnd);
  void ApplyOpenness(float openness);
  void CatchPointer(bool open);

  std::vector<Picture> _pictures;
  engine::Vec3 _openScale{1, 1, 1};
  float _openness = 0;
  bool _open = false;  // the animator's state: open, or closed or closing
};

}  // namespace game::drawing
