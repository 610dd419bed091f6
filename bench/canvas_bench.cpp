// Drawing a page of 600 glyphs, and measuring text off the page (the width measure draws at y 1800).
#include <benchmark/benchmark.h>
#include <cairo.h>

#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/text.h"

static void DrawPageOf600Glyphs(benchmark::State& state) {
  pf::LoadFonts();
  const std::string& line = pf::J("一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十");
  cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1440, 900);
  cairo_t* cr = cairo_create(surf);
  for (auto _ : state) {
    pf::Canvas c;
    c.State().fontName = pf::J("ゴシック");
    for (int row = 0; row < 20; ++row) c.Text(40, 60 + row * 40, 1, 1, 0, line);
    c.Render(cr, 1.0);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surf);
}
BENCHMARK(DrawPageOf600Glyphs);

static void MeasureOffPage(benchmark::State& state) {
  pf::Canvas c;
  const std::string& text = pf::J("＝ー１５＋３");
  for (auto _ : state) c.Text(0, 1800, 1, 1, 0, text);
  benchmark::DoNotOptimize(c.LiveOps());
}
BENCHMARK(MeasureOffPage);
