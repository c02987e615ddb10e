/*
 * Turns the bytes of a class test's list into a Content and back into text, and refuses data of
 * another shape. One internal parser serves the reading calls and the comparison with a file
 * changed meanwhile; they differ in whether the encoding is mentioned. A parsed row carries its
 * line number, and that number, not its place in the vector, ties it to a student when the list is
 * written or turned into a course.
 */
#include "core/TestList.h"

#include "core/HalfYearList.h"
#include "core/Helpers.h"
#include "core/Kurs.h"
#include "core/ListDiff.h"
#include "core/ListFile.h"
#include "core/Stufen.h"
#include "core/ValueKinds.h"

#include "platform/TextFuncs.h"

#include <algorithm>

namespace TestList
{

namespace
{

// Fields 1..wanted of a line; count: how many it has, up to the 18 any line of the format needs.
QStringList fieldsOf(const QString& line, int wanted, int* count = nullptr)
{
    return ListFile::fields(line, wanted, count, 18);
}

} // namespace

bool Content::pointsMode() const
{
    // The whole field must be "P" or "p"; a missing field reads as empty and means grade mode.
    return header.value(Modus).compare(QLatin1String("P"), Qt::CaseInsensitive) == 0;
}

namespace
{
// read(), telling the user about the encoding only where melden is set.
Refusal lesen(const QByteArray& data, Content& out, bool melden)
{
    Encodings::ListText encoding;
    QStringList lines = ListFile::lines(data, &encoding);
    if (encoding.refused())
        return Refusal::Encoding;
    // Empty lines at the end beyond the student table carry no student.
    while (lines.size() > MaxLines && lines.last().trimmed().isEmpty())
        lines.removeLast();

    // Filled apart from out, so a refusal leaves the caller's content as it was.
    Content c;
    c.lineCount = int(lines.size());
    // At least five lines must be there before lines[1] to lines[3] are indexed below.
    if (c.lineCount > MaxLines || c.lineCount < MinLines)
        return Refusal::LineCount;
    if (lines[0].trimmed().isEmpty())
        return Refusal::EmptyHeader;
    // Another kind of list (a course, exam, Abitur or half-year list) is no test list: a save
    // would write points into its lines.
    if (ListFile::andereListe(lines[0]) || HalfYearList::hatForm(lines))
        return Refusal::LineCount;

    c.header = ListFile::headerFields(lines[0], HeaderFields, 18);
    c.taskNames = fieldsOf(lines[1], Tasks);
    c.taskValues = fieldsOf(lines[2], Tasks, &c.taskValueCount);
    // A list without maxima has no corner values either.
    if (c.taskValueCount > 2)
        c.corners = fieldsOf(lines[3], Corners);
    for (int i = HeaderLines; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty())
            continue;
        c.rows.push_back({ i + 1, fieldsOf(lines[i], Cells) });
    }
    out = c;
    if (melden)
        ListFile::tellEncoding(encoding);
    return Refusal::None;
}
} // namespace

Refusal read(const QByteArray& data, Content& out) { return lesen(data, out, true); }

bool hatForm(const QStringList& lines)
{
    if (lines.isEmpty())
        return false;
    // split() keeps empty fields, so six semicolons are enough for seven fields even when the
    // fields are blank.
    const QStringList header = lines[0].split(u';');
    if (header.size() < HeaderFields)
        return false;
    const QString level = header[Niveau].trimmed();
    if (!level.isEmpty() && !ValueKinds::ganzeZahl(level))
        return false;
    // With three lines or fewer there are no corner values to judge, so the header alone decides.
    if (lines.size() <= HeaderLines - 1)
        return true;
    const QString& corners = lines[HeaderLines - 1];
    return std::none_of(corners.cbegin(), corners.cend(), [](QChar ch) { return ch.isLetter(); });
}

QString refusalText(Refusal r)
{
    switch (r) {
    case Refusal::LineCount:
        return QStringLiteral("Die Liste ist keine für Arbeiten/Klausuren.");
    case Refusal::EmptyHeader:
        return QStringLiteral("Liste kann nicht gelesen werden. Falsches Format.");
    case Refusal::Encoding:
        return Encodings::ListText {{}, Encodings::ListText::Kind::Refused}.message();
    case Refusal::None:
        break;
    }
    return {};
}

