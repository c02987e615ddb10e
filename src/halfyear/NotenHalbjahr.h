#pragma once
// The half-year window, which makes and edits a half-year list. A grid of one row per student
// with fourteen grade columns and the half-year grade, the column headings and percentages
// above it, the written-test marks below it, and on the right the course labels, the student
// photo, the new-list panel, the grade proposal, the print panel and the list buttons.
// Its parts live in their own files: the form (NotenHalbjahrForm), opening, closing and a new
// list (NotenHalbjahr), the list file (NotenHalbjahrDatei), the grade computation
// (NotenHalbjahrNoten), the grid, the class-test import and photos (NotenHalbjahrTabelle) and
// the printout (NotenHalbjahrDruck).
#include "controls/GradeGrid.h"
#include "controls/GradeWindowRows.h"
#include "core/CourseMode.h"
#include "core/HalfYearList.h"
#include "core/KeptList.h"
#include "core/ShownCourse.h"
#include "platform/SingleInstance.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <optional>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class AutoButton;
class PageSurface;
class PhotoWell;
namespace TestList {
struct Content;
}

// Registers the window as "NotenHalbjahr" with the window registry.
void registerWindow_NotenHalbjahr();

// The controls of the window under their form names, in the form's creation order.
struct NotenHalbjahrUi {

    GradeGrid* ListBox1 = nullptr;
    QPushButton* Berechne = nullptr;
    QLabel* stufe1 = nullptr;
    QLabel* lehrername = nullptr;
    QLabel* Kursname = nullptr;
    QLabel* Kursart = nullptr;
    std::array<QLineEdit*, HalfYearList::Columns> S{};
    std::array<QLineEdit*, HalfYearList::Columns> p{};
    std::array<QLabel*, 16> st{};
    QLabel* Gesamt = nullptr;
    QPushButton* Prozent = nullptr;
    QLabel* StaticText2 = nullptr;
    QLabel* StaticText3 = nullptr;
    std::array<QCheckBox*, 4> ImEx{};
    QPushButton* impor = nullptr;
    QToolButton* exportButton = nullptr; // "export"
    QLabel* StaticText5 = nullptr;
    QToolButton* Import = nullptr;
    QLabel* StaticText6 = nullptr;
    QLabel* name = nullptr;
    PhotoWell* SchBild = nullptr;
    QToolButton* export2 = nullptr;
    QLabel* StaticText7 = nullptr;
    QLabel* schulform1 = nullptr;
    QLabel* StaticText11 = nullptr;
    QFrame* Rectangle1 = nullptr;
    QLabel* sta = nullptr;
    QLabel* StaticText8 = nullptr;
    QToolButton* BevelButton1 = nullptr;
    QFrame* Rectangle2 = nullptr;
    AutoButton* AutoButton2 = nullptr;
    AutoButton* AutoButton3 = nullptr;
    QLabel* StaticText1 = nullptr;
    AutoButton* AutoButton4 = nullptr;
    QLabel* StaticText92 = nullptr;
    QLabel* StaticText111 = nullptr;
    AutoButton* Ausgang1 = nullptr;
    QLabel* StaticText112 = nullptr;
    QFrame* Rectangle3 = nullptr;
    QLabel* StaticText113 = nullptr;

    void setupUi(QWidget* form);
};

class NotenHalbjahr : public QWidget, public SingleInstance<NotenHalbjahr>, public GradeWindowRows {
    Q_OBJECT
public:
    static constexpr int DesignWidth = 1021;
    static constexpr int DesignHeight = 628;
    // The grid's columns: the student's name, grade columns 1 to 14 (with the name the cells of
    // a list file's row), the result.
    static constexpr int NameColumn = 0;
    static constexpr int FirstGrade = 1;
    static constexpr int LastGrade = HalfYearList::Columns;
    static constexpr int Result = LastGrade + 1;
    static constexpr int GridColumns = Result + 1;
    static_assert(HalfYearList::Cells == Result);

    NotenHalbjahr();
    ~NotenHalbjahr() override;

    NotenHalbjahrUi ui;

    QWidget* form() const { return m_form; }
    // Nothing unsaved in this window: what its save would write is what it read, made or
    // saved last.
    bool sicher() const;
    // The file the next save writes without a dialog ("" until a list was made or loaded).
    QString listFile() const { return m_hjDateiname; }
    // The list as read or last written (unset for a new list).
    const FileStamp& stamp() const { return m_liste.stamp(); }
    // The course of the list shown: the course list a new list was made from, or the names of
    // the list read; another window's load leaves it as it is.
    const ShownCourse& shown() const { return m_shown; }

