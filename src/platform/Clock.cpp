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
    return g_fmt.isEmpty() ? QLocale::system().dateFormat(QLocale::ShortFormat) : g_fmt;
}
void setNow(const QDateTime& dt) { g_now = dt; }
void setShortDateFormat(const QString& fmt) { g_fmt = fmt; }

QString dateText(const QDate& d)
{
    if (!d.isValid())
        return {};
    return QStringLiteral("%1.%2.%3")
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.year(), 4, 10, QLatin1Char('0'));
}

QDate parseDateText(const QString& s)
{
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})\\s*$"));
    auto m = re.match(s);
    if (!m.hasMatch())
        return {};
    return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
}

} // namespace Clock
