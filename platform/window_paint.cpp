/*
 * Paints the canvas into a caller's 32-bit xRGB pixel buffer through Cairo, either whole or only
 * its damaged part. Paint remembers the last window size together with the scale and offsets that
 * fit the drawing area into it. It recomputes them only on a full repaint, and otherwise clips to
 * the damage mapped into window pixels.
 */
#include "platform/window_paint.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace pf {

WindowPainter::Rect WindowPainter::Paint(Canvas& canvas, unsigned char* pixels, int w, int h, int stride,
                                         bool everything) {
  // Taken before the early returns, so a call that paints nothing still collects the damage.
  const Canvas::Damage d = canvas.TakeDamage();
  if (w <= 0 || h <= 0) return {};
  everything = everything || w != w_ || h != h_;
  if (!everything && !d.any) return {};
  cairo_surface_t* surface = cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_RGB24, w, h, stride);
  cairo_t* cr = cairo_create(surface);
  Rect rect{0, 0, w, h};
  if (everything) {
    w_ = w;
    h_ = h;
    // The smaller ratio keeps the aspect: a window twice the area's width but 1.5 times its height
    // gets scale 1.5, and the spare width becomes side margins.
    scale_ = std::min(w / static_cast<double>(kAreaWidth), h / static_cast<double>(kAreaHeight));
    offX_ = std::floor((w - kAreaWidth * scale_) / 2);
    offY_ = std::floor((h - kAreaHeight * scale_) / 2);
    cairo_set_source_rgb(cr, 0.25, 0.25, 0.25);  // the margins beside the drawing area
    cairo_paint(cr);
  } else {
    // Only the changed part, widened to whole pixels and the antialiased edge.
    const int x0 = std::max(static_cast<int>(std::floor(offX_ + d.x0 * scale_)) - 2, 0);
    const int y0 = std::max(static_cast<int>(std::floor(offY_ + d.y0 * scale_)) - 2, 0);
    const int x1 = std::min(static_cast<int>(std::ceil(offX_ + d.x1 * scale_)) + 2, w);
    const int y1 = std::min(static_cast<int>(std::ceil(offY_ + d.y1 * scale_)) + 2, h);
    // Damage lying outside the window clamps to a zero size, which the caller treats as nothing
    // painted.
    rect = Rect{x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
    cairo_rectangle(cr, rect.x, rect.y, rect.w, rect.h);
    cairo_clip(cr);
  }
  // The translation comes after the clip, so the clip stays in window pixels.
  cairo_translate(cr, offX_, offY_);
  canvas.Render(cr, scale_);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  cairo_surface_destroy(surface);
  return rect;
}

}  // namespace pf
