#pragma once
// Program-wide state of the current course and the helpers every window shares.
// File references are absolute native paths held as text; the empty text means "none".
#include "platform/Database.h"
#include "platform/FileIO.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QVector>
#include <exception>
#include <functional>

namespace globalsModule {

// ---- Course header ----
extern QString Schulform;
extern int sem;
extern int Hj;
extern QString StufeKurz;
extern QString stufe;
extern bool SEKI;
extern bool VoJa;
extern bool vorstuf;
extern QString KuA;
extern int KursNiveau;
extern QString KursNam;
extern QString Fachnam;
extern QString Fachkurz;
extern QString KursNr;
extern QString LehrerNam;
extern QString Lehrerkurz;
extern int WoSt;
extern QString StuPlan;
extern int KlausAnz;
extern int KlausAnz2;
extern QString GewKlaus1;
extern QString GewKlaus2;
extern QString GewichtLfkKl;
extern QString GewHj;
extern QString GewPrfg;
extern QString Thema;
extern QString WostSum;
extern int WostSum1;
extern int WostSum2;
extern int ArtBerechn;
extern QString schulekurz;
extern bool hjversetzt;
extern bool pruefung;
extern QString Tutor;

// ---- Student table ----
constexpr int SchDatRows = 72;    // rows 0..71
constexpr int SchDatCols = 32;    // columns 0..31
constexpr int MaxStudents = SchDatRows - 1; // student lines a list may hold
extern QVector<QStringList> SchDat; // SchDat[row][column]
extern int KGroesse;

// ---- List file names of the current course ----
extern QString NotendateiName;
extern QString HjDateiname;
extern QStringList KlausurDateiname; // 0..5, elements 1..4 used
extern QString Klausurdateinam;
extern QString Dateiname;
extern QString pfad;     // course list file loaded or saved last (or a folder before a dialog)
extern QString Ordner;   // folder of the list file of the window in use
extern QString absfile;  // list file the next window shall load
extern QString showitem; // folder or file chosen in the list browser

// ---- Hand-over between class test, assessment texts and half-year list ----
extern QStringList AufgNamen;           // 0..10
extern QVector<int> AufgPunkte;         // 0..11
extern QVector<QStringList> KlausurDaten; // rows 0..41, columns 0..12
extern QVector<QStringList> Bemtexte;     // rows 0..41, columns 0..12
extern int SchNummer;
extern int PSumme;
extern int sum;
extern QVector<QStringList> HjDaten;      // rows 0..41, columns 0..16

// ---- Folders and settings ----
extern QString PfadNoten;
extern QString PfadNotenSEKII;
extern QString PfadHj;
extern QString PfadKlausur;
extern QString PfadFehlz;
extern QString PfadKomp;
extern QString PfadAbitur;
extern QString PfadPoP;
extern QString PfadPruefnoten;
extern QString PfadStandard;
extern QString PfadProgrammordner;
extern QString ProgrammOrdner;
extern QString DBPfad;
extern QString KompFolder;
extern QString OrdnSchKomp;
extern QString PoPFolder;
extern bool pref;
extern bool updatesuchen;
extern int frueher;
// Key of the enciphered list files. Kept as a setting so it is not spread through the code;
// it must stay the same for files to remain exchangeable. Not stored in the preferences file.
extern QString Listenschluessel;
inline constexpr const char* ListenschluesselStandard = "K7pw";

// ---- Flags and window state ----
// There is no program-wide saved flag: each window keeps its own.
extern bool verschluesselt;
extern bool verschluesseltAnm;
extern bool clip;
extern bool clipIn;
extern bool start;
extern bool prneu;
extern bool windowisopen;
extern bool SchuleInfo;
extern QString SchuelerName;

// ---- School year and shared resources ----
extern QString Schuljahr;
extern int Jahr;
extern QStringList Faecher; // 0..25
extern Database TermineDB;

// Restores every global (and ZensurenDat::ab) to its start value; tests use it between cases.
void resetAllForTests();

// ---- Current course ----
void LeereGlobal();

// ---- Course list file ----
// Splits line at sep into fields[1..count] (trimmed); count is capped at fields.size() - 2.
void zerlege(const QString& line, const QString& sep, QStringList& fields, int& count);
void zerlege(const QString& line, const QString& sep, QStringList& fields, qint64& count);
void LeseFachLehrer(const QString& fileName);
void LeseKursdaten(const QString& header);
void LeseSchDaten(const QStringList& lines);
QString HoleKlasse(const QString& classField);
QString HoleTutor(const QString& classField);
void Stupl(const QString& day1, const QString& day2, int count1, int count2);

// ---- Course list loading ----
bool LeseDaten(const QString& encoding, const QString& path);
bool LeseDatenClip(const QString& encoding, const QString& path);
// Parses a whole course list text (header line and student lines) into the current course.
// fileName, when not empty, gives the name parts. Returns false with a message when refused.
bool LeseKurslisteText(const QString& text, const QString& fileName, QString* error = nullptr);

// ---- Enciphered list files ----
// Enciphers text (UTF-8) under Listenschluessel and writes it as the whole file.
FileIO::WriteResult verschluesseln(const QString& text, const QString& file);
// Deciphered and cleaned content of a ".bin" file; "" for a missing file or another name.
// A damaged file (size no multiple of 8, or no UTF-8 text after deciphering, as under another
// key) is refused with a message: "" and ok = false. Callers must not save over it unasked.
QString Entschluesseln(const QString& file, bool* ok = nullptr);
// As Entschluesseln on bytes, without any message; ok=false when refused.
QString EntschluesselnBytes(const QByteArray& data, bool* ok = nullptr);
QByteArray VerschluesselnBytes(const QString& text);
void reinerText(QString& text);
void FileNameKorrekt(QString& name, bool enciphered);

// ---- Error reporting ----
bool HandleException(const std::exception& e, const QString& place);
bool HandleException(std::exception_ptr e, const QString& place);
void GetLastErrorCode(int code, const QString& text);

// ---- Preferences writer (the app registers the real one) ----
void setPrefsWriter(std::function<void()> writer);
// Rewrites the preferences file unless flag is true.
void prefspeichern(bool flag);

// ---- Shared helpers ----
QImage GetThumbnail(const QImage& picture);
// Photo key of a student name "Surname, First": surname and the first three letters of the
// first name, safe as a file-name part.
QString BildSchluessel(const QString& studentName);
QString NameFuerSchDat(const QString& surname, const QString& firstName);
QString HoleFachkuerzel(const QString& subject);
QStringList ItemNames(const QString& folder, bool files, bool folders);
bool korrekteZahlBoolean(QString& text);

} // namespace globalsModule
