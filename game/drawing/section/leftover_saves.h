#pragma once

namespace engine {
class World;
}

namespace game::drawing {

/// Removes what saves cut short left beside the saved pictures and in the print folder (the
/// game killed mid-write leaves "<name>.jpg.tmp-XXXXXX"), with one log line when it finds any.
/// Called as the game starts, before anything can be saved, as the settings' own temporaries
/// are removed then.
void ClearUnfinishedSaves(engine::World& world);

}  // namespace game::drawing
