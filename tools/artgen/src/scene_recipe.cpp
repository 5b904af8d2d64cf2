/*
 * Expands a scene entry into a flat list of layer objects, ordered back to front: sky, ground,
 * scenery, then stickers. Keys are read through `fields`, which also takes the complaints about
 * malformed values. Nothing is drawn here; positions stay shares of the picture, and the pixel
 * size serves only to keep stickers square and to scale their rim.
 */
#include "tools/artgen/src/scene_recipe.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace artgen {

namespace {

using nlohmann::json;

// The white rim around each sticker, as a share of the picture's smaller side.
constexpr double kRimShare = 1.0 / 110;

// A two-colour gradient key, checked as colours and passed on as written.
json Gradient(Fields& fields, const std::string& key) {
  fields.Colors(key, 2, 2);
  return fields.Raw(key);
}

json Item(Fields& fields, const json& item, int width, int height, size_t index) {
  const std::string what = "item " + std::to_string(index);
  const bool shaped = item.is_array() && (item.size() == 4 || item.size() == 5) &&
                      item[0].is_string() && item[1].is_number() && item[2].is_number() &&
                      item[3].is_number() && (item.size() == 4 || item[4].is_boolean());
  if (!shaped)
    fields.Fail("items", what + " must be [glyph, x, y, size] or [glyph, x, y, size, flip]");
  const double size = item[3].get<double>();
  if (size <= 0) fields.Fail("items", what + " needs a positive size");
  // The size is a share of the smaller side, so a sticker stays round on a wide picture.
  const double side = std::min(width, height);
  // Box shares are taken per axis, so one size gives two numbers: size 0.2 on 800 x 400 makes w
  // 0.1 and h 0.2, both 80 pixels.
  const double w = size * side / width, h = size * side / height;
  // The entry gives the centre, while a box starts at its top left corner, hence the half-size
  // shift. The rim is rounded but kept at 2 or more: a side of 400 gives 4, a side of 100 would
  // give 1 and gets 2.
  json layer = {
      {"type", "glyph"},
      {"glyph", item[0]},
      {"box", json::array({item[1].get<double>() - w / 2, item[2].get<double>() - h / 2, w, h})},
      {"outline", "#FFFFFF"},
      {"outline_width", std::max(2.0, std::round(side * kRimShare))}};
  if (item.size() == 5 && item[4].get<bool>()) layer["flip"] = true;
  return layer;
}

}  // namespace

json SceneRecipe(Fields& fields, int width, int height) {
  json layers = json::array();
  layers.push_back({{"type", "rect"}, {"gradient", Gradient(fields, "sky")}});
  if (fields.Has("ground")) {
    // Read only when there is a ground. The default 0.6 gives a box from 0.6 down with height 0.4,
    // ending at the lower edge.
    const double horizon = fields.NumberOr("horizon", 0.6);
    if (horizon < 0 || horizon > 1) fields.Fail("horizon", "must be a share from 0 to 1");
    layers.push_back({{"type", "rect"},
                      {"box", json::array({0, horizon, 1, 1 - horizon})},
                      {"gradient", Gradient(fields, "ground")}});
  }
  if (fields.Has("layers")) {
    const json& scenery = fields.Raw("layers");
    if (!scenery.is_array()) fields.Fail("layers", "must be a list of layers");
    // Copied as written; only the list itself is checked here.
    for (const json& layer : scenery) layers.push_back(layer);
  }
  const json& items = fields.Raw("items");
  if (!items.is_array() || items.empty()) fields.Fail("items", "must be a non-empty list");
  // Stickers go last so they lie over the scenery. Messages count items from 0.
  for (size_t i = 0; i < items.size(); ++i)
    layers.push_back(Item(fields, items[i], width, height, i));
  return layers;
}

}  // namespace artgen
