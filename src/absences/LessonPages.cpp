/*
 * Computes the twelve dates of a page from a course's weekdays and decides for each whether it is
 * a lesson day. columns() tells first from second weekday by position alone, so it needs the list
 * in the order dates() built it and the same w2. halfYearEnd() gives a last day in the text form
 * that columns() reads.
 */
#include "absences/LessonPages.h"

#include "core/Kurs.h"
#include "core/SchoolYear.h"
#include "dates/KalenderDat.h"
#include "platform/Clock.h"

namespace LessonPages {

QStringList dates(const QString& tagBeginn, int page, int w1, int w2)
{
    QStringList out;
    if (w2 < 1) {
        // Twelve weeks make 84 days a page, and w1 - 2 is the distance from Monday: page 1, k = 0,
        // w1 = 4 gives 84 + 0 + 2 = 86 days after tagBeginn.
        for (int k = 0; k < 12; ++k)
            out << KalenderDat::Datumplusx(tagBeginn, 84 * page + 7 * k + w1 - 2);
        return out;
    }
    // Two weekdays share the twelve columns, so a page covers six weeks, 42 days, with both dates
    // of a week side by side.
    for (int j = 0; j < 6; ++j) {
        out << KalenderDat::Datumplusx(tagBeginn, 42 * page + 7 * j + w1 - 2);
        out << KalenderDat::Datumplusx(tagBeginn, 42 * page + 7 * j + w2 - 2);
    }
    return out;
}

QVector<Column> columns(const KalenderDat::Tagestabelle& tage, const QStringList& dates, int w2,
                        const QString& tagEnde)
{
    QVector<Column> out;
    QString event; // the school-free day found last in this fill
    const QDate end = KalenderDat::readDate(tagEnde);
    for (int k = 0; k < dates.size(); ++k) {
        Column c;
        c.date = dates[k];
        c.firstWeekday = w2 < 1 || k % 2 == 0;
        bool lessons = true;
        for (int r = 1; r <= KalenderDat::DayRows; ++r) {
            const auto& row = tage.dat[std::size_t(r)];
            if (row[1] == c.date && !row[2].isEmpty()) {
                lessons = false;
                event = row[2];
                break;
            }
            if (row[1].isEmpty()) {
                lessons = false;
                event.clear();
                break;
            }
        }
        const QDate d = KalenderDat::readDate(c.date);
        // If either date cannot be read, the day table's verdict stands.
        if (d.isValid() && end.isValid() && d > end)
            lessons = false;
        c.lessons = lessons;
        c.label = lessons ? c.date : event.left(10);
        out << c;
    }
    return out;
}

QString halfYearEnd(int sem, const QString& schulform, int jahr)
{
    // The months are added before the day is taken off: 01.08. becomes 01.02., then 31.01.
    const QDate start = KalenderDat::readDate(KalenderDat::halfYearStart(sem, schulform, jahr, 0));
    if (!start.isValid())
        return {};
    // The last day of the sixth month from the start: 31.01. or 31.07.
    return KalenderDat::dateText(start.addMonths(6).addDays(-1));
}

int semesterOf(const Kurs& k)
{
    return k.sem >= 1 && k.sem <= 4 ? k.sem : k.Hj;
}

int halfYearOf(int sem)
{
    return SchoolYear::halbjahrVon(sem, Clock::today());
}

} // namespace LessonPages
