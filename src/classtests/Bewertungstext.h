#pragma once
// The assessment text file: one per student, no header, 20 lines: for each of the ten task
// rows its comment line (line breaks written as "&") and its points line.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>

namespace Bewertungstext {

constexpr int Rows = 10;

struct Inhalt {
    std::array<QString, Rows> kommentar;
    std::array<QString, Rows> punkte;
    int zeilen = 0; // task rows filled from the file (complete comment/points pairs, at most 10)
    bool abgelehnt = false; // UTF-16 or binary: nothing read
    QString hinweis; // for the user: how the text was read ("" for UTF-8)
};

// File name of a student from the student table's name ("Meier, Anna" -> "Meier_Anna"): the
// first ", " becomes "_", then separators, control characters and : " < > | ? * are removed
// and trailing dots and blanks cut; "" when nothing usable is left (such a name is never read
// or written).
QString dateiName(const QString& schuelerName);
// The other students of schueler (element k student k, 0 unused) whose file is student n's
// (file names compared without regard to letter case); empty when n's file is its own.
QStringList teilenDatei(const QStringList& schueler, int n);
// The message naming a student and those who would share the file, and its explanation.
QString geteilteDateiText(const QString& schueler, const QStringList& andere);
QString geteilteDateiHinweis();

// The file's text; every line ends with lineEnd. CR LF, a lone CR and LF inside a field
// become "&", so each field stays on its one line.
QString text(const Inhalt& c, const QString& lineEnd);

// The rows of a file's bytes (UTF-8, byte-order mark ignored, CR, LF or CR LF end a line).
// Bytes that are not UTF-8 are read as Windows Latin 1 (hinweis says so); UTF-16 is refused.
Inhalt read(const QByteArray& bytes);

} // namespace Bewertungstext
