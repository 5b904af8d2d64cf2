#pragma once

#include <SDL2/SDL_rwops.h>

#include <cstdint>
#include <vector>

namespace engine {

/// An SDL write stream that appends to a byte vector, so encoders can write into memory.
/// Only writing is supported; the stream is owned (and freed) by this object.
class SdlMemoryWriter {
 public:
  SdlMemoryWriter();
  ~SdlMemoryWriter();
  SdlMemoryWriter(const SdlMemoryWriter&) = delete;
  SdlMemoryWriter& operator=(const SdlMemoryWriter&) = delete;

  SDL_RWops* stream() const { return _stream; }
  std::vector<std::uint8_t> TakeBytes() { return std::move(_bytes); }

 private:
  static size_t Write(SDL_RWops* context, const void* data, size_t size, size_t count);
  static Sint64 Size(SDL_RWops* context);
  static Sint64 Seek(SDL_RWops* context, Sint64 offset, int whence);
  static int Close(SDL_RWops* context);

  std::vector<std::uint8_t> _bytes;
  std::size_t _position = 0;
  SDL_RWops* _stream;
};

}  // namespace engine
