#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {
class World;
}

namespace game::drawing {

/// What the buttons of every drawing scene share: the click sound and the changes between the
/// section's scenes. Each scene has its own events beside these (first_page_events.h,
/// album/album_events.h, drawing_screen_events.h).
class UIEvents : public engine::Component {
 public:
  engine::AudioClipPtr clickEventClip;

  /// Leaves for the album.
  virtual void LoadAlbumScene();
  /// Opens the drawing screen on the chosen picture.
  void LoadGameScene();
  /// Leaves for the section's first page.
  virtual void LoadFirstPageScene();

 protected:
  void ClickSound();
};

/// The name of the chosen picture's instance, which names its saved file; empty without one.
std::string ChosenPictureName(engine::World& world);

}  // namespace game::drawing
