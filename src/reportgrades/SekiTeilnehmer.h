#pragma once
// The two participant lists of the SEK I window, drawn from plain data: the half-year list
// (one half-year's absences, tests, written, oral and half-year grade, a remarks column) and
// the year list (both half-years side by side, the year grade and, with exams, the exam and
// total grade). Rows that do not fit go on a further page under the headings again.
#include "platform/PageSurface.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace SekiTeilnehmer
{

// The name cell, with " (Ausl.)" when field 7 of the student line holds an "A" (any case).
QString name(const QString& nameCell, const QStringList& student);
// The class of the student line: field 2 before the tutor's parenthesis, trimmed.
QString klasse(const QStringList& student);

struct Zeile {
    QString name; // with the abroad mark
    QString klasse;
    QStringList zellen; // the grid row's 26 cells
};

struct Liste {
    QString schuljahr, stufeKurz, kuA, kursNam, lehrer, datum, zusatz;
    bool pruefung = false; // the year list shows the exam and total columns
    std::vector<Zeile> zeilen;
};

// Both draw with the print state (FontSize, ZA, factor, RaLi, RaOb, the page height) on a
// surface that shows a fresh page.
void halbjahr(PageSurface& g, const Liste& l, int hj);
// The left margin a list whose rules reach `rechts` (page units right of the margin) holds on
// the page: the print setting, at most what keeps every rule on the sheet.
int linkerRand(int rechts);
// How far right of the margin the rules of the lists reach.
inline constexpr int HalbjahrRechts = 550;
inline constexpr int JahrRechts = 580;

// Texts of the lists that stay on the sheet: drawn at the surface's size, made smaller (down to
// 7 points) only where the text would run past the sheet's edge. x, a, b, y in page units.
void links(PageSurface& g, const QString& text, double x, double y);
void rechts(PageSurface& g, const QString& text, double x, double y);
void mitte(PageSurface& g, const QString& text, double a, double b, double y);
void jahr(PageSurface& g, const Liste& l);

} // namespace SekiTeilnehmer
