#pragma once
// Reading a course list (file or clipboard) into the current course.
#include <QString>

namespace globalsModule {

bool LeseDaten(const QString& encoding, const QString& path);
bool LeseDatenClip();
// Parses a whole course list text (header line and student lines) into the current course.
// fileName, when not empty, gives the name parts (the course then names no file); without it
// the course is a clipboard list. Returns false with a message when refused.
bool LeseKurslisteText(const QString& text, const QString& fileName, QString* error = nullptr);

} // namespace globalsModule
