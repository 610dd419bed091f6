// Items 1 and 2 of unit 4: a subtraction is the addition of the opposite number. Item 1 works
// examples on the subtraction diagram over three pages; item 2 rewrites four subtractions.
#include "lessons/orvane/subtraction.h"
#include "lessons/orvane/subtraction_diagram.h"
#include "platform/text.h"
#include "shell/lesson.h"

namespace {

// An example line "① (+8)-(+5)=(+8)+(-5)=+3": the question in six texts, then its rewrite as an
// addition in five more, and the result at the end of the rewrite (the saved end). Colour 3
// marks the operation signs, the subtrahend, its opposite and the result.
struct Example {
  const char* number;
  const char* minuend;  // bracketed, "(+8)"
  const char* subtrahend;
  const char* opposite;
  const char* result;
};

const Example kEx1 = {"①", "(+8)", "+5", "-5", "+3"};
const Example kEx4 = {"④", "(-5)", "+3", "-3", "-8"};

void Question(OrvaneState& s, const Example& e, float y) {
  PageText(s, At(s.B1, y), 0, e.number);
  PageText(s, On(), 0, pf::J(" ") + pf::J(e.minuend));
  RunPage(s, {{On(), 3, "-"}, {On(), 0, "("}, {On(), 3, e.subtrahend}, {On(), 0, ")="}});
}

void Rewrite(OrvaneState& s, const Example& e) {
  RunPage(s, {{On(), 0, e.minuend}, {On(), 3, "+"}, {On(), 0, "("}, {On(), 3, e.opposite}, {On(), 0, ")="}});
  s.HENK2 = s.YI1;
  s.HENK3 = s.B2;
  PageText(s, At(s.HENK2, s.HENK3), 3, e.result);
}

void WholeExample(OrvaneState& s, const Example& e, float y) {
  Question(s, e, y);
  Rewrite(s, e);
}

// The diagram of a - b with its axis at y 520, replacing the one before.
void Diagram(OrvaneState& s, float a, float b) {
  s.t0014_a(31) = 520;
  s.GY5_a(1) = a;
  s.GY5_a(2) = b;
  ShowSubtractionOnNumberLine(s);
}

void StartPage(OrvaneState& s) {
  ErasePage(s);
  s.B1 = 44;
  s.B2 = 30;
}

// Page 1: the review 8-5=3 on the diagram, the pictures in the reverse of the example's order,
// then example ① read as a missing addend and as an addition.
void ShowReviewPage(OrvaneState& s) {
  StartPage(s);
  RunPage(s, {
                 {At(44, 30), 0, "　次の計算をしなさい。"},
                 {At(44, 105), 0, "復習  8"},
                 {On(), 3, "-5"},
                 {On(), 0, "=", kWait},
                 {On(), 3, "3"},
                 {[&] {
                    s.t0014_a(31) = 520;
                    s.GY5_a(1) = 8;
                    s.GY5_a(2) = 5;
                    DrawSubtractionAxis(s);
                    ComputeSubtractionPoints(s);
                    DrawAddOppositeArrows(s);
                  },
                  kWait},
                 {[&] { DrawMissingAddendArrows(s); }},
                 {On(), 7, "  5"},
                 {On(), 0, "を"},
                 {On(), 5, "たして"},
                 {On(), 7, "8"},
                 {On(), 0, "になる数を求める計算", kWait},
                 {At(44, 180), 0, "① (+8)"},
                 {On(), 3, "-"},
                 {On(), 0, "("},
                 {On(), 3, "+5"},
                 {On(), 0, ")", kWait},
                 {On(), 7, "  +5"},
                 {On(), 0, "を"},
                 {On(), 5, "たして"},
                 {On(), 7, "+8"},
                 {On(), 0, "になる数を求める計算"},
                 {[&] { Diagram(s, 8, 5); }, kWait},
                 {At(44, 240), 0, "  (+8)"},
                 {On(), 3, "+"},
                 {On(), 0, "("},
                 {On(), 3, "-5"},
                 {On(), 0, ")", kWait},
                 {On(), 7, "  +8"},
                 {On(), 0, "と"},
                 {On(), 7, "-5"},
                 {On(), 0, "を"},
                 {On(), 5, "たす"},
                 {On(), 0, "計算", kWait},
                 {At(44, 300), 0, "  (+8)"},
                 {On(), 3, "-"},
                 {On(), 0, "("},
                 {On(), 3, "+5"},
                 {On(), 0, ")="},
                 {[&] { Rewrite(s, kEx1); }, kWait},
             });
}

// Page 2: subtracting positive numbers, each example's diagram between its question and its
// rewrite, and the rule for them.
void ShowPositiveSubtrahendPage(OrvaneState& s) {
  const Example ex2 = {"②", "(+10)", "+3", "-3", "+7"};
  const Example ex3 = {"③", "(+2)", "+5", "-5", "-3"};
  StartPage(s);
  RunPage(s, {
                 {[&] { WholeExample(s, kEx1, 30); }, kWait},
                 {[&] { Question(s, ex2, 90); }, kWait},
                 {[&] { Diagram(s, 10, 3); }, kWait},
                 {[&] {
                    Rewrite(s, ex2);
                    Question(s, ex3, 150);
                  },
                  kWait},
                 {[&] { Diagram(s, 2, 5); }, kWait},
                 {[&] { Rewrite(s, ex3); }, kWait},
                 {[&] { Question(s, kEx4, 210); }, kWait},
                 {[&] { Diagram(s, -5, 3); }, kWait},
                 {[&] { Rewrite(s, kEx4); }, kWait},
                 {At(44, 290), 3, "正の数をひくことは、その数の"},
                 {On(), 5, "符号を変えてたす"},
                 {On(), 3, "こと", kWait},
             });
}

// Page 3: ① and ④ again under that rule, then subtracting negative numbers, and the rule for
// every subtraction. The item menu follows the rule without a key.
void ShowNegativeSubtrahendPage(OrvaneState& s) {
  const Example ex5 = {"⑤", "(+2)", "-5", "+5", "+7"};
  const Example ex6 = {"⑥", "(-2)", "-5", "+5", "+3"};
  StartPage(s);
  RunPage(s, {
                 {[&] {
                    WholeExample(s, kEx1, 30);
                    WholeExample(s, kEx4, 90);
                  }},
                 {At(44, 150), 3, "正の数をひくことは、その数の"},
                 {On(), 5, "符号を変えてたす"},
                 {On(), 3, "こと"},
                 {[&] { Question(s, ex5, 210); }, kWait},
                 {[&] { Diagram(s, 2, -5); }, kWait},
                 {[&] { Rewrite(s, ex5); }, kWait},
                 {[&] { Question(s, ex6, 270); }, kWait},
                 {[&] { Diagram(s, -2, -5); }, kWait},
                 {[&] { Rewrite(s, ex6); }},
                 {At(44, 350), 5, "ひき算"},
                 {On(), 3, "は、その数の"},
                 {On(), 5, "符号を変えてたす"},
                 {On(), 3, "計算"},
             });
}

// One problem of item 2: the subtraction and "=" with its minuend, a key, then the addition of
// the opposite on the same line.
struct Rewriting {
  const char* question;    // circled number and the minuend
  const char* subtrahend;  // colour 3
  const char* closing;     // ")=" and the minuend again
  const char* opposite;    // colour 3
  float y;
};

const Rewriting kRewritings[] = {
    {"① (+5)", "+3", ")=(+5)", "-3", 90},
    {"② (-5)", "+3", ")=(-5)", "-3", 165},
    {"③ (+5)", "-3", ")=(+5)", "+3", 240},
    {"④ (-5)", "-3", ")=(-5)", "+3", 315},
};

}  // namespace

void ShowSubtractionIntroduction(OrvaneState& s) {
  ShowReviewPage(s);
  ShowPositiveSubtrahendPage(s);
  ShowNegativeSubtrahendPage(s);
}

void ShowRewriteAsAdditionProblems(OrvaneState& s) {
  StartPage(s);
  PageText(s, At(s.B1, s.B2), 0, "問　減法を加法になおしなさい。");
  for (const Rewriting& r : kRewritings)
    RunPage(s, {
                   {At(s.B1, r.y), 0, r.question},
                   {On(), 3, "-"},
                   {On(), 0, "("},
                   {On(), 3, r.subtrahend},
                   {On(), 0, r.closing, kWait},
                   {On(), 3, "+"},
                   {On(), 0, "("},
                   {On(), 3, r.opposite},
                   {On(), 0, ")", &r == &kRewritings[3] ? kGoOn : kWait},
               });
}
