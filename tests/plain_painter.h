#pragma once
// The plain painter the redraw is checked against: every operation a page keeps, drawn one by one
// in order over the ground colour, with nothing skipped, started late or stamped. It keeps its own
// list from what the canvas is told to draw (dropping what a later operation covers, one by one
// with no index), so it also checks the canvas's indexed list and its compaction.
#include <cairo.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace plain {

// Pixels as 0xRRGGBB, on a surface that goes back to a pool when the image goes: a sweep renders
// thousands of pages, and fresh memory for each cost more than the drawing.
struct Image {
  int w = 0, h = 0, stride = 0;
  std::shared_ptr<cairo_surface_t> surface;
  const unsigned char* data = nullptr;
  const uint32_t* Row(int y) const { return reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride); }
  uint32_t At(int x, int y) const { return Row(y)[x] & 0xFFFFFF; }
};

// A part of the device surface to repaint, in whole pixels (a window's damaged part); empty
// means all of it.
struct Clip {
  int x = 0, y = 0, w = 0, h = 0;
  bool Empty() const { return w <= 0 || h <= 0; }
};

// The page as a plain list, fed by the canvas it observes.
class PlainPage : public pf::CanvasObserver {
 public:
  explicit PlainPage(pf::Canvas& canvas) : canvas_(canvas) { canvas_.Observe(this); }
  ~PlainPage() override { canvas_.Observe(nullptr); }
  void Drawn(const pf::DrawOp& op) override;
  void Cleared() override;
  const std::vector<pf::DrawOp>& Live() const { return live_; }
  int Ground() const { return ground_; }

 private:
  pf::Canvas& canvas_;
  std::vector<pf::DrawOp> live_;
  int ground_ = 15;
};

// A palette colour as a pixel, 0xRRGGBB.
uint32_t Rgb(int colour);

// The surface size of the whole drawing area at `scale`.
int Width(double scale);
int Height(double scale);

// Renders with the canvas's own redraw, and with the plain painter, onto a surface of the whole
// area at `scale` that starts in a colour no page uses, so a part the redraw leaves unpainted
// shows; only `clip` is painted when it is given.
Image Redraw(const pf::Canvas& canvas, double scale, Clip clip = {});
Image Plain(const PlainPage& page, double scale, Clip clip = {});

// Where two images differ: the count of pixels, the first one and the largest difference in a
// channel.
struct Difference {
  long count = 0;
  int x = -1, y = -1;
  uint32_t a = 0, b = 0;
  int largest = 0;
};
Difference Compare(const Image& a, const Image& b);
std::string Describe(const Difference& d);

// Writes an image as PNG, so that a failing comparison can be looked at.
bool WritePng(const Image& im, const std::string& path);

// A random part of the surface at `scale`, from a few pixels to most of it.
Clip RandomClip(std::mt19937& rng, double scale);

}  // namespace plain
