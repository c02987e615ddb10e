// Normalising typed grades, points and numbers. No messages here: callers show their own.
#include "core/GradeInput.h"

#include "platform/TextFuncs.h"

namespace ZensurenDat {

namespace {
// Compares plain character codes, so digits of other scripts are refused. A narrower range such as
// '1' to '6' tests for a grade digit.
bool isDigit(QChar c, char from = '0', char to = '9')
{
    return c >= QLatin1Char(from) && c <= QLatin1Char(to);
}

// A position past the end gives false, so callers may test a place without checking the length
// first. i must not be negative.
bool charAt(const QString& t, int i, char from, char to)
{
    return i < t.size() && isDigit(t[i], from, to);
}

bool isTendency(QChar c)
{
    return c == u'+' || c == u'-';
}

bool startsNoCase(const QString& t, const QString& p)
{
    return t.startsWith(p, Qt::CaseInsensitive);
}

// Deletes the second of two equal neighbours, moving on after each comparison: the character
// that moves up into the gap is kept without being compared ("aaaa" -> "aa"). One pass.
void doubledScan(QString& t)
{
    if (t.size() < 2)
        return;
    QString out;
    out.reserve(t.size());
    out += t[0];
    for (qsizetype j = 1; j < t.size(); ++j) {
        // out.back() is the last character kept. In "2++" the second plus equals it and is
        // skipped, giving "2+"; in "1++2" the skip also takes over the 2 unseen, giving "1+2".
        if (t[j].toLower() == out.back().toLower()) {
            if (++j < t.size())
                out += t[j];
        } else {
            out += t[j];
        }
    }
    t = out;
}

void removeFirst(QString& t, const QString& piece)
{
    const qsizetype i = t.indexOf(piece, 0, Qt::CaseInsensitive);
    if (i >= 0)
        t.remove(i, piece.size());
}

void replaceFirst(QString& t, const QString& piece, const QString& with)
{
    const qsizetype i = t.indexOf(piece, 0, Qt::CaseInsensitive);
    if (i >= 0)
        t.replace(i, piece.size(), with);
}

// Deletes the first character (a whole surrogate pair) that kept() refuses.
template <typename Kept>
void charFilter(QString& t, Kept kept)
{
    // One call removes at most one character: with digits kept, "2xy" becomes "2y". Callers must
    // still check the rest afterwards.
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (kept(t[i]))
            continue;
        // Both halves of a pair go together, otherwise half a character would stay in the text.
        const bool pair = t[i].isHighSurrogate() && i + 1 < t.size() && t[i + 1].isLowSurrogate();
        t.remove(i, pair ? 2 : 1);
        return;
    }
}

bool isNb(QChar c)
{
    return c == u'n' || c == u'N' || c == u'b' || c == u'B';
}

bool isGradeMark(const QString& t)
{
    return t == QLatin1String("*") || tk::SameText(t, QStringLiteral("nb"))
        || tk::SameText(t, QStringLiteral("kB"));
}

// A grade with optional star, level letter (levelled courses only) and tendency, or a mark.
bool wellFormedGrade(const QString& t, bool levelled)
{
    // Marks pass before the level is looked at, so "nb" needs no letter in a levelled course
    // either.
    if (isGradeMark(t))
        return true;
    // [*] [E|G when levelled] 1-6 [+|-], nothing else (no line end either)
    QStringView v(t);
    if (v.startsWith(u'*'))
        v = v.mid(1);
    if (levelled) {
        // Only capitals match here; levelledGrade() has raised the letter before this check.
        if (!v.startsWith(u'E') && !v.startsWith(u'G'))
            return false;
        v = v.mid(1);
    }
    if (v.isEmpty() || !isDigit(v[0], '1', '6'))
        return false;
    return v.size() == 1 || (v.size() == 2 && isTendency(v[1]));
}

bool wellFormedPoints(const QString& t)
{
    if (t == QLatin1String("*") || tk::SameText(t, QStringLiteral("nb")))
        return true;
    // 0 to 15 without leading zeros, nothing else
    const QStringView v(t);
    if (v.size() == 1)
        return isDigit(v[0]);
    return v.size() == 2 && v[0] == u'1' && isDigit(v[1], '0', '5');
}

// Cuts the text down to star, digit and tendency in place, and returns the empty text when no
// digit 1 to 6 stands where the grade belongs. "*2x" gives "*2", "x2+" gives "2+" and "23" gives
// "2".
QString notLevelled(QString t)
{
    if (t.size() > 3)
        t.truncate(3);
    if (t.startsWith(u'*')) {
        if (t.size() == 3 && !isTendency(t[2]))
            t.truncate(2);
        if (t.size() > 1 && !isDigit(t[1]))
            t.remove(1, 1);
        if (!charAt(t, 1, '1', '6'))
            return {};
        // A 6 carries no tendency, so it is dropped with or without the star.
        if (t.compare(QLatin1String("*6+")) == 0 || t.compare(QLatin1String("*6-")) == 0)
            t = QStringLiteral("*6");
        return t;
    }
    if (t.size() == 2 && !isTendency(t[1]))
        t.truncate(1);
    if (!t.isEmpty() && !isDigit(t[0]))
        t.remove(0, 1);
    if (t.size() > 2)
        t.truncate(2);
    if (!charAt(t, 0, '1', '6'))
        return {};
    // Only a tendency may follow the digit ("1x" -> "1").
    if (t.size() == 2 && !isTendency(t[1]))
        t.truncate(1);
    if (t == QLatin1String("6+") || t == QLatin1String("6-"))
        t = QStringLiteral("6");
    return t;
}

// Works on a text that korrekteZensurSEKI1() has already freed of blanks, dots and doubled
// characters. The level letter is raised first, because the comparisons below and
// wellFormedGrade() know capitals only.
QString levelledGrade(QString t)
{
    if (startsNoCase(t, QStringLiteral("*e")))
        t = QStringLiteral("*E") + t.mid(2);
    else if (startsNoCase(t, QStringLiteral("*g")))
        t = QStringLiteral("*G") + t.mid(2);
    if (startsNoCase(t, QStringLiteral("e")))
        t = QStringLiteral("E") + t.mid(1);
    else if (startsNoCase(t, QStringLiteral("g")))
        t = QStringLiteral("G") + t.mid(1);
    // An E course has no 5 or 6 here: they are rewritten as the G grade and keep star and
    // tendency, so "E5+" becomes "G2+" and "*E6" becomes "*G3".
    replaceFirst(t, QStringLiteral("E5"), QStringLiteral("G2"));
    replaceFirst(t, QStringLiteral("E6"), QStringLiteral("G3"));
    if (t.startsWith(u'*')) {
        // A digit directly after the star means the level letter is missing; such a grade is
        // refused, not guessed.
        if (t == QLatin1String("*E") || t == QLatin1String("*G") || charAt(t, 1, '0', '9'))
            return {};
        if (t.size() > 4)
            t.truncate(4);
        if (t.size() == 4 && !isTendency(t[3]))
            t.truncate(3);
        if (!charAt(t, 2, '1', '6'))
            return {};
    } else {
        if (t == QLatin1String("E") || t == QLatin1String("G") || charAt(t, 0, '0', '9'))
            return {};
        // The longest form without a star is letter, digit and tendency: "G2+x" becomes "G2+", and
        // the next step turns "G23" into "G2".
        if (t.size() > 3)
            t.truncate(3);
        if (t.size() == 3 && !isTendency(t[2]))
            t.truncate(2);
        if (!charAt(t, 1, '1', '6'))
            return {};
    }
    // The search finds the grade behind a star as well, so "*G6+" becomes "*G6".
    replaceFirst(t, QStringLiteral("G6+"), QStringLiteral("G6"));
    replaceFirst(t, QStringLiteral("G6-"), QStringLiteral("G6"));
    return t;
}

// Steps 1 to 9 of the points rules; leading zeros of a number go first ("012" -> "12").
QString pointsSteps(QString t)
{
    // Only the first foreign character goes ("1 2" becomes "12"). Further ones stay in the text
    // and are judged by wellFormedPointsOrEmpty().
    charFilter(t, [](QChar c) { return isDigit(c) || c == u'*' || isNb(c); });
    if (startsNoCase(t, QStringLiteral("nb")))
        t.truncate(2);
    // Stops at the last digit, so "007" becomes "7" while "00" keeps one "0", which is a valid
    // points value.
    while (t.size() > 1 && t[0] == u'0' && isDigit(t[1]))
        t.remove(0, 1);
    // After the loop a leading 0 in a text of two stands before a star or letter: "0*" becomes
    // "*".
    if (t.size() == 2 && t[0] == u'0')
        t.remove(0, 1);
    // A number above 15 keeps its first digit only: "16" becomes "1".
    if (tk::Val(t) > 15)
        t.truncate(1);
    // A star behind something else goes, so "12*" is 12; a star alone is left as the mark.
    if (t.size() > 1 && t.endsWith(u'*'))
        t.chop(1);
    if (t.size() > 2)
        t.chop(1);
    // A single "n" is completed to the mark, while a single "b" is cleared below. The order
    // matters: "nb" has to be cut to two letters before this.
    if (tk::SameText(t, QStringLiteral("n")))
        t = QStringLiteral("nb");
    if (t.startsWith(u'*'))
        t = QStringLiteral("*");
    if (tk::SameText(t, QStringLiteral("b")))
        t.clear();
    return t;
}

// A points text or the empty text: what is left over after a number goes.
QString wellFormedPointsOrEmpty(const QString& t)
{
    // A whole mark or number is returned as it is. Otherwise the leading digits are tried alone:
    // "5n" gives "5", while "n5" has no leading digits and gives the empty text.
    if (wellFormedPoints(t))
        return t;
    int n = 0;
    while (n < t.size() && isDigit(t[n]))
        ++n;
    const QString digits = t.left(n);
    return wellFormedPoints(digits) ? digits : QString();
}
} // namespace

