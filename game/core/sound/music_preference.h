#pragma once

namespace engine {
class World;
}

namespace game {

/// Whether the background music is wanted, as the music toggle was last left: a parent who
/// turned it off does not want it back the next day. Kept in the machine's preferences, not in
/// the progress record; without preferences the music plays.
bool MusicWanted(const engine::World& world);
void RememberMusicWanted(engine::World& world, bool wanted);

}  // namespace game
