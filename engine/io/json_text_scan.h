#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace engine {

/// The index of the first byte at or after `from` that cannot stand as it is inside a JSON text's
/// quotes (a quote, a backslash, a control character) or, with `stopAtMultiByte`, that starts or
/// continues a multi-byte UTF-8 character (for a reader that checks them); the text's size when
/// there is none. Names and records rarely hold any, so the text is scanned eight bytes at a
/// time, and a run between two such bytes is copied whole.
inline size_t NextJsonSpecial(std::string_view text, size_t from, bool stopAtMultiByte) {
  constexpr uint64_t ones = 0x0101010101010101u;
  constexpr uint64_t highs = 0x8080808080808080u;
  const uint64_t multiByte = stopAtMultiByte ? highs : 0;
  size_t i = from;
  for (; i + 8 <= text.size(); i += 8) {
    uint64_t word;
    std::memcpy(&word, text.data() + i, 8);
    // A byte is flagged when it is below 0x20 or equals '"' or '\\'; bytes of 0x80 and up are
    // masked out of those tests and flagged only when asked for.
    const uint64_t below = (word - ones * 0x20) & ~word;
    const uint64_t quote = word ^ (ones * '"');
    const uint64_t slash = word ^ (ones * '\\');
    const uint64_t found = (below | ((quote - ones) & ~quote) | ((slash - ones) & ~slash)) & highs;
    if (found | (word & multiByte)) break;
  }
  for (; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == '"' || c == '\\' || (stopAtMultiByte && c >= 0x80)) return i;
  }
  return i;
}

}  // namespace engine
