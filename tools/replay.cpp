// The headless replay driver: runs one program without a window on a key script, then writes
// the draw log and the screen and says how the run stopped.
//
//   replay PROGRAM [--keys SCRIPT] [--time HH:MM:SS] [--log FILE] [--png FILE]
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/fonts.h"
#include "platform/headless.h"
#include "platform/runtime.h"
#include "shell/program.h"

namespace {

int Usage(const char* msg) {
  std::fprintf(stderr,
               "replay: %s\n"
               "usage: replay orvane|pelliq|tamrel|quenby|lirrow [--keys SCRIPT] [--time HH:MM:SS] "
               "[--log FILE] [--png FILE]\n",
               msg);
  return 2;
}

bool IsTime(const std::string& t) {
  if (t.size() != 8 || t[2] != ':' || t[5] != ':') return false;
  for (int i : {0, 1, 3, 4, 6, 7})
    if (t[i] < '0' || t[i] > '9') return false;
  return (t[0] - '0') * 10 + (t[1] - '0') < 24 && t[3] < '6' && t[6] < '6';
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage("no program named");
  const ProgramInfo* program = FindProgram(argv[1]);
  if (!program) return Usage((std::string("unknown program '") + argv[1] + "'").c_str());
  std::string keys, time = "12:00:00", logPath, pngPath;
  for (int i = 2; i < argc; ++i) {
    std::string a = argv[i];
    if (i + 1 >= argc) return Usage(("missing value after " + a).c_str());
    std::string v = argv[++i];
    if (a == "--keys") keys = v;
    else if (a == "--time") time = v;
    else if (a == "--log") logPath = v;
    else if (a == "--png") pngPath = v;
    else return Usage(("unknown option " + a).c_str());
  }
  if (!IsTime(time)) return Usage("--time wants HH:MM:SS");

  pf::HeadlessBackend backend;
  std::string error;
  if (!backend.SetScript(keys, &error)) return Usage(error.c_str());
  pf::Runtime rt(&backend);
  rt.SetTimeOfDay(time);
  pf::LoadFonts();
  std::FILE* log = nullptr;
  if (!logPath.empty()) {
    log = std::fopen(logPath.c_str(), "w");
    if (!log) return Usage(("cannot write " + logPath).c_str());
    rt.canvas().OpenLog(log);
  }

  RunResult r = program->run(rt);
  if (log) std::fclose(log);
  // A screen that could not be written is a bad --png argument, not a finished run.
  bool pngFailed = !pngPath.empty() && !rt.canvas().WritePng(pngPath);
  if (pngFailed) std::fprintf(stderr, "replay: cannot write %s\n", pngPath.c_str());
  int status = 0;
  switch (r.end) {
    case RunEnd::kWaiting: std::printf("state: waiting\n"); break;
    case RunEnd::kEnded: std::printf("state: ended\n"); break;
    case RunEnd::kClosed: std::printf("state: closed\n"); break;
    case RunEnd::kError: std::printf("state: error %d,%d\n", r.step, r.code); status = 3; break;
  }
  return pngFailed ? 2 : status;
}
