#pragma once
// The Studienstufe report-grade window: one semester of one upper-school course on points 0
// to 15. A grade list of one row per student (absences, four written tests, S, M, the
// semester total, the level mark), the import bar under it, the weightings, proposal and
// check, saving, clipboard exchange and the participant list printout.
// Parts: the form (NotenStudienstForm), the list and its behaviour (NotenStudienstListe), the
// file, clipboard and imports (NotenStudienstDatei), the printout (NotenStudienstDruck), the
// widget-free data (StudienstDaten).
#include "core/Kurs.h"
#include "platform/Grid.h"
#include "platform/PageSurface.h"
#include "platform/SingleInstance.h"
#include "reportgrades/GradeTable.h"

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
class NotenStudienst;

// Registers the window as "NotenStudienst".
void registerWindow_NotenStudienst();

// The grade list: hands its events to the window.
class StudienstListe : public Grid {
    Q_OBJECT
public:
    explicit StudienstListe(QWidget* parent = nullptr);
    NotenStudienst* owner = nullptr;

    bool CellBackgroundPaint(QPainter& p, int row, int col, const QRect& r) override;
    bool CellTextPaint(QPainter& p, int row, int col, const QRect& r) override;
    bool CellKeyDown(int row, int col, QKeyEvent* e) override;
    bool CellClick(int row, int col, const QPoint& pos) override;
    void CellAction(int row, int col) override;

    // The two flags of a cell (bold: level mark in column 1, check marks elsewhere).
    bool bold(int row, int col) const;
    bool italic(int row, int col) const;
    void setBold(int row, int col, bool on);
    void setItalic(int row, int col, bool on);

protected:
    // A cell left without a change is checked too (a wrong value read from the file).
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    bool m_checked = false; // the edit ending now was checked by CellAction
    QPointer<QWidget> m_closed; // the editor closed last
};

// The grade list as the report-grade rules see it.
class StudienstTabelle : public GradeTable {
public:
    explicit StudienstTabelle(NotenStudienst& w) : m_w(w) {}
    int rowCount() const override;
    QString text(int row, int col) const override;
    void setText(int row, int col, const QString& text) override;
    bool bold(int row, int col) const override;
    bool italic(int row, int col) const override;
    void setBold(int row, int col, bool on) override;
    void setItalic(int row, int col, bool on) override;
    void markUnsaved() override;

private:
    NotenStudienst& m_w;
};

struct NotenStudienstUi {
    static constexpr int DesignWidth = 1038;
    static constexpr int DesignHeight = 682;

    QWidget* form = nullptr; // the area under the menu bar; every control lies on it
    QLabel* lehrername = nullptr;
    QLabel* Kursart = nullptr;
    QLabel* Kursname = nullptr;
    QLabel* StaticText19 = nullptr;
    QPushButton* Vorschlag = nullptr;
    QLabel* StaticText45 = nullptr;
    QLabel* StaticText251 = nullptr;
    QPushButton* Kontrolle = nullptr;
    QCheckBox* verschlu = nullptr;
    AutoButton* Druck = nullptr;
    AutoButton* Vorschau = nullptr;
    AutoButton* AutoButton5 = nullptr;
    QLabel* StaticText181 = nullptr;
    QLabel* StaticText232 = nullptr;
    QLabel* StaticText2511 = nullptr;
    AutoButton* ClipImp = nullptr;
    AutoButton* ClipExp = nullptr;
    StudienstListe* Listb = nullptr;
    QFrame* Rectangle1 = nullptr;
    QToolButton* BevelButton1 = nullptr;
    std::array<QCheckBox*, 4> Check {};
    AutoButton* AutoButton8 = nullptr;
    QLabel* ImportText = nullptr;
    QPushButton* impor1 = nullptr;
    AutoButton* InfoKomp1 = nullptr;
    AutoButton* InfoKomp11 = nullptr;
    QLineEdit* gewichtS = nullptr;
    QLabel* StaticText191 = nullptr;
    QLabel* StaticText4422 = nullptr;
    QCheckBox* ausTeilnoten = nullptr;
    AutoButton* Plus = nullptr;
    AutoButton* Minus = nullptr;
    QLabel* StaticText421 = nullptr;
    QLabel* StaticText42112 = nullptr;
    QLineEdit* Wostu1 = nullptr;
    QLabel* StaticText44221 = nullptr;
    QFrame* Rectangle2 = nullptr;
    QLabel* StaticText11 = nullptr;
    ListBoxHeader* ListBoxHeader1 = nullptr;
    AutoButton* InfoKomp111 = nullptr;
    AutoButton* Import = nullptr;
    AutoButton* exportButton = nullptr; // "export"
    AutoButton* Ausgang1 = nullptr;
    QLabel* KugelNiveau = nullptr;
    QLabel* TextNiveau = nullptr;
    AutoButton* infoNivo = nullptr;
    AutoButton* info50 = nullptr;
    QLineEdit* gewicht = nullptr;
    QLineEdit* Thema1 = nullptr;

    void setupUi(QWidget* window);
};

class NotenStudienst : public QWidget, public SingleInstance<NotenStudienst> {
    Q_OBJECT
public:
    NotenStudienst();
    ~NotenStudienst() override;

    NotenStudienstUi ui;

    bool sicher() const { return m_sicher; }
    const Kurs& kurs() const { return m_kurs; }
    const QVector<int>& rowTags() const { return m_rows; }
    QString loadedPath() const { return m_path; }
    double listTextSize() const;
    StudienstTabelle& tabelle() { return m_tabelle; }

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
    void verschlu_Action();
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
    bool Listb_CellClick(int row, int col);
    bool Listb_CellKeyDown(int row, int col, int key);
    void Listb_CellLostFocus(int row, int col);
    bool Listb_CellBackgroundPaint(QPainter& p, int row, int col, const QRect& r);
    bool Listb_CellTextPaint(QPainter& p, int row, int col, const QRect& r);

    void markUnsaved() { m_sicher = false; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void connectControls();
    void Event_Open();
    void takeLoadedCourse(); // the course the globals now hold becomes the window's
    void showRemark(int row);
    bool saveCheck();
    bool writeList(const QString& target, const QString& text, bool enciphered);

    bool m_sicher = true;
    Kurs m_kurs;             // the window's own course
    QVector<int> m_rows;     // row tags: the student line each row shows
    QString m_path;          // the file the course came from or was saved to
    bool m_clipIn = false;   // the course came from the clipboard
    quint64 m_stand = 0;     // the load count when the course was taken (0: none)
    StudienstTabelle m_tabelle { *this };
};
