#include "scenes/puzzle/first_page_scene.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_builders.h"
#include "game/core/lifetime/global_control.h"
#include "game/core/menus/first_page_handler.h"
#include "game/core/menus/key_focus.h"
#include "game/core/parent_gate/parent_gate.h"
#include "game/core/parent_gate/parent_gate_prefab.h"
#include "game/core/parent_page/parent_page.h"
#include "game/core/parent_page/parent_settings.h"
#include "game/core/progress/data_manager.h"
#include "game/core/registry/activity_registry.h"
#include "game/core/sound/music_control.h"
#include "game/core/sound/music_preference.h"
#include "game/core/sound/sounds_player.h"
#include "game/services/ads/ads_startup.h"
#include "game/services/review/app_review_manager.h"
#include "game/services/review/rate_us_button.h"
#include "scenes/drawing/drawing_first_page_scene.h"
#include "scenes/puzzle/parent_page_builder.h"
#include "scenes/puzzle/scenery.h"
#include "scenes/puzzle/scenery_places.h"
#include "scenes/scene_parts.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr engine::Color SKY = engine::Color::Rgb(0xBFE6FF);
constexpr Vec2 TITLE_AT{0, 150}, TITLE_SIZE{900, 352};
constexpr Vec2 PLAY_AT{0, -200};
constexpr float PLAY_SIZE = 240;  // the one thing to tap on the page: big and round
constexpr float MUSIC_VOLUME = 0.5f;
constexpr float CORNER_BUTTON = 120;
// The paint brush into the drawing section: beside the play button, between it and the tree.
constexpr Vec2 DRAWING_AT{300, -190};
constexpr float DRAWING_SIZE = 140;
// The rate button and the music toggle sit in the top corners of the screen, however wide.
constexpr Vec2 CORNER_OFFSET{80, -84};
constexpr int CONTENT_ORDER = 1;
// The grown-ups' button is smaller than the child's buttons and out of the way.
constexpr float GROWN_UPS_BUTTON = 96;
constexpr float GROWN_UPS_OFFSET = 70;
constexpr float FOCUS_GLOW_MARGIN = 14;

// Anchors the object to the top left (side -1) or top right (side 1) corner.
void PutInTopCorner(GameObject& object, int side) {
  engine::RectTransform& rect = *engine::RectOf(object);
  const float x = side < 0 ? 0.0f : 1.0f;
  rect.SetAnchors({x, 1}, {x, 1});
  rect.SetAnchoredPosition({CORNER_OFFSET.x * static_cast<float>(-side), CORNER_OFFSET.y});
}

// Anchors the object to the bottom left corner.
void PutInBottomCorner(GameObject& object) {
  engine::RectTransform& rect = *engine::RectOf(object);
  rect.SetAnchors({0, 0}, {0, 0});
  rect.SetAnchoredPosition({GROWN_UPS_OFFSET, GROWN_UPS_OFFSET});
}

// A kept object: GlobalControl comes first, so a copy whose tag is already kept is gone before
// anything else on it wakes.
GameObject& KeptObject(engine::World& world, const char* name, const char* tag) {
  GameObject& o = world.CreateObject(name);
  o.tag = tag;
  o.AddComponent<game::GlobalControl>();
  return o;
}

void AddMusic(engine::World& world) {
  GameObject& holder = KeptObject(world, "BGMusic", game::MusicControl::MUSIC_TAG);
  auto& music = holder.AddComponent<engine::AudioSource>();
  music.clip = engine::AudioSystem::LoadClip(world, "Music/garden_loop");
  music.loop = true;
  music.playOnAwake = game::MusicWanted(world);
  music.volume = MUSIC_VOLUME;
  music.channel = engine::AudioChannel::Music;
}

// The music toggle: its sign shows the note while the music plays and the crossed-out speaker
// while it is paused. It starts as the kept music is now, so coming back to the page never
// shows the note over silence, and on the first page of a run as it was left in the last.
engine::Toggle& AddMusicToggle(engine::World& world, engine::Transform& root,
                               game::MusicControl& control) {
  namespace ui = engine::ui_build;
  GameObject& holder = ui::Box(world, "MusicToggle", root, {0, 0}, {CORNER_BUTTON, CORNER_BUTTON});
  PutInTopCorner(holder, 1);
  ui::Picture(holder, "UI/button_music_off");
  auto& toggle = holder.AddComponent<engine::Toggle>();
  engine::Image& on = ui::Picture(ui::Fill(world, "On", holder.transform()), "UI/button_music_on");
  on.raycastTarget = false;
  toggle.graphic = &on;
  if (!game::MusicWanted(world)) toggle.SetIsOnWithoutNotify(false);
  // Only music kept from an earlier scene can be paused; this scene's own copy starts playing.
  for (const GameObject* music : world.FindGameObjectsWithTag(game::MusicControl::MUSIC_TAG)) {
    const auto* source = music->GetComponent<engine::AudioSource>();
    if (music->IsPersistent() && source && !source->isPlaying()) toggle.SetIsOnWithoutNotify(false);
  }
  toggle.onValueChanged.AddListener(
      [target = engine::Ref<game::MusicControl>(control)](bool value) {
        if (target) target->OnMusicToggled(value);
      });
  return toggle;
}

}  // namespace

