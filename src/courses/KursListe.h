#pragma once
// What the course editor builds and reads of a course list file: stage and
// course-kind codes, the proposed file name and the sort keys.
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

} // namespace KursListe
