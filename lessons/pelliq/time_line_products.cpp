// Unit 1 item 1: products as a walk in time, seven questions on the time number line, then the
// sign rules of products.
#include "lessons/pelliq/page.h"
#include "lessons/pelliq/pelliq.h"
#include "platform/text.h"
#include "shell/dialogue.h"

namespace {

struct Question {
  const char* mark;
  float speed, time;
  const char* timeText;
  const char* question;
  const char* product;
  const char* answer;
  float y;
};

// The figure answers the question; it returns once the time point stands on the product.
void Figure(PelliqState& s, const Question& q) {
  s.t0014_a(31) = 520;
  s.GY5_a(1) = q.speed;
  s.GY5_a(2) = q.time;
  s.X_sa(2) = pf::J(q.timeText);
  ShowTimeNumberLineQuestion(s);
}

void EmptyAxis(PelliqState& s) {
  s.t0014_a(31) = 520;
  DrawTimeNumberLineAxis(s);
}

// Mark and question, a wait, the product, the figure, a wait, the answer, a wait. The first
// question shows the empty line before its first wait and names the place after its answer.
void Ask(PelliqState& s, const Question& q, bool first) {
  At(s, s.B1, q.y, 3, q.mark);
  On(s, 0, q.question);
  if (first) EmptyAxis(s);
  Wait(s);
  On(s, 0, q.product);
  Figure(s, q);
  Wait(s);
  On(s, 5, q.answer);
  if (first) On(s, 3, "kmの地点", 40);
  Wait(s);
}

const Question kEast[] = {
    {"①", 4, 2, "+2", "2時間後の位置は?", " (+4)*(+2)=", "+8", 130},
    {"②", 4, 3, "+3", "3時間後の位置は?", " (+4)*(+3)=", "+12", 180},
    {"③", 4, -2, "-2", "2時間前の位置は?", " (+4)*(-2)=", "-8", 230},
    {"④", 4, -3, "-3", "3時間前の位置は?", " (+4)*(-3)=", "-12", 280},
};
const Question kWest[] = {
    {"⑤", -4, 2, "+2", "2時間後の位置は?", " (-4)*(+2)=", "-8", 280},
    {"⑥", -4, -2, "-2", "2時間前の位置は?", " (-4)*(-2)=", "+8", 330},
    {"⑦", -4, -3, "-3", "3時間前の位置は?", " (-4)*(-3)=", "+12", 380},
};

}  // namespace

void ShowTimeLineProducts(PelliqState& s) {
  Blank(s, 0, 0, 1760, 1300);
  s.B1 = 44;
  s.B2 = 30;
  PieceLine(s, 44, 30, {{7, "「教科書P40Q」"}});
  On(s, 3, "+2", 20);
  for (Piece p : {Piece{0, "を現在より"}, {3, "2時間後"}, {0, ","}, {3, "-2"}, {0, "を現在より"}, {3, "2時間前"},
                  {0, "とする。"}})
    On(s, p.colour, p.text);

  s.TimeNumberLine_Y = 1;
  PieceLine(s, 44, 80, {{3, "東へ毎時4km"}, {0, "で進むとき、"}});
  s.F_a(1) = kEast[1].y;
  for (const Question& q : kEast) Ask(s, q, &q == &kEast[0]);

  // Questions ② to ④ give way to ③ alone, and the westward walk follows below it.
  Blank(s, 0, s.F_a(1), 1760, s.F_a(1) + 1300);
  s.B2 = s.F_a(1);
  const Question& third = kEast[2];
  PieceLine(s, s.B1, s.F_a(1), {{3, third.mark}, {0, third.question}, {0, third.product}, {5, third.answer}});
  Wait(s);

  s.TimeNumberLine_Y = 0;
  PieceLine(s, 44, 230, {{3, "西へ毎時4km"}, {0, "で進むとき、"}});
  EmptyAxis(s);
  Wait(s);
  for (const Question& q : kWest) Ask(s, q, false);

  Blank(s, 0, s.B2 + 50, 1760, s.B2 + 1350);
  At(s, s.B1, s.B2 + 70, 7, "Q 同符号と異符号の乗法で、積の符号はどうなっていますか?");
  Wait(s);
  At(s, s.B1 + 44, s.B2 + 50, 3, "積…乗法の結果、答 のこと");
  Wait(s);
  PieceLine(s, s.B1 + 88, s.B2 + 60, {{0, "同符号…"}, {5, "+"}});
  On(s, 0, "異符号…", 20);
  On(s, 5, "-");
}
