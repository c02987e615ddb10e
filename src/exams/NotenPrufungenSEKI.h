#pragma once
// The SEK I examinations window: per pupil the provisional year grade, the written and the
// oral exam grade, the exam grade, the exam target (ESA / MSA), the PoP grade and, for the
// written MSA exam in German and Mathematics, the points of four task areas; kept in an exam
// list ("Pr-...").
#include "core/KeptList.h"
#include "exams/ExamRules.h"

#include "core/ExamList.h"
#include "core/FileStamp.h"

#include "core/ShownCourse.h"
#include "platform/PageSurface.h"
#include "platform/SingleInstance.h"

#include <QHash>
#include <QPair>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class AutoButton;
class ExamGrid;
class ListBoxHeader1;
class ToggleSwitch;

// Registers the window as "NotenPrufungenSEKI".
void registerWindow_NotenPrufungenSEKI();

// The controls, in the form's creation order.
struct NotenPrufungenSEKIUi {
    static constexpr int Width = 1104;
    static constexpr int Height = 597;

    QWidget* form = nullptr; // the area below the menu bar
    ExamGrid* Listb = nullptr;
    ListBoxHeader1* ListBoxHeader2 = nullptr;
    AutoButton* Ausg = nullptr;
    QLabel* lehrername = nullptr;
    QLabel* Kursname = nullptr;
    QPushButton* BerechneG = nullptr;
    QLabel* StaticText43 = nullptr;
    QLabel* StaticText45 = nullptr;
    QLabel* StaticText23 = nullptr;
    QLabel* KursArt = nullptr;
    QLabel* Stufe1 = nullptr;
    AutoButton* AutoButton1 = nullptr;
    AutoButton* AutoButton2 = nullptr;
    QLabel* StaticText21122 = nullptr;
    AutoButton* Import = nullptr;
    AutoButton* exportButton = nullptr; // "export"
    QCheckBox* verschlu = nullptr;
    QLabel* StaticText232 = nullptr;
    QLabel* StaticText451 = nullptr;
    QLabel* StaticText4511 = nullptr;
    ToggleSwitch* StS = nullptr;
    QLabel* StaticText4512 = nullptr;
    QPushButton* BerechneS = nullptr;
    QLabel* T1MSA = nullptr;
    QLabel* StaticT = nullptr;

    void setupUi(QWidget* form);
};

class NotenPrufungenSEKI : public QWidget, public SingleInstance<NotenPrufungenSEKI>
{
    Q_OBJECT
public:
    // Columns of the exam table.
    enum Col {
        ColName = 0,
        ColYear = 2,
        ColWritten = 3,
        ColOral = 4,
        ColExam = 5,
        ColEsa = 6,
        ColMsa = 7,
        ColPop = 8,
        ColPoints = 9,
        Columns = 16
    };

    // Opens on the exam list liste (a found list), or asks for one when it is "".
    explicit NotenPrufungenSEKI(const QString& liste = {});
    ~NotenPrufungenSEKI() override;

    NotenPrufungenSEKIUi ui;

    // State (the window's own; nothing here is shared with other windows).
    // Nothing unsaved: what the save would write (lines and form) is what the window read or
    // saved last.
    bool sicher() const;
    // What is unsaved, one line each, as the close and load questions name it.
    QStringList ungesichert() const;
    QString pfad() const { return m_pfad; } // the list this window read or wrote last
    const FileStamp& stamp() const { return m_gelesen.stamp; } // that file as read or last written
    QString schulform() const { return m_shown.kurs.Schulform; } // the list's school form
    QString KursNam() const { return m_shown.kurs.KursNam; }
    QString LehrerNam() const { return m_shown.kurs.LehrerNam; }
    QString KuA() const { return m_shown.kurs.KuA; }
    QString stufeKurz() const { return m_shown.kurs.StufeKurz; }
    bool MSA() const { return m_MSA; }
    bool MSAGy() const { return m_MSAGy; }
    bool EG() const { return m_EG; }
    int KGroesse() const { return m_shown.kurs.KGroesse; }
    int shownColumns() const { return m_shownColumns; }
    QString columnWidths() const { return m_widths; } // as the layout gave them

    // The list reader: true when a list was read; a refused file changes nothing.
    bool Datenlesen(const QString& file);
    void LadeListe();
    bool Sichern(); // true when the list was written
    void Druck(bool preview);
    // The results printout on any surface (multi-page).
    void Teilnehmer(PageSurface& g);

    // Grade rules with the window's state.
    ExamRules::Levels levels() const;
    // The mode of the list's course (its school form as the switch now says) for the checks.
    CourseMode mode() const;
    // The mode a typed grade is checked in (levelled as the list's grades are).
    CourseMode gradeMode() const;
    QString NotePruefung(const QString& written, const QString& oral) const;

    // Layouts of the caption row.
    void HeaderNormal();
    void HeaderDeutsch();
    void HeaderMathe();

