// The shell's plain text: the character tables, the 16-unit cells, the "^" mark shared with the
// rich text, the stop without a cell, and the space remover.
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/text.h"
#include "shell/plain_text.h"
#include "tests/harness.h"
#include "tests/test_cells_drawlog.h"

using pf::J;

namespace {

std::string Hex(const std::string& bytes) {
  std::string out;
  char buf[3];
  for (unsigned char b : bytes) {
    std::snprintf(buf, sizeof buf, "%02X", b);
    out += buf;
  }
  return out;
}

struct PlainText : ::testing::Test, Started<> {
  // Draws `utf8` as a prompt from (100, 300) in colour 9 and returns its glyphs.
  std::vector<LoggedGlyph> Draw(const char* utf8) {
    ResetLog();
    s.KKAI_s = pf::ToCp932(utf8);
    s.DSM1 = 100;
    s.DSM2 = 300;
    s.YMOTO = 9;
    DrawPlainText(s);
    return LoggedGlyphs(LogLines());
  }
};

}  // namespace

// The display strings byte for byte, as the pupil's screen must show them (a wrong code-page
// mapping would show a look-alike: a Latin A for the alpha, a bar for the minus).
TEST(ConvertDisplayChar, TablesHoldTheDisplayBytes) {
  Started<> t;
  t.s.LT_s = "Q";
  ConvertDisplayChar(t.s);
  EXPECT_EQ(Hex(t.s.NAGA_s), "2058594142434445464748494A4B4C4D4E4F50515253545556575A");
  EXPECT_EQ(Hex(t.s.KOSUU_s),
            "814082778278839F826182628263826482658266826782688269826A826B826C826D826E826F827082718272827382748275"
            "82768279");
  EXPECT_EQ(t.s.BAIY_s, std::string(" 0123456789 */+-\xC0=.?()!$@&'[]<>,%xyabcdefghijklmnopqrstuvw~:"));
  EXPECT_EQ(Hex(t.s.CCC1_s),
            "8140824F8250825182528253825482558256825782588140817E8180817B817C815C8181814481E48169816A81E381DF817D"
            "83CE81DA81858186818381848143818B83D48299828182828283828482858286828782888289828A828B828C828D828E828F"
            "8290829182928293829482958296829781A28146");
}

TEST(ConvertDisplayChar, EachSourceCharacterBecomesItsDisplayCharacter) {
  struct Case { const char* in; const char* out; float sosu1, sosu; } cases[] = {
      {"A", "Α", 4, 0},  {"Q", "Ｑ", 20, 0}, {"X", "Ｘ", 2, 0}, {"Z", "Ｚ", 27, 0},
      {"x", "χ", 0, 34}, {"y", "ｙ", 0, 35}, {"/", "÷", 0, 14}, {"*", "×", 0, 13},
      {"-", "－", 0, 16}, {"ﾀ", "―", 0, 17}, {".", "．", 0, 19}, {"?", "∽", 0, 20},
      {"!", "√", 0, 23}, {"$", "≡", 0, 24}, {"@", "±", 0, 25}, {"&", "π", 0, 26},
      {"'", "∠", 0, 27}, {"[", "≦", 0, 28}, {"%", "°", 0, 33}, {"~", "△", 0, 59},
      {":", "：", 0, 60}, {"0", "０", 0, 2}, {"9", "９", 0, 11},
      {" ", "　", 1, 0},  // the letter table's space wins; its result is in neither source
      // Left alone: "z" is in neither table, nor are two-byte characters and other katakana.
      {"z", "z", 0, 0},  {"#", "#", 0, 0},  {"ｱ", "ｱ", 0, 0},  {"あ", "あ", 0, 0},  {"Ａ", "Ａ", 0, 0},
  };
  Started<> t;
  for (const auto& c : cases) {
    t.s.LT_s = pf::ToCp932(c.in);
    ConvertDisplayChar(t.s);
    EXPECT_EQ(pf::ToUtf8(t.s.LT_s), c.out) << c.in;
    EXPECT_EQ(t.s.SOSU1, c.sosu1) << c.in;
    EXPECT_EQ(t.s.SOSU, c.sosu) << c.in;
  }
}

