/*
 * Turns hex colour text into channels from 0 to 1 and back, and shades colours held that way.
 * ParseColor divides by 255 and Hex multiplies by it and rounds, so parsed bytes come back
 * unchanged, with the alpha always written out.
 */
#include "tools/artgen/src/color.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace artgen {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// A factor of 1.5 takes a channel from 0.6 to 0.8, and 2 reaches white. Alpha is left alone.
Color Color::Shaded(double factor) const {
  auto shade = [factor](double channel) {
    // Lightening moves towards white so a light colour stays a tint rather than clipping.
    return factor <= 1 ? channel * factor : channel + (1 - channel) * (factor - 1);
  };
  return {std::clamp(shade(r), 0.0, 1.0), std::clamp(shade(g), 0.0, 1.0),
          std::clamp(shade(b), 0.0, 1.0), a};
}

std::optional<Color> ParseColor(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  double channels[4] = {0, 0, 0, 1};
  // Seven characters fill three channels, and alpha keeps its starting value of 1.
  for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    int high = HexDigit(text[1 + i * 2]);
    int low = HexDigit(text[2 + i * 2]);
    if (high < 0 || low < 0) return std::nullopt;
    channels[i] = (high * 16 + low) / 255.0;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Hex(Color c) {
  auto byte = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
  char text[10];
  std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  return text;
}

}  // namespace artgen
