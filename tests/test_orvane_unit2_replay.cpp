// Orvane unit 2 end to end: the unit from the main menu, its item menu, and the pages of items 2
// and 5 with their keys, places and colours (the drills of items 1, 3 and 4 have suites of their
// own).
#include <string>
#include <vector>

#include "tests/replay_moments.h"

namespace {

using namespace replay;

Replay Unit2(const std::string& keys) { return Waiting("orvane", "2{enter}" + keys); }

}  // namespace

TEST(Unit2Replay, EntryShowsTheAimsPageAndTheMenuTakesOnlyOneToSix) {
  // 0, 7, -1 and 6.5 are refused; 5/0 counts as 0 and is refused too (no error screen); 12/2 is 6.
  const Replay r = Unit2("0{enter}7{enter}-1{enter}6.5{enter}5/0{enter}12/2{enter}");
  ExpectInOrder(r.lines, {L(kMainMenu), L("fill 0 54 1440 900 c=15 f=15"), T(44, 240, 3, "<めあて>"),
                          T(76, 305, 0, "小数や分数の加法を考えよう。"), L(kItemLine), L(kItemBarErase)});
  EXPECT_EQ(Count(r.lines, kItemLine), 6u);
  EXPECT_EQ(Count(r.lines, kPageErase), 0u);  // nothing ran
  EXPECT_EQ(Count(r.lines, kMainMenu), 2u);
  EXPECT_GT(Last(r.lines, kMainMenu), Last(r.lines, kItemLine));
  // Choosing the unit again draws the aims page again.
  const Replay again = Unit2("6{enter}2{enter}");
  EXPECT_EQ(Count(again.lines, TextOps(44, 240, 3, "<めあて>").front()), 2u);
}

TEST(Unit2Replay, CommonDenominatorExampleStrikesTheFractionAndTakesElevenKeys) {
  const Replay r = Unit2("2{enter}" + Repeat("x", 11));
  const float afterEq = After(88, "=");
  const float afterStrokes = After(140, "ﾀ／/／ﾀ");
  ExpectInOrder(r.lines, {
                             L(kPageErase), T(44, 18, 0, "例2　次の計算をしなさい。"),
                             TAnyPen(132, 98, 0, "(+ﾀ3/8ﾀ)+(-ﾀ5/8ﾀ)"), TAnyPen(88, 218, 0, "="),
                             T(528, 78, 5, "<分母が同じ場合の計算>"), L(kKeyWaitBox),
                             T(528, 138, 7, "①　符号を決める"), L(kKeyWaitBox),
                             TAnyPen(afterEq, 218, 0, "-"), L(kKeyWaitBox),
                             T(528, 198, 7, "②　絶対値を計算する"), L(kKeyWaitBox),
                             TAnyPen(After(afterEq, "-"), 218, 0, "(ﾀ5/8ﾀ-ﾀ3/8ﾀ)"), L(kKeyWaitBox),
                             T(528, 258, 7, " 　分子どうしを計算する"), L(kKeyWaitBox),
                             TAnyPen(88, 338, 0, "=-ﾀ2/8ﾀ"), L(kKeyWaitBox),
                             T(528, 318, 7, "③　約分できるときは、約分する"), L(kKeyWaitBox),
                             // the strokes 7 left of the fraction that follows "=-"
                             TAnyPen(After(88, "=-") - 7, 338, 3, "ﾀ／/／ﾀ"), L(kKeyWaitBox),
                             T(afterStrokes, 378, 3, "4"), L(kKeyWaitBox),
                             T(afterStrokes, 308, 3, "1"), L(kKeyWaitBox),
                             TAnyPen(88, 458, 3, "=-ﾀ1/4ﾀ"), L(kItemLine),
                         });
  EXPECT_EQ(Count(r.lines, kKeyWaitBox), 11u);
  EXPECT_EQ(Count(Unit2("2{enter}" + Repeat("x", 10)).lines, kItemLine), 1u);
}

