#pragma once

#include <cairo.h>

#include <memory>
#include <string>

#include "tools/artgen/src/sprite.h"

namespace artgen {

struct SurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

/// A transparent ARGB32 surface.
Surface MakeSurface(int width, int height);
Context MakeContext(const Surface& surface);
/// A read-only view of a sprite as a cairo surface; the sprite must outlive it.
Surface ViewSprite(const Sprite& sprite);
/// The part (x, y, width, height) of a surface as a new surface.
Surface CopyRegion(const Surface& source, int x, int y, int width, int height);
/// Writes a PNG; cairo writes no time stamp, so the bytes depend on the pixels only.
bool WritePng(const Surface& surface, const std::string& path);

}  // namespace artgen
