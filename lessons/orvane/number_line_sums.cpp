// Item 1: the eight sums of the textbook's page 27, each built on the addition number line.
#include "lessons/orvane/addition.h"
#include "shell/dialogue.h"
#include "shell/lesson.h"

namespace {

struct NumberLineSum {
  const char* text;
  float a;
  const char* aText;
  float b;
  const char* bText;
  const char* answer;
  Place place;
  Then then;  // after the answer
};

const NumberLineSum kSums[] = {
    {"① (+3)+(+5)=", 3, "+3", 5, "+5", "+8", At(44, 105), kWait},
    {"② (+3)+(+9)=", 3, "+3", 9, "+9", "+12", At(44, 180), kWait},
    {"③ (+3)+(-5)=", 3, "+3", -5, "-5", "-2", At(44, 255), kWait},
    {"④ (+3)+(-9)=", 3, "+3", -9, "-9", "-6", At(44, 330), kGoOn},
    {"⑤ (-3)+(+5)=", -3, "-3", 5, "+5", "+2", At(572, 105), kWait},
    {"⑥ (-3)+(+9)=", -3, "-3", 9, "+9", "+6", At(572, 180), kWait},
    {"⑦ (-3)+(-5)=", -3, "-3", -5, "-5", "-8", At(572, 255), kWait},
    {"⑧ (-3)+(-9)=", -3, "-3", -9, "-9", "-12", At(572, 330), kGoOn},
};

}  // namespace

void ShowNumberLineSums(OrvaneState& s) {
  ErasePage(s);
  PageText(s, At(44, 30), 3, "教科書P27Q　をやってみよう。");
  // The number line leaves YI1 and B2 alone, so each answer continues its sum's line.
  for (const NumberLineSum& sum : kSums)
    RunPage(s, {
                   {sum.place, 0, sum.text},
                   {[&] { AddOnNumberLine(s, sum.a, sum.aText, sum.b, sum.bText); }, kWait},
                   {On(), 5, sum.answer, sum.then},
               });
}
