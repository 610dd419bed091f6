// Pelliq unit 2 end to end: the whole program from start-up, unit 2 chosen in the main menu and
// each item in the unit's item menu, checked on the draw log at the moments that matter.
#include <string>
#include <vector>

#include "lessons/pelliq/laws_and_powers.h"
#include "tests/test_pelliq_unit_replay.h"

namespace {

using namespace pelliq_unit;

// Prefixes every replay with "2{enter}", the main-menu choice, so each test passes only the keys
// typed in unit 2's item menu and on the pages after it.
Replay Unit2(const std::string& keys) { return Unit("2{enter}", keys); }

// Item 1 and item 3 open with this erase of the whole 1320 by 1300 area in colour 15, where the
// other items open with kPageErase.
const std::string kLeftClear = "fill 0 0 1320 1300 c=15 f=15";

}  // namespace

// The second check shows the item menu acts on the value of what is typed, not its text: 12/2
// reaches item 6. Only the heading of example 8, at (40, 30) in colour 3, has to appear somewhere
// in the log.
TEST(PelliqUnit2Replay, EntryShowsTheAimsPageAndTheMenuTakesOnlyOneToNine) {
  // 0, 10, -1, nothing typed and a zero denominator all ask again; 18/2 is 9 and leaves.
  ExpectFrame("2{enter}", {"1　乗法の交換法則、結合法則を使って計算しよう。", "2　累乗の意味を知り、累乗の計算をしよう。"},
              "0{enter}10{enter}-1{enter}{enter}3/0{enter}", 5, "18/2{enter}", "9");
  // The value chooses: 12/2 runs item 6.
  EXPECT_GE(Find(Unit2("12/2{enter}").lines, T(40, 30, 3, "例8 次の計算をしなさい。"), 0), 0);
}

// Each case pairs an item with the exact number of keys its pages wait for. ExpectPageKeys then
// looks for the menu again, with no extra key. These counts are the Repeat("x", n) lengths used by
// the item tests below: 14 for item 1, 19 for item 3, 2 for item 8.
TEST(PelliqUnit2Replay, EveryItemTakesItsKeysThenShowsTheMenuWithoutAnother) {
  struct Case {
    const char* item;
    int keys;
  } cases[] = {{"1", 14}, {"2", 13}, {"3", 19}, {"4", 10}, {"5", 16}, {"6", 9}, {"7", 9}, {"8", 2}};
  for (const auto& c : cases) ExpectPageKeys("2{enter}", c.item, c.keys, "9");
}

