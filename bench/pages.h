#pragma once
// The heaviest page of each unit, as a program draws it on a key script from start-up. The page
// benchmark builds each one headlessly and times drawing it; each unit adds its heaviest page here.
struct BenchPage {
  const char* name;     // the benchmark's name for it
  const char* program;  // orvane, pelliq, tamrel, quenby or lirrow
  const char* keys;     // the key script, as the replay driver reads it
};

inline constexpr BenchPage kBenchPages[] = {
    {"OrvaneUnit1NumberLine", "orvane", "1{enter}1{enter}{enter}{right}{enter}{right}{right}{enter}"},
    {"PelliqUnit1TimeLine", "pelliq", "1{enter}1{enter}x{right}{right}{enter}xxx{right}{right}{right}{enter}xx"},
    {"PelliqUnit4MixedDivisionAnswers", "pelliq", "4{enter}7{enter}xxxxxxxxxxxxxxxxxxxxxxxx"},
    {"PelliqUnit5DistributiveLawRectangles", "pelliq", "5{enter}4{enter}xxxxxxxxxxxxxxxx"},
};
