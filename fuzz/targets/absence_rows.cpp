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
        // A consistent day saved again reads back as it was.
        const bool event = d.f.startsWith(u'(');
        // Hours of 0 or less are not stored again (a row of them means no absence).
        if (event != (d.v == QLatin1String("S")) || p[0].isEmpty() || d.f.size() > 9
            || d.u.size() > 9 || d.f == QLatin1String("(0)") || d.f == QLatin1String("0")
            || d.u == QLatin1String("0") || d.u.startsWith(u'-'))
            continue;
        AbsenceRecords::Page page;
        page.kursName = p[1];
        page.stufe = QStringLiteral("071");
        page.dates = QStringList{QStringLiteral("06.10.2025")};
        AbsenceRecords::StudentRow row;
        row.name = p[0];
        row.days = {d};
        fuzz::check(AbsenceRecords::savePage(db, page, {row}).ok(), "the save failed");
        const auto back = AbsenceRecords::storedDay(db, p[0], p[1], QStringLiteral("06.10.2025"));
        fuzz::check(back == d, "a saved day does not read back");
    }
    return 0;
}
