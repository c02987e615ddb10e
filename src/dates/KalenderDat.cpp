#include "dates/KalenderDat.h"

#include "platform/Clock.h"
#include "platform/Database.h"
#include "platform/TextFuncs.h"

#include "core/globalsModule.h"

#include <QRegularExpression>

namespace KalenderDat
{

DayTable Dat;
QString TagBeginn;
int FerienAnz = 0;
QString TagEnde;
std::array<std::array<QString, 5>, 42> FehlzeitDaten;

namespace
{
const QDate kEpoch(1904, 1, 1);
} // namespace

QDate readDate(const QString& text)
{
    return Clock::parseDateText(text);
}

QDate readTypedDate(const QString& text)
{
    static const QRegularExpression shortYear(
        QStringLiteral("^\\s*(\\d{1,2})\\.(\\d{1,2})\\.(\\d{2})\\s*$"));
    const auto m = shortYear.match(text);
    if (m.hasMatch())
        return QDate(2000 + m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    return readDate(text);
}

QString dateText(const QDate& d)
{
    return Clock::dateText(d);
}

int tagnr(const QString& text)
{
    static const char* const names[] = { "So", "Mo", "Di", "Mi", "Do", "Fr", "Sa" };
    for (int i = 0; i < 7; ++i) {
        if (text.compare(QLatin1String(names[i]), Qt::CaseInsensitive) == 0)
            return i + 1;
    }
    return 0;
}

int WochenTag(const QString& text)
{
    const QDate d = readDate(text);
    if (!d.isValid())
        return 0;
    return d.dayOfWeek() % 7 + 1; // Qt: 1 Monday .. 7 Sunday
}

QString Datumplusx(const QString& text, int n)
{
    const QDate d = readDate(text);
    if (!d.isValid())
        return text;
    return dateText(d.addDays(n));
}

QString Ostersonntag(int year)
{
    auto mod = [](int x, int m) { return ((x % m) + m) % m; };
    const int a = mod(year, 19);
    const int b = mod(year, 4);
    const int c = mod(year, 7);
    const int d = mod(19 * a + 24, 30);
    const int e = mod(2 * b + 4 * c + 6 * d + 5, 7);
    int day = 22 + d + e;
    QString month = QStringLiteral(".03.");
    if (day > 31) {
        day = d + e - 9;
        month = QStringLiteral(".04.");
        if (day == 26)
            day = 19;
        if (day == 25 && d == 28 && a > 10)
            day = 18;
    }
    return QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0')) + month + QString::number(year);
}

QStringList Feiertage(int year)
{
    const QString y = QString::number(year);
    const QString easter = Ostersonntag(year);
    QStringList list;
    if (year > 1994)
        list << QStringLiteral("03.10.") + y;
    list << QStringLiteral("25.12.") + y << QStringLiteral("26.12.") + y
         << QStringLiteral("01.01.") + y << Datumplusx(easter, 39) << Datumplusx(easter, 1)
         << QStringLiteral("01.05.") + y << Datumplusx(easter, -2) << Datumplusx(easter, 50);
    return list;
}

double totalSeconds(const QDateTime& dt)
{
    // Date and time of day as they read: a local time that the clocks skip still counts.
    if (!dt.date().isValid())
        return 0;
    const qint64 days = dt.date().toJulianDay() - kEpoch.toJulianDay();
    return double(days) * 86400.0 + dt.time().msecsSinceStartOfDay() / 1000;
}

QDateTime fromTotalSeconds(double seconds)
{
    const qint64 s = qint64(seconds);
    qint64 days = s / 86400;
    qint64 rest = s % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    return QDateTime(kEpoch.addDays(days), QTime(0, 0).addSecs(int(rest)));
}

// ---- day table ----------------------------------------------------------------------------

void clearDayTable()
{
    for (int r = 1; r <= DayRows; ++r)
        for (int c = 0; c <= 3; ++c)
            Dat[r][c].clear();
}

namespace
{

void layOut(DayTable& dat, QString& tagBeginn, int sem, const QString& schulform, int jahr, int frueher)
{
    tagBeginn = toMonday(halfYearStart(sem, schulform, jahr, frueher));
    dat[1][1] = tagBeginn;
    // The days on from the first, read once (a text that is no date stands in every row).
    const QDate first = readDate(tagBeginn);
    for (int r = 2; r <= DayRows; ++r)
        dat[r][1] = first.isValid() ? dateText(first.addDays(r - 1)) : tagBeginn;
}

int mark(DayTable& dat, Database& db, int hj);

} // namespace

QString halfYearStart(int sem, const QString& schulform, int jahr, int frueher)
{
    const bool tormelin = schulform.compare(QLatin1String("Tormelin"), Qt::CaseInsensitive) == 0;
    const bool august
        = ((sem == 1 || sem == 3) && !tormelin) || ((sem == 2 || sem == 4) && tormelin);
    QString start = august ? QStringLiteral("01.08.") + QString::number(jahr)
                           : QStringLiteral("01.02.") + QString::number(jahr + 1);
    if (sem == 4 && frueher < 0)
        start = Datumplusx(start, frueher);
    return start;
}

QString toMonday(const QString& text)
{
    // by Qt's weekday (1 Monday ... 7 Sunday), the text read once
    static const int shift[] = { 0, 0, -1, -2, -3, -4, 2, 1 };
    const QDate d = readDate(text);
    return d.isValid() ? dateText(d.addDays(shift[d.dayOfWeek()])) : text;
}

void Kalenderstart(int sem, const QString& schulform, int jahr, int frueher)
{
    layOut(Dat, TagBeginn, sem, schulform, jahr, frueher);
}

namespace
{

struct Event {
    QString number, name, first, last;
};

void markRow(DayTable& dat, int r, const Event& e)
{
    dat[r][0] = e.number;
    dat[r][2] = e.name;
    dat[r][3] = QStringLiteral("F");
}

// The dates of the table's rows 0 to 499, read once (marking leaves column 1 as it is).
using RowDates = std::array<QDate, 500>;

// Marks from row `from` on, up to the row on the event's last date. Rows past the table's
// dates (a period running past its end) are marked up to row 499.
void walk(DayTable& dat, const RowDates& dates, int from, const Event& e, const QDate& last)
{
    for (int r = from; r <= 499; ++r) {
        const QDate& d = dates[std::size_t(r)];
        if (d.isValid() && d > last)
            return;
        markRow(dat, r, e);
        if (d.isValid() && d == last)
            return;
    }
}

int mark(DayTable& dat, Database& db, int hj)
{
    if (!db.isOpen())
        return 0;
    bool ok = false;
    const auto rows = db.query(QStringLiteral("SELECT TerminNummer, TerminText, TerminDat1, "
                                              "TerminDat2 FROM Termine WHERE Semester = ?1 "
                                              "ORDER BY rowid"),
        { hj }, &ok);
    if (!ok || rows.isEmpty())
        return 0;

    QVector<Event> events;
    for (const auto& row : rows) {
        Event e;
        e.number = QString::number(row.value(0).toLongLong());
        e.name = row.value(1).toString().trimmed();
        e.first = row.value(2).toString().trimmed();
        e.last = row.value(3).toString().trimmed();
        events << e;
    }

    RowDates dates;
    for (int r = 0; r <= 499; ++r)
        dates[std::size_t(r)] = readDate(dat[std::size_t(r)][1]);
    for (const Event& e : events) {
        const QDate first = readDate(e.first);
        const QDate last = readDate(e.last);
        // Summer holidays of the first half-year, whether they end in August or later.
        const bool summer = hj == 1 && last.isValid()
            && e.name.startsWith(QLatin1String("Somm"), Qt::CaseInsensitive);
        if (summer) {
            // Holidays that began before the table mark from its first row; the days of the
            // table before a first date that lies inside it are school days.
            int from = 1;
            while (first.isValid() && from <= DayRows) {
                const QDate& d = dates[std::size_t(from)];
                if (!d.isValid() || d >= first)
                    break;
                ++from;
            }
            if (from <= DayRows)
                walk(dat, dates, from, e, last);
            continue;
        }
        if (!first.isValid())
            continue;
        int start = 0;
        for (int r = 1; r <= DayRows; ++r) {
            if (dates[std::size_t(r)] == first) {
                start = r;
                break;
            }
        }
        if (start == 0) {
            // An event that began before the table and ends inside it marks the table's days
            // from its first row, as the summer holidays do.
            const QDate& tableFirst = dates[1];
            if (tableFirst.isValid() && first < tableFirst && last.isValid() && last >= tableFirst)
                walk(dat, dates, 1, e, last);
            continue;
        }
        markRow(dat, start, e);
        // An unreadable last date counts as a single day.
        if (!e.last.isEmpty() && last.isValid())
            walk(dat, dates, start + 1, e, last);
    }
    return int(events.size());
}

} // namespace

int Feriendaten(Database& db, int hj)
{
    const int n = mark(Dat, db, hj);
    if (n > 0)
        FerienAnz = n;
    return n;
}

Tagestabelle tagestabelle(int sem, const QString& schulform, int jahr, int frueher, Database& db, int hj)
{
    Tagestabelle t;
    layOut(t.dat, t.tagBeginn, sem, schulform, jahr, frueher);
    t.ferienAnz = mark(t.dat, db, hj);
    return t;
}

} // namespace KalenderDat
