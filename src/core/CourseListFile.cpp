// The one reader of a course list file.
#include "core/CourseListFile.h"

#include "core/Cipher.h"
#include "core/KeptList.h"
#include "core/ListDiff.h"
#include "core/ListFile.h"

#include "platform/Dialogs.h"
#include "platform/FileIO.h"
#include "platform/PickedEncoding.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace CourseList
{

namespace
{
// The course list that file holds as bytes.
Datei leseBytes(const QString& file, const QByteArray& bytes, const QString& pick, const Kurs& vorher)
{
    Datei d;
    bool ok = false;
    const QFileInfo info(file);
    const QString where = QDir::toNativeSeparators(file);
    // The stamp is taken from the same bytes that are parsed below, so stamp and lines describe
    // one reading. It is set before the first early return, so a Datei that is turned down carries
    // it too.
    d.stamp = FileStamp::ofBytes(file, bytes);
    // The name's ending alone picks the branch, in either case (".BIN" counts too); the content is
    // not consulted.
    d.verschluesselt = info.fileName().endsWith(QLatin1String(".bin"), Qt::CaseInsensitive);
    QStringList lines;
    bool ended = true;
    if (d.verschluesselt) {
        bool geendet = false;
        const QString text = globalsModule::EntschluesselnBytes(bytes, &ok, &geendet);
        if (!ok) {
            d.meldung = QStringLiteral("Die Datei lässt sich nicht entschlüsseln: Sie ist "
                                       "beschädigt oder mit einem anderen Schlüssel verschlüsselt.");
            d.erklaerung = where;
            return d;
        }
        // a control character pasted into a field of the enciphered list is named, not read
        const Encodings::ListText controls = Encodings::withControlsNamed(text);
        d.meldung = controls.message(info.fileName());
        lines = cipherLines(controls.text);
        // the deciphered text keeps no final line end: the bytes tell whether it ended
        ended = geendet;
    } else {
        const PickedEncoding::Text t = PickedEncoding::decode(bytes, pick);
        if (t.refused()) {
            d.refusal = Refusal::NoList;
            d.meldung = refusalText(Refusal::NoList, false);
            d.erklaerung = t.message(info.fileName(), pick);
            return d;
        }
        d.meldung = t.message(info.fileName(), pick);
        // Set for a plain list alone. An enciphered one needs no such value, since text() ends its
        // lines with a carriage return whatever lineEnd says.
        d.zeilenende = KeptList::lineEndOf(t.text);
        lines = plainLines(t.text);
        // Asked of the text, not of the lines: plainLines drops the empty piece after a final line
        // end, so "a;b\n" and "a;b" give the same lines and looksCutOff could not tell them apart.
        ended = endetMitZeilenende(t.text);
    }
    // Must come before lies(): check() also shortens lines, dropping blank ones at the end beyond
    // the table's rows, which leseSchueler would otherwise count as student lines.
    d.refusal = check(lines);
    if (d.refusal == Refusal::None) {
        // leseSchueler throws std::out_of_range when a filled line has no row in SchDat. Caught
        // here, it becomes the same refusal check() gives for too many lines.
        try {
            d.kurs = lies(lines, info.fileName(), vorher, ended);
        } catch (const std::exception&) {
            d.refusal = Refusal::TooMany;
        }
    }
    if (d.refusal != Refusal::None) {
        // Replaces a message the decoding may have left above. lines may be empty here, hence
        // value(0) below, which then yields an empty string.
        d.meldung = refusalText(d.refusal, false);
        d.erklaerung = ListFile::pruefungsListe(lines.value(0))
            ? QStringLiteral("Die Datei ist eine Prüfungsliste oder eine Liste des schriftlichen "
                             "Abiturs.\n") + where
            : where;
        return d;
    }
    // The lines as check() left them, header first: the form the ListDiff calls below compare and
    // merge.
    d.zeilen = lines;
    d.kurs.ZeilenendeGelesen = d.zeilenende;
    // Set last, once every step has passed. Callers test it before they use kurs or zeilen.
    d.gelesen = true;
    return d;
}
} // namespace

// A path that is no regular file leaves ok false and so ends like a failed read, in nichtLesbar.
// Bytes that were read but hold no course list are reported by leseBytes through refusal and
// meldung instead.
Datei leseDatei(const QString& file, const QString& pick, const Kurs& vorher)
{
    bool ok = false;
    const QByteArray bytes = QFileInfo(file).isFile() ? FileIO::readBytes(file, &ok) : QByteArray();
    if (!ok) {
        Datei d;
        d.nichtLesbar = true;
        return d;
    }
    return leseBytes(file, bytes, pick, vorher);
}

// Parses the bytes handed in instead of opening the file again. k serves as the course before, so
// what a list cannot name (SEKI, VoJa, KlausAnz2) carries over through geleert.
Zurueck zurueckGelesen(const QString& file, const QByteArray& written, const Kurs& k)
{
    // The program writes UTF-8 (or enciphers), so the pick does not matter here.
    const Datei back = leseBytes(file, written, QStringLiteral("UTF-8"), k);
    // If the bytes do not parse, the caller keeps its course unchanged, yet still gets the stamp
    // of what was written.
    if (!back.gelesen)
        return { k, FileStamp::ofBytes(file, written) };
    Zurueck z { back.kurs, back.stamp };
    z.kurs.ListeUnvollstaendig = k.ListeUnvollstaendig; // the program wrote it whole
    z.kurs.KlausAnz = k.KlausAnz; // the saver's count, which no load reads
    return z;
}

} // namespace CourseList

