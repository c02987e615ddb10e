#include "absences/LessonPages.h"

#include "core/globalsModule.h"
#include "dates/KalenderDat.h"
#include "platform/Clock.h"
#include "platform/TextFuncs.h"

namespace LessonPages {

QStringList dates(const QString& tagBeginn, int page, int w1, int w2)
{
    QStringList out;
    if (w2 < 1) {
        for (int k = 0; k < 12; ++k)
            out << KalenderDat::Datumplusx(tagBeginn, 84 * page + 7 * k + w1 - 2);
        return out;
    }
    for (int j = 0; j < 6; ++j) {
        out << KalenderDat::Datumplusx(tagBeginn, 42 * page + 7 * j + w1 - 2);
        out << KalenderDat::Datumplusx(tagBeginn, 42 * page + 7 * j + w2 - 2);
    }
    return out;
}

QVector<Column> columns(const QStringList& dates, int w2, const QString& tagEnde)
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
            const auto& row = KalenderDat::Dat[r];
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
    const QDate start = KalenderDat::readDate(KalenderDat::halfYearStart(sem, schulform, jahr, 0));
    if (!start.isValid())
        return {};
    // The last day of the sixth month from the start: 31.01. or 31.07.
    return KalenderDat::dateText(start.addMonths(6).addDays(-1));
}

int halfYearOf(int sem)
{
    if (sem == 1 || sem == 3)
        return 1;
    if (sem == 2 || sem == 4)
        return 2;
    const int m = Clock::today().month();
    return m >= 2 && m <= 7 ? 2 : 1;
}

int lessonsOf(const QString& field)
{
    if (field.contains(u'/'))
        return 2;
    const int p = field.indexOf(u'-') + 1; // 1-based, 0 when absent
    if (p > 0) {
        const int a = p - 4 > 0 ? int(tk::Val(field.mid(3, p - 4))) : 0;
        const int b = int(tk::Val(field.mid(p)));
        return b - a + 1;
    }
    return 1;
}

Timetable timetable(const QString& stuPlan)
{
    Timetable t;
    QStringList f(7);
    int n = 0;
    globalsModule::zerlege(stuPlan, QStringLiteral(","), f, n);
    for (int i = 1; i <= n; ++i) {
        if (f[i].isEmpty())
            continue;
        ++t.entries;
        if (t.entries == 1) {
            t.day1 = f[i].left(2);
            t.lessons1 = lessonsOf(f[i]);
        } else if (t.entries == 2) {
            t.day2 = f[i].left(2);
            t.lessons2 = lessonsOf(f[i]);
        }
    }
    return t;
}

} // namespace LessonPages
