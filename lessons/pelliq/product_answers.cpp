// Unit 1 items 4 and 5: the answers of the textbook's product questions on page 41, one answer
// per key.
#include <initializer_list>

#include "lessons/pelliq/pelliq.h"
#include "shell/dialogue.h"
#include "shell/lesson.h"

namespace {

struct Answer {
  const char* question;
  const char* answer;
};

// A column at x B1 - 40: the heading, then each question 60 lower, a wait, its answer after "=".
void AnswerColumn(PelliqState& s, float b1, const char* heading, std::initializer_list<Answer> answers) {
  s.B1 = b1;
  s.B2 = 30;
  PageText(s, At(s.B1 - 40, s.B2), 3, heading);
  for (const Answer& a : answers) RunPage(s, {{At(s.B1 - 40, s.B2 + 60), 0, a.question, kWait}, {On(), 5, a.answer}});
}

}  // namespace

void ShowProductAnswersQ1Q2(PelliqState& s) {
  ErasePage(s);
  AnswerColumn(s, 80, "教科書P41　問1の答",
               {{"(1) (+2)*(+7)=", "14"}, {"(2) (-6)*(-8)=", "48"}, {"(3) (+12)*(+6)=", "72"}, {"(4) (-11)*(-5)=", "55"}});
  WaitForKey(s);
  AnswerColumn(s, 680, "教科書P41　問2の答",
               {{"(1) (+6)*(-7)=", "-42"}, {"(2) (-9)*(+2)=", "-18"}, {"(3) (+13)*(-3)=", "-39"}, {"(4) (-4)*(+12)=", "-48"}});
  WaitForKey(s);
  PageText(s, At(160, 600), 7, "教科書P41 問3　をしなさい。");
}

void ShowProductAnswersQ3(PelliqState& s) {
  ErasePage(s);
  AnswerColumn(s, 80, "教科書P41　問3の答",
               {{"(1) (-8)*(-2)=", "16"}, {"(2) (+9)*(+5)=", "45"}, {"(3) (+7)*(-4)=", "-28"}, {"(4) (-3)*(+8)=", "-24"},
                {"(5) (-11)*(-6)=", "66"}, {"(6) (+17)*(-2)=", "-34"}});
}
