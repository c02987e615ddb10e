#include "exams/ExamRules.h"

#include "platform/TextFuncs.h"

#include <cmath>

namespace ExamRules
{

namespace
{

bool isMark(const QString& t)
{
    return t.startsWith(QLatin1Char('*'))
        || t.compare(QLatin1String("nb"), Qt::CaseInsensitive) == 0
        || t.compare(QLatin1String("kB"), Qt::CaseInsensitive) == 0;
}

bool aboveClass6(const QString& stufeKurz)
{
    return tk::IVal(stufeKurz.left(2)) > 6;
}

} // namespace

QString ZahlNote(const QString& text, bool toValue, bool levelled, const Levels& l, bool* ab)
{
    QString t = text.trimmed();
    if (toValue) {
        if (t.isEmpty() || isMark(t))
            return t;
        int level = 0; // 1 G, -1 E
        if (levelled && aboveClass6(l.stufeKurz)) {
            const QChar c = t[0].toUpper();
            if (c == u'G' || c == u'E') {
                level = c == u'G' ? 1 : -1;
                if (ab)
                    *ab = true;
                t.remove(0, 1);
            }
        }
        if (t.size() == 1)
            t += QLatin1Char(' ');
        const int d = !t.isEmpty() && t[0].isDigit() ? t[0].digitValue() : 0;
        int tendency = 0;
        if (d != 6 && !t.isEmpty()) {
            const QChar last = t.back();
            tendency = last == u' ' ? 1 : last == u'+' ? 2 : 0;
        }
        int v = std::max(16 - 3 * d, 0) + tendency;
        if (level == 1)
            v += 100;
        else if (level == -1)
            v = -v;
        return QString::number(v);
    }
    if (t.isEmpty() || isMark(t))
        return t;
    if (t == QLatin1String("0"))
        return QStringLiteral("6");
    if (t == QLatin1String("100") && tk::SameText(l.schoolForm, QStringLiteral("StS")))
        return QStringLiteral("G6");
    const int v = tk::IVal(t);
    QString prefix;
    int rest = v;
    if (v > 99) {
        prefix = QStringLiteral("G");
        rest = v - 100;
    } else if (v < 0) {
        prefix = QStringLiteral("E");
        rest = -v;
    }
    const int n = 16 - rest;
    // the values that reach here lie from 0 to 15; n is then 1 to 16
    const int m = ((n % 3) + 3) % 3;
    if (m == 0)
        return prefix + QString::number(n / 3) + QLatin1Char('-');
    if (m == 1)
        return prefix + QString::number((n + 2) / 3) + QLatin1Char('+');
    return prefix + QString::number((n + 1) / 3) + QLatin1Char(' ');
}

int WertSEKI(const QString& text, const Levels& l, bool& ab)
{
    if (text.trimmed().compare(QLatin1String("kB"), Qt::CaseInsensitive) == 0)
        return 0;
    const int v = tk::IVal(ZahlNote(text, true, l.eg, l));
    if (v < 0) {
        ab = true;
        return -v + 9;
    }
    if (v > 99) {
        ab = true;
        return v - 100;
    }
    ab = false;
    return v;
}

QString PunkteAus25(int value, bool levelled)
{
    if (!levelled)
        return QString::number(value);
    return value > 12 ? QLatin1Char('-') + QString::number(value - 9)
                      : QString::number(value + 100);
}

QString NotePruefung(const QString& writtenCell, const QString& oral, const Levels& l)
{
    const QString written = writtenCell.trimmed() == QLatin1String("-") ? QString() : writtenCell;
    auto dropTendency = [](QString t) {
        if (t.endsWith(QLatin1Char('+')) || t.endsWith(QLatin1Char('-')))
            t.chop(1);
        return t;
    };
    if (written.isEmpty())
        return {};
    if (oral.isEmpty())
        return !l.stsSwitch && !l.msaGy ? dropTendency(written) : QString();
    bool ab = false;
    const int b = WertSEKI(written, l, ab);
    const int c = WertSEKI(oral, l, ab);
    // halves upwards; the sum is a whole number, so (b + c + 1) / 2 for non-negative sums
    const int mean = int(std::floor((b + c) / 2.0 + 0.5));
    return dropTendency(ZahlNote(PunkteAus25(mean, ab), false, l.eg, l));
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
    if (p < 0 || p > 100)
        return {};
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

QString negativeMessage(Subject s, int area)
{
    QString m = capMessage(s, area);
    const qsizetype gt = m.lastIndexOf(QLatin1Char('>'));
    return gt < 0 ? m : m.left(gt) + QStringLiteral("< 0");
}

} // namespace ExamRules
