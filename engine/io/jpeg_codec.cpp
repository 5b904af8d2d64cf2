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
            std::vector<JSAMPROW>& rows) {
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
  // libjpeg-turbo reads the RGBA pixels as they are (alpha skipped): no copy row by row.
  info.input_components = 4;
  info.in_color_space = JCS_EXT_RGBA;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, std::clamp(quality, 1, 100), TRUE);
  for (int c = 0; c < info.num_components; ++c)  // full-resolution colour: 1x1 for every channel
    info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
  jpeg_start_compress(&info, TRUE);
  // libjpeg only reads the rows it is handed, though its type says otherwise.
  auto* pixels = const_cast<JSAMPLE*>(texture.pixels.data());
  const std::size_t stride = static_cast<std::size_t>(texture.width) * 4;
  rows.resize(static_cast<std::size_t>(texture.height));
  for (std::size_t y = 0; y < rows.size(); ++y) rows[y] = pixels + y * stride;
  while (info.next_scanline < info.image_height)
    jpeg_write_scanlines(&info, rows.data() + info.next_scanline,
                         info.image_height - info.next_scanline);
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

// The smallest of libjpeg's scales n/8 that still gives at least `atLeast` (the whole picture
// when either side is 0 or the picture is smaller).
unsigned ScaleEighths(JDIMENSION width, JDIMENSION height, JpegSize atLeast) {
  if (atLeast.width <= 0 || atLeast.height <= 0) return 8;
  for (unsigned n = 1; n < 8; ++n)
    if ((width * n + 7) / 8 >= static_cast<unsigned>(atLeast.width) &&
        (height * n + 7) / 8 >= static_cast<unsigned>(atLeast.height))
      return n;
  return 8;
}

bool Decode(std::span<const std::uint8_t> bytes, JpegSize atLeast, Texture& texture) {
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
  // Scaled in the inverse DCT: a small picture never passes through its full-size pixels.
  info.scale_num = ScaleEighths(info.image_width, info.image_height, atLeast);
  info.scale_denom = 8;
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
  // Kept out here: a libjpeg error jumps out of Encode past its locals.
  std::vector<JSAMPROW> rows;
  unsigned char* out = nullptr;
  unsigned long size = 0;
  const bool ok = Encode(texture, quality, &out, &size, rows);
  std::vector<std::uint8_t> bytes;
  if (ok && out) bytes.assign(out, out + size);
  std::free(out);
  return bytes;
}

TexturePtr DecodeJpeg(std::span<const std::uint8_t> bytes, std::string name, JpegSize atLeast) {
  if (bytes.empty()) return nullptr;
  auto texture = std::make_shared<Texture>();
  texture->name = std::move(name);
  if (!Decode(bytes, atLeast, *texture)) return nullptr;
  return texture;
}

}  // namespace engine