TEST_F(PlainText, DrawsEachCharacterInItsCell) {
  struct Expect { float dx, dy; const char* text; };
  struct Case {
    const char* text;
    std::vector<Expect> glyphs;
    float advance;
  } cases[] = {
      {"入力", {{0, 0, "入"}, {16, 0, "力"}}, 32},
      // A typed "-1.5": the stop sits 4 units into the cell of the "1" and takes none.
      {"-1.5", {{0, 0, "－"}, {16, 0, "１"}, {28, 0, "．"}, {32, 0, "５"}}, 48},
      {"3/4*2", {{0, 0, "３"}, {16, 0, "÷"}, {32, 0, "４"}, {48, 0, "×"}, {64, 0, "２"}}, 80},
      // An ASCII space leaves a blank cell.
      {"1 2", {{0, 0, "１"}, {16, 0, "　"}, {32, 0, "２"}}, 48},
      {"Enterで", {{0, 0, "Ｅ"}, {16, 0, "ｎ"}, {32, 0, "ｔ"}, {48, 0, "ｅ"}, {64, 0, "ｒ"}, {80, 0, "で"}}, 96},
      {"問1,2。", {{0, 0, "問"}, {16, 0, "１"}, {32, 0, "，"}, {48, 0, "２"}, {64, 0, "。"}}, 80},
      // Unconverted one-byte characters stand 4 units higher, with a full cell each.
      {"z#_|", {{0, -4, "z"}, {16, -4, "#"}, {32, -4, "_"}, {48, -4, "|"}}, 64},
      // "^" takes no cell and leaves the next character as it is; a run of marks acts as one.
      {"^A", {{0, -4, "A"}}, 16},
      {"^^A", {{0, -4, "A"}}, 16},
      {"^.5", {{0, -4, "."}, {16, 0, "５"}}, 32},
      {"A^xx", {{0, 0, "Α"}, {16, -4, "x"}, {32, 0, "χ"}}, 48},
      // Cut by characters: a trail byte 0x5E in "／" or "タ" is no mark, 0xC0 in "並" no "ﾀ".
      {"／5タ並", {{0, 0, "／"}, {16, 0, "５"}, {32, 0, "タ"}, {48, 0, "並"}}, 64},
  };
  for (const auto& c : cases) {
    s.X1 = 0;
    auto g = Draw(c.text);
    ASSERT_EQ(g.size(), c.glyphs.size()) << c.text;
    for (size_t i = 0; i < g.size(); ++i) {
      EXPECT_EQ(g[i].x, 100 + c.glyphs[i].dx) << c.text << " #" << i;
      EXPECT_EQ(g[i].y, 300 + c.glyphs[i].dy) << c.text << " #" << i;
      EXPECT_EQ(g[i].text, c.glyphs[i].text) << c.text << " #" << i;
      EXPECT_EQ(g[i].c, 9);
      EXPECT_TRUE(g[i].bold);
      EXPECT_EQ(g[i].mx, 1);
      EXPECT_EQ(g[i].my, 1);
    }
    EXPECT_EQ(s.DSM1, 100 + c.advance) << c.text;
    EXPECT_EQ(s.X1, 0) << c.text;
  }
}

TEST_F(PlainText, MenuPromptAdvancesElevenCells) {
  auto g = Draw("番号を入力して下さい。");
  ASSERT_EQ(g.size(), 11u);
  EXPECT_EQ(g[10].x, 260);
  EXPECT_EQ(s.DSM1, 276);
}

TEST_F(PlainText, LeavesItsGlobalsAndBoldOn) {
  s.rt->SetFontBold(false);
  Draw("7 ");
  EXPECT_TRUE(s.KKAI_s.empty());
  EXPECT_EQ(s.A_s, "");  // the last character was a space
  EXPECT_EQ(s.N1, 0);
  EXPECT_EQ(s.DS4, s.DSM1);
  EXPECT_EQ(s.DSM1, 132);
  EXPECT_EQ(s.DSM2, 300);
  EXPECT_EQ(s.YMOTO, 9);
  EXPECT_TRUE(s.rt->DrawSettings().bold);

  Draw("7Q");
  EXPECT_EQ(s.A_s, "Q");
  EXPECT_EQ(pf::ToUtf8(s.LT_s), "Ｑ");
}

