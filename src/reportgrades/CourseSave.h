#pragma once
// The save step the SEK I and Vorstufe lists share: a course list's header line and student
// lines through the one course-list save procedure (CourseList::sichern).
#include "core/FileStamp.h"
#include "core/Kurs.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace CourseSave
{

struct Request {
    QString datei; // the file the list was read from or last saved to; "" for none
    bool vonClipboard = false; // the name "(??)" is proposed for a list without a file
    QString ordner; // where the dialog starts for a list without a file; "" for the program's folder
    bool verschluesselt = false;
    QString lineEnd = QStringLiteral("\n");
    FileStamp gelesen; // what the window read of datei (or wrote last)
};

// Returns the file written; nullopt when cancelled, refused or failed.
std::optional<QString> sichern(const Kurs& kurs, const QString& kopf, const QStringList& zeilen,
    const Request& request);

} // namespace CourseSave
