#include "engine/io/jpeg_codec.h"

// clang-format off
#include <cstdio>  // jpeglib.h needs FILE and size_t first
#include <csetjmp>
#include <jpeglib.h>
// clang-format on

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace engine {
namespace {

// libjpeg reports fatal errors through error_exit, which must not return: jump back to the
// caller's setjmp. Warnings (a truncated file, corrupt data) are remembered and treated as
// failure by the decoder. No C++ object with a destructor lives between setjmp and longjmp.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  bool warned = false;
};

void ErrorExit(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

void EmitMessage(j_common_ptr info, int level) {
  if (level < 0) reinterpret_cast<ErrorManager*>(info->err)->warned = true;
}

void OutputMessage(j_common_ptr) {}  // the caller logs what it needs

void Install(ErrorManager& errors, jpeg_common_struct& info) {
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = ErrorExit;
  errors.base.emit_message = EmitMessage;
  errors.base.output_message = OutputMessage;
}

// Encodes into `*out` (malloc'd by libjpeg, freed by the caller); false on failure.
bool Encode(const Texture& texture, int quality, unsigned char** out, unsigned long* size,
            std::vector<JSAMPLE>& row) {
  jpeg_compress_struct info{};
  ErrorManager errors;
  Install(errors, *reinterpret_cast<jpeg_common_struct*>(&info));
  if (setjmp(errors.jump)) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, out, size);
  info.image_width = static_cast<JDIMENSION>(texture.width);
  info.image_height = static_cast<JDIMENSION>(texture.height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, std::clamp(quality, 1, 100), TRUE);
  for (int c = 0; c < info.num_components; ++c)  // full-resolution colour: 1x1 for every channel
    info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
  jpeg_start_compress(&info, TRUE);
  const std::uint8_t* pixels = texture.pixels.data();
  while (info.next_scanline < info.image_height) {
    const std::uint8_t* source =
        pixels + static_cast<std::size_t>(info.next_scanline) * texture.width * 4;
    for (int x = 0; x < texture.width; ++x) {
      row[static_cast<std::size_t>(x) * 3 + 0] = source[x * 4 + 0];
      row[static_cast<std::size_t>(x) * 3 + 1] = source[x * 4 + 1];
      row[static_cast<std::size_t>(x) * 3 + 2] = source[x * 4 + 2];
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

bool Decode(std::span<const std::uint8_t> bytes, Texture& texture) {
  jpeg_decompress_struct info{};
  ErrorManager errors;
  Install(errors, *reinterpret_cast<jpeg_common_struct*>(&info));
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || errors.warned) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  // A damaged header can claim any size; no saved drawing is anywhere near this big.
  constexpr std::size_t kMaxPixels = std::size_t{8192} * 8192;
  if (static_cast<std::size_t>(info.image_width) * info.image_height > kMaxPixels) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  info.out_color_space = JCS_EXT_RGBA;  // libjpeg-turbo writes RGBA with opaque alpha
  jpeg_start_decompress(&info);
  const std::size_t width = info.output_width, height = info.output_height;
  texture.width = static_cast<int>(width);
  texture.height = static_cast<int>(height);
  texture.pixels.resize(width * height * 4);
  while (info.output_scanline < info.output_height && !errors.warned) {
    JSAMPROW rows[1] = {texture.pixels.data() + info.output_scanline * width * 4};
    jpeg_read_scanlines(&info, rows, 1);
  }
  const bool whole = !errors.warned;
  if (whole) jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return whole;
}

}  // namespace

std::vector<std::uint8_t> EncodeJpeg444(const Texture& texture, int quality) {
  const std::size_t need = static_cast<std::size_t>(texture.width) * texture.height * 4;
  if (texture.width <= 0 || texture.height <= 0 || texture.pixels.size() < need) return {};
  std::vector<JSAMPLE> row(static_cast<std::size_t>(texture.width) * 3);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  const bool ok = Encode(texture, quality, &out, &size, row);
  std::vector<std::uint8_t> bytes;
  if (ok && out) bytes.assign(out, out + size);
  std::free(out);
  return bytes;
}

TexturePtr DecodeJpeg(std::span<const std::uint8_t> bytes, std::string name) {
  if (bytes.empty()) return nullptr;
  auto texture = std::make_shared<Texture>();
  texture->name = std::move(name);
  if (!Decode(bytes, *texture)) return nullptr;
  return texture;
}

}  // namespace engine
