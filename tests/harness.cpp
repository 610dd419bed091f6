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
