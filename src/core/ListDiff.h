#pragma once
// What another window or program changed in a list file since this window read it (or last
// wrote it), and the question a save asks before it replaces such a file. A window keeps three
// readings apart: the file as read, what its save would write, and the file as it is now; the
// question names what the other side changed and the save would undo, never what the teacher
// did in this window. The lists compared are ";"-separated: some header lines, then one line per
// student with the name in field 1; fields are compared trimmed, so a change of form alone
// (line ends, a byte-order mark, blanks around a field) names nothing.
#include "core/FileStamp.h"
#include "platform/FileIO.h"

#include <QByteArray>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

namespace ListDiff
{

// The meaning of a list's fields, for the question. A name left "" reads "Feld n".
struct Felder {
    int kopfZeilen = 1;
    // How the header is named ("" gives "Kopfzeile", or "Kopf" over several lines).
    QString kopfWer;
    // Header line z (0-based), field i (0-based).
    std::function<QString(int z, int i)> kopf;
    // Field i (0-based, 1 and on) of a student line.
    std::function<QString(int i)> feld;
    // The student as the question shows it, from the line's first field (default: the field).
    std::function<QString(const QString& erstesFeld)> schueler;
};

// The other side's changes that the save would undo, one line each: a student added or
// removed, a field changed, emptied or filled, a header field, by student and by the field's
// meaning, each with what "Ersetzen" does to it. vorher: the file's lines as this window read or
// last wrote them; jetzt: as it holds them now; save: what the save would write (each the header
// lines first). A field the other side changed as the save writes it names nothing. A window
// that does not know the list as read passes save as vorher: every difference is named.
QStringList fremdeAenderungen(const QStringList& vorher, const QStringList& jetzt,
    const QStringList& save, const Felder& felder);

// The same of the list in file (now), the bytes vorher (as read; empty: not known) and the bytes
// save (what the save writes), each compared as its lines stand, every field of them (a field
// the window does not read counts too); a file that cannot be read, or that istListe refuses,
// gives the one line keineListe. Nothing is told about the encodings read.
QStringList fremdeAenderungen(const QString& file, const QByteArray& vorher, const QByteArray& save,
    const std::function<bool(const QByteArray&)>& istListe, const Felder& felder, const QString& keineListe);

// The same of a free text, line by line: the lines the other side added or removed that the save
// would undo, shown short; a change the lines do not show (the order) reads as the text changed.
// Texts are compared in content: a byte-order mark, line ends and blanks at line ends name
// nothing. vorher: the text as read (nullopt: not known).
QStringList textAenderungen(const std::optional<QString>& vorher, const QString& jetzt, const QString& save);

// The same of the file target now, decoded as a list file is; one that cannot be read gives a
// line saying so.
QStringList textAenderungen(const std::optional<QString>& vorher, const QString& target, const QString& save,
    bool fromFile);

// Bytes as a list file's text (a byte-order mark, UTF-8 or the older encoding).
QString alsText(const QByteArray& bytes);

// The file as it is now with the window's own changes written onto it: where the save differs
// from the list as read (vorher, known) the save's field goes into the file's line, a student the
// window added or removed is added or removed, and everything else stays as the file holds it
// now (the other side's changes, its line order and form). A field both sides changed to
// different values, and a student one side removed and the other changed, is named in beide and
// taken from the side vorrang gives. Lines are as given (untrimmed); fields compared trimmed.
// The side a field both sides changed is taken from: one side for all (Vorrang::Fenster,
// Vorrang::Datei), or one chosen for each such field (einzeln: each as beide names it, in
// beide's order; one not chosen takes alle).
struct Vorrang {
    enum class Seite { Fenster, Datei };
    Seite alle = Seite::Fenster;
    QVector<QPair<QString, Seite>> einzeln;
    static const Vorrang Fenster, Datei;
    // The side of what beide named last (a repeat of the same words takes the repeat's choice).
    Seite fuer(const QStringList& beide) const;
};
struct Zusammen {
    QStringList zeilen; // the lines to write, the header lines first
    QStringList beide; // what both sides changed, one line each
};
Zusammen zusammen(const QStringList& vorher, const QStringList& jetzt, const QStringList& save,
    const Felder& felder, const Vorrang& vorrang);

// What the window holds that the list as read (or last written) does not: its own changes, by
// field meaning and student, one line per field ("Note 1. Halbjahr: Adam, Eva, Berg, Ann";
// "Note 1. Halbjahr: 3 Schüler" for more than three; a header field, a student added or
// removed). vorher and save with the header lines first.
QStringList eigeneAenderungen(const QStringList& vorher, const QStringList& save, const Felder& felder);

// The question over a file the window read and another side changed since, for a list the
// window can write its changes onto (zusammen): it names the other side's changes (aenderungen)
// and what both changed (beide), and offers to keep both (the default), to replace the file
// with the window's list, or to cancel (Escape). Where both changed something, what they changed
// is taken as a whole from the window ("Beides behalten") or from the file ("Wie in der Datei"),
// or "Einzeln wählen" asks for each of beide in turn ("Wie in diesem Fenster" / "Wie in der
// Datei"; Escape there cancels the save). was: what the window read, by its kind (""
// gives "die Liste").
enum class Antwort { Beide, Ersetzen, Abbrechen };
struct Wahl {
    Antwort antwort = Antwort::Abbrechen;
    Vorrang vorrang = Vorrang::Fenster; // for Beide: the side a field both changed is taken from
};
Wahl frageBeide(const QString& frage, const QString& target, const QStringList& aenderungen,
    const QStringList& beide, const QString& was = {});

// Asks frage ("Ersetzen" / "Abbrechen") over target, naming the changes: true for "Ersetzen".
// bekannt: the window knows the list as read, so the changes are the other side's. was: what
// the window read, by its kind ("" gives "die Liste").
bool askNaming(const QString& frage, const QString& target, const QStringList& aenderungen,
    bool bekannt = true, const QString& was = {});

// Over the file the window read, changed since: true when the save may replace it. A file gone
// since asks SaveCheck::mayWriteAnew, one whose other form stands in its place
// SaveCheck::changedQuestion; else aenderungen() names the other side's changes, and
// none (the same content, another form) asks nothing.
bool mayReplaceChanged(const QString& target, const std::function<QStringList()>& aenderungen,
    const QString& was = {});

// Over the file the window read (as the lines vorher, header lines first), changed since: the
// lines the save writes; nullopt when cancelled. jetzt: the file's lines as it holds them now
// (nullopt: gone, or not a list of this kind). A file that changed in form alone, or as the save
// writes it, asks nothing (the save's lines). Otherwise frageBeide names the other side's changes
// and what both changed: "Beides behalten" writes the window's changes onto the file as it is now
// (zusammen), "Ersetzen" the save's lines. A file gone or not readable, or one the window did not
// know as read (vorher empty), asks mayReplaceChanged naming aenderungen(). was: what the window
// read, by its kind.
struct Ueber {
    QStringList zeilen;
    bool zusammen = false; // the other side's changes were kept
};
std::optional<Ueber> ueberGeaendert(const QString& target, const QStringList& vorher,
    const std::optional<QStringList>& jetzt, const QStringList& save, const Felder& felder,
    const std::function<QStringList()>& aenderungen, const QString& was = {});

// The same from the stamp read of what the window read (or last wrote): over a file that is not
// what it read, or unchanged since, the one gate mayWrite(target, read, how, aenderungen) decides
// (the save's lines); else as above, with jetzt() called once, before aenderungen(), and only then.
std::optional<Ueber> ueberGeaendert(const QString& target, const FileStamp& read, SaveCheck::Target how,
    const QStringList& vorher, const std::function<std::optional<QStringList>()>& jetzt, const QStringList& save,
    const Felder& felder, const std::function<QStringList()>& aenderungen, const QString& was = {});

// The same where the other side's changes are those in the file's lines now (jetzt(), read once;
// nullopt: no readable list of this kind, named by the one line keineListe).
std::optional<Ueber> ueberGeaendert(const QString& target, const FileStamp& read, SaveCheck::Target how,
    const QStringList& vorher, const std::function<std::optional<QStringList>()>& jetzt, const QStringList& save,
    const Felder& felder, const QString& keineListe, const QString& was = {});
// The other side's changes in the file's lines now (jetzt), or the one line keineListe where
// it holds no readable list.
QStringList fremdeAenderungenJetzt(const std::optional<QStringList>& jetzt, const QStringList& vorher,
    const QStringList& save, const Felder& felder, const QString& keineListe);

// lines as the bytes of a file in the form of the file wie: its line end, its last line ended
// or not, its byte-order mark; in UTF-8.
QByteArray alsBytes(const QStringList& lines, const QByteArray& wie);

// The same over a list the window keeps as bytes (the test and half-year lists): vorher the
// bytes read, save the bytes its save writes, each compared as its lines stand (every field).
// The file now is read once; one that cannot be read, or that istListe refuses, counts as no
// list (keineListe names it). Gives the bytes to write: save, or the lines kept both written
// in the form of the file now (alsBytes); nullopt when cancelled.
struct UeberBytes {
    QByteArray bytes;
    bool zusammen = false; // the other side's changes were kept
};
std::optional<UeberBytes> ueberGeaendert(const QString& target, const QByteArray& vorher, const QByteArray& save,
    const std::function<bool(const QByteArray&)>& istListe, const Felder& felder, const QString& keineListe,
    const QString& was = {});
// The same from the stamp read: over a file that is not what the window read, or unchanged since,
// the one gate mayWrite decides (the bytes save); else as above.
std::optional<UeberBytes> ueberGeaendert(const QString& target, const FileStamp& read, SaveCheck::Target how,
    const QByteArray& vorher, const QByteArray& save, const std::function<bool(const QByteArray&)>& istListe,
    const Felder& felder, const QString& keineListe, const QString& was = {});

// The one gate every writer asks through before it replaces a file (the keep-both steps
// ueberGeaendert and wahlUeber ask it over a file that did not change since it was read):
// SaveCheck::mayWrite, but over the file the window read and changed since it asks
// mayReplaceChanged, naming aenderungen().
bool mayWrite(const QString& target, const FileStamp& read, SaveCheck::Target how,
    const std::function<QStringList()>& aenderungen, const QString& was = {});

// A file that is no ";" list, as its records (a snippet, a holiday period, a line of a text, a
// value at its place): key pairs a record across the three readings, wer names it in the
// question, er is the pronoun its words take ("er", "sie", "es"), text is compared as given.
struct Satz {
    QString key;
    QString wer;
    QString text;
    QString er = QStringLiteral("er");
};
using Saetze = QVector<Satz>;

// The other side's record changes the save would undo, one line each, with what "Ersetzen" does:
// a record added, changed or removed there. vorher: the records as read; jetzt: as the file holds
// them now; save: what the save writes.
QStringList fremdeAenderungen(const Saetze& vorher, const Saetze& jetzt, const Saetze& save);

// The records of the file as it is now with the window's own changes (save against vorher)
// written onto them, in the file's order; a record the window added goes after the one before
// it in the save. A record both sides changed differently, or one side removed and the other
// changed, is named in beide and taken from the side vorrang gives.
struct SaetzeZusammen {
    Saetze saetze;
    QStringList beide;
};
SaetzeZusammen zusammen(const Saetze& vorher, const Saetze& jetzt, const Saetze& save, const Vorrang& vorrang);

// Lines as records paired by key(line) (nullopt or "": the line by its text, a repeat counted
// on), named by wer(line).
Saetze zeilenSaetze(const QStringList& zeilen, const std::function<QString(const QString&)>& key,
    const std::function<QString(const QString&)>& wer, const QString& er = QStringLiteral("sie"));

// The lines of a free text with both sides' changes: where the window changed lines and the
// other side others, with an unchanged line between them, each side's change is kept, and lines
// both added at one place are all kept (the file's first); where both changed the same lines (or
// lines next to each other) differently, the lines are named in beide and taken from the side
// vorrang gives. Lines compared as given.
Zusammen textZusammen(const QStringList& vorher, const QStringList& jetzt, const QStringList& save, const Vorrang& vorrang);

// A text's lines as the comparisons take them: a leading byte-order mark gone, blanks at line
// ends gone, no empty lines at the end.
QStringList textZeilen(const QString& text);

// The question over a file the window read (read) and another side changed since, for a writer
// that can put its changes onto the file as it is now: nullopt when cancelled, Ersetzen to write
// the save, Beide (with the side a clash is taken from) to write the merge. A file unchanged
// since asks SaveCheck::mayWrite (Ersetzen); one gone since, or with its other form in its
// place, mayReplaceChanged; one changed as the save writes it (aenderungen() empty) asks nothing
// (Ersetzen). Otherwise frageBeide names aenderungen() and beide() (what both sides changed);
// where beide() is nullopt (the file as it is now cannot be read, or not merged) the question
// offers only "Ersetzen" and "Abbrechen".
std::optional<Wahl> wahlUeber(const QString& target, const FileStamp& read, SaveCheck::Target how,
    const std::function<QStringList()>& aenderungen, const std::function<std::optional<QStringList>()>& beide,
    const QString& was = {});

// wahlUeber over a file of records (a writer that keeps no ";" list): the other side's record
// changes named (fremdeAenderungen), what both changed offered to keep both (zusammen). jetzt
// reads the records the file holds now (nullopt: it cannot be read, so nothing is merged);
// ohneJetzt names the changes where it cannot, or where the window knows no records read
// (bekannt false). Gives the records to write: save, or the merge where the teacher kept both
// (the file read once more as it is then); nullopt when cancelled or that reading failed.
struct SaetzeWahl {
    Saetze saetze;
    bool zusammen = false; // the other side's records were kept
};
std::optional<SaetzeWahl> saetzeUeber(const QString& target, const FileStamp& read, SaveCheck::Target how,
    const Saetze& gelesen, const std::function<std::optional<Saetze>()>& jetzt, const Saetze& save,
    const std::function<QStringList()>& ohneJetzt, const QString& was, bool bekannt = true);

} // namespace ListDiff
