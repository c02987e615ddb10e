#pragma once
// The course-list window "Listendruck": student lists with user columns, course labels,
// participant lists and the course-book attendance list of the course it shows, list layout
// templates, the spreadsheet export, the name import and the way into the phone chain.
#include "lists/ListeDrucke.h"
#include "lists/ListeForm.h"

#include "core/ShownCourse.h"
#include "platform/SingleInstance.h"
#include "printing/Drucken.h"

#include <QVector>
#include <QWidget>

// Registers the window as "Liste" with the window registry.
void registerWindow_Liste();

class Liste : public QWidget, public SingleInstance<Liste>
{
    Q_OBJECT
public:
    Liste();
    ~Liste() override;

    ListeUi ui; // the controls, under their given names

    // The course the window shows and prints (taken at opening or by its own import).
    const Kurs& kurs() const { return m_shown.kurs; }
    // Student-table row a list row stands for.
    int schuelerZeile(int row) const;
    // Working values: the name-part widths (entries 1, 9 and 10 used), class and tutor of the
    // student exported last.
    QVector<int> spalte = QVector<int>(12, 0);
    QString Klas, Tutor;

    // Methods.
    void Listenspaltenbreite();
    bool SchVorwahl() const;
    void Druck(bool preview);
    // The printout of a list kind (0 to 3) as the window's controls and course stand now.
    Drucken::Printout printout(int kind);
    ListenDruck::Schuelerliste schuelerliste() const;
    void ListeExport();
    // The template in the file: fields filled; false (with a message) when refused.
    bool ladeVorlage(const QString& path);

    // Handlers (public so tests can drive them like the toolkit would).
    bool Listbox2_CellBackgroundPaint(QPainter& g, int row, int column, const QRect& r);
    void Auswaehlen_Action();
    void Radiobutton1_Open(int index);
    void Radiobutton1_ValueChanged(int index);
    void mitKlass_Open(int index);
    void mitKlass_ValueChanged(int index);
    void Import1_Action();
    void AutoButton3_Action();
    void AutoButton2_Action();
    void ListeDruck1_Action();
    void AutoButton4_Action();
    void Ausgang1_Action();
    void spalten11_Open();
    void spalten11_Change();
    void gleich_Action();
    void BevelButton2_Action();
    void BevelButton1_Action();
    void PushButton3_Action();
    void PopCode_Open();
    void PopCode_Action(int index);
    void PopCode1_Open();
    void PopCode1_Action(int index);

    static const QColor Blassrot; // unselected even rows
    static const QColor Importrot; // the import frame while no course is shown

protected:
    void showEvent(QShowEvent* e) override;

private:
    void connectControls();
    void Event_Open();
    void fillList(bool skipBlank);
    QString header(const QString& courseName) const;
    int listKind() const;
    ListenDruck::Extra extra() const;

    ShownCourse m_shown; // the course this window took or loaded
    bool m_docked = false;
};
