// Items 5 and 7: the worked answers of the textbook's addition questions, one problem per key.
#include <initializer_list>

#include "lessons/orvane/addition.h"
#include "shell/dialogue.h"
#include "shell/lesson.h"

namespace {

struct WorkedAnswer {
  const char* label;  // in colour 3 before the problem; none where the problem holds its number
  const char* problem;
  const char* working;
  const char* result;  // in colour 5 after the working line
};

// A column of problems: each opens a line `lineStep` below the last at `problemX`, waits for a
// key, then shows its working line 50 below at `workingX` and its result after it.
void ShowColumn(OrvaneState& s, float problemX, float workingX, float lineStep,
                std::initializer_list<WorkedAnswer> answers) {
  s.B1 = workingX;
  for (const WorkedAnswer& w : answers) {
    if (w.label) {
      PageText(s, At(problemX, s.B2 + lineStep), 3, w.label);
      PageText(s, On(), 0, w.problem);
    } else {
      PageText(s, At(problemX, s.B2 + lineStep), 0, w.problem);
    }
    WaitForKey(s);
    PageText(s, At(workingX, s.B2 + 50), 0, w.working);
    PageText(s, On(), 5, w.result);
  }
}

// Item 5's pages: the heading in colour 7 at (40, 30), then columns of labelled problems 60 apart
// with their labels at A1 and their working lines 54 further right.
void StartQ1Q2Page(OrvaneState& s, const char* heading) {
  ErasePage(s);
  s.A1 = 40;
  PageText(s, At(s.A1, 30), 7, heading);
}
void ShowQ1Q2Column(OrvaneState& s, std::initializer_list<WorkedAnswer> answers) {
  ShowColumn(s, s.A1, s.A1 + 54, 60, answers);
}

}  // namespace

void ShowAdditionAnswersQ1Q2(OrvaneState& s) {
  StartQ1Q2Page(s, "教科書P29　問1の答");
  ShowQ1Q2Column(s, {{"(1)", "(+2)+(+7)", "=+(2+7)", "=+9"},
                     {"(2)", "(+5)+(+6)", "=+(5+6)", "=+11"},
                     {"(3)", "(-2)+(-4)", "=-(2+4)", "=-6"},
                     {"(4)", "(-5)+(-8)", "=-(5+8)", "=-13"}});
  WaitForKey(s);
  StartQ1Q2Page(s, "教科書P29　問2の答");
  ShowQ1Q2Column(s, {{"(1)", "(-6)+(+6)", "=(6-6)", "=0"},
                     {"(2)", "(+2)+(-2)", "=(2-2)", "=0"},
                     {"(3)", "(+4)+(-3)", "=+(4-3)", "=+1"},
                     {"(4)", "(-12)+(+6)", "=-(12-6)", "=-6"}});
  s.A1 = 600;
  s.B2 = 30;
  ShowQ1Q2Column(s, {{"(5)", "(+7)+(-9)", "=-(9-7)", "=-2"},
                     {"(6)", "(-2)+(+7)", "=+(7-2)", "=+5"}});
}

void ShowAdditionAnswersQ3(OrvaneState& s) {
  ErasePage(s);
  PageText(s, At(74, 30), 3, "教科書P30　問3の答");
  ShowColumn(s, 38, 114, 70,
             {{nullptr, "(1) (-3)+(+8)", "=+(8-3)=", "+5"},
              {nullptr, "(2) (-5)+(-7)", "=-(5+7)=", "-12"},
              {nullptr, "(3) 0+(-2)", "=", "-2"},
              {nullptr, "(4) (-4)+(+4)", "= (4-4)=", "0"}});
  s.B2 = 30;
  ShowColumn(s, 604, 680, 70,
             {{nullptr, "(5) (+15)+(-8)", "=+(15-8)=", "+7"},
              {nullptr, "(6) (-40)+(+12)", "=-(40-12)=", "-28"},
              {nullptr, "(7) (-19)+(-13)", "=-(19+13)=", "-32"},
              {nullptr, "(8) (+24)+(-36)", "=-(36-24)=", "-12"}});
}
