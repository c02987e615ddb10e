#include "platform/Clock.h"

#include <QLocale>
#include <QRegularExpression>

namespace Clock {
namespace {
QDateTime g_now;
QString g_fmt;
} // namespace

QDate today() { return now().date(); }
QDateTime now() { return g_now.isValid() ? g_now : QDateTime::currentDateTime(); }
QString shortDateFormat()
{
    if (!g_fmt.isEmpty())
        return g_fmt;
    // the program's date texts are dd.mm.yyyy; the locale's short form may have a two-digit year
    QString fmt = QLocale().dateFormat(QLocale::ShortFormat);
    if (!fmt.contains(QLatin1String("yyyy")))
        fmt.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return fmt;
}
void setNow(const QDateTime& dt) { g_now = dt; }
void setShortDateFormat(const QString& fmt) { g_fmt = fmt; }

QString dateText(const QDate& d)
{
    if (!d.isValid())
        return {};
    const int y = d.year();
    if (y < 1 || y > 9999)
        return QStringLiteral("%1.%2.%3")
            .arg(d.day(), 2, 10, QLatin1Char('0'))
            .arg(d.month(), 2, 10, QLatin1Char('0'))
            .arg(y, 4, 10, QLatin1Char('0'));
    // "dd.mm.yyyy" written in place: dates are made by the thousand (holiday periods)
    const char16_t s[10] = {char16_t(u'0' + d.day() / 10),   char16_t(u'0' + d.day() % 10), u'.',
                            char16_t(u'0' + d.month() / 10), char16_t(u'0' + d.month() % 10), u'.',
                            char16_t(u'0' + y / 1000),       char16_t(u'0' + y / 100 % 10),
                            char16_t(u'0' + y / 10 % 10),    char16_t(u'0' + y % 10)};
    return QString(reinterpret_cast<const QChar*>(s), 10);
}

namespace {
QDate parseWithPattern(const QString& s)
{
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})\\s*$"));
    auto m = re.match(s);
    if (!m.hasMatch())
        return {};
    return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
}

bool asciiSpace(char16_t c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}
} // namespace

// "d.m.yyyy" with one or two digits for day and month, blanks around it allowed. Read by hand
// (dates are read by the thousand); where the reading stops at a character outside ASCII, the
// pattern decides, since a digit or blank outside ASCII could take part.
QDate parseDateText(const QString& s)
{
    const qsizetype n = s.size();
    const QChar* p = s.constData();
    qsizetype i = 0;
    auto isDigitAt = [&](qsizetype k) { return k < n && p[k] >= u'0' && p[k] <= u'9'; };
    auto skipBlanks = [&] {
        while (i < n && asciiSpace(p[i].unicode()))
            ++i;
    };
    auto number = [&](int minDigits, int maxDigits, int& value) {
        int count = 0;
        value = 0;
        while (count < maxDigits && isDigitAt(i)) {
            value = value * 10 + (p[i].unicode() - u'0');
            ++i;
            ++count;
        }
        return count >= minDigits && !isDigitAt(i);
    };
    auto dot = [&] {
        if (i < n && p[i] == u'.') {
            ++i;
            return true;
        }
        return false;
    };
    int day = 0, month = 0, year = 0;
    skipBlanks();
    if (number(1, 2, day) && dot() && number(1, 2, month) && dot() && number(4, 4, year)) {
        skipBlanks();
        if (i == n)
            return QDate(year, month, day);
    }
    // Stopped at an ASCII character: no reading of the text can match.
    if (i >= n || p[i].unicode() < 0x80)
        return {};
    for (qsizetype k = i; k < n; ++k) {
        const QChar c = p[k];
        if (c.unicode() >= 0x80
            && (c.isDigit() || c.isSpace() || c.category() == QChar::Other_Format
                || c.isSurrogate()))
            return parseWithPattern(s);
    }
    return {};
}

} // namespace Clock
