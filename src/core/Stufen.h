#pragma once
// The stages of a course, one vocabulary for every list and window: the stage codes, which of
// them are SEK I, the stage names, the code written with the half-year or semester, and the
// few places where a list kind reads a code its own way (named below).
#include "core/Kurs.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace Stufen
{

// The ten stage codes: the SEK I classes "05" to "10", the stages before the Studienstufe
// "VJ" (Vorbereitungsjahr), "VS" (Vorstufe), "O" (Orientierungsphase), and "S" (Studienstufe).
const QStringList& codes();
// The stage names in the order of codes() ("Klasse 5" ... "Studienstufe").
const QStringList& namen();

// Each compares the code without regard to letter case.
bool bekannt(const QString& code); // one of the ten codes
bool seki(const QString& code);    // a SEK I class, "05" to "10"
bool vorstufe(const QString& code); // "VJ", "VS" or "O"
bool voJa(const QString& code);     // "VJ"
// The stage's name ("Klasse 8", "Vorstufe"); "" for a code that is none.
QString name(const QString& code);
// The code as the lists write it with the half-year or semester ("08", 1 gives "081").
QString mitSemester(const QString& code, int sem);

// The window a course list of that stage belongs in.
enum class Art { SekI, Vorstufe, Studienstufe };
// The kind of a stage code; nullopt for a code that is none.
std::optional<Art> art(const QString& code);

// The stage of a code: the code as given, its name and flags, with semester and half-year as
// given. A code that is none keeps the code and gets no name and no flag.
KursStufe ausCode(const QString& code, int sem, int hj);

// Header field 3 of a course list: the code followed by the semester ("VS1", "vj2", "O1", "S3",
// "091"; a SEK I code is two digits) or the stage's name ("Vorstufe", "Klasse 9" as a save
// writes it: no sign, no leading zero, nothing after it); any case. A field of only a semester
// digit, or anything else, names none. The stage takes sem and hj as given, not the digit of the
// field.
std::optional<KursStufe> ausKopffeld(const QString& feld3, int sem, int hj);

// Header field 2 of a test list: the code followed by the semester digit. The code is the field
// less its last character; a last digit other than 0 gives sem and hj (1 for an odd semester,
// else 2), else both stay 1 and 0 (not set).
KursStufe ausTestliste(const QString& feld2);

// Header field 2 of a half-year list, read as the half-year window reads it, which differs in
// three points: the stage text is the whole field (the level code itself, "082"), the semester
// is 1 where the last character is no digit or 0, and a code that begins with a digit counts as
// SEK I (halbjahrSeki), whatever class it names.
KursStufe ausHalbjahresliste(const QString& feld2);
// The half-year list's SEK I rule: the code begins with a digit.
bool halbjahrSeki(const QString& code);
// The half-year list's Vorbereitungsjahr rule: not SEK I and the code begins with "VJ".
bool halbjahrVoJa(const QString& code);

} // namespace Stufen
