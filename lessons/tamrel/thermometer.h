#pragma once
// The thermometers of Tamrel's temperature pages. They are built alike (a board of colour 12
// bordered 13, a bulb of colour 5 outlined 15, a neck, scale lines of colour 15, an empty tube of
// colour 14 drawn over the middle of the lines, a column of colour 5) but each page places and
// scales its own, so a page gives its thermometer as data.
#include <functional>
#include <vector>

#include "shell/shared_state.h"

struct ThermometerBox {
  float x1, y1, x2, y2;
};

// Scale lines at firstY, firstY + step, ... (count lines) from x1 to x2; with longEvery > 0, the
// lines 0, longEvery, 2·longEvery, ... of the run reach from longX1 to longX2 instead.
struct ScaleLines {
  int count;
  float firstY, step;
  float x1, x2;
  int longEvery = 0;
  float longX1 = 0, longX2 = 0;
};

struct ThermometerShape {
  ThermometerBox board;
  float bulbX, bulbY;  // the bulb's centre; its radius is 32
  ThermometerBox neck;
  float scalePen;  // the pen of the scale lines (board, bulb and neck take the pen in force)
  std::vector<ScaleLines> scale;
  float tubePen;  // the pen set before the tube; 0 keeps the scale's
  ThermometerBox tube;
};

// Board, bulb, neck, scale lines, then `beforeTube` (a page's own labels and lines) and the tube
// over them; the pen is left as the last part set it.
void DrawThermometer(SharedState& s, const ThermometerShape& t, const std::function<void()>& beforeTube = {});

// The column: the tube from emptyTop down to its foot emptied (colour 14), then the column from
// the foot up to `top` (colour 5), both with the pen in force.
void ShowMercury(SharedState& s, float left, float right, float emptyTop, float foot, float top);
