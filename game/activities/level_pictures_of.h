#pragma once

#include <string>
#include <vector>

namespace engine {
class World;
}

namespace game {

class ActivityData;

// What each activity's level shows, one function per activity (a LevelPictures), each beside
// the activity's build and worked out with the same tables and record. An activity that deals
// its level at random names either the deal it draws ahead for the level (cube faces, memory)
// or every picture the deal can take when they are few (sums, shadow match, the maze's digits).

std::vector<std::string> BlocksLevelPictures(engine::World&, const ActivityData&, int level);
std::vector<std::string> ColourMatchLevelPictures(engine::World&, const ActivityData&, int level);
std::vector<std::string> CrosswordLevelPictures(engine::World&, const ActivityData&, int level);
std::vector<std::string> CubeLevelPictures(engine::World&, const ActivityData&, int level);
std::vector<std::string> DiffLevelPictures(engine::World&, const ActivityData&, int level);
std::vector<std::string> FindTheOddLevelPictures(engine::World&, const ActivityData&, int level);
std::vector<std::string> ImageMatchLevelPictures(engine::World&, const ActivityData&, int level);
std::vector<std::string> MathMazeLevelPictures(engine::World&, const ActivityData&, int level);
std::vector<std::string> MemoryLevelPictures(engine::World&, const ActivityData&, int level);
std::vector<std::string> ShadowLevelPictures(engine::World&, const ActivityData&, int level);
std::vector<std::string> SquarePuzzleLevelPictures(engine::World&, const ActivityData&, int level);
std::vector<std::string> SumsLevelPictures(engine::World&, const ActivityData&, int level);
std::vector<std::string> VerticalPuzzleLevelPictures(engine::World&, const ActivityData&,
                                                     int level);

}  // namespace game
