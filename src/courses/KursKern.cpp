#include "courses/KursKern.h"

#include "app/WindowHelpers.h"
#include "core/Cipher.h"
#include "core/CourseLoad.h"
#include "core/globalsModule.h"

#include <QFileInfo>

namespace gm = globalsModule;

namespace KursKern {

namespace {
Kurs* s_ziel = nullptr;

QVector<QStringList>& table() { return s_ziel ? s_ziel->SchDat : gm::SchDat; }
} // namespace

Ziel::Ziel(Kurs* kurs)
    : m_vorher(s_ziel)
{
    if (kurs) {
        // The table keeps the shape of the program-wide one.
        kurs->SchDat.resize(gm::SchDatRows);
        for (QStringList& row : kurs->SchDat)
            while (row.size() < gm::SchDatCols)
                row << QString();
    }
    s_ziel = kurs;
}

Ziel::~Ziel() { s_ziel = m_vorher; }

Kurs lies()
{
    Kurs k = s_ziel ? *s_ziel : Kurs::fromGlobals();
    // The number the list's file name gives stands between blanks; a list without one
    // leaves only a blank.
    k.KursNr = k.KursNr.trimmed();
    return k;
}

void schreib(const Kurs& k)
{
    if (s_ziel) {
        Kurs& z = *s_ziel;
        for (auto [to, from] : { std::pair { &z.StuPlan, &k.StuPlan }, { &z.Schulform, &k.Schulform },
                 { &z.StufeKurz, &k.StufeKurz }, { &z.stufe, &k.stufe }, { &z.Fachnam, &k.Fachnam },
                 { &z.Fachkurz, &k.Fachkurz }, { &z.KuA, &k.KuA }, { &z.KursNr, &k.KursNr },
                 { &z.KursNam, &k.KursNam }, { &z.LehrerNam, &k.LehrerNam },
                 { &z.Lehrerkurz, &k.Lehrerkurz }, { &z.schulekurz, &k.schulekurz } })
            *to = *from;
        z.sem = k.sem;
        z.SEKI = k.SEKI;
        z.KursNiveau = k.KursNiveau;
        z.WoSt = k.WoSt;
        return;
    }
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
    if (s_ziel) {
        s_ziel->KopfzeileGelesen = header;
        s_ziel->ListeUnvollstaendig = false;
        s_ziel->ausKursliste = true;
        return;
    }
    gm::KopfzeileGelesen = header;
    gm::ListeUnvollstaendig = false;
    gm::KursAusKursliste = true;
}

int kGroesse() { return s_ziel ? s_ziel->KGroesse : gm::KGroesse; }
void setKGroesse(int n)
{
    (s_ziel ? s_ziel->KGroesse : gm::KGroesse) = n;
}

QString cell(int row, int col)
{
    if (row < 0 || row >= table().size())
        return {};
    return table()[row].value(col);
}

void setCell(int row, int col, const QString& text)
{
    if (row < 0 || row >= table().size())
        return;
    QStringList& r = table()[row];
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

void windowToCenter(QWidget* w) { WindowHelpers::WindowToCenter(w); }

} // namespace KursKern
