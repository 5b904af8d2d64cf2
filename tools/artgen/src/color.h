#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace artgen {

/// A straight (not premultiplied) colour, each channel 0..1.
struct Color {
  double r = 0, g = 0, b = 0, a = 1;

  /// The same colour with its brightness scaled (below 1 darker, above 1 lighter).
  Color Shaded(double factor) const;
  Color WithAlpha(double alpha) const { return {r, g, b, alpha}; }
};

/// Parses "#RRGGBB" or "#RRGGBBAA"; nothing for any other text.
std::optional<Color> ParseColor(std::string_view text);
/// "#RRGGBBAA": how recipes write a colour into the layers they make.
std::string Hex(Color c);

}  // namespace artgen
