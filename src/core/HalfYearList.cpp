// The half-year list file format: its reader, its checks and its writer.
#include "core/HalfYearList.h"

#include "core/Helpers.h"
#include "core/ListDiff.h"
#include "core/ListFile.h"
#include "core/Stufen.h"
#include "core/TestList.h"

namespace HalfYearList {

namespace {

// lesen() cuts this mark off as three characters and write() appends it, so a change of its length
// has to reach both.
const QLatin1String kWrittenMark("(s)");

} // namespace

namespace {
// read(), telling the user about the encoding only where melden is set.
Refusal lesen(const QByteArray& data, Content& out, bool melden)
{
    Encodings::ListText encoding;
    QStringList lines = ListFile::lines(data, &encoding);
    if (encoding.refused())
        return Refusal::Encoding;
    // Guarantees that the three header lines exist before they are indexed below.
    if (lines.size() < HeaderLines || lines[0].trimmed().isEmpty())
        return Refusal::Format;
    // Another kind of list (a course, exam, Abitur or test list) is no half-year list: a save
    // would write grades into its lines.
    if (ListFile::andereListe(lines[0]) || TestList::hatForm(lines))
        return Refusal::Format;
    // Blank lines at the end past the student table carry no student.
    while (lines.size() > HeaderLines + MaxStudentLines && lines.last().trimmed().isEmpty())
        lines.removeLast();
    // Blank lines past the table are gone by now, so only a line with content there, or one before
    // such a line, causes the refusal.
    if (lines.size() > HeaderLines + MaxStudentLines)
        return Refusal::TooManyLines;

    // The list is built in a local copy, so out keeps its old content on every refusal.
    Content c;
    c.header = ListFile::headerFields(lines[0], HeaderFields);
    c.headings = ListFile::fields(lines[1], Columns);
    for (int i = 0; i < WrittenColumns; ++i) {
        QString& h = c.headings[i];
        // "(S)" counts too; write() puts the mark back in small letters.
        c.written[i] = h.endsWith(kWrittenMark, Qt::CaseInsensitive);
        if (c.written[i])
            h.chop(3);
    }
    c.percentages = ListFile::fields(lines[2], Columns);
    c.studentLines = int(lines.size()) - HeaderLines;
    for (int i = HeaderLines; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty())
            continue;
        c.rows.push_back({i - HeaderLines + 1, ListFile::fields(lines[i], Cells)});
    }
    out = c;
    // Told only once the list is accepted, so a refused list yields just its refusal.
    if (melden)
        ListFile::tellEncoding(encoding);
    return Refusal::None;
}
} // namespace

Refusal read(const QByteArray& data, Content& out) { return lesen(data, out, true); }

// Counts fields exactly: a closing ";" after the kind makes a seventh, empty field and the answer
// is false.
bool hatForm(const QStringList& lines)
{
    if (lines.isEmpty())
        return false;
    const QStringList header = lines[0].split(u';');
    if (header.size() != HeaderFields)
        return false;
    const QString kind = header[Modus].trimmed();
    return kind.compare(QLatin1String("N"), Qt::CaseInsensitive) == 0
        || kind.compare(QLatin1String("P"), Qt::CaseInsensitive) == 0;
}

// Refusal::None gives the empty text. The encoding message is taken from ListText, so its wording
// is kept in one place.
QString refusalText(Refusal r)
{
    switch (r) {
    case Refusal::Format:
        return QStringLiteral("Liste kann nicht gelesen werden. Falsches Format.");
    case Refusal::TooManyLines:
        return QStringLiteral("Die Halbjahresliste hat mehr als 71 Schülerzeilen und kann nicht "
                              "geladen werden.");
    case Refusal::Encoding:
        return Encodings::ListText {{}, Encodings::ListText::Kind::Refused}.message();
    case Refusal::None:
        break;
    }
    return {};
}

