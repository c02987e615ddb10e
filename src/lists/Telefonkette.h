#pragma once
// The phone chain "Telefonkette": the students of a course placed into a chain of 31 positions
// (one caller, who calls two, each of whom calls two more, over five levels), shown as a tree
// of name fields beside the student list, and printed as one page.
#include "core/ShownCourse.h"
#include "platform/Grid.h"
#include "platform/SingleInstance.h"

#include <QDate>
#include <QMap>
#include <QStringList>
#include <QVector>
#include <QWidget>
#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class AutoButton;
class PageSurface;

// Registers the window as "Telefonkette" with the window registry.
void registerWindow_Telefonkette();

// The student list: the window paints rows and picks the text colour.
class KettenListe : public Grid
{
    Q_OBJECT
public:
    explicit KettenListe(QWidget* parent = nullptr)
        : Grid(parent)
    {
    }
    // The text colour of a row not selected (other than black: bold).
    std::function<QColor(int row)> onTextColor;
    bool isRowSelected(int row) const;

protected:
    bool CellTextPaint(QPainter& p, int row, int col, const QRect& r) override;
};

struct TelefonketteUi {
    static constexpr int DesignWidth = 918;
    static constexpr int DesignHeight = 487;
    static constexpr int Positions = 31;

    QWidget* form = nullptr;
    std::array<QLineEdit*, 32> nam {}; // 0 to 30 the chain positions; 31 lies outside the window
    KettenListe* Listbox1 = nullptr;
    QMap<QString, QFrame*> lines; // "Separator1" ... "Separator60"
    QPushButton *PushButton1 = nullptr, *PushButton2 = nullptr;
    QLabel *StaticText6 = nullptr, *StaticText7 = nullptr, *StaticText18 = nullptr,
           *StaticText61 = nullptr;
    AutoButton *AutoButton2 = nullptr, *AutoButton3 = nullptr, *AutoButton4 = nullptr,
               *Ausgang11 = nullptr;

    void setupUi(QWidget* window);

private:
    QLineEdit* nameField(int index);
    void line(const QString& name, int index, int l, int t, int w, int h);
};

namespace KettenDruck
{

// The page of the chain: header, rule, 31 boxes with their lines, names, the end text.
// texts[p] is the name of position p.
void Telefk(
    PageSurface& g, int pageWidth, const Kurs& k, const QStringList& texts, const QString& date);

struct Box {
    int x1, x2, top, bottom, baseline;
};
Box box(int p); // without margins

} // namespace KettenDruck

class Telefonkette : public QWidget, public SingleInstance<Telefonkette>
{
    Q_OBJECT
public:
    Telefonkette();
    ~Telefonkette() override;

    TelefonketteUi ui;

    // The course whose students the window took when it opened.
    const Kurs& kurs() const { return m_shown.kurs; }
    // Opens the window (or brings it to the front) on the course another window shows; a
    // window open on another course takes this one, its positions cleared (asked first when
    // a position holds a student; "Abbrechen" keeps the chain and its course); a course of the
    // same students keeps the chain.
    static Telefonkette* zeige(const ShownCourse& course);
    static QString clearText(const Kurs& had, const Kurs& next);
    bool marked(int row) const;
    QStringList pageTexts() const;
    static QString displayName(const QString& cell);
    // The rows of the student list a course gives.
    static QStringList listNames(const Kurs& k);

    // Handlers.
    bool nam_MouseDown(int index);
    void nam_TextChange(int index);
    bool Listbox1_CellBackgroundPaint(QPainter& g, int row, int column, const QRect& r);
    void PushButton1_Action();
    void PushButton2_Action();
    void AutoButton2_Action();
    void AutoButton3_Action();
    void AutoButton4_Action();
    void Ausgang11_Action();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void Event_Open();
    void nimm(const ShownCourse& course);
    bool mayClear(const ShownCourse& next) const;
    void setMarked(int row, bool on);
    // The first row of this text whose mark is as asked; -1 for none.
    int matchingRow(const QString& text, bool isMarked) const;
    void unmarkMatching(const QString& text, int leaving);
    void recomputeMarks();

    ShownCourse m_shown; // the course this window took or loaded
    // One mark per list row: the row's student stands in a position. The bold row shows it.
    QVector<bool> m_marked;
    bool m_docked = false;
};
