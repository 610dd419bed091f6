#include "tests/harness.h"

#include <sstream>
#include <stdexcept>

#include "shell/startup.h"

Headless::Headless(const std::string& keys) : rt(&backend) {
  Keys(keys);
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

std::vector<std::string> ScriptKeys(const std::string& script) {
  std::vector<std::string> keys;
  for (size_t i = 0; i < script.size(); ++i) {
    size_t end = i;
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
  for (size_t k = keys.size() - count; k < keys.size(); ++k) out += keys[k];
  return out;
}

struct CappedBackend : pf::HeadlessBackend {
  long left;
  explicit CappedBackend(long maxSteps) : left(maxSteps) {}
  void Service(pf::Runtime& rt, bool waiting) override {
    if (--left < 0) throw StepCapReached{};
    pf::HeadlessBackend::Service(rt, waiting);
  }
};
}  // namespace

RunResult RunCapped(const std::string& program, const std::string& keys, long maxSteps, const std::string& time,
                    std::string* unusedKeys) {
  const ProgramInfo* info = FindProgram(program);
  if (!info) throw std::invalid_argument("no program " + program);
  CappedBackend backend(maxSteps);
  std::string error;
  if (!backend.SetScript(keys, &error)) throw std::invalid_argument(error);
  pf::Runtime rt(&backend);
  rt.SetTimeOfDay(time);
  try {
    RunResult r = info->run(rt);
    if (unusedKeys) *unusedKeys = KeysOf(keys, backend.KeysLeft());
    return r;
  } catch (const StepCapReached&) {
    pf::SetCurrentRuntime(nullptr);
    throw;
  }
}
