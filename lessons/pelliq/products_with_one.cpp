// Unit 1 items 7 and 8: products with -1, with 1 and with 0, each an exercise column whose
// answers appear one key at a time, and the textbook questions of page 42.
#include <initializer_list>

#include "lessons/pelliq/pelliq.h"
#include "shell/dialogue.h"
#include "shell/lesson.h"

namespace {

struct Exercise {
  const char* opening;  // colour 0
  const char* factor;   // colour 3
  const char* closing;  // colour 0
  const char* working;  // colour 0, drawn with the answer (may be empty)
  const char* answer;   // colour 3
};

// The lines at x, y 90 to 270 (60 apart), each keeping where it ended in GY5(k), t0014(k); a wait,
// then each answer at its line's end followed by a wait.
void ExerciseColumn(PelliqState& s, float x, std::initializer_list<Exercise> lines) {
  int k = 0;
  for (const Exercise& e : lines) {
    ++k;
    RunPage(s, {{At(x, 30 + 60.0f * k), 0, e.opening}, {On(), 3, e.factor}, {On(), 0, e.closing}});
    s.GY5_a(k) = s.YI1;
    s.t0014_a(k) = s.B2;
  }
  WaitForKey(s);
  k = 0;
  for (const Exercise& e : lines) {
    ++k;
    s.YI1 = s.GY5_a(k);
    s.B2 = s.t0014_a(k);
    if (*e.working) PageText(s, On(), 0, e.working);
    PageText(s, On(), 3, e.answer);
    WaitForKey(s);
  }
}

// Half a page at x: its heading, its exercise column and, when given, the rule it ends with.
void Half(PelliqState& s, float x, float headingColour, const char* heading, std::initializer_list<Exercise> lines,
          const char* rule) {
  s.B1 = x;
  PageText(s, At(x, 30), headingColour, heading);
  ExerciseColumn(s, x, lines);
  if (!rule) return;
  PageText(s, At(x, 330), 5, rule);
  WaitForKey(s);
}

}  // namespace

void ShowProductsWithMinusOne(PelliqState& s) {
  ErasePage(s);
  Half(s, 44, 3, "P42Q　-1との積を求めなさい。",
       {{"① (-1)*(", "+3", ")=", "", "-3"},
        {"② (-1)*(", "-3", ")=", "", "+3"},
        {"③ (-1)*(", "+5", ")=", "", "-5"},
        {"④ (-1)*(", "-5", ")=", "", "+5"}},
       "※-1をかければ、符号が変わる。");
  Half(s, 600, 0, "例　次の計算をしなさい。",
       {{"① (-1)*", "6", "=", "(-1)*(+6)=", "-6"},
        {"② -(", "-3", ")=", "(-1)*(-3)=", "3"},
        {"③ -(", "-1", ")=", "(-1)*(-1)=", "1"}},
       nullptr);
  PageText(s, At(600, 270), 7, "教科書P42 問4　をしなさい。");
  WaitForKey(s);
  RunPage(s, {{At(600, 330), 0, " -(-5)=(-1)*(-5)="}, {On(), 5, "5"}});
  RunPage(s, {{At(600, 390), 0, " -(+2)=(-1)*(+2)="}, {On(), 5, "-2"}});
}

void ShowProductsWithOneAndZero(PelliqState& s) {
  ErasePage(s);
  Half(s, 44, 0, "問 1との積を求めなさい。",
       {{"① 1*(", "+3", ")=", "", "3"},
        {"② 1*(", "-3", ")=", "", "-3"},
        {"③ (", "+5", ")*1=", "", "5"},
        {"④ (", "-5", ")*1=", "", "-5"}},
       "※1との積はもとの数になる。");
  Half(s, 600, 0, "問 0との積を求めなさい。",
       {{"① 0*(", "+3", ")=", "", "0"},
        {"② 0*(", "-3", ")=", "", "0"},
        {"③ (", "+5", ")*0=", "", "0"},
        {"④ (", "-5", ")*0=", "", "0"}},
       "※0との積は0になる。");
  // The textbook's question 5 stands a little further left than the rest of the page.
  s.B1 = 40;
  PageText(s, At(40, 390), 7, "教科書P42 問5　をしなさい。");
  WaitForKey(s);
  RunPage(s, {{At(40, 450), 0, "a*0=0   aが"}, {On(), 3, "速さ"}, {On(), 0, "、0が"}, {On(), 3, "時間"}});
  PageText(s, At(40, 500), 3, "東へ毎時akmの速さで、0時間進んだ距離は0km");
  RunPage(s, {{At(40, 560), 0, "0*a=0   0が"}, {On(), 3, "速さ"}, {On(), 0, "、aが"}, {On(), 3, "時間"}});
  PageText(s, At(40, 610), 3, "東へ毎時0kmの速さで、a時間進んだ距離は0km");
}
