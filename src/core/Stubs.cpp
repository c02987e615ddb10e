// Temporary bodies, replaced as the parts land.
#include "core/ZensurenDat.h"
#include "core/globalsModule.h"

namespace globalsModule {
// Both overloads set count to 0 and leave the list untouched, so a caller looping up to count
// visits no field, whatever the list held before.
void zerlege(const QString&, const QString&, QStringList&, int& count) { count = 0; }
void zerlege(const QString&, const QString&, QStringList&, qint64& count) { count = 0; }
void LeseFachLehrer(const QString&) {}
void LeseKursdaten(const QString&) {}
void LeseSchDaten(const QStringList&) {}
QString HoleKlasse(const QString& c) { return c; }
QString HoleTutor(const QString&) { return {}; }
void Stupl(const QString&, const QString&, int, int) {}
// This reader and the two after it report failure for every input. LeseKurslisteText does not
// write through its pointer, so after false the caller's text is what it was before.
bool LeseDaten(const QString&, const QString&) { return false; }
bool LeseDatenClip(const QString&, const QString&) { return false; }
bool LeseKurslisteText(const QString&, const QString&, QString*) { return false; }
FileIO::WriteResult verschluesseln(const QString&, const QString&) { return {}; }
// ok is optional, hence the null test before the write; a caller that passes it can tell this
// failure from a text that is really empty.
QString Entschluesseln(const QString&, bool* ok) { if (ok) *ok = false; return {}; }
QString EntschluesselnBytes(const QByteArray&, bool* ok) { if (ok) *ok = false; return {}; }
QByteArray VerschluesselnBytes(const QString&) { return {}; }
void reinerText(QString&) {}
void FileNameKorrekt(QString&, bool) {}
bool HandleException(const std::exception&, const QString&) { return true; }
bool HandleException(std::exception_ptr, const QString&) { return true; }
void GetLastErrorCode(int, const QString&) {}
void setPrefsWriter(std::function<void()>) {}
void prefspeichern(bool) {}
void WindowToCenter(QWidget*) {}
void WindowToCenter1(QWidget*) {}
QImage GetThumbnail(const QImage&) { return {}; }
void SchuelerBild(QLabel*, const QString&) {}
QString BildSchluessel(const QString& n) { return n; }
// Joins both parts without a separator: "Ab" and "c" give "Abc.txt".
QString NameFuerSchDat(const QString& a, const QString& b) { return a + b + ".txt"; }
QString HoleFachkuerzel(const QString&) { return "???"; }
QStringList ItemNames(const QString&, bool, bool) { return {}; }
bool korrekteZahlBoolean(QString&) { return true; }
} // namespace globalsModule


namespace ZensurenDat {
bool ab = false;
QString ZahlNote(const QString&, bool) { return {}; }
int WertSEKI(const QString&) { return 0; }
int PunkteNach25(int) { return 0; }
QString codNoteAus25(int, bool) { return {}; }
int WertSEKII(const QString&) { return 0; }
// Where this body answers, BerechneNotenSumme4 in Means.cpp counts n = 0 and returns its first
// non-empty text, while BerechneNotenSummealle ends with sw = 0 and an empty result.
bool IstNote(const QString&) { return false; }
// The means here take no CourseMode, which makes them overloads separate from those in Means.cpp:
// a call without a mode lands here and gets an empty text.
QString BerechneNotenSumme(const QString&, const QString&, int, int, bool) { return {}; }
QString BerechneNotenSumme4(const QString&, const QString&, const QString&, const QString&, int,
                            int, int, int) { return {}; }
QString BerechneNotenSummealle(const QStringList&, const QStringList&) { return {}; }
bool pruefegewichtung(int, int, bool) { return true; }
bool pruefegewichtung4(int, int, int, int) { return true; }
// Reports through v alone; the text keeps its value.
void NoteKorrekt(QString&, bool& v) { v = false; }
QString korrekteZensurSEKI1(const QString&, bool) { return {}; }
QString korrekteZensurVJ(const QString&) { return {}; }
QString korrektePunkte(const QString&) { return {}; }
bool PunkteKorrekt(QString&) { return false; }
QString korrekteZahl(const QString&) { return {}; }
bool korrekteZahlBoolean(QString&) { return true; }
} // namespace ZensurenDat
