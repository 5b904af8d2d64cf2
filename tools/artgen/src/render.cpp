#include "tools/artgen/src/render.h"

#include <cairo-svg.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "tools/artgen/src/effects.h"
#include "tools/artgen/src/shapes.h"

namespace artgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

struct PixelBox {
  double x, y, w, h;
  double cx() const { return x + w / 2; }
  double cy() const { return y + h / 2; }
};

PixelBox ToPixels(const Box& box, int width, int height) {
  return {box.x * width, box.y * height, box.w * width, box.h * height};
}

void SetColor(cairo_t* cr, Color c) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void SetPaint(cairo_t* cr, const Paint& paint, const PixelBox& box) {
  cairo_pattern_t* pattern = nullptr;
  if (paint.kind == Paint::Kind::Linear) {
    pattern = cairo_pattern_create_linear(0, box.y, 0, box.y + box.h);
  } else if (paint.kind == Paint::Kind::Radial) {
    pattern = cairo_pattern_create_radial(box.cx(), box.cy(), 0, box.cx(), box.cy(),
                                          std::max(box.w, box.h) / 2);
  } else {
    SetColor(cr, paint.from);
    return;
  }
  cairo_pattern_add_color_stop_rgba(pattern, 0, paint.from.r, paint.from.g, paint.from.b,
                                    paint.from.a);
  cairo_pattern_add_color_stop_rgba(pattern, 1, paint.to.r, paint.to.g, paint.to.b, paint.to.a);
  cairo_set_source(cr, pattern);
  cairo_pattern_destroy(pattern);
}

// The largest square centred in the box: icons and blobs keep their proportions.
PixelBox SquareIn(const PixelBox& box) {
  double side = std::min(box.w, box.h);
  return {box.cx() - side / 2, box.cy() - side / 2, side, side};
}

void ShapePath(cairo_t* cr, const Layer& layer, const PixelBox& box) {
  switch (layer.kind) {
    case LayerKind::Rect:
      RoundedRectPath(cr, box.x, box.y, box.w, box.h, layer.radius * std::min(box.w, box.h));
      break;
    case LayerKind::Circle:
      cairo_save(cr);
      cairo_translate(cr, box.cx(), box.cy());
      cairo_scale(cr, box.w / 2, box.h / 2);
      cairo_new_sub_path(cr);
      cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
      cairo_restore(cr);
      break;
    case LayerKind::Star: {
      // Fit the star's own outline (not its circle) to the box: a pointed-up star is
      // shorter below its centre than above.
      double minX = 0, maxX = 0, minY = 0, maxY = 0;
      for (int i = 0; i < layer.points; ++i) {
        double angle = -kPi / 2 + 2 * kPi * i / layer.points;
        minX = std::min(minX, std::cos(angle));
        maxX = std::max(maxX, std::cos(angle));
        minY = std::min(minY, std::sin(angle));
        maxY = std::max(maxY, std::sin(angle));
      }
      double outer = std::min(box.w / (maxX - minX), box.h / (maxY - minY));
      double cy = box.cy() - outer * (minY + maxY) / 2;
      StarPath(cr, box.cx(), cy, outer, outer * layer.inner, layer.points);
      break;
    }
    default: {
      PixelBox square = SquareIn(box);
      cairo_save(cr);
      cairo_translate(cr, square.x, square.y);
      cairo_scale(cr, square.w, square.h);
      if (layer.kind == LayerKind::Icon) {
        IconPath(cr, layer.icon);
      } else {
        SplatPath(cr, layer.seed);
      }
      cairo_restore(cr);
      break;
    }
  }
}