// The underlines are checked as exact log lines, so a changed column or row spacing on this page
// shows up as a moved line.
TEST(PelliqUnit2Replay, ConvenientOrderUnderlinesEachPartAtPenEightOnAKeyOfItsOwn) {
  const Replay r = Unit2("1{enter}" + Repeat("x", 14));
  // Each underline runs 50 below its row, from where the first factor is drawn to where the next
  // one starts. Part 1: row 105, from "37*(-4)" at 94 to "*(-25)" at 283, so y is 155. Part 2: row
  // 300, from "(-4)*(-25)" at 175 to 445, so y is 350. Part 3's two lines follow the same rule:
  // 920 to 1109 under the row at 105, and 763 to 1033 under the row at 155. Each underline stands
  // between K entries, so it waits for a key of its own.
  ExpectInOrder(r.lines, {
                             L(kLeftClear),
                             P(40, 30, 0, "問　①～③はどんな計算のくふうをしていますか。"),
                             P(40, 105, 3, "① "),
                             P(94, 105, 0, "37*(-4)"),
                             P(283, 105, 0, "*(-25)"),
                             P(67, 165, 0, "=(-148)*(-25)"),
                             P(67, 225, 0, "=3700"),
                             P(40, 300, 3, "②"),
                             P(94, 300, 0, "37*"),
                             P(175, 300, 0, "(-4)*(-25)"),
                             P(67, 360, 0, "=37*100"),
                             P(67, 420, 0, "=3700"),
                             P(704, 105, 3, "③"),
                             P(758, 105, 0, "(-15)*"),
                             P(920, 105, 0, "13*(-2)"),
                             P(731, 155, 0, "="),
                             P(763, 155, 0, "(-15)*(-2)"),
                             P(1033, 155, 0, "*13"),
                             P(731, 205, 0, "=30*13"),
                             P(731, 255, 5, "=390"),
                             K,
                             P(423, 375, 7, "①は、"),
                             K,
                             L("line 94 155 283 155 c=7 w=8"),
                             K,
                             P(525, 375, 7, "前から順番に計算している。"),
                             K,
                             P(44, 495, 7, "②は、計算しやすい"),
                             K,
                             L("line 175 350 445 350 c=3 w=8"),
                             K,
                             P(350, 495, 3, "後ろから計算している。"),
                             K,
                             P(724, 495, 5, "(乗法の結合法則)"),
                             K,
                             P(44, 570, 7, "③は、"),
                             K,
                             L("line 920 155 1109 155 c=3 w=8"),
                             K,
                             P(146, 570, 3, "入れかえて"),
                             K,
                             L("line 763 205 1033 205 c=7 w=8"),
                             K,
                             P(316, 570, 7, "計算しやすくしている。"),
                             K,
                             P(690, 570, 5, "(乗法の交換法則)"),
                             K,
                             P(160, 620, 0, "教科書P43 問6　をしなさい。"),
                             L(kItemLine),
                         });
  // The trailing space pins y2 to exactly 155, so a longer coordinate starting with the same
  // digits cannot match. A count of 1 means part 1's underline is drawn only once during the whole
  // replay.
  EXPECT_EQ(Count(r.lines, "line 94 155 283 155 "), 1u);
  // The item leaves pen 8, which borders the next erase of the menu bar.
  const Replay next = Unit2("1{enter}" + Repeat("x", 14) + "0{enter}");
  // Last gives the latest line starting with each prefix. The two are equal only if the most
  // recent menu-bar erase is the " w=8" one, so the underline pen width is still in force when the
  // menu comes back.
  EXPECT_EQ(Last(next.lines, kItemBarErase), Last(next.lines, kItemBarErase + " w=8"));
}

TEST(PelliqUnit2Replay, SignOfProductsWritesEachValueAtItsEqualsSign) {
  // Nineteen keys, matching item 3's count in the table above.
  const Replay r = Unit2("3{enter}" + Repeat("x", 19));
  // The four values land at 342, 423, 504 and 585. Each is 81 further right than the one before,
  // as each row gains one more "(-)" of three characters. The same x and y pairs are checked in
  // the arrays of the next test.
  ExpectInOrder(r.lines, {
                             L(kLeftClear),
                             P(40, 30, 3, "P34Q をやってみよう。"),
                             P(40, 80, 3, "(1)"),
                             P(121, 80, 0, "1*2*3*4="),
                             P(121, 130, 0, "1*2*3*(-4)="),
                             P(121, 180, 0, "1*2*(-3)*(-4)="),
                             P(40, 230, 3, "(4)"),
                             P(121, 230, 0, "1*(-2)*(-3)*(-4)="),
                             K,
                             P(342, 80, 5, "24"),
                             K,
                             P(423, 130, 5, "-24"),
                             K,
                             P(504, 180, 5, "24"),
                             K,
                             P(585, 230, 5, "-24"),
                             K,
                             P(40, 280, 0, "この結果からわかること"),
                             K,
                             P(40, 330, 3, "① 積の絶対値は同じ"),
                             K,
                             P(40, 380, 3, "② 積の符号は"),
                             K,
                             P(94, 430, 5, "(-)が偶数個…(+)"),
                             P(94, 480, 5, "(-)が奇数個…(-)"),
                             K,
                             P(560, 30, 3, "例6 次の計算をしなさい。"),
                             P(560, 105, 3, "(1)"),
                             P(641, 105, 0, "(-2)*(-8)*2*(-4)*(-5)"),
                             P(695, 155, 0, "="),
                             K,
                             P(727, 155, 3, "+"),
                             K,
                             P(754, 155, 0, "(2*8*2*4*5)"),
                             K,
                             P(695, 205, 0, "=+(32*20)"),
                             K,
                             P(695, 255, 5, "=640"),
                             P(560, 345, 3, "(2)"),
                             P(641, 345, 0, "(-ﾀ1/6ﾀ)*(-8)*(-ﾀ7/4ﾀ)"),  // ordinary brackets
                             K,
                             P(614, 425, 0, "="),
                             K,
                             P(646, 425, 3, "-"),
                             K,
                             P(673, 425, 0, "(ﾀ1/6ﾀ*8*ﾀ7/4ﾀ)"),
                             K,
                             P(872, 425, 0, "=-(ﾀ1/3ﾀ*1*ﾀ7/1ﾀ)"),
                             K,
                             P(614, 505, 5, "=-ﾀ7/3ﾀ"),
                             K,
                             P(160, 620, 7, "教科書P44 問7　をしなさい。"),
                             L(kItemLine),
                         });
}

