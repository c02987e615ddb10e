#pragma once
// Program-wide state: the current course as the globals hold it, its list files, folders and
// settings. The functions on it live in their own headers (CourseFile.h,
// CourseLoad.h, Cipher.h, Errors.h, Helpers.h).
// File references are absolute native paths held as text; the empty text means "none".
#include "platform/Database.h"

#include <QString>
#include <QStringList>
#include <QVector>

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

// What a load learnt of the list beyond its fields: the header line as read ("" for a course
// typed in) and whether the list looked cut off inside its last line.
extern QString KopfzeileGelesen;
extern QStringList ZeilenGelesen;
extern QString ZeilenendeGelesen;
extern bool ListeUnvollstaendig;
// The current course was read from a course list (file or clipboard) or saved as one; a list
// of another kind (half-year, class test) that fills the table clears it.
extern bool KursAusKursliste;

// ---- List file names of the current course ----
extern QString HjDateiname;
extern QStringList KlausurDateiname; // 0..5, elements 1..4 used: the test-list names proposed
extern QString pfad;     // course list file loaded or saved last (or a folder before a dialog)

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
// There is no program-wide saved flag: each window keeps its own. Nor is there a program-wide
// list form: a window's box starts from CurrentCourse::verschluesselt().
extern bool verschluesseltAnm;
extern bool clip;
extern bool start;
extern bool prneu;
extern bool windowisopen;
extern bool SchuleInfo;

// ---- School year and shared resources ----
extern QString Schuljahr;
extern int Jahr;
extern QStringList Faecher; // 0..25
extern Database TermineDB;

// Restores every global to its start value, and every value kept beside them (resetWith);
// tests use it between cases.
void resetAllForTests();
// A value a window keeps for the whole program run (a remembered list) starts anew with them.
void resetWith(void (*reset)());

} // namespace globalsModule
