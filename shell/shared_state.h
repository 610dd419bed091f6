#pragma once
// The globals of the shared routines: the renderer, the shell and the figure toolkit read their
// parameters here and leave their results here. Each program derives its own state from this
// struct for the globals of its lessons; a lesson global that a shared routine also uses is this
// one. Names: a number X! is X, a text X$ is X_s, a number array X!() is X_a, a text array X$()
// is X_sa. Every number starts at 0 and every text empty.
#include <string>

#include "platform/arrays.h"
#include "platform/runtime.h"

struct SharedState {
  explicit SharedState(pf::Runtime& runtime) : rt(&runtime) {}
  virtual ~SharedState() = default;
  SharedState(const SharedState&) = delete;
  SharedState& operator=(const SharedState&) = delete;

  pf::Runtime* rt;  // the platform this program draws on

  // ---- texts and positions handed between the shared routines
  std::string KKAI_s;   // the text to draw (rich text and plain text consume it)
  std::string A_s;      // general text parameter and working text
  std::string LT_s;     // one character; working text
  float DSM1 = 0;       // x of the next text; left after what was drawn
  float DSM2 = 0;       // y of the next text
  float YMOTO = 0;      // colour of the next text
  std::string DS2_s;    // the last number entry: the typed text
  float AINP = 0;       // ... and its value
  std::string I_s;      // the last key read by a wait or the number entry
  float Y5 = 0;         // x of the number-entry field
  float Y6 = 0;         // y of the number-entry field and of the main-menu prompt
  std::string II1_s;    // the program's title
  float ENZAN = 0;      // the random seed; afterwards a working value
  float X17 = 0;        // working value (error screen)

  // ---- arrays dimensioned at start-up
  pf::TextArray TITLE_sa;
  pf::NumArray F_a;
  pf::TextArray A1_sa;
  pf::NumArray T_a;
  pf::TextArray KASANARIY_sa;
  pf::NumArray R1A_a;
  pf::NumArray GY5_a;
  pf::NumArray t0014_a;
  pf::NumArray Q_a;
  pf::NumArray CC_a;
  pf::TextArray X_sa;
  pf::TextArray Y_sa;
  pf::TextArray SAIGO_sa;
  pf::NumArray GX3_a;
  pf::NumArray GY3_a;

  // ---- renderer globals

  // ---- shell globals

  // ---- figure toolkit globals

};
