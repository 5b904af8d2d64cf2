#include "engine/backend/sdl_memory_writer.h"

#include <algorithm>
#include <cstring>

namespace engine {

SdlMemoryWriter::SdlMemoryWriter() : _stream(SDL_AllocRW()) {
  if (!_stream) return;
  _stream->type = SDL_RWOPS_UNKNOWN;
  _stream->hidden.unknown.data1 = this;
  _stream->size = &Size;
  _stream->seek = &Seek;
  _stream->read = nullptr;
  _stream->write = &Write;
  _stream->close = &Close;
}

SdlMemoryWriter::~SdlMemoryWriter() {
  if (_stream) SDL_FreeRW(_stream);
}

namespace {
SdlMemoryWriter* Self(SDL_RWops* context) {
  return static_cast<SdlMemoryWriter*>(context->hidden.unknown.data1);
}
}  // namespace

size_t SdlMemoryWriter::Write(SDL_RWops* context, const void* data, size_t size, size_t count) {
  SdlMemoryWriter* self = Self(context);
  const std::size_t n = size * count;
  if (self->_position + n > self->_bytes.size()) self->_bytes.resize(self->_position + n);
  std::memcpy(self->_bytes.data() + self->_position, data, n);
  self->_position += n;
  return count;
}

Sint64 SdlMemoryWriter::Size(SDL_RWops* context) {
  return static_cast<Sint64>(Self(context)->_bytes.size());
}

Sint64 SdlMemoryWriter::Seek(SDL_RWops* context, Sint64 offset, int whence) {
  SdlMemoryWriter* self = Self(context);
  const Sint64 base = whence == RW_SEEK_SET   ? 0
                      : whence == RW_SEEK_CUR ? static_cast<Sint64>(self->_position)
                                              : static_cast<Sint64>(self->_bytes.size());
  const Sint64 target = base + offset;
  if (target < 0) return -1;
  self->_position = static_cast<std::size_t>(target);
  return target;
}

// The encoders close the stream when they are given ownership; ours stays alive until the
// writer goes, so closing only marks the end.
int SdlMemoryWriter::Close(SDL_RWops*) {
  return 0;
}

}  // namespace engine
