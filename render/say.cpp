#include "render/say.h"

#include "platform/text.h"
#include "render/rich_text.h"

float Say(SharedState& s, float x, float y, float c, const std::string& cp932) {
  s.KKAI_s = cp932;
  s.DSM1 = x;
  s.DSM2 = y;
  s.YMOTO = c;
  DrawRichText(s);
  return s.DSM1;
}
float Say(SharedState& s, float x, float y, float c, const char* utf8) { return Say(s, x, y, c, pf::J(utf8)); }
float SayOn(SharedState& s, float c, const std::string& cp932) { return Say(s, s.DSM1, s.DSM2, c, cp932); }
float SayOn(SharedState& s, float c, const char* utf8) { return SayOn(s, c, pf::J(utf8)); }