// Trims and rewrites text in place and sets valid on every path. Unlike korrekteZensurSEKI1() it
// judges a grade and does not repair it: "2x" stays as typed with valid false.
void NoteKorrekt(QString& text, bool& valid)
{
    text = text.trimmed();
    QString& t = text;
    // The empty text is valid, and so is anything after a leading star, which is not looked at
    // further.
    if (t.isEmpty() || t.startsWith(u'*') || tk::SameText(t, QStringLiteral("nb"))
        || tk::SameText(t, QStringLiteral("kB"))) {
        valid = true;
        return;
    }
    if (tk::SameText(t, QStringLiteral("k.B"))) {
        t = QStringLiteral("kB");
        valid = true;
        return;
    }
    if (tk::SameText(t, QStringLiteral("n.b"))) {
        t = QStringLiteral("nb");
        valid = true;
        return;
    }
    if (startsNoCase(t, QStringLiteral("Att"))) {
        t = QStringLiteral("*");
        valid = true;
        return;
    }
    // The tests for G and E below are case-sensitive, so "g2" must become "G2" first.
    if (startsNoCase(t, QStringLiteral("e")) || startsNoCase(t, QStringLiteral("g")))
        t[0] = t[0].toUpper();
    // Accepts one digit from 1 to top with at most one tendency. With top '4', "E4+" is valid and
    // "E5" is not.
    auto plainGrade = [](const QString& r, char top) {
        return (r.size() == 1 && charAt(r, 0, '1', top))
            || (r.size() == 2 && charAt(r, 0, '1', top) && isTendency(r[1]));
    };
    if (t.startsWith(u'G'))
        valid = plainGrade(t.mid(1), '6');
    else if (t.startsWith(u'E'))
        valid = plainGrade(t.mid(1), '4');
    else
        valid = plainGrade(t, '6');
}

