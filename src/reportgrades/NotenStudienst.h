#pragma once
// The Studienstufe report-grade window: one semester of one upper-school course on points 0
// to 15. A grade list of one row per student (absences, four written tests, S, M, the
// semester total, the level mark), the import bar under it, the weightings, proposal and
// check, saving, clipboard exchange and the participant list printout.
// Parts: the form (NotenStudienstForm), the grade table (StudienstGrid), the list's filling,
// checks and clicks (NotenStudienstListe), the file, clipboard and imports (NotenStudienstDatei), the printout (NotenStudienstDruck), the
// widget-free data (StudienstDaten).
#include "core/Kurs.h"
#include "core/ShownCourse.h"
#include "platform/PageSurface.h"
#include "platform/SingleInstance.h"
#include "reportgrades/ReportSave.h"
#include "reportgrades/KursDatei.h"
#include "reportgrades/ReportForm.h"
#include "reportgrades/ReportRules.h"
#include "reportgrades/StudienstGrid.h"
#include "reportgrades/WeightingFields.h"

#include <QVector>
#include <QWidget>
#include <array>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class AutoButton;
class ListBoxHeader;

// Registers the window as "NotenStudienst".
void registerWindow_NotenStudienst();

// The controls of the window, under their given names (those the report windows share in
// ReportUi).
struct NotenStudienstUi : ReportUi {
    static constexpr int DesignWidth = 1038;
    static constexpr int DesignHeight = 682;

    StudienstGrid* Listb = nullptr;
    QToolButton* BevelButton1 = nullptr;
    std::array<QCheckBox*, 4> Check {};
    AutoButton* InfoKomp1 = nullptr;
    AutoButton* InfoKomp11 = nullptr;
    QLabel* StaticText421 = nullptr;
    QLabel* StaticText42112 = nullptr;
    QLineEdit* Wostu1 = nullptr;
    QFrame* Rectangle2 = nullptr;
    QLabel* StaticText11 = nullptr;
    AutoButton* InfoKomp111 = nullptr;
    AutoButton* exportButton = nullptr; // "export"
    QLabel* KugelNiveau = nullptr;
    QLabel* TextNiveau = nullptr;
    AutoButton* infoNivo = nullptr;
    QLineEdit* Thema1 = nullptr;

    void setupUi(QWidget* window);
};

class NotenStudienst : public QWidget, public SingleInstance<NotenStudienst> {
    Q_OBJECT
public:
    // Without a course loaded it reads the course list liste, or asks for one when it is "".
    explicit NotenStudienst(const QString& liste = {});
    // The kind of list the window shows and what it says of another.
    static const KursDatei::Fenster& fenster();
    ~NotenStudienst() override;

    NotenStudienstUi ui;

    // Nothing unsaved in this window: nothing edited, or its save would write what it read or
    // last saved.
    bool sicher() const;
    // What is unsaved, for the close and load questions (CourseSave::ungesichert).
    QStringList ungesichert() const;
    const Kurs& kurs() const { return m_shown.kurs; }
    QVector<int> rowTags() const { return ui.Listb->rowTags(); }
    QString loadedPath() const { return m_shown.datei; }
    const ShownCourse& shown() const { return m_shown; } // the course, its file, stamp and pick
    double listTextSize() const { return ui.Listb->textSize(); }

    // Methods.
    void Dateneintrag();
    void DatenUebernehmen();
    bool Sichern(); // true when the file was written
    void clipb();
    void Groesse(bool larger);
    void Hide(bool visible);
    void Druck(bool preview);
    void TeilnehmerMS(PageSurface& g, int semester);

    // Handlers.
    void Vorschlag_Action();
    void Kontrolle_Action();
    // The results (row, col) gave when it held before and no longer gives go.
    void ergebnisseFolgen(int row, int col, const QString& before);
    // The same for cells of row that held the texts in vorher (by column).
    void ergebnisseFolgen(int row, const QHash<int, QString>& vorher);
    void Druck_Action() { Druck(false); }
    void Vorschau_Action() { Druck(true); }
    void AutoButton5_Action();
    void ClipImp_Action();
    void ClipExp_Action() { clipb(); }
    void BevelButton1_Action();
    void AutoButton8_Action();
    void impor1_Action();
    void InfoKomp1_Action();
    void InfoKomp11_Action();
    void InfoKomp111_Action();
    void infoNivo_Action();
    void info50_Action();
    void gewicht_TextChange();
    void gewicht_LostFocus();
    void gewichtS_TextChange();
    void Plus_Action() { Groesse(true); }
    void Minus_Action() { Groesse(false); }
    void Import_Action();
    void export_Action() { Sichern(); }
    void Ausgang1_Action();

    // List handlers.
    void Listb_CellClick(int row, int col);
    bool Listb_CellLostFocus(int row, int col); // false: the typed text was refused

    // The window counts as unsaved until its next save or load, whatever it holds.
    void markUnsaved()
    {
        m_saved = false;
        m_stand.clear();
    }

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void connectControls();
    void Event_Open(const QString& liste);
    // The course the globals now hold becomes the window's.
    void takeLoadedCourse();
    void showRemark(int row);
    bool saveCheck();
    void kopfUebernehmen(Kurs& k) const; // the header fields from the controls
    QString kopfJetzt() const; // the header line the controls give the course now
    // What a save writes now: its saved flag, its close question and its save read this.
    ReportSave::Inhalt zuSichern() const;
    // The window holds what was read or saved (saved), or a list without a file yet.
    void setSaved(bool saved);

    void edited() { m_saved = false; } // an edit: unsaved while it changed what a save writes
    bool m_saved = true; // nothing edited since the list was read or saved
    QString m_stand; // what a save wrote or would have written right after the read ("" none)
    ShownCourse m_shown;     // the course the window shows, its file and clipboard origin
    WeightingFields::GewichtVerlassen m_gewichtVerlassen; // the weighting checked when left
    Weightings m_gewichteStand; // the weighting fields as last changed
    bool m_gewichtGetippt = false; // the change under way is the teacher's
    QString m_kopfBasis;     // the header line the controls gave right after the fill or the last save
};
