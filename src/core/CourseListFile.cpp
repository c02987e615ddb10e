// The one reader of a course list file.
#include "core/CourseListFile.h"

#include "core/Cipher.h"
#include "core/KeptList.h"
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
        const QString text = globalsModule::EntschluesselnBytes(bytes, &ok);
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
        ended = endetMitZeilenende(controls.text);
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

namespace
{
QStringList felder(const QString& line)
{
    QStringList f = line.split(u';');
    for (QString& x : f)
        x = x.trimmed();
    return f;
}

QString kurz(const QString& v) { return v.size() > 20 ? v.left(20) + QStringLiteral("…") : v; }
} // namespace

QStringList nurInDatei(const QString& file, const QString& kopf, const QStringList& zeilen)
{
    const Datei d = leseDatei(file, QStringLiteral("UTF-8"), Kurs());
    if (!d.gelesen)
        return { QStringLiteral("Die Datei ist keine lesbare Kursliste.") };
    QStringList out;
    // Header fields the save writes differently or not at all.
    const QStringList fk = felder(d.zeilen.value(0)), wk = felder(kopf);
    QStringList kopfFelder;
    for (int i = 0; i < fk.size(); ++i)
        if (!fk[i].isEmpty() && fk[i] != wk.value(i))
            kopfFelder << QStringLiteral("Feld %1 \"%2\"").arg(i + 1).arg(kurz(fk[i]));
    // Students by name; of a student in both, the fields the save writes differently.
    QHash<QString, QStringList> mine;
    for (const QString& z : zeilen) {
        const QStringList f = felder(z);
        if (!f.value(0).isEmpty() && !mine.contains(f[0].toLower()))
            mine.insert(f[0].toLower(), f);
    }
    QStringList fehlen, eintraege;
    for (int r = 1; r < d.zeilen.size(); ++r) {
        const QStringList f = felder(d.zeilen[r]);
        const QString name = f.value(0);
        bool data = false;
        for (int c = 1; c < f.size() && !data; ++c)
            data = !f[c].isEmpty();
        if (name.isEmpty()) {
            if (data)
                fehlen << QStringLiteral("Zeile %1").arg(r + 1);
            continue;
        }
        const auto it = mine.constFind(name.toLower());
        if (it == mine.constEnd()) {
            fehlen << name;
            continue;
        }
        QStringList cols;
        for (int c = 1; c < f.size(); ++c)
            if (!f[c].isEmpty() && f[c] != it->value(c))
                cols << QString::number(c + 1);
        if (!cols.isEmpty())
            eintraege << QStringLiteral("%1 (Feld %2)").arg(name, cols.join(QStringLiteral(", ")));
    }
    if (!fehlen.isEmpty())
        out << QStringLiteral("Schüler: ") + fehlen.join(QStringLiteral("; "));
    if (!eintraege.isEmpty())
        out << QStringLiteral("Noten und Einträge: ") + eintraege.join(QStringLiteral("; "));
    if (!kopfFelder.isEmpty())
        out << QStringLiteral("Kopfzeile: ") + kopfFelder.join(QStringLiteral(", "));
    return out;
}

namespace
{
// Asks frage over target, naming what it holds that the save would not write (lost).
bool askNaming(const QString& frage, const QString& target, const QStringList& lost)
{
    return Dialogs::ask(frage,
               QStringLiteral("In der Datei steht, was dieses Fenster nicht sichert:\n%1\nBeim "
                              "Ersetzen geht das verloren. Mit \"Abbrechen\" bleibt die Datei, wie "
                              "sie ist.\n%2")
                   .arg(lost.join(u'\n'), QDir::toNativeSeparators(target)),
               { QStringLiteral("Ersetzen"), QStringLiteral("Abbrechen") }, 1, 1)
        == QLatin1String("Ersetzen");
}
} // namespace

bool mayReplaceForeign(const QString& target, const QString& kopf, const QStringList& zeilen)
{
    const QStringList lost = nurInDatei(target, kopf, zeilen);
    return lost.isEmpty() || askNaming(SaveCheck::foreignText(target), target, lost);
}

bool mayReplaceChanged(const QString& target, const QString& kopf, const QStringList& zeilen)
{
    if (!QFileInfo::exists(target))
        return Dialogs::ask(SaveCheck::changedQuestion(target),
                   QStringLiteral("Mit \"Abbrechen\" bleibt alles, wie es ist.\n%1")
                       .arg(QDir::toNativeSeparators(target)),
                   { QStringLiteral("Ersetzen"), QStringLiteral("Abbrechen") }, 1, 1)
            == QLatin1String("Ersetzen");
    const QStringList lost = nurInDatei(target, kopf, zeilen);
    return lost.isEmpty() || askNaming(SaveCheck::changedQuestion(target), target, lost);
}

} // namespace CourseList
