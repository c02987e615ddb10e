#pragma once
// What the two participant lists of the Vorstufe window print, without drawing: the texts
// (school year, name with the abroad mark, class, weighting note), the columns with their
// headings and grid cells, and how the rows are spread over pages. The window draws this on
// the page surface.
#include <QString>
#include <QStringList>
#include <QVector>

#include <vector>

namespace VorstufeTeilnehmer
{

// The grid's name cell, with " (Ausl.)" when column 7 of the student line holds an "A" (in any
// letter case, as the program compares texts).
QString name(const QString& nameCell, const QStringList& student);
// The class of the student line: the text before the tutor's parenthesis, trimmed.
QString klasse(const QStringList& student);

// The weighting note of the half-year list (hj 1 or 2) and of the year list.
QString gewichtungHalbjahr(int hj, const QString& gewicht, const QString& gewichtS, const QString& gewichtS2);
QString gewichtungJahr(const QString& gewicht, const QString& gewichtS, const QString& gewichtS2);

struct Spalte {
    double von = 0, bis = 0; // the cell is centred between these x (before the table origin)
    double linie = 0, linieOben = 0; // the column's left rule: x and top y; linie < 0 for none
    int zelle = -1; // grid cell shown, -1 for none
    int groesse = -1; // text size relative to the base size
    QStringList kopf; // heading lines
    QVector<double> kopfY; // their baselines
};

// The eleven grade columns and the remarks column of the half-year list.
std::vector<Spalte> spaltenHalbjahr(int hj);
// The twenty-one columns of the year list (x from the table origin); its vertical rules are
// listed apart by jahrLinien.
std::vector<Spalte> spaltenJahr();
struct Linie {
    double x, oben;
};
std::vector<Linie> jahrLinien();

// Rows spread over pages: every page repeats the title and the heading band; row baselines
// are top + 135 + k*h for the k-th row of the page; the last page ends with the date (at
// top + 160 + n*h), the note (one row lower) and the extra text (20 below that).
struct Seite {
    int ersteZeile = 0; // index of the first grid row on the page
    int zeilen = 0; // rows on the page
};
// At least one page, also for no rows. pageHeight and top in page units; h > 0.
std::vector<Seite> seiten(int rowCount, double h, double top, double pageHeight, bool zusatz);

// The drawing calls the lists make, in page units before the print scale; the window passes
// them to the print helpers. Sizes are in points before the scale.
class Zeichner
{
public:
    virtual ~Zeichner() = default;
    virtual void groesse(double points) = 0;
    virtual void fett(bool on) = 0;
    virtual void links(const QString& text, double x, double y) = 0;
    virtual void mitte(const QString& text, double x1, double x2, double y) = 0;
    virtual void rechts(const QString& text, double x, double y) = 0;
    // Left from x, shrunk from the current size until it fits the width (drawn whole at the
    // smallest size tried).
    virtual void eingepasst(const QString& text, double x, double y, double width) = 0;
    virtual void linie(double x1, double y1, double x2, double y2) = 0;
    virtual void zusatz(const QString& text, double x, double y) = 0; // the extra text
    virtual void neueSeite() = 0;
};

struct Zeile {
    QString name; // with the abroad mark
    QString klasse;
    QStringList zellen; // the grid row's 24 cells
};

struct Liste {
    int hj = 1; // 1 or 2: the half-year list; 0: the year list
    QString schuljahr, stufe, stufeKurz, kuA, kursNam, lehrer, thema, wostu, datum;
    QString gewicht, gewichtS, gewichtS2, zusatz;
    double fs = 10, links = 0, oben = 0, za = 0, seitenhoehe = 842;
    std::vector<Zeile> zeilen;
};

// Draws the list, continuing on further pages when the rows do not fit.
void zeichne(Zeichner& z, const Liste& liste);

} // namespace VorstufeTeilnehmer
