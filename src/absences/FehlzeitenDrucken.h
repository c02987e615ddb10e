#pragma once
// The absence report window "Drucken": absence letters for the selected students whose
// absences in a period pass one of three limits, or the blank absence form of the period, in
// the page preview or on the printer.
#include "absences/FehlzeitenDruckenReport.h"
#include "core/ShownCourse.h"
#include "platform/SingleInstance.h"

#include <QWidget>
#include <optional>
#include <array>

class AutoButton;
class Grid;
class PageSurface;
class QLabel;
class QLineEdit;
class QToolButton;
class ToggleSwitch;

// Registers the window as "FehlzeitenDrucken" with the window registry.
void registerWindow_FehlzeitenDrucken();

struct FehlzeitenDruckenUi {
    QLabel* StaticText3 = nullptr;
    Grid* SchList = nullptr;
    QLineEdit* Datum11 = nullptr;
    QLineEdit* Datum21 = nullptr;
    QLabel* PlanA1 = nullptr;
    QLabel* PlanA11 = nullptr;
    QLineEdit* Fab = nullptr;
    QLabel* StaticText1 = nullptr;
    QLineEdit* Uab = nullptr;
    QLineEdit* Vab = nullptr;
    QLabel* PlanA12 = nullptr;
    QToolButton* BevelButton1 = nullptr;
    QLabel* PlanA112 = nullptr;
    QLabel* StaticText6 = nullptr;
    QLabel* StaticText7 = nullptr;
    QLabel* StaticText8 = nullptr;
    QLabel* StaticText13 = nullptr;
    QLabel* StaticText14 = nullptr;
    QLabel* StaticText15 = nullptr;
    QLabel* lehrername = nullptr;
    QLabel* Kursart = nullptr;
    QLabel* Kursname = nullptr;
    QLabel* StaticText31 = nullptr;
    QLabel* Stufe1 = nullptr;
    QToolButton* Import = nullptr;
    QLabel* StaticText12 = nullptr;
    AutoButton* AutoButton2 = nullptr;
    AutoButton* AutoButton3 = nullptr;
    QLabel* StaticText18 = nullptr;
    AutoButton* AutoButton4 = nullptr;
    std::array<ToggleSwitch*, 2> dru{};
    AutoButton* Ausgang11 = nullptr;

    void setupUi(QWidget* form);
};

class FehlzeitenDrucken : public QWidget, public SingleInstance<FehlzeitenDrucken> {
    Q_OBJECT
public:
    FehlzeitenDrucken();
    ~FehlzeitenDrucken() override;

    FehlzeitenDruckenUi ui;

    // Limits in force for the current output, and the ones the fields show at opening.
    long long UDrab = 0, VDrab = 0, FDrab = 0;
    int feab = 0, ueab = 0, Vsab = 0;

    // The course the window shows (kept from its last load), as the printouts read it.
    FehlzeitenReport::ReportCourse course() const { return {m_shown.kurs, {}, m_hj}; }

    bool SchVorwahl();
    // The stored name field of a list row (the row keeps the student it came from).
    QString rowName(int row) const;
    QString rowTutor(int row) const; // the tutor part of the student's class field
    // The printouts of the period [von, bis] (date texts) as the output buttons draw them.
    void Mitteilungen(PageSurface& g, const QString& von, const QString& bis);
    void Formular(PageSurface& g, const QString& von, const QString& bis);

    // Handlers.
    void Import_Action();
    void SchList_HeaderPressed(int column);
    void BevelButton1_Action();
    void dru_ValueChanged(int index);
    void AutoButton3_Action();
    void AutoButton2_Action();
    void AutoButton4_Action();
    void Ausgang11_Action();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Event_Open();
    // The window takes the course just loaded (ShownCourse::nimmAktuellen) and shows it.
    void fillFromCourse(ShownCourse genommen);
    // The three limits of the letters from their fields; false (the teacher told) when one is
    // no count of its kind.
    bool prepareRun();
    // The period the fields give: two dates (written dd.mm.yyyy, the earlier first), else the
    // user is told and there is none.
    struct Period {
        QString von, bis;
    };
    std::optional<Period> periodValid(const QString& message);
    // Some selected student's letter passes the limits in the period; else the teacher is told
    // and nothing is previewed or printed.
    bool lettersToMake(const Period& p);

    ShownCourse m_shown; // the course as taken at opening or the last load
    int m_hj = 1;        // the half-year number the course's absence rows carry
    int m_kursnameX = -1; // where the form puts the course name
};
