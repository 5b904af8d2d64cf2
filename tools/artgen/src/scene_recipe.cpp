#include "tools/artgen/src/scene_recipe.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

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

// The sky's gradient runs top to bottom, or with `across` left to right: the box's top edge is
// laid along the picture's left side, so every column of the sky has a colour of its own.
json Sky(Fields& fields) {
  json sky = {{"type", "rect"}, {"gradient", Gradient(fields, "sky")}};
  if (fields.BoolOr("across", false)) sky["warp"] = json::array({{0, 1}, {0, 0}, {1, 1}});
  return sky;
}

// The ground below the horizon: level at one height, or sloping from the left height to the
// right one, so that every column meets the sky at a height of its own.
json Ground(Fields& fields) {
  double left = 0.6, right = 0.6;
  if (fields.Has("horizon") && fields.Raw("horizon").is_array()) {
    const std::vector<double> ends = fields.Numbers("horizon", 2);
    left = ends[0];
    right = ends[1];
  } else {
    left = right = fields.NumberOr("horizon", 0.6);
  }
  for (double h : {left, right})
    if (h < 0 || h > 1) fields.Fail("horizon", "must be a share from 0 to 1");
  json ground = {{"type", "rect"},
                 {"box", json::array({0, left, 1, 1 - left})},
                 {"gradient", Gradient(fields, "ground")}};
  if (left != right) {
    // A parallelogram whose top edge slopes and whose lower edge stays below the picture.
    const double bottom = 1 + std::max(0.0, left - right) + 0.01;
    ground["warp"] = json::array({{0, left}, {1, right}, {0, bottom}});
  }
  return ground;
}

}  // namespace

json SceneRecipe(Fields& fields, int width, int height) {
  json layers = json::array();
  layers.push_back(Sky(fields));
  if (fields.Has("ground")) layers.push_back(Ground(fields));
  if (fields.Has("layers")) {
    const json& scenery = fields.Raw("layers");
    if (!scenery.is_array()) fields.Fail("layers", "must be a list of layers");
    for (const json& layer : scenery) layers.push_back(layer);
  }
  const json& items = fields.Raw("items");
  if (!items.is_array() || items.empty()) fields.Fail("items", "must be a non-empty list");
  for (size_t i = 0; i < items.size(); ++i)
    layers.push_back(Item(fields, items[i], width, height, i));
  return layers;
}

}  // namespace artgen
