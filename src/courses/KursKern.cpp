#include "courses/KursKern.h"

#include "app/WindowHelpers.h"
#include "core/globalsModule.h"

#include <QFileInfo>

namespace gm = globalsModule;

namespace KursKern {

Kopf lies()
{
    Kopf k;
    k.Schulform = gm::Schulform;
    k.sem = gm::sem;
    k.StufeKurz = gm::StufeKurz;
    k.stufe = gm::stufe;
    k.SEKI = gm::SEKI;
    k.KuA = gm::KuA;
    k.KursNiveau = gm::KursNiveau;
    k.Fachnam = gm::Fachnam;
    k.Fachkurz = gm::Fachkurz;
    // The number the list's file name gives stands between blanks; a list without one
    // leaves only a blank.
    k.KursNr = gm::KursNr.trimmed();
    k.KursNam = gm::KursNam;
    k.LehrerNam = gm::LehrerNam;
    k.Lehrerkurz = gm::Lehrerkurz;
    k.WoSt = gm::WoSt;
    k.StuPlan = gm::StuPlan;
    k.KlausAnz = gm::KlausAnz;
    k.GewKlaus1 = gm::GewKlaus1;
    k.GewKlaus2 = gm::GewKlaus2;
    k.GewichtLfkKl = gm::GewichtLfkKl;
    k.GewHj = gm::GewHj;
    k.GewPrfg = gm::GewPrfg;
    k.Thema = gm::Thema;
    k.WostSum = gm::WostSum;
    k.ArtBerechn = gm::ArtBerechn;
    k.schulekurz = gm::schulekurz;
    return k;
}

void schreib(const Kopf& k)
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

int kGroesse() { return gm::KGroesse; }
void setKGroesse(int n) { gm::KGroesse = n; }
int tableRows() { return int(gm::SchDat.size()) - 1; }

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