    // One grid row: the name, grade columns 1 to 14 and the result.
    struct Zeile {
        QString name;
        QStringList grades;
        QString result; // not in the list file
    };
    // The grid's rows as the save writes them and the printout prints them, the texts as they
    // stand (an open edit ended first).
    QVector<Zeile> zeilen();
    // The same as they stand now, an open edit left open.
    QVector<Zeile> zeilenJetzt() const;

    // The list file.
    // The list as the window shows it: the course labels, headings, percentages and rows (an
    // open edit as it stood before).
    HalfYearList::Content liste() const;
    bool Sichern();                       // true when the list was written
    bool Datenlesen(const QString& file); // true when the list was read into the window
    void NeueListe();

    // The half-year grade.
    int prozente(); // the sum of the percentages
    // Every percentage is one (a whole number 0 to 100) and sum is 100; else false with the
    // message naming what is not.
    bool prozenteGueltig(int sum);
    // The results are no part of the list: a grade-mode entry the check writes anew is unsaved.
    void Berechnung();  // grade mode
    void Berechnung2(); // points mode

    // The printout: draws the list on a fresh first page.
    void zensuren(PageSurface& g);

    // Handlers (public so tests can drive them like the toolkit would).
    void Berechne_Action();
    void Prozent_Action();
    void S_TextChange(int index);
    void impor_Action();
    // Grade field of each test-list student into grade column `column` of the rows of that name.
    void importGrades(const TestList::Content& c, int column);
    void export_Action();
    void Import_Action();
    void BevelButton1_Action();
    void AutoButton2_Action();
    void AutoButton3_Action();
    void AutoButton4_Action();
    void Ausgang1_Action();
    // The row's result, as the last computation left it, counts less than 100 percent.
    bool resultMarked(int row) const { return m_markiert.value(row); }
    const CourseMode& mode() const { return m_mode; }
    // text is a grade of the mode as it stands (blanks aside, letter case ignored).
    static bool gradeOfKind(const QString& text, const CourseMode& mode);
    // A cell's text was changed by an edit: a grade changed leaves its row without the result
    // and mark of the grades before.
    bool cellEdited(int row, int column); // takes every text

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Layout();
    void handGrid(); // the grid's rows bound, its events handed to the window
    void connectControls();
    void Event_Open();
    void Entscheide();
    bool saveCheck(); // true: nothing unsaved any more (saved or dropped)
    // What is unsaved, for the close and load questions: the teacher's changes by column and
    // student, and whether the list is in no file yet or its file changed elsewhere.
    QStringList ungesichert() const;
    // The list c read from path as data, shown: headings, percentages and rows, kept as read.
    void listeZeigen(const QString& path, const QByteArray& data, const HalfYearList::Content& c);
    // After a save that kept another side's changes: the window shows the list as written
    // (bytes), as a load of it does; false (the window as it was) for a list it would not load.
    bool zeigeGeschrieben(const QString& path, const QByteArray& bytes);
    bool askBeforeReplacing(); // a new or loaded list over unsaved grades
    // The labels and the grade mode of the list shown, from the course taken: the school form,
    // the level code with the half-year or semester (stufe1), course kind and name, teacher.
    void showCourse();
    void rememberList(const QString& file);

    QWidget* m_form = nullptr;
    // false: something may be unsaved (sicher() then compares what a save writes with m_stand).
    bool m_saved = true;
    // The text of the list a save writes now (liste()).
    QString stand() const;
    // saved: the window holds what was read, made or saved (m_stand taken now).
    void setSaved(bool saved);
    QString m_stand; // stand() when the window held what was read, made or saved ("" none)
    // The list the window saves into, whatever another window loads meanwhile.
    QString m_hjDateiname;
    ShownCourse m_shown; // the course of the list shown, taken when a list is made or read
    bool m_seki = false;
    CourseMode m_mode; // the list's: every grade conversion of the window uses it
    // What the last computation marked, one flag per grid row: a result from less than 100
    // percent; none after a list was read or made. The grid shows it (the result bold, blue).
    QVector<bool> m_markiert;
    void setResult(int row, const QString& text, bool marked);
    // A run refused for its percentages, or a percentage changed: no result of other
    // percentages stays beside them.
    void ergebnisseLeeren();
    // The list read or written last, kept as read.
    KeptList::AsRead m_liste;
    // The grade kind (header field 6) of the list read, which follows from its level; unset for
    // a new list.
    std::optional<QString> m_artGelesen;
};
