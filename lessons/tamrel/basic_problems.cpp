// Unit 4: the answers to the basic problems 1 to 4 of page 26, under a title cell, each problem's
// answers behind a badge with its number.
#include "lessons/tamrel/number_order.h"
#include "render/say.h"
#include "shell/dialogue.h"
#include "shell/worked_answers.h"

namespace {

constexpr CellStyle kTitle{320, 48, 3, 13, 0};
constexpr CellStyle kBadge{44, 44, 4, 3, 13};

// A cell at the page's margin B1; the line goes on after it.
PageStep CellAt(TamrelState& s, float y, const CellStyle& style, const char* text, Then then = kGoOn) {
  return PageStep(
      [&s, y, &style, text] {
        Cell(s, s.B1, y, style, text);
        s.YI1 = s.DSM1;
        s.B2 = s.DSM2;
      },
      then);
}

}  // namespace

// No pen width is set: the title and the first two badges take the one in force, the badges after
// the number line its 5.
void ShowP26Answers(TamrelState& s) {
  RunWorkedAnswers(s, {},
                   {
                       EraseBox{0, 0, 1760, 1800},
                       {[&] {
                          s.B1 = 38;
                          s.B2 = 30;
                        }},
                       CellAt(s, 30, kTitle, "P26 基本の問題"),
                       CellAt(s, 100, kBadge, "1"),
                       {On(), 0, "(1)"},
                       {On(), 5, "-10   "},
                       {On(), 0, "(2)"},
                       {On(), 5, "5分前", kWait},
                       CellAt(s, 160, kBadge, "2"),
                       {On(), 3, "　A…+2  B…-3 C…+4.5 D…-4.5"},
                       SignedLineAt(s, 320),
                       // "+0.5" and "+1" stand side by side: their points are only 40 apart.
                       Point(s, -4, 3),
                       Aside(At(293, 250), 3, "-4"),
                       Point(s, 1, 3),
                       Aside(At(720, 250), 3, "+1"),
                       Point(s, 0.5f, 3),
                       Aside(At(599, 250), 3, "+0.5"),
                       Point(s, -2.5f, 3),
                       Aside(At(413, 240), 3, "-ﾀ5/2ﾀ", kWait),
                       CellAt(s, 450, kBadge, "3"),
                       {On(), 0, "(1)"},
                       {On(), 5, "-5<+3  "},
                       {On(), 0, "(2)"},
                       {On(), 5, "-13<-8 "},
                       {On(), 0, "(3)"},
                       {On(), 5, "-9<0<+6", kWait},
                       CellAt(s, 520, kBadge, "4"),
                       {On(40), 5, "-3と+3,-0.3と+0.3"},
                   });
}

void ShowUnit4Menu(TamrelState& s) {
  RunItemMenu(s, "P26 基本の問題 ①1,2,3,4　②終了", s.A, 2, [&](int) { ShowP26Answers(s); });
}
