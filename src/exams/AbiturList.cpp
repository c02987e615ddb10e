#include "exams/AbiturList.h"

#include "core/Cipher.h"
#include "core/ExamList.h"
#include "core/ListDiff.h"
#include "core/ListFile.h"

#include "platform/Encodings.h"

#include <QFileInfo>

namespace
{

// Split at ";": trimmed fields, at most 24, an empty last field not counted.
QStringList fields(const QString& line)
{
    QStringList f = line.split(QLatin1Char(';'));
    for (QString& s : f)
        s = s.trimmed();
    if (f.size() > 24)
        f = f.mid(0, 24);
    if (!f.isEmpty() && f.last().isEmpty())
        f.removeLast();
    return f;
}

// The text after the n-th ";" of a line, "" when it has fewer.
QString after(const QString& line, int n)
{
    qsizetype at = -1;
    for (int i = 0; i < n; ++i) {
        at = line.indexOf(QLatin1Char(';'), at + 1);
        if (at < 0)
            return {};
    }
    return line.mid(at + 1);
}

// The same without the white space at its end (the reader trims every field); "" when only
// white space follows.
QString rest(const QString& line, int n)
{
    QString r = after(line, n);
    while (!r.isEmpty() && r.back().isSpace())
        r.chop(1);
    return r;
}

} // namespace

QString AbiturSchueler::schuelerfeld() const
{
    // the field as the department wrote it, also where it does not follow the form
    if (!feld1.isEmpty() || !mitSchluessel)
        return feld1;
    if (!mitKlammer)
        return schluessel + QLatin1Char(':') + name;
    return schluessel + QLatin1Char(':') + name + QLatin1Char('(') + marke + QLatin1Char(')');
}

QString AbiturListe::kursnameLabel() const
{
    return kopf[0] + QLatin1Char(' ') + kopf[1] + QLatin1Char(' ') + kopf[2];
}

QString AbiturListe::kursNam() const
{
    return kopf[0] + QLatin1Char(' ') + kopf[4] + kopf[2];
}

AbiturSchueler AbiturListe::schuelerAus(const QString& line)
{
    const QStringList f = fields(line);
    AbiturSchueler s;
    s.feld1 = f.value(0);
    const qsizetype colon = s.feld1.indexOf(QLatin1Char(':'));
    if (colon >= 0) {
        s.mitSchluessel = true;
        s.schluessel = s.feld1.left(colon);
        const qsizetype bracket = s.feld1.indexOf(QLatin1Char('('), colon + 1);
        if (bracket >= 0) {
            s.mitKlammer = true;
            s.name = s.feld1.mid(colon + 1, bracket - colon - 1);
            s.marke = s.feld1.mid(bracket + 1, 1);
        } else {
            s.name = s.feld1.mid(colon + 1);
        }
    } else {
        s.name = s.feld1;
    }
    for (int k = 2; k <= 23; ++k)
        s.zellen[k] = f.value(k - 1);
    const QString d = f.value(23);
    s.abzug = d == QLatin1String("-2") ? 2 : d == QLatin1String("-1") ? 1 : 0;
    s.feld24 = d;
    s.rest = rest(line, 24);
    return s;
}

QString AbiturListe::kopfzeile(const QStringList& kopf, const QString& rest)
{
    QStringList f;
    for (int i = 0; i < KopfFelder; ++i)
        f << ExamList::field(kopf.value(i));
    f << QStringLiteral("sAbi");
    if (!rest.isEmpty())
        f << rest; // one line of the file: no line end
    return f.join(QLatin1Char(';'));
}

namespace
{
// Field 24 as written: the deduction, or what was read there when it was none.
QString abzugFeld(const AbiturSchueler& s)
{
    if (s.abzug == 2)
        return QStringLiteral("-2");
    if (s.abzug == 1)
        return QStringLiteral("-1");
    if (s.feld24 == QLatin1String("-1") || s.feld24 == QLatin1String("-2"))
        return {};
    return s.feld24;
}
} // namespace

