#pragma once
// One course as a value: the header fields and the student table under the names of the
// program-wide course, the header line's fields by name, and the small rules every window
// applies to a course the same way (timetable text, class field, photo key, forty students).
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <optional>

// The fields of a course list's header line, numbered as they stand in the line.
enum class KopfFeld : int {
    Schulform = 1,
    Semester = 2,
    Stufe = 3,
    Kursart = 4,
    Niveau = 5,
    Kursname = 6,
    Lehrer = 7,
    Wochenstunden = 8,
    Stundenplan = 9,
    Klausuren = 10,
    GewKlaus1 = 11,
    GewKlaus2 = 12,
    GewichtLfkKl = 13,
    GewHj = 14,
    GewPrfg = 15,
    Thema = 16,
    WostSum = 17,
    Berechnung = 18,
    Schulkurz = 19,
};

// A header line split into its fields; the writers write exactly the 19 named fields.
class Kopfzeile
{
public:
    static constexpr int Felder = 19; // fields every writer writes
    static constexpr int Gelesen = 27; // fields the reader splits at most

    Kopfzeile() = default;
    // Splits a header line as the reader does (trimmed fields, at most 27).
    static Kopfzeile lies(const QString& line);

    QString& operator[](KopfFeld f) { return m_felder[std::size_t(f)]; }
    const QString& operator[](KopfFeld f) const { return m_felder[std::size_t(f)]; }
    int anzahl() const { return m_anzahl; } // fields the line held when read

    // The 19 fields joined by ";"; a ";" or line end inside a field becomes a blank. Fields
    // after the 19th that the line held when read follow as they were read.
    QString text() const;
    // The fields after the 19th of a header line, untrimmed (none for a shorter line).
    static QStringList rest(const QString& line);
    void setRest(const QStringList& rest) { m_rest = rest; }

private:
    std::array<QString, Gelesen + 1> m_felder {}; // 1..27; 0 unused
    int m_anzahl = 0;
    QStringList m_rest; // fields 20 and on, as read
};

// A text made fit for one field of a ";"-separated line: ";" and line ends become blanks.
QString zeilenfeld(const QString& text);

// Class and tutor of a class field ("7b (Xyz)"): the class is the text before the first "("
// of the trimmed field (a blank before it stays), the tutor the text between "(" and ")".
struct KlassenFeld {
    QString klasse;
    QString tutor;
    bool mitTutor = false; // the field holds a "("
};
KlassenFeld teileKlassenfeld(const QString& field);
// The class field as written: the class, then " (", the tutor and ")" when a tutor is given.
QString klassenfeld(const QString& klasse, const QString& tutor);

// Lesson text of a number of lessons: 1 "1", 2 "1/2", 3 "1-3", 4 "1-4", five and more "1-n"
// (a day written alone holds none), 0 or fewer "".
QString stundenText(int lessons);
// The timetable text: first day, blank, its lesson text; then ",", second day, blank, its
// lesson text when there is a second day.
QString stundenplanText(const QString& day1, const QString& day2, int lessons1, int lessons2);

// A timetable text read back, in a form wider than the written one: split at "," into at most
// five fields, each trimmed; empty fields are skipped; the first two others are day 1 and
// day 2, each day the field's first two characters.
struct Stundenplan {
    QString tag1, tag2;
    QString feld1, feld2; // their fields as read (trimmed)
    int stunden1 = 0, stunden2 = 0;
    int eintraege = 0; // non-empty fields among the five
};
Stundenplan leseStundenplan(const QString& text);
// The entries of a timetable text that leseStundenplan does not read as its two days, as
// written (the forms show two days): the entries after the second, and every entry after the
// fifth field; a blank entry is none, as for leseStundenplan.
QStringList stundenplanRest(const QString& text);
// Lessons of one timetable field: none when it holds the day alone ("Mo "); 2 when it holds
// "/"; else, with the first "-" at position p
// (from 1), the number after it minus the number in characters 4 to p - 1, plus 1; else 1.
// Numbers are read as the leading number of their text, cut toward zero.
int stundenImFeld(const QString& field);

// Photo key of a student: trimmed surname followed by the first three characters of the
// trimmed first name, safe as a file-name part.
QString BildSchluessel(const QString& surname, const QString& firstName);
// The same of a student name "Surname, First" (no comma: all of it is the surname).
QString BildSchluessel(const QString& studentName);

// A course's stage as a list's header gives it.
struct KursStufe {
    QString stufeKurz; // the class level code
    QString stufe;     // the stage text
    int sem = 1;
    int hj = 0; // 0: not set by the list
    bool seki = false;
    bool voJa = false;
    bool vorstuf = false;
};

