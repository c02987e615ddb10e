// The absence reports on stored rows (an in-memory database): the threshold test, the letter
// and the blank form drawn on the recording surface. First line of the input:
// "sem;timetable;first day;last day;limit F;limit U;limit V"; further lines are rows, either
// "T;number;half-year;text;first;last" for table Termine or
// "S;name;course;half-year;date;hours;kind" for table SchFehlz.
#include "FuzzHarness.h"

#include "absences/FehlzeitenDruckenReport.h"
#include "platform/Database.h"
#include "platform/PageSurface.h"
#include "platform/TextFuncs.h"
#include "printing/Drucken.h"

#include <QSet>

// Loads the input's rows into a database of its own, builds the course and its student table from
// them, then counts the lessons before any letter is drawn, because each letter is checked against
// that count.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::begin();
    Database db;
    fuzz::check(db.open(QStringLiteral(":memory:"), true), "no database");
    fuzz::check(db.exec(QStringLiteral("CREATE TABLE SchFehlz(SchName VarChar, Stufe VarChar, "
                                       "KursName VarChar,Semester integer,FehlzDatum VarChar, "
                                       "FehlzStdn Integer, FehlzArt VarChar)")),
                "no absence table");
    fuzz::check(db.exec(QStringLiteral("CREATE TABLE Termine(TerminNummer Integer, Semester "
                                       "Integer, TerminArt VarChar, TerminText VarChar, "
                                       "TerminDat1 VarChar, TerminDat2 VarChar, TerminDat3 "
                                       "VarChar)")),
                "no calendar table");
    const QStringList lines = fuzz::text(data, size).split(u'\n');
    // value() gives an empty string for a missing field, so a short or empty first line still
    // fills each parameter.
    const QStringList head = lines.value(0).split(u';');
    FehlzeitenReport::ReportCourse c;
    // both semester fields: a semester outside 1 to 4 is named as it is
    c.kurs.sem = c.kurs.Hj = std::clamp(tk::IVal(head.value(0)), 0, 5);
    // Semesters 2 and 4 give half-year 2, the rest 1. An input of 9 is clamped to 5 and so gets
    // half-year 1.
    c.hj = c.kurs.sem == 2 || c.kurs.sem == 4 ? 2 : 1;
    c.kurs.StuPlan = head.value(1);
    c.kurs.KursNam = QStringLiteral("Kurs");
    const QString von = head.value(2), bis = head.value(3);
    QSet<QString> names;
    // Starts behind the header line and stops at 300, so at most 299 rows are stored and a huge
    // input stays quick.
    for (int i = 1; i < lines.size() && i < 300; ++i) {
        const QStringList f = lines[i].split(u';');
        if (f.value(0) == QLatin1String("T")) {
            // Fields are bound as parameters, so quotes in the input remain data. The kind is
            // fixed to 'F' and the third date is empty.
            db.exec(QStringLiteral("INSERT INTO Termine VALUES (?1, ?2, 'F', ?3, ?4, ?5, '')"),
                    {tk::IVal(f.value(1)), tk::IVal(f.value(2)), f.value(3), f.value(4),
                     f.value(5)});
        } else if (f.value(0) == QLatin1String("S")) {
            db.exec(QStringLiteral("INSERT INTO SchFehlz VALUES (?1, '', ?2, ?3, ?4, ?5, ?6)"),
                    {f.value(1), f.value(2), tk::IVal(f.value(3)), f.value(4), f.value(5),
                     f.value(6)});
            // A name repeated over many rows still gives one student and one letter; an "S" line
            // without further fields adds the empty name.
            names.insert(f.value(1));
        }
    }
    // A set has no fixed order, so the row a student gets may differ between runs of the same
    // input.
    const QStringList students(names.begin(), names.end());
    // Row 0 is left empty and students start at row 1 with the name in column 1: two names make
    // three rows and KGroesse 2.
    c.kurs.SchDat.resize(students.size() + 1);
    for (int i = 0; i < students.size(); ++i)
        c.kurs.SchDat[i + 1] = QStringList{QString(), students[i]};
    c.kurs.KGroesse = int(students.size());
    // These settings are global and outlive one input, so they are set again each time; the last
    // check compares the font size with this 10.
    Drucken::factor = 1;
    PrintSettings::FontSize = 10;
    // The letters' lesson total is the blank form's count of the period.
    const int lessons = FehlzeitenReport::lessonTotal(db, c, von, bis, 2025, 0);
    fuzz::check(lessons >= 0, "a negative lesson total");
    for (const QString& n : students) {
        // The result is dropped: the call is made to see that odd limits and dates do not crash
        // it.
        FehlzeitenReport::PruefeZahlen(db, n, tk::IVal(head.value(4)), tk::IVal(head.value(5)),
                                       tk::IVal(head.value(6)), von, bis);
        RecordingSurface g;
        FehlzeitenReport::DruckeReport(g, db, c, 842, n, QString(), von, bis,
                                       QStringLiteral("01.01.2025"), lessons);
        fuzz::noUnexpectedError();
        fuzz::check(g.PageCount() < 1000, "runaway letter");
        // A letter may draw no text at all. Once it draws some, the total has to be there: with
        // lessons 12, the text ending in "Halbjahr: 12".
        fuzz::check(g.texts().isEmpty()
                        || g.texts().contains(
                            QStringLiteral("Summe aller Unterrichtsstunden im Halbjahr: ")
                            + QString::number(lessons)),
                    "a letter without the period's lesson total");
    }
    // Drawn once per input, even when no student was read, on a surface of the same width and
    // height as passed to the report.
    RecordingSurface form(842, 595);
    FehlzeitenReport::DruckeFormular(form, db, c, von, bis, QString(), 842, 595, 2025, 0);
    fuzz::noUnexpectedError();
    fuzz::check(PrintSettings::FontSize == 10, "the print size changed");
    return 0;
}