// Repairs a typed grade in stages: strip, recognise marks, collapse doubles, settle tendencies,
// then apply the rules of the course. "e 2 + +" becomes "e2++", "e2+" and, in a levelled course,
// "E2+". The empty text comes back for input that yields no grade.
QString korrekteZensurSEKI1(const QString& text, bool levelled, const CourseMode& mode)
{
    QString t = text;
    // Must come before the mark tests, so that "n. b." is recognised as "nb".
    t.remove(u' ');
    t.remove(u'.');
    if (t.isEmpty() || t == QLatin1String("*"))
        return t;
    if (t.left(2).toUpper() == QLatin1String("KB"))
        return QStringLiteral("kB");
    if (t.left(2).toUpper() == QLatin1String("NB"))
        return QStringLiteral("nb");
    if (t.size() > 1)
        doubledScan(t);
    // Contradicting tendencies cancel each other: "2+-" becomes "2".
    removeFirst(t, QStringLiteral("+-"));
    removeFirst(t, QStringLiteral("-+"));
    if (!t.isEmpty() && isTendency(t[0]))
        t.remove(0, 1);
    const bool lv = levelled || mode.levelled();
    t = lv ? levelledGrade(t) : notLevelled(t);
    // Last gate: whatever the repairs left over is returned as the empty text, never as half a
    // grade.
    return wellFormedGrade(t, lv) ? t : QString();
}

