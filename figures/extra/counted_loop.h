#pragma once
// The counted loop of the library's routines: the counter runs from `first` in steps of 1, the
// bound is read once before the first pass and tested after each pass, so a loop whose first
// bound exceeds the second still makes one pass; the counter global is left one past the end.
// The counter is set afresh before every pass, so a routine called in the body that borrows the
// same global (XI0 is everybody's loop counter) cannot derail the loop. From 2^24 on adding 1 no
// longer moves a single-precision number: a counter that stops advancing ends the loop there
// instead of running for ever.
template <typename Body>
void CountedLoop(float& counter, float first, float last, Body body) {
  const float bound = last;
  float k = first;
  for (;;) {
    counter = k;
    body(k);
    const float next = k + 1.0f;
    if (next == k) {
      counter = k;
      return;
    }
    k = next;
    counter = k;
    if (!(k <= bound)) return;
  }
}
