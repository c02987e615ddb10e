// Replacing the program-wide course, counted once per replacement.
#include "core/CurrentCourse.h"

#include "core/ShownCourse.h"
#include "core/globalsModule.h"

#include <QDir>
#include <QFileInfo>

namespace gm = globalsModule;

namespace
{
QString s_datei;
FileStamp s_gelesen;
CurrentCourse::Herkunft s_herkunft = CurrentCourse::Herkunft::Keine;
QString s_codierung = QStringLiteral("UTF-8");
QString s_liste; // the list a course of names came from
bool s_verschluesselt = true;

// The list names that follow the course's file (the names proposed for its half-year and test
// lists): none for a course without a file.
void setzeListennamen(const QString& datei)
{
    const QFileInfo fi(datei);
    const QString name = datei.isEmpty() ? QString() : fi.fileName();
    gm::HjDateiname = name.isEmpty() ? QString() : QStringLiteral("H-") + name;
    gm::KlausurDateiname = QStringList(6);
    if (!name.isEmpty())
        for (int n = 1; n <= 4; ++n)
            gm::KlausurDateiname[n] = QStringLiteral("A%1-").arg(n) + name;
}

void setze(const Kurs& k, const QString& datei, const FileStamp& gelesen, CurrentCourse::Herkunft h,
    const QString& codierung = QStringLiteral("UTF-8"), const QString& liste = {})
{
    // A clipboard list leaves the names of the list file loaded last.
    if (h != CurrentCourse::Herkunft::Zwischenablage)
        setzeListennamen(datei);
    k.toGlobals();
    s_datei = datei.isEmpty() ? QString() : QDir::fromNativeSeparators(datei);
    s_gelesen = datei.isEmpty() ? FileStamp() : gelesen;
    s_herkunft = h;
    s_codierung = codierung;
    s_liste = liste.isEmpty() ? QString() : QDir::fromNativeSeparators(liste);
    // A course without a file keeps the form of the list before (enciphered at start-up).
    if (!datei.isEmpty())
        s_verschluesselt = datei.endsWith(QLatin1String(".bin"), Qt::CaseInsensitive);
    else if (h == CurrentCourse::Herkunft::Zwischenablage)
        s_verschluesselt = false;
    // pfad names the list file last read or written; the file dialogs start beside it.
    if (!datei.isEmpty())
        gm::pfad = QDir::toNativeSeparators(datei);
    ShownCourse::neuerStand();
}
} // namespace

namespace CurrentCourse
{

void ausDatei(const Kurs& k, const QString& datei, const FileStamp& gelesen, const QString& codierung)
{
    setze(k, datei, gelesen, Herkunft::Datei, codierung);
}

void ausZwischenablage(const Kurs& k) { setze(k, {}, {}, Herkunft::Zwischenablage); }

void ohneDatei(const Kurs& k, const QString& liste)
{
    setze(k, {}, {}, Herkunft::Keine, QStringLiteral("UTF-8"), liste);
}

void leeren() { leeren(gm::SEKI); }

void leeren(bool seki)
{
    Kurs k = Kurs::fromGlobals();
    k.KGroesse = 0;
    k.SEKI = seki;
    setze(k, {}, {}, Herkunft::Keine);
}

void gesichert(const Kurs& k, const QString& datei, const FileStamp& stamp)
{
    setze(k, datei, stamp, Herkunft::Datei);
}

QString datei() { return s_datei; }
QString liste() { return s_liste; }

FileStamp gelesen() { return s_gelesen; }

Herkunft herkunft() { return s_herkunft; }

QString codierung() { return s_codierung; }

bool verschluesselt() { return s_verschluesselt; }

void setzeAnfangsform(bool verschluesselt) { s_verschluesselt = verschluesselt; }

} // namespace CurrentCourse
