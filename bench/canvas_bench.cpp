// Drawing a page of 600 glyphs, and measuring text off the page (the width measure draws at y 1800).
#include <benchmark/benchmark.h>
#include <cairo.h>

#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/text.h"

namespace {

const std::string& Line30() { return pf::J("一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十"); }

// Renders a page onto an image of the window's size; `build` fills the canvas once.
template <typename Build>
void RenderPage(benchmark::State& state, Build build) {
  pf::LoadFonts();
  const double scale = state.range(0) / 100.0;
  cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(1440 * scale),
                                                     static_cast<int>(900 * scale));
  cairo_t* cr = cairo_create(surf);
  pf::Canvas c;
  c.State().fontName = pf::J("ゴシック");
  build(c);
  for (auto _ : state) c.Render(cr, scale);
  cairo_destroy(cr);
  cairo_surface_destroy(surf);
  state.SetItemsProcessed(state.iterations() * 600);
}

// Twenty lines of thirty glyphs, one text operation a line.
void DrawPageOf600Glyphs(benchmark::State& state) {
  RenderPage(state, [](pf::Canvas& c) {
    for (int row = 0; row < 20; ++row) c.Text(40, 60 + row * 40, 1, 1, 0, Line30());
  });
}
BENCHMARK(DrawPageOf600Glyphs)->Arg(100)->Arg(150);

// The same page as the rich text draws it: one operation a glyph, bold, magnified, with italic
// letters in the serif face between.
void DrawPageOf600SingleGlyphs(benchmark::State& state) {
  RenderPage(state, [](pf::Canvas& c) {
    const std::string& line = Line30();
    for (int row = 0; row < 20; ++row)
      for (int i = 0; i < 30; ++i) {
        bool letter = i % 10 == 9;
        c.State().fontName = pf::J(letter ? "Times New Roman" : "ゴシック");
        c.State().italic = letter;
        c.State().bold = !letter;
        c.Text(40.5f + i * 34, 60 + row * 42, 2, 3, row % 16, letter ? "x" : pf::KMid(line, i + 1, 1));
      }
  });
}
BENCHMARK(DrawPageOf600SingleGlyphs)->Arg(100)->Arg(150);

// Building the same page's display list, as the program draws it (no rendering).
void BuildPageOf600Glyphs(benchmark::State& state) {
  const std::string& glyph = pf::J("表");
  for (auto _ : state) {
    pf::Canvas c;
    for (int row = 0; row < 20; ++row)
      for (int i = 0; i < 30; ++i) c.Text(40.5f + i * 34, 60 + row * 42, 2, 3, 0, glyph);
    benchmark::DoNotOptimize(c.LiveOps());
  }
  state.SetItemsProcessed(state.iterations() * 600);
}
BENCHMARK(BuildPageOf600Glyphs);

void MeasureOffPage(benchmark::State& state) {
  pf::Canvas c;
  const std::string& text = pf::J("＝ー１５＋３");
  for (auto _ : state) c.Text(0, 1800, 1, 1, 0, text);
  benchmark::DoNotOptimize(c.LiveOps());
}
BENCHMARK(MeasureOffPage);

}  // namespace
