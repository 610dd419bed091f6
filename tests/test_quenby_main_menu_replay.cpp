// Quenby's main menu end to end: its items and prompt, the unit each typed value opens (values
// floored, fractions by their value), refusals, and the way back from every unit's last item.
#include <string>
#include <vector>

#include "shell/plain_text.h"
#include "tests/test_quenby_support.h"

namespace {

using namespace quenby;

// The log lines of an item-menu line as the prompt bar draws it.
std::vector<std::string> ItemLineOps(const char* utf8) {
  Started<QuenbyState> h;
  h.rt.SetFontName(pf::J("ゴシック"));  // the face the rich text of the menu leaves
  h.s.KKAI_s = pf::J(utf8);
  h.s.YMOTO = 0;
  h.s.DSM1 = 16;
  h.s.DSM2 = 666;
  DrawPlainText(h.s);
  return h.LogLines();
}

// What each unit shows first: unit 1 and 3 their aims, the others their item line.
const Moment& UnitSign(int unit) {
  static const std::vector<Moment> signs = {
      T(76, 305, 0, "自然数、整数、数全体数の範囲で、"),
      {ItemLineOps("①1,2　②3　③4,5　④6　⑤終了"), "", "unit 2's item line"},
      T(76, 305, 0, "1 身長の平均をくふうして求めよう。"),
      {ItemLineOps("①1,2,3　②4　③5　④6　⑤終了"), "", "unit 4's item line"},
      {ItemLineOps("①　②　③終了"), "", "unit 5's item line"},
  };
  return signs[static_cast<size_t>(unit - 1)];
}

TEST(QuenbyMainMenu, ItemsInAlternatingColoursAndThePromptOnce) {
  const Replay r = Quenby("");
  ExpectInOrder(r.lines, {L("fill 0 54 1440 900 c=15 f=15"), L("fill 0 0 1760 1800 c=15 f=15"), L(kMainMenu),
                          T(44, 120, 13, "1　数の範囲と四則"), T(44, 180, 15, "2　P54(基本の問題)"), T(44, 240, 13, "3　平均"),
                          T(44, 300, 15, "4　P58(章の問題A)"), T(44, 360, 13, "5　P59(章の問題B)"), T(44, 420, 15, "6　終了"),
                          L("text 816 648 mx=1 my=1 c=0"), L("text 1008 648 ")});
  EXPECT_EQ(Count(r.lines, "text 816 648 "), 1u);
  EXPECT_EQ(CountWith(r.lines, "text ", " c=5 "), 0u);  // nothing in colour 5 before the entry
}

TEST(QuenbyMainMenu, EachValueOpensItsUnitFloored) {
  struct Case {
    const char* typed;
    int unit;
  } cases[] = {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}, {"4/2", 2}, {"2/1", 2},
               {"9/3", 3}, {"10/2", 5}, {"11/2", 5}, {"2.5", 2}, {"1.9", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const Replay r = Quenby(std::string(c.typed) + "{enter}");
    EXPECT_EQ(Count(r.lines, kMainMenu), 1u);
    for (int unit = 1; unit <= 5; ++unit)
      EXPECT_EQ(Find(r.lines, UnitSign(unit), 0) >= 0, unit == c.unit) << "unit " << unit;
  }
}

TEST(QuenbyMainMenu, SixEndsOtherValuesAndZeroDenominatorsShowTheMenuAgain) {
  EXPECT_EQ(RunReplay("quenby", "6{enter}").result.end, RunEnd::kEnded);
  EXPECT_EQ(RunReplay("quenby", "12/2{enter}").result.end, RunEnd::kEnded);
  const Replay r = Quenby("0{enter}7{enter}-1{enter}{enter}1/0{enter}5/{enter}/{enter}6.5{enter}");
  EXPECT_EQ(Count(r.lines, kMainMenu), 9u);
  EXPECT_EQ(Count(r.lines, kItemLine), 0u);
}

TEST(QuenbyMainMenu, EveryUnitsLastItemLeadsBackToTheMenu) {
  struct Road {
    const char* keys;
    size_t menus;
  } roads[] = {{"1{enter}3{enter}", 2},
               {"2{enter}5{enter}", 2},
               {"3{enter}4{enter}", 2},
               {"4{enter}5{enter}", 2},
               {"5{enter}3{enter}", 2},
               {"2{enter}2{enter}5{enter}4{enter}4{enter}5{enter}5{enter}3{enter}", 4}};
  for (const Road& road : roads) {
    SCOPED_TRACE(road.keys);
    EXPECT_EQ(Count(Quenby(road.keys).lines, kMainMenu), road.menus);
  }
  EXPECT_EQ(RunReplay("quenby", "5{enter}2{enter}xxxxxx3{enter}6{enter}").result.end, RunEnd::kEnded);
}

}  // namespace
