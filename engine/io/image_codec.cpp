/*
 * Connects game code to the image codec of the current World: the free functions look it up on
 * each call, log an error and return an empty result when there is none, and otherwise pass the
 * work on. The LoadImageFile overload that takes a codec touches neither the World nor the log.
 */
#include "engine/io/image_codec.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {

const ImageCodec* RunningCodec() {
  const ImageCodec* codec = World::HasCurrent() ? World::Current().Get<ImageCodec>() : nullptr;
  if (!codec) Log::Error("no image codec is installed");
  return codec;
}

}  // namespace

// The thread sits behind a shared_ptr because std::function needs a copyable target and
// std::thread is not one. The returned function must run before its last copy goes, since
// destroying a joinable std::thread terminates the process.
std::function<void()> ImageCodec::StartWorker(std::function<void()> work) const {
  auto thread = std::make_shared<std::thread>(std::move(work));
  return [thread] {
    if (thread->joinable()) thread->join();
  };
}

TexturePtr LoadImageFile(const ImageCodec& codec, const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return nullptr;
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                        std::istreambuf_iterator<char>()};
  if (in.bad()) return nullptr;
  // The texture is named after the file without folder or extension: "a/cat.png" gives "cat".
  return codec.Decode(bytes, path.stem().string());
}

TexturePtr LoadImageFile(const std::filesystem::path& path) {
  const ImageCodec* codec = RunningCodec();
  if (!codec) return nullptr;
  TexturePtr texture = LoadImageFile(*codec, path);
  if (!texture) Log::Warning("cannot read the picture " + path.string());
  return texture;
}

TexturePtr DecodeImage(std::span<const std::uint8_t> bytes, std::string name) {
  const ImageCodec* codec = RunningCodec();
  return codec ? codec->Decode(bytes, std::move(name)) : nullptr;
}

std::vector<std::uint8_t> EncodeToJPG(const Texture& texture, int quality) {
  const ImageCodec* codec = RunningCodec();
  return codec ? codec->EncodeJpeg(texture, quality) : std::vector<std::uint8_t>{};
}

std::vector<std::uint8_t> EncodeToPNG(const Texture& texture) {
  const ImageCodec* codec = RunningCodec();
  return codec ? codec->EncodePng(texture) : std::vector<std::uint8_t>{};
}

}  // namespace engine