KeptObjects BuildKeptObjects(engine::World& world) {
  // The volumes and ads as a grown-up left them, before the scene's first sound or ad.
  game::ApplyParentSettings(world, game::ParentSettings::Of(world));
  KeptObjects kept;
  game::DataManager::CreateObject(world);
  const GameObject* keptHolder = world.FindWithTag(game::SoundsPlayer::TAG);
  game::SoundsPlayer* earlier =
      keptHolder ? keptHolder->GetComponent<game::SoundsPlayer>() : nullptr;
  game::SoundsPlayer& copy =
      AddSoundsPlayer(KeptObject(world, "SoundsPlayer", game::SoundsPlayer::TAG));
  kept.soundsPlayer = earlier ? earlier : &copy;
  AddMusic(world);
  // Kept too: a review asked for at a win goes on waiting for the store after the child left.
  KeptObject(world, "AppReviewManager", game::AppReviewManager::TAG)
      .AddComponent<game::AppReviewManager>();
  return kept;
}

void BuildFirstPageScene(engine::World& world) {
  namespace ui = engine::ui_build;
  BuildKeptObjects(world);
  BuildScenery(world, ui::AddCamera(world, SKY), kTitlePageDecorations);
  engine::Canvas& canvas = ui::AddCanvas(world, "FirstPageCanvas", CONTENT_ORDER);
  engine::Transform& root = canvas.transform();
  auto& handler = canvas.gameObject().AddComponent<game::FirstPageHandler>();

  // Keys reach the page's buttons too: a glow behind the one in focus, drawn before them all.
  auto& keys = canvas.gameObject().AddComponent<game::KeyFocus>();
  GameObject& glow = ui::Box(world, "FocusGlow", root, {0, 0}, {0, 0});
  ui::Picture(glow, "UI/page_dot_active").raycastTarget = false;
  keys.focusRing = engine::RectOf(glow);
  keys.ringMargin = FOCUS_GLOW_MARGIN;
  keys.Restart();

  ui::Picture(ui::Box(world, "Title", root, TITLE_AT, TITLE_SIZE), "UI/title").raycastTarget =
      false;
  keys.focusables.push_back(game::KeyFocus::ForButton(ui::PictureButton(
      world, root, "PlayButton", "UI/button_play", PLAY_AT, {PLAY_SIZE, PLAY_SIZE},
      ui::Bind(handler, &game::FirstPageHandler::OnPlayClicked))));

  // The ad network is set up for a children's audience before any ad is asked for.
  canvas.gameObject().AddComponent<game::AdsStartup>();
  // The store page leaves the game: a grown-up opens it through the parent's gate.
  auto& rate = canvas.gameObject().AddComponent<game::RateUsButton>();
  const engine::Ref<game::ParentGate> gate = &game::BuildParentGate(world);
  auto openStore = ui::Bind(rate, &game::RateUsButton::OnClick);
  engine::Button& rateButton =
      ui::PictureButton(world, root, "RateButton", "UI/button_rate", {0, 0},
                        {CORNER_BUTTON, CORNER_BUTTON}, [gate, openStore] {
                          if (gate) gate->Ask(openStore);
                        });
  PutInTopCorner(rateButton.gameObject(), -1);
  // The grown-ups' page: a small button in the bottom corner, behind the same gate.
  gate->escapeCloses = true;  // nothing else on this page hears the back key
  const engine::Ref<game::ParentPage> page =
      &BuildParentPage(world, *gate.Get(), game::PlayableActivities());
  engine::Button& grownUps =
      ui::PictureButton(world, root, "GrownUpsButton", "UI/button_grown_ups", {0, 0},
                        {GROWN_UPS_BUTTON, GROWN_UPS_BUTTON}, [gate, page] {
                          if (gate && page)
                            gate->Ask(ui::Bind(*page.Get(), &game::ParentPage::Open));
                        });
  PutInBottomCorner(grownUps.gameObject());
  engine::Toggle& music =
      AddMusicToggle(world, root, canvas.gameObject().AddComponent<game::MusicControl>());
  engine::Button& drawing = ui::PictureButton(
      world, root, "DrawingButton", "Drawing/UI/open_drawing", DRAWING_AT,
      {DRAWING_SIZE, DRAWING_SIZE}, [&world] { world.LoadScene(kDrawingFirstPageScene); });
  // From the play button: the paint brush beside it, then the corners.
  keys.focusables.push_back(game::KeyFocus::ForButton(drawing));
  keys.focusables.push_back(game::KeyFocus::ForToggle(music));
  keys.focusables.push_back(game::KeyFocus::ForButton(rateButton));
  keys.focusables.push_back(game::KeyFocus::ForButton(grownUps));
  // The gate and the grown-ups' page take the keys while they show.
  keys.keysElsewhere = [gate, page] {
    return (gate && gate->OpenThisFrame()) || (page && page->OpenThisFrame());
  };
}

}  // namespace scenes