    // Handlers.
    void Ausg_Action();
    void BerechneG_Action();
    void BerechneS_Action();
    void AutoButton1_Action();
    void AutoButton2_Action();
    void Import_Action();
    void export_Action();
    void verschlu_Action();
    void StS_ValueChanged();
    bool Listb_CellClick(int row, int col);
    bool Listb_CellKeyDown(int row, int col, int key);
    void Listb_CellTextChange(int row, int col);
    void Listb_CellLostFocus(int row, int col);
    bool Listb_CellBackgroundPaint(QPainter& p, int row, int col, const QRect& r);

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Listb_Open();
    void Event_Open(const QString& liste);
    void openTopic(int row);
    void setShownColumns(int n);
    // The columns, widths and captions of a list just read (its MSA mark set).
    void layOut(ExamRules::Subject subject, bool sts);
    // The list read from file (its lines, header h; courseList: a course list's names) into the
    // window. laden: a load (the program-wide course becomes the list's, and what the reading
    // found is told); else the list this window's save just wrote.
    bool nimmListe(const QString& file, const ExamList::Lines& read, const ExamList::Header& h,
        bool courseList, bool laden);
    // The course of a list's header into the window's fields.
    void takeHeader(const ExamList::Header& h, bool sts);
    // The rows of a list into the table.
    void showRows(const QVector<QStringList>& rows);
    // Before a list is read: no course of the window's own, counted as the program-wide course
    // as that now stands, with its school form.
    void ohneListe();
    void setWidths(const QString& widths);
    bool isSts() const;
    // The caption of a column, as a refused entry names it.
    QString spalte(int col) const;
    // What a grade column takes, and what task-point area a of the list's subject takes, as a
    // refused entry is told.
    QString notenArt() const;
    QString punkteArt(int area) const;
    // The message of task points t refused in row's area a.
    void punkteAbgelehnt(int row, int area, const QString& t) const;
    // The written grade of a points total (in thousandths), "" for none.
    static QString noteAusPunkten(ExamRules::Subject s, qint64 thousandths);
    // The written grade row's task points give, with text in column col ("" for none: no MSA
    // row, a point refused, no grade for the total).
    QString punkteNote(int row, int col, const QString& text) const;
    // A cell of row changed from before: a result the entries gave before the change (the
    // exam grade of the two grades, the written grade of the task points) and no longer give
    // is taken away, so no result stands beside entries it was not computed from.
    void eintragGeaendert(int row, int col, const QString& before);

    // The steps of a save.
    // What a save writes: the header line, a line per row, and the pupils without a target.
    struct SaveLines {
        QString header;
        QStringList rows;
        QStringList withoutTarget;
        bool asRead = false; // the lines are those read, patched where the window changed them
    };
    // The header the window shows.
    ExamList::Header headerToSave() const;
    // The file the save dialog gives ("" cancelled), proposed beside the list read.
    QString chooseTarget() const;
    // The target may be written (the user told why not).
    bool mayWriteTo(const QString& target) const;
    // The pupil of table row r, its target by the school form given.
    ExamList::Pupil pupilOfRow(int r, const QString& schoolForm) const;
    // The line of row r: with asRead the line read, the fields changed since replaced.
    QString rowLine(int r, const ExamList::Pupil& p, bool asRead) const;
    SaveLines linesToSave(const ExamList::Header& h) const;
    // The questions before target is replaced: over the list read, changed since (the teacher
    // may keep both sides' changes), and over a foreign other form of it, each naming what would
    // be lost. The lines to write; nullopt when cancelled.
    std::optional<ListDiff::Ueber> mayReplace(
        const QString& chosen, const QString& target, bool enciphered, const SaveLines& l) const;
    // After the write: what the file now holds is what the window read.
    void takeWritten(const QString& target, const QByteArray& bytes, const SaveLines& l,
        const QString& plain, const QString& schoolForm);

    // false: something may be unsaved (sicher() then compares what a save writes with m_stand).
    bool m_saved = false;
    // The form (enciphered or not), header and pupil lines a save writes now.
    QString stand() const;
    // saved: the window holds what was read or saved (m_stand taken now).
    void setSaved(bool saved);
    QString m_stand; // stand() when the window held what was read or saved ("" none)
    QString m_pfad; // the list file (its folder is the list's folder)
    // The course of the list this window shows (header fields and pupils' names), taken when
    // a list is read; the grade checks and the save go by it, whatever another window loaded
    // since. An exam list is no course list: nothing is handed back to the program-wide table.
    // Its count says whether the program-wide course is still the one this list set.
    ShownCourse m_shown;
    bool m_MSA = false, m_MSAGy = false, m_EG = false;
    QVector<bool> m_prefilled; // by row tag: the written grade "-" is the reader's prefill
    // What the file held and what the window showed of it right after the read: a save writes
    // what the window did not change as it was read.
    KeptList::Gelesen m_gelesen;
    QVector<QStringList> m_geladen; // by row tag: the cells as read
    QString m_geladenSchulform; // the school form as read
    // The marks of the exam target a row held under the switch on, by row tag: away from the
    // Stadtteilschule every row shows "Ziel MSA", as the reader shows it; switched on again, they
    // come back.
    QHash<int, QPair<QString, QString>> m_stsMarks;
    // The results an entry took away, by row: the column, the entries it was computed from
    // and its text; those entries typed back give it back.
    struct Genommen {
        int col = -1;
        QStringList aus;
        QString ergebnis;
    };
    QHash<int, QVector<Genommen>> m_genommen;
    // The entries a result column is computed from (written and oral grade, or the points).
    QStringList eintraegeFuer(int row, int result) const;
    bool m_ausKursliste = false; // the rows came from a course list: the save writes them anew
    bool m_unvollstaendig = false; // the list looked cut off when it was read
    int m_shownColumns = 9;
    QString m_widths;
    bool m_opening = false;
};
