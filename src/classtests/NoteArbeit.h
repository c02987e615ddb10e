#pragma once
// The class-test window: one class test of one course. A results table of one row per student
// and ten task columns, the task names and maxima (points mode) or weights (grade mode) above
// it, the grade-step row below it, and on the right the course labels, the student photo, the
// input mode and corner values, the assessment-text buttons and the print panel.
// The window's state lives here; its parts are in their own files: the form (NoteArbeitForm),
// opening and closing (NoteArbeit), the test list (NoteArbeitDatei), the results table and
// photos (NoteArbeitTabelle), the input mode (NoteArbeitModus), scales, thresholds and grading
// (NoteArbeitNoten, over the plain rules of NotenSkala and NotenRechnung), the corner-value
// box (NoteArbeitEckwerte), the printouts (NoteArbeitDruck), the import of assessment texts
// (NoteArbeitBewertung) and the list kept as read (KeptList); the assessment window is
// Bewertung (Bewertung, BewertungForm, Bewertungstext).
#include "classtests/EckwertDatei.h"
#include "classtests/NotenRechnung.h"
#include "core/KeptList.h"
#include "core/ShownCourse.h"
#include "core/TestList.h"
#include "controls/GradeGrid.h"
#include "controls/GradeWindowRows.h"
#include "platform/SingleInstance.h"

#include <QFileInfo>
#include <QImage>
#include <QString>
#include <QVector>
#include <QWidget>
#include <array>
#include <optional>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class AutoButton;
class PhotoWell;
class PageSurface;
class QColor;

// Registers the window as "NoteArbeit" with the window registry.
void registerWindow_NoteArbeit();

// The controls of the window under their form names, in the form's creation order.
struct NoteArbeitUi {
    static constexpr int Tasks = 10;
    static constexpr int Steps = 19;
    static constexpr int Corners = 6;

    // results area, task header, side controls
    GradeGrid* ListBox1 = nullptr;
    QPushButton* Berechne = nullptr;
    QLabel* stufe1 = nullptr;
    QLabel* lehrername = nullptr;
    QLabel* Kursname = nullptr;
    QLabel* Kursart = nullptr;
    std::array<QLineEdit*, Tasks> S {};
    std::array<QLineEdit*, Tasks> pz {};
    std::array<QLabel*, 22> st {};
    QLineEdit* ArbeitNr = nullptr;
    QLabel* GSListe = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QLabel* Gesamt = nullptr;
    QPushButton* Prozent = nullptr;
    PhotoWell* SchBild = nullptr;
    QLabel* StaticText7 = nullptr;
    QToolButton* export2 = nullptr;
    QLabel* name = nullptr;
    QToolButton* BewertTexte = nullptr;
    QLabel* StaticText41 = nullptr;
    QPushButton* PushButton2 = nullptr;
    QToolButton* Import = nullptr;
    QLabel* StaticText5 = nullptr;
    QLabel* StaticText9 = nullptr;
    QToolButton* exportButton = nullptr; // "export"
    QLabel* StaticText4 = nullptr;
    QPushButton* Import1 = nullptr;
    QFrame* Rectangle1 = nullptr;
    // grade-step row, corner-value box, print panel
    QLabel* StaticText11 = nullptr;
    QFrame* Rectangle2 = nullptr;
    std::array<QLabel*, Steps> Z {};
    std::array<QLineEdit*, Steps> N {};
    QFrame* Rectangle3 = nullptr;
    QRadioButton* RadioPunkte = nullptr;
    QLabel* Label1 = nullptr;
    QRadioButton* RadioProzent = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* InfoKomp12 = nullptr;
    std::array<QLineEdit*, Corners> E {};
    QLabel* StaticText8 = nullptr;
    QToolButton* BewSpeichern = nullptr;
    QToolButton* PushButton1 = nullptr;
    QToolButton* BewLaden = nullptr;
    QLabel* InfoKomp121 = nullptr;
    QFrame* Rectangle4 = nullptr;
    QLabel* StaticText42 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QLabel* Label3 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QLabel* Label4 = nullptr;
    AutoButton* AutoButton2 = nullptr;
    AutoButton* AutoButton3 = nullptr;
    AutoButton* AutoButton1 = nullptr;
    AutoButton* Ausgang11 = nullptr;

    void setupUi(QWidget* form);
};

class NoteArbeit : public QWidget, public SingleInstance<NoteArbeit>, public GradeWindowRows
{
    Q_OBJECT
public:
    static constexpr int DesignWidth = 1014;
    static constexpr int DesignHeight = 646;
    static constexpr int Columns = NotenRechnung::Spalte::Anzahl;

    NoteArbeit();
    ~NoteArbeit() override;

    NoteArbeitUi ui;

