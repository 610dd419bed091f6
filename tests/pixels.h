#pragma once
// A page as the pupil gets it: the canvas rendered onto an image at a scale, its pixels read as
// 0xRRGGBB, and the palette's colours in the same form.
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/canvas.h"

struct Pixels {
  int w = 0, h = 0;
  std::vector<uint32_t> px;  // as the image holds them: the byte above the colour is unused
  uint32_t At(int x, int y) const { return px[static_cast<size_t>(y) * w + x] & 0xFFFFFF; }
};

// Renders the page at `scale`, or only its top-left part of `width` by `height` units, into `p`,
// reusing its pixels' memory: on this machine a fresh page of memory cost more than the drawing.
inline void RenderInto(const pf::Canvas& c, double scale, Pixels* p, float width = pf::kAreaWidth,
                       float height = pf::kAreaHeight) {
  p->w = static_cast<int>(std::lround(width * scale));
  p->h = static_cast<int>(std::lround(height * scale));
  p->px.resize(static_cast<size_t>(p->w) * p->h);
  std::memset(p->px.data(), 0, p->px.size() * sizeof p->px[0]);
  cairo_surface_t* surf = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(p->px.data()),
                                                              CAIRO_FORMAT_RGB24, p->w, p->h, p->w * 4);
  cairo_t* cr = cairo_create(surf);
  c.Render(cr, scale);
  cairo_destroy(cr);
  cairo_surface_flush(surf);
  cairo_surface_destroy(surf);
}

inline Pixels Render(const pf::Canvas& c, double scale = 1.0, float width = pf::kAreaWidth,
                     float height = pf::kAreaHeight) {
  Pixels p;
  RenderInto(c, scale, &p, width, height);
  return p;
}

// A palette colour as a pixel.
inline uint32_t Colour(int k) {
  double r, g, b;
  pf::PaletteRgb(k, &r, &g, &b);
  return (static_cast<uint32_t>(std::lround(r * 255)) << 16) | (static_cast<uint32_t>(std::lround(g * 255)) << 8) |
         static_cast<uint32_t>(std::lround(b * 255));
}
