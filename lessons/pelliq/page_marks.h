#pragma once
// Answers written where a question's "=" ended: the page keeps the end of the question in the
// coordinate arrays (GY5(k), t0014(k)) and comes back to it after a key.
#include "shell/lesson.h"

// Keeps where the last text ended as point k.
inline PageStep KeepEnd(LessonState& s, int k, Then then = kGoOn) {
  return PageStep(
      [&s, k] {
        s.GY5_a(k) = s.YI1;
        s.t0014_a(k) = s.B2;
      },
      then);
}

// A text `dx` units right of kept point k, on its row; the line goes on after it.
inline PageStep AtKept(LessonState& s, int k, float colour, const char* utf8, Then then = kGoOn, float dx = 0) {
  return PageStep([&s, k, colour, utf8, dx] { PageText(s, At(s.GY5_a(k) + dx, s.t0014_a(k)), colour, utf8); }, then);
}
