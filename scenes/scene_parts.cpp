#include "scenes/scene_parts.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_builders.h"
#include "game/core/sound/sounds_player.h"
#include "game/effects/bubble_prefab.h"
#include "game/effects/bubbles_emitter.h"

namespace scenes {

namespace {

using engine::Vec2;

// On the 1280 x 768 reference screen, in canvas units from the holder's centre.
constexpr Vec2 BUBBLE_LEFT{-560, 0}, BUBBLE_RIGHT{560, 0}, BUBBLE_UP{0, 470}, BUBBLE_DOWN{0, -470};

engine::AudioClipPtr Clip(engine::World& world, const char* path) {
  return engine::AudioSystem::LoadClip(world, path);
}

}  // namespace

game::SoundsPlayer& AddSoundsPlayer(engine::GameObject& holder) {
  engine::World& world = holder.world();
  auto& sounds = holder.AddComponent<game::SoundsPlayer>();
  sounds.oneShotAudioSource = &holder.AddComponent<engine::AudioSource>();
  sounds.clickHeavyClip = Clip(world, "Sounds/click_heavy");
  sounds.winSoundEffect = Clip(world, "Sounds/win_effect");
  sounds.winVoice = Clip(world, "Sounds/win_voice");
  sounds.starsAdded = Clip(world, "Sounds/stars_added");
  sounds.balloonPop = Clip(world, "Sounds/balloon_pop");
  sounds.loseStar = Clip(world, "Sounds/lose_star");
  sounds.flipCard = Clip(world, "Sounds/flip_card");
  sounds.gainSound = Clip(world, "Sounds/gain");
  sounds.woodSound = Clip(world, "Sounds/wood");
  return sounds;
}

game::BubblesEmitter& AddBubbles(engine::World& world, engine::GameObject& holder) {
  auto& emitter = holder.AddComponent<game::BubblesEmitter>();
  emitter.bubbleTemplates = game::BubbleTemplates();
  auto marker = [&](const char* name, Vec2 at) {
    return &engine::ui_build::Box(world, name, holder.transform(), at, {0, 0}).transform();
  };
  emitter.left = marker("Left", BUBBLE_LEFT);
  emitter.right = marker("Right", BUBBLE_RIGHT);
  emitter.up = marker("Up", BUBBLE_UP);
  emitter.down = marker("Down", BUBBLE_DOWN);
  return emitter;
}

}  // namespace scenes
