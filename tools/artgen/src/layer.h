#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/artgen/src/color.h"
#include "tools/artgen/src/sprite_library.h"

namespace artgen {

/// A rectangle in shares of the picture: (0, 0, 1, 1) is the whole picture. Boxes may reach
/// past the edges (a hill whose circle is mostly below the picture).
struct Box {
  double x = 0, y = 0, w = 1, h = 1;
};

/// A point in shares of the picture.
struct SharePoint {
  double x = 0, y = 0;
};

/// Where a layer's box lands when the layer is sheared into perspective: its top-left,
/// top-right and bottom-left corners go to these points, the rest follows (an affine map).
using Warp = std::array<SharePoint, 3>;

/// How a shape or a text is filled: one colour, a top-to-bottom gradient across the layer's
/// box, or a radial gradient from the box centre to its edge.
struct Paint {
  enum class Kind { None, Solid, Linear, Radial };
  Kind kind = Kind::None;
  Color from, to;
};

enum class LayerKind { Rect, Circle, Star, Icon, Glyph, Text, Splat };

/// One drawing step of a picture. Layers are drawn in order, each onto its own surface so that
/// outlines and shadows wrap exactly what the layer drew.
struct Layer {
  LayerKind kind = LayerKind::Rect;
  Box box;
  std::optional<Box> clip;  // only the part of the layer inside this box is kept
  double opacity = 1;
  double rotation = 0;       // degrees, clockwise, about the box centre
  bool flip = false;         // mirrored left to right
  double hue = 0;            // degrees the colours turn round the colour wheel
  std::optional<Warp> warp;  // drawn flat in its box, then sheared onto this parallelogram

  Paint fill;
  std::optional<Color> stroke;
  double strokeWidth = 0;  // pixels

  double radius = 0;   // Rect: corner radius as a share of the smaller side (0..0.5)
  int points = 5;      // Star
  double inner = 0.5;  // Star: inner radius as a share of the outer one
  std::string icon;    // Icon: one of the names in shapes.h
  uint32_t seed = 1;   // Splat: which blob

  SpriteSource source;              // Glyph and Text
  std::optional<Color> silhouette;  // Glyph: paint the glyph's shape in one colour

  std::optional<Color> outline;  // any layer: a rim of this colour around what it drew
  double outlineWidth = 0;       // pixels
  std::optional<Color> shadow;   // any layer: a soft copy beneath, offset
  /// Shapes (in the picture's space) cut out of what this layer drew: the part of a colouring
  /// page that lies under a later part is not part of this one.
  std::vector<Layer> erase;
  double shadowX = 0, shadowY = 0;
};

}  // namespace artgen
