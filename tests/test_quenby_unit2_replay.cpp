// Quenby unit 2 end to end: the four answer pages of page 54's review problems, their key waits,
// badges and the three division ladders of problem 3 drawn without waits.
#include <string>

#include "tests/test_quenby_support.h"

namespace {

using namespace quenby;

const std::string kUnit = "2{enter}";
const std::string kWholeErase = "fill 0 0 1760 1800 c=15 f=15";
constexpr CellStyle kTitle{360, 48, 3, 13, 0};
constexpr CellStyle kBadge{44, 44, 4, 3, 13};

TEST(QuenbyUnit2, EntryShowsOnlyTheItemLineAndTheMenuTakesOneToFive) {
  const Replay r = Quenby(kUnit + "0{enter}6{enter}-1{enter}3/0{enter}{enter}10/2{enter}");
  const int unit = Indices(r.lines, kWholeErase)[1];  // the menu's own, then the unit's blank page
  EXPECT_EQ(FirstAfter(r.lines, "text ", unit), FirstAfter(r.lines, kItemLine, unit));  // no aims page
  EXPECT_EQ(Count(r.lines, kItemLine), 6u);
  EXPECT_EQ(Count(r.lines, kMainMenu), 2u);
}

TEST(QuenbyUnit2, ItemsOneAndThreeWaitOnceBeforeTheRightColumnTheOthersNever) {
  struct Case {
    const char* item;
    int waits;
    Moment badge;
    Moment lastResult;
  } cases[] = {
      {"1", 1, C(648, 30, kBadge, "2", 3), T(After(648, "=3*(-8)"), 420, 5, "=-24")},
      {"2", 0, C(452, 30, kBadge, "3", 3), L("line 548 354 668 354 c=0")},
      {"3", 1, C(648, 30, kBadge, "5", 3), T(After(648, "=-(2*ﾀ5/1ﾀ*10)"), 490, 5, "=-100")},
      {"4", 0, C(476, 30, kBadge, "6", 3), T(After(648, "=-72+8"), 220, 5, "=-64")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    const Replay r = Quenby(kUnit + c.item + "{enter}" + Repeat("x", c.waits));
    const int page = Last(r.lines, kWholeErase);
    EXPECT_EQ(Count(r.lines, kKeyWaitBox), static_cast<size_t>(c.waits));
    ExpectInOrder(r.lines, {C(72, 30, kTitle, "P54(基本の問題)", 3), c.badge, c.lastResult, L(kItemLine)}, page);
  }
  // The wait of item 1 stands between problem 1's last line and problem 2's badge.
  const Replay r = Quenby(kUnit + "1{enter}");
  ExpectInOrder(r.lines, {C(72, 90, kBadge, "1", 3), T(36, 150, 3, "(1)"), T(After(36, "(1)"), 150, 0, "(-6)*6"),
                          T(After(36, "(1)(-6)*6"), 150, 5, "=-36"), T(After(72, "=+(5*2*11)"), 490, 5, "=110"),
                          L(kKeyWaitBox)});
  EXPECT_EQ(Find(r.lines, C(648, 30, kBadge, "2", 3), 0), -1);
}

TEST(QuenbyUnit2, ProblemThreeDrawsThreeLaddersWithoutWaiting) {
  const Replay r = Quenby(kUnit + "2{enter}");
  // Each ladder starts 44 right of its label, 80 below the labels; it ends with its largest prime.
  struct Ladder {
    float labelX;
    const char* label;
    const char* primes;
    const char* divisors[3];
    float lastX;
    const char* last;
  } ladders[] = {{44, "(1)", "2^4", {"2)", "2)", "2)"}, 148, " 2"},
                 {220, "(2)", "2^2*3^2", {"2)", "2)", "3)"}, 324, " 3"},
                 {474, "(3)", "2^2*5^2", {"2)", "2)", "5)"}, 608, " 5"}};
  int from = 0;
  for (const Ladder& l : ladders) {
    SCOPED_TRACE(l.label);
    const float left = l.labelX + 44;
    from = ExpectInOrder(r.lines,
                         {T(l.labelX, 100, 0, l.label), T(After(l.labelX, l.label), 100, 3, l.primes),
                          T(left, 180, 0, l.divisors[0]), T(left, 244, 0, l.divisors[1]),
                          T(left, 308, 0, l.divisors[2]), T(l.lastX, 372, 0, l.last)},
                         from);
  }
  EXPECT_EQ(Count(r.lines, kKeyWaitBox), 0u);
  EXPECT_EQ(Count(r.lines, "line "), 9u);
}

}  // namespace
