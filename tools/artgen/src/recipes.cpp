/*
 * Expands a short picture entry into the JSON list of layers that ParseLayers reads. FindRecipe
 * picks a function by name, and that function takes its keys from the Fields object and returns an
 * array whose later layers are painted over the earlier ones. Boxes are in shares of the picture
 * while line widths are in pixels, so the recipes convert between the two. The result is JSON and
 * not finished Layer values, so it passes the same checks as layers written by hand. Keys a recipe
 * leaves unread are rejected when BuildPicture finishes.
 */
#include "tools/artgen/src/recipes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "tools/artgen/src/cube_faces.h"
#include "tools/artgen/src/scene_recipe.h"

namespace artgen {

namespace {

using nlohmann::json;

const Color kWhite{1, 1, 1, 1};

json BoxOf(double x, double y, double w, double h) {
  return json::array({x, y, w, h});
}

// The values are passed on as given; the layer parser later insists on a positive width and
// height.
json ReadBoxOr(Fields& fields, json fallback) {
  if (!fields.Has("box")) return fallback;
  auto v = fields.Numbers("box", 4);
  return BoxOf(v[0], v[1], v[2], v[3]);
}

// Default line widths grow with the picture so small and large pictures look alike.
double Thickness(int width, int height, double share) {
  // Works from the smaller side and never goes below 2 pixels. At a share of 1/26, a 256x128
  // picture gets 128/26 = 4.9, so 5; a 32x32 one gets 1.2, so 2.
  return std::max(2.0, std::round(std::min(width, height) * share));
}

// The "colors" list of a recipe; required when there is no fallback.
std::vector<Color> ReadColors(Fields& fields, size_t min, size_t max, std::vector<Color> fallback) {
  // With an empty fallback Colors is called even when the key is missing. The fallback itself is
  // not held against `min` and `max`.
  if (fields.Has("colors") || fallback.empty()) return fields.Colors("colors", min, max);
  return fallback;
}

// An emoji as a sticker: a white rim, so it stands out on any panel.
json Sticker(Fields& fields, int width, int height, json box) {
  json layer = {{"type", "glyph"}, {"glyph", fields.String("glyph")}, {"box", box}};
  Color outline = fields.ColorOr("outline", kWhite);
  double outlineWidth = fields.NumberOr("outline_width", Thickness(width, height, 1.0 / 26));
  // An "outline_width" of 0 is the way to ask for no rim; both outline keys are then left out.
  if (outlineWidth > 0) {
    layer["outline"] = Hex(outline);
    layer["outline_width"] = outlineWidth;
  }
  if (auto silhouette = fields.OptionalColor("silhouette")) layer["silhouette"] = Hex(*silhouette);
  // A variant of the same emoji: mirrored, turned, or in other colours.
  if (fields.BoolOr("flip", false)) layer["flip"] = true;
  if (double rotation = fields.NumberOr("rotation", 0); rotation != 0) layer["rotation"] = rotation;
  if (double hue = fields.NumberOr("hue", 0); hue != 0) layer["hue"] = hue;
  if (auto shadow = fields.OptionalColor("shadow")) {
    layer["shadow"] = Hex(*shadow);
    // The shadow falls straight down, in step with the picture: 10 pixels at a size of 400.
    layer["shadow_offset"] = json::array({0, Thickness(width, height, 1.0 / 40)});
  }
  return layer;
}

// One emoji as a sticker, optionally on a soft round backdrop (a goal, a place to reach).
json GlyphRecipe(Fields& fields, int width, int height) {
  json layers = json::array();
  if (auto backdrop = fields.OptionalColor("backdrop")) {
    // Pushed before the emoji, so that it lies beneath it.
    layers.push_back({{"type", "circle"},
                      {"box", BoxOf(0.03, 0.03, 0.94, 0.94)},
                      {"radial", {Hex(backdrop->Shaded(1.5)), Hex(*backdrop)}},
                      {"stroke", Hex(backdrop->Shaded(0.8))},
                      {"stroke_width", Thickness(width, height, 1.0 / 36)}});
  }
  // The emoji shrinks when there is a backdrop, to leave a ring of it visible: the default box is
  // 0.68 wide instead of 0.88.
  double margin = layers.empty() ? 0.06 : 0.16;
  layers.push_back(
      Sticker(fields, width, height,
              ReadBoxOr(fields, BoxOf(margin, margin, 1 - 2 * margin, 1 - 2 * margin))));
  return layers;
}

// Hands over the entry's own list as it is; ParseLayers checks that it is a non-empty list. The
// picture size plays no part.
json LayersRecipe(Fields& fields, int, int) {
  return fields.Raw("layers");
}

// A rounded card with a soft top-to-bottom gradient and a darker rim.
json CardBackground(Fields& fields, int width, int height) {
  // Up to three colours: top, bottom and rim. Missing ones are derived in a chain, the bottom from
  // the top and the rim from the bottom, so a single colour is enough for a card.
  auto colors = ReadColors(fields, 1, 3, {Color{0.99, 0.97, 0.9, 1}});
  Color top = colors[0];
  Color bottom = colors.size() > 1 ? colors[1] : top.Shaded(0.9);
  Color rim = colors.size() > 2 ? colors[2] : bottom.Shaded(0.7);
  double rimWidth = fields.NumberOr("border_width", Thickness(width, height, 1.0 / 28));
  // Half the rim as a share of the smaller side, which leaves room for a stroke centred on the
  // card's edge. At 280x280 the rim is 10 pixels and the inset 5/280, about 0.018.
  double inset = rimWidth / 2 / std::min(width, height);
  json layers = json::array();
  layers.push_back({{"type", "rect"},
                    {"box", BoxOf(inset, inset, 1 - 2 * inset, 1 - 2 * inset)},
                    {"radius", fields.NumberOr("radius", 0.2)},
                    {"gradient", {Hex(top), Hex(bottom)}},
                    {"stroke", Hex(rim)},
                    {"stroke_width", rimWidth}});
  return layers;
}

// A card whose content is one glyph and/or a list of layers drawn over it.
json CardRecipe(Fields& fields, int width, int height) {
  // Fixes the painting order: background, then the glyph, then the entry's own layers on top.
  json layers = CardBackground(fields, width, height);
  if (fields.Has("glyph")) {
    layers.push_back(
        Sticker(fields, width, height, ReadBoxOr(fields, BoxOf(0.15, 0.15, 0.7, 0.7))));
  }
  if (fields.Has("layers")) {
    for (const auto& layer : fields.Raw("layers")) layers.push_back(layer);
  }
  return layers;
}

json TextRecipe(Fields& fields, int width, int height) {
  auto colors = ReadColors(fields, 1, 2, {Color{1, 0.6, 0.1, 1}});
  json layer = {{"type", "text"},
                {"text", fields.String("text")},
                {"box", ReadBoxOr(fields, BoxOf(0.08, 0.06, 0.84, 0.88))}};
  // One colour becomes a fill and two become a gradient. Only one of the keys may be written,
  // because the layer parser refuses them together.
  if (colors.size() == 1) {
    layer["fill"] = Hex(colors[0]);
  } else {
    layer["gradient"] = {Hex(colors[0]), Hex(colors[1])};
  }
  layer["outline"] = Hex(fields.ColorOr("outline", kWhite));
  layer["outline_width"] = fields.NumberOr("outline_width", Thickness(width, height, 1.0 / 18));
  if (auto shadow = fields.OptionalColor("shadow")) {
    layer["shadow"] = Hex(*shadow);
    layer["shadow_offset"] = json::array({0, Thickness(width, height, 1.0 / 30)});
  }
  return json::array({layer});
}

// Where n things sit in the unit square: the dice faces for 1 to 6, rows of a grid beyond.
std::vector<std::pair<double, double>> CountPositions(int n) {
  static const std::vector<std::vector<std::pair<double, double>>> dice = {
      {{0.5, 0.5}},
      {{0.27, 0.27}, {0.73, 0.73}},
      {{0.25, 0.25}, {0.5, 0.5}, {0.75, 0.75}},
      {{0.27, 0.27}, {0.73, 0.27}, {0.27, 0.73}, {0.73, 0.73}},
      {{0.25, 0.25}, {0.75, 0.25}, {0.5, 0.5}, {0.25, 0.75}, {0.75, 0.75}},
      {{0.27, 0.22}, {0.73, 0.22}, {0.27, 0.5}, {0.73, 0.5}, {0.27, 0.78}, {0.73, 0.78}},
  };
  // `n` must be at least 1, or the index would wrap around; CountRecipe keeps it from 1 to 12.
  if (n <= 6) return dice[static_cast<size_t>(n - 1)];
  std::vector<std::pair<double, double>> grid;
  // The smallest number of columns whose square holds n, with the rows rounded up. For 7 that is 3
  // columns and (7 + 2) / 3 = 3 rows; for 12 it is 4 columns and 3 rows.
  int cols = static_cast<int>(std::ceil(std::sqrt(n)));
  int rows = (n + cols - 1) / cols;
  for (int i = 0; i < n; ++i) {
    // The 0.5 puts each thing in the middle of its grid cell. With 7 things the last one has
    // column 0 and row 2, so it sits at (0.17, 0.83): an unfilled last row starts at the left and
    // is not centred.
    grid.emplace_back((i % cols + 0.5) / cols, (i / cols + 0.5) / rows);
  }
  return grid;
}

// n copies of a glyph (or n round pips, for a die) laid out like a die face, on an optional
// card background.
json CountRecipe(Fields& fields, int width, int height) {
  int count = fields.IntOr("count", 1, 1, 12);
  // The card's other keys, "radius" and "border_width", are read only along with "colors"; without
  // it they are rejected as unread.
  json layers = fields.Has("colors") ? CardBackground(fields, width, height) : json::array();
  auto positions = CountPositions(count);
  // The size of one thing shrinks as the count grows, so that neighbours keep clear of each other.
  // Beyond 6 it follows the columns of the grid: 12 things in 4 columns get 0.8 / 4 = 0.2.
  double cell = count == 1   ? 0.5
                : count <= 4 ? 0.34
                : count <= 6 ? 0.27
                             : 0.8 / std::ceil(std::sqrt(count));
  std::optional<Color> pip = fields.OptionalColor("pip");
  // "glyph" is not read when "pip" is given, so an entry with both is refused.
  std::string glyph = pip ? "" : fields.String("glyph");
  double rim = Thickness(width, height, 1.0 / 48);
  for (auto [x, y] : positions) {
    // Positions are squeezed into the range 0.08 to 0.92, and half the box size is taken off to
    // centre the box on them. For a single thing that is 0.5 - 0.21 = 0.29 with a size of 0.42, so
    // it spans 0.29 to 0.71.
    json box = BoxOf(0.08 + 0.84 * x - cell * 0.42, 0.08 + 0.84 * y - cell * 0.42, cell * 0.84,
                     cell * 0.84);
    if (pip) {
      layers.push_back(
          {{"type", "circle"}, {"box", box}, {"radial", {Hex(pip->Shaded(1.4)), Hex(*pip)}}});
    } else {
      layers.push_back({{"type", "glyph"},
                        {"glyph", glyph},
                        {"box", box},
                        {"outline", Hex(kWhite)},
                        {"outline_width", rim}});
    }
  }
  return layers;
}

// A paint blob of one colour: the "colour" half of an object-and-colour pair.
json SwatchRecipe(Fields& fields, int width, int height) {
  Color color = fields.ColorValue("color");
  // The seed picks the blob's shape and has the same range as in the layer parser, so a value
  // accepted here passes there too.
  json splat = {{"type", "splat"},
                {"box", BoxOf(0.02, 0.02, 0.96, 0.96)},
                {"seed", fields.IntOr("seed", 1, 0, 1 << 30)},
                {"radial", {Hex(color.Shaded(1.35)), Hex(color)}},
                {"stroke", Hex(color.Shaded(0.62))},
                {"stroke_width", Thickness(width, height, 1.0 / 40)},
                {"outline", Hex(kWhite)},
                {"outline_width", Thickness(width, height, 1.0 / 32)}};
  // A small tilted ellipse in see-through white, listed second so that it lies on the paint.
  json shine = {{"type", "circle"},
                {"box", BoxOf(0.3, 0.28, 0.14, 0.1)},
                {"rotation", -30},
                {"fill", Hex(kWhite.WithAlpha(0.55))}};
  return json::array({splat, shine});
}

// A round, glossy button with a white symbol (or a glyph) on it.
json ButtonRecipe(Fields& fields, int width, int height) {
  // The empty fallback makes "colors" a required key. The first two form the gradient, and a third
  // replaces the derived rim colour.
  auto colors = ReadColors(fields, 2, 3, {});
  Color rim = colors.size() > 2 ? colors[2] : colors[1].Shaded(0.6);
  double rimWidth = Thickness(width, height, 1.0 / 22);
  // Leaves room for half the rim and the white outline around it. At 320x320 the rim is 15 and the
  // outline 10 pixels, so the inset is (7.5 + 10) / 320, about 0.055.
  double inset = (rimWidth / 2 + Thickness(width, height, 1.0 / 32)) / std::min(width, height);
  json layers = json::array();
  layers.push_back({{"type", "circle"},
                    {"box", BoxOf(inset, inset, 1 - 2 * inset, 1 - 2 * inset)},
                    {"gradient", {Hex(colors[0]), Hex(colors[1])}},
                    {"stroke", Hex(rim)},
                    {"stroke_width", rimWidth},
                    {"outline", Hex(kWhite)},
                    {"outline_width", Thickness(width, height, 1.0 / 32)}});
  // The gloss fades downwards in the upper part of the button. It comes before the symbol, so it
  // does not veil it.
  layers.push_back({{"type", "circle"},
                    {"box", BoxOf(0.24, 0.13, 0.52, 0.26)},
                    {"gradient", {Hex(kWhite.WithAlpha(0.55)), Hex(kWhite.WithAlpha(0.05))}}});
  json symbolBox = ReadBoxOr(fields, BoxOf(0.27, 0.27, 0.46, 0.46));
  // An icon takes precedence, and a "glyph" beside it stays unread and is rejected. "icon_color"
  // is likewise accepted only together with "icon".
  if (fields.Has("icon")) {
    Color symbol = fields.ColorOr("icon_color", kWhite);
    layers.push_back({{"type", "icon"},
                      {"icon", fields.String("icon")},
                      {"box", symbolBox},
                      {"fill", Hex(symbol)},
                      {"stroke", Hex(symbol)},
                      {"stroke_width", Thickness(width, height, 1.0 / 20)},
                      {"shadow", Hex(rim.WithAlpha(0.6))},
                      {"shadow_offset", json::array({0, Thickness(width, height, 1.0 / 40)})}});
  } else {
    layers.push_back({{"type", "glyph"}, {"glyph", fields.String("glyph")}, {"box", symbolBox}});
  }
  return layers;
}

// Sets no "points", so the star gets the layer parser's default of five.
json StarLayer(json box, Color top, Color bottom, Color stroke, double strokeWidth) {
  return {{"type", "star"},        {"box", box},
          {"inner", 0.52},         {"gradient", {Hex(top), Hex(bottom)}},
          {"stroke", Hex(stroke)}, {"stroke_width", strokeWidth}};
}

// A golden star; "empty" gives its place holder: a pale, see-through star with the same rim.
json StarRecipe(Fields& fields, int width, int height) {
  // Exactly three colours: the top and bottom of the gradient, then the rim.
  auto colors = ReadColors(
      fields, 3, 3, {Color{1, 0.9, 0.35, 1}, Color{1, 0.64, 0.05, 1}, Color{0.8, 0.45, 0, 1}});
  bool empty = fields.BoolOr("empty", false);
  double strokeWidth = Thickness(width, height, 1.0 / 22);
  json box = BoxOf(0.07, 0.07, 0.86, 0.86);
  json layers = json::array();
  if (empty) {
    Color pale = kWhite.WithAlpha(0.35);
    // Both ends of the gradient are the same, which gives a flat tint. Only the rim colour comes
    // from the list, and the white outline and the shine are left out.
    layers.push_back(StarLayer(box, pale, pale, colors[2].WithAlpha(0.85), strokeWidth));
  } else {
    json star = StarLayer(box, colors[0], colors[1], colors[2], strokeWidth);
    star["outline"] = Hex(kWhite);
    star["outline_width"] = Thickness(width, height, 1.0 / 40);
    layers.push_back(star);
    layers.push_back({{"type", "circle"},
                      {"box", BoxOf(0.36, 0.3, 0.12, 0.09)},
                      {"rotation", -35},
                      {"fill", Hex(kWhite.WithAlpha(0.7))}});
  }
  return layers;
}

// The row of three stars under a level button: `count` of them lit, the middle one raised.
json StarsRowRecipe(Fields& fields, int width, int height) {
  int count = fields.IntOr("count", 0, 0, 3);
  auto lit = ReadColors(fields, 3, 3,
                        {Color{1, 0.9, 0.35, 1}, Color{1, 0.64, 0.05, 1}, Color{0.8, 0.45, 0, 1}});
  Color unlit = fields.ColorOr("unlit", Color{0.8, 0.8, 0.84, 1});
  double strokeWidth = Thickness(width, height, 1.0 / 18);
  // The outer stars start at 0.2 from the top and the middle one at 0.02, slightly larger. The
  // gaps between the boxes are 0.015 wide, so they do not overlap.
  const json boxes[3] = {BoxOf(0.02, 0.2, 0.3, 0.76), BoxOf(0.335, 0.02, 0.33, 0.84),
                         BoxOf(0.68, 0.2, 0.3, 0.76)};
  json layers = json::array();
  for (int i = 0; i < 3; ++i) {
    // Stars are lit from the left: a count of 2 lights the first and the middle one, and 0 leaves
    // the whole row unlit.
    json star = i < count
                    ? StarLayer(boxes[i], lit[0], lit[1], lit[2], strokeWidth)
                    : StarLayer(boxes[i], unlit, unlit.Shaded(0.9), unlit.Shaded(0.7), strokeWidth);
    star["outline"] = Hex(kWhite);
    star["outline_width"] = Thickness(width, height, 1.0 / 30);
    layers.push_back(star);
  }
  return layers;
}

// A pill: the star timer's bar and its background.
json BarRecipe(Fields& fields, int width, int height) {
  // Two colours make a plain bar, a third adds a rim in that colour.
  auto colors = ReadColors(fields, 2, 3, {});
  double rimWidth = fields.NumberOr("border_width", Thickness(width, height, 1.0 / 8));
  // A fill bar sits inside its background's rim: "inset" leaves that much clear all round.
  double inset = fields.NumberOr("inset", 0) + (colors.size() > 2 ? rimWidth / 2 : 0);
  // Width and height are converted separately, because a bar is much wider than it is high and one
  // share would give uneven margins. For 400x40 with a 5 pixel rim, 2.5 pixels become 0.00625
  // across and 0.0625 down.
  double insetX = inset / width, insetY = inset / height;
  json layers = json::array();
  json bar = {{"type", "rect"},
              {"box", BoxOf(insetX, insetY, 1 - 2 * insetX, 1 - 2 * insetY)},
              {"radius", 0.5},
              {"gradient", {Hex(colors[0]), Hex(colors[1])}}};
  if (colors.size() > 2) {
    bar["stroke"] = Hex(colors[2]);
    bar["stroke_width"] = rimWidth;
  }
  layers.push_back(bar);
  // A see-through white strip near the top edge, held in a little further than the bar at both
  // ends.
  layers.push_back({{"type", "rect"},
                    {"box", BoxOf(insetX + 0.03, insetY + 0.12, 1 - 2 * insetX - 0.06, 0.22)},
                    {"radius", 0.5},
                    {"fill", Hex(kWhite.WithAlpha(0.35))}});
  return layers;
}

// A dialog panel for nine-slice scaling: the rounded corners fit inside `border` pixels, so
// the edges and the middle can be stretched.
json PanelRecipe(Fields& fields, int width, int height) {
  auto colors = ReadColors(fields, 3, 3, {});
  // BuildPicture has already stored the same key as the slice border, so the drawing and the
  // ".slice" file use one number.
  double border = fields.Number("border");
  // Twice the border must stay below the smaller side, or no middle would be left to stretch. It
  // also keeps the divisor of the radius positive.
  if (border <= 0 || border * 2 >= std::min(width, height)) {
    fields.Fail("border", "must be positive and under half the picture's smaller side");
  }
  double rimWidth = border * 0.4;
  double insetX = rimWidth / 2 / width, insetY = rimWidth / 2 / height;
  // The rectangle starts half a rim inside the picture, and its corners must end where the border
  // ends. For 200x200 and a border of 40, the rim is 16, the corner 40 - 8 = 32 pixels and the
  // rectangle's side 184, which gives a share of 0.174; 8 + 32 is the border again.
  double radius = (border - rimWidth / 2) / (std::min(width, height) - rimWidth);
  json layers = json::array();
  layers.push_back({{"type", "rect"},
                    {"box", BoxOf(insetX, insetY, 1 - 2 * insetX, 1 - 2 * insetY)},
                    {"radius", std::min(radius, 0.5)},
                    {"gradient", {Hex(colors[0]), Hex(colors[1])}},
                    {"stroke", Hex(colors[2])},
                    {"stroke_width", rimWidth}});
  // A thin white line inside the rim. With a border of 40 the rim reaches 16 pixels in and this
  // line runs at 24.8, still within the border, so its corners are not stretched either.
  double inner = border * 0.62;
  double ix = inner / width, iy = inner / height;
  layers.push_back({{"type", "rect"},
                    {"box", BoxOf(ix, iy, 1 - 2 * ix, 1 - 2 * iy)},
                    {"radius", std::min(radius * 0.6, 0.5)},
                    {"stroke", Hex(kWhite.WithAlpha(0.7))},
                    {"stroke_width", std::max(2.0, border * 0.08)}});
  return layers;
}

// A see-through soap bubble with a rim and a shine.
json BubbleRecipe(Fields& fields, int width, int height) {
  Color color = fields.ColorValue("color");
  double rimWidth = Thickness(width, height, 1.0 / 36);
  // A full rim width here, not half, so some clear space remains outside the rim.
  double inset = rimWidth / std::min(width, height);
  json layers = json::array();
  layers.push_back({{"type", "circle"},
                    {"box", BoxOf(inset, inset, 1 - 2 * inset, 1 - 2 * inset)},
                    {"radial", {Hex(color.WithAlpha(0.12)), Hex(color.WithAlpha(0.6))}},
                    {"stroke", Hex(color.Shaded(0.85).WithAlpha(0.85))},
                    {"stroke_width", rimWidth}});
  layers.push_back({{"type", "circle"},
                    {"box", BoxOf(0.2, 0.16, 0.26, 0.16)},
                    {"rotation", -38},
                    {"fill", Hex(kWhite.WithAlpha(0.85))}});
  layers.push_back({{"type", "circle"},
                    {"box", BoxOf(0.5, 0.14, 0.08, 0.08)},
                    {"fill", Hex(kWhite.WithAlpha(0.7))}});
  return layers;
}

// The table of recipe names a manifest can use; a new recipe is reachable only once it is entered
// here. The functions share one signature, so BuildPicture can call whichever it gets.
const std::map<std::string, Recipe>& Recipes() {
  static const std::map<std::string, Recipe> recipes = {
      {"layers", LayersRecipe},      {"glyph", GlyphRecipe},
      {"card", CardRecipe},          {"text", TextRecipe},
      {"count", CountRecipe},        {"swatch", SwatchRecipe},
      {"button", ButtonRecipe},      {"star", StarRecipe},
      {"stars_row", StarsRowRecipe}, {"bar", BarRecipe},
      {"panel", PanelRecipe},        {"bubble", BubbleRecipe},
      {"cube_face", CubeFaceRecipe}, {"scene", SceneRecipe},
  };
  return recipes;
}

}  // namespace

// Gives nullptr for an unknown name, which the caller has to test before calling the result.
Recipe FindRecipe(const std::string& name) {
  auto found = Recipes().find(name);
  return found == Recipes().end() ? nullptr : found->second;
}

// The names come out in alphabetical order, because the map is sorted by key.
std::vector<std::string> RecipeNames() {
  std::vector<std::string> names;
  for (const auto& [name, recipe] : Recipes()) names.push_back(name);
  return names;
}

}  // namespace artgen
