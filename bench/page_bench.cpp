// Whole pages: building each unit's heaviest page, and drawing it at the window's size and at
// twice that (a pupil may key on as soon as a page shows, so a redraw must take well under a
// frame); and pages of dots added one by one (dotted arcs and graphs are made of them), whose
// cost must not grow with the page.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cstdio>
#include <string>

#include "bench/pages.h"
#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/headless.h"
#include "platform/runtime.h"
#include "shell/program.h"

namespace {

// Runs the program on the page's keys until it waits, as the replay driver does.
void BuildPage(const BenchPage& page, pf::Runtime& rt, pf::HeadlessBackend& backend) {
  std::string error;
  if (!backend.SetScript(page.keys, &error)) std::fprintf(stderr, "%s: %s\n", page.name, error.c_str());
  rt.SetTimeOfDay("12:00:00");
  const ProgramInfo* program = FindProgram(page.program);
  if (program) program->run(rt);
}

void BuildPageList(benchmark::State& state, const BenchPage& page) {
  pf::LoadFonts();
  for (auto _ : state) {
    pf::HeadlessBackend backend;
    pf::Runtime rt(&backend);
    BuildPage(page, rt, backend);
    benchmark::DoNotOptimize(rt.canvas().LiveOps());
  }
}

void DrawPage(benchmark::State& state, const BenchPage& page) {
  pf::LoadFonts();
  pf::HeadlessBackend backend;
  pf::Runtime rt(&backend);
  BuildPage(page, rt, backend);
  const double scale = state.range(0) / 100.0;
  cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(1440 * scale),
                                                     static_cast<int>(900 * scale));
  cairo_t* cr = cairo_create(surf);
  for (auto _ : state) {
    rt.canvas().Render(cr, scale);
    cairo_surface_flush(surf);
  }
  state.counters["ops"] = static_cast<double>(rt.canvas().LiveOps());
  cairo_destroy(cr);
  cairo_surface_destroy(surf);
}

// Dots of a dotted arc (filled circles of radius 0.5, pen 4), one after another over the page.
void AddDots(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    pf::Canvas c;
    c.State().penWidth = 4;
    for (int i = 0; i < n; ++i) c.Circle(20 + (i * 7) % 1400, 60 + (i / 200) * 8 % 820, 0.5f, i % 16, true);
    benchmark::DoNotOptimize(c.LiveOps());
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(AddDots)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The empty page: what every redraw costs before its first shape.
void DrawEmptyPage(benchmark::State& state) {
  const double scale = state.range(0) / 100.0;
  cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(1440 * scale),
                                                     static_cast<int>(900 * scale));
  cairo_t* cr = cairo_create(surf);
  pf::Canvas c;
  for (auto _ : state) {
    c.Render(cr, scale);
    cairo_surface_flush(surf);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surf);
}
BENCHMARK(DrawEmptyPage)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

const int kRegistered = [] {
  for (const BenchPage& page : kBenchPages) {
    benchmark::RegisterBenchmark((std::string("BuildPage/") + page.name).c_str(), BuildPageList, page)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("DrawPage/") + page.name).c_str(), DrawPage, page)
        ->Arg(100)
        ->Arg(200)
        ->Unit(benchmark::kMillisecond);
  }
  return 0;
}();

}  // namespace
