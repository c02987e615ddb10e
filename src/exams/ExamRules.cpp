/*
 * Works out the exam grade from the written and the oral grade, turns point totals into grades and
 * words the messages for wrong task points. NotePruefung converts both grades to numbers in the
 * mode gradeMode gives, takes their mean and converts it back. The point tables, caps and messages
 * stand apart from this, and nothing here keeps state between calls.
 */
#include "exams/ExamRules.h"

#include "core/Grades.h"
#include "platform/TextFuncs.h"

#include <cmath>

namespace ExamRules
{

CourseMode gradeMode(const Levels& l)
{
    CourseMode m;
    m.SEKI = true;
    m.StufeKurz = l.stufeKurz;
    // the grade notation takes level letters at a Stadtteilschule: a list read with levelled
    // grades counts as one, a list read without them as none
    if (l.eg)
        m.Schulform = QStringLiteral("StS");
    else
        m.Schulform = CourseMode::stadtteilschule(l.schoolForm) ? QStringLiteral("Gy") : l.schoolForm;
    return m;
}

QString ohneTendenz(QString t)
{
    if (t.endsWith(QLatin1Char('+')) || t.endsWith(QLatin1Char('-')))
        t.chop(1);
    return t;
}

QString NotePruefung(const QString& writtenCell, const QString& oral, const Levels& l)
{
    const QString written = writtenCell.trimmed() == QLatin1String("-") ? QString() : writtenCell;
    // Without a written grade there is no exam grade, even when an oral one is given.
    if (written.isEmpty())
        return {};
    // Without an oral grade the written one stands as the exam grade, but with the school-form
    // switch on or in a Gymnasium MSA list the result stays empty.
    if (oral.isEmpty())
        return !l.stsSwitch && !l.msaGy ? ohneTendenz(written) : QString();
    const CourseMode mode = gradeMode(l);
    const ZensurenDat::Wert b = ZensurenDat::WertSEKI(written, mode);
    const ZensurenDat::Wert c = ZensurenDat::WertSEKI(oral, mode);
    // in a levelled list a grade written without its level gives no mean: it is on no scale
    // beside the other, and two of them would give a grade without a level
    if (mode.levelled()
        && (ZensurenDat::NoteOhneNiveau(written) || ZensurenDat::NoteOhneNiveau(oral)))
        return {};
    // the level of the oral grade decides the way back; "kB" has none and leaves the written's
    const bool levelled
        = tk::SameText(oral, QStringLiteral("kB")) ? b.levelled : c.levelled;
    // halves upwards; the sum is a whole number
    const int mean = int(std::floor((b.value + c.value) / 2.0 + 0.5));
    // Values 10 and 13, for example, arrive here as 12 (11.5 plus 0.5, rounded down). The tendency
    // is cut from the finished grade only; the two grades go into the mean with theirs.
    return ohneTendenz(
        ZensurenDat::ZahlNote(ZensurenDat::codNoteAus25(mean, levelled), false, mode));
}

QString HoleEndergMathe(int p)
{
    struct Band {
        int upTo;
        const char* grade;
    };
    static const Band bands[] = { { 17, "G6" }, { 19, "G5-" }, { 21, "G5" }, { 23, "G5+" },
        { 25, "G4-" }, { 27, "G4" }, { 29, "G4+" }, { 31, "G3-" }, { 33, "G3" }, { 35, "G3+" },
        { 38, "G2-" }, { 41, "G2" }, { 44, "G2+" }, { 49, "E4-" }, { 54, "E4" }, { 59, "E4+" },
        { 64, "E3-" }, { 69, "E3" }, { 74, "E3+" }, { 79, "E2-" }, { 84, "E2" }, { 89, "E2+" },
        { 94, "E1-" }, { 100, "E1" } };
    // Needed before the search: a negative total would otherwise match the first band and give
    // "G6".
    if (p < 0 || p > 100)
        return {};
    // The first band that reaches p wins, so the bands must stay in rising order: 18 passes 17 and
    // stops at 19, "G5-".
    for (const Band& b : bands)
        if (p <= b.upTo)
            return QString::fromLatin1(b.grade);
    return {};
}

QString HoleEndergDeu(double p)
{
    struct Band {
        double from, to;
        const char* grade;
    };
    // Both bounds belong to the band, and the steps suit whole and half points: 8 is "G6", 8.5 is
    // "G5", while 8.25 falls between two bands and gives an empty text.
    static const Band bands[]
        = { { 0, 8, "G6" }, { 8.5, 16, "G5" }, { 16.5, 24, "G4" }, { 24.5, 27, "G3-" },
              { 27.5, 35, "G3" }, { 35.5, 38, "G3+" }, { 38.5, 40, "G2-" }, { 40.5, 47, "G2" },
              { 47.5, 49, "G2+" }, { 49.5, 51, "E4-" }, { 51.5, 58, "E4" }, { 58.5, 60, "E4+" },
              { 60.5, 62, "E3-" }, { 62.5, 68, "E3" }, { 68.5, 70, "E3+" }, { 70.5, 72, "E2-" },
              { 72.5, 78, "E2" }, { 78.5, 80, "E2+" }, { 80.5, 82, "E1-" }, { 82.5, 90, "E1" } };
    for (const Band& b : bands)
        if (b.from <= p && p <= b.to)
            return QString::fromLatin1(b.grade);
    return {};
}

Subject subjectOf(const QString& courseName)
{
    const QString key = courseName.left(3);
    if (tk::SameText(key, QStringLiteral("Mat")))
        return Subject::Mathematics;
    if (tk::SameText(key, QStringLiteral("Deu")))
        return Subject::German;
    return Subject::None;
}

int taskCap(Subject s, int area)
{
    // The caps add up to 100 and 90, the top totals of HoleEndergMathe and HoleEndergDeu.
    // capMessage repeats these numbers as text, so a changed cap needs a change there too.
    static const int mathe[] = { 34, 22, 22, 22 };
    static const int deutsch[] = { 29, 10, 31, 20 };
    if (area < 0 || area > 3 || s == Subject::None)
        return 0;
    return s == Subject::Mathematics ? mathe[area] : deutsch[area];
}

QString capMessage(Subject s, int area)
{
    static const char* mathe[]
        = { "Fehler :  Bewertung Aufgabe I > 34", "Fehler :  Bewertung Aufgabe II > 22",
              "Fehler :  Bewertung Aufgabe III > 22", "Fehler :  Bewertung Aufgabe IV > 22" };
    static const char* deutsch[]
        = { "Fehler :  Bewertung  Bereich I > 29", "Fehler :  Bewertung E1 > 10",
              "Fehler :  Bewertung  Bereich II > 31", "Fehler :  Bewertung  Bereich III > 20" };
    if (area < 0 || area > 3 || s == Subject::None)
        return {};
    return QString::fromLatin1(s == Subject::Mathematics ? mathe[area] : deutsch[area]);
}

// Cuts at the ">": "Bewertung E1 > 10" becomes "Bewertung E1 < 0". Without a subject or outside
// areas 0..3 the cap message is empty, and so is this one.
QString negativeMessage(Subject s, int area)
{
    QString m = capMessage(s, area);
    const qsizetype gt = m.lastIndexOf(QLatin1Char('>'));
    return gt < 0 ? m : m.left(gt) + QStringLiteral("< 0");
}

// The blank before the ">" stays, which gives "Bewertung E1 keine Punktzahl".
QString invalidMessage(Subject s, int area)
{
    QString m = capMessage(s, area);
    const qsizetype gt = m.lastIndexOf(QLatin1Char('>'));
    return gt < 0 ? m : m.left(gt) + QStringLiteral("keine Punktzahl");
}

} // namespace ExamRules
