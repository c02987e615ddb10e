/*
 * Offers text search and cutting with 1-based positions on top of Qt's 0-based strings, and reads
 * numbers out of free text. Odd input gives an empty text, 0 or the nearest end of the integer
 * range instead of an error. InStr and InStrB share find1, and IVal runs Val and then ToInt.
 */
#include "platform/TextFuncs.h"

#include <cmath>
#include <limits>

namespace tk {

QString NthField(const QString& s, const QString& sep, int n)
{
    if (n < 1)
        return {};
    if (sep.isEmpty())
        return n == 1 ? s : QString();
    // Skips n - 1 separators so that from stands at the start of field n: for "a;b;c" and n = 2,
    // from becomes 2 and end 3, which gives "b".
    int from = 0;
    for (int i = 1; i < n; ++i) {
        int p = s.indexOf(sep, from, Qt::CaseInsensitive);
        if (p < 0)
            return {};
        from = p + sep.size();
    }
    int end = s.indexOf(sep, from, Qt::CaseInsensitive);
    return end < 0 ? s.mid(from) : s.mid(from, end - from);
}

int CountFields(const QString& s, const QString& sep)
{
    if (s.isEmpty())
        return 0;
    if (sep.isEmpty())
        return 1;
    // There is one field more than separators, so "a;;b" has 3 and "a;" has 2, the last one empty.
    int count = 1;
    int from = 0;
    for (;;) {
        int p = s.indexOf(sep, from, Qt::CaseInsensitive);
        if (p < 0)
            return count;
        ++count;
        from = p + sep.size();
    }
}

static int find1(int start, const QString& s, const QString& find, Qt::CaseSensitivity cs)
{
    if (find.isEmpty())
        return 0;
    if (start < 1)
        start = 1;
    if (start > s.size())
        return 0;
    // The + 1 makes the position 1-based and also turns indexOf's -1 for no match into 0.
    return s.indexOf(find, start - 1, cs) + 1;
}

int InStr(int start, const QString& s, const QString& find)
{
    return find1(start, s, find, Qt::CaseInsensitive);
}

int InStrB(int start, const QString& s, const QString& find)
{
    return find1(start, s, find, Qt::CaseSensitive);
}

QString Mid(const QString& s, int start, int len)
{
    if (start < 1)
        start = 1;
    if (start > s.size())
        return {};
    if (len < 0)
        return s.mid(start - 1);
    return s.mid(start - 1, len);
}

QString Left(const QString& s, int n) { return n <= 0 ? QString() : s.left(n); }
QString Right(const QString& s, int n) { return n <= 0 ? QString() : s.right(n); }

double Val(const QString& s)
{
    int i = 0;
    while (i < s.size() && (s[i] == u' ' || s[i] == u'\t'))
        ++i;
    int b = i;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+'))
        ++i;
    // Counts digits on both sides of the point, so ",5" is 0.5 while a lone "-" or "." gives 0.
    int digits = 0;
    while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) {
        ++i;
        ++digits;
    }
    // a decimal comma is the decimal point: "7,5" is 7.5, never 7
    qsizetype point = -1;
    if (i < s.size() && (s[i] == u'.' || s[i] == u',')) {
        point = i;
        ++i;
        while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0.0;
    // exponent
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        int j = i + 1;
        if (j < s.size() && (s[j] == u'-' || s[j] == u'+'))
            ++j;
        int ed = 0;
        while (j < s.size() && s[j].isDigit() && s[j].unicode() < 128) {
            ++j;
            ++ed;
        }
        // The exponent counts only when digits follow it: "2e3" is 2000, but "2em" stays 2.
        if (ed > 0)
            i = j;
    }
    QString num = s.mid(b, i - b);
    if (point >= 0)
        num[point - b] = u'.';
    if (num.endsWith(u'.'))
        num.chop(1);
    bool ok = false;
    double v = num.toDouble(&ok);
    return ok ? v : 0.0;
}

int IVal(const QString& s) { return ToInt(Val(s)); }

int ToInt(double v)
{
    if (std::isnan(v))
        return 0;
    // The ends are tested before the cast, because casting a double outside the int range is
    // undefined behaviour.
    if (v >= 2147483647.0)
        return 2147483647;
    if (v <= -2147483648.0)
        return -2147483647 - 1;
    return static_cast<int>(std::trunc(v));
}

long long ToLong(double v)
{
    if (std::isnan(v))
        return 0;
    // 9.2e18 lies a little below 2^63 (about 9.223e18), so whatever reaches the cast fits.
    if (v >= 9.2e18)
        return std::numeric_limits<long long>::max();
    if (v <= -9.2e18)
        return std::numeric_limits<long long>::min();
    return static_cast<long long>(std::trunc(v));
}

bool SameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

long long RoundHalfAway(double v)
{
    // Values beyond the integers stop at their ends; not a number gives 0.
    if (std::isnan(v))
        return 0;
    // Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
    const double r = std::round(v);
    if (r >= 9.2e18)
        return std::numeric_limits<long long>::max();
    if (r <= -9.2e18)
        return std::numeric_limits<long long>::min();
    return static_cast<long long>(r);
}

} // namespace tk
