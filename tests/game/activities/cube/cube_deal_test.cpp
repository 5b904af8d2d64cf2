#include "game/activities/cube/cube_deal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "engine/core/random.h"

namespace {

using game::CubeFace;

TEST(CubeDealTest, TheTilesHoldOneLeftOneTopAndOneRightPieceInAnyOrder) {
  std::set<std::array<CubeFace, 3>> orders;
  bool twoFacesAlike = false;
  std::set<int> numbers;
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    engine::Random random(seed);
    const game::CubeDeal deal = game::DealCube(random);
    std::array<CubeFace, 3> sorted = deal.tiles;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted, (std::array{CubeFace::Left, CubeFace::Top, CubeFace::Right}));
    orders.insert(deal.tiles);
    for (int picture : deal.pictures) {
      EXPECT_GE(picture, game::CUBE_MIN_PICTURE);
      EXPECT_LE(picture, game::CUBE_MAX_PICTURE);
      numbers.insert(picture);
    }
    const auto [l, t, r] = deal.pictures;
    twoFacesAlike = twoFacesAlike || l == t || t == r || l == r;
  }
  EXPECT_EQ(orders.size(), 6u) << "every order of the three pieces comes up";
  EXPECT_EQ(numbers.size(), 15u) << "every picture comes up";
  EXPECT_TRUE(twoFacesAlike) << "faces are drawn on their own, so they may show one picture";
}

TEST(CubeDealTest, EveryPictureACubeCanAskForIsMade) {
  EXPECT_EQ(game::CubeOutlinePath(CubeFace::Left, 3), "CubeActivity/l_shadow_3");
  // Three faces, 15 pictures and three kinds of image make 135 files.
  for (const CubeFace face : {CubeFace::Left, CubeFace::Top, CubeFace::Right})
    for (int n = game::CUBE_MIN_PICTURE; n <= game::CUBE_MAX_PICTURE; ++n)
      for (const std::string& path :
           {game::CubeOutlinePath(face, n), game::CubeFinishedPath(face, n),
            game::CubeObjectPath(face, n)})
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(PG_RESOURCE_DIR) /
                                                     (path + ".png")))
            << path;
}

}  // namespace
