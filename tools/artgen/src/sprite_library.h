#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/artgen/src/sprite.h"

struct _TTF_Font;

namespace artgen {

/// Where a sprite comes from: one colour-emoji glyph, or a line of bold text.
struct SpriteSource {
  enum class Kind { Emoji, Text };
  Kind kind = Kind::Emoji;
  std::string text;  // UTF-8: one code point for an emoji, any text for Text

  auto operator<=>(const SpriteSource&) const = default;
};

/// Renders glyphs and text once, before the pictures are composed. SDL_ttf and FreeType are
/// not safe to share between threads, so all rendering happens up front on one thread and
/// the worker threads only read the finished, trimmed sprites.
class SpriteLibrary {
 public:
  SpriteLibrary(const std::string& emojiFontPath, const std::string& textFontPath);
  ~SpriteLibrary();
  SpriteLibrary(const SpriteLibrary&) = delete;
  SpriteLibrary& operator=(const SpriteLibrary&) = delete;

  /// Renders the source if it is not rendered yet; a failure is logged once and remembered.
  void Prepare(const SpriteSource& source);
  /// The rendered sprite, or null when it could not be rendered (the caller draws a stand-in).
  const Sprite* Find(const SpriteSource& source) const;

 private:
  bool RenderInto(const SpriteSource& source, Sprite& out);

  _TTF_Font* _emojiFont = nullptr;
  _TTF_Font* _textFont = nullptr;
  bool _ttfStarted = false;
  std::map<SpriteSource, Sprite> _sprites;
  std::set<SpriteSource> _failed;
};

/// Decodes UTF-8 into code points; false on malformed input.
bool DecodeUtf8(const std::string& text, std::vector<char32_t>& out);

}  // namespace artgen
