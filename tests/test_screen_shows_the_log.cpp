// The screen a pupil gets shows what the draw log says: long random key scripts through every
// program and every item walked, each screen where the pupil stands checked against its log at
// two sizes of window; and the pages that once came out black, at points that the log has white.
#include <gtest/gtest.h>

#include <random>

#include "platform/fonts.h"
#include "tests/every_item.h"
#include "tests/harness.h"
#include "tests/log_truth.h"
#include "tests/replay_moments.h"

namespace {

// The first `count` keys of a script, as a script (what build/replay takes to stand there).
std::string FirstKeys(const std::string& script, size_t count) {
  std::string out;
  const std::vector<std::string> keys = ScriptKeys(script);
  for (size_t k = 0; k < count && k < keys.size(); ++k) out += keys[k];
  return out;
}

// A run's screens, looked at now and then at both sizes of window: each look reads the log on
// from where the last one ended, so a long run costs no more than a short one.
class Sitting {
 public:
  // Another run, with a log of its own.
  void Restart() {
    for (View& v : views_) v.page.Restart();
    read_ = 0;
  }

  // The failure texts of the screen as it stands, empty when it shows its log.
  std::string Look(const pf::Canvas& screen) {
    const std::string& log = screen.CapturedLog();
    for (size_t end; (end = log.find('\n', read_)) != std::string::npos; read_ = end + 1) {
      const truth::Op op = truth::ReadLine(log.substr(read_, end - read_));
      for (View& v : views_) v.page.Add(op);
    }
    std::string failures;
    for (View& v : views_) {
      const std::string report = v.page.Report(v.page.Check(plain::Redraw(screen, v.scale)));
      if (!report.empty()) failures += (failures.empty() ? "" : "\n") + report;
    }
    return failures;
  }

 private:
  // The page as the log has it at one size of window.
  struct View {
    explicit View(double s) : scale(s), page(s) {}
    double scale;
    truth::Page page;
  };
  View views_[2] = {View(1.0), View(1.37)};
  size_t read_ = 0;
};

TEST(ScreenShowsTheLog, WhereverAPupilStandsInLongRandomKeyScripts) {
  constexpr int kSeeds = 2;
  constexpr int kKeys = 1200;
  // Screens looked at partway, on average in each script, besides the last one of every run.
  constexpr int kStops = 12;
  constexpr long kStepCap = 200L * kKeys;
  pf::LoadFonts();
  Sitting sitting;
  for (const ProgramInfo* program : AllPrograms()) {
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
      const std::string time = "13:0" + std::to_string(seed) + ":21";
      const std::string context = std::string(program->name) + " at " + time + " seed " + std::to_string(seed);
      std::mt19937 stops(seed * 7u + program->name[0]);
      int sittingRun = -1;
      auto look = [&](const pf::Canvas& screen, int run, const std::string& runKeys, size_t used, bool over) {
        if (run != sittingRun) {
          sitting.Restart();
          sittingRun = run;
        }
        if (!over && stops() % kKeys >= kStops) return;
        EXPECT_EQ(sitting.Look(screen), "")
            << context << ", run " << run << (over ? " at its end" : "") << ", keys " << FirstKeys(runKeys, used);
      };
      const std::string keys = RandomKeys(seed * 104729u + program->name[0], kKeys);
      ASSERT_NO_FATAL_FAILURE(TypeThrough(program->name, keys, kStepCap, time, context, look));
    }
  }
}

// Every item as a pupil walks it from start-up, idling at random at its waits: the pages that
// random keys seldom reach (figures, dotted arcs, sectors, the formulas' serif letters), looked at
// now and then and where each walk ends.
TEST(ScreenShowsTheLog, OnThePagesOfEveryItem) {
  pf::LoadFonts();
  std::mt19937 rng(1901);
  Sitting sitting;
  for (const every_item::Item& item : every_item::AllItems()) {
    every_item::WalkOptions walk;
    walk.keepLog = true;
    walk.start = [&](pf::Runtime&) { sitting.Restart(); };
    walk.idle = [&](const every_item::Stop&) {
      return rng() % 6 == 0 ? 100 + static_cast<int>(rng() % 300) : static_cast<int>(rng() % 3);
    };
    walk.hook = [&](pf::Runtime& rt, const every_item::Stop& stop) {
      if (stop.key != stop.keys && rng() % 12) return;
      EXPECT_EQ(sitting.Look(rt.canvas()), "") << item.what << ", key " << stop.key;
    };
    every_item::WalkItem(item, walk);
  }
}

