#pragma once
// The SEK I report-grade window: the grade table of both half-years, the year, exam and total
// grades of one course, with entry checks, level marks, proposals and checks, "nb" for all,
// the half-year switch, and saving the course list file with the grades; the clipboard, the
// imports of half-year, exam and test lists (NotenSEKIImport), the participant lists and the
// remarks printout (NotenSEKIDruck), loading and saving the list (NotenSEKISave) and the form
// (NotenSEKIForm).
#include "reportgrades/KursDatei.h"
#include "reportgrades/ReportSave.h"
#include "reportgrades/SekiGrid.h"
#include "reportgrades/SekiOptions.h"
#include "reportgrades/SekiTeilnehmer.h"

#include "controls/RemarkFiles.h"

#include "reportgrades/ReportForm.h"

#include "core/ShownCourse.h"
#include "platform/SingleInstance.h"

#include <QWidget>

#include <array>

class QCheckBox;
class OptionBlock;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QFrame;
class AutoButton;
class ChoiceButton;
class ListBoxHeader;
class ToggleSwitch;

// The controls of the window, under their given names (those the report windows share in
// ReportFormUi).
struct NotenSEKIUi : ReportFormUi {
    static constexpr int DesignWidth = 1158;
    static constexpr int DesignHeight = 670;

    QLabel* StaticText442 = nullptr;
    QLabel* StaticText4421 = nullptr;
    QPushButton* PushButton3 = nullptr;
    SekiGrid* Listb = nullptr;
    ChoiceButton* schulf = nullptr;
    QLabel* stufe1 = nullptr;
    QLabel* TextNiveau = nullptr;
    QLabel* KugelNiveau = nullptr;
    AutoButton* info1 = nullptr;
    AutoButton* infoNotenvorsch = nullptr;
    AutoButton* infoGewicht = nullptr;
    AutoButton* infoNoten = nullptr;
    AutoButton* infoNivo = nullptr;
    ToggleSwitch* Gewauf2 = nullptr;
    AutoButton* infoImportHj = nullptr;
    AutoButton* infoImportArbeiten = nullptr;
    QPushButton* impor2 = nullptr;
    AutoButton* infoImportPruef = nullptr;
    QPushButton* PushButton2 = nullptr;

    void setupUi(QWidget* window);
};

class NotenSEKI : public QWidget, public SingleInstance<NotenSEKI> {
    Q_OBJECT
public:
    // Without a course loaded it reads the course list liste, or asks for one when it is "".
    explicit NotenSEKI(const QString& liste = {});
    ~NotenSEKI() override;
    // The kind of list the window shows and what it says of another.
    static const KursDatei::Fenster& fenster();

    NotenSEKIUi ui;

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
    const SekiOptions& options() const { return m_opt; }
    QVector<int> rowTags() const { return ui.Listb->rowTags(); }

    // Methods.
    void Dateneintrag();
    void fillTable(); // the rows of the course, tagged with their student rows
    void showLevels(int row); // the level marks of a row from its student line
    void DatenUebernehmen();
    // The window's grades and course data into course k (DatenUebernehmen into the shown one).
    void uebernehmen(Kurs& k) const;
    // What a save writes now: its saved flag, its close question and its save read this.
    ReportSave::Inhalt zuSichern() const;
    // The window holds what was read or saved (saved), or a list without a file yet.
    void setSaved(bool saved);
    bool Sichern(); // true when the file was written
    void Schulform1();
    void hidesem1();
    void Hide(bool visible);
    void hideJahr(bool visible);
    void Groesse(bool bigger);
    // The window counts as unsaved until its next save or load, whatever it holds.
    void markUnsaved()
    {
        m_saved = false;
        m_stand.clear();
    }
    // Puts one student's absence totals (absent hours, unexcused hours, lateness) into the
    // absence cells of the half-year (1: cells 2 to 4, 2: cells 13 to 15) of the row that
    // shows student line `studentRow`, and marks the window unsaved. False when no row shows it.
    bool setAbsences(int studentRow, int halfYear, const std::array<QString, 3>& totals);

    // Handlers.
    void Radio1_Action(int index);
    void PushButton1_Action();
    void PushButton3_Action();
    void Vorschlag_Action();
    void Kontrolle_Action();
    void schulf_Action();
    void sourceBox_Action(WeightingFields::Box box, bool on);
    void export_Action();
    void Import_Action();
    void Ausgang1_Action();
    void AutoButton8_Action();
    void AutoButton5_Action();
    void Plus_Action() { Groesse(true); }
    void Minus_Action() { Groesse(false); }
    void info1_Action();
    void infoNotenvorsch_Action();
    void infoGewicht_Action();
    void infoNoten_Action();
    void infoNivo_Action();
    void info50_Action();
    bool Listb_CellClick(int row, int col);
    void Listb_CellTextChange(int row, int col);
    bool Listb_CellLostFocus(int row, int col); // false: the typed text was refused

    // The help texts, as the buttons show them.
    static QString infoNotenvorschText(const QString& schulform);

    // Exchange: the clipboard both ways and the three imports.
    void clipb();
    void ClipExp_Action() { clipb(); }
    void ClipImp_Action();
    void impor1_Action();
    void impor2_Action();
    void BevelButton1_Action();
    void infoImportHj_Action();
    void infoImportArbeiten_Action();
    void infoImportPruef_Action();
    static QString infoImportPruefText(const QString& schulform);

    // Printouts: the participant list chosen by Radio1, and the remarks.
    void Druck(bool preview);
    void Druck_Action() { Druck(false); }
    void Vorschau_Action() { Druck(true); }
    void TeilnehmerMS(PageSurface& g, int hj);
    void TeilnehmerMS12(PageSurface& g);
    void PushButton2_Action();
    void DruckAnmerkungen();
    void ScanDirs(const QString& path, int depth = 0);
    // The remarks page: the title, its rule and the text, continued on further pages.
    static void Anmerkungen(PageSurface& g, const QString& title, const QString& text);
    QString remarkTitle() const;
    QString remarkText(); // the blocks of the remark files in daten matched to a row
    QStringList daten; // the files found below the remark folder by the last remarks printout

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void connectControls();
    void Event_Open(const QString& liste);
    void takeCourse(); // the current course becomes the window's own
    void kopfUebernehmen(Kurs& k) const; // the header fields from the controls
    QString kopfJetzt() const; // the header line the controls give the course now
    void showReadList(bool fromClipboard);
    void showOptions(); // the option controls after m_opt
    void readOptions(); // m_opt's ticks from the controls
    Weightings weightings() const;
    // The rules that follow an entry: the exam and total cells only where the table shows them.
    ReportRules folgen();
    CourseMode mode() const;
    bool examCourse() const;
    bool saveCheck(); // true: the window may close
    void openRemark(int row);
    void connectExchange();
    QStringList rowNames() const;
    SekiTeilnehmer::Liste teilnehmerListe() const;
    RemarkFiles::Place remarkCourse() const;
    int remarkRow(const QString& file) const; // the row a remark file belongs to, -1 for none

    SekiOptions m_opt;
    ShownCourse m_shown; // the course this window took or loaded
    OptionBlock* m_options = nullptr; // weighting fields, target and source boxes
    void edited() { m_saved = false; } // an edit: unsaved while it changed what a save writes
    bool m_saved = true; // nothing edited since the list was read or saved
    QString m_stand; // what a save wrote or would have written right after the read ("" none)
    QString m_kopfBasis; // the header line the controls gave right after the fill or the last save
    bool m_filling = false;
    bool m_levelsShown = false; // the level marks show the student lines' levels
};

void registerWindow_NotenSEKI();
