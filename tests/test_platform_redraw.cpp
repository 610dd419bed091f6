// The redraw paints what the plain painter paints: every operation the page keeps, one by one in
// order over the ground, whatever the display list went through (repaints in place, covering
// fills, compaction) and whatever part of the surface is repainted, at any scale.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "platform/canvas.h"
#include "platform/text.h"
#include "tests/every_item.h"
#include "tests/plain_painter.h"

namespace {

// Pixman rounds the two terms of a partly covered pixel's blend apart, so painting a colour over
// itself (what a skipped erase or a covering fill's one paint stands for) can move a channel by 1.
constexpr int kRounding = 1;

// Draws the kinds of thing a lesson page draws, at random: page erases and partial ones, cells
// and bars, strokes, dotted arcs, discs, texts in the three faces, and repaints in place of what
// it drew before (the erase by redrawing in white, the blinking cursor).
class RandomPage {
 public:
  RandomPage(pf::Canvas& canvas, unsigned seed) : c_(canvas), rng_(seed) {}

  void Step() {
    const int kind = Pick(100);
    const Shape s = NewShape();
    if (kind < 3) Erase(-10, -10, 1760, 1300, Pick(4) == 0 ? 0 : 15, Pick(6) == 0 ? Colour() : 15);
    else if (kind < 12) Erase(X(), Y(), X(), Y(), 15, 15);
    else if (kind < 20) Keep([this, s](int k) { Pen(s); c_.Fill(s.x1, s.y1, s.x2, s.y2, k, s.fill); });
    else if (kind < 28) Keep([this, s](int k) { Pen(s); c_.Line(s.x1, s.y1, s.x2, s.y2, k); });
    else if (kind < 32) Keep([this, s](int k) { Pen(s); c_.Box(s.x1, s.y1, s.x2, s.y2, k); });
    else if (kind < 40) DottedArc();
    else if (kind < 44) Keep([this, s](int k) { Pen(s); c_.Circle(s.x1, s.y1, s.r, k, s.filled); });
    else if (kind < 47) Keep([this, s](int k) { Pen(s); c_.Disc(s.x1, s.y1, s.r, k, s.fill); });
    else if (kind < 50) Keep([this, s](int k) { Pen(s); c_.Arc(s.x1, s.y1, s.r, s.start, s.end, k); });
    else if (kind < 52) Keep([this, s](int k) { Pen(s); c_.Sector(s.x1, s.y1, s.r, s.start, s.end, k, s.fill); });
    else if (kind < 56) Keep([this, s](int k) { Pen(s); c_.Poly(s.points, k); });
    else if (kind < 58) Keep([this, s](int k) { Pen(s); c_.FilledPoly(s.points, k, s.fill); });
    else if (kind < 80) Keep([this, s](int k) { Font(s); c_.Text(s.x1, s.y1, s.magH, s.magV, k, s.text); });
    else if (kind < 92) Again();
    else Blink();
  }

 private:
  // The parameters of one shape, drawn at random; its drawing keeps a copy.
  struct Shape {
    float x1, y1, x2, y2, r, start, end, pen, size, magH, magV;
    bool filled, bold, italic;
    int fill;
    std::vector<pf::Point> points;
    std::string face, text;
  };
  Shape NewShape() {
    Shape s;
    s.x1 = X(); s.y1 = Y(); s.x2 = X(); s.y2 = Y();
    if (Pick(3) == 0) { s.x2 = s.x1 + Pick(40); s.y2 = s.y1 + Pick(40); }
    s.r = Pick(4) == 0 ? Real(0.5f, 3) : Real(1, 120);
    s.start = Real(0, 1); s.end = Real(0, 1);
    s.filled = Pick(2) == 0;
    s.fill = Colour();
    s.pen = static_cast<float>(1 + Pick(12));
    for (int i = 0, n = 3 + Pick(5); i < n; ++i) s.points.push_back({s.x1 + Real(-150, 150), s.y1 + Real(-150, 150)});
    static const char* const faces[] = {"ゴシック", "ｺﾞｼｯｸ", "Times New Roman", "MT Extra"};
    s.face = pf::J(faces[Pick(4)]);
    s.size = static_cast<float>(8 + Pick(20));
    s.bold = Pick(2) == 0;
    s.italic = Pick(3) == 0;
    s.magH = static_cast<float>(1 + Pick(4));
    s.magV = static_cast<float>(1 + Pick(6));
    static const char* const texts[] = {"－５＋３", "(-4)", "x", "表ソ", "①例１", "ﾀ3/4ﾀ", "y", "約分する。", "÷×", "a^2"};
    s.text = pf::J(texts[Pick(10)]);
    return s;
  }
  void Pen(const Shape& s) { c_.State().penWidth = s.pen; }
  void Font(const Shape& s) {
    c_.State().fontName = s.face;
    c_.State().fontSize = s.size;
    c_.State().bold = s.bold;
    c_.State().italic = s.italic;
  }
  // Draws a shape now and keeps it, to be drawn again in place later.
  void Keep(std::function<void(int)> draw) {
    draw(Colour());
    drawn_.push_back(std::move(draw));
    if (drawn_.size() > 400) drawn_.erase(drawn_.begin());
  }
  void Erase(float x1, float y1, float x2, float y2, int border, int fill) {
    c_.State().penWidth = static_cast<float>(1 + Pick(5));
    c_.Fill(x1, y1, x2, y2, border, fill);
  }
  // A shape drawn before, again in place: in white (an erase), in another colour, or the same.
  void Again() {
    if (drawn_.empty()) return;
    const auto& draw = drawn_[Pick(static_cast<int>(drawn_.size()))];
    draw(Pick(2) == 0 ? 15 : Colour());
  }
  void Blink() {
    const float x = X(), y = Y();
    c_.State().penWidth = 5;
    for (int i = 0, n = 20 + Pick(300); i < n; ++i) {
      c_.Circle(x, y, 4, 5, true);
      c_.Circle(x, y, 4, 15, true);
    }
  }
  void DottedArc() {
    const float x = X(), y = Y(), r = Real(20, 300), from = Real(0, 1), to = from + Real(0.05f, 0.5f);
    const int colour = Colour();
    c_.State().penWidth = static_cast<float>(3 + Pick(3));
    for (float t = from; t < to; t += 0.004f)
      c_.Circle(x + r * std::cos(6.2831853f * t), y + r * std::sin(6.2831853f * t), 0.5f, colour, true);
  }

