// The text file of other school-free days read by the school calendar window's import, in the
// encoding named by the input's first byte, into table Termine of an in-memory database.
#include "FuzzHarness.h"

#include "absences/CalendarTable.h"
#include "absences/OtherDaysFile.h"
#include "platform/Database.h"
#include "platform/Encodings.h"
#include "platform/PickedEncoding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::begin();
    if (size == 0)
        return 0;
    static const char* const captions[] = {"UTF-8", "WindowsLatin2", "MacRoman"};
    const QString encoding = PickedEncoding::codecFor(QString::fromLatin1(captions[data[0] % 3]));
    const QByteArray bytes = fuzz::bytes(data + 1, size - 1);
    if (!Encodings::canDecode(bytes, encoding))
        return 0; // refused with a message before anything is read
    const auto days = OtherDaysFile::parse(Encodings::decode(bytes, encoding));
    for (const auto& d : days) {
        fuzz::check(d.fields >= 1 && d.fields <= 5, "a field count out of range");
        fuzz::check(!d.text.contains(u';') && !d.first.contains(u';') && !d.last.contains(u';'),
                    "a field holds the separator");
    }

    Database db;
    fuzz::check(db.open(QStringLiteral(":memory:"), true), "no database");
    fuzz::check(db.exec(QStringLiteral("CREATE TABLE Termine(TerminNummer Integer,Semester "
                                       "Integer, TerminArt VarChar,TerminText VarChar,TerminDat1 "
                                       "VarChar,TerminDat2 VarChar,TerminDat3 VarChar)")),
                "no table");
    db.exec(QStringLiteral("INSERT INTO Termine (TerminNummer, Semester, TerminArt) VALUES (41, 2, 'F')"));
    const int hj = 1 + data[0] % 2;
    const auto o = CalendarTable::importOtherDays(db, hj, days);
    fuzz::noUnexpectedError();
    fuzz::check(o.ok(), "the import failed on a good database");
    const auto rows = db.query(QStringLiteral("SELECT TerminNummer, Semester, TerminArt FROM "
                                              "Termine ORDER BY rowid"));
    fuzz::check(rows.size() == days.size() + 1, "rows lost or added");
    for (int i = 1; i < rows.size(); ++i) {
        fuzz::check(rows[i].value(0).toLongLong() == 41 + i, "numbers not consecutive");
        fuzz::check(rows[i].value(1).toInt() == hj && rows[i].value(2).toString() == "A",
                    "a row outside the half-year or of another kind");
    }
    // The rows export into lines that read back as the same entries.
    const auto exported = CalendarTable::otherDays(db);
    const QStringList lines = OtherDaysFile::lines(hj, exported, true);
    const auto back = OtherDaysFile::parse(OtherDaysFile::text(lines));
    fuzz::check(back.size() == exported.size(), "exported lines do not read back");
    return 0;
}