void DrawShape(cairo_t* cr, const Layer& layer, const PixelBox& box) {
  ShapePath(cr, layer, box);
  if (layer.fill.kind != Paint::Kind::None) {
    SetPaint(cr, layer.fill, box);
    cairo_fill_preserve(cr);
  }
  if (layer.stroke && layer.strokeWidth > 0) {
    SetColor(cr, *layer.stroke);
    cairo_set_line_width(cr, layer.strokeWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  cairo_new_path(cr);
}

// A glyph or text line, scaled to fit its box and centred in it.
void DrawSprite(cairo_t* cr, const Layer& layer, const PixelBox& box,
                const SpriteLibrary& sprites) {
  const Sprite* sprite = sprites.Find(layer.source);
  if (sprite == nullptr) {
    // The stand-in for a glyph that would not render: a plain soft disc, so the picture keeps
    // its shape and the log says what went missing.
    PixelBox square = SquareIn(box);
    cairo_new_sub_path(cr);
    cairo_arc(cr, square.cx(), square.cy(), square.w * 0.42, 0, 2 * kPi);
    SetColor(cr, layer.silhouette.value_or(Color{1.0, 0.72, 0.3, 1}));
    cairo_fill(cr);
    return;
  }
  double scale = std::min(box.w / sprite->width, box.h / sprite->height);
  // Maps the layer's space onto the sprite's pixels: centred in the box, scaled to fit.
  cairo_matrix_t toSprite;
  cairo_matrix_init_scale(&toSprite, 1 / scale, 1 / scale);
  cairo_matrix_translate(&toSprite, -(box.cx() - sprite->width * scale / 2),
                         -(box.cy() - sprite->height * scale / 2));
  Surface view = ViewSprite(*sprite);
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(view.get());
  cairo_pattern_set_matrix(pattern, &toSprite);
  cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
  if (layer.kind == LayerKind::Text || layer.silhouette) {
    // Text sprites are white and silhouettes keep only the glyph's alpha: either way the
    // layer's own paint shows through the sprite's shape.
    Paint paint = layer.kind == LayerKind::Text
                      ? layer.fill
                      : Paint{Paint::Kind::Solid, *layer.silhouette, *layer.silhouette};
    SetPaint(cr, paint, box);
    cairo_mask(cr, pattern);
  } else {
    cairo_set_source(cr, pattern);
    cairo_paint(cr);
  }
  cairo_pattern_destroy(pattern);
}

// Maps the box onto the warp's parallelogram: each point of the box goes to
// w0 + u (w1 - w0) + v (w2 - w0), where (u, v) is its place in the box from 0 to 1.
void ApplyWarp(cairo_t* cr, const Warp& warp, const PixelBox& box, int width, int height) {
  const auto px = [&](const SharePoint& p) { return std::pair{p.x * width, p.y * height}; };
  const auto [x0, y0] = px(warp[0]);
  const auto [x1, y1] = px(warp[1]);
  const auto [x2, y2] = px(warp[2]);
  const double xx = (x1 - x0) / box.w, yx = (y1 - y0) / box.w;
  const double xy = (x2 - x0) / box.h, yy = (y2 - y0) / box.h;
  cairo_matrix_t map;
  cairo_matrix_init(&map, xx, yx, xy, yy, x0 - xx * box.x - xy * box.y,
                    y0 - yx * box.x - yy * box.y);
  cairo_transform(cr, &map);
}

// Keeps only what is drawn inside the layer's clip box, when it has one.
void ClipTo(cairo_t* cr, const Layer& layer, int width, int height) {
  if (!layer.clip) return;
  const PixelBox clip = ToPixels(*layer.clip, width, height);
  cairo_rectangle(cr, clip.x, clip.y, clip.w, clip.h);
  cairo_clip(cr);
}

// Turns and mirrors what is drawn next about the centre of its box.
void TurnAbout(cairo_t* cr, const Layer& layer, const PixelBox& box) {
  cairo_translate(cr, box.cx(), box.cy());
  cairo_rotate(cr, layer.rotation * kPi / 180);
  if (layer.flip) cairo_scale(cr, -1, 1);
  cairo_translate(cr, -box.cx(), -box.cy());
}

// Clears what lies inside each shape (its box, turn and mirror as for a layer of its own).
void EraseShapes(cairo_t* cr, const std::vector<Layer>& shapes, int width, int height) {
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  for (const Layer& shape : shapes) {
    PixelBox box = ToPixels(shape.box, width, height);
    cairo_save(cr);
    TurnAbout(cr, shape, box);
    ShapePath(cr, shape, box);
    cairo_restore(cr);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// Draws one layer alone on a fresh surface, with its clip, turn and mirror applied.
Surface DrawLayerAlone(const Layer& layer, int width, int height, const SpriteLibrary& sprites) {
  Surface surface = MakeSurface(width, height);
  Context context = MakeContext(surface);
  cairo_t* cr = context.get();
  ClipTo(cr, layer, width, height);
  PixelBox box = ToPixels(layer.box, width, height);
  if (layer.warp) ApplyWarp(cr, *layer.warp, box, width, height);
  TurnAbout(cr, layer, box);
  if (layer.kind == LayerKind::Glyph || layer.kind == LayerKind::Text) {
    DrawSprite(cr, layer, box, sprites);
  } else {
    DrawShape(cr, layer, box);
  }
  cairo_identity_matrix(cr);
  cairo_reset_clip(cr);
  EraseShapes(cr, layer.erase, width, height);
  context.reset();
  TurnHue(surface, layer.hue);
  if (layer.outline) AddOutline(surface, *layer.outline, layer.outlineWidth);
  return surface;
}

}  // namespace

bool WriteSvg(const PictureJob& job, const std::string& path) {
  Surface svg(cairo_svg_surface_create(path.c_str(), job.width, job.height));
  if (cairo_surface_status(svg.get()) != CAIRO_STATUS_SUCCESS) return false;
  cairo_svg_surface_restrict_to_version(svg.get(), CAIRO_SVG_VERSION_1_1);
  {
    Context context = MakeContext(svg);
    cairo_t* cr = context.get();
    for (const Layer& layer : job.layers) {
      // The same steps as a layer drawn alone for a PNG, as vector paths: the manifest allows
      // a scalable picture no layer that needs its pixels (glyphs, outlines, shadows, hues) or
      // a group of its own (opacity).
      ClipTo(cr, layer, job.width, job.height);
      const PixelBox box = ToPixels(layer.box, job.width, job.height);
      TurnAbout(cr, layer, box);
      DrawShape(cr, layer, box);
      cairo_identity_matrix(cr);
      cairo_reset_clip(cr);
    }
  }
  cairo_surface_finish(svg.get());
  return cairo_surface_status(svg.get()) == CAIRO_STATUS_SUCCESS;
}

Surface RenderPicture(const PictureJob& job, const SpriteLibrary& sprites) {
  Surface picture = MakeSurface(job.width, job.height);
  Context context = MakeContext(picture);
  cairo_t* cr = context.get();
  for (const Layer& layer : job.layers) {
    Surface drawn = DrawLayerAlone(layer, job.width, job.height, sprites);
    if (layer.shadow) {
      SetColor(cr, *layer.shadow);
      cairo_mask_surface(cr, drawn.get(), layer.shadowX, layer.shadowY);
    }
    cairo_set_source_surface(cr, drawn.get(), 0, 0);
    cairo_paint_with_alpha(cr, layer.opacity);
  }
  return picture;
}

}  // namespace artgen
