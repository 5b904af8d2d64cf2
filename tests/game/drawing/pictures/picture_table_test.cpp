#include "game/drawing/pictures/picture_table.h"

#include <gtest/gtest.h>

namespace {

using namespace game::drawing;

TEST(PictureTable, ReadsPicturesAndSkipsTheBrokenOnes) {
  std::vector<std::string> problems;
  const auto pictures = ParsePictureTable(R"({"pictures": [
      {"name": "FreeArea", "category": "FREE_DRAW", "parts": ["paper"]},
      {"name": "fish", "parts": ["tail", "body", 7, "eye"]},
      {"parts": ["a"]},
      {"name": "empty", "parts": []},
      {"name": "house", "category": "PICTURES", "parts": ["wall", "roof"]}]})",
                                          problems);
  ASSERT_EQ(pictures.size(), 3u);
  EXPECT_EQ(pictures[0].category, Category::FREE_DRAW);
  EXPECT_EQ(pictures[1].parts, (std::vector<std::string>{"tail", "body", "eye"}));
  EXPECT_EQ(pictures[1].category, Category::PICTURES);
  EXPECT_EQ(problems.size(), 2u);
  EXPECT_EQ(PicturesOf(pictures, Category::PICTURES), (std::vector<int>{1, 2}));
  EXPECT_EQ(PicturesOf(pictures, Category::FREE_DRAW), (std::vector<int>{0}));
  // The album starts with the blank page, wherever the table lists it.
  const std::vector<PictureEntry> blankLast{pictures[1], pictures[2], pictures[0]};
  EXPECT_EQ(AlbumPictures(blankLast, Category::PICTURES), (std::vector<int>{2, 0, 1}));
  EXPECT_EQ(AlbumPictures(blankLast, Category::FREE_DRAW), (std::vector<int>{2}));

  problems.clear();
  EXPECT_TRUE(ParsePictureTable("not json", problems).empty());
  EXPECT_EQ(problems.size(), 1u);
}

TEST(PictureTable, PagingComesRoundAtBothEnds) {
  EXPECT_EQ(NextPicture(11, 12), 0);
  EXPECT_EQ(PictureNumberText(NextPicture(11, 12), 12), "1/12");
  EXPECT_EQ(PreviousPicture(0, 12), 11);
  EXPECT_EQ(PictureNumberText(2, 12), "3/12");
  EXPECT_EQ(NextPicture(0, 0), 0) << "no pictures: nowhere to go";
}

}  // namespace
