#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game::drawing {

/// Which pictures a visit to the drawing section shows: free drawing on a blank page, or the
/// colouring pictures.
enum class Category { FREE_DRAW = -1, PICTURES = 0 };

/// One colouring picture as the art generator made it: its name (also its resource folder
/// and the name of its saved drawing) and its fillable parts, bottom first.
struct PictureEntry {
  std::string name;
  Category category = Category::PICTURES;
  std::vector<std::string> parts;
};

/// Reads the picture table ("Drawing/pictures.json"). Entries without a name or parts are
/// skipped; a text that is no table gives no pictures. Each fault is named in `problems`.
std::vector<PictureEntry> ParsePictureTable(std::string_view text,
                                            std::vector<std::string>& problems);

/// The indices of the pictures in the category, in table order.
std::vector<int> PicturesOf(const std::vector<PictureEntry>& all, Category category);

/// The pictures a visit to the section offers, in album order: for colouring, the blank pages
/// first (the album's first cell, to draw freely), then the colouring pictures; for free
/// drawing, the blank pages only.
std::vector<int> AlbumPictures(const std::vector<PictureEntry>& all, Category category);

/// One step through `count` pictures, coming round at either end.
int NextPicture(int index, int count);
int PreviousPicture(int index, int count);

/// The picture number shown on the drawing screen: "3/12" for the third of twelve.
std::string PictureNumberText(int index, int count);

}  // namespace game::drawing
