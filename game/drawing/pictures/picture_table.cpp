#include "game/drawing/pictures/picture_table.h"

#include <nlohmann/json.hpp>

namespace game::drawing {

std::vector<PictureEntry> ParsePictureTable(std::string_view text,
                                            std::vector<std::string>& problems) {
  std::vector<PictureEntry> pictures;
  const nlohmann::json table = nlohmann::json::parse(text, nullptr, false);
  if (table.is_discarded() || !table.is_object() || !table.contains("pictures") ||
      !table["pictures"].is_array()) {
    problems.push_back("the picture table is not a list of pictures");
    return pictures;
  }
  for (const nlohmann::json& item : table["pictures"]) {
    PictureEntry entry;
    if (!item.is_object() || !item.contains("name") || !item["name"].is_string() ||
        item["name"].get<std::string>().empty()) {
      problems.push_back("a picture without a name was skipped");
      continue;
    }
    entry.name = item["name"].get<std::string>();
    if (item.value("category", std::string("PICTURES")) == "FREE_DRAW")
      entry.category = Category::FREE_DRAW;
    if (item.contains("parts") && item["parts"].is_array()) {
      for (const nlohmann::json& part : item["parts"])
        if (part.is_string() && !part.get<std::string>().empty())
          entry.parts.push_back(part.get<std::string>());
    }
    if (entry.parts.empty()) {
      problems.push_back("the picture \"" + entry.name + "\" has no parts and was skipped");
      continue;
    }
    pictures.push_back(std::move(entry));
  }
  return pictures;
}

std::vector<int> PicturesOf(const std::vector<PictureEntry>& all, Category category) {
  std::vector<int> indices;
  for (int i = 0; i < static_cast<int>(all.size()); ++i)
    if (all[i].category == category) indices.push_back(i);
  return indices;
}

std::vector<int> AlbumPictures(const std::vector<PictureEntry>& all, Category category) {
  std::vector<int> indices = PicturesOf(all, Category::FREE_DRAW);
  if (category == Category::FREE_DRAW) return indices;
  const std::vector<int> pictures = PicturesOf(all, category);
  indices.insert(indices.end(), pictures.begin(), pictures.end());
  return indices;
}

int NextPicture(int index, int count) {
  return count <= 0 ? 0 : (index + 1) % count;
}

int PreviousPicture(int index, int count) {
  return count <= 0 ? 0 : (index - 1 + count) % count;
}

std::string PictureNumberText(int index, int count) {
  return std::to_string(index + 1) + "/" + std::to_string(count);
}

}  // namespace game::drawing
