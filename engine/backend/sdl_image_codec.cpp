/*
 * Converts between encoded pictures in memory and Texture pixels, stored as RGBA rows without
 * padding. Decoding goes through an SDL surface and copies its pixels into a new texture; encoding
 * wraps the texture's own pixels in a borrowed surface and lets SDL_image write into an
 * SdlMemoryWriter. When SDL fails, the caller gets a null texture or an empty vector.
 */
#include "engine/backend/sdl_image_codec.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

#include "engine/backend/sdl_memory_writer.h"
#include "engine/core/log.h"

namespace engine {
namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A surface that borrows the texture's pixels (no copy); valid while the texture is untouched.
Surface Borrow(const Texture& texture) {
  // Four bytes per pixel: a 64 x 32 texture needs 8192 bytes. A shorter buffer is refused, since
  // SDL would read past its end.
  const std::size_t need = static_cast<std::size_t>(texture.width) * texture.height * 4;
  if (texture.width <= 0 || texture.height <= 0 || texture.pixels.size() < need) return nullptr;
  // SDL wants a mutable pointer but only reads from it here.
  void* pixels = const_cast<std::uint8_t*>(texture.pixels.data());
  return Surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels, texture.width, texture.height, 32,
                                                    texture.width * 4, SDL_PIXELFORMAT_RGBA32));
}

}  // namespace

SdlImageCodec::SdlImageCodec() {
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

SdlImageCodec::~SdlImageCodec() = default;  // IMG_Quit is global; other codecs may still be in use

std::function<void()> SdlImageCodec::StartWorker(std::function<void()> work) const {
  // Moved to the heap because the thread may outlive this call; whichever path runs the work, the
  // thread or the fallback below, also deletes it.
  auto* owned = new std::function<void()>(std::move(work));
  SDL_Thread* thread = SDL_CreateThread(
      [](void* data) {
        std::unique_ptr<std::function<void()>> run(static_cast<std::function<void()>*>(data));
        (*run)();
        return 0;
      },
      "picture decoder", owned);
  if (!thread) {  // no thread to be had: the work is done at once instead
    std::unique_ptr<std::function<void()>> run(owned);
    (*run)();
    return [] {};
  }
  // Waited for exactly once, however often the returned function is called.
  auto joined = std::make_shared<SDL_Thread*>(thread);
  // Copies of the returned function share one handle, so a wait through one of them clears it for
  // the others.
  return [joined] {
    if (*joined) SDL_WaitThread(std::exchange(*joined, nullptr), nullptr);
  };
}

TexturePtr SdlImageCodec::Decode(std::span<const std::uint8_t> bytes, std::string name) const {
  // SDL takes the length as an int, so anything larger could not be passed on intact.
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) return nullptr;
  SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!in) return nullptr;
  // The 1 makes SDL_image close the stream, whether or not loading succeeds.
  Surface loaded(IMG_Load_RW(in, 1));
  if (!loaded) return nullptr;
  Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba || SDL_LockSurface(rgba.get()) != 0) return nullptr;
  auto texture = std::make_shared<Texture>();
  texture->name = std::move(name);
  texture->width = rgba->w;
  texture->height = rgba->h;
  const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
  texture->pixels.resize(row * static_cast<std::size_t>(rgba->h));
  const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
  // Copied row by row because SDL may pad its rows: 3 pixels fill 12 bytes here even if the
  // surface's pitch is 16.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(texture->pixels.data() + row * static_cast<std::size_t>(y),
                source + static_cast<std::ptrdiff_t>(y) * rgba->pitch, row);
  SDL_UnlockSurface(rgba.get());
  return texture;
}

std::vector<std::uint8_t> SdlImageCodec::EncodeJpeg(const Texture& texture, int quality) const {
  Surface surface = Borrow(texture);
  if (!surface) return {};
  SdlMemoryWriter out;
  // The 0 leaves the stream open, since `out` frees it. Quality is clamped, so 0 encodes as 1 and
  // 150 as 100.
  if (!out.stream() ||
      IMG_SaveJPG_RW(surface.get(), out.stream(), 0, std::clamp(quality, 1, 100)) != 0) {
    Log::Error(std::string("JPEG encoding failed: ") + IMG_GetError());
    return {};
  }
  return out.TakeBytes();
}

std::vector<std::uint8_t> SdlImageCodec::EncodePng(const Texture& texture) const {
  Surface surface = Borrow(texture);
  if (!surface) return {};
  SdlMemoryWriter out;
  if (!out.stream() || IMG_SavePNG_RW(surface.get(), out.stream(), 0) != 0) {
    Log::Error(std::string("PNG encoding failed: ") + IMG_GetError());
    return {};
  }
  return out.TakeBytes();
}

}  // namespace engine
