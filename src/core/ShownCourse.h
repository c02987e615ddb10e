#pragma once
// The course a window shows: the window's own copy of the course, the list file it came from,
// and whether the program-wide course is still this one. A window takes it once, when it opens
// or loads a list, and computes, prints, imports and saves from it alone.
#include "core/CourseMode.h"
#include "core/FileStamp.h"
#include "core/Kurs.h"

#include <QString>
#include <QStringList>

class ShownCourse
{
public:
    Kurs kurs;
    QString datei; // the course list file; "" for a clipboard list or a course typed in
    bool ausZwischenablage = false; // the list came from the clipboard
    bool hatKurs = false; // a course was taken
    FileStamp gelesen; // what was read of datei (or written last): a save checks against it
    // The lines of that reading, the header first (a clipboard list's as copied); empty for a
    // course of names only or typed in.
    QStringList inDatei;
    QString codierung = QStringLiteral("UTF-8"); // the pick datei was read with
    QString liste; // a course of names: the list it came from (CurrentCourse::liste)

    // The program-wide course as it stands now (right after a load): its table, and the file,
    // stamp and origin its load or save named (CurrentCourse). When its file changed since it was
    // read or saved, the file is read again first and is the program-wide course from then on.
    static ShownCourse nimmAktuellen();

    CourseMode mode() const { return CourseMode::of(kurs); }
    // No other course was loaded into the program-wide table since this one was taken.
    bool istAktuell() const;
    // After the window saved its course into datei as the bytes written: that file is now what
    // the window read, no longer a clipboard list; while the program-wide course is still this
    // window's, or when the window took none (a course typed in, which its save makes a course),
    // the saved course as those bytes read back replaces it (CurrentCourse::gesichert) and the
    // window is current. Returns whether it did.
    bool gesichert(const QString& datei, const QByteArray& written);

    // The window lets go of the program-wide course (it no longer hands anything back).
    void loslassen() { m_stand = 0; }

    // Counts the replacements of the program-wide course; CurrentCourse calls it, once for
    // each.
    static void neuerStand();
    static quint64 stand();

private:
    quint64 m_stand = 0; // 0: never the current course
};
