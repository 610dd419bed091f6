// The number entry: keys, clearing, the value of the typed text.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/text.h"
#include "shell/entry.h"
#include "tests/harness.h"

namespace {

struct Typed {
  std::string text;
  float value;
};

Typed Type(const std::string& keys) {
  Started<> t(keys);
  ReadNumberEntry(t.s);
  EvaluateEntry(t.s);
  return {t.s.DS2_s, t.s.AINP};
}

}  // namespace

TEST(NumberEntry, KeysMakeTheTypedText) {
  struct Case { const char* keys; const char* text; } cases[] = {
      {"123456789{enter}", "123456789"},          // nine characters are accepted
      {"1234567890{enter}{enter}", ""},           // a full field: Enter clears and is lost
      {"12345678905{enter}", ""},                 // ... and so does a digit, which is not typed
      {"123456789057{enter}", "7"},               // the field starts again after the clear
      {"12{bs}3{enter}", "3"},                    // Backspace clears the whole entry
      {"12{del}4{enter}", "4"},                   // and so does code 12
      {"a{left}1+ {right}Z2{enter}", "12"},       // other keys are ignored
      {"-3.5/7{enter}", "-3.5/7"},
      {"{enter}", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Type(c.keys).text, c.text) << c.keys;
}

TEST(NumberEntry, ValueOfTheTypedText) {
  struct Case { const char* text; float value; } cases[] = {
      {"3.5", 3.5f}, {"6/4", 1.5f}, {"8/2/2", 4}, {"/4", 0}, {"-6/4", -1.5f}, {"2/2", 1},
      {"", 0},       {"-", 0},      {".", 0},     {"3-2", 3},
      // A zero denominator counts as no number: never inf or NaN.
      {"3/0", 0},    {"/", 0},      {"5/", 0},    {"1/.", 0},  {"0/0", 0}, {"-5/-", 0},
  };
  for (const auto& c : cases) {
    Started<> t;
    t.s.DS2_s = c.text;
    EvaluateEntry(t.s);
    EXPECT_TRUE(std::isfinite(t.s.AINP)) << c.text;
    EXPECT_EQ(t.s.AINP, c.value) << c.text;
    EXPECT_EQ(t.s.DS2_s, c.text);
  }
}

TEST(NumberEntry, SplitsAtTheFirstSlash) {
  Started<> t;
  t.s.DS2_s = "8/2/2";
  EvaluateEntry(t.s);
  EXPECT_EQ(t.s.N1, 5);
  EXPECT_EQ(t.s.SOSU, 2);
  EXPECT_EQ(t.s.A_s, "8");
  EXPECT_EQ(t.s.LT_s, "2/2");
}

TEST(NumberEntry, DrawsLabelCursorAndErasesTheField) {
  Started<> t("1{bs}{enter}");
  ReadNumberEntry(t.s);
  auto lines = t.LogLines();
  auto circles = LinesStartingWith(lines, "circle ");
  ASSERT_FALSE(circles.empty());
  EXPECT_EQ(circles.front(), "circle 1064 656 4 c=5 fill=1 w=3");
  auto fills = LinesStartingWith(lines, "fill ");
  ASSERT_EQ(fills.size(), 2u);
  EXPECT_EQ(fills[0], "fill 1056 640 1248 670 c=15 f=15 w=3");  // Backspace's clear
  EXPECT_EQ(fills[1], "fill 1008 640 1248 670 c=15 f=15 w=3");  // the final erase
  EXPECT_EQ(t.s.I_s, "\r");
  EXPECT_EQ(t.s.YMOTO, 5);  // a character was echoed, though it was cleared
  EXPECT_EQ(t.s.TATE, 1056);
  EXPECT_EQ(t.s.ZX, 648);
  EXPECT_TRUE(t.s.KKAI_s.empty());
}

TEST(NumberEntry, NothingEchoedLeavesColourZero) {
  Started<> t("{enter}");
  ReadNumberEntry(t.s);
  EXPECT_EQ(t.s.YMOTO, 0);
  EXPECT_EQ(t.s.TATE, 1056);
}

TEST(NumberEntry, EchoesFullWidthAndThePointTakesNoCell) {
  struct Case { const char* keys; std::vector<std::string> echo; float cursorX; } cases[] = {
      {"3.5", {"text 1056 648 ", "３", "text 1068 648 ", "．", "text 1072 648 ", "５"}, 1088},
      {"6/4", {"text 1056 648 ", "６", "text 1072 648 ", "÷", "text 1088 648 ", "４"}, 1104},
      {"-1.5", {"text 1056 648 ", "－", "text 1072 648 ", "１", "text 1084 648 ", "．", "text 1088 648 ", "５"}, 1104},
  };
  for (const auto& c : cases) {
    Started<> t(c.keys);
    EXPECT_THROW(ReadNumberEntry(t.s), pf::KeysExhausted);  // still typing
    auto echoed = LinesStartingWith(t.LogLines(), "text ");
    echoed.erase(echoed.begin(), echoed.begin() + 2);  // the label "入力"
    ASSERT_EQ(echoed.size() * 2, c.echo.size()) << c.keys;
    for (size_t i = 0; i < echoed.size(); ++i) {
      EXPECT_EQ(echoed[i].rfind(c.echo[2 * i], 0), 0u) << echoed[i];
      EXPECT_NE(echoed[i].find(" c=5 "), std::string::npos) << echoed[i];
      EXPECT_NE(echoed[i].find("\"" + c.echo[2 * i + 1] + "\""), std::string::npos) << echoed[i];
    }
    EXPECT_EQ(t.s.TATE, c.cursorX) << c.keys;
    EXPECT_EQ(t.s.DS2_s, std::string(c.keys)) << c.keys;
  }
}

TEST(NumberEntry, LeavesThePositionAndTheLastCharacterEchoed) {
  // DSM1 is the cell of the last echoed character, or the end of the label when none was.
  struct Case { const char* keys; float dsm1, tate, colour; const char *a, *lt; } cases[] = {
      {"{enter}", 1040, 1056, 0, "力", nullptr},
      {"12{enter}", 1072, 1088, 5, "2", "２"},
      {"1{bs}{enter}", 1056, 1056, 5, "1", "１"},
      {"3.5{enter}", 1072, 1088, 5, "5", "５"},
      {"7.{enter}", 1072, 1072, 5, ".", "．"},
  };
  for (const auto& c : cases) {
    Started<> t(c.keys);
    ReadNumberEntry(t.s);
    SCOPED_TRACE(c.keys);
    EXPECT_EQ(t.s.DSM1, c.dsm1);
    EXPECT_EQ(t.s.DSM2, 648);
    EXPECT_EQ(t.s.TATE, c.tate);
    EXPECT_EQ(t.s.ZX, 648);
    EXPECT_EQ(t.s.YMOTO, c.colour);
    EXPECT_EQ(t.s.A_s, pf::J(c.a));
    if (c.lt) {
      EXPECT_EQ(t.s.LT_s, pf::J(c.lt));
    }
    EXPECT_TRUE(t.rt.DrawSettings().bold);
    EXPECT_EQ(t.s.I_s, std::string(1, pf::kKeyEnter));
  }
}

namespace {
// Keys that come slowly: the entry polls twice in vain before each key of the script arrives.
struct SlowTyping : pf::HeadlessBackend {
  int idle = 0;
  void Service(pf::Runtime& rt, bool waiting) override {
    if (waiting && ++idle % 3 != 0) return;
    pf::HeadlessBackend::Service(rt, waiting);
  }
};
}  // namespace

TEST(NumberEntry, TheCursorBlinksOnEveryPassWithoutAKey) {
  SlowTyping backend;
  ASSERT_TRUE(backend.SetScript("1{enter}", nullptr));
  pf::Runtime rt(&backend);
  SharedState s(rt);
  StartForTest(s);
  rt.canvas().CaptureLog(true);
  ReadNumberEntry(s);
  std::vector<std::string> seen;
  for (const auto& l : LinesStartingWith(LogLinesOf(rt.canvas().CapturedLog()), "circle "))
    seen.push_back(l.substr(7, l.find(" fill=") - 7));
  const std::vector<std::string> expected{
      "1064 656 4 c=5", "1064 656 4 c=15", "1064 656 4 c=5", "1064 656 4 c=15",  // no key: shown, erased
      "1064 656 4 c=5", "1064 656 4 c=15",                                      // "1": erased, echoed
      "1080 656 4 c=5", "1080 656 4 c=15", "1080 656 4 c=5", "1080 656 4 c=15",
      "1080 656 4 c=5", "1080 656 4 c=15",                                      // Enter: erased
  };
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(s.DS2_s, "1");
}
