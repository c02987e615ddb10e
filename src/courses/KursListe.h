#pragma once
// The course editor's side of a course list: what it builds and reads of one: stage and
// course-kind codes, the proposed file name, the sort keys, lines written over the lines
// they replace, and when a row names another student.
#include <QString>
#include <QStringList>

namespace KursListe {

// Stage from the class-level caption ("7", "Studienstufe", ""): code, stage text, SEK I.
struct Stufe {
    QString kurz;  // "07", "S", "" ...
    QString text;  // "Klasse 7", "Studienstufe", "Klasse "
    bool seki = false;
};
Stufe stufeAus(const QString& caption);
// Item of the class-level menu for a stage code ("07" -> 3); 0 for none.
int stufeItem(const QString& stufeKurz);
// Item of the class-level menu for header field 3, in the editor's form ("Klasse 7",
// "Studienstufe") or the report windows' ("071", "S3"); 0 for none.
int stufeItemAusKopf(const QString& feld);

// Course-kind code of a kind caption ("Klassenkurs I" -> "K1", "P1/2" -> "P3").
QString kindCode(const QString& caption);
// Item of the kind menu for a code ("K" -> 1, "K3" -> 12); 0 when no item saves that code.
int kindItem(const QString& kuA);

// Item of the course-number menu for a course number ("03" -> 3); 0 when it has none.
int kursNrItem(const QString& kursNr);

// The proposed file name: stage, semester, "-", kind, " ", subject, [" ", number], " (", teacher,
// ").txt".
QString fileName(const QString& stufeKurz, int sem, const QString& kuA, const QString& fachkurz,
                 const QString& kursNr, const QString& lehrerkurz);

// Sort key folding: umlauts to two letters (first occurrence each), name particles removed.
QString umlaute(const QString& text);
enum class Order { Name, Klasse, Tutor };
// Order from the sort-menu caption.
Order orderOf(const QString& caption);
// Comparison text of a student line (name cell ";" class cell ...).
QString comparisonText(const QString& line, Order order);

// ---- writing over what was read ----------------------------------------------------------

// Fields 1 to 30 of a line as the reader takes them (trimmed, "" for a field the line lacks).
QStringList gelesen(const QString& line);
// A line of fields written where the line `alt` stood: a field whose text, trimmed, is what
// alt holds there keeps alt's spelling; the fields of alt after those of `neu` stay; and the
// line keeps alt's length where the fields it would add are empty. Without alt, neu joined.
QString wieGelesen(const QStringList& neu, const QString& alt);

// The new name of a row (surname, first name) is the student it showed, spelled anew: each
// name the same but for case, umlauts written out or not (ä = ae, ß = ss), blanks and hyphens.
// Every other change (a shortening, a completion, a changed letter) may name another student.
bool gleicherSchueler(const QString& nam1, const QString& vornam1, const QString& nam2,
    const QString& vornam2);

} // namespace KursListe
