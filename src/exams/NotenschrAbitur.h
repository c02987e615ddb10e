#pragma once
// The written-Abitur window: per pupil of one Abitur course the first and the second marking,
// their difference, the third-examiner flag and the final points, and the sub-task results of
// the chosen task of the yearly task file; kept in the department's exam list ("schrAbi...").
#include "exams/AbiturList.h"
#include "exams/AbiturRules.h"
#include "exams/AbiturTasks.h"
#include "exams/ExamGrid.h"
#include "exams/ProtokollSeiten.h"

#include "core/FileStamp.h"
#include "platform/SingleInstance.h"

#include <QByteArray>
#include <QHash>
#include <QVector>

#include <functional>
#include <QWidget>

#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class AutoButton;
class ListBoxHeader1;
class ToggleSwitch;

// Registers the window as "NotenschrAbitur".
void registerWindow_NotenschrAbitur();

// The grade table: the name cell shows the spelling deduction (italic green 1 point, bold red
// 2 points), kept as the name cell's tag.
class AbiturGrid : public ExamGrid
{
    Q_OBJECT
public:
    using ExamGrid::ExamGrid;
    int abzug(int row) const { return CellTag(row, 0).toInt(); }
    void setAbzug(int row, int points);
    bool CellTextPaint(QPainter& p, int row, int col, const QRect& r) override;
};

// The controls, in the form's creation order.
struct NotenschrAbiturUi {
    static constexpr int Width = 1116;
    static constexpr int Height = 583;

    QPushButton* Berechne = nullptr;
    QLabel* lehrername = nullptr;
    QLabel* StaticText25 = nullptr;
    QLabel* StaticText26 = nullptr;
    QLabel* Schule1 = nullptr;
    AutoButton* AutoButton1 = nullptr;
    AutoButton* AutoButton2 = nullptr;
    AbiturGrid* Listb = nullptr;
    ListBoxHeader1* ListBoxHeader2 = nullptr;
    QLabel* Kursname = nullptr;
    AutoButton* Ausgang1 = nullptr;
    AutoButton* Import = nullptr;
    AutoButton* exportButton = nullptr; // "export"
    ToggleSwitch* Teilaufg = nullptr;
    QLabel* TextTeilaufg = nullptr;
    QLabel* TextProtokoll = nullptr;
    QLineEdit* Schulname = nullptr;
    QPushButton* Uebertragen = nullptr;
    QPushButton* Berechne1 = nullptr;
    QCheckBox* verschlu = nullptr;
    QLabel* StaticText232 = nullptr;
    QLabel* StaticText261 = nullptr;
    AutoButton* InfoKomp = nullptr;
    QFrame* Rectangle1 = nullptr;
    QLabel* Schule11 = nullptr;
    QComboBox* PopupMenu3 = nullptr;
    AutoButton* InfoKomp11 = nullptr;
    AutoButton* AutoButton3 = nullptr;
    AutoButton* InfoKomp1 = nullptr;
    AutoButton* InfoKomp12 = nullptr;
    QLabel* TextTeilaufg1 = nullptr;
    AutoButton* AutoButton4 = nullptr;
    QLabel* TextTeilaufg11 = nullptr;
    QLabel* TextAbzug = nullptr;

    void setupUi(QWidget* window);
};

// What the correction protocols read of the window: the course, the chosen task and its
// weights, the grade table.
struct AbiturZustand {
    AbiturListe liste; // header fields and pupils as read (cells: see the grid)
    AbiturAufgaben aufgaben;
    int AufgabeNr = 0; // the chosen task's index (0 none); stays when the blank row is chosen
    bool Notenpunkte = true; // sub-tasks marked in points 0..15 (else in units)
    bool eA = false; // raised level: units out of 120
    AbiturRules::Gewichte Gew;
};

class NotenschrAbitur : public QWidget, public SingleInstance<NotenschrAbitur>
{
    Q_OBJECT
public:
    enum Col { ColName = 0, ColA = 1, ColRef = 2, ColKorr = 3, ColAbw = 4, ColDritt = 5,
        ColVorsitz = 6, ColSub = 7, ColAufg = 23, Columns = 24 };

    // Opens on the exam list liste (a found list), or asks for one when it is "".
    explicit NotenschrAbitur(const QString& liste = {});
    ~NotenschrAbitur() override;

    NotenschrAbiturUi ui;
    AbiturZustand z;

    // Nothing unsaved: what the save would write (lines and form) is what the window read or
    // saved last.
    bool sicher() const;
    // What is unsaved, one line each, as the close and load questions name it.
    QStringList ungesichert() const;
    QString pfad() const { return m_pfad; }
    const FileStamp& stamp() const { return z.liste.gelesen.stamp; } // that file as read or last written
    int shownColumns() const { return m_shown; }
    // The task the pop-up shows ("" for none).
    QString aufgabeText() const;
    // The chosen task while one is chosen and accepted, else nullptr.
    const AbiturAufgabe* gewaehlt() const;

