// Pictures a child must tell apart differ as wholes, and a mirror image counts as the same
// picture: the odd one of find the odd one, and the pictures of image match, which lie in a
// pile with their edges covered.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/activities/find_odd/odd_families.h"
#include "game/activities/image_match/image_names.h"
#include "tests/tools/picture_pixels.h"

namespace {

using testing_support::DifferingShareEvenMirrored;
using testing_support::LoadGenerated;

TEST(TellApartPictures, EveryOddOneDiffersFromItsFamilyAtAGlance) {
  // A part taken away or a new colour changes a good share of the picture, a mirror none.
  constexpr double kAtAGlance = 0.1;
  for (std::string_view family : game::FindTheOddFamilies()) {
    SCOPED_TRACE(std::string(family));
    const auto odd = LoadGenerated("FindTheOddActivity/" + std::string(family) + "_1");
    const auto common = LoadGenerated("FindTheOddActivity/" + std::string(family) + "_2");
    ASSERT_TRUE(odd && common);
    EXPECT_GT(DifferingShareEvenMirrored(*odd, *common), kAtAGlance);
  }
}

// Every two pictures of the table can share a level (the middle levels take all 120), so every
// two must differ in most of their pixels, not only in a corner.
TEST(TellApartPictures, EveryTwoImageMatchPicturesDifferInMostOfTheirPixels) {
  constexpr double kMost = 0.5;
  constexpr int kEveryFourthPixel = 4;  // 7,140 pairs: a sample of the pixels is plenty
  std::vector<engine::TexturePtr> pictures;
  const auto names = game::ImageMatchNames();
  for (std::string_view name : names) {
    // "words_bus.png" names its file with the extension, as the table writes it.
    std::string path = game::ImageMatchPicturePath(name);
    if (path.ends_with(".png")) path.resize(path.size() - 4);
    pictures.push_back(LoadGenerated(path));
    ASSERT_TRUE(pictures.back()) << name;
  }
  for (std::size_t a = 0; a < pictures.size(); ++a)
    for (std::size_t b = a + 1; b < pictures.size(); ++b)
      EXPECT_GT(DifferingShareEvenMirrored(*pictures[a], *pictures[b], kEveryFourthPixel), kMost)
          << names[a] << " and " << names[b];
}

}  // namespace
