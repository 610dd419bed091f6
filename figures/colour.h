#pragma once
// Figure colours are held as numbers; the platform draws with whole palette numbers.
#include <cmath>

inline int FigureColour(float c) { return static_cast<int>(std::lround(c)); }
