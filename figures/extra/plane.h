#pragma once
// What the coordinate-plane routines share: which grid lines are heavy, and their numbers and
// names written with the platform's positioned text (not the rich-text renderer).
#include <cmath>
#include <string>

#include "figures/colour.h"
#include "shell/shared_state.h"

// Every fifth grid line counted from the origin is heavy; an index between two whole numbers
// counts as the nearer one (halves away from 0).
inline bool IsMultipleOfFive(float index) { return std::fmod(std::round(index), 5.0f) == 0.0f; }

// A text of the plane with its top-left at (x, y) in colour YMOTO, magnified mx by my in the font
// in force. An empty text (the number of the axis itself) is handed on all the same: it shows
// nothing.
inline void PlaneText(SharedState& s, float x, float y, float mx, float my, const std::string& text) {
  s.rt->Text(x, y, mx, my, FigureColour(s.YMOTO), text);
}

// A scale as the graph routines read it: 0 means one value per cell.
inline float ScaleOrOne(float scale) { return scale == 0.0f ? 1.0f : scale; }

// The label ZX1_s of a point or a graph at (x, y) moved by TBBO, TBBOYAKX, in the colour X14 of
// what it names.
void PlaneLabel(SharedState& s, float x, float y);
// The label's shift and both scales back to their plain values: they hold for one call.
void ResetShiftAndScales(SharedState& s);
