#pragma once
// The grade mode of the course a window shows: the grade functions take it as a parameter, so a
// course that another window loaded meanwhile never changes a result.
#include <QString>

struct Kurs;

struct CourseMode {
    bool SEKI = false; // grades of SEK I
    bool VoJa = false; // grades in the Vorbereitungsjahr (else points in the upper school)
    QString Schulform; // "Gy", "StS", ...
    QString StufeKurz; // class level code, "05" to "10", "VJ", "VS", "O", "S"
    int Hj = 1; // the half-year the window works in
    bool hjversetzt = false; // the school's half-years are shifted against the calendar
    bool pruefung = false; // the course has its SEK I examination in this half-year

    // The mode of the course the globals hold now (a window takes it when it loads a course).
    static CourseMode fromGlobals();
    // The mode of a course a window keeps as its own copy.
    static CourseMode of(const Kurs& kurs);

    // Grades (SEK I or Vorbereitungsjahr) rather than points.
    bool grades() const { return SEKI || VoJa; }
    // The course has E and G levels: a Stadtteilschule from class 7.
    bool levelled() const;
    // The school form is the Stadtteilschule ("StS", in any case): the rule every window uses.
    static bool stadtteilschule(const QString& schulform);
    bool stadtteilschule() const { return stadtteilschule(Schulform); }
};