// Pages that came out black after a pupil had pressed keys at a wait long enough for the page's
// erase to move to the head of the display list. The log was right all along: the pixels at
// points that the last page erase painted white, and that nothing has touched since, must be
// white; and the item menu that ends the item must read black on white.
TEST(ScreenShowsTheLog, PagesErasedWhiteStayWhiteAfterALongWait) {
  pf::LoadFonts();
  using replay::Repeat;
  struct Case {
    const char* program;
    std::string keys;
    std::vector<pf::Point> ground;
    bool itemMenu;
  } cases[] = {
      {"pelliq", "5{enter}2{enter}abcdefghijklm", {{1400, 500}, {700, 860}}, false},  // 問2's answers
      {"pelliq", "2{enter}1{enter}" + Repeat("x", 6), {{1400, 500}, {700, 860}}, false},
      {"pelliq", "2{enter}3{enter}" + Repeat("x", 6), {{1400, 500}, {700, 860}}, false},
      {"pelliq", "4{enter}1{enter}" + Repeat("x", 8), {{1400, 500}, {700, 860}}, false},
      {"pelliq", "3{enter}3{enter}x0{enter}x0{enter}", {{1400, 500}, {700, 860}}, false},
      {"pelliq", "4{enter}6{enter}" + Repeat("x", 7), {{1400, 500}, {20, 500}}, false},  // round the worked page
      // Left of x 785 from the 31st key until the item ends, and then under its item menu.
      {"lirrow", "2{enter}7{enter}" + Repeat("x", 31), {{20, 500}, {600, 800}}, false},
      {"lirrow", "2{enter}7{enter}" + Repeat("x", 92), {{20, 500}, {600, 800}}, true},
  };
  for (const Case& c : cases) {
    const std::string at = std::string(c.program) + " " + c.keys;
    Headless h(c.keys);
    h.rt.SetTimeOfDay("12:00:00");
    ASSERT_EQ(FindProgram(c.program)->run(h.rt).end, RunEnd::kWaiting) << at;
    const std::vector<std::string> log = h.LogLines();
    for (double scale : {1.0, 1.37}) {
      const plain::Image screen = plain::Redraw(h.rt.canvas(), scale);
      auto pixel = [&](float x, float y) {
        return screen.At(static_cast<int>(x * scale), static_cast<int>(y * scale));
      };
      const truth::Page page(log, scale);
      for (const pf::Point& p : c.ground) {
        const truth::Op* last = page.LastToTouch(p.x, p.y);
        ASSERT_TRUE(last && last->kind == truth::Op::kFill && last->fillColour == 15 && page.Inside(*last, p.x, p.y))
            << at << ": the log has the white page at " << p.x << ", " << p.y;
        EXPECT_EQ(pixel(p.x, p.y), 0xFFFFFFu) << at << ": the page at " << p.x << ", " << p.y << " at scale " << scale;
      }
      if (!c.itemMenu) continue;
      // The item menu's line, a glyph to a cell of 16 units at y 666, each on the white page.
      const int from = replay::Last(log, replay::kItemLine);
      ASSERT_GT(from, replay::Last(log, replay::kKeyWaitBox)) << at << ": the item menu stands after the item";
      int glyphs = 0, ink = 0;
      for (size_t i = from; i < log.size(); ++i) {
        const truth::Op glyph = truth::ReadLine(log[i]);
        if (glyph.kind != truth::Op::kText || glyph.y1 != 666 || glyph.colour != 0) continue;
        ++glyphs;
        const float x = glyph.x1, y = glyph.y1;
        int white = 0, cell = 0;
        for (float yy = y; yy < y + 16; yy += 1 / static_cast<float>(scale))
          for (float xx = x; xx < x + 16; xx += 1 / static_cast<float>(scale)) {
            const uint32_t v = pixel(xx, yy);
            ++cell;
            white += v == 0xFFFFFF;
            ink += v == 0x000000;
          }
        EXPECT_GT(white * 10, cell) << at << ": the page round the item menu's glyph at x " << x << " at scale "
                                    << scale;
      }
      EXPECT_GE(glyphs, 40) << at;
      EXPECT_GT(ink, 40 * 16) << at << ": the item menu's glyphs in black at scale " << scale;
    }
  }
}

}  // namespace
