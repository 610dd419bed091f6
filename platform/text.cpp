/*
 * Converts between UTF-8 and CP932 through iconv, and implements the byte-wise and character-wise
 * text functions on CP932 strings. Character boundaries are found by walking from the start of a
 * text with CharBytes, because a trail byte can look like a one-byte character. A lead byte in the
 * last position counts as one character. J caches conversions by address and by text, and
 * CharCodePoint reads a table built once through iconv, for drawing.
 */
#include "platform/text.h"

#include <iconv.h>

#include <cerrno>
#include <mutex>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace pf {

bool IsLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

namespace {

std::string Convert(const char* to, const char* from, const std::string& in) {
  const bool fromUtf8 = std::string(from) == "UTF-8";
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv cannot convert to CP932");
  // Four output bytes per input byte, plus eight, leaves room for the conversion. Any error other
  // than an unconvertible or cut-off character stops the loop and keeps what was written.
  std::string out(in.size() * 4 + 8, '\0');
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  char* dst = out.data();
  size_t dstLeft = out.size();
  while (srcLeft > 0) {
    if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) == static_cast<size_t>(-1)) {
      if (errno == EILSEQ || errno == EINVAL) {
        // A character the other side lacks: keep one "?" for it so the page still shows
        // something, and go on after the whole character.
        size_t skip = 1;
        // From UTF-8 the bad character's continuation bytes (10xxxxxx) are skipped along with its
        // first byte. From CP932 a lead byte that has a following byte skips both.
        if (fromUtf8) {
          while (skip < srcLeft && (static_cast<unsigned char>(src[skip]) & 0xC0) == 0x80) ++skip;
        } else if (IsLeadByte(static_cast<unsigned char>(src[0])) && srcLeft > 1) {
          skip = 2;
        }
        src += skip;
        srcLeft -= skip;
        if (dstLeft > 0) {
          *dst++ = '?';
          --dstLeft;
        }
      } else {
        break;
      }
    }
  }
  iconv_close(cd);
  // dstLeft is the part iconv did not fill, so this trims the buffer to the converted length.
  out.resize(out.size() - dstLeft);
  return out;
}

// Start of the character that holds byte `i` is not needed: texts are always walked from the
// start, which is the only way to tell a trail byte from a one-byte character in CP932.
int CharBytes(const std::string& s, size_t i) {
  return (IsLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size()) ? 2 : 1;
}

// Byte offset of character number `n` (0-based), or s.size() when the text is shorter.
size_t CharOffset(const std::string& s, int n) {
  size_t i = 0;
  while (n > 0 && i < s.size()) {
    i += CharBytes(s, i);
    --n;
  }
  return i;
}

}  // namespace

const std::string& J(const char* utf8) {
  // Converted once per text. Found by its address first (a literal's is fixed), but only while
  // the text there is still the same: a buffer reused for another text must not get the old one.
  struct Seen {
    std::string utf8;
    const std::string* cp932;
  };
  static std::mutex mu;
  static std::unordered_map<const char*, Seen> byAddress;
  static std::unordered_map<std::string, std::string> byText;  // nodes stay put: references hold
  std::lock_guard<std::mutex> lock(mu);
  auto it = byAddress.find(utf8);
  if (it != byAddress.end() && it->second.utf8 == utf8) return *it->second.cp932;
  auto text = byText.find(utf8);
  // byText is keyed on contents, so two buffers holding the same text share one converted string.
  if (text == byText.end()) text = byText.emplace(utf8, ToCp932(utf8)).first;
  // Re-pointing the address entry lets a reused buffer with new text be found by address on its
  // next call.
  byAddress[utf8] = Seen{utf8, &text->second};
  return text->second;
}

std::string ToCp932(const std::string& utf8) { return Convert("CP932", "UTF-8", utf8); }
std::string ToUtf8(const std::string& cp932) { return Convert("UTF-8", "CP932", cp932); }

int Len(const std::string& s) { return static_cast<int>(s.size()); }

std::string Mid(const std::string& s, int start, int count) {
  // A start beyond the text gives empty; a count past the end is cut by substr, so Mid("abc", 2,
  // 5) gives "bc".
  if (start < 1 || start > Len(s) || count == 0) return "";
  size_t from = static_cast<size_t>(start - 1);
  if (count < 0) return s.substr(from);
  return s.substr(from, static_cast<size_t>(count));
}

std::string Left(const std::string& s, int count) {
  if (count <= 0) return "";
  return s.substr(0, static_cast<size_t>(count));
}

std::string Right(const std::string& s, int count) {
  if (count <= 0) return "";
  if (count >= Len(s)) return s;
  return s.substr(s.size() - static_cast<size_t>(count));
}

int Instr(const std::string& s, const std::string& what, int start) {
  if (start < 1) start = 1;
  // start may be Len + 1, where only an empty `what` can be found, and it is reported at that
  // position.
  if (start > Len(s) + 1) return 0;
  size_t p = s.find(what, static_cast<size_t>(start - 1));
  return p == std::string::npos ? 0 : static_cast<int>(p) + 1;
}