    // Reads the list file; written: the bytes a save just wrote to it, shown instead of a
    // second reading of the file.
    bool Datenlesen(const QString& file, const std::optional<QByteArray>& written = std::nullopt);
    void LadeListe();
    bool Sichern(); // true when the list was written
    void AufgabenListe();
    void SchemaEintragen();
    // The captions of the second caption row over the sub-task and sum columns of a task.
    static QStringList captions(const AbiturAufgabe& a, const QString& task);
    // The correction protocol through the print drivers: the detailed page while the switch
    // "mit den Ergebnissen der Teilaufgaben" is on, else the official page.
    void Druck(bool preview);
    // What the protocol pages draw from: the course, the chosen task, the grade table. A cell
    // outside its column's kind is left empty and named in leer ("name: column \"text\"").
    AbiturProtokoll protokoll(QStringList* leer = nullptr) const;

    // Handlers.
    void Berechne_Action();
    void Berechne1_Action();
    void Uebertragen_Action();
    void Ausgang1_Action();
    void Import_Action();
    void export_Action();
    void AutoButton1_Action(); // preview of the correction protocol
    void AutoButton2_Action(); // print it at once
    void AutoButton3_Action();
    void AutoButton4_Action();
    void verschlu_Action();
    void PopupMenu3_Change();
    void InfoKomp_Action();
    void InfoKomp11_Action();
    void InfoKomp1_Action();
    void InfoKomp12_Action();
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
    void Event_Open(const QString& liste);
    void Listb_Open();
    void setShownColumns(int n);
    // The task of that name (letter case ignored; of equal names the last), -1 when none.
    int aufgabeIndex(const QString& name) const;
    AbiturRules::Tabelle tabelle() const;
    // The task whose columns row's sub-task cells fill: the one its column "Aufg." names where
    // the task file has it and it fits the table, else the chosen one (nr 0: none).
    ZeilenAufgabe aufgabeVon(int row) const;
    // Why the text in column col of a row of task t is refused (null when it is taken):
    // markings are points, sub-task cells points or units of t.
    static QString refused(const ZeilenAufgabe& t, int col, const QString& text);
    // The column as a refused or unprintable cell of a row of task t names it ("Refer.",
    // "Teilaufgabe 2 Korr.", "Summe Ref.").
    QString spalte(const ZeilenAufgabe& t, int col) const;
    // The task of row's pupil in the list as read or last saved.
    QString aufgabeGelesen(int row) const;
    // Column "Aufg." for a tick in column "A" set (the chosen task) or taken off (the task the
    // pupil had before that tick, else the task of the list as read, unless that is the chosen
    // task); true when the cell changed.
    bool aufgabeFuerHaken(int row, bool tick);
    // The task each row held before a tick gave it the chosen one (by row), until the tick is
    // taken back or another list is read.
    QHash<int, QString> m_vorHaken;
    // A list is being read: its pupils keep the tasks the list names (none for none).
    bool m_liestListe = false;
    // Ticks the pupils who name the chosen task, and with alle also those who name none (the
    // task is theirs from then on, whatever is chosen next); nobody while no task is chosen.
    void hakenFuerAufgabe(bool alle);
    bool zurueck(const AbiturRules::Tabelle& t); // true when a cell changed

    // What "Berechne" gives examiner e (0 first, 1 second) under task a from the sub-task cells
    // zelle reads: read (gelesen) the marking and, by units, the sum; empty (leer) a sub-task
    // left empty under points, which takes the marking; neither when the examiner has no
    // sub-task result or a cell is refused (told where melden).
    struct Bewertung {
        bool gelesen = false;
        bool leer = false;
        QString note;
        QString summe; // null under points
    };
    Bewertung bewerte(const AbiturAufgabe& a, int e, const std::function<QString(int col)>& zelle,
        const QString& name, bool melden) const;
    // The cell (row, col) changed from before: a marking and sum its examiner's sub-task cells
    // gave and no longer give go, and the difference, third-examiner flag and final points the
    // two markings gave and no longer give; those cells typed back give them back.
    void ergebnisseFolgen(int row, int col, const QString& before);
    // Cells of row written anew, with the texts they held in vorher (by column).
    void ergebnisseFolgen(int row, const QHash<int, QString>& vorher);
    struct Genommen {
        int col = -1;
        QVector<int> aus;
        QStringList werte;
        QString text;
    };
    QHash<int, QVector<Genommen>> m_genommen; // by row, until another list is read

    // false: something may be unsaved (sicher() then compares what a save writes with m_stand).
    bool m_saved = true;
    // The header and pupil lines a save writes now: liste (the list as read) takes the table's
    // cells, aufgaben the task of each pupil.
    QStringList zuSichern(AbiturListe& liste, QStringList& aufgaben) const;
    // The form (enciphered or not) and those lines.
    QString stand() const;
    // saved: the window holds what was read or saved (m_stand taken now).
    void setSaved(bool saved);
    QString m_stand; // stand() when the window held what was read or saved ("" none)
    QString m_pfad;
    int m_shown = Columns;
    bool m_aufgabeOk = false; // the chosen task fits the table
    int m_aufgabeGezeigt = -1; // the choice the table is laid out for
};
