#pragma once
// The controls of the competency window under their given names, built by setupUi with the
// places, captions, fonts and creation order of the form. Behaviour lives in Kompetenzen.
#include <array>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class AutoButton;
class ChoiceButton;
class Grid;
class KompLibo;
class SelectCellLB;
class imSplitter;

struct KompetenzenUi {
    static constexpr int DesignWidth = 1219;
    static constexpr int DesignHeight = 723;

    QWidget* form = nullptr; // the area below the menu bar

    std::array<QLabel*, 69> st {}; // members 66, 67, 68
    std::array<QLabel*, 4> Kom {}; // member 3
    std::array<KompLibo*, 5> Libo {}; // members 1..4
    QPushButton *Auswaehlen = nullptr, *Zusatz = nullptr, *Auswaehlen1 = nullptr;
    QLabel *StaticText25 = nullptr, *StaticText11 = nullptr, *StaticText111 = nullptr,
           *SchName = nullptr, *StaticText5211 = nullptr;
    QLineEdit *Kurs = nullptr, *Hj1 = nullptr, *Lehrername = nullptr, *Ausgabe = nullptr,
              *titel = nullptr, *titel1 = nullptr;
    Grid* SchuelerList = nullptr;
    QCheckBox *fett = nullptr, *kurz = nullptr, *zeugnis1 = nullptr, *Numm = nullptr;
    AutoButton *AutoButton3 = nullptr, *AutoButton2 = nullptr, *AutoButton4 = nullptr,
               *Ausgang11 = nullptr, *Import1 = nullptr, *SchSpeichern = nullptr,
               *InfoKomp = nullptr;
    QFrame *Rectangle2 = nullptr, *Rectangle1 = nullptr;
    ChoiceButton* PopupMenu1 = nullptr;
    imSplitter *imSplitter1 = nullptr, *imSplitter2 = nullptr, *imSplitter3 = nullptr,
               *imSplitter4 = nullptr;
    SelectCellLB* Alpha = nullptr;

    void setupUi(QWidget* window);
};
