// Code-page-932 texts: byte-wise and character-wise operations, conversions.
#include <gtest/gtest.h>

#include "platform/text.h"

using pf::J;

namespace {

// "ソ" and "表" end in the byte of "\" (0x5C), "／" and "タ" in that of "^" (0x5E); "ﾀ" is one byte.
const std::string kSo = "\x83\x5C", kHyo = "\x95\x5C", kSlash = "\x81\x5E", kTa = "\x83\x5E", kHalfTa = "\xC0";

TEST(Cp932Literals, AreTheBytesTheRulesTestFor) {
  EXPECT_EQ(J("ソ"), kSo);
  EXPECT_EQ(J("表"), kHyo);
  EXPECT_EQ(J("／"), kSlash);
  EXPECT_EQ(J("タ"), kTa);
  EXPECT_EQ(J("ﾀ"), kHalfTa);
}

// J looks a text up by its contents and not by the pointer passed in, so the buffer rewritten from
// "ー5" to "ー7" gets the new conversion, while the string returned earlier keeps "ー5".
TEST(Cp932Literals, ABufferReusedForAnotherTextGetsThatText) {
  std::string built = "ー5";
  const std::string first = pf::J(built.c_str());
  built.replace(built.size() - 1, 1, "7");  // same length and buffer, another text
  EXPECT_EQ(pf::J(built.c_str()), pf::ToCp932("ー7"));
  EXPECT_EQ(first, pf::ToCp932("ー5"));
  EXPECT_EQ(&pf::J("表"), &pf::J("表")) << "a literal is converted once";
}

// Len counts bytes and KLen counts characters, with a lead byte and its trail byte making one
// character: kSo + kHyo is 4 bytes but 2 characters, while the one-byte ﾀ counts 1 either way.
TEST(TextLength, CountsBytesOrCharacters) {
  struct Case { std::string s; int bytes, chars; } cases[] = {
      {"", 0, 0}, {"abc", 3, 3}, {kSo + kHyo, 4, 2}, {"a" + kHalfTa + "b", 3, 3},
      {"2" + kSlash + "3", 4, 3}, {J("①－―～"), 8, 4},
      {"a\x83", 2, 2},  // a lead byte cut off at the end counts as a character of its own
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pf::Len(c.s), c.bytes) << pf::ToUtf8(c.s);
    EXPECT_EQ(pf::KLen(c.s), c.chars) << pf::ToUtf8(c.s);
  }
}

// Positions are 1-based. Mid(soHyoAb, 2, 2) takes bytes 2 and 3, the trail of ソ and the lead of 表,
// while KMid takes characters 2 and 3, 表 and "a". A count of -1 runs to the end, and start 0,
// count 0 or a start past the end each give "".
TEST(TextPieces, ByteWiseCutsCharactersAndCharacterWiseKeepsThem) {
  const std::string soHyoAb = kSo + kHyo + "ab";
  struct Case { std::string s; int start, count; std::string bytes, chars; } mids[] = {
      {soHyoAb, 2, 2, "\x5C\x95", kHyo + "a"},
      {soHyoAb, 3, -1, kHyo + "ab", "ab"},
      {soHyoAb, 1, 100, soHyoAb, soHyoAb},
      {soHyoAb, 7, 1, "", ""},
      {soHyoAb, 0, 1, "", ""},
      {soHyoAb, 2, 0, "", ""},
      {"a" + kHalfTa + "b", 2, 1, kHalfTa, kHalfTa},
  };
  for (const auto& c : mids) {
    EXPECT_EQ(pf::Mid(c.s, c.start, c.count), c.bytes) << c.start << "," << c.count;
    EXPECT_EQ(pf::KMid(c.s, c.start, c.count), c.chars) << c.start << "," << c.count;
  }
  // Left and Right cut by bytes and can split 表, leaving a lone "\x95" or "\x5C"; the K forms
  // count whole characters. Zero or negative counts give "", and counts past the length give the
  // whole text.
  struct End { std::string s; int count; std::string left, kleft, right, kright; } ends[] = {
      {kHyo + "x", 1, "\x95", kHyo, "x", "x"},
      {"x" + kHyo, 1, "x", "x", "\x5C", kHyo},
      {"x" + kHyo, 2, "x\x95", "x" + kHyo, kHyo, "x" + kHyo},
      {"x" + kHyo, 0, "", "", "", ""},
      {"x" + kHyo, -1, "", "", "", ""},
      {"x" + kHyo, 9, "x" + kHyo, "x" + kHyo, "x" + kHyo, "x" + kHyo},
  };
  for (const auto& c : ends) {
    EXPECT_EQ(pf::Left(c.s, c.count), c.left) << c.count;
    EXPECT_EQ(pf::KLeft(c.s, c.count), c.kleft) << c.count;
    EXPECT_EQ(pf::Right(c.s, c.count), c.right) << c.count;
    EXPECT_EQ(pf::KRight(c.s, c.count), c.kright) << c.count;
  }
}

