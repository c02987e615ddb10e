#pragma once
// Reading a course list (file or clipboard) into the current course.
#include "core/CourseListFile.h"

#include <QString>

#include <functional>

namespace globalsModule {

bool LeseDaten(const QString& encoding, const QString& path);
// The same for a file the caller has read already: gelesen is CourseList::leseDatei of path
// under encoding, so the file is read once.
bool LeseDaten(const QString& encoding, const QString& path, const CourseList::Datei& gelesen);
// The same for a window of one kind of list: a list whose name and header give no stage is
// remembered in the list folder of that kind (SEK I: seki), not of the course loaded before.
bool LeseDaten(const QString& encoding, const QString& path, const CourseList::Datei& gelesen, bool seki);
// Asks for a course list file to read ("Wählen Sie eine Kursliste"), in KurslistenOrdner of the
// current course's kind; "" when cancelled.
QString WaehleKursliste();
// The same in KurslistenOrdner(seki): for a window of one kind of list.
QString WaehleKursliste(bool seki);
// The folder of the course lists of one kind: the list folder of SEK I or of the upper school
// when set, else the folder of the list read last, else the standard folder.
QString KurslistenOrdner(bool seki);
// Reads the clipboard's course list. stufe, when given, completes the course the list gives
// (the stage a window reads from header field 3) before it becomes the current one: one load.
bool LeseDatenClip(const std::function<void(Kurs&)>& stufe = {});
// Parses a whole course list text (header line and student lines) into the current course.
// fileName, when not empty, gives the name parts (the course then names no file); without it
// the course is a clipboard list. Returns false with a message when refused.
bool LeseKurslisteText(const QString& text, const QString& fileName, QString* error = nullptr);

} // namespace globalsModule