// Calls the page routine directly on a started state, without the menu. It still needs the 19 keys
// the page waits for.
TEST(PelliqUnit2Pages, SignOfProductsKeepsTheEqualsSignsInTheCoordinateArrays) {
  Started<PelliqState> t(Repeat("x", 19));
  ShowSignOfProducts(t.s);
  const float ends[4][2] = {{342, 80}, {423, 130}, {504, 180}, {585, 230}};
  for (int k = 1; k <= 4; ++k) {
    // GY5_a and t0014_a are indexed from 1. After the page, entry k must equal the x and y where
    // the k-th value was written in the replay above.
    EXPECT_EQ(t.s.GY5_a(k), ends[k - 1][0]) << k;
    EXPECT_EQ(t.s.t0014_a(k), ends[k - 1][1]) << k;
  }
  EXPECT_EQ(t.s.U, 0);
}

// The long expected sequence checks where the exponent, the raised cube and the tall brackets are
// placed, down to the colour 5 answer of question 8.
TEST(PelliqUnit2Replay, PowersShowExponentsTheRaisedCubeAndTallBracketsAroundFractions) {
  // Item 6 after item 5: its brackets are ordinary again.
  const Replay r = Unit2("5{enter}" + Repeat("x", 16) + "6{enter}");
  // The sequence ends with kPageErase and item 6's first question. This confirms that item 6
  // starts on a fresh page right after item 5's closing line.
  ExpectInOrder(r.lines, {
                             L(kPageErase),
                             P(44, 30, 5, "<累乗>　"),
                             P(200, 30, 0, "…同じ数の積"),
                             P(44, 80, 0, "①　"),
                             P(112, 80, 5, "5^2"),
                             L("text 139 80 mx=3 my=2 c=5 "),  // the exponent: the row's top, shorter
                             K,
                             P(163, 80, 0, "…5の２乗"),
                             P(326, 80, 3, "（にじょう）"),
                             P(530, 80, 0, "とよむ。"),
                             K,
                             P(125, 130, 3, "5^2=5*5"),
                             P(44, 180, 0, "②　"),
                             P(112, 180, 5, "(-5)\\3"),
                             L("text 220 170 mx=6 my=3 c=5 font=ゴシック size=8 "),  // small, 10 above the row
                             K,
                             P(244, 180, 0, "…-5の3乗"),
                             P(427, 180, 3, "（さんじょう）"),
                             P(665, 180, 0, "とよむ。"),
                             K,
                             P(125, 230, 3, "(-5)\\3=(-5)*(-5)*(-5)"),
                             K,
                             P(44, 280, 0, "③ "),
                             P(105, 280, 5, "指数"),
                             P(173, 280, 0, "…2,3のようにかけあわせる個数"),
                             K,
                             P(44, 330, 0, "④ 2乗を"),
                             P(200, 330, 5, "平方"),
                             P(268, 330, 0, "、3乗を"),
                             P(397, 330, 5, "立方"),
                             P(465, 330, 0, "ということもある。"),
                             K,
                             P(44, 410, 0, "問　次の数を累乗の指数を使って表しなさい。"),
                             P(44, 460, 3, "(1)"),
                             P(125, 460, 0, "(-2)*(-2)*(-2)="),
                             P(125, 510, 0, "0.5*0.5="),
                             P(44, 590, 3, "(3)"),
                             P(125, 590, 0, "ﾀ3/5ﾀ*ﾀ3/5ﾀ="),
                             K,
                             P(535, 460, 3, "("),  // ordinary brackets around -2
                             P(562, 460, 5, "-2"),
                             P(616, 460, 3, ")"),
                             P(643, 460, 5, "^3"),
                             K,
                             P(308, 510, 5, "0.5^2"),
                             K,
                             L("text 244 584 mx=3 my=4 c=3 "),  // tall "(": 4 left, 6 up
                             P(275, 590, 5, "ﾀ3/5ﾀ"),
                             L("text 313 584 mx=3 my=4 c=3 "),  // tall ")": 6 right, 6 up
                             P(334, 580, 5, "^2"),
                             K,
                             P(400, 540, 7, "教科書P45 問8　をしなさい。"),
                             K,
                             P(792, 30, 3, "問8　解答"),
                             P(792, 80, 3, "(1)"),
                             P(873, 80, 0, "7*7*7*7="),
                             K,
                             P(1094, 80, 5, "7^4"),
                             P(792, 130, 3, "(2)"),
                             P(873, 130, 0, "(-4)*(-4)"),
                             K,
                             P(873, 180, 5, "=(-4)^2"),
                             P(792, 230, 3, "(3)"),
                             P(873, 230, 0, "(-0.3)*(-0.3)"),
                             K,
                             P(873, 280, 5, "=(-0.3)^2"),
                             P(792, 370, 3, "(4)"),
                             P(873, 370, 0, "ﾀ1/2ﾀ*ﾀ1/2ﾀ*ﾀ1/2ﾀ="),
                             K,
                             L("text 1051 364 mx=3 my=4 c=5 "),
                             L("text 1120 364 mx=3 my=4 c=5 "),
                             P(1141, 360, 5, "^3"),
                             L(kItemLine),
                             L(kPageErase),
                             P(121, 105, 0, "(-3)^2="),  // item 6: U was left 0
                         });
  // Only the four brackets around the two fractions are tall.
  size_t tall = 0;
  // Every log line whose text is a lone quoted "(" or ")" is examined. Only those drawn with my=4
  // are counted.
  for (const std::string& l : r.lines) {
    const bool bracket = l.ends_with("\"(\"") || l.ends_with("\")\"");
    if (bracket && l.find(" my=4 ") != std::string::npos) ++tall;
  }
  // There are two brackets for question (3) and two for answer (4). Any other bracket drawn with
  // my=4, such as the ones around -2, would raise the count.
  EXPECT_EQ(tall, 4u);
}

