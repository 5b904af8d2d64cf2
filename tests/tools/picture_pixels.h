// Reading generated pictures pixel by pixel, for the checks that pictures a child must tell
// apart really look different.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/backend/sdl_image_codec.h"
#include "engine/io/image_codec.h"

namespace testing_support {

inline const std::filesystem::path kGeneratedResources = PG_RESOURCE_DIR;

/// One generated picture by its resource path ("VerticalPuzzle/dog_3"); null when missing.
inline engine::TexturePtr LoadGenerated(const std::string& resourcePath) {
  static const engine::SdlImageCodec codec;
  return engine::LoadImageFile(codec, kGeneratedResources / (resourcePath + ".png"));
}

/// The colour at (x, y) as it shows over a mid-grey ground, red, green and blue: a white rim
/// or a white thing stands out from the ground as it does on the play areas.
struct Shown {
  int r, g, b;
};
inline Shown ShownAt(const engine::Texture& t, int x, int y) {
  const std::uint8_t* p =
      &t.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(t.width) +
                 static_cast<std::size_t>(x)) *
                4];
  const int a = p[3];
  const auto over = [a](int c) { return (c * a + 128 * (255 - a)) / 255; };
  return {over(p[0]), over(p[1]), over(p[2])};
}

/// Two colours a child tells apart at once: far apart in the sum of their channels.
inline bool PlainlyDifferent(Shown a, Shown b) {
  constexpr int kVisibleStep = 72;
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > kVisibleStep;
}

/// The share of the pictures' pixels, over a mid-grey ground, that differ plainly; with `mirrored`,
/// `b` is read mirrored left to right; `step` reads every step-th pixel of every step-th row.
/// Pictures of two sizes count as wholly different.
inline double DifferingShare(const engine::Texture& a, const engine::Texture& b,
                             bool mirrored = false, int step = 1) {
  if (a.width != b.width || a.height != b.height) return 1;
  long differing = 0, counted = 0;
  for (int y = 0; y < a.height; y += step)
    for (int x = 0; x < a.width; x += step) {
      const Shown pa = ShownAt(a, x, y);
      const Shown pb = ShownAt(b, mirrored ? b.width - 1 - x : x, y);
      // Ground showing through both says nothing about the pictures themselves.
      const bool bothBlank =
          a.AlphaAt(x, y) < 32 && b.AlphaAt(mirrored ? b.width - 1 - x : x, y) < 32;
      if (bothBlank) continue;
      ++counted;
      differing += PlainlyDifferent(pa, pb) ? 1 : 0;
    }
  return counted == 0 ? 0 : static_cast<double>(differing) / static_cast<double>(counted);
}

/// Like DifferingShare, but a mirror image of `b` counts as `b`: the smaller of the two.
inline double DifferingShareEvenMirrored(const engine::Texture& a, const engine::Texture& b,
                                         int step = 1) {
  const double straight = DifferingShare(a, b, false, step);
  const double mirrored = DifferingShare(a, b, true, step);
  return straight < mirrored ? straight : mirrored;
}

}  // namespace testing_support
