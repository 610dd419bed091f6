#pragma once
// Code-page-932 texts. Every text the programs handle is a std::string of CP932 bytes; a double-
// byte character counts as one character for the K... functions and as two bytes for the plain
// ones. Positions are 1-based as the lessons count them; out-of-range arguments give empty or
// shortened results, never an error.
#include <string>

namespace pf {

// True for a byte that starts a two-byte CP932 character (0x81-0x9F, 0xE0-0xFC).
bool IsLeadByte(unsigned char b);

// A UTF-8 text as CP932 bytes, converted once per text: meant for literals, but a buffer whose
// text changes gets its new text. The reference stays valid for the whole run.
const std::string& J(const char* utf8);
// Any UTF-8 text as CP932 (not cached).
std::string ToCp932(const std::string& utf8);
// CP932 bytes as UTF-8, for the draw log, PNG captions and messages.
std::string ToUtf8(const std::string& cp932);

// Byte-wise.
int Len(const std::string& s);
std::string Mid(const std::string& s, int start, int count = -1);
std::string Left(const std::string& s, int count);
std::string Right(const std::string& s, int count);
// Position (1-based) of `what` in `s` from byte `start`, 0 when absent.
int Instr(const std::string& s, const std::string& what, int start = 1);

// Character-wise (a two-byte character is one).
int KLen(const std::string& s);
std::string KMid(const std::string& s, int start, int count = -1);
std::string KLeft(const std::string& s, int count);
std::string KRight(const std::string& s, int count);
int KInstr(const std::string& s, const std::string& what, int start = 1);

// The text with its one-byte Latin letters written as full-width letters ("Ab" -> "Ａｂ").
std::string FullWidthLetters(const std::string& cp932);

// The one-byte text of a code 0-255.
std::string Chr(int code);

// The Unicode code point of the CP932 character that starts at byte `at` (U+FFFD when CP932
// gives it none); `bytes` receives its length, 1 or 2. For drawing glyphs without iconv per call.
char32_t CharCodePoint(const std::string& cp932, size_t at, int* bytes);

}  // namespace pf
