// The event list of the school calendar window read from table Termine (an in-memory database).
// First line of the input: the half-year; each further line one row
// "number;half-year;kind;text;first day;last day" ("~" for NULL).
#include "FuzzHarness.h"

#include "absences/CalendarTable.h"
#include "platform/Database.h"
#include "platform/TextFuncs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::begin();
    const QStringList lines = fuzz::text(data, size).split(u'\n');
    const int hj = tk::IVal(lines.value(0));

    Database db;
    fuzz::check(db.open(QStringLiteral(":memory:"), true), "no database");
    fuzz::check(db.exec(QStringLiteral("CREATE TABLE Termine(TerminNummer Integer,Semester "
                                       "Integer, TerminArt VarChar,TerminText VarChar,TerminDat1 "
                                       "VarChar,TerminDat2 VarChar,TerminDat3 VarChar)")),
                "no table");
    int ofHalfYear = 0;
    for (int i = 1; i < lines.size() && i < 300; ++i) {
        const QStringList f = lines[i].split(u';');
        QVariantList v;
        for (int c = 0; c < 6; ++c) {
            const QString s = f.value(c);
            if (c == 1) // the half-year is always a number
                v << tk::IVal(s);
            else if (s == QLatin1String("~"))
                v << QVariant();
            else
                v << s;
        }
        db.exec(QStringLiteral("INSERT INTO Termine (TerminNummer, Semester, TerminArt, "
                               "TerminText, TerminDat1, TerminDat2) VALUES (?1,?2,?3,?4,?5,?6)"),
                v);
        if (tk::IVal(f.value(1)) == hj)
            ++ofHalfYear;
    }
    bool ok = false;
    const auto list = CalendarTable::halfYearEntries(db, hj, &ok);
    fuzz::noUnexpectedError();
    fuzz::check(ok, "the event list query failed");
    fuzz::note(QStringLiteral("%1 of %2 rows").arg(list.size()).arg(lines.size() - 1));
    fuzz::check(list.size() == ofHalfYear, "rows of the half-year lost or added");
    bool seenOther = false;
    for (const auto& e : list) {
        fuzz::check(e.halfYear == hj, "a row of another half-year");
        // Kind "F" rows stand before kind "A" rows.
        if (e.kind == QLatin1String("A"))
            seenOther = true;
        else if (e.kind == QLatin1String("F"))
            fuzz::check(!seenOther, "kind F after kind A");
    }
    bool numbersOk = false;
    CalendarTable::highestNumber(db, &numbersOk);
    fuzz::check(numbersOk, "no highest number");
    return 0;
}
