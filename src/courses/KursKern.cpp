#include "courses/KursKern.h"

#include "app/WindowHelpers.h"
#include "core/globalsModule.h"

#include <QFileInfo>

namespace gm = globalsModule;

namespace KursKern {

Kurs lies()
{
    Kurs k = Kurs::fromGlobals();
    // The number the list's file name gives stands between blanks; a list without one
    // leaves only a blank.
    k.KursNr = k.KursNr.trimmed();
    return k;
}

void schreib(const Kurs& k)
{
    gm::StuPlan = k.StuPlan;
    gm::Schulform = k.Schulform;
    gm::sem = k.sem;
    gm::StufeKurz = k.StufeKurz;
    gm::stufe = k.stufe;
    gm::SEKI = k.SEKI;
    gm::Fachnam = k.Fachnam;
    gm::Fachkurz = k.Fachkurz;
    gm::KuA = k.KuA;
    gm::KursNiveau = k.KursNiveau;
    gm::KursNr = k.KursNr;
    gm::KursNam = k.KursNam;
    gm::LehrerNam = k.LehrerNam;
    gm::Lehrerkurz = k.Lehrerkurz;
    gm::WoSt = k.WoSt;
    gm::schulekurz = k.schulekurz;
}

void gesichert(const QString& header)
{
    gm::KopfzeileGelesen = header;
    gm::ListeUnvollstaendig = false;
    gm::KursAusKursliste = true;
}

int kGroesse() { return gm::KGroesse; }
void setKGroesse(int n)
{
    gm::KGroesse = n;
}

QString cell(int row, int col)
{
    if (row < 0 || row >= gm::SchDat.size())
        return {};
    return gm::SchDat[row].value(col);
}

void setCell(int row, int col, const QString& text)
{
    if (row < 0 || row >= gm::SchDat.size())
        return;
    QStringList& r = gm::SchDat[row];
    while (r.size() <= col)
        r << QString();
    r[col] = text;
}

QString faecher(int i) { return gm::Faecher.value(i); }

bool leseDaten(const QString& encoding) { return gm::LeseDaten(encoding, QString()); }

QString kursDatei()
{
    if (gm::clipIn)
        return {};
    const QFileInfo fi(gm::pfad);
    return !gm::pfad.isEmpty() && fi.isFile() ? fi.absoluteFilePath() : QString();
}

QString pfadOrdner()
{
    if (gm::pfad.isEmpty())
        return {};
    const QFileInfo fi(gm::pfad);
    return fi.isDir() ? fi.absoluteFilePath() : fi.absolutePath();
}

QString fileNameKorrekt(const QString& name, bool enciphered)
{
    QString n = name;
    gm::FileNameKorrekt(n, enciphered);
    return n;
}

void windowToCenter(QWidget* w) { gm::WindowToCenter(w); }

} // namespace KursKern