    // Own properties: step widths of the six grade bands (elements 1 to 6) and the E/G scale
    // with a sixth corner value.
    QVector<double> Proz = QVector<double>(10, 0.0);
    bool AB1 = false;

    QWidget* form() const { return m_form; }
    // Nothing unsaved in this window: what its save would write is what it read, made or
    // saved last.
    bool sicher() const;
    // The test list as read or last written (unset for a new list).
    const FileStamp& stamp() const { return m_liste.stamp(); }

    // The test list.
    bool Sichern(); // true when the list was written
    bool Datenlesen(const QString& file); // true when the list was read into the window
    // The test list read or saved last, opened again at the next opening: its name in the
    // class-test folder and the replacement of the program-wide course (ShownCourse::stand) it
    // was read or started under; it is reopened only while that course is the current one.
    struct Gemerkt {
        QString liste;
        quint64 bei = 0;
        bool fuerDenKurs() const;
    };
    static const Gemerkt& gemerkt() { return s_gemerkt; }
    static void vergessen(); // nothing remembered
    // A list read or written: its folder becomes the class-test folder (in the preferences),
    // its name the remembered test list.
    static void merken(const QFileInfo& list);
    void NeueListe();

    // Input mode, course level, grade scales and thresholds.
    void SchulformUndNiveau();
    void UmschaltPunkte();
    void UmschaltProzent();
    int prozente(); // the sum of the task row
    void CheckPruef();
    void ANoten();
    void BNoten();
    void NNoten();
    void Punkteliste();
    void Prozentzahlen(std::array<double, 7>& corners, QVector<double>& steps);
    // The shape with 19 steps and six corner values (the E/G scale).
    bool egSkala() const;
    // The window's course is a Stadtteilschule class above 6 (levels E and G count).
    bool stufenKurs() const;
    // The window's course counts in grades (SEK I or Vorbereitungsjahr), not in points.
    bool sekiKurs() const;
    // The grade mode of the window's course.
    CourseMode mode() const { return m_shown.mode(); }

    // Grading.
    void PunkteNoten();
    void Berechnung();
    // Reads a corner-value file into the six corner fields; false (with the message) when
    // refused, changing nothing.
    bool eckwerteLaden(const QString& file);
    // The same of the file's bytes data.
    bool eckwerteAus(const QString& file, const QByteArray& data);

    // Handlers (public so tests can drive them like the toolkit would).
    void Import1_Action();
    void export_Action();
    void Import_Action();
    void Ausgang11_Action();
    void RadioProzent_Action();
    void RadioPunkte_Action();
    void Berechne_Action();
    void Prozent_Action();
    void BewSpeichern_Action();
    void BewLaden_Action();
    void PushButton1_Action();
    void InfoKomp12_MouseDown();
    void S_TextChange(int index);
    void pz_TextChange(int index);

    // Printouts (only draw; the print buttons run the drivers). The overview prints the kept
    // grading; a table not graded prints only its head and says so.
    void ZensArbeit(PageSurface& g);
    // The overview has a grading to print: the last grading (or the list read) was whole and
    // the table's cells are still what it left; else what it says instead.
    bool benotet() const;
    static QString nichtBenotet();
    void BewArbeit(PageSurface& g);
    void barChartZensuren(PageSurface& g, int a, int b, const QString& title,
        const QVector<int>& values, int top, int one, int bars, const QColor& colour);
    QString Zahlnote1(const QString& text, bool levelled) const;
    void AutoButton1_Action();
    void AutoButton2_Action();
    void AutoButton3_Action();
    void InfoKomp121_MouseDown();
    // Assessment texts: hand-over to the assessment window and import of its points.
    void BewertTexte_Action();
    void PushButton2_Action();

    // The table's rows as the save writes them and the overview prints them: the texts as they
    // stand (an open edit ended first), the marks as the last grading left them.
    QVector<NotenRechnung::Zeile> zeilen();
    // The same as they stand now, an open edit left open.
    QVector<NotenRechnung::Zeile> zeilenJetzt() const;

