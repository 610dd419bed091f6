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
  // Markup state: outlives a text and passes to the next one drawn or measured.
  float X1 = 0;        // 1 = exponent pending ("^"); plain text: draw the next character unconverted
  float TBSIYAKX = 0;  // 1 = small raised exponent pending ("\")
  float SIZE1 = 0;     // open root overline: 0 none, 1 small root, 11 small root in a fraction, 22 tall root
  float AY = 0;        // x where the open overline starts; otherwise the x after the last glyph
  float U = 0;         // 1 = tall brackets, until the first tall ")"
  float RTASKAI1 = 0;  // 1 = glyphs in fraction metrics; 0 after every fraction
  // Layout of the last fraction drawn, which lessons read to strike out and rewrite its parts.
  float D1 = 0;        // x of the numerator
  float t0005 = 0;     // y of the numerator
  float BSEN = 0;      // x of the denominator
  float TA5 = 0;       // y of the denominator
  float ITI1 = 0;      // bar width
  float N = 0;         // width measured by MeasureRichText (after a fraction: its denominator's)
  // Working values of the renderer (some shared with other routines, none read afterwards).
  float KAI = 0;              // pen width saved on entry (also the prompt bars' save slot)
  float N1 = 0;               // characters left in the rich text
  float SOSU = 0;             // position of a fraction's closing delimiter
  std::string t0007_s;        // the rest of a line kept while its fraction is drawn
  float TA6 = 0, YT = 0;      // the glyph pen position
  std::string GY0_s;          // the glyph run being drawn
  float ZX12 = 0, NAG = 0;    // characters in the glyph run
  float HENK = 0;             // index of the current character (also the plain text's)
  float ZX5 = 0;              // bytes of the current character
  float DS4 = 0, AY2 = 0;     // the fraction's x and y (DS4 is also the plain-text glyph result)
  std::string ZX3_s, TII_s;   // the fraction's numerator and denominator

  // ---- shell globals

  // ---- figure toolkit globals

};
