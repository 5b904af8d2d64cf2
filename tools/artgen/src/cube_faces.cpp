#include "tools/artgen/src/cube_faces.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/artgen/src/color.h"

namespace artgen {

namespace {

using nlohmann::json;

struct Point {
  double x, y;
};

// A face as the parallelogram its flat picture is sheared onto, in shares of the face's
// picture: where the flat picture's top-left, top-right and bottom-left corners go.
struct FaceShape {
  Point topLeft, topRight, bottomLeft;
  double aspect;  // width / height of the face's picture
  Color face, rim;

  // The point at (u, v) of the flat picture, 0..1 each way.
  Point At(double u, double v) const {
    return {topLeft.x + u * (topRight.x - topLeft.x) + v * (bottomLeft.x - topLeft.x),
            topLeft.y + u * (topRight.y - topLeft.y) + v * (bottomLeft.y - topLeft.y)};
  }
  // The parallelogram shrunk by `inset` (a share of each edge) on every side.
  json Warp(double inset) const {
    const auto point = [](Point p) { return json::array({p.x, p.y}); };
    return json::array(
        {point(At(inset, inset)), point(At(1 - inset, inset)), point(At(inset, 1 - inset))});
  }
};

const double kCos30 = std::sqrt(3.0) / 2;

// Seen from the front corner, with the cube's edges one unit long: the side faces go up a
// third of their height towards the middle edge, the top face is a rhombus. The light falls
// from the top left, so the top is lightest and the right face darkest.
FaceShape ShapeOf(Fields& fields, const std::string& face) {
  if (face == "left")
    return {{0, 0},       {1, 1.0 / 3},        {0, 2.0 / 3},
            kCos30 / 1.5, {1.0, 0.84, 0.5, 1}, {0.8, 0.5, 0.16, 1}};
  if (face == "right")
    return {{0, 1.0 / 3},        {1, 0}, {0, 1}, kCos30 / 1.5, {0.96, 0.69, 0.33, 1},
            {0.75, 0.42, 0.1, 1}};
  if (face == "top")
    return {{0, 0.5}, {0.5, 0}, {0.5, 1}, 2 * kCos30, {1.0, 0.94, 0.74, 1}, {0.82, 0.6, 0.22, 1}};
  fields.Fail("face", "must be \"left\", \"top\" or \"right\", not \"" + face + "\"");
}

}  // namespace

json CubeFaceRecipe(Fields& fields, int width, int height) {
  FaceShape shape = ShapeOf(fields, fields.String("face"));
  const double aspect = static_cast<double>(width) / height;
  if (std::abs(aspect / shape.aspect - 1) > 0.03) {
    fields.Fail("size", "must have the face's proportions (width / height " +
                            std::to_string(shape.aspect) + ")");
  }
  const std::string look = fields.String("look");
  if (look != "outline" && look != "finished" && look != "object")
    fields.Fail("look", "must be \"outline\", \"finished\" or \"object\", not \"" + look + "\"");
  if (fields.Has("colors")) {
    auto colors = fields.Colors("colors", 2, 2);
    shape.face = colors[0];
    shape.rim = colors[1];
  }
  const Color silhouette = fields.ColorOr("silhouette", Color{0.27, 0.22, 0.42, 1});
  const std::string glyph = fields.String("glyph");

  // Every layer is drawn flat in a square box, then sheared: a square keeps the picture's
  // proportions along the face's two edges, which are equally long.
  const double side = std::min(width, height);
  const json square = json::array({0, 0, side / width, side / height});
  const double rimWidth = std::max(2.0, std::round(side / 36));
  json layers = json::array();
  if (look != "object") {
    layers.push_back({{"type", "rect"},
                      {"box", square},
                      {"warp", shape.Warp(0.015)},
                      {"radius", 0.06},
                      {"gradient", {Hex(shape.face.Shaded(1.08)), Hex(shape.face)}},
                      {"stroke", Hex(shape.rim)},
                      {"stroke_width", rimWidth}});
  }
  json picture = {{"type", "glyph"},
                  {"glyph", glyph},
                  {"box", square},
                  {"warp", shape.Warp(look == "object" ? 0.06 : 0.14)}};
  if (look == "outline") {
    picture["silhouette"] = Hex(silhouette);
  } else {
    // A white rim, as every loose sticker of the game has, so the picture stands off the face.
    picture["outline"] = Hex(Color{1, 1, 1, 1});
    picture["outline_width"] = rimWidth * 1.5;
  }
  layers.push_back(picture);
  return layers;
}

}  // namespace artgen
