#include "platform/window_sdl.h"

#include <SDL2/SDL.h>

#include "platform/errors.h"
#include "platform/keys.h"
#include "platform/window_paint.h"

namespace pf {

namespace {

constexpr Uint32 kFrameMs = 16;  // present at most about 60 times a second
constexpr Uint32 kPumpMs = 4;    // while the program draws, look for events this often
constexpr int kWaitMs = 100;     // how long a program that found no key sleeps on the event queue
                                 // (a key or the window closing wakes it at once)

}  // namespace

struct WindowBackend::Impl {
  std::string caption;
  SDL_Window* win = nullptr;
  WindowPainter painter;
  bool fullRepaint = true;  // exposed, resized, or never painted
  Uint32 lastPresent = 0;
  Uint32 lastPump = 0;
  bool closed = false;  // the pupil closed the window

  void TakeEvents(Runtime& rt, SDL_Event* first);
  void Present(Runtime& rt);
};

WindowBackend::WindowBackend(std::string caption) : impl_(new Impl) { impl_->caption = std::move(caption); }

WindowBackend::~WindowBackend() {
  // A window the pupil closed goes with the process: destroying it here raced with the events
  // the closing still sends to it, and the X error that followed ended the program with status 1.
  if (impl_->closed) return;
  if (impl_->win) SDL_DestroyWindow(impl_->win);
  SDL_Quit();
}

bool WindowBackend::Open(std::string* error) {
  // Cairo paints the window's own pixel buffer (shared memory with the X server): no GL
  // context, whose software rasteriser would start a thread per core for nothing.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    *error = SDL_GetError();
    return false;
  }
  // Without a display the library falls back to drawing into memory, where nobody sees the
  // window: the program would wait for keys that never come. Say so instead.
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string name = driver ? driver : "";
  if (name.empty() || name == "offscreen" || name == "dummy" || name == "evdev") {
    *error = "no display to show a window on";
    SDL_Quit();
    return false;
  }
  // Start at the desktop's usable size, so that the window fills the screen even where no
  // window manager maximises it.
  SDL_Rect usable{0, 0, 1440, 900};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) usable = SDL_Rect{0, 0, 1440, 900};
  impl_->win = SDL_CreateWindow(impl_->caption.c_str(), usable.x, usable.y, usable.w, usable.h,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_MAXIMIZED);
  if (!impl_->win) {
    *error = SDL_GetError();
    return false;
  }
  // The pupil types digits and a few signs: no input method composes text.
  SDL_StopTextInput();
  SDL_EventState(SDL_TEXTINPUT, SDL_DISABLE);
  SDL_EventState(SDL_TEXTEDITING, SDL_DISABLE);
  return true;
}

void WindowBackend::Impl::TakeEvents(Runtime& rt, SDL_Event* first) {
  SDL_Event ev;
  lastPump = SDL_GetTicks();
  bool got = first != nullptr;
  if (got) ev = *first;
  else got = SDL_PollEvent(&ev);
  while (got) {
    switch (ev.type) {
      case SDL_QUIT:
        closed = true;
        throw WindowClosed{};
      case SDL_WINDOWEVENT:
        if (ev.window.event == SDL_WINDOWEVENT_CLOSE) {
          closed = true;
          throw WindowClosed{};
        }
        fullRepaint = true;
        break;
      case SDL_KEYDOWN: {
        int k = KeyCodeFor(ev.key.keysym.sym, ev.key.keysym.mod);
        if (k >= 0) rt.PushKey(static_cast<char>(k));
        break;
      }
      default: break;
    }
    got = SDL_PollEvent(&ev);
  }
}

void WindowBackend::Impl::Present(Runtime& rt) {
  SDL_Surface* surf = SDL_GetWindowSurface(win);
  if (!surf || surf->w <= 0 || surf->h <= 0) return;
  // Cairo paints straight into the window's pixels when they are laid out as its own (32-bit
  // xRGB); otherwise into a buffer of that layout, painted whole and then converted.
  const bool direct = surf->format->BytesPerPixel == 4 && surf->format->Rmask == 0x00FF0000 &&
                      surf->format->Gmask == 0x0000FF00 && surf->format->Bmask == 0x000000FF;
  SDL_Surface* target = surf;
  if (!direct) {
    target = SDL_CreateRGBSurfaceWithFormat(0, surf->w, surf->h, 32, SDL_PIXELFORMAT_RGB888);
    if (!target) return;
    fullRepaint = true;
  }
  if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
  const WindowPainter::Rect rect = painter.Paint(rt.canvas(), static_cast<unsigned char*>(target->pixels), target->w,
                                                 target->h, target->pitch, fullRepaint);
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  if (!direct) {
    SDL_BlitSurface(target, nullptr, surf, nullptr);
    SDL_FreeSurface(target);
  }
  if (!rect.Empty()) {
    const SDL_Rect changed{rect.x, rect.y, rect.w, rect.h};
    SDL_UpdateWindowSurfaceRects(win, &changed, 1);
  }
  fullRepaint = false;
  lastPresent = SDL_GetTicks();
}

void WindowBackend::Service(Runtime& rt, bool waiting) {
  Impl& w = *impl_;
  // A program draws thousands of steps a second: it takes events every few milliseconds and
  // repaints at most once a frame while it draws.
  Uint32 now = SDL_GetTicks();
  if (waiting || now - w.lastPump >= kPumpMs) w.TakeEvents(rt, nullptr);
  if (w.fullRepaint || now - w.lastPresent >= kFrameMs) w.Present(rt);
  if (!waiting || rt.KeyWaiting()) return;
  // The program waits for a key: show its latest page and sleep until an event or a short timeout.
  w.Present(rt);
  SDL_Event ev;
  if (SDL_WaitEventTimeout(&ev, kWaitMs)) w.TakeEvents(rt, &ev);
  if (w.fullRepaint) w.Present(rt);
}

void WindowBackend::IdleUntilClosed(Runtime& rt, int, int) {
  for (;;) Service(rt, true);
}

}  // namespace pf
