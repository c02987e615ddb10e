#pragma once
// The absence entry: a grid of the course's students by the lesson days of the half-year,
// twelve days a page, with absent hours, unexcused hours and lateness per day, stored in table
// SchFehlz of the absence database, and each student's half-year totals.
#include "absences/AbsenceRecords.h"
#include "absences/TimetableFile.h"
#include "controls/SelectCellLB.h"
#include "dates/KalenderDat.h"
#include "core/ShownCourse.h"
#include "platform/SingleInstance.h"

#include <QHash>
#include <QStringList>
#include <QWidget>
#include <array>

class AutoButton;
class ChoiceButton;
class QFrame;
class QLabel;
class QLineEdit;
class QToolButton;
class PageSurface;

// Registers the window as "FehlzeitenEingabe" with the window registry.
void registerWindow_FehlzeitenEingabe();

// The absence grid: totals (columns 38 to 40) are drawn in red.
class FehlzeitenGrid : public SelectCellLB {
    Q_OBJECT
public:
    using SelectCellLB::SelectCellLB;
    bool CellTextPaint(QPainter& p, int row, int col, const QRect& r) override;
};

struct FehlzeitenEingabeUi {
    FehlzeitenGrid* Listb = nullptr;
    std::array<QFrame*, 13> sep{};
    std::array<QLineEdit*, 13> Stunden{};
    std::array<QLabel*, 12> Datum{};
    QLabel* Summ = nullptr;
    QLineEdit* Stund1 = nullptr;
    QLineEdit* stund2 = nullptr;
    QLabel* StaticText6 = nullptr;
    QLabel* StaticText7 = nullptr;
    QToolButton* Speichern = nullptr;
    QLabel* StaticText9 = nullptr;
    QLabel* kursname2 = nullptr;
    QLabel* StaticText10 = nullptr;
    QLabel* StaticText11 = nullptr;
    QLabel* StaticText12 = nullptr;
    QLabel* StaticText13 = nullptr;
    QFrame* Separator26 = nullptr;
    QLabel* Semester = nullptr;
    QLabel* Lehrername2 = nullptr;
    QFrame* Separator28 = nullptr;
    QLabel* StaticText14 = nullptr;
    AutoButton* rechts = nullptr;
    AutoButton* links = nullptr;
    QLabel* StaticText121 = nullptr;
    AutoButton* AutoButton3 = nullptr;
    AutoButton* AutoButton2 = nullptr;
    ChoiceButton* Tag1Menu = nullptr;
    ChoiceButton* Tag2Menu = nullptr;
    AutoButton* Ausgang1 = nullptr;
    AutoButton* exportButton = nullptr; // "export"
    AutoButton* KursdatSpeichern = nullptr;
    AutoButton* Import = nullptr;
    AutoButton* info1 = nullptr;
    AutoButton* Speichern1 = nullptr;

    void setupUi(QWidget* form);
};

class FehlzeitenEingabe : public QWidget, public SingleInstance<FehlzeitenEingabe> {
    Q_OBJECT
public:
    static constexpr int DesignWidth = 1029;
    static constexpr int DesignHeight = 659;

    FehlzeitenEingabe();
    ~FehlzeitenEingabe() override;

    FehlzeitenEingabeUi ui;

    // State.
    int start = 0;      // page shown, 0 to 10
    int StundenSum = 0; // lesson hours through the page shown
    int halfYear() const { return m_hj; } // 1 or 2: the rows' half-year number
    bool sicher() const { return m_saved; } // nothing unsaved on the page shown
    // The course the window shows (kept from its fill).
    QString kursName() const { return kurs().KursNam; }
    QString stufe() const { return kurs().StufeKurz + QString::number(m_hj); }
    const ShownCourse& shownCourse() const { return m_shown; }
    const Kurs& kurs() const { return m_shown.kurs; }
    // The days of the half-year the pages lay out; rows dated outside are of another year.
    AbsenceRecords::HalfYearDays halfYearDays() const;
    // The day table of the course's half-year the pages were last laid out on.
    const KalenderDat::Tagestabelle& tagestabelle() const { return m_tage; }

