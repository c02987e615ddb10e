#pragma once
// The grade calculator "Notenrechner" (registered as "Window1"): up to five grades or points with
// optional weights in percent, their plain and weighted mean with the sums behind them, the
// school form and class level by which grades are read, and the grade conversion table.
#include "core/CourseMode.h"
#include "core/Grades.h"
#include "platform/Grid.h"
#include "platform/SingleInstance.h"

#include <QVector>
#include <QWidget>
#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class ChoiceButton;

// Registers the window as "Window1" with the window registry.
void registerWindow_Window1();

// The conversion table: row 2 is tinted.
class NotenTabelle : public Grid
{
    Q_OBJECT
public:
    explicit NotenTabelle(QWidget* parent = nullptr)
        : Grid(parent)
    {
    }

protected:
    bool CellBackgroundPaint(QPainter& p, int row, int col, const QRect& r) override;
};

struct NotenrechnerUi {
    static constexpr int DesignWidth = 850;
    static constexpr int DesignHeight = 382;

    QWidget* form = nullptr;
    std::array<QLineEdit*, 5> NotenFeld {}, Umr {}, umrgew {}, Gewicht {};
    std::array<QPushButton*, 5> Ergaenze {}; // members 1 to 4; there is no member 0
    std::array<QLabel*, 30> Label1 {};
    QLineEdit *Ergebnis = nullptr, *Ergebnis1 = nullptr, *Ergebnis11 = nullptr,
              *Ergebnis12 = nullptr, *Ergebnis13 = nullptr, *Ergebnis111 = nullptr,
              *Ergebnis121 = nullptr, *Ergebnis14 = nullptr;
    QPushButton *PushButton1 = nullptr, *PushButton2 = nullptr, *PushButton3 = nullptr,
                *PushButton4 = nullptr, *PushButton5 = nullptr;
    NotenTabelle* Listbox1 = nullptr;
    QFrame* Separator1 = nullptr;
    ChoiceButton *schulf = nullptr, *KlassStuf = nullptr;

    void setupUi(QWidget* window);
};

class Notenrechner : public QWidget, public SingleInstance<Notenrechner>
{
    Q_OBJECT
public:
    Notenrechner();
    ~Notenrechner() override;

    NotenrechnerUi ui;

    // Working values of the last "Berechnen": weights and texts of the given grades (1 to n).
    QVector<qint64> gew = QVector<qint64>(6, 0);
    QStringList note = QStringList(6);
    bool gewichtung = false;

    void umrechnung1();
    void umrechnung2();

    // Handlers.
    void NotenFeld_LostFocus(int index);
    void PushButton1_Action();
    void PushButton2_Action();
    void Gewicht_TextChange(int index);
    void Ergaenze_Action(int index);
    void PushButton3_Action();
    void PushButton4_Action();
    void PushButton5_Action();
    void schulf_Open();
    void schulf_Action(int row);
    void KlassStuf_Open();
    void KlassStuf_Action(int row);

    static const QColor Hellblau;

    // The school form and level grades are read by: the current course's when the window was
    // made, then what the two menus chose. The current course itself is left alone.
    const CourseMode& mode() const { return m_mode; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Event_Open();
    ZensurenDat::Wert wert(const QString& grade) const;
    CourseMode m_mode;
};
