// The holiday file "Ferien.txt" as the school calendar window reads it into its holiday list,
// saves a period into it and deletes one from it.
#include "FuzzHarness.h"

#include "absences/HolidayFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::begin();
    const QByteArray content = fuzz::bytes(data, size);
    fuzz::writeFile(HolidayFile::path(), content);
    const HolidayFile::Content c = HolidayFile::read();
    fuzz::noUnexpectedError();
    fuzz::check(fuzz::readFile(HolidayFile::path()) == content, "reading changed the file");
    fuzz::check(c.exists, "the file was not found");
    if (!c.ok) {
        fuzz::check(c.lines.isEmpty(), "a refused file gave lines");
        return 0;
    }
    const auto listed = HolidayFile::listed(c.lines);
    fuzz::note(QStringLiteral("%1 lines, %2 periods").arg(c.lines.size()).arg(listed.size()));
    fuzz::check(listed.size() <= c.lines.size(), "more periods than lines");
    for (int i = 0; i < listed.size(); ++i) {
        fuzz::check(!listed[i].year.isEmpty(), "a period without a year is listed");
        if (i > 0)
            fuzz::check(listed[i - 1].year.compare(listed[i].year, Qt::CaseInsensitive) <= 0,
                        "the list is not sorted by year");
    }

    // Written back in the file's form, the lines read as they were, in that form.
    fuzz::check(HolidayFile::write(c.lines, c.form).error == FileIO::Error::None, "no write");
    const HolidayFile::Content again = HolidayFile::read();
    fuzz::check(again.ok && again.lines == c.lines, "the lines do not read back");
    fuzz::check(again.lines.isEmpty() || (again.form.lineEnd == c.form.lineEnd || c.form.lineEnd.isEmpty()),
                "the line end is not the file's");
    fuzz::check(again.lines.isEmpty() || again.form.bom == c.form.bom, "the byte-order mark is not the file's");
    if (listed.isEmpty())
        return 0;

    // Deleting the first period leaves no line of it and no blank or yearless line.
    const HolidayFile::Period p = listed.first();
    const QStringList without = HolidayFile::withoutPeriod(c.lines, p);
    for (const QString& l : without) {
        fuzz::check(!l.trimmed().isEmpty() && !l.trimmed().startsWith(u';'),
                    "a blank or yearless line stays after a delete");
        const HolidayFile::Period f = HolidayFile::fields(l);
        fuzz::check(!(f.year.compare(p.year, Qt::CaseInsensitive) == 0
                      && f.name.compare(p.name, Qt::CaseInsensitive) == 0
                      && f.first.compare(p.first, Qt::CaseInsensitive) == 0
                      && f.last.compare(p.last, Qt::CaseInsensitive) == 0),
                  "the deleted period is still there");
    }

    // Saving a period holds one line of its key, the last one, and lists it.
    const QString name = HolidayFile::fieldText(p.name);
    const QString first = HolidayFile::fieldText(p.first);
    const QStringList saved = HolidayFile::withSaved(c.lines, name, first, QStringLiteral("x"));
    const QString key = first.right(4) + u';' + name + u';';
    int withKey = 0;
    for (const QString& l : saved)
        withKey += l.startsWith(key, Qt::CaseInsensitive) ? 1 : 0;
    fuzz::check(withKey == 1 && saved.last().startsWith(key), "the saved key is not one last line");
    fuzz::check(fuzz::messages().isEmpty() && fuzz::dialogsOtherThanMessages() == 0,
                "the holiday file asked something");
    return 0;
}