TEST(PelliqUnit2Replay, PowersInExpressionsContinueEachRowFromItsEqualsSign) {
  // Nine keys, matching item 6 in the table of key counts.
  const Replay r = Unit2("6{enter}" + Repeat("x", 9));
  // Each step and result continues the row from where the text before it ends. For example, row
  // (1)'s question "(-3)^2=" is followed by the step at 285, and the step "(-3)*(-3)=" by the 9 at
  // 560. The other rows differ only because their strings differ in length: steps at 231, 258 and
  // 312.
  ExpectInOrder(r.lines, {
                             L(kPageErase),
                             P(40, 30, 3, "例8 次の計算をしなさい。"),
                             P(40, 105, 3, "(1)"),
                             P(121, 105, 0, "(-3)^2="),
                             P(40, 180, 3, "(2)"),
                             P(121, 180, 0, "-3^2="),
                             P(40, 255, 3, "(3)"),
                             P(121, 255, 0, "2*3^2="),
                             P(40, 330, 3, "(4)"),
                             P(121, 330, 0, "(2*3)^2="),
                             K,
                             P(285, 105, 3, "(-3)*(-3)="),
                             K,
                             P(560, 105, 5, "9"),
                             K,
                             P(231, 180, 3, "-(3*3)="),
                             K,
                             P(425, 180, 5, "-9"),
                             K,
                             P(258, 255, 3, "2*9="),
                             K,
                             P(371, 255, 5, "18"),
                             K,
                             P(312, 330, 3, "6^2="),
                             K,
                             P(395, 330, 5, "36"),
                             K,
                             P(400, 540, 7, "教科書P45 問9　をしなさい。"),
                             L(kItemLine),
                         });
}

