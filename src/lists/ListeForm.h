#pragma once
// The controls of the course-list window under their given names, built by setupUi with the
// places, captions, fonts and creation (tab) order of the form. Behaviour lives in Liste.
#include "platform/Grid.h"

#include <QString>
#include <array>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;
class AutoButton;
class ChoiceButton;
class ToggleSwitch;

// The student selection list: the window paints the row backgrounds (onBackground).
class ListeListbox : public Grid
{
    Q_OBJECT
public:
    explicit ListeListbox(QWidget* parent = nullptr)
        : Grid(parent)
    {
    }
    bool isRowSelected(int row) const;
};

struct ListeUi {
    static constexpr int DesignWidth = 785;
    static constexpr int DesignHeight = 507;

    QWidget* form = nullptr; // the area the controls stand in (window coordinates)

    ListeListbox* Listbox2 = nullptr;
    QPushButton* Auswaehlen = nullptr;
    QLabel* StaticText2 = nullptr;
    QLabel* StaticText15 = nullptr;
    QPushButton* PushButton3 = nullptr;
    QLabel* StaticText16 = nullptr;
    QLabel* KuNam = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label1 = nullptr;
    std::array<ToggleSwitch*, 4> Radiobutton1 {};
    QToolButton* ListeDruck1 = nullptr;
    AutoButton* AutoButton2 = nullptr;
    AutoButton* AutoButton3 = nullptr;
    QFrame* Rectangle1 = nullptr;
    std::array<QLineEdit*, 8> Ueberschr {};
    QLabel* StaticText1 = nullptr;
    QLabel* Sbreite = nullptr;
    QLabel* StaticText4 = nullptr;
    QLabel* StaticText5 = nullptr;
    std::array<QLineEdit*, 8> Spaltebr {};
    QLabel* StaticText6 = nullptr;
    QComboBox* spalten11 = nullptr;
    QLabel* StaticText7 = nullptr;
    QLineEdit* Ueberschrift = nullptr;
    QLabel* StaticText8 = nullptr;
    QLabel* StaticText41 = nullptr;
    QLabel* StaticText411 = nullptr;
    QLabel* StaticText412 = nullptr;
    QLabel* StaticText2111 = nullptr;
    QToolButton* BevelButton2 = nullptr; // "sichern"
    QToolButton* BevelButton1 = nullptr; // "laden"
    QToolButton* gleich = nullptr;
    std::array<ToggleSwitch*, 3> mitKlass {};
    QFrame* Rectangle2 = nullptr;
    QToolButton* Import1 = nullptr;
    AutoButton* AutoButton4 = nullptr;
    ChoiceButton* PopCode = nullptr;
    ChoiceButton* PopCode1 = nullptr;
    AutoButton* Ausgang1 = nullptr;

    // Sets the window's frame and builds every control into `form`, in creation order.
    void setupUi(QWidget* window);

    // Fill colour of a filled rectangle.
    static QColor fillColor(const QFrame* r);
    static void setFillColor(QFrame* r, const QColor& c);

private:
    void CreateControls0(); // Listbox2 .. Spaltebr member 7
    void CreateControls1(); // Spaltebr member 6 .. Ausgang1

    ToggleSwitch* switchMember(const char* name, int index, int l, int t, int w, int h);
};
