// Unit 1 item 1: products as a walk in time, seven questions on the time number line, then the
// sign rules of products.
#include "lessons/pelliq/pelliq.h"
#include "platform/text.h"
#include "shell/dialogue.h"
#include "shell/lesson.h"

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
  RunPage(s, {
                 {At(s.B1, q.y), 3, q.mark},
                 {On(), 0, q.question},
                 {[&] { if (first) EmptyAxis(s); }, kWait},
                 {On(), 0, q.product},
                 {[&] { Figure(s, q); }, kWait},
                 {On(), 5, q.answer},
                 {[&] { if (first) PageText(s, On(40), 3, "kmの地点"); }, kWait},
             });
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
  ErasePage(s);
  s.B1 = 44;
  s.B2 = 30;
  RunPage(s, {
                 {At(44, 30), 7, "「教科書P40Q」"},
                 {On(20), 3, "+2"},
                 {On(), 0, "を現在より"},
                 {On(), 3, "2時間後"},
                 {On(), 0, ","},
                 {On(), 3, "-2"},
                 {On(), 0, "を現在より"},
                 {On(), 3, "2時間前"},
                 {On(), 0, "とする。"},
                 {[&] { s.TimeNumberLine_Y = 1; }},
                 {At(44, 80), 3, "東へ毎時4km"},
                 {On(), 0, "で進むとき、"},
             });
  s.F_a(1) = kEast[1].y;
  for (const Question& q : kEast) Ask(s, q, &q == &kEast[0]);

  // Questions 2 to 4 give way to question 3 alone, and the westward walk follows below it.
  Erase(s, 0, s.F_a(1), 1760, s.F_a(1) + 1300);
  s.B2 = s.F_a(1);
  const Question& third = kEast[2];
  RunPage(s, {
                 {At(s.B1, s.F_a(1)), 3, third.mark},
                 {On(), 0, third.question},
                 {On(), 0, third.product},
                 {On(), 5, third.answer, kWait},
                 {[&] { s.TimeNumberLine_Y = 0; }},
                 {At(44, 230), 3, "西へ毎時4km"},
                 {On(), 0, "で進むとき、"},
                 {[&] { EmptyAxis(s); }, kWait},
             });
  for (const Question& q : kWest) Ask(s, q, false);

  Erase(s, 0, s.B2 + 50, 1760, s.B2 + 1350);
  PageText(s, At(s.B1, s.B2 + 70), 7, "Q 同符号と異符号の乗法で、積の符号はどうなっていますか?");
  WaitForKey(s);
  PageText(s, At(s.B1 + 44, s.B2 + 50), 3, "積…乗法の結果、答 のこと");
  WaitForKey(s);
  PageText(s, At(s.B1 + 88, s.B2 + 60), 0, "同符号…");
  RunPage(s, {{On(), 5, "+"}, {On(20), 0, "異符号…"}, {On(), 5, "-"}});
}
