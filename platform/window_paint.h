#pragma once
// What the window shows of the canvas: the drawing area scaled to fit the window with its aspect
// kept, centred between grey margins, on the window's own pixels (32-bit xRGB). Only the part of
// the page that changed is repainted; a new size, an expose or a fresh buffer repaints it all.
#include "platform/canvas.h"

namespace pf {

class WindowPainter {
 public:
  // A rectangle of window pixels.
  struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool Empty() const { return w <= 0 || h <= 0; }
  };
  // Repaints on `pixels` (`w` x `h`, `stride` bytes a row) what changed on the canvas since the
  // last call, or everything when `everything` is set or the size is new; returns the part of
  // the window it painted, empty when nothing changed.
  Rect Paint(Canvas& canvas, unsigned char* pixels, int w, int h, int stride, bool everything);

 private:
  int w_ = 0, h_ = 0;
  double scale_ = 1, offX_ = 0, offY_ = 0;  // where the drawing area lies in the window
};

}  // namespace pf
