// The replay driver as a process: its arguments, last line, outputs and exit codes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

// Result of one replay process. status holds the exit code, or -1 if popen failed or the process
// did not exit normally. out is standard output and err is standard error.
struct ProcessRun {
  int status = -1;
  std::string out, err;
  // Trailing newlines are dropped first, so output ending in "\n" still yields its last text line.
  // Output with no newline comes back whole.
  std::string LastLine() const {
    std::string s = out;
    while (!s.empty() && s.back() == '\n') s.pop_back();
    size_t nl = s.rfind('\n');
    return nl == std::string::npos ? s : s.substr(nl + 1);
  }
};

std::string Slurp(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// Joins the temp directory, the process id and a counter kept per process. Names therefore differ
// between calls in one process and between processes run side by side.
std::string Scratch(const std::string& name) {
  static int serial = 0;
  return ::testing::TempDir() + "replay_" + std::to_string(getpid()) + "_" + std::to_string(++serial) + "_" + name;
}

// Runs build/replay with `args` (shell words), optionally with extra environment first.
ProcessRun Replay(const std::string& args, const std::string& env = "") {
  // Each test runs as a process of its own, perhaps beside the others: files named apart.
  const std::string err = Scratch("err.txt");
  // Standard error goes to a file because popen reads only standard output. env is put in front as
  // shell assignments such as NAME=value, which set the variable for this one command.
  std::string cmd = env + " " + std::string(LESSONS_BUILD_DIR) + "/replay " + args + " 2>" + err;
  ProcessRun r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  int st = pclose(p);
  // The exit code is read only when the process exited normally. A signal leaves status at -1.
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  r.err = Slurp(err);
  std::remove(err.c_str());
  return r;
}

TEST(ReplayDriver, SaysHowTheRunStopped) {
  // Each case gives the arguments, the expected last line of standard output and the exit status.
  // A run left waiting for a key and one ended by {close} both exit with 0.
  struct Case { const char* args; const char* last; int status; } cases[] = {
      {"orvane", "state: waiting", 0},
      {"pelliq --keys '12{enter}'", "state: waiting", 0},
      {"lirrow --keys '12{close}' --time 23:59:59", "state: closed", 0},
      {"tamrel --time 00:00:00 --keys '{{{bs}{left}{right}{close}'", "state: closed", 0},
  };
  for (const auto& c : cases) {
    ProcessRun r = Replay(c.args);
    EXPECT_EQ(r.LastLine(), c.last) << c.args << "\n" << r.err;
    EXPECT_EQ(r.status, c.status) << c.args;
  }
}

TEST(ReplayDriver, WritesTheDrawLogAndTheScreen) {
  const std::string log = Scratch("replay.log"), png = Scratch("replay.png");
  std::remove(log.c_str());
  std::remove(png.c_str());
  ProcessRun r = Replay("quenby --keys 1 --log " + log + " --png " + png);
  ASSERT_EQ(r.status, 0) << r.err;
  std::string text = Slurp(log);
  EXPECT_NE(text.find("text "), std::string::npos) << text;
  EXPECT_NE(text.find(" font="), std::string::npos);
  // The screen file must begin with the eight-byte PNG signature.
  EXPECT_EQ(Slurp(png).substr(0, 8), "\x89PNG\r\n\x1A\n");
  std::remove(log.c_str());
  std::remove(png.c_str());
}

TEST(ReplayDriver, RejectsBadArgumentsWithStatus2) {
  // These are no arguments, an unknown program, an option without its value or with an unaccepted
  // value, malformed or out-of-range times, a script with an unknown key name, and output paths in
  // a directory that does not exist.
  for (const char* args : {"", "nosuchprogram", "orvane --keys", "orvane --speed 3", "orvane --time 25:00:00",
                           "orvane --time 12:00", "orvane --time 12:60:00", "orvane --keys '{return}'",
                           "orvane --log /nonexistent-dir/x.log", "orvane --png /nonexistent-dir/x.png"}) {
    ProcessRun r = Replay(args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_FALSE(r.err.empty()) << args << ": says what is wrong";
  }
}

TEST(ReplayDriver, RunsWithoutItsFontsAndSaysSoOnce) {
  // A font configuration that knows no fonts at all.
  const std::string conf = Scratch("no_fonts.conf");
  // The configuration names only a cache directory and no font directories, so fontconfig finds no
  // fonts at all.
  std::ofstream(conf) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                         "<fontconfig><cachedir>" + Scratch("fc-cache") + "</cachedir></fontconfig>\n";
  const std::string png = Scratch("no_fonts.png");
  ProcessRun r = Replay("orvane --png " + png, "FONTCONFIG_FILE=" + conf);
  EXPECT_EQ(r.LastLine(), "state: waiting");
  EXPECT_EQ(r.status, 0);
  // Each family must appear in standard error exactly once: a second search starting after the
  // first match must fail.
  for (const std::string family : {"\"IPAGothic\"", "\"Liberation Serif\"", "\"DejaVu Sans\""}) {
    size_t first = r.err.find(family);
    ASSERT_NE(first, std::string::npos) << r.err;
    EXPECT_EQ(r.err.find(family, first + 1), std::string::npos) << "reported once:\n" << r.err;
  }
  EXPECT_NE(r.err.find("not installed"), std::string::npos);
  std::remove(conf.c_str());
  std::remove(png.c_str());
}

}  // namespace
