/*
 * Reads JSON layer objects into checked Layer values. ParseLayers walks a list and gives each item
 * to ParseLayer, which reads the type, then the keys shared by the layer kinds, then those of its
 * own kind. Keys are read through a Fields object that remembers them, so a key that does not
 * belong to the kind is caught by the closing Finish. ParseLayer calls itself for the shapes under
 * "erase".
 */
#include "tools/artgen/src/layer_parser.h"

#include <cmath>
#include <map>

#include "tools/artgen/src/fields.h"
#include "tools/artgen/src/shapes.h"

namespace artgen {

namespace {

// Maps the "type" strings of a manifest to layer kinds. The map is built on the first call and
// then shared.
const std::map<std::string, LayerKind>& KindsByName() {
  static const std::map<std::string, LayerKind> kinds = {
      {"rect", LayerKind::Rect},   {"circle", LayerKind::Circle}, {"star", LayerKind::Star},
      {"icon", LayerKind::Icon},   {"glyph", LayerKind::Glyph},   {"text", LayerKind::Text},
      {"splat", LayerKind::Splat},
  };
  return kinds;
}

Box ReadBox(Fields& fields, const std::string& key) {
  auto v = fields.Numbers(key, 4);
  // Only the size is limited; x and y may be negative or above 1, since a box may reach past the
  // picture.
  if (v[2] <= 0 || v[3] <= 0) fields.Fail(key, "must have a positive width and height");
  return {v[0], v[1], v[2], v[3]};
}

// Three [x, y] points in shares of the picture; they must span an area, or the layer would
// collapse into a line.
Warp ReadWarp(Fields& fields) {
  const nlohmann::json& list = fields.Raw("warp");
  const auto isPoint = [](const nlohmann::json& p) {
    return p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number();
  };
  if (!list.is_array() || list.size() != 3 || !isPoint(list[0]) || !isPoint(list[1]) ||
      !isPoint(list[2])) {
    fields.Fail("warp",
                "must be three [x, y] points: where the box's top-left, top-right and "
                "bottom-left corners go");
  }
  Warp warp;
  for (size_t i = 0; i < 3; ++i) warp[i] = {list[i][0].get<double>(), list[i][1].get<double>()};
  // Cross product of the two edges that leave the first point, which is the area of the
  // parallelogram. Points (0,0), (1,0), (0,1) give 1; points (0,0), (1,1), (2,2) give 1*2 - 1*2 =
  // 0 and are refused.
  const double area = (warp[1].x - warp[0].x) * (warp[2].y - warp[0].y) -
                      (warp[1].y - warp[0].y) * (warp[2].x - warp[0].x);
  if (std::abs(area) < 1e-6) fields.Fail("warp", "must not put its three points on one line");
  return warp;
}

// Reads the one paint a layer may have. With none of the three keys the kind stays None, and the
// caller decides whether that is allowed.
Paint ReadPaint(Fields& fields) {
  int given = (fields.Has("fill") ? 1 : 0) + (fields.Has("gradient") ? 1 : 0) +
              (fields.Has("radial") ? 1 : 0);
  if (given > 1) fields.Fail("fill", "cannot be given together with \"gradient\" or \"radial\"");
  Paint paint;
  if (fields.Has("fill")) {
    paint.kind = Paint::Kind::Solid;
    paint.from = paint.to = fields.ColorValue("fill");
  } else if (fields.Has("gradient") || fields.Has("radial")) {
    bool linear = fields.Has("gradient");
    auto colors = fields.Colors(linear ? "gradient" : "radial", 2, 2);
    paint.kind = linear ? Paint::Kind::Linear : Paint::Kind::Radial;
    paint.from = colors[0];
    paint.to = colors[1];
  }
  return paint;
}

// An emoji is one code point, optionally followed by the emoji presentation selector; longer
// sequences (flags, families, skin tones) would need text shaping the renderer does not do.
void CheckSingleGlyph(Fields& fields, const std::string& glyph) {
  std::vector<char32_t> codePoints;
  if (!DecodeUtf8(glyph, codePoints)) fields.Fail("glyph", "is not valid UTF-8");
  // The selector does not count as a glyph of its own: a heart followed by U+FE0F shrinks from two
  // code points to one and passes. A selector alone shrinks to none and fails below.
  if (!codePoints.empty() && codePoints.back() == 0xFE0F) codePoints.pop_back();
  if (codePoints.size() != 1)
    fields.Fail("glyph", "must be exactly one emoji, not \"" + glyph + "\"");
}

}  // namespace

Layer ParseLayer(const nlohmann::json& object, const std::string& where) {
  Fields fields(object, where);
  Layer layer;
  // The type comes first because it decides which of the later keys are legal.
  auto typeName = fields.String("type");
  auto kind = KindsByName().find(typeName);
  if (kind == KindsByName().end()) fields.Fail("type", "names no layer type: \"" + typeName + "\"");
  layer.kind = kind->second;

  if (fields.Has("box")) layer.box = ReadBox(fields, "box");
  if (fields.Has("clip")) layer.clip = ReadBox(fields, "clip");
  layer.opacity = fields.NumberOr("opacity", 1);
  if (layer.opacity < 0 || layer.opacity > 1) fields.Fail("opacity", "must be from 0 to 1");
  layer.rotation = fields.NumberOr("rotation", 0);
  layer.flip = fields.BoolOr("flip", false);
  layer.hue = fields.NumberOr("hue", 0);
  if (layer.hue < -360 || layer.hue > 360) fields.Fail("hue", "must be from -360 to 360 degrees");
  if (fields.Has("warp")) layer.warp = ReadWarp(fields);
  layer.outline = fields.OptionalColor("outline");
  // The default depends on the colour: 6 pixels when an outline is given, otherwise 0. The stroke
  // width further down works the same way.
  layer.outlineWidth = fields.NumberOr("outline_width", layer.outline ? 6 : 0);
  if (layer.outlineWidth < 0 || layer.outlineWidth > 64) {
    fields.Fail("outline_width", "must be from 0 to 64 pixels");
  }
  layer.shadow = fields.OptionalColor("shadow");
  if (fields.Has("shadow_offset")) {
    auto offset = fields.Numbers("shadow_offset", 2);
    layer.shadowX = offset[0];
    layer.shadowY = offset[1];
  } else if (layer.shadow) {
    // A shadow without an offset falls 6 pixels straight down; shadowX stays 0.
    layer.shadowY = 6;
  }

  if (fields.Has("erase")) {
    const nlohmann::json& cuts = fields.Raw("erase");
    if (!cuts.is_array()) fields.Fail("erase", "must be a list of shapes");
    for (size_t i = 0; i < cuts.size(); ++i) {
      // Each cut is parsed as a full layer, so it obeys the same rules, needs its own fill or
      // stroke if it is a plain shape, and may hold cuts itself. Messages name the path to it,
      // such as "layer 2 erase 0".
      layer.erase.push_back(ParseLayer(cuts[i], where + " erase " + std::to_string(i)));
    }
  }

  // A glyph layer reads no paint and a text layer no stroke, so giving them such a key leaves it
  // unread and Finish rejects the layer.
  switch (layer.kind) {
    case LayerKind::Glyph: {
      layer.source = {SpriteSource::Kind::Emoji, fields.String("glyph")};
      CheckSingleGlyph(fields, layer.source.text);
      layer.silhouette = fields.OptionalColor("silhouette");
      break;
    }
    case LayerKind::Text:
      layer.source = {SpriteSource::Kind::Text, fields.String("text")};
      if (layer.source.text.empty()) fields.Fail("text", "must not be empty");
      layer.fill = ReadPaint(fields);
      if (layer.fill.kind == Paint::Kind::None) fields.Fail("fill", "is needed for a text layer");
      break;
    // Rect, circle, star, icon and splat share these keys. One of fill and stroke is enough: a
    // stroke alone draws a bare rim.
    default:
      layer.fill = ReadPaint(fields);
      layer.stroke = fields.OptionalColor("stroke");
      layer.strokeWidth = fields.NumberOr("stroke_width", layer.stroke ? 6 : 0);
      if (layer.fill.kind == Paint::Kind::None && !layer.stroke) {
        fields.Fail("fill", "or \"stroke\" is needed: the shape would be invisible");
      }
      break;
  }
  if (layer.kind == LayerKind::Rect) {
    layer.radius = fields.NumberOr("radius", 0);
    if (layer.radius < 0 || layer.radius > 0.5) fields.Fail("radius", "must be from 0 to 0.5");
  }
  if (layer.kind == LayerKind::Star) {
    layer.points = fields.IntOr("points", 5, 3, 12);
    layer.inner = fields.NumberOr("inner", 0.5);
    // Both ends are excluded: at 0 the star's inner corners would meet in the centre, at 1 they
    // would lie as far out as its tips.
    if (layer.inner <= 0 || layer.inner >= 1) fields.Fail("inner", "must be between 0 and 1");
  }
  if (layer.kind == LayerKind::Icon) {
    layer.icon = fields.String("icon");
    if (!IsKnownIcon(layer.icon)) fields.Fail("icon", "names no icon: \"" + layer.icon + "\"");
  }
  if (layer.kind == LayerKind::Splat) {
    // The lower limit of 0 keeps the cast to unsigned from changing the number.
    layer.seed = static_cast<uint32_t>(fields.IntOr("seed", 1, 0, 1 << 30));
  }
  // Must stay after the reads of the single kinds. A "radius" on a circle, for example, was read
  // by nobody and fails here.
  fields.Finish();
  return layer;
}

std::vector<Layer> ParseLayers(const nlohmann::json& list, const std::string& where) {
  // There is no Fields object for a list, so the error is thrown directly. An empty list is
  // refused too, so a parsed picture has at least one layer.
  if (!list.is_array() || list.empty())
    throw ManifestError(where + ": \"layers\" must be a non-empty list");
  std::vector<Layer> layers;
  for (size_t i = 0; i < list.size(); ++i) {
    layers.push_back(ParseLayer(list[i], where + " layer " + std::to_string(i)));
  }
  return layers;
}

}  // namespace artgen
