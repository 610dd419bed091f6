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
    {"OrvaneUnit2Question4Answers", "orvane", "2{enter}5{enter}xxxxxx"},
    {"OrvaneUnit3ThreeOrders", "orvane", "3{enter}1{enter}xxxxxxxxxxxxx"},
    // The answers of page 34's question 3: thirteen stacked fractions in three columns.
    {"OrvaneUnit4Question3Answers", "orvane", "4{enter}7{enter}xxxxxx"},
    {"OrvaneUnit5FractionAnswers", "orvane", "5{enter}10{enter}xxxxxxxxxxxxxxxx"},
    {"OrvaneUnit6MixedExpressions", "orvane", "6{enter}3{enter}xxxxxxxxxxxxxxxxxxxxxxxx"},
    {"PelliqUnit1TimeLine", "pelliq", "1{enter}1{enter}x{right}{right}{enter}xxx{right}{right}{right}{enter}xx"},
    {"PelliqUnit4MixedDivisionAnswers", "pelliq", "4{enter}7{enter}xxxxxxxxxxxxxxxxxxxxxxxx"},
    {"PelliqUnit2Powers", "pelliq", "2{enter}5{enter}xxxxxxxxxxxxxxxx"},
    {"PelliqUnit3QuotientSignTable", "pelliq", "3{enter}2{enter}xxxxxxxxxxxxx"},
    // four dotted arcs of 181 dots over the law in letters
    {"PelliqUnit5LawInLetters", "pelliq", "5{enter}5{enter}xxxxxxxxxxx"},
    {"TamrelUnit1SubtractionTable", "tamrel", "1{enter}1{enter}xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},
    {"TamrelUnit2TemperatureDrill", "tamrel", "2{enter}4{enter}xx1{enter}x"},
    // four dotted arcs of 181 dots on one number line
    {"TamrelUnit3AbsoluteValues", "tamrel", "3{enter}11{enter}xxxxxxxxxxx"},
    {"TamrelUnit4Page26Answers", "tamrel", "4{enter}1{enter}xxx"},
    {"QuenbyUnit1OperationTables", "quenby", "1{enter}1{enter}xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},
    {"QuenbyUnit3MeanHeightCharts", "quenby", "3{enter}1{enter}xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},
    {"QuenbyUnit2ReviewProblem1", "quenby", "2{enter}1{enter}x"},
    {"QuenbyUnit4DistanceThree", "quenby", "4{enter}1{enter}xx"},
    {"QuenbyUnit5ChapterB", "quenby", "5{enter}2{enter}xxxxxx"},
    // Row 3 framed, its multiples and its eight dotted step arcs beside the whole table.
    {"LirrowUnit1StepArcs", "lirrow", "1{enter}x1{enter}x1{enter}x2{enter}xxxxxxxxx"},
    // The sieve after its passes: a hundred cells, the multiples drawn again over them.
    {"LirrowUnit2Sieve", "lirrow", "2{enter}3{enter}xxxxxxxxxxxxxxx"},
    // The divisors of 63 on the page left after those of 70: ladder, pairs and list.
    {"LirrowUnit3DivisorsOf63", "lirrow", "3{enter}2{enter}xxxxxxxxxxxxxxxxxxxxxx"},
};
