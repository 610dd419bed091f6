#pragma once
// The platform as the programs see it: one canvas, the keyboard, the time of day and the random
// numbers, serviced by a backend (a real window, or headless with a key script).
#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <string>

#include "platform/canvas.h"

namespace pf {

// Key codes the programs read.
constexpr char kKeyEnter = 13;
constexpr char kKeyBackspace = 8;
constexpr char kKeyDelete = 12;
constexpr char kKeyRight = 28;
constexpr char kKeyLeft = 29;

class Runtime;

// What a backend does for the runtime.
class Backend {
 public:
  virtual ~Backend() = default;
  // Presents the canvas if it changed and takes in window events, queueing typed keys.
  // `waiting` says the program found no key: the backend may then block briefly for events, so a
  // program polling for a key uses next to no processor time. Throws WindowClosed.
  virtual void Service(Runtime& rt, bool waiting) = 0;
  // The error screen idles here until the window is closed (throws WindowClosed, or in a
  // headless run ErrorScreenIdle).
  virtual void IdleUntilClosed(Runtime& rt, int step, int code) = 0;
};

class Runtime {
 public:
  explicit Runtime(Backend* backend);

  Canvas& canvas() { return canvas_; }
  const Canvas& canvas() const { return canvas_; }

  // Drawing, on the canvas.
  void Cls() { canvas_.Clear(); }
  void Line(float x1, float y1, float x2, float y2, int c) { canvas_.Line(x1, y1, x2, y2, c); }
  void Box(float x1, float y1, float x2, float y2, int c) { canvas_.Box(x1, y1, x2, y2, c); }
  void Fill(float x1, float y1, float x2, float y2, int c, int f) { canvas_.Fill(x1, y1, x2, y2, c, f); }
  void Circle(float x, float y, float r, int c, bool filled) { canvas_.Circle(x, y, r, c, filled); }
  void Poly(const std::vector<Point>& pts, int c) { canvas_.Poly(pts, c); }
  void FilledPoly(const std::vector<Point>& pts, int c, int f) { canvas_.FilledPoly(pts, c, f); }
  void Disc(float x, float y, float r, int c, int f) { canvas_.Disc(x, y, r, c, f); }
  void Arc(float x, float y, float r, float start, float end, int c) { canvas_.Arc(x, y, r, start, end, c); }
  void Sector(float x, float y, float r, float start, float end, int c, int f) {
    canvas_.Sector(x, y, r, start, end, c, f);
  }
  void Text(float x, float y, float h, float v, int c, const std::string& cp932) { canvas_.Text(x, y, h, v, c, cp932); }
  void SetFontName(const std::string& cp932) { canvas_.State().fontName = cp932; }
  void SetFontSize(float s) { canvas_.State().fontSize = s; }
  void SetFontBold(bool on) { canvas_.State().bold = on; }
  void SetFontItalic(bool on) { canvas_.State().italic = on; }
  void SetDrawWidth(float w) { canvas_.State().penWidth = w; }
  float GetDrawWidth() const { return canvas_.State().penWidth; }
  const DrawState& DrawSettings() const { return canvas_.State(); }

  // The next waiting key as a one-character text, or "" when none waits. Never blocks for long.
  std::string Inkey();
  // The next key the pupil has already typed, or "" when none is queued: gives the window its
  // turn but never waits, and never takes a key that a headless key script still holds for a
  // later wait (emptying the keyboard must not swallow what the pupil types next).
  std::string TypedKey();
  // Gives the backend its turn: present, take events. Called before every step of a loop.
  void Service();
  // Idles on the error screen until the window is closed; never returns.
  [[noreturn]] void IdleUntilClosed(int step, int code);

  // Keys the backend (or a test) puts in, in the order typed.
  void PushKey(char k) { keys_.push_back(k); }
  bool KeyWaiting() const { return !keys_.empty(); }

  // Time of day as hh:mm:ss; a fixed text when set (tests, replay), the clock otherwise.
  std::string TimeOfDay() const;
  void SetTimeOfDay(const std::string& hhmmss) { fixedTime_ = hhmmss; }

  // Random numbers: seeded with a whole number, values in [0, 1) on a grid of 1/65536, so
  // INT(r * k + c) stays below k + c for every k up to 1000.
  void Randomize(int seed);
  float Rnd();

  // A running count of serviced steps; the error screen shows it as the failing step.
  long Step() const { return step_; }

 private:
  Canvas canvas_;
  Backend* backend_;
  std::deque<char> keys_;
  std::string fixedTime_;
  std::mt19937 rng_;
  long step_ = 0;
};

// The runtime whose program is running on this thread; Fail() reads its step.
Runtime* CurrentRuntime();
void SetCurrentRuntime(Runtime* rt);

}  // namespace pf