// Results are 1-based positions, with 0 for not found, and start 0 searches as from 1. In "ア/イ/"
// from 3, the byte search finds the "/" at byte 3 because ア takes bytes 1 and 2, while the
// character search, starting at イ, finds the "/" at character 4. An empty needle gives the start
// while it lies inside the text and 0 past it.
TEST(TextSearch, ByteWiseFindsTrailBytesCharacterWiseDoesNot) {
  struct Case { std::string s, what; int start, bytePos, charPos; } cases[] = {
      {kSo, "\\", 1, 2, 0},
      {"2" + kSlash + "3", "^", 1, 3, 0},
      {kTa + "^", "^", 1, 2, 2},
      {kHyo + "\\", "\\", 1, 2, 2},
      {"a/b/c", "/", 3, 4, 4},
      {J("ア/イ/"), "/", 3, 3, 4},
      {J("ア/イ/"), J("イ"), 1, 4, 3},
      {"abc", "x", 1, 0, 0},
      {"abc", "c", 9, 0, 0},
      {"abc", "", 2, 2, 2},
      {"abc", "", 9, 0, 0},
      {"abc", "a", 0, 1, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pf::Instr(c.s, c.what, c.start), c.bytePos) << pf::ToUtf8(c.s) << " " << c.what;
    EXPECT_EQ(pf::KInstr(c.s, c.what, c.start), c.charPos) << pf::ToUtf8(c.s) << " " << c.what;
  }
}

// Chr(0) is one NUL byte, not an empty string.
TEST(TextChr, GivesTheOneByteText) {
  EXPECT_EQ(pf::Chr(13), "\r");
  EXPECT_EQ(pf::Chr(65), "A");
  EXPECT_EQ(pf::Chr(0xC0), kHalfTa);
  EXPECT_EQ(pf::Chr(0).size(), 1u);
}

TEST(TextFullWidthLetters, WidensOnlyOneByteLetters) {
  struct Case { const char* in; const char* out; } cases[] = {
      {"Orvane", "Ｏｒｖａｎｅ"}, {"AZaz", "ＡＺａｚ"}, {"x1-y", "ｘ1-ｙ"}, {"", ""},
      {"ソ表タa", "ソ表タａ"},  // trail bytes that equal "\" or "@" stay as they are
  };
  // Cases are written in UTF-8 and go through ToCp932 and back, so the expected outputs read as
  // text.
  for (const auto& c : cases) EXPECT_EQ(pf::ToUtf8(pf::FullWidthLetters(pf::ToCp932(c.in))), c.out) << c.in;
}

TEST(TextConversion, RoundTripsTheLessonsCharacters) {
  struct Case { const char* utf8; std::string cp932; } cases[] = {
      {"①", "\x87\x40"}, {"⑳", "\x87\x53"}, {"－", "\x81\x7C"}, {"―", "\x81\x5C"}, {"～", "\x81\x60"},
      {"ソ表ﾀ／タ", kSo + kHyo + kHalfTa + kSlash + kTa}, {"√×÷±°", "\x81\xE3\x81\x7E\x81\x80\x81\x7D\x81\x8B"},
      {"＜メニュー＞", "\x81\x83\x83\x81\x83\x6A\x83\x85\x81\x5B\x81\x84"}, {"a\\b\"", "a\\b\""}, {"", ""},
  };
  // Each pair is checked in both directions.
  for (const auto& c : cases) {
    EXPECT_EQ(pf::ToCp932(c.utf8), c.cp932) << c.utf8;
    EXPECT_EQ(pf::ToUtf8(c.cp932), c.utf8) << c.utf8;
  }
  // A character the code page lacks becomes "?" instead of cutting the text short.
  EXPECT_EQ(pf::ToCp932("a€b"), "a?b");
  // An unmapped byte also comes back as "?", and decoding resumes at the next byte, so 表 still
  // decodes.
  EXPECT_EQ(pf::ToUtf8("a\xFD" + kHyo), "a?表");
  EXPECT_EQ(&J("①"), &J("①")) << "a literal is converted once";
}

// CharCodePoint decodes the character at byte offset `at` and stores its length through the
// pointer; a lead byte cut off at the end decodes as U+FFFD with length 1.
TEST(TextCodePoints, DecodeOneCharacterAtATime) {
  struct Case { std::string s; size_t at; char32_t cp; int bytes; } cases[] = {
      {kHyo, 0, U'表', 2}, {kHalfTa, 0, U'ﾀ', 1}, {"a", 0, U'a', 1}, {"x\x83", 1, 0xFFFD, 1},
{J("①"), 0, U'①', 2}, {"\\", 0, U'\\', 1},
  };
  for (const auto& c : cases) {
    int bytes = 0;
    EXPECT_EQ(pf::CharCodePoint(c.s, c.at, &bytes), c.cp) << pf::ToUtf8(c.s);
    EXPECT_EQ(bytes, c.bytes);
  }
}

}  // namespace
