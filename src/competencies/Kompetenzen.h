#pragma once
// The competency window: a level per competency of a competency grid and remarks for each
// student of a course, kept in one level file per student, and the printed competency sheet.
#include "competencies/KompetenzenForm.h"
#include "competencies/Raster.h"
#include "competencies/Stufen.h"

#include "core/ShownCourse.h"
#include "platform/SingleInstance.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

class RemarkEditor;
class QPainter;

// Registers the window as "Kompetenzen" with the window registry.
void registerWindow_Kompetenzen();

class Kompetenzen : public QWidget, public SingleInstance<Kompetenzen>
{
    Q_OBJECT
public:
    Kompetenzen();
    ~Kompetenzen() override;

    KompetenzenUi ui; // the controls, under their given names

    // State (read by tests).
    const KompRaster& raster() const { return m_raster; }
    QStringList KompFiles() const { return m_KompFiles; }
    QString name1() const { return m_name1; }
    QString zusatztext() const { return m_zusatztext; }
    bool sicher() const { return m_saved; } // nothing unsaved in this window
    const Kurs& kurs() const { return m_shown.kurs; }
    QString ordner() const { return m_ordner; } // the course competency folder
    int studentRow(int listRow) const; // student-table row of a list row (-1: none)

    // Methods.
    void Start(int ask);
    void KompetenzEintrag();
    bool KompetenzenLesen(const QString& name);
    void KompAuswerten(std::array<QString, 5>& c) const;
    bool sichern(const QString& name1); // true when written (or nothing to write)
    void KompetenzSchLesen(const QString& name1);
    void KompDaten(const std::array<QString, 5>& c);
    void LocateSchueler(const QString& letter);
    // The save prompt while something is unsaved; false when a chosen save failed (stay).
    // dropped: the levels and remarks were let go unsaved ("Nein, weiter").
    bool gesichert(bool* dropped = nullptr);
    void setRemarks(const QString& text); // tests: as if read from a file

    // Handlers.
    void PopupMenu1_Action(const QString& caption);
    void Import1_Action();
    void AutoButton4_Action();
    void Ausgang11_Action();
    void Libo_CellClick(int box, int row, int col);
    void Numm_Action();
    void SchuelerList_Change();
    void Auswaehlen_Action();
    void Alpha_CellClick(int row, int col);
    void SchSpeichern_Action();
    void Zusatz_Action();
    void Auswaehlen1_Action();
    void AutoButton3_Action();
    void AutoButton2_Action();
    void InfoKomp_Action();
    static QString infoText();
    // The report card's issue date for the sheet ("" for a plain sheet); false after a message.
    bool issueDate(QString& date);
    // The text mark over level column c of a grid of that many levels.
    static QString levelSymbol(int c, int levels);

protected:
    void closeEvent(QCloseEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void connectControls();
    void Event_Open();
    void Alpha_Open();
    void splitterOpen(int bar);
    void fillStudents();
    bool settleFolder();
    void clearStudent();
    void Libo_CellBackgroundPaint(QPainter& p, int row, int col, const QRect& r);
    void Libo_CellTextPaint(int box, QPainter& p, int row, int col, const QRect& r);
    bool SchuelerList_CellBackgroundPaint(QPainter& p, int row, int col, const QRect& r);
    int firstSelectedRow() const;
    QString rowName(int listRow) const; // first name, blank, surname
    QStringList othersName1(int exceptRow) const;
    // Names of the other students whose level file has the same name as this row's.
    QStringList sharingFile(int listRow) const;
    // Says so and returns true when the row's level file is shared.
    bool tellSharedFile(int listRow) const;
    // The note editor, when it holds this window's remarks.
    RemarkEditor* editor() const;
    void putEditor(const QString& title, const QString& text, bool hideSave);
    void takeOverEditor();
    bool printout(bool preview);

    KompRaster m_raster;
    QString m_KompetenzListe;
    QStringList m_KompFiles;
    QString m_name1;
    int m_chosenRow = -1; // list row of the chosen student
    QString m_zusatztext;
    bool m_saved = true; // nothing unsaved in this window
    ShownCourse m_shown; // the course this window took or loaded
    // What was read of the chosen student's level file (or written last; the file a save
    // writes, missing, when there was none): a save asks before replacing a file changed since.
    FileStamp m_gelesen;
    QString zielDatei(const QString& n1) const; // the level file a save writes
    // The text of the level file the shown levels and remarks came from (read, imported or
    // written last), and the file a save then writes ("" when they came from no file): a save
    // there keeps what the window does not show as that text holds it.
    QString m_basis;
    QString m_basisZiel;
    QString m_basisMarks; // the byte-order marks it began with, written again before it
    void setBasis(const QString& ziel, const QString& text, const QString& marks = {});
    Stufen::Stand fresh() const; // the levels shown and the remarks
    QString saveText() const; // what a save over the basis writes
    // What a save into the file `ziel` writes (over the basis, or the levels and remarks alone).
    QString zuSchreiben(const QString& ziel) const;
    // The level strings as a save over the basis writes them: the levels shown over what the
    // grid view cannot show (a ninth character, rows without a competency) as the basis has it.
    std::array<QString, 5> stufen() const;
    QString m_ordner; // its course competency folder
    bool m_busy = false; // selection changed by the window itself

    QPointer<RemarkEditor> m_editor; // the note editor holding this window's remarks
    QString m_editorTitle;
    bool m_fillingEditor = false;
};