TEST(PelliqUnit2Replay, AnswersOfQuestion6WaitAtTheColumnsAndShowLabelThreeAlone) {
  // Thirteen keys, matching item 2.
  const Replay r = Unit2("2{enter}" + Repeat("x", 13));
  // The page has two columns, labels at 40 and 560. Each problem's expression starts at 121 or
  // 641, and its continuation rows start 27 to the left, at 94 or 614, so the "=" hangs before the
  // expression's column. Label (3) sits between two K entries, so it appears alone on a key before
  // its expression.
  ExpectInOrder(r.lines, {
                             L(kPageErase),
                             P(40, 30, 3, "問6 解答"),
                             P(40, 105, 3, "(1)"),
                             P(121, 105, 0, "(-5)*17*(-2)"),
                             K,
                             P(94, 155, 0, "=(-5)*(-2)*17"),
                             K,
                             P(94, 205, 0, "=10*17"),
                             K,
                             P(94, 255, 5, "=170"),
                             P(40, 330, 3, "(2)"),
                             P(121, 330, 0, "(-4)*(-9)*25"),
                             K,
                             P(94, 380, 0, "=(-4)*25*(-9)"),
                             K,
                             P(94, 430, 0, "=(-100)*(-9)"),
                             K,
                             P(94, 480, 5, "=900"),
                             K,
                             P(560, 105, 3, "(3)"),
                             K,
                             P(641, 105, 0, "3*(-125)*(-8)"),
                             K,
                             P(614, 155, 0, "=3*1000"),
                             K,
                             P(614, 205, 5, "=3000"),
                             P(560, 295, 3, "(4)"),
                             P(641, 295, 0, "(-12)*45*ﾀ1/6ﾀ"),
                             K,
                             P(614, 375, 0, "=(-12)*ﾀ1/6ﾀ*45"),
                             K,
                             P(614, 455, 0, "=(-2)*45"),
                             K,
                             P(614, 505, 5, "=-90"),
                             L(kItemLine),
                         });
}

