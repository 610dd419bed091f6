#include "platform/window_sdl.h"

#include <SDL2/SDL.h>
#include <cairo.h>

#include "platform/errors.h"

namespace pf {

struct WindowBackend::Impl {
  std::string caption;
  SDL_Window* win = nullptr;
  SDL_Renderer* ren = nullptr;
  SDL_Texture* tex = nullptr;
  int texW = 0, texH = 0;
  unsigned long shownGeneration = ~0ul;
  bool needPresent = true;
};

WindowBackend::WindowBackend(std::string caption) : impl_(new Impl) { impl_->caption = std::move(caption); }

WindowBackend::~WindowBackend() {
  if (impl_->tex) SDL_DestroyTexture(impl_->tex);
  if (impl_->ren) SDL_DestroyRenderer(impl_->ren);
  if (impl_->win) SDL_DestroyWindow(impl_->win);
  SDL_Quit();
}

bool WindowBackend::Open(std::string* error) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    *error = SDL_GetError();
    return false;
  }
  impl_->win = SDL_CreateWindow(impl_->caption.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1440, 900,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!impl_->win) {
    *error = SDL_GetError();
    return false;
  }
  impl_->ren = SDL_CreateRenderer(impl_->win, -1, 0);
  if (!impl_->ren) {
    *error = SDL_GetError();
    return false;
  }
  SDL_StopTextInput();
  return true;
}

void WindowBackend::Service(Runtime& rt, bool waiting) {
  SDL_Event ev;
  bool got = waiting ? SDL_WaitEventTimeout(&ev, 5) : SDL_PollEvent(&ev);
  while (got) {
    if (ev.type == SDL_QUIT) throw WindowClosed{};
    if (ev.type == SDL_WINDOWEVENT) impl_->needPresent = true;
    if (ev.type == SDL_KEYDOWN) {
      SDL_Keycode k = ev.key.keysym.sym;
      if (k == SDLK_RETURN || k == SDLK_KP_ENTER) rt.PushKey(kKeyEnter);
      else if (k == SDLK_BACKSPACE) rt.PushKey(kKeyBackspace);
      else if (k == SDLK_DELETE) rt.PushKey(kKeyDelete);
      else if (k == SDLK_RIGHT) rt.PushKey(kKeyRight);
      else if (k == SDLK_LEFT) rt.PushKey(kKeyLeft);
      else if (k >= SDLK_KP_1 && k <= SDLK_KP_9) rt.PushKey(static_cast<char>('1' + (k - SDLK_KP_1)));
      else if (k == SDLK_KP_0) rt.PushKey('0');
      else if (k == SDLK_KP_MINUS) rt.PushKey('-');
      else if (k == SDLK_KP_PERIOD) rt.PushKey('.');
      else if (k == SDLK_KP_DIVIDE) rt.PushKey('/');
      else if (k >= 32 && k < 127) rt.PushKey(static_cast<char>(k));
    }
    got = SDL_PollEvent(&ev);
  }
  int w, h;
  SDL_GetRendererOutputSize(impl_->ren, &w, &h);
  if (w <= 0 || h <= 0) return;
  if (!impl_->needPresent && rt.canvas().Generation() == impl_->shownGeneration && w == impl_->texW && h == impl_->texH)
    return;
  if (!impl_->tex || w != impl_->texW || h != impl_->texH) {
    if (impl_->tex) SDL_DestroyTexture(impl_->tex);
    impl_->tex = SDL_CreateTexture(impl_->ren, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    impl_->texW = w;
    impl_->texH = h;
  }
  void* pixels;
  int pitch;
  if (SDL_LockTexture(impl_->tex, nullptr, &pixels, &pitch) != 0) return;
  cairo_surface_t* surf =
      cairo_image_surface_create_for_data(static_cast<unsigned char*>(pixels), CAIRO_FORMAT_RGB24, w, h, pitch);
  cairo_t* cr = cairo_create(surf);
  cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
  cairo_paint(cr);
  double scale = std::min(w / 1440.0, h / 900.0);
  cairo_translate(cr, (w - 1440.0 * scale) / 2, (h - 900.0 * scale) / 2);
  rt.canvas().Render(cr, scale);
  cairo_destroy(cr);
  cairo_surface_destroy(surf);
  SDL_UnlockTexture(impl_->tex);
  SDL_RenderCopy(impl_->ren, impl_->tex, nullptr, nullptr);
  SDL_RenderPresent(impl_->ren);
  impl_->shownGeneration = rt.canvas().Generation();
  impl_->needPresent = false;
}

void WindowBackend::IdleUntilClosed(Runtime& rt, int, int) {
  for (;;) Service(rt, true);
}

}  // namespace pf
