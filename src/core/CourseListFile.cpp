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

Datei leseDatei(const QString& file, const QString& pick, const Kurs& vorher)
{
    Datei d;
    const QFileInfo info(file);
    const QString where = QDir::toNativeSeparators(file);
    bool ok = false;
    const QByteArray bytes = info.isFile() ? FileIO::readBytes(file, &ok) : QByteArray();
    if (!ok) {
        d.nichtLesbar = true;
        return d;
    }
    d.stamp = FileStamp::ofBytes(file, bytes);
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
        d.zeilenende = KeptList::lineEndOf(t.text);
        lines = plainLines(t.text);
        ended = endetMitZeilenende(t.text);
    }
    d.refusal = check(lines);
    if (d.refusal == Refusal::None) {
        try {
            d.kurs = lies(lines, info.fileName(), vorher, ended);
        } catch (const std::exception&) {
            d.refusal = Refusal::TooMany;
        }
    }
    if (d.refusal != Refusal::None) {
        d.meldung = refusalText(d.refusal, false);
        d.erklaerung = ListFile::pruefungsListe(lines.value(0))
            ? QStringLiteral("Die Datei ist eine Prüfungsliste oder eine Liste des schriftlichen "
                             "Abiturs.\n") + where
            : where;
        return d;
    }
    d.zeilen = lines;
    d.kurs.ZeilenendeGelesen = d.zeilenende;
    d.gelesen = true;
    return d;
}

Zurueck zurueckGelesen(const QString& file, const Kurs& k)
{
    // The program writes UTF-8 (or enciphers), so the pick does not matter here.
    const Datei back = leseDatei(file, QStringLiteral("UTF-8"), k);
    if (!back.gelesen)
        return { k, FileStamp::of(file) };
    Zurueck z { back.kurs, back.stamp };
    z.kurs.ListeUnvollstaendig = k.ListeUnvollstaendig; // the program wrote it whole
    z.kurs.KlausAnz = k.KlausAnz; // the saver's count, which no load reads
    return z;
}

} // namespace CourseList

namespace CourseList
{

QStringList nurInDatei(const QString& file, const QString& kopf, const QStringList& zeilen)
{
    const Datei d = leseDatei(file, QStringLiteral("UTF-8"), Kurs());
    if (!d.gelesen)
        return { QStringLiteral("Die Datei ist keine lesbare Kursliste.") };
    return ListDiff::nurInDatei(d.zeilen, 1, QStringList { kopf } + zeilen);
}

bool mayReplaceForeign(const QString& target, const QString& kopf, const QStringList& zeilen)
{
    const QStringList lost = nurInDatei(target, kopf, zeilen);
    return lost.isEmpty() || ListDiff::askNaming(SaveCheck::foreignText(target), target, lost);
}

bool mayReplaceChanged(const QString& target, const QString& kopf, const QStringList& zeilen)
{
    return ListDiff::mayReplaceChanged(target, [&] { return nurInDatei(target, kopf, zeilen); });
}

} // namespace CourseList
