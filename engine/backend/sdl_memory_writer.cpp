/*
 * Implements an SDL stream over a growable byte vector. SDL calls plain static functions, and
 * those that need the writer find it through the pointer the constructor stores in the stream, so
 * the object must stay at its address. Write and Seek share one position.
 */
#include "engine/backend/sdl_memory_writer.h"

#include <algorithm>
#include <cstring>

namespace engine {

SdlMemoryWriter::SdlMemoryWriter() : stream_(SDL_AllocRW()) {
  if (!stream_) return;
  stream_->type = SDL_RWOPS_UNKNOWN;
  stream_->hidden.unknown.data1 = this;
  stream_->size = &Size;
  stream_->seek = &Seek;
  stream_->read = nullptr;
  stream_->write = &Write;
  stream_->close = &Close;
}

SdlMemoryWriter::~SdlMemoryWriter() {
  if (stream_) SDL_FreeRW(stream_);
}

namespace {
SdlMemoryWriter* Self(SDL_RWops* context) {
  return static_cast<SdlMemoryWriter*>(context->hidden.unknown.data1);
}
}  // namespace

size_t SdlMemoryWriter::Write(SDL_RWops* context, const void* data, size_t size, size_t count) {
  SdlMemoryWriter* self = Self(context);
  const std::size_t n = size * count;
  // Grows only past the end: with 10 bytes and position 4, writing 3 keeps the length at 10,
  // writing 8 makes it 12.
  if (self->position_ + n > self->bytes_.size()) self->bytes_.resize(self->position_ + n);
  std::memcpy(self->bytes_.data() + self->position_, data, n);
  self->position_ += n;
  return count;
}

Sint64 SdlMemoryWriter::Size(SDL_RWops* context) {
  return static_cast<Sint64>(Self(context)->bytes_.size());
}

Sint64 SdlMemoryWriter::Seek(SDL_RWops* context, Sint64 offset, int whence) {
  SdlMemoryWriter* self = Self(context);
  const Sint64 base = whence == RW_SEEK_SET   ? 0
                      : whence == RW_SEEK_CUR ? static_cast<Sint64>(self->position_)
                                              : static_cast<Sint64>(self->bytes_.size());
  const Sint64 target = base + offset;
  // A target before the start fails and leaves the position as it was.
  if (target < 0) return -1;
  self->position_ = static_cast<std::size_t>(target);
  return target;
}

// The encoders close the stream when they are given ownership; ours stays alive until the
// writer goes, so closing only marks the end.
int SdlMemoryWriter::Close(SDL_RWops*) {
  return 0;
}

}  // namespace engine
