/*
 * Turns the bytes of Ferien.txt into lines and periods and back, keeping the line end and
 * byte-order mark found so that a save disturbs little else. read() delivers the lines with their
 * form and a stamp; withSaved() and withoutPeriod() build a new list from such lines without
 * touching the disk. toWrite() settles what may go over a file that has changed since that stamp,
 * and its result is what write() takes, together with the form that was read. Nothing is
 * remembered between calls, so the caller has to carry lines, form and stamp from one step to the
 * next.
 */
#include "absences/HolidayFile.h"

#include "core/ListDiff.h"

#include "core/CourseFile.h"
#include "core/KeptList.h"
#include "core/ListFile.h"
#include "platform/Encodings.h"
#include "platform/ProgramFolder.h"

#include <QFileInfo>
#include <algorithm>

namespace HolidayFile {

QString path() { return ProgramFolder::file(QStringLiteral("Ferien.txt")); }

Content parse(const QByteArray& bytes)
{
    Content c;
    c.exists = true;
    const Encodings::ListSource source(QStringLiteral("Ferien.txt"), Encodings::ListSource::Use::Saved,
        Encodings::ListText::Item::Holiday);
    const Encodings::ListText list = Encodings::decodeList(bytes);
    // A refused text leaves lines empty while exists stays true, so ok must be checked before an
    // empty list is taken for an empty file.
    if (list.refused()) {
        c.ok = false;
        return c;
    }
    c.note = list.message(QStringLiteral("Ferien.txt"));
    c.form.lineEnd = KeptList::lineEndOf(bytes);
    // The mark is recorded for UTF-8 alone. A file in another encoding goes back as UTF-8 without
    // a mark, since write() knows no other encoding.
    c.form.bom = list.kind == Encodings::ListText::Kind::Utf8 && Encodings::leadingMarks(bytes) > 0;
    QString text = list.text;
    // Byte-order marks before the text are none of its lines (the writer puts one back).
    while (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // A file that is empty or holds only marks is still good content, with its form already set.
    if (text.isEmpty())
        return c;
    // Just one empty entry at the end is dropped, so further blank lines there stay in the list.
    c.lines = FileIO::splitLines(text);
    // The line end after the last line starts no further line.
    if (!c.lines.isEmpty() && c.lines.last().isEmpty())
        c.lines.removeLast();
    return c;
}

Content read()
{
    const QString p = path();
    // A missing file is stamped too, so that toWrite() has a state to compare with if the file
    // appears later.
    if (!QFileInfo(p).exists()) {
        Content c;
        c.stamp = FileStamp::of(p);
        return c;
    }
    bool ok = false;
    const QByteArray bytes = FileIO::readBytes(p, &ok);
    if (!ok) {
        Content c;
        c.exists = true;
        c.ok = false;
        return c;
    }
    Content c = parse(bytes);
    // The stamp is taken of the very bytes parsed, not of a second look at the disk, so a change
    // made in between still counts as a change.
    c.stamp = FileStamp::ofBytes(p, bytes);
    return c;
}

Period fields(const QString& line)
{
    QStringList f(7); // at most five fields, as the course list splitter counts them
    int n = 0;
    // zerlege fills f from index 1 and puts the field count in n; f[0] is not used.
    // "2025;Herbstferien;06.10.2025" gives n = 3 and an empty last day.
    globalsModule::zerlege(line, QStringLiteral(";"), f, n);
    Period p;
    p.year = n >= 1 ? f[1] : QString();
    p.name = n >= 2 ? f[2] : QString();
    p.first = n >= 3 ? f[3] : QString();
    p.last = n >= 4 ? f[4] : QString();
    return p;
}

QVector<Period> listed(const QStringList& lines)
{
    QVector<Period> list;
    for (const QString& l : lines) {
        if (l.trimmed().isEmpty())
            continue;
        const Period p = fields(l);
        if (p.year.isEmpty())
            continue;
        list << p;
    }
    // Years are compared as text, which puts four-digit years in time order.
    std::stable_sort(list.begin(), list.end(), [](const Period& a, const Period& b) {
        return a.year.compare(b.year, Qt::CaseInsensitive) < 0;
    });
    return list;
}

QStringList withSaved(const QStringList& lines, const QString& name, const QString& first,
                      const QString& last)
{
    // With first "06.10.2025" and name "Herbst" the key is "2025;Herbst;". The closing ";" keeps
    // it from also matching "2025;Herbstferien;". first has to end in the four-digit year, and
    // name must hold no ";" (see fieldText()).
    const QString key = first.right(4) + QLatin1Char(';') + name + QLatin1Char(';');
    QStringList out;
    for (const QString& l : lines)
        if (!l.startsWith(key, Qt::CaseInsensitive))
            out << l;
    // A period saved again moves to the end of the file; listed() sorts by year regardless.
    out << key + first + QLatin1Char(';') + last;
    return out;
}

QStringList withoutPeriod(const QStringList& lines, const Period& p)
{
    auto same = [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) == 0;
    };
    QStringList out;
    for (const QString& l : lines) {
        if (l.trimmed().isEmpty() || l.trimmed().startsWith(QLatin1Char(';')))
            continue;
        const Period f = fields(l);
        // All four fields must agree, so a line of the same year and name but with other days
        // stays, while exact repeats of the period go together.
        if (same(f.year, p.year) && same(f.name, p.name) && same(f.first, p.first)
            && same(f.last, p.last))
            continue;
        out << l;
    }
    return out;
}

FileIO::WriteResult write(const QStringList& lines, const Form& form)
{
    const QString end = form.lineEnd.isEmpty() ? ListFile::lineEnd() : form.lineEnd;
    QString text;
    for (const QString& l : lines)
        text += l + end;
    // The mark goes in as bytes ahead of the text. With no lines the file is still written, empty
    // or holding the mark alone.
    QByteArray bytes = form.bom ? QByteArray("\xef\xbb\xbf") : QByteArray();
    bytes += text.toUtf8();
    return FileIO::writeBytes(path(), bytes);
}

namespace {
// A period by its year and name (letter case ignored), as the window saves it.
ListDiff::Saetze saetze(const QStringList& lines)
{
    // The first function gives a line's key, the second its name in messages. Lower case makes
    // "2025;Herbst" and "2025;HERBST" one period; a line with neither year nor name has an empty
    // key and is named by its text.
    return ListDiff::zeilenSaetze(lines, [](const QString& l) {
        const Period p = fields(l);
        return p.year.isEmpty() && p.name.isEmpty() ? QString() : (p.year + u';' + p.name).toLower();
    }, [](const QString& l) {
        const Period p = fields(l);
        return p.year.isEmpty() && p.name.isEmpty() ? QStringLiteral("Zeile \"%1\"").arg(l.trimmed())
                                                    : QStringLiteral("Ferientermin „%1“ %2").arg(p.name, p.year);
    }, QStringLiteral("er"));
}

QStringList zeilen(const ListDiff::Saetze& s)
{
    QStringList out;
    for (const ListDiff::Satz& x : s)
        out << x.text;
    return out;
}
} // namespace

std::optional<QStringList> toWrite(const FileStamp& read, const QStringList& readLines, const QStringList& save)
{
    // Reads the file afresh when called. An unreadable file gives nullopt, so it is not mistaken
    // for one without periods.
    const auto jetzt = []() -> std::optional<ListDiff::Saetze> {
        const Content c = HolidayFile::read();
        return c.ok ? std::optional<ListDiff::Saetze>(saetze(c.lines)) : std::nullopt;
    };
    const std::optional<ListDiff::SaetzeWahl> w = ListDiff::saetzeUeber(path(), read, SaveCheck::Target::Named,
        saetze(readLines), jetzt, saetze(save),
        [] { return QStringList { QStringLiteral("Die Datei kann nicht gelesen werden.") }; },
        QStringLiteral("die Ferien"));
    if (!w)
        return std::nullopt;
    // Only a merged result is rebuilt from the records; otherwise save comes back unchanged.
    // Either way the returned lines are the ones to write, not the caller's own.
    return w->zusammen ? zeilen(w->saetze) : save;
}

QString fieldText(const QString& typed)
{
    // A ";" would start a new field and a line end a new line. They are removed without a blank in
    // their place: "Herbst;ferien" becomes "Herbstferien".
    QString t = typed;
    t.remove(QLatin1Char(';'));
    t.remove(QLatin1Char('\r'));
    t.remove(QLatin1Char('\n'));
    return t;
}

} // namespace HolidayFile
