/*
 * Drives whole programs headless for the suites. Headless ties a key script and an in-memory draw
 * log to a runtime and makes it current, and RunReplay runs a program on one. RunCapped runs a
 * program on a backend that counts its services and throws StepCapReached past the cap.
 * TypeThrough chains RunCapped runs, each starting on the keys the last one left over, which
 * KeysOf recovers by splitting the script with ScriptKeys. RandomKeys makes seeded scripts to feed
 * them.
 */
#include "tests/harness.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <stdexcept>

#include "shell/startup.h"

Headless::Headless(const std::string& keys) : rt(&backend) {
  Keys(keys);
  // Capture starts here, so Log holds every draw from the first one; Started clears it again once
  // start-up is through.
  rt.canvas().CaptureLog(true);
  pf::SetCurrentRuntime(&rt);
}

void Headless::Keys(const std::string& keys) {
  std::string error;
  if (!backend.SetScript(keys, &error)) throw std::invalid_argument(error);
}

static std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

std::vector<std::string> Headless::LogLines() const { return SplitLines(Log()); }

std::vector<std::string> LogLinesOf(const std::string& log) { return SplitLines(log); }

void StartForTest(SharedState& s) { StartProgram(s); }

Replay RunReplay(const std::string& program, const std::string& keys, const std::string& time) {
  const ProgramInfo* info = FindProgram(program);
  if (!info) throw std::invalid_argument("no program " + program);
  Headless h(keys);
  h.rt.SetTimeOfDay(time);
  Replay r;
  r.result = info->run(h.rt);
  r.log = h.Log();
  r.lines = SplitLines(r.log);
  return r;
}

std::vector<std::string> LinesStartingWith(const std::vector<std::string>& lines, const std::string& prefix) {
  std::vector<std::string> out;
  for (const std::string& l : lines)
    if (l.compare(0, prefix.size(), prefix) == 0) out.push_back(l);
  return out;
}

std::string RandomKeys(unsigned seed, int count) {
  std::mt19937 rng(seed);
  // Enter stands three times among the 25 entries, so about 3 draws in 25 give Enter; "{{" is a
  // key of its own, as ScriptKeys splits it.
  static const char* const pool[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "{enter}", "{enter}",
                                     "{enter}", "-", ".", "/", "{bs}", "{del}", "{left}", "{right}", "a",
                                     "Q", " ", "+", "{{"};
  const int poolSize = sizeof pool / sizeof pool[0];
  std::string keys;
  for (int i = 0; i < count; ++i) {
    // This is an extra draw for each key, so about once in a thousand keys a window close goes in
    // before the key.
    if (rng() % 1000 == 0) keys += "{close}";
    keys += pool[rng() % poolSize];
  }
  return keys;
}

std::vector<std::string> ScriptKeys(const std::string& script) {
  std::vector<std::string> keys;
  for (size_t i = 0; i < script.size(); ++i) {
    size_t end = i;
    // "{{" is a two-character key; any other brace runs to the next '}', so "{enter}5" splits into
    // "{enter}" and "5".
    if (script[i] == '{') end = script[i + 1] == '{' ? i + 1 : script.find('}', i);
    keys.push_back(script.substr(i, end - i + 1));
    i = end;
  }
  return keys;
}

namespace {
// The last `count` keys of a script, as a script.
std::string KeysOf(const std::string& script, size_t count) {
  const std::vector<std::string> keys = ScriptKeys(script);
  std::string out;
  // count must not exceed the script's key count, as KeysLeft gives it; with 5 keys and count 2
  // this joins keys 3 and 4.
  for (size_t k = keys.size() - count; k < keys.size(); ++k) out += keys[k];
  return out;
}

struct CappedBackend : pf::HeadlessBackend {
  long left;
  size_t keys = 0;
  const ScreenWatch* watch = nullptr;
  explicit CappedBackend(long maxSteps) : left(maxSteps) {}
  void Service(pf::Runtime& rt, bool waiting) override {
    // Every service counts, whether the program waits or not, so a run that loops without asking
    // for keys still reaches the cap.
    if (--left < 0) throw StepCapReached{};
    // keys - KeysLeft() is how many script keys the program has taken so far.
    if (waiting && watch && *watch) (*watch)(rt.canvas(), keys - KeysLeft(), false);
    pf::HeadlessBackend::Service(rt, waiting);
  }
};
}  // namespace

RunResult RunCapped(const std::string& program, const std::string& keys, long maxSteps, const std::string& time,
                    std::string* unusedKeys, const ScreenWatch& watch) {
  const ProgramInfo* info = FindProgram(program);
  if (!info) throw std::invalid_argument("no program " + program);
  CappedBackend backend(maxSteps);
  std::string error;
  if (!backend.SetScript(keys, &error)) throw std::invalid_argument(error);
  // This is the script's full key count, from which the watch's keys-used figures are measured.
  backend.keys = backend.KeysLeft();
  backend.watch = &watch;
  pf::Runtime rt(&backend);
  rt.SetTimeOfDay(time);
  if (watch) rt.canvas().CaptureLog(true);
  try {
    RunResult r = info->run(rt);
    if (watch) watch(rt.canvas(), backend.keys - backend.KeysLeft(), true);
    if (unusedKeys) *unusedKeys = KeysOf(keys, backend.KeysLeft());
    return r;
  } catch (const StepCapReached&) {
    // rt is a local that unwinds with the throw, so it is no longer left as the current runtime.
    pf::SetCurrentRuntime(nullptr);
    throw;
  }
}

void TypeThrough(const std::string& program, std::string keys, long maxSteps, const std::string& time,
                 const std::string& context, const SittingWatch& watch) {
  for (int run = 0; !keys.empty(); ++run) {
    RunResult r{};
    std::string rest;
    ScreenWatch runWatch;
    if (watch)
      runWatch = [&](const pf::Canvas& screen, size_t used, bool over) { watch(screen, run, keys, used, over); };
    ASSERT_NO_THROW(r = RunCapped(program, keys, maxSteps, time, &rest, runWatch)) << context << " run " << run;
    ASSERT_NE(r.end, RunEnd::kError) << context << ": error " << r.step << "," << r.code;
    // Closing the window leaves the close in the script; the next run starts after it.
    if (r.end == RunEnd::kClosed && rest.rfind("{close}", 0) == 0) rest.erase(0, 7);
    // A run that uses no key would start again on the same script forever; this assertion ends the
    // loop instead.
    ASSERT_LT(rest.size(), keys.size()) << context << " run " << run;
    keys = rest;
  }
}