QString AbiturListe::zeileFuer(int i, const AbiturSchueler& jetzt, const QString& aufgabe) const
{
    if (!gelesen.gesetzt || i < 0 || i >= gelesen.zeilen.size() || i >= schueler.size())
        return schuelerzeile(jetzt, aufgabe);
    const AbiturSchueler& vorher = schueler[i];
    QMap<int, QString> changed;
    for (int k = 2; k <= 22; ++k)
        if (jetzt.zellen.value(k) != vorher.zellen.value(k))
            changed[k - 1] = ExamList::field(jetzt.zellen.value(k));
    if (aufgabe != vorher.aufgabe())
        changed[22] = ExamList::field(aufgabe);
    if (jetzt.abzug != vorher.abzug)
        changed[23] = ExamList::field(abzugFeld(jetzt));
    return changed.isEmpty() ? gelesen.zeilen[i] : KeptList::ersetze(gelesen.zeilen[i], changed);
}

QString AbiturListe::schuelerzeile(const AbiturSchueler& s, const QString& aufgabe)
{
    QString l = ExamList::field(s.schuelerfeld()) + QLatin1Char(';');
    for (int k = 2; k <= 22; ++k)
        l += ExamList::field(s.zellen.value(k)) + QLatin1Char(';');
    l += ExamList::field(aufgabe);
    // a field 24 that is no deduction goes back as it was read
    const QString abzug = abzugFeld(s);
    if (!s.rest.isEmpty())
        l += QLatin1Char(';') + ExamList::field(abzug) + QLatin1Char(';') + s.rest;
    else if (!abzug.isEmpty())
        l += QLatin1Char(';') + ExamList::field(abzug);
    return l;
}

bool AbiturListe::lies(const QString& path, AbiturListe& liste, bool* enciphered, QString* why)
{
    return lies(path, ExamList::readLines(path), liste, enciphered, why);
}

bool AbiturListe::lies(
    const QString& path, const ExamList::Lines& l, AbiturListe& liste, bool* enciphered, QString* why)
{
    auto refuse = [why](const QString& t) {
        if (why)
            *why = t;
        return false;
    };
    if (!l.ok)
        return refuse(l.error);
    if (l.lines.isEmpty() || l.lines.first().trimmed().isEmpty())
        return refuse(QStringLiteral("Die erste Zeile der Liste ist leer."));
    if (l.lines.size() < 2)
        return refuse(QStringLiteral("Die Liste enthält keine Schüler."));
    // A course, exam, test or half-year list is another kind of list: its save would be
    // written over its students and grades. A list without the mark in field 11 is taken as
    // one of the written Abitur by its pupil lines alone ("key:name(mark)", as the department
    // writes them); no other list has such lines.
    const QString first = l.lines.first();
    const bool marked = first.split(QLatin1Char(';')).value(KopfFelder).trimmed().compare(
                            QLatin1String("sAbi"), Qt::CaseInsensitive) == 0;
    // The yearly task file is no list either: a save would replace its tasks by pupils.
    if (!marked
        && QFileInfo(path).fileName().startsWith(QLatin1String("Abituraufgaben"), Qt::CaseInsensitive))
        return refuse(QStringLiteral("Die Datei ist die Aufgabendatei des Abiturs, keine Liste "
                                     "des schriftlichen Abiturs."));
    if (!marked) {
        QString other;
        for (int i = 1; i < l.lines.size() && other.isNull(); ++i) {
            const QString pupil = fields(l.lines[i]).value(0);
            const qsizetype colon = pupil.indexOf(QLatin1Char(':'));
            if (!l.lines[i].trimmed().isEmpty()
                && (colon < 1 || pupil.indexOf(QLatin1Char('('), colon) < 0))
                other = QStringLiteral("Zeile %1 (\"%2\")").arg(i + 1).arg(pupil);
        }
        if (!other.isNull() || ListFile::andereListe(first))
            return refuse(QStringLiteral("Die Datei ist eine Kurs-, Prüfungs-, Arbeits- oder "
                                         "Halbjahresliste, keine Liste des schriftlichen "
                                         "Abiturs: ihr Kopf trägt nicht die Kennung \"sAbi\"")
                + (other.isNull() ? QStringLiteral(".")
                                  : QStringLiteral(", und %1 ist keine Schülerzeile der Form "
                                                   "\"Nummer:Name(m/w)\".")
                                        .arg(other)));
    }
    AbiturListe out;
    const QStringList head = fields(l.lines.first());
    for (int i = 0; i < KopfFelder; ++i)
        out.kopf[i] = head.value(i);
    // A byte-order mark behind white space at the start of the file is no text: written back
    // at the start it would be read as the mark it is.
    while (out.kopf[0].startsWith(QChar(0xFEFF)))
        out.kopf[0] = out.kopf[0].mid(1).trimmed();
    out.markiert = head.value(KopfFelder) == QLatin1String("sAbi");
    out.kopfRest = out.markiert ? rest(l.lines.first(), KopfFelder + 1) : QString();
    out.zeilenNachKopf = int(l.lines.size()) - 1;
    out.notice = l.notice;
    out.gelesen = KeptList::aus(path, l.bytes, l.lines, l.enciphered);
    for (int i = 1; i < l.lines.size(); ++i)
        if (!l.lines[i].trimmed().isEmpty())
            out.schueler << schuelerAus(l.lines[i]);
    // a pupil line as written has the pupil field, 21 cells and the task
    out.unvollstaendig = KeptList::abgeschnitten(out.gelesen, 23);
    if (out.schueler.isEmpty())
        return refuse(QStringLiteral("Die Liste enthält keine Schüler."));
    if (enciphered)
        *enciphered = l.enciphered;
    liste = out;
    return true;
}