// Grades without level letters, whatever the course, plus "*" and "nb". Anything behind a star is
// dropped: "*2" becomes "*".
QString korrekteZensurVJ(const QString& text)
{
    QString t = text;
    charFilter(t, [](QChar c) { return isDigit(c, '1', '6') || isTendency(c) || c == u'*' || isNb(c); });
    if (t.size() == 2 && isDigit(t[0]) && !isTendency(t[1]))
        t.truncate(1);
    // The filter above has spent its one deletion, so a blank may still be there: "x 2" arrives as
    // " 2" and becomes "2".
    const qsizetype blank = t.indexOf(u' ');
    if (blank >= 0)
        t.remove(blank, 1);
    if (t.size() > 1) {
        if (t.startsWith(u'*'))
            t = QStringLiteral("*");
        doubledScan(t);
    }
    removeFirst(t, QStringLiteral("+-"));
    removeFirst(t, QStringLiteral("-+"));
    if (tk::SameText(t, QStringLiteral("b")) || t == QLatin1String("+") || t == QLatin1String("-"))
        t.clear();
    if (startsNoCase(t, QStringLiteral("nb")))
        t.truncate(2);
    if (t.size() == 2 && !isDigit(t[0]) && (isTendency(t[1]) || t[1] == u'*'))
        t.truncate(1);
    // A tendency typed before the digit goes, as in SEK I ("+2" -> "2").
    if (t.size() > 1 && isTendency(t[0]))
        t.remove(0, 1);
    // wellFormedGrade() would accept "kB", which is no entry here. It can get this far because one
    // filter pass turns "kkB" into "kB".
    return wellFormedGrade(t, false) && !tk::SameText(t, QStringLiteral("kB")) ? t : QString();
}

QString korrektePunkte(const QString& text)
{
    QString t = pointsSteps(text);
    if (tk::SameText(t, QStringLiteral("g")))
        t.clear();
    return wellFormedPointsOrEmpty(t);
}

// True does not mean the text was kept: "17" becomes "1" and is valid. False means that something
// was typed and nothing usable remained; an empty entry is valid.
bool PunkteKorrekt(QString& text)
{
    const QString typed = text.trimmed();
    text = wellFormedPointsOrEmpty(pointsSteps(typed));
    return !text.isEmpty() || typed.isEmpty();
}

// Collects the digits and skips all else, so "-1,5" becomes "15". One leading zero goes ("05" is
// "5"), and a value of zero gives the empty text.
QString korrekteZahl(const QString& text)
{
    QString t;
    for (QChar c : text)
        if (isDigit(c))
            t += c;
    if (t.startsWith(u'0'))
        t.remove(0, 1);
    if (tk::Val(t) == 0)
        t.clear();
    return t;
}

// Returns whether the input held digits only, which is true for an empty text. "0" is cleared and
// still returns true; leading zeros stay, unlike in korrekteZahl().
bool korrekteZahlBoolean(QString& text)
{
    bool all = true;
    QString t;
    for (QChar c : text) {
        if (isDigit(c))
            t += c;
        else
            all = false;
    }
    if (t == QLatin1String("0"))
        t.clear();
    text = t;
    return all;
}

} // namespace ZensurenDat
