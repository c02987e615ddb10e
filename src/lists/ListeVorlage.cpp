/*
 * Turns list templates and student exports into text, and template bytes back into a Vorlage. A
 * template is a plain sequence of lines in which the position alone says what a line means, so
 * text() and lies() must keep the same order. lies() rejects what cannot be a text before it picks
 * out any field. The export text is one tab-separated line per student, with characters the target
 * encoding lacks replaced beforehand. The functions keep no state between calls; folder access and
 * file writing are left to the callers.
 */
#include "lists/ListeVorlage.h"

#include "platform/FileIO.h"
#include "platform/ProgramFolder.h"
#include "platform/TextFuncs.h"

#include "platform/Encodings.h"

namespace ListeVorlage
{

int Vorlage::anzahlIndex() const
{
    const int n = tk::IVal(anzahl);
    // "3" gives index 2; anything outside 1 to 8 gives -1, no entry.
    return n >= 1 && n <= 8 ? n - 1 : -1;
}

QString ordner()
{
    return ProgramFolder::file(QStringLiteral("Listen_Vorlagen"));
}

QString text(const Vorlage& v)
{
    QStringList lines;
    lines << QString() << v.ueberschrift << v.anzahl;
    for (int i = 0; i < 8; ++i)
        lines << v.breiten.value(i);
    for (int i = 0; i < 8; ++i)
        lines << v.titel.value(i);
    lines << QString::number(v.zeilenabstand);
    QString t;
    for (const QString& l : lines)
        t += l + QLatin1Char('\n');
    return t;
}

std::optional<Vorlage> lies(const QByteArray& bytes, QString* note)
{
    if (note)
        note->clear();
    // A zero byte marks the file as something other than a plain text list.
    if (bytes.contains('\0'))
        return std::nullopt;
    const Encodings::ListText decoded = Encodings::decodeList(bytes);
    if (decoded.refused())
        return std::nullopt;
    if (note)
        *note = decoded.message();
    QString t = decoded.text;
    if (t.startsWith(QChar(0xFEFF)))
        t.remove(0, 1);
    QStringList lines = FileIO::splitLines(t).mid(0, 22);
    // n counts from 1 as the lines of the file do; a line missing from a short file reads as
    // empty.
    auto line = [&](int n) { return lines.value(n - 1); };
    Vorlage v;
    v.ueberschrift = line(2);
    v.anzahl = line(3);
    for (int j = 0; j < 8; ++j) {
        v.breiten << line(j + 4);
        v.titel << line(j + 12);
    }
    v.zeilenabstand = tk::IVal(line(20));
    return v;
}

QString refusedText()
{
    return QStringLiteral("Die Datei ist keine Listenvorlage und wird nicht geladen.");
}

} // namespace ListeVorlage

namespace ExportDatei
{

KlasseTutor klasseTutor(const QString& field)
{
    const int p = int(field.indexOf(u'('));
    // Without a bracket the whole field serves as both class and tutor; "10a(Mü)" gives "10a" and
    // "Mü". A missing closing bracket lets the tutor run to the end.
    if (p < 0)
        return { field, field };
    const int close = int(field.indexOf(u')', p + 1));
    return { field.left(p), close < 0 ? field.mid(p + 1) : field.mid(p + 1, close - p - 1) };
}

namespace
{

// A cell cannot carry a TAB or a line end into the file: they would move the cells after it.
QString cell(QString s)
{
    for (QChar& c : s)
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    return s;
}

// s with every character the encoding cannot write replaced by "?"; exact tells whether none was.
QString writable(const QString& s, const QString& encoding, bool& exact)
{
    if (encoding.isEmpty() || Encodings::canEncode(s, encoding))
        return s;
    QString out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        // A surrogate pair is tested as one character, so it yields one "?" and is not cut in
        // half.
        const qsizetype n = s.at(i).isHighSurrogate() && i + 1 < s.size() ? 2 : 1;
        const QString ch = s.mid(i, n);
        if (Encodings::canEncode(ch, encoding)) {
            out += ch;
        } else {
            out += u'?';
            exact = false;
        }
        i += n - 1;
    }
    return out;
}

} // namespace

QString text(const QList<Zeile>& zeilen, Extra extra, const QString& encoding, QStringList* inexact)
{
    QStringList lines;
    QString head = QStringLiteral("Name\tVorname");
    if (!zeilen.isEmpty() && extra == Extra::Klasse)
        head += QStringLiteral("\tKlasse");
    else if (!zeilen.isEmpty() && extra == Extra::Tutor)
        head += QStringLiteral("\tTutor");
    lines << head;
    for (const Zeile& z : zeilen) {
        // "Muster, Eva" is split at the first comma; a name without one goes whole into the
        // Vorname column.
        const int comma = int(z.name.indexOf(u','));
        const QString surname = comma < 0 ? QString() : z.name.left(comma);
        const QString first = (comma < 0 ? z.name : z.name.mid(comma + 1)).trimmed();
        QString line = cell(surname) + QLatin1Char('\t') + cell(first);
        const KlasseTutor kt = klasseTutor(z.klassenfeld);
        if (extra == Extra::Klasse)
            line += QLatin1Char('\t') + cell(kt.klasse);
        else if (extra == Extra::Tutor)
            line += QLatin1Char('\t') + cell(kt.tutor);
        bool exact = true;
        line = writable(line, encoding, exact);
        // The full name is reported, not the altered line.
        if (!exact && inexact)
            *inexact << z.name;
        lines << line;
    }
    QString t;
    for (const QString& l : lines)
        t += l + QLatin1Char('\r');
    return t;
}

QString dateiName(const QString& kursName)
{
    return FileIO::sanitizeFileName(QStringLiteral("Daten ") + kursName + QStringLiteral(".xls"));
}

QString encoding(const QString& caption)
{
    // Any caption not starting with "Win" means the Mac encoding.
    return caption.left(3) == QLatin1String("Win") ? QStringLiteral("windows-1250")
                                                   : QStringLiteral("x-mac-ce");
}

} // namespace ExportDatei