    // Methods.
    void SchuelerEintragen();
    void FensterNeu();
    bool FehlzLaden();
    void Kurseintrag();
    void SummeStundenplus();
    // The lessons a lesson day of the first or second weekday holds: its lesson field's, and
    // every other lesson the timetable gives that weekday (the other field's where both menus
    // name it, one column a date; the entries after the second as read).
    QString dayLessons(bool firstWeekday) const;
    // The lessons held from the first page through the one shown: the earlier pages' lesson
    // days with their weekday's lessons, the shown page's days with the hours their fields hold.
    int lessonsHeld();
    void TermineEintragen(int page);
    bool FehlzSpeichern(); // true when the page was stored
    void SummenEintrag(int row, const QString& name, const QString& kurs);
    // The grid's rows as the save takes them.
    QVector<AbsenceRecords::StudentRow> gridRows() const;
    // An hours field (Stunden(0) to Stunden(11), Stund1, stund2) holds whole hours 0 to 99 or
    // nothing; any other text is refused with a message and the field gets back its last text.
    bool hoursFieldOk(QLineEdit* field);
    bool hoursFieldsOk(); // every hours field, the first refused one said

    // Handlers.
    bool Listb_CellClick(int row, int column);
    bool Listb_CellBackgroundPaint(QPainter& g, int row, int column, const QRect& r);
    void Listb_Open();
    void Speichern_Action();
    void rechts_Action();
    void links_Action();
    void Tag1Menu_Action();
    void Tag2Menu_Action();
    void Ausgang1_Action();
    void Import_Action();
    void info1_Action();
    void export_Action();
    void KursdatSpeichern_Action();
    void Speichern1_Action(); // the totals into the SEK I report grades
    void AutoButton3_Action(); // the absence sheet in the preview
    void AutoButton2_Action(); // the absence sheet on the printer
    // The sheet of the window's course as the buttons draw it.
    void Fehlzeiten(PageSurface& g);

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Event_Open();
    void Event_Resized();
    void connectHandlers();
    void setWidths();
    bool sharedRow(int row) const;
    bool showsSameCourse(const Kurs& k) const; // the course of this window, same students
    // "Daten sichern" saves; true when the window may drop the page (saved or discarded).
    bool pageMayGo(bool closing);
    // What the page holds unsaved, for the close question: the students whose days changed.
    QStringList ungesichert() const;

    int m_hj = 1;
    int m_tableSem = 1;
    KalenderDat::Tagestabelle m_tage; // the course's day table (FensterNeu)
    QString m_tagEnde;                // the last day of its half-year
    int m_courseSem = 0; // the course's own semester as loaded
    ShownCourse m_shown; // taken when the window fills its rows
    // The export over an existing file: one this window wrote asks only when it changed since,
    // any other names what it is; true when text may replace it.
    bool exportMayReplace(const QString& path, const QString& text);
    struct Exported {
        FileStamp stamp;
        QString text;
    };
    QHash<QString, Exported> m_exported; // the export files this window wrote, by path
    QString m_exportName = QStringLiteral("Fehlz-"); // the export's proposed name, from the list the course came from
    QStringList m_shared;
    QVector<AbsenceRecords::StudentRow> m_pageAsShown; // the page as filled or last saved
    bool m_toldShared = false;
    void rememberHours(); // the hours fields' texts, as the window set them, are their last good
    QString hoursPlace(const QLineEdit* field) const;
    void showLessonsHeld(); // StundenSum and its field
    QHash<const QLineEdit*, QString> m_hoursGood;
    // The timetable goes into file: false when its field changed on disk since the window read
    // it and the teacher keeps it.
    bool timetableReadable(const QString& file, TimetableFile::Liste& list); // said why not
    bool timetableMayGo(const QString& file, const TimetableFile::Liste& list, const QString& plan);
    bool writeTimetable(const QString& file, const QString& plan, const FileStamp& read);
    QString shownTimetable() const; // the timetable the weekday menus and lesson fields show
    // The timetable the fields show went into no list (typed and not stored with "Stdn
    // speich."): the teacher says whether it may go; leaving says that the window is closed.
    bool typedTimetableMayGo(bool leaving);
    QString m_planShown; // the timetable the fields showed as filled or last written
    QString m_planRead; // the timetable field of the window's list as read or last written
    bool m_saved = true;
    std::array<bool, 12> m_lessonDay{};
    std::array<bool, 12> m_firstWeekday{};
    int BREITE = 0;
    int breiteCo0 = 100, breiteCo1 = 22, breiteco2 = 24;
};
