/*
 * Turns a hex colour text into float channels, checking the prefix and length before it reads the
 * digits in pairs.
 */
#include "game/activities/crossword/html_color.h"

#include <cstdint>

namespace game {

namespace {

// Answers 0 to 15, or -1 for a character that is no hex digit.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool TryParseHtmlColor(std::string_view text, engine::Color& color) {
  if (text.empty() || text.front() != '#') return false;
  const std::string_view digits = text.substr(1);
  if (digits.size() != 6 && digits.size() != 8) return false;
  // Alpha starts at 1, so a six-digit text comes out opaque. The values gather here and reach
  // `color` only once each pair has parsed.
  float channels[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i < digits.size(); i += 2) {
    const int high = HexDigit(digits[i]), low = HexDigit(digits[i + 1]);
    if (high < 0 || low < 0) return false;
    // "80" gives 8 * 16 + 0 = 128, stored as about 0.502; "FF" gives exactly 1.
    channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  color = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

}  // namespace game
