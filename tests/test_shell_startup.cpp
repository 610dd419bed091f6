// Start-up and the error screen: the drawing defaults, the first values and the arrays, and every
// runtime error ending on one message at (288,432) that stays until the window is closed.
#include <gtest/gtest.h>

#include <functional>

#include "platform/arrays.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "render/say.h"
#include "shell/startup.h"
#include "tests/harness.h"

using pf::J;

TEST(StartProgram, SetsTheDrawingDefaultsAndTheFirstValues) {
  Started<> t("", "12:34:56");
  const pf::DrawState& d = t.rt.DrawSettings();
  EXPECT_EQ(d.fontName, J("ｺﾞｼｯｸ"));
  EXPECT_EQ(d.fontSize, 16);
  EXPECT_EQ(d.penWidth, 3);
  EXPECT_EQ(t.s.YMOTO, 4);
  EXPECT_EQ(t.s.Y5, 1056);
  EXPECT_EQ(t.s.Y6, 648);
  EXPECT_EQ(t.s.ENZAN, 102);
  // Start-up draws nothing: the main menu paints the first page.
  EXPECT_TRUE(t.Log().empty()) << t.Log();
  // Globals that start-up leaves alone start at 0 and empty.
  EXPECT_EQ(t.s.AINP, 0);
  EXPECT_TRUE(t.s.DS2_s.empty());
}

TEST(StartProgram, SeedsTheSameNumbersForTheSameSum) {
  // 01:02:03 and 03:02:01 both sum to 6: the same seed, the same random numbers.
  Started<> a("", "01:02:03"), b("", "03:02:01"), c("", "01:02:04");
  const float ra = a.rt.Rnd(), rb = b.rt.Rnd(), rc = c.rt.Rnd();
  EXPECT_EQ(ra, rb);
  EXPECT_NE(ra, rc);
  // Reseeding repeats start-up's seeding.
  a.rt.SetTimeOfDay("00:00:06");
  ReseedRandomNumbers(a.s);
  EXPECT_EQ(a.s.ENZAN, 6);
  EXPECT_EQ(a.rt.Rnd(), ra);
}

TEST(StartProgram, DimensionsTheSharedArraysFromZeroToTheirBound) {
  Started<> t;
  auto& s = t.s;
  struct One { const char* name; std::function<void(float)> touch; int bound; } ones[] = {
      {"TITLE$()", [&](float i) { s.TITLE_sa(i) = "x"; }, 40}, {"F!()", [&](float i) { s.F_a(i) = 1; }, 40},
      {"A1$()", [&](float i) { s.A1_sa(i) = "x"; }, 80},       {"T!()", [&](float i) { s.T_a(i) = 1; }, 80},
      {"GY5!()", [&](float i) { s.GY5_a(i) = 1; }, 50},        {"t0014!()", [&](float i) { s.t0014_a(i) = 1; }, 50},
      {"Q!()", [&](float i) { s.Q_a(i) = 1; }, 10},            {"CC!()", [&](float i) { s.CC_a(i) = 1; }, 10},
      {"X$()", [&](float i) { s.X_sa(i) = "x"; }, 20},         {"Y$()", [&](float i) { s.Y_sa(i) = "x"; }, 20},
      {"SAIGO$()", [&](float i) { s.SAIGO_sa(i) = "x"; }, 10}, {"GX3!()", [&](float i) { s.GX3_a(i) = 1; }, 40},
      {"GY3!()", [&](float i) { s.GY3_a(i) = 1; }, 40},
  };
  for (const auto& a : ones) {
    SCOPED_TRACE(a.name);
    EXPECT_NO_THROW(a.touch(0));
    EXPECT_NO_THROW(a.touch(static_cast<float>(a.bound)));
    EXPECT_THROW(a.touch(static_cast<float>(a.bound + 1)), pf::RuntimeError);
    EXPECT_THROW(a.touch(-1), pf::RuntimeError);
  }
  struct Two { const char* name; std::function<void(float, float)> touch; int bound1, bound2; } twos[] = {
      {"KASANARIY$()", [&](float i, float j) { s.KASANARIY_sa(i, j) = "x"; }, 2, 5},
      {"R1A!()", [&](float i, float j) { s.R1A_a(i, j) = 1; }, 2, 10},
  };
  for (const auto& a : twos) {
    SCOPED_TRACE(a.name);
    EXPECT_NO_THROW(a.touch(0, 0));
    EXPECT_NO_THROW(a.touch(static_cast<float>(a.bound1), static_cast<float>(a.bound2)));
    EXPECT_THROW(a.touch(static_cast<float>(a.bound1 + 1), 0), pf::RuntimeError);
    EXPECT_THROW(a.touch(0, static_cast<float>(a.bound2 + 1)), pf::RuntimeError);
  }
}