namespace CourseList
{

// Gives the names under which a question lists changed fields. Both functions count from 0, so
// index 2 of the header is its third field, "Stufe". An index without a name yields an empty
// string.
ListDiff::Felder felder(bool studienstufe)
{
    ListDiff::Felder f;
    f.kopf = [](int, int i) -> QString {
        static const char* const namen[] = { "Schulform", "Halbjahr", "Stufe", "Kursart",
            "Kursniveau", "Kursname", "Lehrer", "Wochenstunden", "Stundenplan",
            "Anzahl der Klausuren", "Gewichtung der Klausuren 1. Halbjahr",
            "Gewichtung der Klausuren 2. Halbjahr", "Gewichtung schriftlich : mündlich",
            "Gewichtung der Halbjahre", "Gewichtung der Prüfung", "Thema", "Wochenstunden gesamt",
            "Berechnungsart", "Schulkürzel" };
        return i >= 0 && i < int(std::size(namen)) ? QString::fromUtf8(namen[i]) : QString();
    };
    f.feld = [studienstufe](int i) -> QString {
        if (i == 1)
            return QStringLiteral("Klasse");
        // fields 4 to 14 of one half-year (or of the Studienstufe's semester)
        const auto halbjahr = [](int k, const QString& hj) -> QString {
            // k indexes this table unchecked and must stay within 0 to 10. The first half-year
            // uses all eleven names; the second stops at k = 9, as its Kursniveau is index 24
            // below. Index 6 gives "Arbeit 1 1. Halbjahr", index 17 gives "Arbeit 1 2. Halbjahr".
            static const char* const namen[] = { "Fehlstunden", "unentschuldigt", "Verspätungen",
                "Arbeit 1", "Arbeit 2", "Arbeit 3", "Arbeit 4", "schriftlich", "mündlich", "Note",
                "Kursniveau" };
            const QString n = QString::fromUtf8(namen[k]);
            return hj.isEmpty() ? n : n + u' ' + hj;
        };
        // The Studienstufe has a single block of fields, so this branch returns in every case and
        // the half-year names below are not reached: index 6 is "Klausur 1", index 14 has no name.
        if (studienstufe) {
            if (i >= 3 && i <= 13) {
                static const char* const namen[] = { "Fehlstunden", "unentschuldigt", "Verspätungen",
                    "Klausur 1", "Klausur 2", "Klausur 3", "Klausur 4", "schriftlich", "mündlich",
                    "Punkte", "Kursniveau" };
                return QString::fromUtf8(namen[i - 3]);
            }
            return {};
        }
        if (i >= 3 && i <= 13)
            return halbjahr(i - 3, QStringLiteral("1. Halbjahr"));
        if (i >= 14 && i <= 23)
            return halbjahr(i - 14, QStringLiteral("2. Halbjahr"));
        switch (i) {
        case 24: return QStringLiteral("Kursniveau 2. Halbjahr");
        case 25: return QStringLiteral("Jahresnote");
        case 26: return QStringLiteral("Prüfungsnote");
        case 27: return QStringLiteral("Gesamtnote");
        default: return {};
        }
    };
    return f;
}

// An unreadable file yields one entry, not an empty list, because mayReplaceForeign takes an empty
// list as leave to replace without a question.
QStringList fremdeAenderungen(const QString& file, const QStringList& vorher, const QString& kopf,
    const QStringList& zeilen, bool studienstufe)
{
    // An empty Kurs is enough as the course before, since only the lines of the result are used.
    const Datei d = leseDatei(file, QStringLiteral("UTF-8"), Kurs());
    if (!d.gelesen)
        return { QStringLiteral("Die Datei ist keine lesbare Kursliste.") };
    return ListDiff::fremdeAenderungen(vorher, d.zeilen, QStringList { kopf } + zeilen, felder(studienstufe));
}

bool mayReplaceForeign(const QString& target, const QStringList& vorher, const QString& kopf,
    const QStringList& zeilen, bool studienstufe)
{
    const QStringList l = fremdeAenderungen(target, vorher, kopf, zeilen, studienstufe);
    // The last argument tells askNaming whether an earlier reading was there to compare with.
    return l.isEmpty() || ListDiff::askNaming(SaveCheck::foreignText(target), target, l, !vorher.isEmpty());
}

std::optional<ListDiff::Ueber> ueberGeaendert(const QString& target, const FileStamp& read, SaveCheck::Target how,
    const QStringList& vorher, const QString& kopf, const QStringList& zeilen, bool studienstufe)
{
    // the file read once for the question and the merge
    return ListDiff::ueberGeaendert(target, read, how, vorher,
        [&]() -> std::optional<QStringList> {
            const Datei d = QFileInfo::exists(target) ? leseDatei(target, QStringLiteral("UTF-8"), Kurs()) : Datei();
            if (!d.gelesen)
                return std::nullopt;
            return d.zeilen;
        },
        QStringList { kopf } + zeilen, felder(studienstufe), QStringLiteral("Die Datei ist keine lesbare Kursliste."));
}

} // namespace CourseList
