// Item 5 of unit 2: the worked answers of the textbook's page 30, question 4, two sums of decimals
// and four of fractions, in the layout of unit 1's answers to question 3. The working
// lines that hold a bracket around fractions draw it tall.
#include "lessons/orvane/addition.h"
#include "lessons/orvane/decimals_fractions.h"

void ShowQuestion4Answers(OrvaneState& s) {
  ShowNumberedAnswerPage(s, {
      kWholePage,
      {At(74, 30), 3, "教科書P30　問4の答"},
      kNumberedLeftColumn,
      Worked{"(1) (+4.8)+(-5.2)", {"=-(5.2-4.8)=", "-0.4"}},
      Worked{"(2) (-4)+(+2.6)", {"=-(4-2.6)=", "-1.4"}},
      Worked{"(3) (-ﾀ1/5ﾀ)+(-ﾀ3/5ﾀ)", {Tall("=-(ﾀ1/5ﾀ+ﾀ3/5ﾀ)="), "-ﾀ4/5ﾀ"}}.Gap(80),
      kNumberedRightColumn,
      Worked{"(4) (+ﾀ5/8ﾀ)+(-ﾀ3/8ﾀ)", {Tall("=+(ﾀ5/8ﾀ-ﾀ3/8ﾀ)=+ﾀ2/8ﾀ="), "+ﾀ1/4ﾀ"}}.Gap(0),
      Worked{"(5) (-ﾀ1/2ﾀ)+(+ﾀ3/7ﾀ)", {"=(-ﾀ7/14ﾀ)+(+ﾀ6/14ﾀ)", Tall("=-(ﾀ7/14ﾀ-ﾀ6/14ﾀ)="), "-ﾀ1/14ﾀ"}}.Gap(100),
      Worked{"(6) (+ﾀ3/5ﾀ)+(-ﾀ1/10ﾀ)", {"=(+ﾀ6/10ﾀ)+(-ﾀ1/10ﾀ)", Tall("=+(ﾀ6/10ﾀ-ﾀ1/10ﾀ)=+ﾀ5/10ﾀ="), "+ﾀ1/2ﾀ"}}.Gap(100),
  });
}
