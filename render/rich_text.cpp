#include "render/rich_text.h"

// Placeholder bodies until the renderer lands: draws the text as it stands.
void DrawRichText(SharedState& s) {
  s.rt->Text(s.DSM1, s.DSM2, 1, 1, static_cast<int>(s.YMOTO), s.KKAI_s);
  s.DSM1 += 8.0f * static_cast<float>(s.KKAI_s.size());
}
void MeasureRichText(SharedState&) {}
void StripMarkup(SharedState&) {}
