#pragma once
// The exam list of the written Abitur ("schrAbi-...", plain ".txt" or enciphered ".bin"), as a
// plain value: a header of ten course fields (then "sAbi"), one line per pupil with the pupil
// field ("key:name(mark)"), the 21 cells of grid columns 2 to 22, the task and the spelling
// deduction. The department's data come back as they were read: the pupil key whole, a name
// field without a colon as it stood.
#include "core/ExamList.h"
#include "core/KeptList.h"
#include "core/ListDiff.h"

#include "platform/FileIO.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

struct AbiturSchueler {
    QString feld1; // the pupil field as read ("12:Muster, Anna(w)")
    bool mitSchluessel = false; // the field has a colon: key, name and mark below
    QString schluessel; // the text before the colon, whole
    QString name; // between the colon and the bracket (the rest without a bracket)
    QString marke; // the character after the bracket
    bool mitKlammer = false; // the field has the bracket after the colon
    QStringList zellen = QStringList(24); // grid columns 2..23 at their index (0, 1 unused)
    int abzug = 0; // spelling deduction: 1 ("-1") or 2 ("-2")
    QString feld24; // field 24 as read
    QString rest; // what followed field 24, as read: written back unchanged

    QString aufgabe() const { return zellen[23]; }
    // The pupil field as written: as read; for a pupil made here key, ":", name, "(", mark, ")".
    QString schuelerfeld() const;
};

struct AbiturListe {
    static constexpr int KopfFelder = 10;
    QStringList kopf = QStringList(KopfFelder); // KuA, Fachname, Nr, Lehrernam, FachKurz,
                                                // Fachart, Ergaenzung, Niveau, Schule, Chiffre
    QVector<AbiturSchueler> schueler;
    int zeilenNachKopf = 0; // lines after the header, empty ones included
    QString kopfRest; // the header's fields after "sAbi", as read: written back unchanged
    // The header's field 11 is "sAbi". A list without the mark (another kind of list read here)
    // gets the header of an Abitur list at its save, the ten fields and the mark alone.
    bool markiert = false;
    QString notice; // the file was not UTF-8 and was read as Windows Latin 1: what to say
    KeptList::Gelesen gelesen; // the file's lines as read (or last written)
    bool unvollstaendig = false; // the file looked cut off when it was read

    QString kuA() const { return kopf[0]; }
    QString fachKurz() const { return kopf[4]; }
    // "KuA Fachname Nr" and "KuA FachKurzNr".
    QString kursnameLabel() const;
    QString kursNam() const;

    static AbiturSchueler schuelerAus(const QString& line);
    static QString kopfzeile(const QStringList& kopf, const QString& rest = {});
    // A pupil line with the given task field.
    static QString schuelerzeile(const AbiturSchueler& s, const QString& aufgabe);

    // Reads a list file: ".bin" deciphered whole, other names as UTF-8 text (else Windows
    // Latin 1, with the notice; UTF-16 refused). Refused (false,
    // with the reason; a damaged ".bin" has been reported by the decipherer, why then empty):
    // an unreadable file, an empty first line, no pupil line.
    static bool lies(const QString& path, AbiturListe& liste, bool* enciphered, QString* why);
    // The same of the lines ExamList::readLines or ExamList::linesOf gave of path.
    static bool lies(
        const QString& path, const ExamList::Lines& l, AbiturListe& liste, bool* enciphered, QString* why);
    // The meanings of the list's fields (ListDiff::Felder): a pupil by the name in its field.
    static ListDiff::Felder felder();
    // What another window or program changed in the written-Abitur list in file since the
    // window read it as the lines vorher (the header first; empty: not known) and a save of the
    // lines save (the header first) would undo (ListDiff::fremdeAenderungen). A file that holds
    // no such list gives one line saying so.
    static QStringList fremdeAenderungen(
        const QString& file, const QStringList& vorher, const QStringList& save);
    // The lines of the list in file as it holds them now (blank lines too); nullopt when it
    // cannot be read or holds no such list.
    static std::optional<QStringList> zeilenJetzt(const QString& file);
    // Before a save of save replaces target, the list read (stamp read) as vorher: the lines to
    // write (ListDiff::ueberGeaendert: over a list changed since, the save's or the window's
    // changes written onto the file as it is now; else the gate ListDiff::mayWrite); nullopt
    // when the save may not.
    static std::optional<ListDiff::Ueber> ueberGeaendert(const QString& target, const FileStamp& read,
        SaveCheck::Target how, const QStringList& vorher, const QStringList& save);
    // The lines of the file: the header, then one line per pupil with its task field.
    QStringList zeilen(const QStringList& aufgaben) const;
    // The line of pupil i as it is now (jetzt, with its task field): the line as read when
    // nothing of it changed since, else that line with the changed fields replaced.
    QString zeileFuer(int i, const AbiturSchueler& jetzt, const QString& aufgabe) const;
    // The bytes of lines as the plain form ("\n" after every line, UTF-8) or the enciphered one
    // (CR between lines; the header alone is followed by one CR).
    static QByteArray bytes(const QStringList& lines, bool enciphered);
    // Writes them into path.
    static FileIO::WriteResult schreibe(
        const QString& path, const QStringList& lines, bool enciphered);
};
