#pragma once
// List layout templates of the student list: 20 lines of UTF-8 text in "Listen_Vorlagen" in the
// program folder, and the spreadsheet export of the selected students.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace ListeVorlage
{

struct Vorlage {
    QString ueberschrift; // line 2
    QString anzahl; // line 3: the column count as the menu shows it ("" for none)
    QStringList breiten; // lines 4 to 11
    QStringList titel; // lines 12 to 19
    int zeilenabstand = 0; // line 20 (written only)

    // Index of the column-count menu the count names, -1 for none (also outside 1 to 8).
    int anzahlIndex() const;
};

// Folder of the templates: "Listen_Vorlagen" in the program folder.
QString ordner();
// The 20 lines, each ended by a line end.
QString text(const Vorlage& v);
// Reads a template: up to 22 lines of text (CR, LF or CR LF), missing lines empty, decoded by
// the one list-text rule. Refuses (nothing) bytes that are no text: NUL bytes, UTF-16.
// note (optional): the message of the list-text rule ("" for UTF-8): text that is not UTF-8 is
// read as Windows Latin 1; UTF-16 is refused.
std::optional<Vorlage> lies(const QByteArray& bytes, QString* note = nullptr);
// The message of a refused template.
QString refusedText();

} // namespace ListeVorlage

namespace ExportDatei
{

// Class and tutor of a class field as the export writes them: the class is the text before the
// first "(" as stored, the tutor the text after it up to the next ")"; without "(" both are the
// whole field.
struct KlasseTutor {
    QString klasse, tutor;
};
KlasseTutor klasseTutor(const QString& field);

enum class Extra { Keine, Klasse, Tutor };
struct Zeile {
    QString name; // "Surname, First name" as the list shows it
    QString klassenfeld; // class field of the student-table row the list row came from
};

// The lines of the export, each ended by CR, cells separated by TAB. With an encoding, every
// letter it cannot write becomes "?", and the names of those students go into inexact.
QString text(const QList<Zeile>& zeilen, Extra extra, const QString& encoding = {},
    QStringList* inexact = nullptr);
// "Daten <course name>.xls" as one file-name part.
QString dateiName(const QString& kursName);
// "windows-1250" for a caption beginning with "Win", else "x-mac-ce".
QString encoding(const QString& caption);

} // namespace ExportDatei