// Counterpart of lesen(): the "(s)" cut off on reading is added again from c.written. Missing
// headings are written as empty fields, so the line keeps its fourteen columns.
QString write(const Content& c, const QString& lineEnd)
{
    using ListFile::join;
    QStringList headings;
    for (int i = 0; i < Columns; ++i) {
        QString h = c.headings.value(i);
        if (i < WrittenColumns && c.written[i])
            h += kWrittenMark;
        headings << h;
    }
    QString text = join(c.header, HeaderFields) + lineEnd;
    text += join(headings, Columns) + lineEnd;
    text += join(c.percentages, Columns) + lineEnd;
    text += ListFile::rowLines(c.rows, 1, Cells, lineEnd);
    return text;
}

Level levelOf(const QString& code) { return Stufen::ausHalbjahresliste(code); }

// Students keep their line numbers, gaps included, and KGroesse therefore counts the blank lines
// too. A row outside the student table is skipped.
Kurs kurs(const Content& c)
{
    Kurs k = Kurs::nurNamen({ c.header.value(Schulform), levelOf(c.header.value(Stufe)),
        c.header.value(KuA), c.header.value(KursNam), c.header.value(LehrerNam) });
    for (const Row& row : c.rows)
        if (row.line >= 1 && row.line < k.SchDat.size())
            k.SchDat[row.line][1] = row.cells.value(0);
    k.KGroesse = c.studentLines;
    return k;
}

ListDiff::Felder felder(const Content& save)
{
    ListDiff::Felder f;
    f.kopfZeilen = HeaderLines;
    // Takes the column counted from 1. save is captured by value because the returned functions
    // live on after felder() has ended.
    const auto spalte = [save](int c) {
        const QString h = save.headings.value(c - 1).trimmed();
        return h.isEmpty() ? QStringLiteral("Spalte %1").arg(c)
                           : QStringLiteral("Spalte %1 \"%2\"").arg(c).arg(h);
    };
    f.kopf = [spalte](int z, int i) -> QString {
        static const char* const kopf[] = { "Schulform", "Stufe", "Kursart", "Kursname", "Lehrer",
            "Noten oder Punkte" };
        switch (z) {
        case 0: return i < HeaderFields ? QString::fromUtf8(kopf[i]) : QString();
        case 1: return i < Columns ? QStringLiteral("Überschrift Spalte %1").arg(i + 1) : QString();
        case 2: return i < Columns ? QStringLiteral("Prozent ") + spalte(i + 1) : QString();
        default: return {};
        }
    };
    // In a student line field 0 is the name, so fields 1 to 14 are already the column numbers and
    // need no + 1. Other fields get the empty text.
    f.feld = [spalte](int i) -> QString { return i >= 1 && i <= Columns ? spalte(i) : QString(); };
    return f;
}

namespace
{
// Tests bytes by reading them fully and dropping the result, without telling the user about an
// encoding.
bool istListe(const QByteArray& b)
{
    Content c;
    return lesen(b, c, false) == Refusal::None;
}
QString keineListe() { return QStringLiteral("Die Datei ist keine lesbare Halbjahresliste."); }
} // namespace

Refusal readQuietly(const QByteArray& data, Content& out) { return lesen(data, out, false); }

// Adds what is special to this format, the test for a readable list and the field names; ListDiff
// does the comparing. saveContent must be the list held in save, since the columns are named by
// its headings.
QStringList fremdeAenderungen(
    const QString& file, const QByteArray& vorher, const QByteArray& save, const Content& saveContent)
{
    return ListDiff::fremdeAenderungen(file, vorher, save, istListe, felder(saveContent), keineListe());
}

// Passes the same test and names as fremdeAenderungen(), so both judge and describe a list alike.
std::optional<ListDiff::UeberBytes> ueberGeaendert(const QString& file, const FileStamp& read, SaveCheck::Target how,
    const QByteArray& vorher, const QByteArray& save, const Content& saveContent)
{
    return ListDiff::ueberGeaendert(file, read, how, vorher, save, istListe, felder(saveContent), keineListe());
}

} // namespace HalfYearList
