#include "WalkOracle.h"

#include "core/Cipher.h"
#include "core/CourseList.h"
#include "core/CourseListFile.h"
#include "core/CurrentCourse.h"
#include "core/FileStamp.h"
#include "core/Kurs.h"
#include "core/HalfYearList.h"
#include "core/TestList.h"
#include "core/ValueKinds.h"
#include "platform/Encodings.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <optional>

namespace WalkOracle
{

namespace
{

const QChar kReplacement(0xFFFD);

// A number in a form no column of the program holds: exponents, hex, nan, inf.
bool oddNumber(const QString& field)
{
    static const QRegularExpression odd(
        QStringLiteral("^[+-]?(\\d+(\\.\\d*)?[eE][+-]?\\d+|0[xX][0-9a-fA-F]+|nan|inf(inity)?)$"),
        QRegularExpression::CaseInsensitiveOption);
    return odd.match(field.trimmed()).hasMatch();
}

// A student field holding a number: within 0..hi, finite, written plainly.
void checkNumber(const QString& where, const QString& field, double hi, QStringList& out)
{
    const QString f = field.trimmed();
    if (f.isEmpty())
        return;
    if (oddNumber(f)) {
        out << QStringLiteral("%1: \"%2\" is no value of any column").arg(where, f.left(40));
        return;
    }
    const auto v = ValueKinds::zahl(f);
    if (v && (*v < 0 || *v > hi))
        out << QStringLiteral("%1: %2 lies outside 0..%3").arg(where, f).arg(hi);
}

QString nameOf(const QString& fileName) { return QFileInfo(fileName).fileName(); }

// The text of a list file as its readers take it: a ".bin" name deciphered when it deciphers
// (it may hold a plain file the teacher chose for a plain writer), else the plain reading.
QString textOf(const QString& fileName, const QByteArray& bytes, bool* enciphered = nullptr)
{
    if (enciphered)
        *enciphered = false;
    if (nameOf(fileName).endsWith(QLatin1String(".bin"), Qt::CaseInsensitive)) {
        bool ok = false;
        const QString t = globalsModule::EntschluesselnBytes(bytes, &ok);
        if (ok) {
            if (enciphered)
                *enciphered = true;
            return t;
        }
    }
    return Encodings::decodeList(bytes).text;
}

// Every field value of a list file, trimmed (an enciphered list ends its lines with CR, a plain
// one with any line end).
void addFields(const QString& fileName, const QByteArray& bytes, QSet<QString>& out)
{
    static const QRegularExpression lineEnd(QStringLiteral("[\r\n]"));
    for (const QString& l : textOf(fileName, bytes).split(lineEnd))
        for (const QString& f : l.split(u';'))
            out.insert(f.trimmed());
}

QStringList kindFaults(const QString& fileName, const QByteArray& bytes, const QByteArray& before);

// The student lines of a list file as the kind check numbers them (line 1 the header).
QStringList checkedLines(const QString& fileName, const QByteArray& bytes)
{
    bool enciphered = false;
    const QString text = textOf(fileName, bytes, &enciphered);
    return enciphered ? CourseList::cipherLines(text) : CourseList::plainLines(text);
}

QString placeKey(const QString& name, int field, const QString& value)
{
    return name + u'\x1f' + QString::number(field) + u'\x1f' + value;
}

// Calls take(line, fields, c) for each field c after the first of each line of a list file. A
// remark file is free text, no list a window reads values from.
template <typename Take>
void eachField(const QString& fileName, const QByteArray& bytes, Take take)
{
    if (nameOf(fileName).startsWith(QLatin1String("Anm")))
        return;
    static const QRegularExpression lineEnd(QStringLiteral("[\r\n]"));
    for (const QString& l : textOf(fileName, bytes).split(lineEnd)) {
        const QStringList f = l.split(u';');
        for (int c = 1; c < f.size(); ++c)
            take(l, f, c);
    }
}

// Each field of each line of a list file, under the line's name (its first field) and place.
void addPlaces(const QString& fileName, const QByteArray& bytes, QSet<QString>& out)
{
    eachField(fileName, bytes, [&](const QString&, const QStringList& f, int c) {
        if (!f[c].trimmed().isEmpty())
            out.insert(placeKey(f[0].trimmed(), c + 1, f[c].trimmed()));
    });
}

// The line and value of a fault about one value ("<file> line L field F: <value> ..."; also
// "cell" and "column"); none for a fault about the whole file.
struct Place {
    int line = 0;
    QString value;
};
std::optional<Place> placeOf(const QString& fault)
{
    static const QRegularExpression at(QStringLiteral(" line (\\d+) (field|cell|column) \\d+: \"?([^\" ]*)"));
    const auto m = at.match(fault);
    if (!m.hasMatch())
        return std::nullopt;
    return Place { m.captured(1).toInt(), m.captured(3) };
}

// A line's name as the lists of other kinds write it: without the addition, in any case.
QString bareName(const QString& line)
{
    QString n = line.section(u';', 0, 0);
    const qsizetype open = n.indexOf(u'(');
    if (open > 0)
        n = n.left(open);
    return n.trimmed().toLower();
}

// Each value of each line of a list file under the line's bare name.
void addNamed(const QString& fileName, const QByteArray& bytes, QSet<QString>& out)
{
    eachField(fileName, bytes, [&](const QString& l, const QStringList& f, int c) {
        out.insert(bareName(l) + u'\x1f' + f[c].trimmed());
    });
}

// A fault "<file> line L field F: ..." whose value a list seen before held at that place.
bool readThere(const QString& fault, const QStringList& lines, const QSet<QString>& read)
{
    static const QRegularExpression at(QStringLiteral(" line (\\d+) field (\\d+): "));
    const auto m = at.match(fault);
    if (!m.hasMatch())
        return false;
    const int line = m.captured(1).toInt(), field = m.captured(2).toInt();
    const QStringList f = lines.value(line - 1).split(u';');
    if (line < 2 || field < 2 || field > f.size())
        return false;
    return read.contains(placeKey(f[0].trimmed(), field, f[field - 1].trimmed()));
}
} // namespace

QStringList faultsOf(const QString& fileName, const QByteArray& bytes, const QByteArray& before,
    const QSet<QString>& outside)
{
    QStringList found = kindFaults(fileName, bytes, before);
    // A value the file held before the step, or one of the lists the walk started with, came
    // from outside (a fixture, another program): only what the program put in is its fault.
    if (found.isEmpty())
        return found;
    QSet<QString> held = outside;
    addFields(fileName, before, held);
    QStringList out;
    for (const QString& f : found) {
        const auto place = placeOf(f);
        if (!place || !held.contains(place->value))
            out << f;
    }
    return out;
}

namespace
{
QStringList kindFaults(const QString& fileName, const QByteArray& bytes, const QByteArray& before)
{
    QStringList out;
    const QString n = nameOf(fileName);
    if (bytes.isEmpty())
        return out; // being written or emptied on purpose
    for (const char* magic : { "\x89PNG", "%PDF", "\xFF\xD8\xFF", "BM" })
        if (bytes.startsWith(magic))
            return out; // a picture or printout saved under that name
    bool enciphered = false;
    const QString text = textOf(fileName, bytes, &enciphered);
    if (!enciphered && Encodings::decodeList(bytes).refused()) {
        out << n + QStringLiteral(": the list reader refuses the file the program wrote");
        return out;
    }
    const int was = before.isEmpty() ? 0 : int(textOf(fileName, before).count(kReplacement));
    if (text.count(kReplacement) > was)
        out << n + QStringLiteral(": a field holds U+FFFD that was not in the file before");
    if (n.startsWith(QLatin1String("Anm")))
        return out; // a remark is free text

    // The kind of list by its content (the walk saves under any name).
    const QStringList lines = enciphered ? CourseList::cipherLines(text) : CourseList::plainLines(text);
    if (lines.isEmpty())
        return out;
    const QStringList head = lines[0].split(u';');
    const QByteArray plain = text.toUtf8();
    if (head.size() == TestList::HeaderFields) {
        TestList::Content c;
        if (TestList::read(plain, c) == TestList::Refusal::None) {
            for (const TestList::Row& r : c.rows)
                for (int i = 1; i < r.cells.size(); ++i)
                    checkNumber(QStringLiteral("%1 line %2 cell %3").arg(n).arg(r.line).arg(i),
                        r.cells[i], 9999, out);
            return out;
        }
    }
    const bool exam = head.value(5).trimmed() == QLatin1String("Pr");
    if (head.size() == HalfYearList::HeaderFields && !exam) {
        HalfYearList::Content c;
        if (HalfYearList::read(plain, c) == HalfYearList::Refusal::None) {
            for (const HalfYearList::Row& r : c.rows)
                for (int i = 1; i < r.cells.size(); ++i)
                    checkNumber(QStringLiteral("%1 line %2 column %3").arg(n).arg(r.line).arg(i),
                        r.cells[i], 15, out);
            return out;
        }
    }
    const bool abitur = head.value(10).trimmed() == QLatin1String("sAbi");
    const bool courseList = head.size() >= Kopfzeile::Felder;
    if (!abitur && !courseList && !exam)
        return out; // a task file, corner values, a grid, a template: not read here
    // Each student field that holds a number. In a written Abitur list the deviation (field 4)
    // and the spelling deduction (field 24) carry a sign, the markings are points.
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList f = lines[i].split(u';');
        for (int c = 1; c < f.size(); ++c) {
            const int field = c + 1;
            if (field == 2 && !abitur)
                continue; // the class field: free text
            if (abitur && (field == 4 || field == 24))
                continue;
            const double hi = abitur && (field == 2 || field == 3 || field == 6) ? 15 : 9999;
            checkNumber(QStringLiteral("%1 line %2 field %3").arg(n).arg(i + 1).arg(field), f[c],
                hi, out);
        }
    }
    return out;
}

} // namespace