struct Kurs {
    // Header, under the names of the program-wide course.
    QString Schulform;
    int sem = 0;
    int Hj = 0;
    QString StufeKurz, stufe;
    bool SEKI = false, VoJa = false, vorstuf = false;
    QString KuA;
    int KursNiveau = 0;
    QString KursNam, Fachnam, Fachkurz, KursNr, LehrerNam, Lehrerkurz;
    int WoSt = 0;
    QString StuPlan;
    // Number of written weights of half-year 1 (the editor writes it as the number of written
    // tests) and of half-year 2.
    int KlausAnz = 0, KlausAnz2 = 0;
    QString GewKlaus1, GewKlaus2, GewichtLfkKl, GewHj, GewPrfg, Thema, WostSum;
    int ArtBerechn = -1;
    QString schulekurz;
    bool hjversetzt = false, pruefung = false;

    // Student table: row i is student i (row 0 unused), column k field k.
    QVector<QStringList> SchDat;
    int KGroesse = 0;

    QString KopfzeileGelesen; // the header line as read, "" for a course typed in
    // The lines as read (line i is student i's, 0 the header) and the file's line end ("" for
    // none known): a save writes a line it does not change as it was read.
    QStringList ZeilenGelesen;
    QString ZeilenendeGelesen;
    bool ListeUnvollstaendig = false; // the list looked cut off inside its last line
    bool ausKursliste = false;    // read from a course list or saved as one

    static Kurs fromGlobals();
    void toGlobals() const;

    // A course of nothing: no header field, the student table empty in its shape. A course of
    // names only (a test, half-year or exam list) starts from it.
    static Kurs leer();
    // The header a test, half-year or exam list gives a course of names only.
    struct NamenKopf {
        QString schulform;
        KursStufe stufe;
        QString kuA, kursNam, lehrerNam;
    };
    // A course of names only from such a header: leer() with its fields, the subject and
    // number split from the course name, the subject code looked up. No student yet.
    static Kurs nurNamen(const NamenKopf& kopf);
    // The course name, and the subject and course number in it as the reader splits them: the
    // subject up to the second blank (the first when there is one only), the number after it; a
    // name without a blank is the subject and leaves the number as it was.
    void setzeKursname(const QString& name);
    // The stage fields: StufeKurz, stufe, sem, Hj, SEKI, VoJa and vorstuf.
    void setzeStufe(const KursStufe& s);
    // The same fields as the course holds them.
    KursStufe kursStufe() const;

    // The course's stage code ("08", "S", ...): StufeKurz, which the file name gives; where it
    // gives none (a name without a stage, a clipboard list), the stage header field 3 names in
    // its short or long form ("081" or "Klasse 8" give "08"); else "". A list that writes the
    // stage as a code with the half-year or semester (test, half-year and absence lists) writes
    // this one, so the same course gives the same stage whatever the window.
    QString stufenCode() const;
    // The stage header field 3 names: a class level code followed by the semester ("VS1",
    // "vj2", "O1", "S3", "091") or the stage's text ("Vorstufe", "Klasse 9" as a save writes
    // it). A field of only a semester digit, or anything else, names none: nullopt. The stage
    // takes this course's semester and half-year (field 3 does not name them for the course);
    // setzeStufe puts it in.
    std::optional<KursStufe> stufeAusFeld(const QString& feld3) const;
    // The stage's name: stufe; where the course has none, the name of stufenCode() ("Klasse 8",
    // "Studienstufe"), else "".
    QString stufenName() const;
    // The course's kind by the stage it has (stufenCode()): a SEK I class, the Vorbereitungsjahr,
    // a stage before the Studienstufe. A course with no stage code at all keeps the flags its
    // load left (SEKI, VoJa, vorstuf: the window's mode or the course before).
    bool stufeSEKI() const;
    bool stufeVoJa() const;
    bool stufeVorstufe() const;
    // The subject's short code the course has: Fachkurz, which a file name with a stage gives;
    // for a course whose name gives no stage (its words are no such name's parts), the code of
    // the subject its course name names (FachkuerzelZumNamen), else Fachkurz.
    QString fachkuerzel() const;

    // The header line as the course editor writes it: field 3 the stage text, field 6
    // kursnameFeld(), field 10 the number of written tests as read (KlausAnz for a course typed
    // in), field 18 the calculation mode the list brought along (empty for none).
    Kopfzeile kopfzeile() const;
    // Header field 6 as every course-list writer writes it: the subject, a blank and the course
    // number (a number the file's name gives included); KursNam where neither is known.
    QString kursnameFeld() const;

    // Header field 3 of a list written for half-year or semester `sem`: where the header read
    // (`gelesen`) holds a short form ("081", "S3"), `kurz` with `sem`; otherwise `sonst`.
    static QString stufeFeld(const QString& gelesen, const QString& kurz, int sem, const QString& sonst);
    // The same as a list with its grades is written: the short form read with `sem`, of the
    // course's stage where it has one; a long form ("Klasse 8") as read; where the header held
    // none, the course's short stage with `sem`, or nothing.
    QString stufeFeld(int sem) const;

    // The course editor shows forty students; a course with a named student beyond the
    // fortieth cannot be edited there without losing one.
    static constexpr int EditorZeilen = 40;
    bool zuVieleSchueler() const;
    static QString zuVieleSchuelerText();
};
