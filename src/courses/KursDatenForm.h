#pragma once
// The controls of the course editor under their given names, built by setupUi with the
// places, captions, fonts and creation (tab) order of the form. Behaviour lives in KursDaten.
#include <QString>
#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;
class AutoButton;
class ChoiceButton;
class PhotoWell;

struct KursDatenUi {
    static constexpr int Rows = 40;
    static constexpr int DesignWidth = 1028;
    static constexpr int DesignHeight = 634;

    QWidget* form = nullptr; // the area below the menu bar the controls stand in

    std::array<QLabel*, 21> st {}; // captions 0 to 20
    std::array<QLineEdit*, Rows> nam {}, vornam {}, tut {}, kls {}; // the student rows
    QLineEdit *Fach2 = nullptr, *LName = nullptr, *LKuerzel = nullptr, *EditField1 = nullptr,
              *Kursnr2 = nullptr, *Fach2kurz = nullptr, *Wostu = nullptr, *Schule = nullptr,
              *Stund1 = nullptr, *Stund2 = nullptr;
    QLabel *StaticText1 = nullptr, *StaticText2 = nullptr, *StaticText3 = nullptr, *name = nullptr,
           *StaticText12 = nullptr, *Label1 = nullptr, *HinwKlasse = nullptr,
           *StaticText121 = nullptr;
    QToolButton* export_ = nullptr; // given name "export", a keyword in C++
    QToolButton* Import1 = nullptr;
    PhotoWell* SchBild = nullptr;
    QPushButton *PushButton2 = nullptr, *Ordnen = nullptr, *Ordnen1 = nullptr;
    QFrame* Rectangle1 = nullptr;
    ChoiceButton *PopupMenu1 = nullptr, *schulf = nullptr, *KlassStuf = nullptr, *Fach1 = nullptr,
                 *Kursart1 = nullptr, *Kursnr1 = nullptr, *Hj = nullptr, *Tag1Menu = nullptr,
                 *Tag2Menu = nullptr, *Niveau1 = nullptr, *PopCode = nullptr;
    AutoButton* Ausgang11 = nullptr;

    // Sets the window's frame and builds every control into `form`, in creation order.
    void setupUi(QWidget* window);

private:
    void CreateControls0();
    void CreateControls1();
    void CreateControls2();
    void CreateControls3();
    void CreateControls4();
    void CreateControls5();
    void CreateControls6();
    void CreateControls7();

    void buildNameRow(int i);
    QLabel* makeLabel(int index, const QString& text, int l, int t, int w, int h, int size,
        const QString& color, Qt::Alignment align, bool wrap, int tab);
    // A text field for a line of the list; alsoRefused: the characters that would split its cell.
    QLineEdit* makeField(const QString& objName, int l, int t, int w, int h,
        const QString& alsoRefused = {});
    ChoiceButton* makeChoice(const QString& objName, int l, int t, int w, int h);
};