namespace
{

QStringList linesOf(const QString& fileName, const QByteArray& bytes)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    QStringList l = textOf(fileName, bytes).split(lineEnd);
    while (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

// A line's values as the readers take them: trimmed, the empty ones at its end left out.
QStringList valuesOf(const QString& line)
{
    QStringList f = line.split(u';');
    for (QString& v : f)
        v = v.trimmed();
    while (!f.isEmpty() && f.last().isEmpty())
        f.removeLast();
    return f;
}

// A line's key: the name it begins with, else its place (a task line, the corner values).
QString keyOf(const QString& line, int index)
{
    const QString first = line.section(u';', 0, 0).trimmed();
    bool number = false;
    first.toDouble(&number);
    if (first.isEmpty() || number)
        return QStringLiteral("#%1").arg(index);
    return first;
}

QString cut(const QString& s) { return s.size() > 60 ? s.left(57) + QStringLiteral("...") : s; }

// The first student field of a course list (0-based) that no window shows: the 29th.
constexpr qsizetype kFirstUnshown = 28;

// The other form of a list file: "x.bin" for "x.txt" and back.
QString twinOf(const QString& file)
{
    const QFileInfo f(file);
    const bool bin = f.suffix().compare(QLatin1String("bin"), Qt::CaseInsensitive) == 0;
    return f.path() + u'/' + f.completeBaseName() + (bin ? QStringLiteral(".txt") : QStringLiteral(".bin"));
}

// The kind of list a first line begins, by its fields; "" for any other file.
QString kindOf(const QString& firstLine)
{
    const QStringList head = firstLine.split(u';');
    if (head.size() >= Kopfzeile::Felder)
        return QStringLiteral("course list");
    if (head.value(10).trimmed() == QLatin1String("sAbi"))
        return QStringLiteral("Abitur list");
    if (head.value(5).trimmed() == QLatin1String("Pr"))
        return QStringLiteral("exam list");
    if (head.size() == TestList::HeaderFields)
        return QStringLiteral("test list");
    if (head.size() == HalfYearList::HeaderFields)
        return QStringLiteral("half-year list");
    return {};
}

} // namespace

QStringList rewritesOf(const QString& fileName, const QByteArray& before, const QByteArray& after,
    const QSet<QString>& earlier, bool replaced, bool asked)
{
    if (before.isEmpty() || after.isEmpty() || before == after)
        return {};
    const QStringList was = linesOf(fileName, before), now = linesOf(fileName, after);
    if (was.isEmpty() || now.isEmpty())
        return {};
    // A file of another kind (a template, a task file) is no list, a list of another kind no
    // save of this one. Another list the teacher let replace this one is none either; unasked,
    // a save writes over the list its window read (its course typed anew in the header or not).
    const QString kind = kindOf(now[0]); // the writer's
    if (kind.isEmpty() || kindOf(was[0]) != kind
        || (replaced && valuesOf(was[0]).mid(0, 6) != valuesOf(now[0]).mid(0, 6)))
        return {};
    QHash<QString, QString> read; // key -> line as read
    QSet<QString> twice;
    for (int i = 1; i < was.size(); ++i) {
        const QString k = keyOf(was[i], i);
        if (read.contains(k))
            twice.insert(k);
        read.insert(k, was[i]);
    }
    QSet<QString> written;
    for (int i = 1; i < now.size(); ++i)
        written.insert(keyOf(now[i], i));
    const QString n = QFileInfo(fileName).fileName();
    QStringList out;
    for (int i = 0; i < now.size(); ++i) {
        const QString k = i == 0 ? QString() : keyOf(now[i], i);
        if (i > 0 && (!read.contains(k) || twice.contains(k)))
            continue;
        const QString& a = i == 0 ? was[0] : read[k];
        const QString& b = now[i];
        if (a == b)
            continue;
        // A line written as an earlier form of the file held it: the window read that form.
        // Its values as read in other bytes are no loss; a value it cuts that the file holds
        // now is one, unless the teacher let the save replace the list changed since.
        const bool former = earlier.contains(b);
        const QStringList fa = a.split(u';'), fb = b.split(u';');
        const QString where = QStringLiteral("%1 (%2) line %3").arg(n, kind).arg(i + 1);
        bool lost = false;
        // A course list's student fields after the 28th are shown and edited by no window: a
        // save writes them as read, whatever else it changed in the line.
        for (qsizetype c = kFirstUnshown; i > 0 && kind == QLatin1String("course list") && c < fb.size()
             && c < fa.size() && !(former && asked) && !lost; ++c)
            if (!fa[c].trimmed().isEmpty() && fb[c].trimmed() != fa[c].trimmed()) {
                out << QStringLiteral("%1: field %2 (\"%3\") written as \"%4\", a field no window shows%5")
                           .arg(where).arg(c + 1).arg(cut(fa[c].trimmed()), cut(fb[c].trimmed()))
                           .arg(former ? QStringLiteral(" (as an earlier form held it, unasked)") : QString());
                lost = true;
            }
        for (qsizetype c = fb.size(); c < fa.size() && !(former && asked); ++c)
            if (!fa[c].trimmed().isEmpty()) {
                out << QStringLiteral("%1: field %2 (\"%3\") cut, written with %4 fields for %5%6")
                           .arg(where).arg(c + 1).arg(cut(fa[c].trimmed())).arg(fb.size()).arg(fa.size())
                           .arg(former ? QStringLiteral(" (as an earlier form held it, unasked)") : QString());
                lost = true;
                break;
            }
        if (lost || former || valuesOf(a) != valuesOf(b))
            continue;
        if (fa.size() != fb.size())
            out << QStringLiteral("%1: its values as read, written with %2 fields for %3")
                       .arg(where).arg(fb.size()).arg(fa.size());
        else
            out << QStringLiteral("%1: its values as read, written \"%2\" for \"%3\"")
                       .arg(where, cut(b), cut(a));
    }
    // A student of a course list whose name lost its addition.
    for (auto it = read.cbegin(); kind == QLatin1String("course list") && it != read.cend(); ++it) {
        const qsizetype open = it.key().indexOf(u'(');
        if (open <= 0 || written.contains(it.key()))
            continue;
        const QString bare = it.key().left(open).trimmed();
        if (written.contains(bare))
            out << QStringLiteral("%1 (%2): the name \"%3\" written \"%4\"").arg(n, kind, cut(it.key()), bare);
    }
    return out;
}

void Files::take()
{
    const bool first = !m_taken;
    m_taken = true;
    m_bytes.clear();
    // The lists and every other text file of the program folder (remarks, holidays, templates),
    // not the home folder the walk gives the platform.
    const QString home = m_folder + QStringLiteral("/home/");
    QDirIterator it(m_folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        if (f.startsWith(home))
            continue;
        QFile file(f);
        if (file.open(QIODevice::ReadOnly))
            m_bytes.insert(f, file.readAll());
    }
    if (!first)
        return;
    for (auto it = m_bytes.cbegin(); it != m_bytes.cend(); ++it) {
        addFields(it.key(), it.value(), m_outside);
        addPlaces(it.key(), it.value(), m_read);
        QSet<QString>& lines = m_formerLines[it.key()];
        for (const QString& l : linesOf(it.key(), it.value()))
            lines.insert(l);
    }
}

QStringList Files::check(const QSet<QString>& asked, const QSet<QString>& chosen)
{
    QStringList out;
    m_rewrites.clear();
    m_changed.clear();
    const QHash<QString, QByteArray> before = m_bytes;
    take();
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (!m_bytes.contains(it.key()))
            m_changed << it.key();
    QSet<QString> seen;
    for (auto it = m_bytes.cbegin(); it != m_bytes.cend(); ++it) {
        const auto old = before.constFind(it.key());
        if (old != before.cend() && old.value() == it.value())
            continue;
        m_changed << it.key();
        // What a window may read from the list now and write elsewhere in a later step.
        addPlaces(it.key(), it.value(), seen);
        const QString suffix = QFileInfo(it.key()).suffix().toLower();
        if (suffix != QLatin1String("txt") && suffix != QLatin1String("bin"))
            continue;
        // Beside the lists (remarks, snippets, templates, holidays) a file is free text, whatever
        // list it may hold: only a letter lost or a file its reader refuses is a fault there.
        const bool list = it.key().startsWith(m_folder + QStringLiteral("/Listen/"));
        if (old != before.cend() && list) {
            const QString name = QFileInfo(it.key()).fileName();
            m_rewrites << rewritesOf(it.key(), old.value(), it.value(), m_formerLines.value(it.key()),
                asked.contains(name) || chosen.contains(name), asked.contains(name));
        } else if (list) {
            // A list written anew in the other form of one the step found (a ".bin" saved from
            // the ".txt" read, or back): a save of that list.
            const QString twin = twinOf(it.key());
            const auto read = before.constFind(twin);
            if (read != before.cend()) {
                const QString name = QFileInfo(it.key()).fileName(), twinName = QFileInfo(twin).fileName();
                const bool askedHere = asked.contains(name) || asked.contains(twinName);
                m_rewrites << rewritesOf(it.key(), read.value(), it.value(), m_formerLines.value(twin),
                    askedHere || chosen.contains(name), askedHere);
            }
        }
        // Its lines as a window may read them now and write them back in a later step.
        QSet<QString>& lines = m_formerLines[it.key()];
        for (const QString& l : linesOf(it.key(), it.value()))
            lines.insert(l);
        QStringList found = faultsOf(it.key(), it.value(),
            old == before.cend() ? QByteArray() : old.value(), m_outside);
        // A value a list held before the step in a line of the same name was read from a file
        // and carried over (a list loaded under another kind, saved again): only a value the
        // step put in is a fault.
        if (!found.isEmpty()) {
            QSet<QString> carried;
            for (auto b = before.cbegin(); b != before.cend(); ++b)
                addNamed(b.key(), b.value(), carried);
            QStringList mine;
            const QStringList lines = checkedLines(it.key(), it.value());
            for (const QString& f : found) {
                const auto place = placeOf(f);
                if (place && !list)
                    continue;
                if (!place
                    || (!carried.contains(bareName(lines.value(place->line - 1)) + u'\x1f' + place->value)
                        && !readThere(f, lines, m_read)))
                    mine << f;
            }
            found = mine;
        }
        out << found;
    }
    m_read.unite(seen);
    return out;
}

} // namespace WalkOracle

