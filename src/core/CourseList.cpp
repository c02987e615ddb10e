// The course list file: reading into a Kurs, writing from one, and the one save procedure.
#include "core/CourseMode.h"
#include "core/CourseList.h"
#include "core/CourseListFile.h"

#include "core/Cipher.h"
#include "core/CourseFile.h"
#include "core/Helpers.h"
#include "core/ListFile.h"
#include "core/Stufen.h"
#include "core/TwinFile.h"
#include "core/globalsModule.h"

#include "platform/Dialogs.h"
#include "platform/FileIO.h"
#include "platform/TextFuncs.h"

#include <QFileInfo>

#include <stdexcept>

namespace gm = globalsModule;

namespace CourseList
{

namespace
{
constexpr int kGeleseneFelder = 30; // the fields of a student line the table holds
}

// ---- reading ----------------------------------------------------------------------------

QStringList plainLines(const QString& text)
{
    QStringList lines = FileIO::splitLines(text);
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList cipherLines(const QString& text)
{
    QStringList lines;
    for (const QString& l : text.split(u'\n')) {
        const QString t = l.trimmed();
        if (!t.isEmpty())
            lines << t;
    }
    return lines;
}

std::optional<QString> zwischenablageText(const QString& text)
{
    QString t = text;
    if (!t.contains(u';') && t.contains(u'\t'))
        t.replace(u'\t', u';');
    const QString kopf = FileIO::splitLines(t).value(0);
    if (!kopf.trimmed().isEmpty() && !kopf.contains(u';'))
        return std::nullopt;
    return t;
}

Refusal check(QStringList& lines)
{
    if (lines.isEmpty() || lines.join(QString()).trimmed().isEmpty())
        return Refusal::NoList;
    for (const QString& l : lines)
        if (l.contains(QChar(0)))
            return Refusal::NoList;
    if (ListFile::pruefungsListe(lines[0]))
        return Refusal::NoList;
    // Empty lines at the end beyond the table's rows carry no student.
    while (lines.size() > gm::MaxStudents + 1 && lines.last().trimmed().isEmpty())
        lines.removeLast();
    if (lines.size() > gm::MaxStudents + 1)
        return Refusal::TooMany;
    return Refusal::None;
}

QString refusalText(Refusal r, bool clipboard)
{
    if (r == Refusal::TooMany)
        return QStringLiteral("Die Kursliste hat mehr als %1 Schülerzeilen und kann nicht "
                              "geladen werden.")
            .arg(gm::MaxStudents);
    return clipboard ? QStringLiteral("Die Daten im Clipboard sind keine Kursliste.")
                     : QStringLiteral("Die Datei enthält keine Kursliste.");
}

bool endetMitZeilenende(const QString& text)
{
    return text.endsWith(u'\n') || text.endsWith(u'\r');
}

bool looksCutOff(const QStringList& lines, bool schlussZeilenende)
{
    if (schlussZeilenende)
        return false;
    int last = int(lines.size()) - 1;
    // A blank line after the last student line: that line ended.
    if (last > 0 && lines[last].trimmed().isEmpty())
        return false;
    int before = last - 1;
    while (before > 0 && lines[before].trimmed().isEmpty())
        --before;
    if (before < 1)
        return false;
    // A line that holds every field a writer writes is whole, whatever the line before kept.
    if (lines[last].count(u';') >= kGeleseneFelder - 1)
        return false;
    return lines[last].count(u';') < lines[before].count(u';');
}

Kurs geleert(const Kurs& vorher)
{
    Kurs k = Kurs::leer();
    k.SEKI = vorher.SEKI;
    k.VoJa = vorher.VoJa;
    k.KlausAnz2 = vorher.KlausAnz2;
    return k;
}

namespace
{
bool istKlasse(const QString& code) { return Stufen::seki(code); }

bool istStufe(const QString& code) { return Stufen::bekannt(code); }

// The position of the "-" that ends the stage and half-year part: the first "-", where it
// stands in the first word; -1 for none.
int stufenStrich(const QString& name)
{
    const int dash = int(name.indexOf(u'-'));
    const int blank = int(name.indexOf(u' '));
    return blank >= 0 && dash > blank ? -1 : dash;
}
} // namespace

QString stufeImNamen(const QString& name)
{
    const int dash = stufenStrich(name);
    if (dash >= 0)
        return dash > 0 ? name.left(dash - 1) : QString();
    // a class in the first two characters, as a class's list may be named ("09a Mathe")
    if (istKlasse(name.left(2)))
        return name.left(2);
    const int blank = int(name.indexOf(u' '));
    const int dot = int(name.lastIndexOf(u'.'));
    const QString wort = blank >= 0 ? name.left(blank) : dot > 0 ? name.left(dot) : name;
    if (istStufe(wort))
        return wort;
    if (wort.size() >= 2 && wort.back() >= u'0' && wort.back() <= u'9' && istStufe(wort.chopped(1)))
        return wort.chopped(1);
    return {};
}

int hjImNamen(const QString& name)
{
    const QString stufe = stufeImNamen(name);
    if (stufe.isEmpty() || !name.startsWith(stufe, Qt::CaseInsensitive))
        return 0;
    if (name.size() <= stufe.size())
        return 0;
    const QChar d = name.at(stufe.size());
    return d >= u'1' && d <= u'4' ? d.digitValue() : 0;
}

Art artImNamen(const QString& name)
{
    if (const std::optional<Art> a = Stufen::art(stufeImNamen(name)))
        return *a;
    return name.startsWith(u'S', Qt::CaseInsensitive) ? Art::Studienstufe : Art::Vorstufe;
}

Art artDerListe(const QString& fileName, const QString& kopfzeile)
{
    if (const std::optional<Art> a = Stufen::art(stufeImNamen(fileName)))
        return *a;
    if (const std::optional<KursStufe> s = Stufen::ausKopffeld(Kopfzeile::lies(kopfzeile)[KopfFeld::Stufe], 1, 0))
        if (const std::optional<Art> a = Stufen::art(s->stufeKurz))
            return *a;
    return artImNamen(fileName);
}

void leseDateiname(Kurs& k, const QString& name)
{
    const int dash = stufenStrich(name); // 0-based, -1 when absent
    k.StufeKurz = stufeImNamen(name);
    k.Hj = (k.sem == 2 || k.sem == 4) ? 2 : 1;

    const KursStufe stufe = Stufen::ausCode(k.StufeKurz, k.sem, k.Hj);
    if (!stufe.stufe.isEmpty())
        k.stufe = stufe.stufe;
    k.SEKI = stufe.seki;
    k.vorstuf = stufe.vorstuf;
    k.VoJa = stufe.voJa;

    const int open = int(name.indexOf(u'('));
    const int close = int(name.indexOf(u')'));
    if (open >= 0 && close >= 0)
        k.Lehrerkurz = close > open ? name.mid(open + 1, close - open - 1) : QString();

    k.pruefung = false;

    const int blank = int(name.indexOf(u' '));
    if (blank < 0)
        return;
    // Course number: from the fourth character after the blank up to "(" (or the extension).
    int end = open;
    if (end < 0) {
        end = int(name.lastIndexOf(u'.'));
        if (end <= blank)
            end = int(name.size());
    }
    k.KursNr = end > blank + 4 ? name.mid(blank + 4, end - blank - 4) : QString();
    k.Fachkurz = name.mid(blank + 1, 3);
    k.KursNiveau = 0;
    // the kind stands between the "-" and the first blank; a name without the "-" gives none
    k.KuA = dash >= 0 && blank > dash ? name.mid(dash + 1, blank - dash - 1) : QString();

    static const struct {
        const char* kind;
        int level;
    } levels[] = { { "K1", 1 }, { "P1", 1 }, { "Krs", 2 }, { "K2", 2 }, { "Pro", 2 }, { "P2", 2 },
        { "K3", 3 }, { "K1-2", 3 }, { "K1/2", 3 }, { "P3", 3 } };
    for (const auto& l : levels)
        if (tk::SameText(k.KuA, QLatin1String(l.kind)))
            k.KursNiveau = l.level;
}

void leseKopf(Kurs& k, const QString& header)
{
    if (header.trimmed().isEmpty())
        return;
    k.hjversetzt = false;
    const Kopfzeile f = Kopfzeile::lies(header);
    using F = KopfFeld;

    k.Schulform = f[F::Schulform];
    k.schulekurz = f[F::Schulkurz];
    k.hjversetzt = tk::SameText(k.schulekurz, QStringLiteral("VQR"));

    // the stage the course has: the file name's, else the one field 3 names (Kurs::stufenCode)
    const std::optional<KursStufe> imKopf = Stufen::ausKopffeld(f[F::Stufe], 1, 0);
    const QString stufe = k.StufeKurz.isEmpty() && imKopf ? imKopf->stufeKurz : k.StufeKurz;
    const bool seki = stufe.isEmpty() ? k.SEKI : Stufen::seki(stufe);

    k.sem = tk::IVal(f[F::Semester]);
    if (k.sem == 0)
        k.sem = 1;
    else if (k.sem > 2 && seki)
        k.sem = 2;
    k.Hj = k.sem;

    if (k.KuA.isEmpty())
        k.KuA = f[F::Kursart];
    if (k.KursNiveau == 0)
        k.KursNiveau = tk::IVal(f[F::Niveau]);

    k.setzeKursname(f[F::Kursname]);

    k.pruefung = false;
    const QString fach = k.fachkuerzel();
    if (k.sem == 2
        && (tk::SameText(stufe, QStringLiteral("10")) || tk::SameText(stufe, QStringLiteral("09")))
        && !fach.isEmpty()) {
        for (int i = 1; i <= 7 && i < gm::Faecher.size(); ++i)
            if (tk::SameText(fach, gm::Faecher[i].left(3)))
                k.pruefung = true;
    }
    if (k.pruefung && tk::SameText(stufe, QStringLiteral("09")) && !CourseMode::stadtteilschule(k.Schulform))
        k.pruefung = false;

    k.LehrerNam = f[F::Lehrer];
    k.WoSt = tk::IVal(f[F::Wochenstunden]);
    k.StuPlan = f[F::Stundenplan];
    k.GewKlaus1 = f[F::GewKlaus1];
    k.GewKlaus2 = f[F::GewKlaus2];
    k.GewichtLfkKl = f[F::GewichtLfkKl];
    k.GewHj = f[F::GewHj];
    k.GewPrfg = f[F::GewPrfg];
    k.Thema = f[F::Thema];
    k.WostSum = f[F::WostSum];
    k.ArtBerechn = f[F::Berechnung].isEmpty() ? -1 : tk::IVal(f[F::Berechnung]);
}

QStringList weitereFelder(const QStringList& row)
{
    return row.size() > gm::SchDatCols ? row.mid(gm::SchDatCols) : QStringList();
}

void leseSchueler(Kurs& k, const QStringList& lines)
{
    QStringList f(32); // upper bound 31: the 30 fields a writer puts in a line
    for (int i = 1; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty())
            continue;
        if (i >= k.SchDat.size())
            throw std::out_of_range("Kursliste: mehr Schülerzeilen als die Tabelle fasst");
        int n = 0;
        gm::zerlege(lines[i], QStringLiteral(";"), f, n);
        QStringList& row = k.SchDat[i];
        for (int c = 1; c <= n && c < row.size(); ++c)
            row[c] = f[c];
        // Fields after the 30th are kept as read, behind the table's columns.
        if (lines[i].count(u';') >= kGeleseneFelder) {
            while (row.size() < gm::SchDatCols)
                row << QString();
            row += lines[i].split(u';').mid(kGeleseneFelder);
        }
    }
}

Kurs lies(const QStringList& lines, const QString& fileName, const Kurs& vorher, bool schlussZeilenende)
{
    Kurs k = geleert(vorher);
    if (!fileName.isEmpty())
        leseDateiname(k, fileName);
    leseKopf(k, lines.value(0));
    if (lines.value(0).trimmed().isEmpty()) {
        // A blank header names no half-year: the file name's, else the first; in SEK I at most 2.
        k.sem = std::max(1, hjImNamen(fileName));
        if (k.sem > 2 && k.SEKI)
            k.sem = 2;
        k.Hj = k.sem;
    }
    leseSchueler(k, lines);
    k.KGroesse = std::max(0, int(lines.size()) - 1);
    k.KopfzeileGelesen = lines.value(0);
    k.ZeilenGelesen = lines;
    k.ListeUnvollstaendig = looksCutOff(lines, schlussZeilenende);
    k.ausKursliste = true;
    return k;
}

// ---- writing ----------------------------------------------------------------------------

QString schuelerzeile(const QString& name, const QStringList& row, int lastField, bool wieGelesen)
{
    QStringList f;
    f << zeilenfeld(name);
    const QStringList weitere = wieGelesen ? weitereFelder(row) : QStringList();
    // A line keeps the fields it holds after lastField (up to the 30th), and the fields after the
    // 30th it held when read with the fields before them.
    int last = weitere.isEmpty() ? lastField : std::max(lastField, kGeleseneFelder);
    for (int c = wieGelesen ? kGeleseneFelder : 0; c > last; --c)
        if (!row.value(c).trimmed().isEmpty()) {
            last = c;
            break;
        }
    for (int c = 2; c <= last; ++c)
        f << zeilenfeld(row.value(c));
    for (const QString& w : weitere)
        f << zeilenfeld(w);
    return f.join(u';');
}

QString text(const QString& header, const QStringList& lines, bool enciphered,
    const QString& lineEnd)
{
    const QString end = enciphered ? QStringLiteral("\r") : lineEnd;
    QString t = header + end;
    for (const QString& l : lines)
        t += l + end;
    return t;
}

QString zwischenablageName(const Kurs& kurs)
{
    // The subject code the windows take the course with; a subject no code is known for: "???".
    const QString fach
        = kurs.Fachkurz.isEmpty() ? gm::HoleFachkuerzel(kurs.Fachnam) : kurs.Fachkurz;
    return kurs.StufeKurz + QString::number(kurs.Hj) + u'-' + kurs.KuA + u' ' + fach + u' '
        + kurs.KursNr + QStringLiteral(" (?" "?).bin");
}

// ---- the save procedure -----------------------------------------------------------------

QString leerText()
{
    return QStringLiteral("Die Liste enthält keine Schüler. Es wurde nichts gesichert.");
}

QStringList namenloseZeilen(const Kurs& kurs)
{
    QStringList out;
    for (int i = 1; i <= kurs.KGroesse && i < kurs.SchDat.size(); ++i) {
        const QStringList& row = kurs.SchDat[i];
        if (!row.value(1).trimmed().isEmpty())
            continue;
        QStringList held;
        for (int c = 2; c < row.size(); ++c)
            if (!row[c].trimmed().isEmpty())
                held << row[c].trimmed();
        if (!held.isEmpty())
            out << QStringLiteral("Zeile %1: %2").arg(i + 1).arg(held.mid(0, 6).join(QStringLiteral(", "))
                       + (held.size() > 6 ? QStringLiteral(", …") : QString()));
    }
    return out;
}

std::optional<Geschrieben> sichern(const Sicherung& s, bool* zusammen)
{
    if (zusammen)
        *zusammen = false;
    // An empty window never overwrites a list with an empty one.
    if (s.zeilen.isEmpty()) {
        Dialogs::msgBox(leerText());
        return std::nullopt;
    }
    // Lines without a name that hold data are named before anything is written.
    if (!s.ohneNamen.isEmpty()
        && Dialogs::ask(QStringLiteral("Diese Zeilen stehen ohne Namen und werden nicht gesichert: ")
                   + s.ohneNamen.join(QStringLiteral("; ")),
               QStringLiteral("Die Tabelle zeigt nur Schüler mit Namen. Mit \"Abbrechen\" bleibt die "
                              "Datei, wie sie ist."),
               { QStringLiteral("Ohne diese Zeilen sichern"), QStringLiteral("Abbrechen") }, 1, 1)
            != QLatin1String("Ohne diese Zeilen sichern"))
        return std::nullopt;
    const bool enc = s.verschluesselt;
    QString proposed;
    if (s.ausZwischenablage) {
        proposed = s.zwischenablageName;
        Dialogs::msgBox(QStringLiteral("Bitte ersetzen Sie beim Sichern '?" "?' in der Klammer "
                                       "durch das Lehrerkürzel und prüfen Sie das Fachkürzel."));
    } else if (!s.vorschlag.isEmpty()) {
        proposed = s.vorschlag;
    } else if (!s.datei.isEmpty()) {
        proposed = QFileInfo(s.datei).fileName();
    }
    if (!proposed.isEmpty())
        gm::FileNameKorrekt(proposed, enc);
    proposed = FileIO::sanitizeFileName(proposed);
    const QString folder
        = s.datei.isEmpty() || s.ordnerStattDatei ? s.ordner : QFileInfo(s.datei).absolutePath();

    // The program asks its own question before an existing file is replaced (below).
    const QString chosen
        = Dialogs::saveFile(QStringLiteral("Sichern Sie die Datei"), proposed, folder, {}, false);
    if (chosen.isEmpty())
        return std::nullopt;
    const QFileInfo ci(chosen);
    QString name = ci.fileName();
    gm::FileNameKorrekt(name, enc);
    const QString target = ci.absolutePath() + u'/' + name;
    const QFileInfo ti(target);
    if (ti.exists() && (ti.isDir() || !ti.isWritable())) {
        Dialogs::msgBox(QStringLiteral("Datei oder Ordner ist schreibgeschützt!"));
        return std::nullopt;
    }
    // Another existing file: asked when it holds anything this save would not write (the dialog
    // asked nothing); a clipboard list is known as it was copied: what changed in the file since
    // is named. Past that question the file counts as chosen.
    if (!s.gelesen.isFile(target) && ti.exists()
        && !mayReplaceForeign(target, s.ausZwischenablage && s.datei.isEmpty() ? s.inDatei : QStringList(),
            s.kopf, s.zeilen, s.studienstufe))
        return std::nullopt;
    // The file this window read: asked only when another window or program changed it since.
    const std::optional<ListDiff::Ueber> u
        = ueberGeaendert(target, s.gelesen, SaveCheck::Target::Chosen, s.inDatei, s.kopf, s.zeilen, s.studienstufe);
    if (!u)
        return std::nullopt;
    const QString kopf = u->zeilen.value(0);
    const QStringList zeilen = u->zeilen.mid(1);
    if (zusammen)
        *zusammen = u->zusammen;
    // A list that looked cut off when it was read is not replaced unasked.
    if (s.unvollstaendig && !s.datei.isEmpty() && ti == QFileInfo(s.datei)) {
        const QString a = Dialogs::ask(
            QStringLiteral("Die Kursliste sah beim Laden unvollständig aus. Wollen Sie die Datei "
                           "trotzdem ersetzen?"),
            QStringLiteral("Schüler, die in der Datei fehlten, fehlen dann auch in der gesicherten "
                           "Liste."),
            { QStringLiteral("Ersetzen"), QStringLiteral("Abbrechen") }, 1, 1);
        if (a != QLatin1String("Ersetzen"))
            return std::nullopt;
    }
    // The other form of the list is that list: one the window did not read is not let go before
    // the program's own question named what it holds (of the list this window read in either
    // form, only what the other side changed in it).
    const QString other = TwinFile::von(target, enc);
    const QStringList vorher = s.gelesen.isFile(target) || s.gelesen.isFile(other) ? s.inDatei : QStringList();
    if (QFileInfo(other).isFile() && !TwinFile::bekannt(target, enc, s.gelesen)
        && !TwinFile::weiterNebenFremder(
            target, other, fremdeAenderungen(other, vorher, s.kopf, s.zeilen, s.studienstufe)))
        return std::nullopt;
    // The question about the other form's twin comes before the write, its deletion after it.
    const TwinFile::Wahl twin = TwinFile::fragen(target, enc, s.gelesen);
    const QString t = text(kopf, zeilen, enc, s.lineEnd);
    const FileIO::WriteResult r
        = enc ? gm::verschluesseln(t, target) : FileIO::writeText(target, t, QStringLiteral("UTF-8"));
    if (!r) {
        Dialogs::msgBox(QStringLiteral("Die Kursliste konnte nicht gesichert werden. ") + r.kept(),
            r.message);
        return std::nullopt;
    }
    TwinFile::nachSchreiben(twin);
    return Geschrieben { target, r };
}

} // namespace CourseList