ListDiff::Felder AbiturListe::felder()
{
    ListDiff::Felder f;
    f.kopf = [](int, int i) -> QString {
        static const char* const kopf[] = { "Kursart", "Fach", "Kursnummer", "Lehrer", "Fachkürzel",
            "Fachart", "Ergänzung", "Niveau", "Schule", "Chiffre", "Abiturliste" };
        return i >= 0 && i < int(std::size(kopf)) ? QString::fromUtf8(kopf[i]) : QString();
    };
    f.feld = [](int i) -> QString {
        // field k + 1 holds grid column k
        switch (i) {
        case 1: return QStringLiteral("Referent");
        case 2: return QStringLiteral("Korreferent");
        case 3: return QStringLiteral("Abweichung");
        case 4: return QStringLiteral("3. Korrektur");
        case 5: return QStringLiteral("Vorsitz");
        case 22: return QStringLiteral("Aufgabe");
        case 23: return QStringLiteral("Abzug Rechtschreibung");
        default:
            if (i >= 6 && i <= 21)
                return QStringLiteral("Teilaufgabe %1 %2").arg((i - 6) / 2 + 1).arg(
                    i % 2 == 0 ? QStringLiteral("Ref.") : QStringLiteral("Korr."));
            return {};
        }
    };
    f.schueler = [](const QString& feld) {
        const AbiturSchueler s = schuelerAus(feld);
        return s.name.trimmed().isEmpty() ? feld : s.name.trimmed();
    };
    return f;
}

namespace
{
QString keineListe() { return QStringLiteral("Die Datei ist keine lesbare Liste des schriftlichen Abiturs."); }
} // namespace

std::optional<QStringList> AbiturListe::zeilenJetzt(const QString& file)
{
    AbiturListe l;
    if (!lies(file, l, nullptr, nullptr))
        return std::nullopt;
    return KeptList::alleZeilen(l.gelesen);
}

QStringList AbiturListe::fremdeAenderungen(
    const QString& file, const QStringList& vorher, const QStringList& save)
{
    return ListDiff::fremdeAenderungenJetzt(zeilenJetzt(file), vorher, save, felder(), keineListe());
}

std::optional<ListDiff::Ueber> AbiturListe::ueberGeaendert(const QString& target, const FileStamp& read,
    SaveCheck::Target how, const QStringList& vorher, const QStringList& save)
{
    // a damaged enciphered file is told once, and only where a question reads it
    return ListDiff::ueberGeaendert(target, read, how, vorher,
        [&] { return QFileInfo::exists(target) ? zeilenJetzt(target) : std::nullopt; }, save, felder(),
        keineListe());
}

QStringList AbiturListe::zeilen(const QStringList& aufgaben) const
{
    QStringList lines { kopfzeile(kopf, kopfRest) };
    for (int i = 0; i < schueler.size(); ++i)
        lines << schuelerzeile(schueler[i], aufgaben.value(i));
    return lines;
}

QByteArray AbiturListe::bytes(const QStringList& lines, bool enciphered)
{
    if (!enciphered) {
        QString t;
        for (const QString& l : lines)
            t += l + QLatin1Char('\n');
        return Encodings::encode(t, QStringLiteral("UTF-8"));
    }
    QString t = lines.join(QLatin1Char('\r'));
    if (lines.size() == 1)
        t += QLatin1Char('\r');
    return globalsModule::VerschluesselnBytes(t);
}

FileIO::WriteResult AbiturListe::schreibe(
    const QString& path, const QStringList& lines, bool enciphered)
{
    return FileIO::writeBytes(path, bytes(lines, enciphered));
}
