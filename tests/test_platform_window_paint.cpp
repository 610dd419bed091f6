// The window's pixels: what the repaints of only the changed parts build up, while a program draws
// and waits, is one whole repaint of the same page, whatever the window's size.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "platform/window_paint.h"
#include "tests/every_item.h"

namespace {

// A window's own pixel buffer (32-bit xRGB), as the window library hands it to the painter.
struct Buffer {
  int w = 0, h = 0, stride = 0;
  std::vector<unsigned char> pixels;
  void Resize(int width, int height) {
    w = width, h = height, stride = width * 4;
    pixels.assign(static_cast<size_t>(stride) * height, 0x5A);  // what a fresh window holds
  }
  const uint32_t* Row(int y) const { return reinterpret_cast<const uint32_t*>(pixels.data() + static_cast<size_t>(y) * stride); }
};

// Where the window differs from a whole repaint: the count and the first such pixel.
::testing::AssertionResult SameWindow(const Buffer& shown, const Buffer& whole) {
  long count = 0;
  int fx = -1, fy = -1;
  for (int y = 0; y < shown.h; ++y) {
    if (std::memcmp(shown.Row(y), whole.Row(y), static_cast<size_t>(shown.w) * 4) == 0) continue;
    for (int x = 0; x < shown.w; ++x)
      if (((shown.Row(y)[x] ^ whole.Row(y)[x]) & 0xFFFFFF) != 0 && count++ == 0) fx = x, fy = y;
  }
  if (count == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << count << " pixels differ in a " << shown.w << " x " << shown.h
                                       << " window, first at (" << fx << ", " << fy << "): " << std::hex
                                       << (shown.Row(fy)[fx] & 0xFFFFFF) << " shown, " << (whole.Row(fy)[fx] & 0xFFFFFF)
                                       << " in a whole repaint";
}

// Window sizes a classroom meets: wider or taller than the page, and the page's own size twice.
const int kSizes[][2] = {{1440, 900}, {1280, 1024}, {1366, 768}, {1917, 1081}, {2880, 1800}, {801, 599}};

// The window as the pupil sees it, and beside it the same window repainted whole at every look.
struct Screen {
  Buffer shown, whole;
  pf::WindowPainter painter, wholePainter;
  bool resized = false;

  void Resize(std::mt19937& rng) {
    const auto& size = kSizes[rng() % (sizeof kSizes / sizeof kSizes[0])];
    shown.Resize(size[0], size[1]);
    whole.Resize(size[0], size[1]);
    resized = true;  // the window says so, as it does for every resize
  }
  void Present(pf::Canvas& canvas, bool everything) {
    painter.Paint(canvas, shown.pixels.data(), shown.w, shown.h, shown.stride, everything || resized);
    resized = false;
  }
  ::testing::AssertionResult Look(pf::Canvas& canvas) {
    // The whole repaint takes the canvas's changes: the window has shown them all already.
    wholePainter.Paint(canvas, whole.pixels.data(), whole.w, whole.h, whole.stride, true);
    return SameWindow(shown, whole);
  }
};

// A walk whose window repaints the changed part now and then while the program draws (as the
// window does once a frame), always before it waits, and now and then all of it (an expose) or at
// a new size (a resize). The window is looked at when the pupil types the next key, after however
// long the pupil idled, and where the walk ends.
class PaintingWalk : public every_item::WalkBackend {
 public:
  PaintingWalk(const every_item::Item& item, Screen& screen, std::mt19937& rng, every_item::IdlePolls idle)
      : WalkBackend(item, {}, std::move(idle)), item_(item), screen_(screen), rng_(rng) {
    screen_.resized = true;  // a new program, a new window
  }
  void Service(pf::Runtime& rt, bool waiting) override {
    if (!waiting) {
      if (rng_() % 25 == 0) screen_.Present(rt.canvas(), false);
      return WalkBackend::Service(rt, false);
    }
    if (rng_() % 40 == 0) screen_.Resize(rng_);
    screen_.Present(rt.canvas(), rng_() % 30 == 0);
    const size_t left = KeysLeft();
    if (left == 0) Look(rt);
    WalkBackend::Service(rt, true);
    if (KeysLeft() < left) Look(rt);
  }

 private:
  void Look(pf::Runtime& rt) { EXPECT_TRUE(screen_.Look(rt.canvas())) << item_.what << ", key " << ++keys_; }

  const every_item::Item& item_;
  Screen& screen_;
  std::mt19937& rng_;
  int keys_ = 0;
};

TEST(WindowPaint, TheChangedPartsBuildUpOneWholeRepaintOnEveryPageOfEveryItem) {
  std::mt19937 rng(1213);
  Screen screen;
  screen.Resize(rng);
  for (const every_item::Item& item : every_item::AllItems()) {
    PaintingWalk backend(item, screen, rng, [&](const every_item::Stop&) {
      return rng() % 6 == 0 ? 100 + static_cast<int>(rng() % 300) : static_cast<int>(rng() % 3);
    });
    every_item::RunWalk(item, backend);
    if (HasFailure()) return;
  }
}

}  // namespace
