#pragma once
// The other form of a file a save writes: "X.txt" beside "X.bin" and back. Two forms of one
// list (or note) make the readers pick one of them, so a save asks whether the other one goes:
// before the write, naming the right file and whether it is what the window read; the file goes
// only once the write succeeded.
#include "core/FileStamp.h"

#include <QString>

namespace TwinFile
{

// What the two forms hold: a list (course or exam list) or a student's note.
enum class Art { Liste, Notiz };

// The other form's file of target (its name with ".bin" for ".txt" and back, as the form
// `enciphered` of target says).
QString von(const QString& target, bool enciphered);

// The question before an enciphered save (about the plain twin) and before a plain one.
QString frageText();
QString binFrageText();

struct Wahl {
    QString zwilling; // the other form's file; "" when there is none
    bool loeschen = false; // the teacher let it go: it is deleted after the write
    FileStamp stand; // the twin as it was when asked
    QString ziel; // the file the save writes
    Art art = Art::Liste;
};

// Before the write of target: when the other form's file exists, asks whether it goes
// ("Löschen" / "Abbruch"). It is known when it is the file the window read (read) and
// unchanged since, or the older form that an earlier save of target kept and that did not
// change since; a twin that is neither is named as not what the window read, "Abbruch" first.
Wahl fragen(const QString& target, bool enciphered, const FileStamp& read, Art art = Art::Liste);
// The other form's file of target is known as fragen() takes it: the file the window read,
// unchanged since, or the older form an earlier save of target kept.
bool bekannt(const QString& target, bool enciphered, const FileStamp& read);

// Before fragen(), over the other form's file twin of target that the window did not read (or
// that changed since): when it holds anything the save would not write (lost), asks whether the
// save goes on ("Weiter" / "Abbrechen"), saying that twin lies beside the new file as the other
// form of this list, what it holds, and that the question whether it goes follows. True: go on.
bool weiterNebenFremder(const QString& target, const QString& twin, const QStringList& lost);
QString fremdeFormText(const QString& target, const QString& twin);

// After the write succeeded: deletes the twin the teacher let go (false when it cannot, the
// message said with detail added); a kept twin is remembered as the older form of the file
// written.
bool nachSchreiben(const Wahl& w, const QString& detail = {});

// The texts of the warnings (tests assert on them).
QString fremdText(bool twinEnciphered, Art art);
QString aelterText(bool twinEnciphered, Art art);
QString loeschFehler(const QString& twin, Art art);

} // namespace TwinFile