int KLen(const std::string& s) {
  int n = 0;
  // A lead byte at the very end counts as one character, through CharBytes.
  for (size_t i = 0; i < s.size(); i += CharBytes(s, i)) ++n;
  return n;
}

std::string KMid(const std::string& s, int start, int count) {
  if (start < 1 || count == 0) return "";
  size_t from = CharOffset(s, start - 1);
  // A start past the last character gives empty.
  if (from >= s.size()) return "";
  if (count < 0) return s.substr(from);
  size_t to = from;
  // count is measured in characters: in "aＡb" (4 bytes), KMid(s, 2, 1) takes bytes 1 and 2.
  for (int n = 0; n < count && to < s.size(); ++n) to += CharBytes(s, to);
  return s.substr(from, to - from);
}

// CharOffset gives s.size() when count exceeds the length, so the whole text comes back.
std::string KLeft(const std::string& s, int count) { return count <= 0 ? "" : s.substr(0, CharOffset(s, count)); }

std::string KRight(const std::string& s, int count) {
  int n = KLen(s);
  if (count <= 0) return "";
  if (count >= n) return s;
  // With 5 characters and count 2, the text starts at character 3 (0-based).
  return s.substr(CharOffset(s, n - count));
}

int KInstr(const std::string& s, const std::string& what, int start) {
  if (start < 1) start = 1;
  if (start > KLen(s) + 1) return 0;
  size_t i = CharOffset(s, start - 1);
  int pos = start;
  // Trying only character starts keeps a match from beginning on a trail byte. The end of the text
  // is tried too, and only an empty `what` can match there.
  for (; i <= s.size(); ++pos) {
    if (s.compare(i, what.size(), what) == 0 && i + what.size() <= s.size()) return pos;
    if (i == s.size()) break;
    i += CharBytes(s, i);
  }
  return 0;
}

std::string FullWidthLetters(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // Double-byte characters are copied whole, so a trail byte in the letter range is not
    // converted.
    if (IsLeadByte(c) && i + 1 < s.size()) {
      out += s.substr(i++, 2);
    } else if (c >= 'A' && c <= 'Z') {
      // Full-width capitals are 0x82 0x60 onward and small letters 0x82 0x81 onward, so 'B'
      // becomes 0x82 0x61.
      out += '\x82';
      out += static_cast<char>(0x60 + (c - 'A'));
    } else if (c >= 'a' && c <= 'z') {
      out += '\x82';
      out += static_cast<char>(0x81 + (c - 'a'));
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// Only the low byte counts, so Chr(321) equals Chr(65).
std::string Chr(int code) { return std::string(1, static_cast<char>(code & 0xFF)); }

namespace {

// Code points of every one- and two-byte CP932 code, built once through iconv.
struct CodePointTable {
  char32_t single[256];
  std::vector<char32_t> dbl;  // index (lead << 8) | trail

  // Every double-byte slot starts as U+FFFD, so codes that iconv rejects, or that the loops never
  // visit, read as the replacement character.
  CodePointTable() : dbl(65536, 0xFFFD) {
    iconv_t cd = iconv_open("UTF-32LE", "CP932");
    auto one = [&](const char* in, size_t n) -> char32_t {
      // Without iconv, only ASCII bytes get a code point.
      if (cd == reinterpret_cast<iconv_t>(-1)) return n == 1 && static_cast<unsigned char>(in[0]) < 0x80 ? in[0] : 0xFFFD;
      // Resetting the conversion state before each code keeps one failed code from affecting the
      // next.
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
      char* src = const_cast<char*>(in);
      size_t srcLeft = n;
      char32_t out = 0;
      char* dst = reinterpret_cast<char*>(&out);
      size_t dstLeft = sizeof out;
      // A code that iconv rejects, or only partly consumes, maps to U+FFFD.
      if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) == static_cast<size_t>(-1) || srcLeft != 0) return 0xFFFD;
      return out;
    };
    for (int b = 0; b < 256; ++b) {
      char c = static_cast<char>(b);
      // A lead byte on its own has no character.
      single[b] = IsLeadByte(static_cast<unsigned char>(b)) ? 0xFFFD : one(&c, 1);
    }
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
      if (!IsLeadByte(static_cast<unsigned char>(lead))) continue;
      for (int trail = 0x40; trail <= 0xFC; ++trail) {
        char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
        dbl[(lead << 8) | trail] = one(in, 2);
      }
    }
    if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
  }
};

}  // namespace

char32_t CharCodePoint(const std::string& s, size_t at, int* bytes) {
  // Built on the first call; a function-local static is initialised only once, even with several
  // threads.
  static const CodePointTable table;
  unsigned char b = static_cast<unsigned char>(s[at]);
  // A lead byte with no byte after it is read as a single byte, which gives U+FFFD from the single
  // table.
  if (IsLeadByte(b) && at + 1 < s.size()) {
    *bytes = 2;
    return table.dbl[(b << 8) | static_cast<unsigned char>(s[at + 1])];
  }
  *bytes = 1;
  return table.single[b];
}

}  // namespace pf
