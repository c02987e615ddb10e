// The day table of a half-year filled from the school calendar (KalenderDat::Feriendaten) and
// the date texts it reads. First line of the input: "sem;school form;year;earlier;half-year";
// each further line one event "number;name;first day;last day;half-year".
#include "FuzzHarness.h"

#include "dates/KalenderDat.h"
#include "platform/Database.h"
#include "platform/TextFuncs.h"

namespace {
int clamp(int v, int lo, int hi) { return std::max(lo, std::min(hi, v)); }
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::begin();
    using namespace KalenderDat;
    const QStringList lines = fuzz::text(data, size).split(u'\n');
    const QStringList head = lines.value(0).split(u';');
    const int sem = clamp(tk::IVal(head.value(0)), 0, 5);
    const QString schulform = head.value(1);
    const int jahr = clamp(tk::IVal(head.value(2)), 1900, 2200);
    const int frueher = clamp(tk::IVal(head.value(3)), -400, 400);
    const int hj = clamp(tk::IVal(head.value(4)), 0, 5);

    // One database for the run, emptied for each input.
    static Database db;
    if (!db.isOpen()) {
        fuzz::check(db.open(QStringLiteral(":memory:"), true), "no database");
        fuzz::check(db.exec(QStringLiteral("CREATE TABLE Termine (TerminNummer INTEGER, "
                                           "TerminText TEXT, TerminDat1 TEXT, TerminDat2 TEXT, "
                                           "Semester INTEGER)")),
                    "no table");
    }
    fuzz::check(db.exec(QStringLiteral("DELETE FROM Termine")), "table not emptied");
    Transaction fill(db);
    // The rows go in by statements of up to 100 rows: the same rows in the same order as one
    // statement each, at a fraction of the cost (each statement is parsed anew).
    QString insert;
    QVariantList params;
    int inStatement = 0;
    const auto flush = [&] {
        if (inStatement > 0)
            fuzz::check(db.exec(insert, params), "events not stored");
        insert = QStringLiteral("INSERT INTO Termine VALUES ");
        params.clear();
        inStatement = 0;
    };
    flush();
    int ofHalfYear = 0;
    for (int i = 1; i < lines.size() && i < 400; ++i) {
        const QStringList f = lines[i].split(u';');
        const int s = tk::IVal(f.value(4));
        insert += inStatement++ == 0 ? QStringLiteral("(?,?,?,?,?)") : QStringLiteral(",(?,?,?,?,?)");
        params << f.value(0) << f.value(1) << f.value(2) << f.value(3) << s;
        if (inStatement == 100)
            flush();
        if (s == hj)
            ++ofHalfYear;
        // The date helpers on every text of the line.
        for (const QString& t : f) {
            readDate(t);
            WochenTag(t);
            toMonday(t);
            Datumplusx(t, frueher);
            tagnr(t);
        }
    }

    flush();
    fuzz::check(fill.commit(), "events not stored");

    for (auto& row : Dat)
        for (auto& cell : row)
            cell.clear();
    Kalenderstart(sem, schulform, jahr, frueher);
    std::array<QString, DayRows + 1> dates;
    for (int r = 1; r <= DayRows; ++r)
        dates[r] = Dat[r][1];
    fuzz::check(readDate(dates[1]).isValid() && readDate(dates[1]).dayOfWeek() == 1,
                "the table does not start on a Monday");

    const int events = Feriendaten(db, hj);
    fuzz::noUnexpectedError();
    fuzz::check(events == ofHalfYear, "events of the half-year lost or added");
    for (int r = 1; r <= DayRows; ++r)
        fuzz::check(Dat[r][1] == dates[r], "marking the school-free days changed a date");
    for (int r = 0; r < int(Dat.size()); ++r) {
        fuzz::check(Dat[r][3].isEmpty() || Dat[r][3] == QLatin1String("F"), "a bad mark");
        if (r == 0 || r >= 500)
            fuzz::check(Dat[r][0].isEmpty() && Dat[r][2].isEmpty() && Dat[r][3].isEmpty(),
                        "a mark outside the table");
        for (int c = 4; c < 7; ++c)
            fuzz::check(Dat[r][c].isEmpty(), "a mark in an unused column");
    }
    return 0;
}
