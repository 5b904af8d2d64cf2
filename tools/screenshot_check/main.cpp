// screenshot-check: tells whether a screenshot shows anything. A game that lost its pictures
// draws only its clear colour, so a picture of one colour fails the check.
//
//   screenshot-check FILE.png
//
// Prints the number of colours; exits 0 when there are at least two, 1 for a picture of one
// colour or a file that is no picture, 2 for a bad command line.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <unordered_set>

#include "engine/backend/sdl_image_codec.h"
#include "engine/io/image_codec.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: screenshot-check FILE.png\n", stderr);
    return 2;
  }
  const engine::SdlImageCodec codec;
  const engine::TexturePtr picture = engine::LoadImageFile(codec, argv[1]);
  if (!picture || picture->pixels.empty()) {
    std::fprintf(stderr, "screenshot-check: %s is no picture\n", argv[1]);
    return 1;
  }
  std::unordered_set<std::uint32_t> colours;
  for (std::size_t i = 0; i + 4 <= picture->pixels.size(); i += 4) {
    std::uint32_t rgba = 0;
    std::memcpy(&rgba, &picture->pixels[i], sizeof rgba);
    colours.insert(rgba);
  }
  std::printf("%s: %dx%d, %zu colours\n", argv[1], picture->width, picture->height, colours.size());
  if (colours.size() < 2) {
    std::fprintf(stderr, "screenshot-check: %s is all one colour\n", argv[1]);
    return 1;
  }
  return 0;
}