namespace {

// A program whose main menu is `menu`, run from start-up on a headless runtime.
struct ProgramRun : Headless {
  explicit ProgramRun(const std::string& keys = "") : Headless(keys), s(rt) { rt.SetTimeOfDay("12:00:00"); }
  RunResult Go(const std::function<void()>& menu) { return RunProgram(s, menu); }
  // The draw log from the last clear of the whole window on.
  std::vector<std::string> AfterLastCls() const {
    std::vector<std::string> out;
    for (const auto& l : LogLines()) {
      if (l == "cls") out.clear();
      out.push_back(l);
    }
    return out;
  }
  SharedState s;
};

std::string Message(int step, int code) {
  return " " + std::to_string(step) + ", " + std::to_string(code) + "エラーが発生しました。マウスで×をクリックして下さい。";
}

}  // namespace

TEST(ErrorScreen, AnErrorDeepInARoutineShowsTheMessageAndNothingElse) {
  // Each cause is raised three calls deep in the middle of a page; the calls are abandoned.
  struct Case { const char* cause; std::function<void(SharedState&)> fail; int code; } cases[] = {
      {"index past the bound", [](SharedState& s) { s.T_a(81) = 1; }, pf::kErrSubscript},
      {"negative index", [](SharedState& s) { s.A1_sa(s.T_a(1) - 1) = "x"; }, pf::kErrSubscript},
      {"division by zero", [](SharedState& s) { s.X = pf::Div(1, s.R1B); }, pf::kErrDivisionByZero},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cause);
    ProgramRun r;
    bool returned = false;
    std::function<void(int)> nested = [&](int depth) {
      if (depth == 0) return c.fail(r.s);
      nested(depth - 1);
      returned = true;
    };
    const RunResult result = r.Go([&] {
      Say(r.s, 44, 120, 13, "1　加法");  // a page that the error screen must remove
      r.rt.Service();
      nested(3);
    });
    EXPECT_FALSE(returned);
    ASSERT_EQ(result.end, RunEnd::kError);
    EXPECT_EQ(result.code, c.code);
    EXPECT_GT(result.step, 0);
    // The whole window is cleared, then the one text: a blank, the step, ",", a blank, the code.
    const auto page = r.AfterLastCls();
    ASSERT_EQ(page.size(), 2u) << ::testing::PrintToString(page);
    EXPECT_EQ(page[0], "cls");
    // After rich text the font is "ゴシック" without bold.
    EXPECT_EQ(page[1], "text 288 432 mx=1 my=1 c=13 font=ゴシック size=16 bold=0 italic=0 \"" +
                           Message(result.step, result.code) + "\"");
    EXPECT_EQ(r.s.ENZAN, static_cast<float>(result.step));
    EXPECT_EQ(r.s.X17, static_cast<float>(result.code));
    EXPECT_EQ(r.s.A_s, " " + std::to_string(result.step));
    EXPECT_EQ(r.s.LT_s, " " + std::to_string(result.code));
  }
}

TEST(ErrorScreen, DrawsInTheFontOfTheMomentWithoutConversion) {
  ProgramRun r;
  // Before any rich text the font is start-up's; the digits and signs stay one-byte.
  const RunResult result = r.Go([&] { pf::Fail(pf::kErrIllegalCall); });
  ASSERT_EQ(result.end, RunEnd::kError);
  const auto page = r.AfterLastCls();
  ASSERT_EQ(page.size(), 2u);
  EXPECT_EQ(page[1], "text 288 432 mx=1 my=1 c=13 font=ｺﾞｼｯｸ size=16 bold=0 italic=0 \"" +
                         Message(result.step, pf::kErrIllegalCall) + "\"");
}

TEST(ErrorScreen, StaysUntilTheWindowIsClosedAndNeverGoesBack) {
  // Closing the window is the only way out; the failing routine is never resumed.
  ProgramRun closed("12{enter}{close}");
  bool after = false;
  EXPECT_EQ(closed.Go([&] {
                  closed.s.T_a(-1) = 0;
                  after = true;
                }).end,
            RunEnd::kClosed);
  EXPECT_FALSE(after);
  EXPECT_EQ(closed.AfterLastCls().size(), 2u);
}
