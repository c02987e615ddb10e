#pragma once
// Reading typed weightings: the written:oral pair "a:b" and the written weights "a:b:c:d".
// Every window reads them through these functions, so a weighting means the same everywhere.
#include <QString>

#include <array>

namespace ZensurenDat
{

// A weight part is the run of digits at its start (leading blanks skipped); a fraction is cut
// off ("40.5" is 40), a part without digits is 0 and a sign is no digit ("-40" is 0).
// Runs longer than three digits give 1000, which no valid weighting holds.
int leseGewichtszahl(const QString& part);

// The written:oral weighting: written from the text before the first ":", oral from the
// text after it (up to a further ":"), so "0:100", "5:95" and "100:0" read as typed.
// A text without ":" is a written weight with the oral weight 0.
struct Gewichtung {
    int schriftlich = 0;
    int muendlich = 0;
};
Gewichtung leseGewichtung(const QString& text);

// Up to four written weights for s1 to s4, separated by ":". Missing weights are 0, weights
// after the fourth are ignored. `teile` is the number of parts (empty parts count: "50:50:"
// has three); an empty or blank text has no parts and `leer` set. A single weight that is a
// share of 100 weighs each of that many columns alike: "50" is 50:50 (two parts), "25" four
// times 25; any other single weight ("100", "40") is the first column's alone.
struct Teilgewichte {
    std::array<int, 4> w { 0, 0, 0, 0 };
    int teile = 0;
    bool leer = true;
};
Teilgewichte leseTeilgewichte(const QString& text);

} // namespace ZensurenDat