  int Pick(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
  float Real(float a, float b) { return a + (b - a) * static_cast<float>(rng_() % 100000) / 100000.0f; }
  // Positions between whole units and now and then beyond the area's edges.
  float X() { return Real(-60, 1500) + (Pick(2) ? 0.0f : 0.5f); }
  float Y() { return Real(-60, 960) + (Pick(2) ? 0.0f : 0.25f); }
  int Colour() { return Pick(16); }

  pf::Canvas& c_;
  std::mt19937 rng_;
  std::vector<std::function<void(int)>> drawn_;
};

// Renders the page both ways at `scale`, over `clip`, and says where they differ.
::testing::AssertionResult SamePixels(const pf::Canvas& canvas, const plain::PlainPage& page, double scale,
                                      plain::Clip clip) {
  const plain::Difference d =
      plain::Compare(plain::Redraw(canvas, scale, clip), plain::Plain(page, scale, clip), kRounding);
  if (d.count == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "at scale " << scale << ", part " << clip.x << "," << clip.y << " "
                                       << clip.w << "x" << clip.h << ": " << plain::Describe(d);
}

TEST(Redraw, PaintsWhatThePlainPainterPaintsOverRandomPages) {
  const double scales[] = {1, 1.37, 2};
  for (unsigned seed = 1; seed <= 6; ++seed) {
    pf::Canvas canvas;
    plain::PlainPage page(canvas);
    RandomPage random(canvas, seed);
    std::mt19937 rng(seed * 7u);
    int compactions = 0;
    // Looked at after a random number of steps, from the first ones on: the page before its first
    // erase, just after one, and long after.
    for (int step = 0, check = 0; step < 4000; ++check) {
      for (int n = 1 + static_cast<int>(rng() % (rng() % 2 ? 300 : 20)); n > 0; --n, ++step) {
        const size_t before = canvas.Operations().size();
        random.Step();
        compactions += canvas.Operations().size() < before;
      }
      const double scale = scales[rng() % 3];
      // Damaged parts of a window, and now and then the whole page.
      for (int part = 0; part < 3; ++part)
        ASSERT_TRUE(SamePixels(canvas, page, scale, plain::RandomClip(rng, scale))) << "seed " << seed << " check " << check;
      if (check % 4 == 0) ASSERT_TRUE(SamePixels(canvas, page, scale, {})) << "seed " << seed << " check " << check;
    }
    EXPECT_GE(compactions, 3) << "seed " << seed << ": the pages must cross the compaction several times";
  }
}

// Every page of every item of the five programs, at every key wait, as a pupil walks it from
// start-up: the whole page at the window's usual size and a damaged part at another scale, with
// the pupil idling at random at the waits, so that the blinking cursor compacts the list at
// moments no lesson chooses.
TEST(Redraw, PaintsWhatThePlainPainterPaintsOnEveryPageOfEveryItem) {
  std::mt19937 rng(2026);
  long stops = 0;
  for (const every_item::Item& item : every_item::AllItems()) {
    std::unique_ptr<plain::PlainPage> page;
    every_item::WalkOptions walk;
    walk.start = [&](pf::Runtime& rt) { page = std::make_unique<plain::PlainPage>(rt.canvas()); };
    walk.idle = [&](const every_item::Stop&) { return rng() % 6 == 0 ? 100 + static_cast<int>(rng() % 300) : static_cast<int>(rng() % 3); };
    walk.hook = [&](pf::Runtime& rt, const every_item::Stop& stop) {
      ++stops;
      const double scale = rng() % 2 ? 1.37 : 2;
      EXPECT_TRUE(SamePixels(rt.canvas(), *page, 1, {})) << item.what << ", key " << stop.key;
      EXPECT_TRUE(SamePixels(rt.canvas(), *page, scale, plain::RandomClip(rng, scale))) << item.what << ", key " << stop.key;
      if (stops % 8 == 0) EXPECT_TRUE(SamePixels(rt.canvas(), *page, scale, {})) << item.what << ", key " << stop.key;
    };
    every_item::WalkItem(item, walk);
    if (HasFailure()) return;
  }
}

}  // namespace