    // A cell's text was changed by an edit: a task cell takes only a value of its kind (the
    // refused text is named and the cell gets back its text from before the edit).
    bool cellEdited(int row, int column); // false: the typed text was refused

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The name proposed for the save: the name remembered with this test's number nr in place
    // of another's ("A1-…" for test 2 gives "A2-…").
    static QString eigenerName(const QString& gemerkt, const QString& nr);
    // Over another test's list (its name's number is not nr), the question naming that test and
    // how many of its pupils hold points: true "Ersetzen", false cancelled; none when target is
    // no such list.
    std::optional<bool> andereArbeitErsetzen(const QString& target, const QString& nr) const;
    void Layout();
    void handGrid(); // the grid's rows bound, its events handed to the window
    void connectControls();
    void Event_Open();
    bool saveCheck(); // true: nothing unsaved any more (saved or dropped)
    // What is unsaved, for the close and load questions: the teacher's changes by field and
    // student, and whether the list is in no file yet or its file changed elsewhere.
    QStringList ungesichert() const;
    bool askBeforeReplacing(); // a new or loaded list over unsaved results
    void clearMode();
    // Reading a test list, step by step: the file read and checked (false with the message,
    // nothing changed), the test number its name carries, the course, the tasks with mode,
    // corner values and thresholds, the rows, and the list kept as read.
    bool listeLesen(const QString& file, QByteArray& data, TestList::Content& c);
    void arbeitNrAusName(const QString& name);
    void kursAusListe(const TestList::Content& c, const QString& file);
    void kursZeigen(const Kurs& k, const TestList::Content& c); // the course labels, the level read
    // After a save that kept another side's changes: the window shows the list as written
    // (bytes), as a load of it does; false (the window as it was) for a list it would not load.
    bool zeigeGeschrieben(const QString& path, const QByteArray& bytes);
    void aufgabenAusListe(const TestList::Content& c);
    void zeilenAusListe(const TestList::Content& c);
    void alsGelesen(const QString& path, const QByteArray& data, const TestList::Content& c);
    void takeCourseHeader();
    // The test list remembered belongs to the current course, as it stands now: a load or a
    // new list in this window.
    static void arbeitGemerkt();
    static Gemerkt s_gemerkt;
    void connectDruck(); // print panel and assessment-text buttons
    // The printout chosen in the print panel, previewed or printed; the message when none is.
    void drucken(bool vorschau, const QString& nichtsGewaehlt);

    QWidget* m_form = nullptr;
    // false: something may be unsaved (sicher() then compares what a save writes with m_stand).
    bool m_saved = true;
    // The list a save writes now, from the window's fields and rows; its text.
    TestList::Content inhalt() const;
    QString stand() const;
    // saved: the window holds what was read, made or saved (m_stand taken now).
    void setSaved(bool saved);
    QString m_stand; // stand() when the window held what was read, made or saved ("" none)
    // What the last grading gave and what it graded by, kept: one row per table row with its
    // mark (a grade from part of the weights), the input mode, the task names and maxima (or
    // weights), and in points mode the step table (labels and thresholds) of its grades. A list
    // read counts as graded as it holds it (no marks; the step table its corner values give);
    // a new list and a grading stopped part way (a comma in a task cell) leave the table not
    // graded. The table shows the rows (a mark as a bold grade); the next grading starts from
    // their marks; the overview prints this and nothing the fields show since.
    struct Ergebnis {
        QVector<NotenRechnung::Zeile> zeilen;
        bool benotet = false; // the rows are what one whole grading (or the list read) gave
        bool punkte = true;
        QStringList aufgaben, maxima; // 10 each, as the grading saw them
        QStringList stufen, schwellen; // empty unless graded by points
    };
    Ergebnis m_ergebnis;
    // What a grading reads of the window, once per run: the task names, the maxima (or
    // weights), and the steps of the scale chosen with their thresholds, as the fields hold them.
    struct Vorgaben {
        QStringList aufgaben, maxima;
        QStringList stufen, schwellen;
    };
    Vorgaben vorgaben() const;
    // The rows as graded (or read), with the task header and step table they were graded by.
    void festhalten(const QVector<NotenRechnung::Zeile>& rows, bool benotet);
    void festhalten(const QVector<NotenRechnung::Zeile>& rows, bool benotet, const Vorgaben& v);
    // A row's total and grade after its task cells changed: what the kept grading gave while
    // the tasks are as it graded them, else none (the points no longer give them).
    void ergebnisDerZeile(int row);
    // The step table of the scale chosen, as its fields hold it.
    QStringList stufenFelder() const;
    QStringList schwellenFelder() const;
    // The course the window's list belongs to: its header, scale and grade notation. Another
    // window may load another course meanwhile.
    ShownCourse m_shown;
    QString m_gewarnt; // corner values last warned about
    int m_schwellenSumme = 0; // the total points the thresholds were worked out for
    // The test list read or written last, kept as read.
    KeptList::AsRead m_liste;
    // The level (header field 6) of the list read, written again where the window shows no
    // level boxes; unset for a new list.
    std::optional<QString> m_niveauGelesen;
    // The level a save writes for these level boxes: "2" for "Kurs II" alone, else "1".
    QString niveauZuSchreiben(bool kursI, bool kursII) const;
    // The corner-value file read or written last, kept as read.
    KeptList::AsRead m_eckwerte;
    // The corner values of the test list and of the corner-value file, as read and as completed.
    EckwertDatei::Vervollstaendigt m_eckenListe, m_eckenDatei;
    QStringList eckwerte() const; // the six corner fields as they show
    // The file this window saved last (test list or corner values), "" until one: the
    // corner-value dialogs start there.
    QString m_zuletzt;
};
