// The absences of table SchFehlz read back into the cells of a page and totalled (an in-memory
// database). Each line of the input is one row
// "name;stage;course;half-year;date;hours;kind"; the rows are read back for every name, course
// and date they hold.
#include "FuzzHarness.h"

#include "absences/AbsenceRecords.h"
#include "platform/Database.h"
#include "platform/TextFuncs.h"

#include <QRegularExpression>
#include <QSet>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::begin();
    Database db;
    fuzz::check(db.open(QStringLiteral(":memory:"), true), "no database");
    fuzz::check(db.exec(QStringLiteral("CREATE TABLE SchFehlz(SchName VarChar, Stufe VarChar, "
                                       "KursName VarChar,Semester integer,FehlzDatum VarChar, "
                                       "FehlzStdn Integer, FehlzArt VarChar)")),
                "no table");
    QSet<QString> keys;
    const QStringList lines = fuzz::text(data, size).split(u'\n');
    for (int i = 0; i < lines.size() && i < 300; ++i) {
        const QStringList f = lines[i].split(u';');
        const QVariant hours = f.value(5).startsWith(u'~') ? QVariant() : QVariant(f.value(5));
        db.exec(QStringLiteral("INSERT INTO SchFehlz VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)"),
                {f.value(0), f.value(1), f.value(2), tk::IVal(f.value(3)), f.value(4), hours,
                 f.value(6)});
        keys.insert(f.value(0) + u'\n' + f.value(2) + u'\n' + f.value(4));
    }
    static const QRegularExpression hoursText(QStringLiteral("^(\\d+|\\(\\d*\\))?$"));
    static const QRegularExpression number(QStringLiteral("^-?\\d*$"));
    for (const QString& k : keys) {
        const QStringList p = k.split(u'\n');
        const auto d = AbsenceRecords::storedDay(db, p[0], p[1], p[2]);
        fuzz::noUnexpectedError();
        fuzz::check(hoursText.match(d.f).hasMatch(), "a broken F cell");
        fuzz::check(number.match(d.u).hasMatch(), "a broken u cell");
        fuzz::check(d.v.isEmpty() || d.v == QLatin1String("x") || d.v == QLatin1String("S"),
                    "a broken V cell");
        for (int hj = 1; hj <= 2; ++hj) {
            const auto t = AbsenceRecords::totals(db, p[0], QStringLiteral("07") + QString::number(hj),
                                                  hj, p[1]);
            fuzz::check(t.absent >= 0 && t.unexcused >= 0 && t.late >= 0, "a negative total");
        }
        // A day saved again reads back as it was. Rows another program wrote may hold what the
        // window's cells do not take (hours of 0, below 0 or above 99, an event of 9223372
        // hours): such a day is refused as the window shows it, before anything is written.
        if (p[0].isEmpty())
            continue; // a row without a name is passed over
        AbsenceRecords::Page page;
        page.kursName = p[1];
        page.stufe = QStringLiteral("071");
        page.dates = QStringList{QStringLiteral("06.10.2025")};
        AbsenceRecords::StudentRow row;
        row.name = p[0];
        row.days = {d};
        const auto before = AbsenceRecords::storedDay(db, p[0], p[1], page.dates[0]);
        const auto o = AbsenceRecords::savePage(db, page, {row});
        const auto back = AbsenceRecords::storedDay(db, p[0], p[1], page.dates[0]);
        if (!AbsenceRecords::cellProblem(d).isEmpty()) {
            fuzz::check(o.kind == CalendarTable::Outcome::Refused, "a day the cells cannot hold was saved");
            fuzz::check(back == before, "a refused save wrote");
            continue;
        }
        fuzz::check(o.ok(), "the save failed");
        fuzz::check(back == d, "a saved day does not read back");
    }
    return 0;
}
