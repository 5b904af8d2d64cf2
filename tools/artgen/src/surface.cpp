/*
 * Wraps cairo's create, copy and save calls in owning handles, so surfaces and contexts are
 * released when they leave scope. A context holds its own reference to its surface.
 */
#include "tools/artgen/src/surface.h"

namespace artgen {

Surface MakeSurface(int width, int height) {
  return Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
}

Context MakeContext(const Surface& surface) {
  return Context(cairo_create(surface.get()));
}

Surface ViewSprite(const Sprite& sprite) {
  // cairo wants a mutable pointer but only reads from a source surface.
  auto* data = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(sprite.pixels.data()));
  return Surface(cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, sprite.width,
                                                     sprite.height, sprite.width * 4));
}

Surface CopyRegion(const Surface& source, int x, int y, int width, int height) {
  Surface piece = MakeSurface(width, height);
  Context cr = MakeContext(piece);
  // The negative offset brings source pixel (x, y) to (0, 0) of the piece; whatever lies outside
  // the source stays transparent.
  cairo_set_source_surface(cr.get(), source.get(), -x, -y);
  cairo_paint(cr.get());
  return piece;
}

bool WritePng(const Surface& surface, const std::string& path) {
  // Completes pending drawing before the pixels are read.
  cairo_surface_flush(surface.get());
  return cairo_surface_write_to_png(surface.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace artgen
