#include "platform/window_paint.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pf {

WindowPainter::Rect WindowPainter::Paint(Canvas& canvas, unsigned char* pixels, int w, int h, int stride,
                                         bool everything) {
  const Canvas::Damage d = canvas.TakeDamage();
  if (w <= 0 || h <= 0) return {};
  everything = everything || w != w_ || h != h_;
  if (!everything && !d.any) return {};
  Rect rect{0, 0, w, h};
  if (everything) {
    w_ = w;
    h_ = h;
    scale_ = std::min(w / static_cast<double>(kAreaWidth), h / static_cast<double>(kAreaHeight));
    offX_ = std::floor((w - kAreaWidth * scale_) / 2);
    offY_ = std::floor((h - kAreaHeight * scale_) / 2);
  } else {
    // Only the changed part, widened to whole pixels and the antialiased edge.
    const int x0 = std::max(static_cast<int>(std::floor(offX_ + d.x0 * scale_)) - 2, 0);
    const int y0 = std::max(static_cast<int>(std::floor(offY_ + d.y0 * scale_)) - 2, 0);
    const int x1 = std::min(static_cast<int>(std::ceil(offX_ + d.x1 * scale_)) + 2, w);
    const int y1 = std::min(static_cast<int>(std::ceil(offY_ + d.y1 * scale_)) + 2, h);
    rect = Rect{x0, y0, x1 - x0, y1 - y0};
    if (rect.Empty()) return {};
  }
  // A part is painted on a copy of the whole window, in the same place, clipped to the part with
  // every shape that meets it whole, and only the part is copied to the window: cairo paints a
  // shape cut by a clip's edge, or placed elsewhere on a surface, a little differently (a glyph
  // even spills a pixel past the clip), so only that keeps the window's pixels those of one whole
  // repaint. A whole repaint is painted on the window itself.
  int cx0 = 0, cy0 = 0, cx1 = w, cy1 = h;
  unsigned char* target = pixels;
  int targetStride = stride;
  if (!everything) {
    Canvas::Damage part{true, static_cast<float>((rect.x - offX_) / scale_), static_cast<float>((rect.y - offY_) / scale_),
                        static_cast<float>((rect.x + rect.w - offX_) / scale_),
                        static_cast<float>((rect.y + rect.h - offY_) / scale_)};
    part = canvas.WithWholeShapes(part);
    cx0 = std::max(std::min(rect.x, static_cast<int>(std::floor(offX_ + part.x0 * scale_)) - 2), 0);
    cy0 = std::max(std::min(rect.y, static_cast<int>(std::floor(offY_ + part.y0 * scale_)) - 2), 0);
    cx1 = std::min(std::max(rect.x + rect.w, static_cast<int>(std::ceil(offX_ + part.x1 * scale_)) + 2), w);
    cy1 = std::min(std::max(rect.y + rect.h, static_cast<int>(std::ceil(offY_ + part.y1 * scale_)) + 2), h);
    scratch_.resize(static_cast<size_t>(w) * h * 4);
    target = scratch_.data();
    targetStride = w * 4;
  }
  cairo_surface_t* surface = cairo_image_surface_create_for_data(target, CAIRO_FORMAT_RGB24, w, h, targetStride);
  cairo_t* cr = cairo_create(surface);
  cairo_rectangle(cr, cx0, cy0, cx1 - cx0, cy1 - cy0);
  cairo_clip(cr);
  cairo_set_source_rgb(cr, 0.25, 0.25, 0.25);  // the margins beside the drawing area
  cairo_paint(cr);
  cairo_translate(cr, offX_, offY_);
  canvas.Render(cr, scale_);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  cairo_surface_destroy(surface);
  if (target != pixels) {
    for (int y = rect.y; y < rect.y + rect.h; ++y)
      std::memcpy(pixels + static_cast<size_t>(y) * stride + static_cast<size_t>(rect.x) * 4,
                  target + static_cast<size_t>(y) * targetStride + static_cast<size_t>(rect.x) * 4,
                  static_cast<size_t>(rect.w) * 4);
  }
  return rect;
}

}  // namespace pf
