#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {
class BubblesEmitter;
class SoundsPlayer;
}  // namespace game

namespace scenes {

/// The sound player on the holder: its one-shot audio source and every clip the game plays
/// through it.
game::SoundsPlayer& AddSoundsPlayer(engine::GameObject& holder);

/// The celebration bubbles on the holder: their templates and the four points they run between,
/// placed under the holder a little beyond the screen's edges, so they enter and leave unseen.
game::BubblesEmitter& AddBubbles(engine::World& world, engine::GameObject& holder);

}  // namespace scenes
