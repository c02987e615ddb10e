#pragma once
// The course data editor: course fields at the top, forty student rows (surname, first name,
// class, tutor) in two blocks of twenty, photo well, sorting, import and saving of the course
// list file. The window works on its own course (m_shown): edits, sorting and the questions
// before a save change only that; a successful save hands it to the program-wide course while
// that is still the window's.
// Files: KursDatenForm (the form), KursDaten.cpp (opening, filling, menus, keys, photos),
// KursDatenZeilen (rows read back, sorting, the questions before rows go), KursDatenSichern
// (saving, import, closing), KursListe (the list file's names, codes and lines), KursKern (what
// the editor needs of the rest of the program).
#include "courses/KursDatenForm.h"

#include "core/CourseList.h"
#include "core/Kurs.h"
#include "core/ShownCourse.h"
#include "platform/SingleInstance.h"

#include <QImage>
#include <QStringList>
#include <QVector>
#include <QWidget>

// Registers the window as "KursDaten" with the window registry.
void registerWindow_KursDaten();

// What one student row was filled with: the cells it shows, the cells it carries along
// (3 to 30), the line as read and the field texts at filling, so an untouched row is written
// as it was read.
struct KursZeile {
    bool filled = false;        // filled from a student of the course
    QString nameCell;           // cell 1 as read
    QString classCell;          // cell 2 as read
    QStringList further;        // cells 3 to 30 (28 texts)
    QString roh;                // the line as read or last written; "" when not known
    QString nam, vornam, kls, tut; // field texts right after filling
};

class KursDaten : public QWidget, public SingleInstance<KursDaten> {
    Q_OBJECT
public:
    static constexpr int Rows = KursDatenUi::Rows;
    static constexpr int DesignWidth = KursDatenUi::DesignWidth;
    static constexpr int DesignHeight = KursDatenUi::DesignHeight;

    KursDaten();
    ~KursDaten() override;

    KursDatenUi ui; // the controls, under their given names

    // State.
    // Nothing unsaved: nothing changed since the load or save, and the file holds what the
    // window would write (another window's save may have replaced it since).
    bool sicher() const;
    // What is unsaved, for the close and import questions (CourseSave::ungesichert).
    QStringList ungesichert() const;
    // A course the window cannot show was refused: nothing here touches the current course
    // or a file until a course it can show is filled in.
    bool gesperrt() const { return m_gesperrt; }
    int Breite() const { return m_Breite; }
    int Hoehe() const { return m_Hoehe; }
    QString loadedPath() const { return m_shown.datei; } // the file this window shows
    const Kurs& kurs() const { return m_shown.kurs; }     // the window's own course
    const KursZeile& zeile(int r) const { return m_zeilen.at(r); }

    // Methods.
    bool sichern(); // true when a file was written
    void Datenimport2(const QString& encoding);
    void Dateneintrag();
    void SchEintrag();
    // Reads the rows back into the window's course; rows listed in ohneNoten (rows that now
    // name another student) are written without the cells they carried.
    void SchLesen(QStringList& lines, const QVector<int>& ohneNoten = {});
    // The rows read back: the student lines to write and what each row then carries.
    struct Zeilen {
        QVector<KursZeile> rows; // the rows with a surname, in their order
        QStringList lines;       // their student lines
        bool moved = false;      // a row left out before another one
    };
    Zeilen zeilenLesen(const QVector<int>& ohneNoten = {}) const;
    void StuplaEintrag();
    static QString Umlaute(const QString& text);

    // Handlers (public so tests can drive them like the toolkit would).
    void export_Action();
    void Import1_Action();
    void PushButton2_Action();
    void Ordnen_Action();
    void Ordnen1_Action();
    void Ausgang11_Action();
    void showRowPhoto(int row); // the row choice: its name into `name`, photo into the well
    void SchBild_DropObject(const QString& path, const QImage& image);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void connectControls();
    void fillMenus();
    void Event_Open();
    void Event_Resized();
    void refuseTooMany();
    void zeigeKurs(const QStringList& roh, const QString& zeilenende);
    void takeCourse(const QStringList& roh, const QString& zeilenende);
    void fillFromCourse();
    // The rows read back become the window's own course's (not the program-wide one's).
    void zeilenUebernehmen(const Zeilen& z);
    // The rows into k's table (rows 1 and up; the rest of the table as k had it).
    static void tabelle(Kurs& k, const Zeilen& z);
    // Before rows are read back for a save or a sort: asks about the rows that would be left
    // out. False when the teacher cancels.
    bool zeilenWeglassen(bool fuerSicherung);
    // Before a save: asks about rows that now name another student than the one whose cells
    // they carry. False when the teacher cancels; ohneNoten gets the rows whose cells go (in
    // the lines written, once they are written).
    bool andereSchuelerFragen(QVector<int>& ohneNoten);
    QStringList ungeschriebeneZeilen() const;
    QVector<int> andereSchueler() const;
    // The steps of a save.
    bool hatSchueler() const; // a row names a student
    bool sicherbar(const Kurs& k);
    Kurs kursAusFormular() const;
    QString stundenplan(const QString& gelesen) const;
    bool neueBewertung() const;
    QString vorschlag(const Kurs& k) const;
    CourseList::Sicherung anfrage(const Kurs& k) const;
    void gesichert(const CourseList::Sicherung& save, const Zeilen& z, bool getippt);
    QString kopfzeile(const Kurs& k) const;

    bool nam_KeyDown(int row, int key);
    bool vornam_KeyDown(int row, int key);
    bool klsTut_KeyDown(int row, int key);
    void rowTextChanged();
    void headerChanged();
    void schulf_Action();
    void KlassStuf_Action();
    void niveauRegel(); // the level menu by the school form and the class level chosen
    void PopupMenu1_Action();
    void nam_Komma(int row); // a comma typed or pasted into a surname
    bool untouched(const QVector<int>& parts) const;
    // Stage and semester as the header read holds them: a stage chosen that is header field 3
    // as read is no change.
    bool stufeGeaendert() const;
    // The stage chosen is another than the one the window showed (none shown: no other).
    bool andereStufe() const;
    bool andereSchulform() const; // one chosen where one was shown
    // Header fields 10 to 18 as read that a new grading empties ("Feld 11, …: \"40\"").
    QStringList alteBewertung() const;
    bool bewertungFragen();
    QString stufeFeld(const Kurs& k, const QString& gelesen) const;
    // The stage code the window shows, for the names it proposes.
    QString stufeKurz(const Kurs& k) const;
    int lastStudentRow() const;
    QStringList headerState() const;
    QStringList zustand() const; // header controls, row texts and what each row carries
    QString photoKey(int row) const;
    QStringList photoNames() const; // every row's "Surname, First", for the photo file check
    bool confirmDiscard(); // true: go on (saved or discarded)

    int m_Breite = 0;
    int m_Hoehe = 0;
    bool m_saved = true;
    bool m_gesperrt = false;
    bool m_bewertungBehalten = false; // this save keeps header fields 10 to 18 as read
    int m_kGroesse = 0;       // students this window was filled with
    QVector<KursZeile> m_zeilen;
    // The window's own course, as filled in or last saved, and its file ("" for none): what it
    // writes for the values whose controls stay untouched, whatever another window loads
    // meanwhile.
    ShownCourse m_shown;
    QStringList m_roh;      // line i: student line i as read or last written ("" unknown)
    QString m_zeilenende;   // line end of the file read; "" for the platform's
    QStringList m_zustand; // zustand() right after filling or saving
    QString m_schulfGezeigt, m_stufeGezeigt; // captions before the next choice
};
