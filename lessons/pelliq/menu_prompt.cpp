/*
 * Draws the caller's text right-aligned before a number entry, then reads and evaluates the entry.
 */
#include "lessons/pelliq/menu_prompt.h"
#include "platform/text.h"
#include "shell/entry.h"
#include "shell/plain_text.h"

void AskMenuNumberWithText(SharedState& s) {
  s.YMOTO = 5;
  // Start x is 16 per KLen count plus 80 of gap; for example, a length of 4 starts 144 left of Y5.
  s.DSM1 = s.Y5 - 16.0f * static_cast<float>(pf::KLen(s.KKAI_s) + 5);
  s.DSM2 = s.Y6;
  DrawPlainText(s);  // an empty text draws nothing
  ReadNumberEntry(s);
  EvaluateEntry(s);
}

void EraseWideMenuPrompt(SharedState& s) { s.rt->Fill(s.Y5 - 640, s.Y6 - 8, s.Y5 + 416, s.Y6 + 42, 15, 15); }
