#include "tools/artgen/src/sprite_library.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>

#include "tools/artgen/src/log.h"

namespace artgen {

namespace {

// Noto Color Emoji is a bitmap font: it only has strikes at this size, and scaling happens
// later on the cairo side, where the filter is ours to choose.
constexpr int kEmojiNativeSize = 109;
// Large enough that even the title text is scaled down, never up.
constexpr int kTextSize = 220;

// Copies an SDL surface (straight alpha) into a premultiplied sprite cropped to its ink.
bool CopyTrimmed(SDL_Surface* surface, Sprite& out) {
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (argb == nullptr) return false;
  SDL_LockSurface(argb);
  auto pixelAt = [argb](int x, int y) {
    uint32_t value;
    // Rows are pitch bytes apart, which may be more than width * 4, so the offset is worked out in
    // bytes.
    std::memcpy(&value, static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch + x * 4, 4);
    return value;
  };
  // The box starts inside out, so the first visible pixel sets all four edges, and maxX still at
  // -1 means there was none.
  int minX = argb->w, minY = argb->h, maxX = -1, maxY = -1;
  for (int y = 0; y < argb->h; ++y) {
    for (int x = 0; x < argb->w; ++x) {
      if ((pixelAt(x, y) >> 24) == 0) continue;
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
    }
  }
  bool inked = maxX >= 0;
  if (inked) {
    out.width = maxX - minX + 1;
    out.height = maxY - minY + 1;
    out.pixels.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
    for (int y = 0; y < out.height; ++y) {
      for (int x = 0; x < out.width; ++x) {
        uint32_t p = pixelAt(minX + x, minY + y);
        uint32_t a = p >> 24;
        // Adding 127 rounds to the nearest value: channel 200 at alpha 128 becomes 100. The result
        // cannot exceed alpha, as premultiplied pixels require.
        auto premultiply = [a](uint32_t channel) { return (channel * a + 127) / 255; };
        uint32_t r = premultiply((p >> 16) & 0xFF);
        uint32_t g = premultiply((p >> 8) & 0xFF);
        uint32_t b = premultiply(p & 0xFF);
        out.pixels[static_cast<size_t>(y) * static_cast<size_t>(out.width) +
                   static_cast<size_t>(x)] = (a << 24) | (r << 16) | (g << 8) | b;
      }
    }
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  return inked;
}

}  // namespace

// The lead byte tells how many continuation bytes follow, and each of those adds six bits: E2 82
// AC gives 2, then 0x82, then 0x20AC. On false, out keeps the characters decoded before the bad
// one.
bool DecodeUtf8(const std::string& text, std::vector<char32_t>& out) {
  out.clear();
  size_t i = 0;
  while (i < text.size()) {
    auto lead = static_cast<unsigned char>(text[i]);
    size_t extra = 0;
    if (lead >= 0xF0 && lead < 0xF8) {
      extra = 3;
    } else if (lead >= 0xE0) {
      extra = 2;
    } else if (lead >= 0xC0) {
      extra = 1;
    } else if (lead >= 0x80) {
      return false;  // a continuation byte where a character should start
    }
    // Rejects lead bytes from 0xF8 up, which the range tests above let through, and sequences cut
    // off by the end of the text. For a single byte the limit is one higher, so the last character
    // passes.
    if (lead >= 0xF8 || i + extra >= text.size() + (extra == 0 ? 1 : 0)) return false;
    char32_t cp = extra == 0 ? lead : (lead & (0x3Fu >> extra));
    for (size_t k = 1; k <= extra; ++k) {
      auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (next & 0x3Fu);
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return true;
}

SpriteLibrary::SpriteLibrary(const std::string& emojiFontPath, const std::string& textFontPath) {
  if (TTF_Init() != 0) {
    LogWarning("SDL_ttf did not start: " + std::string(TTF_GetError()));
    return;
  }
  _ttfStarted = true;
  _emojiFont = TTF_OpenFont(emojiFontPath.c_str(), kEmojiNativeSize);
  if (_emojiFont == nullptr) LogWarning("cannot open emoji font " + emojiFontPath);
  _textFont = TTF_OpenFont(textFontPath.c_str(), kTextSize);
  if (_textFont == nullptr) LogWarning("cannot open text font " + textFontPath);
}

SpriteLibrary::~SpriteLibrary() {
  if (_emojiFont != nullptr) TTF_CloseFont(_emojiFont);
  if (_textFont != nullptr) TTF_CloseFont(_textFont);
  if (_ttfStarted) TTF_Quit();
}

void SpriteLibrary::Prepare(const SpriteSource& source) {
  if (_sprites.count(source) != 0 || _failed.count(source) != 0) return;
  Sprite sprite;
  if (RenderInto(source, sprite)) {
    _sprites.emplace(source, std::move(sprite));
  } else {
    _failed.insert(source);
    LogWarning("cannot render \"" + source.text + "\"; drawing a plain shape in its place");
  }
}

const Sprite* SpriteLibrary::Find(const SpriteSource& source) const {
  auto found = _sprites.find(source);
  return found == _sprites.end() ? nullptr : &found->second;
}

bool SpriteLibrary::RenderInto(const SpriteSource& source, Sprite& out) {
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* surface = nullptr;
  if (source.kind == SpriteSource::Kind::Emoji) {
    std::vector<char32_t> codePoints;
    if (_emojiFont == nullptr || !DecodeUtf8(source.text, codePoints) || codePoints.empty())
      return false;
    char32_t glyph = codePoints.front();
    if (TTF_GlyphIsProvided32(_emojiFont, glyph) == 0) return false;
    surface = TTF_RenderGlyph32_Blended(_emojiFont, glyph, white);
  } else {
    if (_textFont == nullptr || source.text.empty()) return false;
    surface = TTF_RenderUTF8_Blended(_textFont, source.text.c_str(), white);
  }
  if (surface == nullptr) return false;
  bool ok = CopyTrimmed(surface, out);
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace artgen
