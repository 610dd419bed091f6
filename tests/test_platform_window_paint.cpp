// The window's pixels: what the repaints of only the changed parts build up, while a program draws
// and waits, is one whole repaint of the same page, whatever the window's size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <random>
#include <vector>

#include "platform/window_paint.h"
#include "tests/every_item.h"
#include "tests/harness.h"
#include "tests/log_truth.h"
#include "tests/replay_moments.h"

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

// A pupil at the real window: the program is serviced as the window services it, presenting the
// changed part every time, idling at a wait for `idle` polls before the key of that index (the
// window polls about ten times a second while the entry's cursor blinks) and resized before the
// key `resizeAt`.
class PupilAtTheWindow : public pf::HeadlessBackend {
 public:
  PupilAtTheWindow(Screen& screen, std::map<size_t, int> idle, size_t resizeAt, std::mt19937& rng)
      : screen_(screen), idle_(std::move(idle)), resizeAt_(resizeAt), rng_(rng) {}
  void Service(pf::Runtime& rt, bool waiting) override {
    screen_.Present(rt.canvas(), false);
    if (!waiting) return HeadlessBackend::Service(rt, false);
    if (key_ == resizeAt_ && !resized_) {
      screen_.Resize(rng_);
      resized_ = true;
      screen_.Present(rt.canvas(), false);
    }
    if (idle_[key_]-- > 0) return HeadlessBackend::Service(rt, false);
    ++key_;
    HeadlessBackend::Service(rt, true);
  }

 private:
  Screen& screen_;
  std::map<size_t, int> idle_;
  size_t resizeAt_;
  std::mt19937& rng_;
  size_t key_ = 0;
  bool resized_ = false;
};

// What pupils saw in the window: after ten seconds at the main menu the menu panel and the aims
// page stayed behind the next page; the fraction-division drill's second pass came over the first;
// after a resize the page was the margins' grey under black text. The log has the white page at
// these points, and the window must show it there.
TEST(WindowPaint, PagesErasedWhiteStayWhiteInTheWindow) {
  using replay::Repeat;
  struct Case {
    const char* what;
    const char* program;
    std::string keys;
    std::map<size_t, int> idle;
    size_t resizeAt;
    std::vector<pf::Point> ground;
  } cases[] = {
      {"ten seconds at the main menu, then unit 2 item 1", "pelliq", "2{enter}1{enter}" + Repeat("x", 14), {{0, 100}},
       size_t(-1), {{1400, 500}, {700, 860}}},
      {"the fraction-division drill's second pass", "pelliq", "4{enter}4{enter}" + Repeat("x", 7) + "2{enter}" + Repeat("x", 3),
       {{4, 30}, {12, 200}}, size_t(-1), {{1400, 500}, {700, 860}}},
      {"a resize during unit 2 item 3", "pelliq", "2{enter}3{enter}" + Repeat("x", 10), {{6, 150}}, 8,
       {{1400, 500}, {700, 860}}},
  };
  std::mt19937 rng(4);
  for (const Case& c : cases) {
    Screen screen;
    screen.Resize(rng);
    PupilAtTheWindow backend(screen, c.idle, c.resizeAt, rng);
    std::string error;
    ASSERT_TRUE(backend.SetScript(c.keys, &error)) << error;
    pf::Runtime rt(&backend);
    rt.SetTimeOfDay("12:00:00");
    rt.canvas().CaptureLog(true);
    ASSERT_EQ(FindProgram(c.program)->run(rt).end, RunEnd::kWaiting) << c.what;
    screen.Present(rt.canvas(), false);
    const truth::Page page(LogLinesOf(rt.canvas().CapturedLog()), 1);
    const double scale = std::min(screen.shown.w / 1440.0, screen.shown.h / 900.0);
    const double offX = std::floor((screen.shown.w - 1440 * scale) / 2), offY = std::floor((screen.shown.h - 900 * scale) / 2);
    for (const pf::Point& p : c.ground) {
      const truth::Op* last = page.LastToTouch(p.x, p.y);
      ASSERT_TRUE(last && last->kind == truth::Op::kFill && last->fillColour == 15 && page.Inside(*last, p.x, p.y))
          << c.what << ": the log has the white page at " << p.x << ", " << p.y;
      const int x = static_cast<int>(offX + p.x * scale), y = static_cast<int>(offY + p.y * scale);
      EXPECT_EQ(screen.shown.Row(y)[x] & 0xFFFFFF, 0xFFFFFFu)
          << c.what << ": the window at " << p.x << ", " << p.y << " (" << screen.shown.w << " x " << screen.shown.h << ")";
    }
    EXPECT_TRUE(screen.Look(rt.canvas())) << c.what;
  }
}

}  // namespace
