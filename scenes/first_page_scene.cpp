#include "scenes/first_page_scene.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/io/resources.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/lifetime/global_control.h"
#include "game/core/menus/first_page_handler.h"
#include "game/core/progress/data_manager.h"
#include "game/core/sound/music_control.h"
#include "game/core/sound/sounds_player.h"

namespace scenes {

namespace menu_ui {

void AddCamera(engine::World& world, engine::Color background) {
  engine::GameObject& camera = world.CreateObject("Main Camera");
  camera.tag = "MainCamera";
  camera.transform().localPosition = {0, 0, -10};
  camera.AddComponent<engine::Camera>().backgroundColor = background;
}

engine::Canvas& AddCanvas(engine::World& world, const std::string& name, int sortingOrder) {
  auto& canvas = engine::CreateUIObject(world, name).AddComponent<engine::Canvas>();
  canvas.sortingOrder = sortingOrder;
  return canvas;
}

engine::GameObject& Box(engine::World& world, const std::string& name, engine::Transform& parent,
                        engine::Vec2 at, engine::Vec2 size) {
  engine::GameObject& o = engine::CreateUIObject(world, name, &parent);
  engine::RectOf(o)->SetSizeDelta(size);
  engine::RectOf(o)->SetAnchoredPosition(at);
  return o;
}

engine::GameObject& Fill(engine::World& world, const std::string& name, engine::Transform& parent) {
  engine::GameObject& o = engine::CreateUIObject(world, name, &parent);
  engine::RectOf(o)->SetAnchors({0, 0}, {1, 1});
  engine::RectOf(o)->Stretch();
  return o;
}

engine::Image& Picture(engine::GameObject& object, const char* path) {
  auto& image = object.AddComponent<engine::Image>();
  image.sprite = engine::Resources::LoadSprite(path);
  image.preserveAspect = true;
  return image;
}

void CatchPointer(engine::GameObject& object) {
  object.AddComponent<engine::Image>().color = engine::Color::Clear();
}

}  // namespace menu_ui

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr Vec2 TITLE_AT{0, 150}, TITLE_SIZE{900, 352};
constexpr Vec2 PLAY_AT{0, -200};
constexpr float PLAY_SIZE = 240;  // the one thing to tap on the page: big and round
constexpr float MUSIC_VOLUME = 0.5f;

engine::AudioClipPtr Clip(const char* path) {
  return engine::AudioSystem::LoadClip(path);
}

// A kept object: GlobalControl comes first, so a copy whose tag is already kept is gone before
// anything else on it wakes.
GameObject& KeptObject(engine::World& world, const char* name, const char* tag) {
  GameObject& o = world.CreateObject(name);
  o.tag = tag;
  o.AddComponent<game::GlobalControl>();
  return o;
}

game::SoundsPlayer& AddSoundsPlayer(engine::World& world) {
  GameObject& holder = KeptObject(world, "SoundsPlayer", game::SoundsPlayer::TAG);
  auto& sounds = holder.AddComponent<game::SoundsPlayer>();
  sounds.oneShotAudioSource = &holder.AddComponent<engine::AudioSource>();
  sounds.clickHeavyClip = Clip("Sounds/click_heavy");
  sounds.winSoundEffect = Clip("Sounds/win_effect");
  sounds.winVoice = Clip("Sounds/win_voice");
  sounds.starsAdded = Clip("Sounds/stars_added");
  sounds.balloonPop = Clip("Sounds/balloon_pop");
  sounds.loseStar = Clip("Sounds/lose_star");
  sounds.flipCard = Clip("Sounds/flip_card");
  sounds.gainSound = Clip("Sounds/gain");
  sounds.woodSound = Clip("Sounds/wood");
  return sounds;
}

void AddMusic(engine::World& world) {
  GameObject& holder = KeptObject(world, "BGMusic", game::MusicControl::MUSIC_TAG);
  auto& music = holder.AddComponent<engine::AudioSource>();
  music.clip = Clip("Music/garden_loop");
  music.loop = true;
  music.playOnAwake = true;
  music.volume = MUSIC_VOLUME;
}

}  // namespace

KeptObjects BuildKeptObjects(engine::World& world) {
  KeptObjects kept;
  game::DataManager::CreateObject(world);
  const GameObject* keptHolder = world.FindWithTag(game::SoundsPlayer::TAG);
  game::SoundsPlayer* earlier =
      keptHolder ? keptHolder->GetComponent<game::SoundsPlayer>() : nullptr;
  game::SoundsPlayer& copy = AddSoundsPlayer(world);
  kept.soundsPlayer = earlier ? earlier : &copy;
  AddMusic(world);
  return kept;
}

void BuildFirstPageScene(engine::World& world) {
  BuildKeptObjects(world);
  menu_ui::AddCamera(world, engine::Color::Rgb(0xBFE6FF));
  engine::Canvas& canvas = menu_ui::AddCanvas(world, "FirstPageCanvas", 0);
  engine::Transform& root = canvas.transform();
  auto& handler = canvas.gameObject().AddComponent<game::FirstPageHandler>();

  menu_ui::Picture(menu_ui::Fill(world, "Background", root), "UI/background_garden")
      .preserveAspect = false;
  menu_ui::Picture(menu_ui::Box(world, "Title", root, TITLE_AT, TITLE_SIZE), "UI/title")
      .raycastTarget = false;
  GameObject& play = menu_ui::Box(world, "PlayButton", root, PLAY_AT, {PLAY_SIZE, PLAY_SIZE});
  menu_ui::Picture(play, "UI/button_play");
  play.AddComponent<engine::Button>().onClick.AddListener(
      [target = engine::Ref<game::FirstPageHandler>(handler)] {
        if (target) target->OnPlayClicked();
      });
}

}  // namespace scenes
