// The normalisers of typed grades, points and numbers, the grade values and the weighting
// reader, on any text: what they hand back is a well-formed entry or nothing.
#include "FuzzHarness.h"

#include "core/Gewichtung.h"
#include "core/GradeInput.h"
#include "core/Grades.h"
#include "core/Means.h"
#include "core/globalsModule.h"
#include "exams/AbiturRules.h"

#include "platform/TextFuncs.h"

#include <QRegularExpression>
#include <algorithm>

namespace {
// Passes an empty text, a lone star, "kB" in exactly that case, "nb" in any case, or a grade:
// star, then E or G, both optional, a digit 1 to 6 and an optional sign. So "*E2+" passes, while
// "E*2" and "7" do not.
bool gradeOrMark(const QString& t)
{
    static const QRegularExpression grade(QStringLiteral("^\\*?[EG]?[1-6][+-]?$"));
    return t.isEmpty() || t == QLatin1String("*") || t == QLatin1String("kB")
        || t.compare(QLatin1String("nb"), Qt::CaseInsensitive) == 0 || grade.match(t).hasMatch();
}

// Stricter than gradeOrMark: "kB" and a star before a number fail here, and so do a leading zero
// ("07") and anything above 15.
bool pointsOrMark(const QString& t)
{
    static const QRegularExpression points(QStringLiteral("^(0|[1-9]|1[0-5])$"));
    return t.isEmpty() || t == QLatin1String("*")
        || t.compare(QLatin1String("nb"), Qt::CaseInsensitive) == 0 || points.match(t).hasMatch();
}

// Compares with the ASCII digits, so digits of other scripts, which QChar::isDigit would accept,
// fail. An empty text passes.
bool digitsOnly(const QString& t)
{
    for (QChar c : t)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

void checkWeightings(const QString& text)
{
    using namespace ZensurenDat;
    const Gewichtung g = leseGewichtung(text);
    fuzz::check(
        g.schriftlich >= 0 && g.schriftlich <= 1000 && g.muendlich >= 0 && g.muendlich <= 1000,
        "a weighting outside 0 to 1000");
    const Teilgewichte t = leseTeilgewichte(text);
    for (int w : t.w)
        fuzz::check(w >= 0 && w <= 1000, "a written weight outside 0 to 1000");
    // Holds in both directions: a text of blanks alone must be flagged empty, and no other text
    // may be.
    fuzz::check(t.leer == text.trimmed().isEmpty(), "an empty weighting not seen as empty");
    // one weight that is a share of 100 stands for that many columns alike
    const int parts = int(text.count(u':')) + 1;
    // Within 25 to 99 only 25 and 50 divide 100: "25" means four parts, "50" two, but "30" or "20"
    // stays one. The lower bound is tested before the modulo, so a weight of 0 never divides, and
    // it caps the count at four.
    const bool share = parts == 1 && t.w[0] >= 25 && t.w[0] < 100 && 100 % t.w[0] == 0;
    // An empty text is let through first, since counting colons would give it one part. "30:70"
    // has one colon and must give two.
    fuzz::check(t.leer || t.teile == (share ? 100 / t.w[0] : parts), "parts miscounted");
    pruefegewichtung(g.schriftlich, g.muendlich, true);
    pruefegewichtung4(t.w[0], t.w[1], t.w[2], t.w[3]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::begin();
    using namespace ZensurenDat;
    const QString text = fuzz::text(data, size);

    // Once in a plain SEK I course, once in a levelled one (StS, stage 8).
    for (int levelledCourse = 0; levelledCourse < 2; ++levelledCourse) {
        fuzz::begin();
        globalsModule::resetAllForTests();
        CourseMode mode;
        mode.SEKI = true;
        if (levelledCourse) {
            mode.Schulform = QStringLiteral("StS");
            mode.StufeKurz = QStringLiteral("08");
        }
        // NoteKorrekt edits its argument, so it gets a copy and the later normalisers still see
        // the raw input.
        QString t = text;
        bool valid = false;
        NoteKorrekt(t, valid);
        fuzz::check(t.size() <= text.size() + 2, "NoteKorrekt grew the text");

        // The flag is varied independently of the course mode, giving four combinations over both
        // passes.
        for (bool levelled : {false, true}) {
            const QString g = korrekteZensurSEKI1(text, levelled, mode);
            if (!gradeOrMark(g))
                fuzz::fail(QStringLiteral("korrekteZensurSEKI1 gave \"%1\"").arg(g));
        }
        const QString vj = korrekteZensurVJ(text);
        if (!gradeOrMark(vj))
            fuzz::fail(QStringLiteral("korrekteZensurVJ gave \"%1\"").arg(vj));

        const QString p = korrektePunkte(text);
        if (!pointsOrMark(p))
            fuzz::fail(QStringLiteral("korrektePunkte gave \"%1\"").arg(p));
        QString p2 = text;
        const bool pointsValid = PunkteKorrekt(p2);
        if (!pointsOrMark(p2))
            fuzz::fail(QStringLiteral("PunkteKorrekt gave \"%1\"").arg(p2));
        // A refusal is accepted only for blank input or when the text was emptied. Returning false
        // while leaving "7" in p2 fails.
        fuzz::check(pointsValid || text.trimmed().isEmpty() || p2.isEmpty(),
                    "PunkteKorrekt refused a points text it made");

        const QString z = korrekteZahl(text);
        fuzz::check(digitsOnly(z), "korrekteZahl kept a non-digit");
        QString z2 = text;
        korrekteZahlBoolean(z2);
        fuzz::check(digitsOnly(z2), "korrekteZahlBoolean kept a non-digit");

        ZahlNote(text, true, mode);
        ZahlNote(text, false, mode);
        WertSEKI(text, mode);
        WertSEKII(text, mode);
        IstNote(text);
        // Grade values are small numbers made by the converters above.
        const int n = std::clamp(tk::IVal(text.left(12)), -999, 999);
        PunkteNach25(n);
        codNoteAus25(n, false);
        codNoteAus25(n, true);
        // Missing fields read as empty through value(), so short inputs need no index checks
        // below.
        const QStringList parts = text.split(u';');
        BerechneNotenSumme(parts.value(0), parts.value(1), tk::IVal(parts.value(2)),
                           tk::IVal(parts.value(3)), true, mode);
        BerechneNotenSumme4(parts.value(0), parts.value(1), parts.value(2), parts.value(3),
                            tk::IVal(parts.value(4)), tk::IVal(parts.value(5)),
                            tk::IVal(parts.value(6)), tk::IVal(parts.value(7)), mode);
        // Rounds down: five parts split into two and three, and a single part leaves the first
        // list empty.
        const int half = int(parts.size() / 2);
        BerechneNotenSummealle(parts.mid(0, half), parts.mid(half), mode);
        // Stands before the pruefegewichtung calls, so messages from those do not count against
        // the normalisers.
        fuzz::check(fuzz::messages().isEmpty(), "a normaliser showed a message");
        // Weightings come from the shared "a:b" parser: one to three digits each.
        auto w = [&](int i) { return std::clamp(tk::IVal(parts.value(i)), -999, 999); };
        // These weights may be negative, unlike the parsed ones checkWeightings passes on.
        pruefegewichtung(w(0), w(1), true);
        pruefegewichtung4(w(0), w(1), w(2), w(3));
        checkWeightings(text);
        for (const QString& part : parts)
            checkWeightings(part);
    }

    // The written Abitur's weighting notation: the three expressions of a task line, parsed
    // twice from different start states, must give the same weights; the marks placed by a
    // scheme and weighted stay in their arrays.
    const QStringList lines = text.split(u'\n');
    AbiturRules::Gewichte g1, g2;
    // An entry the parser fails to set would keep its 7 here and differ from g1 in the comparison
    // below.
    for (auto& a : g2.g)
        for (auto& b : a)
            for (int& c : b)
                c = 7;
    const QString e1 = AbiturRules::LeseGewichte(lines.value(0), lines.value(1), lines.value(2), g1);
    const QString e2 = AbiturRules::LeseGewichte(lines.value(0), lines.value(1), lines.value(2), g2);
    fuzz::check(e1 == e2, "the weighting parse depends on what it started from");
    for (int p = 0; p <= 3; ++p)
        for (int s = 0; s <= 2; ++s)
            for (int k = 0; k <= 9; ++k)
                fuzz::check(g1(p, s, k) == g2(p, s, k), "the weighting parse kept an old entry");
    QVector<int> marks(11);
    for (int i = 1; i <= 10; ++i)
        marks[i] = tk::IVal(lines.value(3 + i));
    AbiturRules::Noten n;
    // Must run before BerechneNote, which works on the n prepared here together with the weights
    // parsed into g1.
    AbiturRules::Noteberechnen1(lines.value(3), tk::IVal(lines.value(14)), marks, n);
    AbiturRules::BerechneNote(n, g1);
    AbiturRules::HoleEndergMathe1(tk::Val(lines.value(15)));
    return 0;
}
