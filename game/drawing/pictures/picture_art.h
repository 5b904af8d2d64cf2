#pragma once

#include <string>

#include "engine/core/component.h"

namespace game::drawing {

/// The pictures of one colouring page, loaded while the page is shown and let go when it is
/// hidden: a run keeps every page's instance, but only the page on screen holds its art.
class PictureArt : public engine::Component {
 public:
  std::string folder;  // "Drawing/house"
  bool showOutline = true;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Assign(bool load);
};

}  // namespace game::drawing
