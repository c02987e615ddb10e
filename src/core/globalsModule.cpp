/*
 * Defines the program-wide state as plain namespace variables that callers read and write
 * directly, with no locking or change notice. Tables and lists get their full size at start-up, so
 * code can index them without appending first. Values kept elsewhere join the test reset by
 * registering a callback through resetWith, which resetAllForTests runs after its own resets.
 */
#include "core/globalsModule.h"

#include "core/Grades.h"
#include "core/CurrentCourse.h"

#include <vector>

namespace globalsModule {

namespace {
// Builds rows times cols empty texts, so a cell such as [71][31] of a 72 by 32 table can be
// assigned at once.
QVector<QStringList> table(int rows, int cols)
{
    return QVector<QStringList>(rows, QStringList(cols));
}
} // namespace

QString Schulform;
int sem = 0;
int Hj = 0;
QString StufeKurz;
QString stufe;
bool SEKI = false;
bool VoJa = false;
bool vorstuf = false;
QString KuA;
int KursNiveau = 0;
QString KursNam;
QString Fachnam;
QString Fachkurz;
QString KursNr;
QString LehrerNam;
QString Lehrerkurz;
int WoSt = 0;
QString StuPlan;
int KlausAnz = 0;
int KlausAnz2 = 0;
QString GewKlaus1;
QString GewKlaus2;
QString GewichtLfkKl;
QString GewHj;
QString GewPrfg;
QString Thema;
QString WostSum;
int WostSum1 = 0;
int WostSum2 = 0;
int ArtBerechn = 0;
QString schulekurz;
bool hjversetzt = false;
bool pruefung = false;
QString Tutor;

// Student i stands in row i, counted from 1; with 72 rows that leaves room for 71 students.
QVector<QStringList> SchDat = table(SchDatRows, SchDatCols);
int KGroesse = 0;

QString KopfzeileGelesen;
QStringList ZeilenGelesen;
QString ZeilenendeGelesen;
bool ListeUnvollstaendig = false;
bool KursAusKursliste = false;

QString HjDateiname;
QStringList KlausurDateiname = QStringList(6);
QString pfad;


QString PfadNoten;
QString PfadNotenSEKII;
QString PfadHj;
QString PfadKlausur;
QString PfadFehlz;
QString PfadKomp;
QString PfadAbitur;
QString PfadPoP;
QString PfadPruefnoten;
QString PfadStandard;
QString PfadProgrammordner;
QString ProgrammOrdner;
QString DBPfad;
QString KompFolder;
QString OrdnSchKomp;
QString PoPFolder;
bool pref = false;
bool updatesuchen = false;
int frueher = 0;
QString Listenschluessel = QString::fromLatin1(ListenschluesselStandard);

bool verschluesseltAnm = false;
bool clip = false;
bool start = false;
bool prneu = false;
bool windowisopen = false;
bool SchuleInfo = false;

QString Schuljahr;
int Jahr = 0;
QStringList Faecher = QStringList(26);
Database TermineDB;

namespace
{
// The list is a local static, created on first use, so a static initializer in another source file
// can register before this file's globals are constructed.
std::vector<void (*)()>& resets()
{
    static std::vector<void (*)()> r;
    return r;
}
} // namespace

// Stores the pointer without a check for null or duplicates: one registered twice runs twice per
// reset.
void resetWith(void (*reset)()) { resets().push_back(reset); }

void resetAllForTests()
{
    // The loop goes over addresses so that the globals themselves change, not copies; a new text
    // global has to be added here by hand.
    for (QString* s :
         {&Schulform, &StufeKurz, &stufe, &KuA, &KursNam, &Fachnam, &Fachkurz, &KursNr, &LehrerNam,
          &Lehrerkurz, &StuPlan, &GewKlaus1, &GewKlaus2, &GewichtLfkKl, &GewHj, &GewPrfg, &Thema,
          &WostSum, &schulekurz, &Tutor, &HjDateiname,
          &pfad, &PfadNoten, &PfadNotenSEKII, &PfadHj,
          &PfadKlausur, &PfadFehlz, &PfadKomp, &PfadAbitur, &PfadPoP, &PfadPruefnoten,
          &PfadStandard, &PfadProgrammordner, &ProgrammOrdner, &DBPfad, &KompFolder, &OrdnSchKomp,
          &PoPFolder, &Schuljahr})
        s->clear();
    for (int* i : {&sem, &Hj, &KursNiveau, &WoSt, &KlausAnz, &KlausAnz2, &WostSum1, &WostSum2,
                   &ArtBerechn, &KGroesse, &frueher, &Jahr})
        *i = 0;
    for (bool* b : {&SEKI, &VoJa, &vorstuf, &hjversetzt, &pruefung, &pref, &updatesuchen,
                    &verschluesseltAnm, &clip, &start, &prneu,
                    &windowisopen, &SchuleInfo})
        *b = false;
    // Set apart from the texts above because its start value is not empty.
    Listenschluessel = QString::fromLatin1(ListenschluesselStandard);
    KopfzeileGelesen.clear();
    ZeilenGelesen.clear();
    ZeilenendeGelesen.clear();
    ListeUnvollstaendig = false;
    // Rebuilt rather than cleared: an empty table would make the next SchDat[row][column] run out
    // of range.
    SchDat = table(SchDatRows, SchDatCols);
    KlausurDateiname = QStringList(6);
    Faecher = QStringList(26);
    TermineDB.close();
    CurrentCourse::leeren();
    CurrentCourse::setzeAnfangsform(false);
    // Callbacks run last, in order of registration, and must not call resetWith, since growing the
    // vector would invalidate this loop.
    for (void (*reset)() : resets())
        reset();
}

} // namespace globalsModule
