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