TEST(PelliqUnit2Replay, AnswersOfQuestion7ShowAResultWithTheNextProblemAndKeepFractionRowsApart) {
  // Ten keys, matching item 4.
  const Replay r = Unit2("4{enter}" + Repeat("x", 10));
  // Problem (4)'s rows are 80 apart (345, 425, 505) where whole-number rows are 50 apart, so
  // stacked fractions do not run into each other. The TAnyPen entry accepts any pen width. It
  // requires the reduced form to start directly after the first continuation on the same row at
  // 425, which is the "result with the next problem" of the test's name.
  ExpectInOrder(r.lines, {
                             L(kPageErase),
                             P(40, 30, 3, "問7 解答"),
                             P(40, 105, 3, "(1)"),
                             P(121, 105, 0, "2*(-3)*9"),
                             K,
                             P(94, 155, 0, "=-(2*3*9)"),
                             K,
                             P(94, 205, 5, "=-54"),
                             P(40, 280, 3, "(2)"),
                             P(121, 280, 0, "(-6)*(-3)*8"),
                             K,
                             P(94, 330, 0, "=+(6*3*8)"),
                             K,
                             P(94, 380, 5, "=144"),
                             P(560, 105, 3, "(3)"),
                             P(641, 105, 0, "(-2)*(-7)*5*(-4)"),
                             K,
                             P(614, 155, 0, "=-(2*7*5*4)"),
                             K,
                             P(614, 205, 0, "=-(10*28)"),
                             K,
                             P(614, 255, 5, "=-280"),
                             P(560, 345, 3, "(4)"),
                             P(641, 345, 0, "(-ﾀ5/3ﾀ)*(-6)*(-ﾀ2/5ﾀ)"),
                             K,
                             P(614, 425, 0, "=-(ﾀ5/3ﾀ*6*ﾀ2/5ﾀ)"),
                             K,
                             TAnyPen(After(614, "=-(ﾀ5/3ﾀ*6*ﾀ2/5ﾀ)"), 425, 0, "=-(ﾀ1/1ﾀ*2*ﾀ2/1ﾀ)"),
                             K,
                             P(614, 505, 5, "=-4"),
                             L(kItemLine),
                         });
}

TEST(PelliqUnit2Replay, AnswersOfQuestions9And10WorkEachProblemOnItsRow) {
  // Item 7 waits for nine keys: four steps, four results and one before the closing line.
  const Replay nine = Unit2("7{enter}" + Repeat("x", 9));
  // The expected moments are built up in this vector, because each row's step and result positions
  // come from string widths.
  std::vector<Moment> moments = {L(kPageErase), P(40, 30, 3, "問9　解答")};
  struct Row {
    const char* label;
    const char* question;
    const char* step;
    const char* result;
    float y;
  } rows[] = {{"(1)", "(-2)^3=", "(-2)*(-2)*(-2)=", "-8", 105},
              {"(2)", "-5^2=", "-(5*5)=", "-25", 180},
              {"(3)", "(-3)*2^2=", "(-3)*4=", "-12", 255},
              {"(4)", "(2*4)^2=", "8^2=", "64", 330}};
  for (const Row& row : rows) {
    // The step starts where the question ends, as measured by After from 121. The result then
    // starts where the step ends, so a change to any string moves the expected positions with it.
    const float step = After(121, row.question);
    // The rows are 75 apart, from 105 to 330. Each row is label, question, key, step in colour 3,
    // key, then the result in colour 5.
    moments.insert(moments.end(), {P(40, row.y, 3, row.label), P(121, row.y, 0, row.question), K,
                                   P(step, row.y, 3, row.step), K, P(After(step, row.step), row.y, 5, row.result)});
  }
  // The closing line about question 10 follows one more key, then the menu line.
  moments.insert(moments.end(), {K, P(400, 540, 7, "教科書P45 問10　をしなさい。"), L(kItemLine)});
  ExpectInOrder(nine.lines, moments);

  // Item 8 waits for only two keys, one for each result.
  const Replay ten = Unit2("8{enter}" + Repeat("x", 2));
  // Question 10 has no intermediate step: each factorisation is followed, after a key, by its
  // power form at the end of the same row.
  ExpectInOrder(ten.lines, {L(kPageErase), P(40, 30, 3, "問10　解答"), P(40, 105, 3, "(1)"), P(121, 105, 0, "27=3*3*3="), K,
                            P(After(121, "27=3*3*3="), 105, 5, "3^3"), P(40, 180, 3, "(2)"),
                            P(121, 180, 0, "72=2*2*2*3*3="), K, P(After(121, "72=2*2*2*3*3="), 180, 5, "2^3*3^2"),
                            L(kItemLine)});
}
