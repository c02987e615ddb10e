/*
 * Turns the bytes of a ";"-separated list file into a header and pupils, builds such lines again
 * for a save, and supplies the comparison with the file as it is now. On the way in, readLines
 * fetches the bytes, linesOf deciphers or decodes them, and read checks name, content and marker
 * before examHeader and pupil pick their values out of fields. On the way out, headerLine and
 * pupilLine build the lines, text closes them, and bytes gives them their stored form for write.
 * The column positions are fixed separately in pupil, pupilLine and felder, so a moved column has
 * to move in all three. Nothing is kept between calls.
 */
#include "core/ExamList.h"

#include "core/Cipher.h"
#include "core/Helpers.h"
#include "core/ListDiff.h"

#include "platform/Dialogs.h"
#include "platform/Encodings.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace ExamList
{

// The result has ReadFields entries however short the line is, so callers may index it without a
// check: "a; b" gives "a", "b" and 24 empty fields.
QStringList fields(const QString& line)
{
    // only the fields looked at are cut out: a line may hold many more
    QStringList f(ReadFields);
    qsizetype from = 0;
    // from may equal the line's size, which is the empty field after a closing ";". After the last
    // field from is size + 1 and the loop ends: for "a;b" it runs 0, 2, 4.
    for (int i = 0; i < ReadFields && from <= line.size(); ++i) {
        qsizetype to = line.indexOf(QLatin1Char(';'), from);
        if (to < 0)
            to = line.size();
        f[i] = QStringView(line).mid(from, to - from).trimmed().toString();
        from = to + 1;
    }
    return f;
}

QString levelCode(const QString& level)
{
    // A text that begins with a digit gives its first two characters as they stand, with no
    // padding.
    if (!level.isEmpty() && level[0].isDigit())
        return level.left(2);
    qsizetype from = 0;
    while (from < level.size() && !level[from].isDigit())
        ++from;
    if (from == level.size())
        return level.right(2);
    // Takes at most two digits. In "Klasse 9" from is 7 and to stops at 8, and the single "9" is
    // padded on the left to two characters.
    qsizetype to = from;
    while (to < level.size() && to - from < 2 && level[to].isDigit())
        ++to;
    return level.mid(from, to - from).rightJustified(2, QLatin1Char(' '));
}

Kurs kurs(const Header& h, const QStringList& names)
{
    // A SEK I list that names no semester: the course has none.
    KursStufe s;
    s.stufeKurz = levelCode(h.level);
    s.stufe = h.level;
    s.sem = 0;
    s.seki = true;
    Kurs k = Kurs::nurNamen({ h.schoolForm, s, h.courseKind, h.courseName, h.teacher });
    // Names go into rows 1 to n and row 0 is left alone, so the table holds one name less than it
    // has rows. Names beyond that are dropped, and KGroesse counts only those stored.
    const int n = std::min(int(names.size()), int(k.SchDat.size()) - 1);
    for (int i = 0; i < n; ++i)
        k.SchDat[i + 1][1] = names[i];
    k.KGroesse = n;
    return k;
}

bool isExamListName(const QString& fileName)
{
    return fileName.startsWith(QLatin1String("Pr"), Qt::CaseInsensitive);
}

namespace
{

// A school form with a digit keeps the text from its first digit on.
QString schoolFormField(const QString& f)
{
    for (int i = 0; i < f.size(); ++i)
        if (f[i].isDigit())
            return f.mid(i);
    return f;
}

} // namespace

// Never refuses a line: a missing marker only leaves marked false, and read turns that into a
// refusal. A short line gives empty texts.
Header examHeader(const QString& line)
{
    const QStringList f = fields(line);
    Header h;
    h.schoolForm = schoolFormField(f[0]);
    h.level = f[1];
    h.courseKind = f[2];
    h.courseName = f[3];
    h.teacher = f[4];
    h.marked = f[5].compare(QLatin1String("Pr"), Qt::CaseInsensitive) == 0;
    h.msaGy = f[6].compare(QLatin1String("MSAGy"), Qt::CaseInsensitive) == 0;
    return h;
}

// A course list has other columns at indexes 1 and 4, which are skipped. marked and msaGy keep
// their default of false.
Header courseListHeader(const QString& line)
{
    const QStringList f = fields(line);
    Header h;
    h.schoolForm = schoolFormField(f[0]);
    h.level = f[2];
    h.courseKind = f[3];
    h.courseName = f[5];
    h.teacher = f[6];
    return h;
}

// "Meier, Anna, 9b" gives "Meier, Anna"; a field with fewer than two commas comes back whole.
QString pupilName(const QString& field)
{
    const qsizetype first = field.indexOf(QLatin1Char(','));
    if (first < 0)
        return field;
    const qsizetype second = field.indexOf(QLatin1Char(','), first + 1);
    return second < 0 ? field : field.left(second);
}

// *cut is set but never cleared, so read can pass the same flag for each line and learn at the end
// whether one of them was shortened. The caller has to start it at false.
Pupil pupil(const QString& line, bool* cut)
{
    const QStringList f = fields(line);
    bool over = false;
    auto bounded = [&over](const QString& t, int most) {
        if (t.size() <= most)
            return t;
        over = true;
        return t.left(most);
    };
    Pupil p;
    // The part after the second comma goes first, so a long remainder there does not count as a
    // cut name.
    p.name = bounded(pupilName(f[0]), MaxName);
    p.written = bounded(f[3], MaxField);
    p.oral = bounded(f[6], MaxField);
    p.examGrade = bounded(f[7], MaxField);
    p.yearGrade = bounded(f[8], MaxField);
    p.popGrade = bounded(f[9], MaxField);
    p.target = bounded(f[10], MaxField);
    for (int i = 0; i < PointFields; ++i)
        p.points[i] = bounded(f[11 + i], MaxField);
    if (cut && over)
        *cut = true;
    return p;
}

QString cutMessage()
{
    return QStringLiteral("Einige Felder der Liste waren zu lang (Namen über %1, Noten und Punkte "
                          "über %2 Zeichen) und wurden gekürzt.")
        .arg(MaxName)
        .arg(MaxField);
}

Lines readLines(const QString& path)
{
    Lines r;
    r.enciphered = path.endsWith(QLatin1String(".bin"), Qt::CaseInsensitive);
    // Tells a missing file or a folder apart from a file that exists but fails to read; each has
    // its own text, and ok stays false.
    if (!QFileInfo(path).isFile()) {
        r.error = QStringLiteral("Die Datei ist nicht vorhanden oder kein Dokument.");
        return r;
    }
    bool read = false;
    const QByteArray bytes = FileIO::readBytes(path, &read);
    if (!read) {
        r.error = QStringLiteral("Die Datei konnte nicht gelesen werden.");
        return r;
    }
    return linesOf(path, bytes);
}

Lines linesOf(const QString& path, const QByteArray& bytes)
{
    Lines r;
    r.enciphered = path.endsWith(QLatin1String(".bin"), Qt::CaseInsensitive);
    // Kept before decoding is tried, so the bytes are there even when the content is refused.
    r.bytes = bytes;
    const QString name = QFileInfo(path).fileName();
    if (r.enciphered) {
        bool ok = false;
        const QString text = globalsModule::EntschluesselnBytes(r.bytes, &ok);
        if (!ok) {
            // The user is told here and r.error stays empty, so a caller that shows the reason has
            // nothing to repeat.
            Dialogs::msgBox(QStringLiteral("Die Datei lässt sich nicht entschlüsseln: Sie ist "
                                           "beschädigt oder mit einem anderen Schlüssel "
                                           "verschlüsselt."),
                QDir::toNativeSeparators(path));
            return r;
        }
        const Encodings::ListText controls = Encodings::withControlsNamed(text);
        r.notice = controls.message(name);
        for (const QString& l : FileIO::splitLines(controls.text))
            if (!l.isEmpty())
                r.lines << l;
        r.ok = true;
        return r;
    }
    Encodings::ListText text = Encodings::decodeList(r.bytes);
    if (text.fileName.isEmpty())
        text.fileName = name;
    if (text.refused()) {
        r.error = text.message(name);
        return r;
    }
    r.notice = text.message(name);
    r.lines = FileIO::splitLines(text.text);
    // the line end of the last line closes it; it starts no further line
    if (!r.lines.isEmpty() && r.lines.last().isEmpty())
        r.lines.removeLast();
    r.ok = true;
    return r;
}

// For a wrong name the empty Lines only carries the call to the other overload, whose own name
// test comes first and supplies the refusal text. A wrongly named ".bin" is thus never deciphered.
bool read(const QString& path, List& list, QString* why)
{
    // a file of another name is refused before it is read
    if (!isExamListName(QFileInfo(path).fileName()))
        return read(path, Lines(), list, why);
    return read(path, readLines(path), list, why);
}

// The checks run from the name over readability and content to the marker, and the first failure
// decides the reason. why may be null and is left untouched on success.
bool read(const QString& path, const Lines& l, List& list, QString* why)
{
    auto refuse = [why](const QString& text) {
        if (why)
            *why = text;
        return false;
    };
    if (!isExamListName(QFileInfo(path).fileName()))
        return refuse(
            QStringLiteral("Dateiname falsch. Es handelt sich nicht um eine Prüfungsliste."));
    if (!l.ok)
        return refuse(l.error);
    // A plain list needs a second line besides the header, while an enciphered one passes with the
    // header alone and gives no pupils.
    if (l.lines.isEmpty() || l.lines.first().trimmed().isEmpty()
        || (!l.enciphered && l.lines.size() < 2))
        return refuse(QStringLiteral("Datei leer ??"));
    // Filled apart from list, so a refusal leaves the caller's list as it was.
    List out;
    out.notice = l.notice;
    out.header = examHeader(l.lines.first());
    if (!out.header.marked)
        return refuse(QStringLiteral("Keine Prüfungsliste?"));
    // Blank lines give no pupil but stay in l.lines, so a pupil's index need not match its line's
    // index.
    for (int i = 1; i < l.lines.size(); ++i)
        if (!l.lines[i].trimmed().isEmpty())
            out.pupils << pupil(l.lines[i], &out.cut);
    list = out;
    return true;
}

// fields knows no quoting, so a ";" left in a value would shift every later column: "a;b" becomes
// "ab".
QString field(const QString& text)
{
    QString t = text;
    t.remove(QLatin1Char(';'));
    t.remove(QLatin1Char('\r'));
    t.remove(QLatin1Char('\n'));
    return t;
}

// The marker lands at index 5, where examHeader looks for it. MSAGy is appended only when set,
// which makes the seventh field optional.
QString headerLine(const Header& h)
{
    QStringList f { field(h.schoolForm), field(h.level), field(h.courseKind), field(h.courseName),
        field(h.teacher), QStringLiteral("Pr") };
    if (h.msaGy)
        f << QStringLiteral("MSAGy");
    return f.join(QLatin1Char(';'));
}

// Indexes 1, 2, 4 and 5 stay empty. Since each value passes through field, the line has exactly 17
// separators.
QString pupilLine(const Pupil& p)
{
    QStringList f(LineFields);
    f[0] = p.name;
    f[3] = p.written;
    f[6] = p.oral;
    f[7] = p.examGrade;
    f[8] = p.yearGrade;
    f[9] = p.popGrade;
    f[10] = p.target;
    // value(i) gives an empty text where points is shorter than PointFields, while operator[]
    // would go out of range.
    for (int i = 0; i < PointFields; ++i)
        f[11 + i] = p.points.value(i);
    for (QString& s : f)
        s = field(s);
    return f.join(QLatin1Char(';'));
}

// The last line is closed too: "a" and "b" become "a\nb\n" in the plain form. linesOf takes off
// the empty piece this leaves at the end.
QString text(const QStringList& lines, bool enciphered)
{
    const QChar end = enciphered ? QChar(u'\r') : QChar(u'\n');
    QString t;
    for (const QString& l : lines) {
        t += l;
        t += end;
    }
    return t;
}

QByteArray bytes(const QStringList& lines, bool enciphered)
{
    const QString t = text(lines, enciphered);
    return enciphered ? globalsModule::VerschluesselnBytes(t) : Encodings::encode(t, QStringLiteral("UTF-8"));
}

FileIO::WriteResult write(const QString& path, const QStringList& lines, bool enciphered)
{
    return FileIO::writeBytes(path, bytes(lines, enciphered));
}

// Indexes count from 0, as in fields. Index 11 is "Punkte Aufgabe 1" and 17 is "Punkte Aufgabe 7";
// an index without a meaning gives an empty text.
ListDiff::Felder felder()
{
    ListDiff::Felder f;
    f.kopf = [](int, int i) -> QString {
        static const char* const kopf[] = { "Schulform", "Stufe", "Kursart", "Kursname", "Lehrer",
            "Prüfungsliste", "MSAGy" };
        return i >= 0 && i < int(std::size(kopf)) ? QString::fromUtf8(kopf[i]) : QString();
    };
    f.feld = [](int i) -> QString {
        switch (i) {
        case 3: return QStringLiteral("schriftlich");
        case 6: return QStringLiteral("mündlich");
        case 7: return QStringLiteral("Endnote");
        case 8: return QStringLiteral("vorl. Jahresnote");
        case 9: return QStringLiteral("PoP-Note");
        case 10: return QStringLiteral("Abschlussziel");
        default:
            return i >= 11 && i < LineFields ? QStringLiteral("Punkte Aufgabe %1").arg(i - 10) : QString();
        }
    };
    return f;
}

namespace
{
QString keineListe() { return QStringLiteral("Die Datei ist keine lesbare Prüfungsliste."); }
} // namespace

// The parsed list serves only as a check and is thrown away. The caller gets the raw lines, so
// columns that Pupil does not hold are still there to compare.
std::optional<QStringList> zeilenJetzt(const QString& file)
{
    const Lines l = readLines(file);
    List list;
    if (!l.ok || !read(file, l, list, nullptr))
        return std::nullopt;
    return l.lines;
}

QStringList fremdeAenderungen(const QString& file, const QStringList& vorher, const QStringList& save)
{
    return ListDiff::fremdeAenderungenJetzt(zeilenJetzt(file), vorher, save, felder(), keineListe());
}

// The file is read inside the lambda, so only when ListDiff asks for its lines. A target that does
// not exist gives nullopt without a read attempt.
std::optional<ListDiff::Ueber> ueberGeaendert(const QString& target, const FileStamp& read,
    SaveCheck::Target how, const QStringList& vorher, const QStringList& save)
{
    // a damaged enciphered file is told once, and only where a question reads it
    return ListDiff::ueberGeaendert(target, read, how, vorher,
        [&] { return QFileInfo::exists(target) ? zeilenJetzt(target) : std::nullopt; }, save, felder(),
        keineListe());
}

} // namespace ExamList
