#pragma once
// Saved drawings for the album's benchmarks.

#include <filesystem>
#include <string_view>

#include "engine/io/atomic_file.h"
#include "engine/io/jpeg_codec.h"
#include "engine/render/texture.h"
#include "game/drawing/pictures/shapes_manager.h"
#include "game/drawing/saving/saved_picture.h"

namespace bench_album {

/// Saves a drawing of the page's size with something in every row, so it is no trivial JPEG,
/// for each of the first `count` pictures of the catalogue.
inline void SavePictures(const game::drawing::ShapesManager& shapes,
                         const std::filesystem::path& folder, int count) {
  auto page = engine::Texture::Create("page", 800, 600, engine::Color::White());
  for (int y = 0; y < page->height; ++y)
    for (int x = 0; x < page->width; ++x) {
      std::uint8_t* p = &page->pixels[(static_cast<std::size_t>(y) * page->width + x) * 4];
      p[0] = static_cast<std::uint8_t>(x * 255 / page->width);
      p[1] = static_cast<std::uint8_t>(y * 255 / page->height);
    }
  const auto jpeg = engine::EncodeJpeg444(*page, game::drawing::kSavedPictureQuality);
  const std::string_view bytes(reinterpret_cast<const char*>(jpeg.data()), jpeg.size());
  for (int i = 0; i < count && i < static_cast<int>(shapes.instances.size()); ++i)
    engine::WriteFileAtomically(*game::drawing::SavedPicturePath(
                                    folder, shapes.instances[static_cast<std::size_t>(i)]->name),
                                bytes);
}

}  // namespace bench_album
