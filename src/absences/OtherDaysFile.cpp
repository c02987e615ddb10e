/*
 * Writes school-free days as lines split by ";" and reads such a file back. On the way out lines()
 * builds the header and rows and text() joins them. On the way in parse() only splits, so its
 * dates are still as typed until withDates() has put them in the stored form and left out the days
 * it cannot take.
 */
#include "absences/OtherDaysFile.h"

#include "core/CourseFile.h"
#include "core/ListFile.h"
#include "core/ValueKinds.h"
#include "dates/KalenderDat.h"
#include "platform/FileIO.h"

namespace OtherDaysFile {

namespace {

QString oneField(const QString& s)
{
    // The pair "\r\n" is replaced first so that it becomes one blank, not two: "a\r\nb;c" gives "a
    // b c".
    QString t = s;
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar c : {QChar(u';'), QChar(u'\r'), QChar(u'\n')})
        t.replace(c, QLatin1Char(' '));
    return t;
}

} // namespace

QString fileName(int jahr, bool withDates)
{
    return (withDates ? QStringLiteral("Termine ") : QStringLiteral("Termine(Text) "))
        + QString::number(jahr) + QStringLiteral(".txt");
}

QStringList lines(int halfYear, const QVector<CalendarTable::Entry>& days, bool withDates)
{
    // The header is written even when there are no days, because parse() skips the first line
    // whatever it holds.
    QStringList out{QStringLiteral("Termine ") + QString::number(halfYear)
                    + QStringLiteral(". Semester")};
    for (const auto& d : days) {
        if (withDates)
            out << oneField(d.text) + QLatin1Char(';') + oneField(d.first) + QLatin1Char(';')
                    + oneField(d.last);
        else
            out << oneField(d.text);
    }
    return out;
}

QString text(const QStringList& lines)
{
    QString t;
    for (const QString& l : lines)
        t += l + ListFile::lineEnd();
    return t;
}

QVector<CalendarTable::ImportedDay> parse(const QString& text)
{
    QVector<CalendarTable::ImportedDay> days;
    const QStringList all = FileIO::splitLines(text);
    for (int i = 1; i < all.size(); ++i) {
        const QString& l = all[i];
        if (l.trimmed().isEmpty())
            continue;
        QStringList f(7); // at most five fields
        int n = 0;
        globalsModule::zerlege(l, QStringLiteral(";"), f, n);
        CalendarTable::ImportedDay d;
        d.fields = std::max(1, n);
        d.text = n >= 1 ? f[1] : QString();
        d.first = n >= 2 ? f[2] : QString();
        d.last = n >= 3 ? f[3] : QString();
        // Counted from 1 with the header and blank lines included, so the number matches the line
        // in the file.
        d.line = i + 1;
        days << d;
    }
    return days;
}

QVector<CalendarTable::ImportedDay> withDates(const QVector<CalendarTable::ImportedDay>& days,
                                              QStringList* refused)
{
    QVector<CalendarTable::ImportedDay> out;
    // Each day is a copy, as its fields are rewritten in place below; the caller's list stays as
    // it was.
    for (CalendarTable::ImportedDay d : days) {
        bool good = true;
        for (QString* field : {&d.first, &d.last}) {
            // An empty date is no fault: a line with the text alone passes.
            if (field->trimmed().isEmpty())
                continue;
            if (const auto date = ValueKinds::datum(*field))
                *field = *date;
            else
                good = false;
        }
        if (good) {
            // Two days the wrong way round give the days between them, as a typed entry does.
            if (!d.first.isEmpty() && !d.last.isEmpty()
                && KalenderDat::readDate(d.last) < KalenderDat::readDate(d.first))
                std::swap(d.first, d.last);
            out << d;
        } else if (refused) {
            // The line is put together again from its fields. The last day is added only if the
            // line had a third field, so a two-field line is not shown with an extra ";". Text
            // beyond 60 characters is cut and marked with an ellipsis.
            QStringList f{d.text, d.first};
            if (d.fields >= 3)
                f << d.last;
            const QString line = f.join(u';');
            *refused << QStringLiteral("Zeile %1: %2")
                            .arg(d.line)
                            .arg(line.size() > 60 ? line.left(60) + QChar(0x2026) : line);
        }
    }
    return out;
}

} // namespace OtherDaysFile
