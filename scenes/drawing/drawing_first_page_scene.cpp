#include "scenes/drawing/drawing_first_page_scene.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_builders.h"
#include "game/drawing/screens/first_page_events.h"
#include "game/drawing/screens/logo.h"
#include "scenes/drawing/drawing_scene_parts.h"
#include "scenes/puzzle/first_page_scene.h"

namespace scenes {

namespace {

namespace ui = engine::ui_build;
namespace draw = game::drawing;
using engine::Vec2;

constexpr engine::Color BACKGROUND = engine::Color::Rgb(0xFFF8E1);
constexpr engine::Color SPLASH = engine::Color::Rgb(0xFFFFFF);
constexpr Vec2 ALBUM_AT{0, -100}, ALBUM_SIZE{300, 300};
constexpr Vec2 LOGO_AT{0, 220}, LOGO_SIZE{200, 200};
constexpr Vec2 BACK_AT{-560, 300}, BACK_SIZE{120, 120};
constexpr float SPLASH_SECONDS = 2;  // long enough to see, short enough for a child to wait

void ToTitlePage(draw::FirstPageEvents& events) {
  events.gameObject().world().LoadScene(kFirstPageScene);
}

}  // namespace

void BuildDrawingFirstPageScene(engine::World& world) {
  DrawingScene scene =
      BuildDrawingScene<draw::FirstPageEvents>(world, "UIEvents", BACKGROUND, ToTitlePage);
  // The palette opens a blank page to paint on; the album holds the pictures to colour.
  ui::PictureButton(world, scene.root, "Logo", "DrawingUI/logo", LOGO_AT, LOGO_SIZE,
                    ui::Bind(scene.events, &draw::FirstPageEvents::BlankPageEvent));
  ui::PictureButton(world, scene.root, "AlbumButton", "DrawingUI/button_album", ALBUM_AT,
                    ALBUM_SIZE, ui::Bind(scene.events, &draw::UIEvents::LoadAlbumScene));
  ui::PictureButton(world, scene.root, "BackButton", "UI/button_back", BACK_AT, BACK_SIZE,
                    ui::Bind(scene.events, ToTitlePage));

  // The splash covers the page, catching taps, until it goes.
  engine::GameObject& splash = ui::Fill(world, "LogoSplash", scene.root);
  splash.AddComponent<engine::Image>().color = SPLASH;  // also catches the taps
  ui::Picture(ui::Box(world, "SplashLogo", splash.transform(), {0, 0}, {360, 360}),
              "DrawingUI/logo");
  auto& logo = splash.AddComponent<draw::Logo>();
  logo.sleepTime = SPLASH_SECONDS;
}

}  // namespace scenes
