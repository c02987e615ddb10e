#pragma once
// The printouts of the course-list window: student list, course labels, participant lists and
// the course-book attendance list. Each only draws, in page units through the print helpers,
// from the course it is given (the window's own copy), never from the program-wide course.
#include "core/Kurs.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

class PageSurface;

namespace ListenDruck
{

// ---- student list ------------------------------------------------------------------------------

// Widths of the name part in page units for a print size: the extra column, the gap before the
// first column after the names, the name column.
struct NamensSpalten {
    int klasse = 0; // "spalte"(1)
    int abstand = 0; // "spalte"(9)
    int name = 0; // "spalte"(10)
};
NamensSpalten namensSpalten(int fontSize);
// Whole millimetres left for the user columns between the first column edge and x = 550.
int freieBreite(const NamensSpalten& s, int raLi);

enum class Extra { Keine, Klasse, Tutor };

// A selected student: the name as the list shows it and the student-table row it came from.
struct Zeile {
    QString name;
    int schueler = 0;
};

struct Schuelerliste {
    QVector<Zeile> zeilen; // selected rows, in list order
    Extra extra = Extra::Keine;
    NamensSpalten spalten;
    int anzahl = 1; // user columns in use (0 to 8)
    QStringList breiten; // width texts of the 8 user columns (mm)
    QStringList titel; // headings of the 8 user columns
    QString ueberschrift; // heading of the whole list
    QString stand; // the date printed after "Stand: "
};

// Rows per page for a page height.
int zeilenProSeite(int pageHeight, int raOb, int pitch);
// The x positions of the column edges, each held between 0 and the right margin of a page of
// width pageWidth (rechterRand), whatever widths were typed.
QVector<int> spaltenKanten(const Schuelerliste& s, int raLi, int pageWidth);
// Where the rules of a list end on a page of that width: 15 units inside its right edge.
int rechterRand(int pageWidth);
// Class and tutor of a class field as the student list prints them.
struct KlasseTutor {
    QString klasse, tutor;
};
KlasseTutor klasseTutorListe(const QString& field);

void Liste1(PageSurface& g, const Kurs& k, const Schuelerliste& s, int pageWidth, int pageHeight);

// ---- course labels -----------------------------------------------------------------------------

// "2020/21": the school year of the labels from today's date and the half-year or semester.
QString aufkleberSchuljahr(const QDate& today, int sem);
void Aufkleber(PageSurface& g, const Kurs& k, const QDate& today);

// ---- participant lists and attendance list -----------------------------------------------------

// The students a participant or attendance list prints: every student of the course with a
// name (blank names are passed over), at least one row.
QVector<int> listenSchueler(const Kurs& k);

// SEK I participant list; schuljahr is the text printed after "Schuljahr ".
void Teilnehmer(PageSurface& g, const Kurs& k, const QString& schuljahr, int pageHeight);
// Upper-school participant list.
void Teilnehmer2(PageSurface& g, const Kurs& k, int pageHeight);
// Rows that fit on one page of the participant lists and of the attendance list.
int teilnehmerProSeite(int pageHeight, int raOb, int pitch);
int anwesenheitProSeite(int pageHeight, int raOb);
void Anwesenheit(PageSurface& g, const Kurs& k, int pageWidth, int pageHeight);

} // namespace ListenDruck
