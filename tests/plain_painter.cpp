/*
 * Keeps the plain painter's page from what the canvas reports, and paints either that page or the
 * canvas's own redraw onto pooled surfaces that start in a colour outside the palette. Drawn drops
 * every earlier operation the new one covers before appending it, and Cleared empties the list.
 * PaintOn fills the surface, applies the optional clip, then runs the given painter. Compare then
 * scans two such images row by row.
 */
#include "tests/plain_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>

namespace plain {

void PlainPage::Drawn(const pf::DrawOp& op) {
  // A linear scan with no index; what remains stays in painting order, which Plain relies on when
  // it draws the list.
  std::erase_if(live_, [&](const pf::DrawOp& earlier) { return pf::Covers(op, earlier); });
  live_.push_back(op);
}

void PlainPage::Cleared() {
  live_.clear();
  // After a clear the ground is colour 0, not the 15 a new page starts with.
  ground_ = 0;
}

uint32_t Rgb(int colour) {
  double r, g, b;
  pf::PaletteRgb(colour, &r, &g, &b);
  return (static_cast<uint32_t>(std::lround(r * 255)) << 16) | (static_cast<uint32_t>(std::lround(g * 255)) << 8) |
         static_cast<uint32_t>(std::lround(b * 255));
}

int Width(double scale) { return static_cast<int>(std::lround(pf::kAreaWidth * scale)); }
int Height(double scale) { return static_cast<int>(std::lround(pf::kAreaHeight * scale)); }

namespace {

// No palette colour: what the redraw leaves unpainted keeps it.
constexpr uint32_t kUnpainted = 0x13579B;

// Surfaces of each size not in use, given back to cairo when the program ends (the sanitizer
// builds count what is still held then as leaked).
struct SurfacePool {
  std::map<std::pair<int, int>, std::vector<cairo_surface_t*>> free;
  ~SurfacePool() {
    for (auto& [size, surfaces] : free)
      for (cairo_surface_t* s : surfaces) cairo_surface_destroy(s);
  }
};
// A function-local static, so the pool is built on first use and its destructor hands every idle
// surface back to cairo at exit.
std::map<std::pair<int, int>, std::vector<cairo_surface_t*>>& Pool() {
  static SurfacePool pool;
  return pool.free;
}

std::shared_ptr<cairo_surface_t> Surface(int w, int h) {
  std::vector<cairo_surface_t*>& free = Pool()[{w, h}];
  cairo_surface_t* surf;
  if (free.empty()) {
    surf = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  } else {
    surf = free.back();
    free.pop_back();
  }
  // The deleter returns the surface to the free list of its size instead of destroying it.
  return std::shared_ptr<cairo_surface_t>(surf, [w, h](cairo_surface_t* s) { Pool()[{w, h}].push_back(s); });
}

template <typename Paint>
Image PaintOn(double scale, Clip clip, Paint paint) {
  Image im;
  im.w = Width(scale);
  im.h = Height(scale);
  im.surface = Surface(im.w, im.h);
  cairo_t* cr = cairo_create(im.surface.get());
  cairo_set_source_rgb(cr, ((kUnpainted >> 16) & 255) / 255.0, ((kUnpainted >> 8) & 255) / 255.0,
                       (kUnpainted & 255) / 255.0);
  // Painted before the clip is set, so a reused surface loses its old pixels and everything
  // outside the clip shows kUnpainted.
  cairo_paint(cr);
  if (!clip.Empty()) {
    cairo_rectangle(cr, clip.x, clip.y, clip.w, clip.h);
    cairo_clip(cr);
  }
  paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(im.surface.get());
  // Read after the flush; the pointer stays valid only while im.surface holds the surface.
  im.data = cairo_image_surface_get_data(im.surface.get());
  im.stride = cairo_image_surface_get_stride(im.surface.get());
  return im;
}

}  // namespace

Image Redraw(const pf::Canvas& canvas, double scale, Clip clip) {
  return PaintOn(scale, clip, [&](cairo_t* cr) { canvas.Render(cr, scale); });
}

Image Plain(const PlainPage& page, double scale, Clip clip) {
  return PaintOn(scale, clip, [&](cairo_t* cr) {
    // Plain applies the scale itself, while canvas.Render takes it as an argument.
    cairo_scale(cr, scale, scale);
    pf::ClipToArea(cr);
    double r, g, b;
    pf::PaletteRgb(page.Ground(), &r, &g, &b);
    cairo_set_source_rgb(cr, r, g, b);
    cairo_paint(cr);
    for (const pf::DrawOp& op : page.Live()) pf::DrawOperation(cr, op);
  });
}

Difference Compare(const Image& a, const Image& b) {
  Difference d;
  if (a.w != b.w || a.h != b.h) {
    // A count of -1 marks differing sizes, which Describe reports as such.
    d.count = -1;
    return d;
  }
  for (int y = 0; y < a.h; ++y) {
    // Whole rows are compared as bytes, the unused top byte included; only rows that differ are
    // scanned pixel by pixel.
    if (std::memcmp(a.Row(y), b.Row(y), static_cast<size_t>(a.w) * 4) == 0) continue;
    for (int x = 0; x < a.w; ++x) {
      const uint32_t p = a.At(x, y), q = b.At(x, y);
      if (p == q) continue;
      int most = 0;
      // The largest channel gap: 0xFF0000 against 0xF00010 gives 15, 0 and 16, so 16.
      for (int shift : {0, 8, 16}) most = std::max(most, std::abs(static_cast<int>((p >> shift) & 255) - static_cast<int>((q >> shift) & 255)));
      d.largest = std::max(d.largest, most);
      // Only the first differing pixel, in row order, is kept.
      if (d.count++ == 0) {
        d.x = x;
        d.y = y;
        d.a = p;
        d.b = q;
      }
    }
  }
  return d;
}

std::string Describe(const Difference& d) {
  std::ostringstream out;
  if (d.count < 0) return "sizes differ";
  out << d.count << " pixels differ";
  if (d.count > 0)
    out << ", first at (" << d.x << ", " << d.y << "): " << std::hex << d.a << " against " << d.b << std::dec;
  out << "; largest difference " << d.largest;
  return out.str();
}

bool WritePng(const Image& im, const std::string& path) {
  return cairo_surface_write_to_png(im.surface.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

Clip RandomClip(std::mt19937& rng, double scale) {
  const int w = Width(scale), h = Height(scale);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  Clip c;
  // Half the time the width is drawn from 1 to the full width, otherwise from 1 to 200.
  c.w = 1 + pick(pick(2) ? w : 200);
  c.h = 1 + pick(pick(2) ? h : 200);
  // The corner is picked so that the clip fits: with w 1440 and c.w 100, x lies in 0 to 1340.
  c.x = pick(w - c.w + 1);
  c.y = pick(h - c.h + 1);
  return c;
}

}  // namespace plain
