#pragma once
// The Vorstufe report-grade window: both half-years and the year grade of one course of the
// Vorbereitungsjahr, the Vorstufe or the Orientierungsphase, with entry checks, proposals and
// checks, the half-year switch, the class-test and half-year list imports, the course list
// file, the clipboard both ways and the two participant lists.
#include "reportgrades/ReportSave.h"
#include "reportgrades/ReportRules.h"
#include "reportgrades/VorstufeGrid.h"
#include "reportgrades/WeightingFields.h"

#include "reportgrades/KursDatei.h"
#include "reportgrades/ReportForm.h"

#include "core/ShownCourse.h"
#include "platform/PageSurface.h"
#include "platform/SingleInstance.h"

#include <QWidget>

#include <array>

class QCheckBox;
class OptionBlock;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class AutoButton;
class ListBoxHeader;

// The controls of the window, under their given names (those the report windows share in
// ReportFormUi).
struct NotenVorstufeUi : ReportFormUi {
    static constexpr int DesignWidth = 1159;
    static constexpr int DesignHeight = 670;

    // first part
    QCheckBox* Gewauf2 = nullptr;
    VorstufeGrid* Listb = nullptr;
    // second part
    AutoButton* InfoKomp1 = nullptr;
    AutoButton* InfoKomp11 = nullptr;
    QLabel* StaticText421 = nullptr;
    QLineEdit* Wostu2 = nullptr;
    QLabel* StaticText42112 = nullptr;
    QLineEdit* Wostu1 = nullptr;
    QFrame* Rectangle2 = nullptr;
    QLabel* StaticText11 = nullptr;
    // third part
    QLabel* StaticText421121 = nullptr;
    AutoButton* InfoKomp211 = nullptr;
    AutoButton* InfoKomp2 = nullptr;
    AutoButton* InfoKomp21 = nullptr;
    QLineEdit* Thema1 = nullptr;

    void setupUi(QWidget* window);
};

class NotenVorstufe : public QWidget, public SingleInstance<NotenVorstufe> {
    Q_OBJECT
public:
    // Without a course loaded it reads the course list liste, or asks for one when it is "".
    explicit NotenVorstufe(const QString& liste = {});
    // The kind of list the window shows and what it says of another.
    static const KursDatei::Fenster& fenster();
    ~NotenVorstufe() override;

    NotenVorstufeUi ui;

    // State.
    // Nothing unsaved in this window: nothing edited, or its save would write what it read or
    // last saved.
    bool sicher() const;
    // What is unsaved, for the close and load questions (CourseSave::ungesichert).
    QStringList ungesichert() const;
    const Kurs& kurs() const { return m_shown.kurs; } // the course the window shows
    QString datei() const { return m_shown.datei; } // the file it was loaded from or saved to
    const ShownCourse& shown() const { return m_shown; } // the course, its file, stamp and pick
    bool ownsCurrentCourse() const { return m_shown.istAktuell(); }
    QVector<int> rowTags() const { return ui.Listb->rowTags(); }
    // The window counts as unsaved until its next save or load, whatever it holds.
    void markUnsaved()
    {
        m_saved = false;
        m_stand.clear();
    }

    // Methods.
    void Dateneintrag();
    void DatenUebernehmen();
    bool Sichern(); // true when the file was written
    void clipb();
    void Druck(bool preview);
    void TeilnehmerMS(PageSurface& g, int hj);
    void TeilnehmerMS12(PageSurface& g);
    void hidesem1();
    void Hide(bool visible);
    void hideJahr(bool visible);
    void Groesse(bool bigger);

    // Handlers.
    void Vorschlag_Action();
    void Kontrolle_Action();
    void Radio1_Action(int index);
    void PushButton1_Action();
    void sourceBox_Action(WeightingFields::Box box, bool on);
    void Druck_Action() { Druck(false); }
    void Vorschau_Action() { Druck(true); }
    void AutoButton5_Action();
    void ClipImp_Action();
    void ClipExp_Action() { clipb(); }
    void Import_Action();
    void export_Action() { Sichern(); }
    void Ausgang1_Action();
    void BevelButton1_Action();
    void AutoButton8_Action();
    void impor1_Action();
    void Plus_Action() { Groesse(true); }
    void Minus_Action() { Groesse(false); }
    void InfoKomp1_Action();
    void InfoKomp11_Action();
    void InfoKomp211_Action();
    void InfoKomp2_Action();
    void InfoKomp21_Action();
    void info50_Action();
    void Listb_CellClick(int row, int col);
    void Listb_CellTextChange(int row, int col);
    bool Listb_CellLostFocus(int row, int col); // false: the typed text was refused

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void connectControls();
    void Event_Open(const QString& liste);
    void showHint();
    void geladen(bool ausClipboard); // after a list was read: hint, table, saved state
    void warnLevel();
    void selectTarget(int index); // -1 clears
    Target target() const;
    WeightingFields::SourceBoxes boxes() const;
    Choice choice() const;
    Weightings weightings() const;
    CourseMode mode() const;
    VorstufeTable::Kopf kopf() const;
    void kopfUebernehmen(Kurs& k) const; // the header fields from the controls
    // The weekly-lesson fields hold whole hours 0 to 99; each that does not is named.
    bool wochenstundenGeprueft(const QString& folge) const; // folge: what then does not happen
    QString kopfJetzt() const; // the header line the controls give the course now
    // What a save writes now: its saved flag, its close question and its save read this.
    ReportSave::Inhalt zuSichern() const;
    // The window holds what was read or saved (saved), or a list without a file yet.
    void setSaved(bool saved);
    void openRemark(int row);
    void run(bool fill);

    ShownCourse m_shown; // the course this window took or loaded
    OptionBlock* m_options = nullptr; // weighting fields, target and source boxes
    void edited() { m_saved = false; } // an edit: unsaved while it changed what a save writes
    bool m_saved = true; // nothing edited since the list was read or saved
    QString m_stand; // what a save wrote or would have written right after the read ("" none)
    QString m_kopfBasis; // the header line the controls gave right after the fill or the last save
    bool m_filling = false;
};

void registerWindow_NotenVorstufe();
