#pragma once
// How Pelliq's pages place their texts: a text opens a line at a given point or continues the
// line where the last one ended, and the page keeps that end (YI1) and the line's y (B2).
#include <initializer_list>
#include <string>

#include "lessons/pelliq/pelliq.h"

// Rich text at (x, y) in colour c; the page then continues from its end.
void At(PelliqState& s, float x, float y, float c, const char* utf8);
void At(PelliqState& s, float x, float y, float c, const std::string& cp932);
// Rich text continuing the current line, `gap` units after the last text's end.
void On(PelliqState& s, float c, const char* utf8, float gap = 0);
void On(PelliqState& s, float c, const std::string& cp932, float gap = 0);
// A pause: any key goes on.
void Wait(PelliqState& s);
// Erases the box (x1, y1)-(x2, y2) with the background colour.
void Blank(PelliqState& s, float x1, float y1, float x2, float y2);

// A unit's aims page: "<めあて>" at (44, 240) and the goal lines at x 76, each 65 lower.
void AimsPage(PelliqState& s, std::initializer_list<const char*> goals);

// One line of differently coloured pieces, each continuing the one before.
struct Piece {
  float colour;
  const char* text;
};
void PieceLine(PelliqState& s, float x, float y, std::initializer_list<Piece> pieces);

// A drill: AINP is set to 3 and passes run until the next-step prompt leaves exactly 1.
template <typename Pass>
void Drill(PelliqState& s, Pass pass) {
  s.AINP = 3;
  while (s.AINP != 1) pass();
}
