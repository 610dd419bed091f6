/*
 * Drives each lesson program through every menu item with scripted keys. AllItems expands the
 * table's key notation once into Items; WalkItem looks up the program, gives it a WalkBackend
 * scripted with the item's choose keys followed by its walk keys, fixes the time of day,
 * optionally captures the canvas log and returns the run's result with that log.
 * WalkBackend::Service steps in only when the program waits for a key: it may let the program poll
 * idly a drawn number of times, then calls the hook with a Stop describing progress before passing
 * the wait on. WalkAllItems repeats WalkItem for every item in table order.
 */
#include "tests/every_item.h"

#include <cctype>
#include <stdexcept>
#include <utility>

#include "tests/harness.h"

namespace every_item {

namespace {

// A row of the table: the keys as written there, where "*N" after a key repeats it N times in
// all ("x*3" is "xxx", "{right}*2" is "{right}{right}") and a blank only separates the keys of
// one page or prompt from the next (no walk types a blank).
struct Row {
  // Name looked up by FindProgram in WalkItem; an unknown name throws there, not when the table is
  // expanded.
  const char* program;
  // Keys from start-up through the menus to the item; counted apart from the walk so a Stop can
  // tell menu keys from walk keys.
  const char* choose;
  // Keys that go through the item itself, appended after the choose keys in the same script.
  const char* walk;
  // Description copied into the Item and put in front of any script error WalkBackend throws.
  const char* what;
};

// Expands the table notation into the script string token by token: a blank is dropped, a brace
// key like {right} is one token up to its closing brace, and any other character is a token of its
// own. For example "x*3 2{enter}" becomes "xxx2{enter}"; the blank keeps the count 3 from running
// into the key 2.
std::string Expanded(const std::string& keys) {
  std::string out;
  // The last key token written, the only thing a following '*' can repeat.
  std::string last;
  for (size_t i = 0; i < keys.size();) {
    if (keys[i] == ' ') {
      ++i;
      continue;
    }
    // A '*' with nothing to repeat, at the very start or straight after a count, falls through and
    // is written as an ordinary key.
    if (keys[i] == '*' && !last.empty()) {
      size_t end = i + 1;
      while (end < keys.size() && std::isdigit(static_cast<unsigned char>(keys[end]))) ++end;
      if (end == i + 1) throw std::invalid_argument("no count after '*' in " + keys);
      // The token has already been written once, so N - 1 more copies make N in all; a count of 0
      // or 1 leaves it once, and a count too large for int makes std::stoi throw
      // std::out_of_range.
      for (int n = std::stoi(keys.substr(i + 1, end - i - 1)); n > 1; --n) out += last;
      // Cleared so a second '*' right after a count has nothing to repeat.
      last.clear();
      i = end;
      continue;
    }
    size_t end = i;
    // "{{" is a token of exactly two characters; otherwise the token runs to the next '}', and
    // find returns npos when there is none.
    if (keys[i] == '{') end = i + 1 < keys.size() && keys[i + 1] == '{' ? i + 1 : keys.find('}', i);
    if (end == std::string::npos) throw std::invalid_argument("unclosed key in " + keys);
    // end is inclusive: for "{right}" at i = 0, end is 6 and the token is all 7 characters; for a
    // plain character end equals i and the token is that one character.
    last = keys.substr(i, end - i + 1);
    out += last;
    i = end + 1;
  }
  return out;
}

// Each program's menus in order: a unit, chosen and left again by its menu's last item, then its
// items. A drill's walk is a pass, "2" at the next-step prompt for a fresh example, another pass
// and "1"; on a number line the point goes a step too far and back where the line lets it (some
// take Enter only on the answer). The keys fit every start-up time: only the division ladder's
// drill waits once more for every prime of its number, and its row gives the most waits that any
// start-up draws (the next-step prompt's number entry passes over the keys to spare).
// clang-format off
const Row kRows[] = {
    // orvane
    {"orvane", "1{enter}", "8{enter}", "orvane 1 addition: aims and item menu"},
    {"orvane", "1{enter}1{enter}", "{right}*4{left}{enter} {right}*5{enter} xx {right}*3{enter} {right}*9{enter} xx {right}*3{enter} {left}*5{enter} xx {right}*3{enter} {left}*9{enter} x {left}*3{enter} {right}*5{enter} xx {left}*3{enter} {right}*9{enter} xx {left}*3{enter} {left}*5{enter} xx {left}*3{enter} {left}*9{enter} x", "orvane 1.1 sums on the number line"},
    {"orvane", "1{enter}2{enter}", "x*12", "orvane 1.2 the rules for adding"},
    {"orvane", "1{enter}3{enter}", "x 2{enter} x 1{enter} x 2{enter} x 1{enter} x 2{enter} x 1{enter}", "orvane 1.3 addition drills"},
    {"orvane", "1{enter}4{enter}", "{right}*6{left}{enter} {left}*5{enter} xx {left}*7{enter} {right}*7{enter} x*3", "orvane 1.4 opposites add up to 0"},
    {"orvane", "1{enter}5{enter}", "x*11", "orvane 1.5 answers to questions 1 and 2"},
    {"orvane", "1{enter}6{enter}", "{left}*4{right}{enter} {enter} xx {enter} {left}*5{enter} x*3", "orvane 1.6 adding 0"},
    {"orvane", "1{enter}7{enter}", "x*8", "orvane 1.7 answers to question 3"},
    {"orvane", "2{enter}", "6{enter}", "orvane 2 decimals and fractions: aims and item menu"},
    {"orvane", "2{enter}1{enter}", "x*11 2{enter} x*11 1{enter}", "orvane 2.1 adding decimals (drill)"},
    {"orvane", "2{enter}2{enter}", "x*11", "orvane 2.2 fractions with the same denominator"},
    {"orvane", "2{enter}3{enter}", "x*8 2{enter} x*8 1{enter}", "orvane 2.3 fractions with different denominators (drill)"},
    {"orvane", "2{enter}4{enter}", "x*8 2{enter} x*8 1{enter}", "orvane 2.4 fractions, one denominator a multiple of the other (drill)"},
    {"orvane", "2{enter}5{enter}", "x*6", "orvane 2.5 answers to question 4"},
    {"orvane", "3{enter}", "6{enter}", "orvane 3 laws of addition: aims and item menu"},
    {"orvane", "3{enter}1{enter}", "x*13", "orvane 3.1 the three orders of a sum"},
    {"orvane", "3{enter}2{enter}", "x*4", "orvane 3.2 grouping the terms by sign"},
    {"orvane", "3{enter}3{enter}", "x*4", "orvane 3.3 grouping opposite terms"},
    {"orvane", "3{enter}4{enter}", "x", "orvane 3.4 summary of the laws"},
    {"orvane", "3{enter}5{enter}", "x*7", "orvane 3.5 answers to question 5"},
    {"orvane", "4{enter}", "8{enter}", "orvane 4 subtraction: aims and item menu"},
    {"orvane", "4{enter}1{enter}", "x*36", "orvane 4.1 subtraction introduced, and its rule"},
    {"orvane", "4{enter}2{enter}", "x*7", "orvane 4.2 subtraction written as addition"},
    {"orvane", "4{enter}3{enter}", "x 2{enter} x 1{enter} xx 2{enter} xx 1{enter} x", "orvane 4.3 subtraction drills"},
    {"orvane", "4{enter}4{enter}", "x*4", "orvane 4.4 answers to question 1"},
    {"orvane", "4{enter}5{enter}", "x*10", "orvane 4.5 subtracting with 0"},
    {"orvane", "4{enter}6{enter}", "x*10", "orvane 4.6 answers to question 2"},
    {"orvane", "4{enter}7{enter}", "x*6", "orvane 4.7 answers to question 3"},
    {"orvane", "5{enter}", "11{enter}", "orvane 5 addition and subtraction mixed: aims and item menu"},
    {"orvane", "5{enter}1{enter}", "x*21", "orvane 5.1 6-9 read as a sum of terms"},
    {"orvane", "5{enter}2{enter}", "x 2{enter} x 1{enter} x 2{enter} x 1{enter}", "orvane 5.2 naming the terms (drill)"},
    {"orvane", "5{enter}3{enter}", "", "orvane 5.3 answers to question 2"},
    {"orvane", "5{enter}4{enter}", "x 2{enter} x 1{enter} xx 2{enter} xx 1{enter} x*3", "orvane 5.4 writing sums without brackets (drill)"},
    {"orvane", "5{enter}5{enter}", "x*6", "orvane 5.5 answers to question 3"},
    {"orvane", "5{enter}6{enter}", "x 2{enter} x 1{enter} x*6 2{enter} x*4 1{enter}", "orvane 5.6 adding the terms (drills)"},
    {"orvane", "5{enter}7{enter}", "x*12", "orvane 5.7 answers to question 4"},
    {"orvane", "5{enter}8{enter}", "x*8 2{enter} x*8 1{enter}", "orvane 5.8 example 1, brackets step by step (drill)"},
    {"orvane", "5{enter}9{enter}", "x*30", "orvane 5.9 answers to question 5"},
    {"orvane", "5{enter}10{enter}", "x*16", "orvane 5.10 answers to question 6, decimals and fractions"},
    {"orvane", "6{enter}", "4{enter}", "orvane 6 page 38 problems: item menu"},
    {"orvane", "6{enter}1{enter}", "x*10", "orvane 6.1 page 38 problem 1"},
    {"orvane", "6{enter}2{enter}", "x*15", "orvane 6.2 page 38 problem 2"},
    {"orvane", "6{enter}3{enter}", "x*24", "orvane 6.3 page 38 problem 3"},
    {"orvane", "7{enter}", "", "orvane 7 blank item: the menu again"},
    // pelliq
    {"pelliq", "1{enter}", "9{enter}", "pelliq 1 multiplication: aims and item menu"},
    {"pelliq", "1{enter}1{enter}", "x {right}{right}{enter} x*3 {right}*3{enter} x*3 {left}{left}{enter} x*3 {left}*3{enter} x*5 {right}{right}{enter} {left}*4{enter} x*3 {right}{right}{enter} x*3 {right}*3{enter} x*4", "pelliq 1.1 products on the time number line"},
    {"pelliq", "1{enter}2{enter}", "x*8", "pelliq 1.2 the sign rules for products"},
    {"pelliq", "1{enter}3{enter}", "x 2{enter} x 1{enter} x 2{enter} x 1{enter} x 2{enter} x 1{enter}", "pelliq 1.3 example 1 drills"},
    {"pelliq", "1{enter}4{enter}", "x*10", "pelliq 1.4 answers to questions 1 and 2"},
    {"pelliq", "1{enter}5{enter}", "x*6", "pelliq 1.5 answers to question 3"},
    {"pelliq", "1{enter}6{enter}", "xx 2{enter} xx 1{enter} x*6 2{enter} x*6 1{enter}", "pelliq 1.6 decimal and fraction products (drills)"},
    {"pelliq", "1{enter}7{enter}", "x*11", "pelliq 1.7 products with -1"},
    {"pelliq", "1{enter}8{enter}", "x*13", "pelliq 1.8 products with 0 and 1"},
    {"pelliq", "2{enter}", "9{enter}", "pelliq 2 laws and powers: aims and item menu"},
    {"pelliq", "2{enter}1{enter}", "x*14", "pelliq 2.1 multiplying in a handy order"},
    {"pelliq", "2{enter}2{enter}", "x*13", "pelliq 2.2 answers to question 6"},
    {"pelliq", "2{enter}3{enter}", "x*19", "pelliq 2.3 page 44 question, the sign of a product"},
    {"pelliq", "2{enter}4{enter}", "x*10", "pelliq 2.4 answers to question 7"},
    {"pelliq", "2{enter}5{enter}", "x*16", "pelliq 2.5 what a power means"},
    {"pelliq", "2{enter}6{enter}", "x*9", "pelliq 2.6 example 8, powers in expressions"},
    {"pelliq", "2{enter}7{enter}", "x*9", "pelliq 2.7 answers to question 9"},
    {"pelliq", "2{enter}8{enter}", "xx", "pelliq 2.8 answers to question 10"},
    {"pelliq", "3{enter}", "7{enter}", "pelliq 3 division: aims and item menu"},
    {"pelliq", "3{enter}1{enter}", "x*17", "pelliq 3.1 page 46 question, division undoes multiplication"},
    {"pelliq", "3{enter}2{enter}", "x*13", "pelliq 3.2 the sign rules for quotients"},
    {"pelliq", "3{enter}3{enter}", "x 2{enter} x 1{enter} x 2{enter} x 1{enter} x 2{enter} x 1{enter}", "pelliq 3.3 quotient drills"},
    {"pelliq", "3{enter}4{enter}", "x*6", "pelliq 3.4 answers to questions 1 and 2"},
    {"pelliq", "3{enter}5{enter}", "x*4", "pelliq 3.5 answers to question 3"},
    {"pelliq", "3{enter}6{enter}", "x*6", "pelliq 3.6 example 3, a negative fraction"},
    {"pelliq", "4{enter}", "8{enter}", "pelliq 4 division and reciprocals: aims and item menu"},
    {"pelliq", "4{enter}1{enter}", "x*15", "pelliq 4.1 reciprocals"},
    {"pelliq", "4{enter}2{enter}", "x*8", "pelliq 4.2 answers to question 5"},
    {"pelliq", "4{enter}3{enter}", "x*6", "pelliq 4.3 dividing by multiplying by the reciprocal"},
    {"pelliq", "4{enter}4{enter}", "x*7 2{enter} x*7 1{enter} x", "pelliq 4.4 example 5, dividing fractions (drill)"},
    {"pelliq", "4{enter}5{enter}", "x*12", "pelliq 4.5 answers to question 6"},
    {"pelliq", "4{enter}6{enter}", "x*7 2{enter} x*7 1{enter} x*9 2{enter} x*9 1{enter} x*5", "pelliq 4.6 example 6, division turned into multiplication (drills)"},
    {"pelliq", "4{enter}7{enter}", "x*24", "pelliq 4.7 answers to question 7"},
    {"pelliq", "5{enter}", "9{enter}", "pelliq 5 the four operations mixed: aims and item menu"},
    {"pelliq", "5{enter}1{enter}", "xx 2{enter} xx 1{enter} x*14", "pelliq 5.1 example 1, multiply and divide first (drill)"},
    {"pelliq", "5{enter}2{enter}", "x*13", "pelliq 5.2 example 2, brackets first"},
    {"pelliq", "5{enter}3{enter}", "x*4 2{enter} x*4 1{enter} x*16", "pelliq 5.3 example 3, powers first (drill)"},
    {"pelliq", "5{enter}4{enter}", "x*16", "pelliq 5.4 the distributive law with rectangles"},
    {"pelliq", "5{enter}5{enter}", "x*11", "pelliq 5.5 page 51 question"},
    {"pelliq", "5{enter}6{enter}", "x*8", "pelliq 5.6 answers to question 4"},
    {"pelliq", "5{enter}7{enter}", "x*7", "pelliq 5.7 example 4, working with the distributive law"},
    {"pelliq", "5{enter}8{enter}", "x*7", "pelliq 5.8 answers to question 5"},
    // tamrel
    {"tamrel", "1{enter}", "6{enter}", "tamrel 1 numbers with a minus sign: aims and item menu"},
    {"tamrel", "1{enter}1{enter}", "x*48", "tamrel 1.1 page 17 question, the table of differences"},
    {"tamrel", "1{enter}2{enter}", "x*7", "tamrel 1.2 page 19 question, the lowest temperatures"},
    {"tamrel", "1{enter}3{enter}", "xx 2{enter} xx 1{enter} x", "tamrel 1.3 reading the thermometer (drill)"},
    {"tamrel", "1{enter}4{enter}", "x*3", "tamrel 1.4 positive and negative numbers explained"},
    {"tamrel", "1{enter}5{enter}", "x*10", "tamrel 1.5 integers explained"},
    {"tamrel", "2{enter}", "9{enter}", "tamrel 2 opposite quantities: aims and item menu"},
    {"tamrel", "2{enter}1{enter}", "x*7", "tamrel 2.1 heights above and below sea level"},
    {"tamrel", "2{enter}2{enter}", "x*4", "tamrel 2.2 answer to question 3, the elevation profile"},
    {"tamrel", "2{enter}3{enter}", "x", "tamrel 2.3 income and spending"},
    {"tamrel", "2{enter}4{enter}", "xx 2{enter} xx 1{enter} x", "tamrel 2.4 temperature changes (drill)"},
    {"tamrel", "2{enter}5{enter}", "x*8 2{enter} xx 1{enter}", "tamrel 2.5 moving east and west (drill)"},
    {"tamrel", "2{enter}6{enter}", "x", "tamrel 2.6 before and after in time"},
    {"tamrel", "2{enter}7{enter}", "x*11", "tamrel 2.7 the difference from a reference"},
    {"tamrel", "2{enter}8{enter}", "x*4", "tamrel 2.8 saying it with the opposite word"},
    {"tamrel", "3{enter}", "12{enter}", "tamrel 3 the order of numbers: aims and item menu"},
    {"tamrel", "3{enter}1{enter}", "{right}*5{left}{enter} 2{enter} {right}*7{enter} 1{enter}", "tamrel 3.1 marking 2 and 3.5 on the number line"},
    {"tamrel", "3{enter}2{enter}", "{left}*5{right}{enter} x {left}*4{enter} 2{enter} {left}*8{right}{enter} 1{enter}", "tamrel 3.2 marking -2 and -3.5 on the number line"},
    {"tamrel", "3{enter}3{enter}", "x*3", "tamrel 3.3 reading the points A, B and C"},
    {"tamrel", "3{enter}4{enter}", "x*7", "tamrel 3.4 the origin and the directions explained"},
    {"tamrel", "3{enter}5{enter}", "", "tamrel 3.5 answers to question 2"},
    {"tamrel", "3{enter}6{enter}", "x*8", "tamrel 3.6 which of two numbers is larger"},
    {"tamrel", "3{enter}7{enter}", "x*7", "tamrel 3.7 ordering three numbers"},
    {"tamrel", "3{enter}8{enter}", "x*4", "tamrel 3.8 answers to questions 3 and 4"},
    {"tamrel", "3{enter}9{enter}", "x*15", "tamrel 3.9 absolute value explained"},
    {"tamrel", "3{enter}10{enter}", "x*10", "tamrel 3.10 answers to question 5"},
    {"tamrel", "3{enter}11{enter}", "x*11", "tamrel 3.11 numbers of a given absolute value, questions 6 and 7"},
    {"tamrel", "4{enter}", "2{enter}", "tamrel 4 page 26 basic problems: item menu"},
    {"tamrel", "4{enter}1{enter}", "x*3", "tamrel 4.1 page 26 problems 1 to 4"},
    {"tamrel", "5{enter}", "", "tamrel 5 blank item: the menu again"},
    // quenby
    {"quenby", "1{enter}", "3{enter}", "quenby 1 number sets and the four operations: aims and item menu"},
    {"quenby", "1{enter}1{enter}", "x*78", "quenby 1.1 page 52 question, the operations in each number set"},
    {"quenby", "1{enter}2{enter}", "x*12", "quenby 1.2 answer to question 1, which operations always work"},
    {"quenby", "2{enter}", "5{enter}", "quenby 2 page 54 basic problems: item menu"},
    {"quenby", "2{enter}1{enter}", "x", "quenby 2.1 page 54 problems 1 and 2"},
    {"quenby", "2{enter}2{enter}", "", "quenby 2.2 page 54 problem 3, prime factorisations"},
    {"quenby", "2{enter}3{enter}", "x", "quenby 2.3 page 54 problems 4 and 5"},
    {"quenby", "2{enter}4{enter}", "", "quenby 2.4 page 54 problem 6"},
    {"quenby", "3{enter}", "4{enter}", "quenby 3 averages: aims and item menu"},
    {"quenby", "3{enter}1{enter}", "x*32", "quenby 3.1 page 55 question, the mean height four ways"},
    {"quenby", "3{enter}2{enter}", "x*16", "quenby 3.2 answer to question 1, the visitors"},
    {"quenby", "3{enter}3{enter}", "x*9", "quenby 3.3 answer to question 2, the temperature graph"},
    {"quenby", "4{enter}", "5{enter}", "quenby 4 page 58 chapter problems A: item menu"},
    {"quenby", "4{enter}1{enter}", "xx", "quenby 4.1 page 58 problems 1 to 3"},
    {"quenby", "4{enter}2{enter}", "", "quenby 4.2 page 58 problem 4"},
    {"quenby", "4{enter}3{enter}", "", "quenby 4.3 page 58 problem 5"},
    {"quenby", "4{enter}4{enter}", "", "quenby 4.4 page 58 problem 6"},
    {"quenby", "5{enter}", "3{enter}", "quenby 5 page 59 chapter problems B: item menu"},
    {"quenby", "5{enter}1{enter}", "", "quenby 5.1 page 59 problem 1"},
    {"quenby", "5{enter}2{enter}", "x*6", "quenby 5.2 page 59 problem 2"},
    // lirrow
    {"lirrow", "1{enter}", "x 6{enter}", "lirrow 1 patterns of the multiplication table: aims and item menu"},
    {"lirrow", "1{enter}x1{enter}", "x 3{enter}", "lirrow 1.1 a row of the table, with its own menu"},
    {"lirrow", "1{enter}x1{enter}x1{enter}", "x", "lirrow 1.1.1 row 3, the multiples of 3"},
    {"lirrow", "1{enter}x1{enter}x2{enter}", "x*9", "lirrow 1.1.2 row 3, steps of 3"},
    {"lirrow", "1{enter}x2{enter}", "x 3{enter}", "lirrow 1.2 a column of the table, with its own menu"},
    {"lirrow", "1{enter}x2{enter}x1{enter}", "x", "lirrow 1.2.1 column 5, the multiples of 5"},
    {"lirrow", "1{enter}x2{enter}x2{enter}", "x*9", "lirrow 1.2.2 column 5, steps of 5"},
    {"lirrow", "1{enter}x3{enter}", "x*11", "lirrow 1.3 the diagonal, a mirror"},
    {"lirrow", "1{enter}x4{enter}", "x*9", "lirrow 1.4 square products"},
    {"lirrow", "1{enter}x5{enter}", "x*15", "lirrow 1.5 square products explained"},
    {"lirrow", "2{enter}", "8{enter}", "lirrow 2 prime factorisation: aims and item menu"},
    {"lirrow", "2{enter}1{enter}", "x*20", "lirrow 2.1 divisors and multiples"},
    {"lirrow", "2{enter}2{enter}", "xx", "lirrow 2.2 answer to question 1"},
    {"lirrow", "2{enter}3{enter}", "x*16", "lirrow 2.3 primes explained"},
    {"lirrow", "2{enter}4{enter}", "", "lirrow 2.4 answer to question 2"},
    {"lirrow", "2{enter}5{enter}", "x*23", "lirrow 2.5 factor trees"},
    {"lirrow", "2{enter}6{enter}", "x*9 2{enter} x*9 1{enter} x", "lirrow 2.6 dividing by primes (drill)"},  // no start-up draws more than 4 primes
    {"lirrow", "2{enter}7{enter}", "x*92", "lirrow 2.7 factorising the numbers of the table"},
    {"lirrow", "3{enter}", "3{enter}", "lirrow 3 divisors from the factorisation: aims and item menu"},
    {"lirrow", "3{enter}1{enter}", "x*7 2{enter} x*7 1{enter} x*12 2{enter} x*11 1{enter}", "lirrow 3.1 example 1, all the divisors (drills)"},
    {"lirrow", "3{enter}2{enter}", "x*22", "lirrow 3.2 math window, the divisors of 70 and 63"},
    {"lirrow", "4{enter}", "", "lirrow 4 blank item: the menu again"},
};
// clang-format on

}  // namespace

// Built on the first call and shared after; a function-local static is initialised once even if
// several threads call at once. A malformed row makes Expanded throw invalid_argument out of that
// first call, and a later call tries the expansion again.
const std::vector<Item>& AllItems() {
  static const std::vector<Item> items = [] {
    std::vector<Item> out;
    // Each row keeps its table position, so the items, and the results of WalkAllItems, follow the
    // table order.
    for (const Row& r : kRows) out.push_back({r.program, Expanded(r.choose), Expanded(r.walk), r.what});
    return out;
  }();
  return items;
}

// Counts the keys of each part with ScriptKeys so Service can report how many have been used;
// keys_ reads chooseKeys_, which needs chooseKeys_ declared before keys_ in the class, as members
// are initialised in declaration order.
WalkBackend::WalkBackend(const Item& item, Hook hook, IdlePolls idle)
    : item_(item),
      hook_(std::move(hook)),
      idle_(std::move(idle)),
      chooseKeys_(ScriptKeys(item.choose).size()),
      keys_(chooseKeys_ + ScriptKeys(item.walk).size()) {
  std::string error;
  // Loads one script of the choose keys followed by the walk keys; a script SetScript rejects
  // throws with the item's description in front of its message.
  if (!SetScript(item.choose + item.walk, &error)) throw std::invalid_argument(item.what + ": " + error);
}

// Handles each wait for a key over one or more calls. When the program is not waiting, the base
// class services it unchanged. On the first call of a wait the idle callback is asked once for a
// count, 0 without a callback; while that count lasts, the wait is passed on as not waiting and
// idled_ rises. Then the hook sees the Stop, the counters reset and the wait goes on to the base
// class. For example, a count of 2 gives two idle calls, and on the third the hook sees an idle
// count of 2.
void WalkBackend::Service(pf::Runtime& rt, bool waiting) {
  if (!waiting) return HeadlessBackend::Service(rt, false);
  // Keys used so far are the total less those the script still holds; the Stop is rebuilt on every
  // call, so the hook sees the idle count of the current wait.
  Stop stop{&item_, keys_ - KeysLeft(), chooseKeys_, keys_, idled_};
  // A negative idleLeft_ marks a wait whose idle count has not been drawn yet.
  if (idleLeft_ < 0) idleLeft_ = idle_ ? idle_(stop) : 0;
  if (idleLeft_ > 0) {
    // The program finds no key and polls again, as it does while the pupil thinks.
    --idleLeft_;
    ++idled_;
    return HeadlessBackend::Service(rt, false);
  }
  if (hook_) hook_(rt, stop);
  // Reset after the hook, so the next wait draws a fresh idle count and counts its idle polls from
  // 0.
  idleLeft_ = -1;
  idled_ = 0;
  HeadlessBackend::Service(rt, true);
}

// Runs one item from start-up to the program's exit with a fresh backend and runtime; an unknown
// program name throws before anything runs.
WalkResult WalkItem(const Item& item, const WalkOptions& options) {
  const ProgramInfo* program = FindProgram(item.program);
  if (!program) throw std::invalid_argument("no program " + item.program);
  WalkBackend backend(item, options.hook, options.idle);
  // backend is declared before rt, so it is destroyed only after the runtime that was given its
  // address.
  pf::Runtime rt(&backend);
  // Set before the program runs, because start-up seeds the random numbers from the time of day:
  // the same time gives the same drawn examples, which the walk keys are written to fit.
  rt.SetTimeOfDay(options.time);
  rt.canvas().CaptureLog(options.keepLog);
  // The start callback gets the runtime after the time and log settings and before the program
  // starts, so it can prepare anything further.
  if (options.start) options.start(rt);
  WalkResult r;
  r.run = program->run(rt);
  // Read only after the run, so it holds the whole walk as captured under options.keepLog.
  r.log = rt.canvas().CapturedLog();
  return r;
}

// Walks the items one after another in table order, each in its own runtime; an exception from any
// item ends the whole walk and no results are returned.
std::vector<WalkResult> WalkAllItems(const WalkOptions& options) {
  std::vector<WalkResult> out;
  for (const Item& item : AllItems()) out.push_back(WalkItem(item, options));
  return out;
}

}  // namespace every_item