namespace WalkOracle
{

QStringList currentCourseFaults()
{
    QStringList out;
    const QString file = CurrentCourse::datei();
    const FileStamp stamp = CurrentCourse::gelesen();
    if (file.isEmpty() || !stamp.isFile(file) || !stamp.unchanged())
        return out;
    const Kurs now = Kurs::fromGlobals();
    // Read as the load read it: a list read under a "Codierung" pick gives its letters so.
    const CourseList::Datei read = CourseList::leseDatei(file, CurrentCourse::codierung(), now);
    const QString n = QFileInfo(file).fileName();
    if (!read.gelesen)
        return { n + QStringLiteral(": the program-wide course's file is no course list") };
    const Kurs& k = read.kurs;
    if (k.KGroesse != now.KGroesse)
        out << QStringLiteral("%1: %2 student lines in the file, %3 in the program-wide course")
                   .arg(n).arg(k.KGroesse).arg(now.KGroesse);
    for (int i = 1; i <= std::min(k.KGroesse, now.KGroesse) && i < k.SchDat.size(); ++i) {
        const QStringList& a = k.SchDat[i];
        const QStringList& b = now.SchDat.value(i);
        for (int c = 1; c < std::max(a.size(), b.size()); ++c)
            if (a.value(c).trimmed() != b.value(c).trimmed()) {
                out << QStringLiteral("%1 line %2 field %3: \"%4\" in the file, \"%5\" in the "
                                      "program-wide course")
                           .arg(n).arg(i + 1).arg(c).arg(a.value(c).left(30), b.value(c).left(30));
                break;
            }
    }
    const Kopfzeile fa = k.kopfzeile(), fb = now.kopfzeile();
    for (int f = 1; f <= Kopfzeile::Felder; ++f) {
        const auto field = KopfFeld(f);
        if (fa[field].trimmed() != fb[field].trimmed())
            out << QStringLiteral("%1 header field %2: \"%3\" in the file, \"%4\" in the "
                                  "program-wide course")
                       .arg(n).arg(f).arg(fa[field].left(30), fb[field].left(30));
    }
    return out;
}

} // namespace WalkOracle