TEST_F(PlainText, EmptyTextTouchesNothing) {
  s.rt->SetFontBold(false);
  s.A_s = "keep";
  s.DS4 = 7;
  s.X1 = 1;
  auto g = Draw("");
  EXPECT_TRUE(g.empty());
  EXPECT_EQ(s.DSM1, 100);
  EXPECT_EQ(s.A_s, "keep");
  EXPECT_EQ(s.DS4, 7);
  EXPECT_EQ(s.X1, 1);
  EXPECT_FALSE(s.rt->DrawSettings().bold);
}

// The "^" mark is the rich text's pending exponent too, so it passes from one text to the next.
TEST_F(PlainText, MarkPendingAcrossTexts) {
  s.X1 = 0;
  Draw("5^");
  EXPECT_EQ(s.X1, 1);
  EXPECT_EQ(s.A_s, "^");
  auto g = Draw("5");
  ASSERT_EQ(g.size(), 1u);
  EXPECT_EQ(g[0].text, "5");
  EXPECT_EQ(g[0].y, 296);
  EXPECT_EQ(s.X1, 0);
}

TEST_F(PlainText, DrawGlyphsDropsSpacesAndKeepsItsPenApart) {
  struct Case { const char* text; float x1In, x1Out, ds4; int glyphs; } cases[] = {
      {"1 2", 0, 0, 132, 2},  // the space vanishes without a cell
      {"", 0, 0, 116, 0},     // an empty character still takes a cell
      {"  ", 1, 0, 116, 0},   // ... and consumes a pending mark
      {"^", 0, 1, 100, 0},    // a mark alone moves nothing
  };
  for (const auto& c : cases) {
    ResetLog();
    s.A_s = pf::ToCp932(c.text);
    s.DSM1 = 100;
    s.DSM2 = 300;
    s.X1 = c.x1In;
    DrawGlyphs(s);
    std::vector<LoggedGlyph> g = LoggedGlyphs(LogLines());
    int visible = 0;
    for (const auto& e : g)
      if (e.text != "　") ++visible;
    EXPECT_EQ(visible, c.glyphs) << c.text;
    EXPECT_EQ(s.DS4, c.ds4) << c.text;
    EXPECT_EQ(s.X1, c.x1Out) << c.text;
    EXPECT_EQ(s.DSM1, 100) << c.text;
  }
}

// A number entry echoes one key per call, each from where the last ended.
TEST_F(PlainText, EchoOfTypedKeys) {
  s.DSM1 = 500;
  s.DSM2 = 648;
  std::vector<float> xs;
  for (const char* key : {"-", "1", ".", "5"}) {
    ResetLog();
    s.A_s = key;
    DrawGlyphs(s);
    xs.push_back(LoggedGlyphs(LogLines()).at(0).x);
    s.DSM1 = s.DS4;
  }
  EXPECT_EQ(xs, (std::vector<float>{500, 516, 528, 532}));
  EXPECT_EQ(s.DS4, 548);
}

TEST(RemoveSpaces, RemovesExactlyTheAsciiSpaces) {
  struct Case { const char* in; const char* out; } cases[] = {
      {" 5", "5"},
      {" 1 .5 ", "1.5"},
      {"１　２", "１　２"},        // ideographic spaces stay
      {"並 ソ 表", "並ソ表"},      // two-byte characters whose trail bytes are marks keep every byte
      {"   ", ""},
      {"", ""},
  };
  Started<> t;
  for (const auto& c : cases) {
    t.s.A_s = pf::ToCp932(c.in);
    RemoveSpaces(t.s);
    EXPECT_EQ(pf::ToUtf8(t.s.A_s), c.out) << c.in;
    EXPECT_EQ(t.s.R_s, t.s.A_s);
  }
}

TEST(RemoveSpaces, LeavesItsCounters) {
  Started<> t;
  t.s.A_s = " 12";
  RemoveSpaces(t.s);
  EXPECT_EQ(t.s.FDS1_s, "2");
  EXPECT_EQ(t.s.DBM1, 3);
  EXPECT_EQ(t.s.KB8, 3);
  EXPECT_EQ(t.s.A11, 4);
  t.s.A_s = "";
  RemoveSpaces(t.s);
  EXPECT_EQ(t.s.FDS1_s, "");
  EXPECT_EQ(t.s.A11, 2);
}
