#pragma once
// Pelliq: the program's own state, its main menu and the routines of its lessons.
#include <string>

#include "shell/lesson.h"
#include "shell/program.h"
#include "shell/shared_state.h"

struct PelliqState : LessonState {
  explicit PelliqState(pf::Runtime& runtime) : LessonState(runtime) { TBSIYAKX_sa.Dim(10); }

  // ---- globals of Pelliq's lessons
  // The time number line's walking direction, 1 east and 0 west: the lesson's own Y, which is
  // not the arrow's head-end flag Y.
  float TimeNumberLine_Y = 0;
  pf::TextArray TBSIYAKX_sa;  // the time number line's prompt text (element 1)

  // Unit 4's drill on three fractions: the first prime of the example it showed last (0 at
  // start), kept for the whole run so that the next example starts with another one.
  float DrawFractionMultiplicationOnly_F = 0;
};

// Pelliq as the programs' table knows it.
const ProgramInfo& PelliqProgram();

// Unit 1, the meaning of multiplication.
void EnterMultiplicationUnit(PelliqState& s);
void ShowMultiplicationAims(PelliqState& s);
void ShowMultiplicationItemMenu(PelliqState& s);
void ShowTimeLineProducts(PelliqState& s);
void ShowProductSignTable(PelliqState& s);
void ShowProductDrills(PelliqState& s);
void ShowProductAnswersQ1Q2(PelliqState& s);
void ShowProductAnswersQ3(PelliqState& s);
void ShowDecimalAndFractionProducts(PelliqState& s);
void ShowFractionProductDrill(PelliqState& s);
// The numbers and texts of one pass of the product drills (T_a, A1_sa, A21_s; F_a, TITLE_sa, X_sa).
void DrawProductPair(PelliqState& s);
void DrawDecimalProduct(PelliqState& s);
void DrawFractionProduct(PelliqState& s);
// The fraction product's numbers from its draws (T(35) to T(38), t0014(1), t0014(2), F(4), F(5)):
// the products, the reduced factors, the result X$(1), the texts and the sign texts.
void WorkOutFractionProduct(PelliqState& s);
// a×d over b×c continuing the line, a key, then its two cancellations struck (a key after each).
void ShowCancelledFractionProduct(PelliqState& s);
// Drill 3's answer T(k) after the "=" as the pupil writes it: a positive one without its "+",
// which the note 100 to its right points out.
void RevealWithoutPlus(LessonState& s, int k);
void ShowProductsWithMinusOne(PelliqState& s);
void ShowProductsWithOneAndZero(PelliqState& s);

// The time number line of unit 1.
void ShowTimeNumberLineQuestion(PelliqState& s);
void DrawTimeNumberLineAxis(PelliqState& s);
void MoveTimeArrow(PelliqState& s);
void DrawTimeArrow(PelliqState& s);

// Units 2 to 5: their entries, aims pages and item menus.
void EnterLawsAndPowersUnit(PelliqState& s);
void EnterDivisionUnit(PelliqState& s);
void EnterDivisionReciprocalUnit(PelliqState& s);
// Unit 5, mixed operations (its items in lessons/pelliq/mixed_operations.h).
void MixedOperationsUnit(PelliqState& s);
void ShowMixedOperationsAims(PelliqState& s);
void MixedOperationsItemMenu(PelliqState& s);

// Removes every "(", ")" and "+" from A_s.
void StripBracketsAndPlus(SharedState& s);