QString write(const Content& c, const QString& lineEnd)
{
    using ListFile::join;
    QString text = join(c.header, HeaderFields) + lineEnd;
    text += join(c.taskNames, Tasks) + lineEnd;
    text += join(c.taskValues, Tasks) + lineEnd;
    // value(i) gives an empty text past the end, so a list without corner values still gets its
    // six separators.
    for (int i = 0; i < Corners; ++i)
        text += zeilenfeld(c.corners.value(i)) + u';';
    text += lineEnd;
    // A row stands on its own line; a student without a row leaves his line empty, so every
    // later student keeps his place in the student table.
    text += ListFile::rowLines(c.rows, MinLines, Cells, lineEnd);
    return text;
}

Stage stageOf(const QString& field) { return Stufen::ausTestliste(field); }

Kurs kurs(const Content& c)
{
    Kurs k = Kurs::nurNamen({ c.header.value(Schulform), stageOf(c.header.value(StufeSem)),
        c.header.value(KuA), c.header.value(KursNam), c.header.value(LehrerNam) });
    k.KursNiveau = tk::IVal(c.header.value(Niveau));
    // Blank lines count too: a list of 30 lines gives 26 students, even if some have no row.
    k.KGroesse = c.students();
    for (const Row& row : c.rows) {
        const int student = row.studentRow();
        if (student >= 1 && student < k.SchDat.size())
            k.SchDat[student][1] = row.cells.value(0);
    }
    return k;
}

ListDiff::Felder felder()
{
    ListDiff::Felder f;
    f.kopfZeilen = HeaderLines;
    // z is the header line and i the field, both from 0; the names must stand in the order of
    // HeaderField.
    f.kopf = [](int z, int i) -> QString {
        static const char* const kopf[] = { "Schulform", "Stufe", "Kursart", "Kursname", "Lehrer",
            "Kursniveau", "Eingabe in Punkten oder Prozent" };
        switch (z) {
        case 0: return i < HeaderFields ? QString::fromUtf8(kopf[i]) : QString();
        case 1: return i < Tasks ? QStringLiteral("Name der Aufgabe %1").arg(i + 1) : QString();
        case 2: return i < Tasks ? QStringLiteral("Punkte der Aufgabe %1").arg(i + 1) : QString();
        case 3: return i < Corners ? QStringLiteral("Eckwert %1").arg(i + 1) : QString();
        default: return {};
        }
    };
    // Here i is the cell of a student line: 1 to 10 are tasks, 11 the total, 12 the grade. Cell 0,
    // the name, gets an empty text.
    f.feld = [](int i) -> QString {
        if (i >= 1 && i <= Tasks)
            return QStringLiteral("Aufgabe %1").arg(i);
        if (i == Tasks + 1)
            return QStringLiteral("Summe");
        if (i == GradeCell)
            return QStringLiteral("Note");
        return {};
    };
    return f;
}

namespace
{
// Runs the full parser but stays silent about the encoding and drops the content.
bool istListe(const QByteArray& b)
{
    Content c;
    return lesen(b, c, false) == Refusal::None;
}
QString keineListe() { return QStringLiteral("Die Datei ist keine lesbare Liste einer Arbeit."); }
} // namespace

Refusal readQuietly(const QByteArray& data, Content& out) { return lesen(data, out, false); }

QStringList fremdeAenderungen(const QString& file, const QByteArray& vorher, const QByteArray& save)
{
    return ListDiff::fremdeAenderungen(file, vorher, save, istListe, felder(), keineListe());
}

std::optional<ListDiff::UeberBytes> ueberGeaendert(const QString& file, const FileStamp& read, SaveCheck::Target how,
    const QByteArray& vorher, const QByteArray& save)
{
    return ListDiff::ueberGeaendert(file, read, how, vorher, save, istListe, felder(), keineListe());
}

} // namespace TestList