TEST(Unit2Replay, TheStrokesLowerSolidusStandsWhereTheTrailByteRuleDrawsIt) {
  // "／" ends in the byte "^", which moves a denominator glyph down to y + 36.
  const auto solidi = [](const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& l : lines)
      if (l.rfind("text 140 ", 0) == 0 && l.find("\"／\"") != std::string::npos) out.push_back(l);
    return out;
  };
  const std::vector<std::string> drawn = solidi(Unit2("2{enter}" + Repeat("x", 11)).lines);
  EXPECT_EQ(drawn, solidi(TextOps(140, 338, 3, "ﾀ／/／ﾀ")));
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].rfind("text 140 374 ", 0), 0u) << drawn[0];
  EXPECT_EQ(drawn[1].rfind("text 140 328 ", 0), 0u) << drawn[1];
}

TEST(Unit2Replay, Question4AnswersTakeSixKeysWithTallBracketsOnFourRows) {
  const Replay r = Unit2("5{enter}" + Repeat("x", 6));
  ExpectInOrder(r.lines, {
                             L(kPageErase), T(74, 30, 3, "教科書P30　問4の答"),
                             TAnyPen(38, 100, 0, "(1) (+4.8)+(-5.2)"), L(kKeyWaitBox),
                             TAnyPen(114, 150, 0, "=-(5.2-4.8)="), TAnyPen(After(114, "=-(5.2-4.8)="), 150, 5, "-0.4"),
                             TAnyPen(38, 220, 0, "(2) (-4)+(+2.6)"), L(kKeyWaitBox),
                             TAnyPen(After(114, "=-(4-2.6)="), 270, 5, "-1.4"),
                             TAnyPen(38, 350, 0, "(3) (-ﾀ1/5ﾀ)+(-ﾀ3/5ﾀ)"), L(kKeyWaitBox),
                             TAnyPen(604, 30, 0, "(4) (+ﾀ5/8ﾀ)+(-ﾀ3/8ﾀ)"), L(kKeyWaitBox),
                             TAnyPen(604, 200, 0, "(5) (-ﾀ1/2ﾀ)+(+ﾀ3/7ﾀ)"), L(kKeyWaitBox),
                             TAnyPen(680, 270, 0, "=(-ﾀ7/14ﾀ)+(+ﾀ6/14ﾀ)"),
                             TAnyPen(604, 440, 0, "(6) (+ﾀ3/5ﾀ)+(-ﾀ1/10ﾀ)"), L(kKeyWaitBox),
                             TAnyPen(680, 510, 0, "=(+ﾀ6/10ﾀ)+(-ﾀ1/10ﾀ)"), L(kItemLine),
                         });
  EXPECT_EQ(Count(r.lines, kKeyWaitBox), 6u);
  EXPECT_EQ(Count(Unit2("5{enter}" + Repeat("x", 5)).lines, kItemLine), 1u);
  // Tall brackets: one pair on each of the rows at 420, 100, 340 and 580, drawn 6 higher, right
  // after the row's "=" and sign; no other bracket of the page is tall.
  std::vector<std::string> tall, opening;
  for (const std::string& l : r.lines)
    if (l.find(" my=4 ") != std::string::npos) tall.push_back(l);
  for (const std::string& l : tall)
    if (l.find("\"(\"") != std::string::npos) opening.push_back(l.substr(0, l.find(" mx=")));
  EXPECT_EQ(tall.size(), 8u);
  ASSERT_EQ(opening.size(), 4u);
  const float rows[][2] = {{114, 414}, {680, 94}, {680, 334}, {680, 574}};
  for (int k = 0; k < 4; ++k) {
    const std::string at = opening[k].substr(5);
    const float x = std::stof(at.substr(0, at.find(' ')));
    EXPECT_EQ(at.substr(at.find(' ') + 1), std::to_string(int(rows[k][1])));
    EXPECT_NEAR(x, After(rows[k][0], "=-"), 6) << opening[k];
  }
}
