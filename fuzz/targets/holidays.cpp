// The holiday file "Ferien.txt" beside the program, read by the calendar to mark the days of
// each school holiday ("name;...;first day;last day" per line).
#include "FuzzHarness.h"

#include "dates/Calendar.h"
#include "dates/KalenderDat.h"
#include "platform/Encodings.h"
#include "platform/FileIO.h"

#include <QDate>
#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::begin();
    const QByteArray content = fuzz::bytes(data, size);
    const QString path = fuzz::file(QStringLiteral("Ferien.txt"));
    fuzz::writeFile(path, content);
    const int lines = int(FileIO::splitLines(fuzz::text(data, size)).size()) + 1;

    // One calendar for the run (building one costs more than all the rest): the file is read
    // as the opening reads it, so it shows no days of the input before.
    static Calendar* c = nullptr;
    if (!c)
        c = Calendar::instance(); // the opening reads the file
    else
        c->LeseFerien();
    // The month of the first date of the file (when the calendar shows it), and October 2024.
    QDate first;
    for (const QString& l : fuzz::text(data, size).split(u'\n')) {
        const QDate d = KalenderDat::readDate(l.section(u';', 2, 2).trimmed());
        if (d.isValid()) {
            first = d;
            break;
        }
    }
    QList<QDate> months{QDate(2024, 10, 1)};
    if (first.isValid())
        months << first;
    // the days as read (showing a month changes none of them)
    const auto days = std::count(c->feriendat.begin(), c->feriendat.end(), true);
    fuzz::note(QStringLiteral("%1 lines, %2 holiday days").arg(lines).arg(days));
    fuzz::check(days <= qsizetype(lines) * 61, "more holiday days than the file's periods allow");
    for (const QDate& m : months) {
        c->openOn(QDateTime(m, QTime(12, 0)));
        fuzz::noUnexpectedError();
        for (int i = 0; i <= 36; ++i) {
            CalendarBevelButton* b = c->ui.BevelButton1[i];
            if (b->isHidden() || b->pictureName() != QLatin1String("gelb.png"))
                continue;
            const QDate day(c->whichDate.date().year(), c->whichDate.date().month(),
                            b->text().toInt());
            fuzz::check(day.isValid() && day.dayOfWeek() < 6, "a holiday mark on a weekend");
        }
    }
    fuzz::check(fuzz::readFile(path) == content, "reading changed the holiday file");
    fuzz::check(fuzz::dialogsOtherThanMessages() == 0, "reading the holidays asked something");
    // A file the list-text rule refuses (UTF-16, NUL bytes) is said to be unreadable, once for
    // the same bytes; any other file is read without a word.
    if (Encodings::decodeList(content).refused()) {
        fuzz::check(c->feriendat.empty(), "a refused file marked days");
        fuzz::check(fuzz::messages().size() <= 1, "the unreadable file was said twice");
        for (const QString& m : fuzz::messages())
            fuzz::check(m.contains(QLatin1String("Ferien.txt kann nicht gelesen werden")),
                        "another message than the unreadable file's");
    } else {
        fuzz::check(fuzz::messages().isEmpty(), "reading the holidays said something");
    }
    return 0;
}
