#pragma once
// The form parts the report-grade windows (SEK I, Vorstufe, Studienstufe) share.
#include "controls/FormParts.h"

#include <QString>

#include <array>

class AutoButton;
class ListBoxHeader;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QWidget;

// The controls the three report windows (SEK I, Vorstufe, Studienstufe) all have, under their
// given names.
struct ReportUi {
    QWidget* form = nullptr; // the area below the menu bar
    QLabel* lehrername = nullptr;
    QLabel* Kursart = nullptr;
    QLabel* Kursname = nullptr;
    QLineEdit* gewicht = nullptr;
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
    QFrame* Rectangle1 = nullptr;
    AutoButton* AutoButton8 = nullptr;
    QLabel* ImportText = nullptr;
    QPushButton* impor1 = nullptr;
    QLineEdit* gewichtS = nullptr;
    QLabel* StaticText191 = nullptr;
    QLabel* StaticText4422 = nullptr;
    QLabel* StaticText44221 = nullptr;
    QCheckBox* ausTeilnoten = nullptr;
    AutoButton* Plus = nullptr;
    AutoButton* Minus = nullptr;
    ListBoxHeader* ListBoxHeader1 = nullptr;
    AutoButton* Import = nullptr;
    AutoButton* Ausgang1 = nullptr;
    AutoButton* info50 = nullptr;
};

// The controls the SEK I and the Vorstufe window both have besides.
struct ReportFormUi : ReportUi {
    std::array<QRadioButton*, 3> Radio1 {};
    QPushButton* PushButton1 = nullptr;
    QCheckBox* gleichHj2 = nullptr;
    QPushButton* BevelButton1 = nullptr;
    std::array<QCheckBox*, 8> Check {};
    QLabel* StaticText4211 = nullptr;
    QLabel* StaticText42111 = nullptr;
    QCheckBox* ausallem = nullptr;
    QCheckBox* ausHj = nullptr;
    QLabel* aus = nullptr;
    QCheckBox* ausHj12 = nullptr;
    QLineEdit* gewichtS2 = nullptr;
    QLabel* StaticText1911 = nullptr;
    AutoButton* export_ = nullptr; // "export"
    QCheckBox* ausallem1 = nullptr;
};

namespace ReportForm
{

// The window's flags, title, size and bounds (and the form font where withFont), and the form
// below the menu bar it returns, named formName.
QWidget* fenster(QWidget* window, const QString& title, const char* formName, int width, int height,
    bool withFont = true);

// The three choices of the printed list ("1.Halbjahr", "2.Halbjahr", "Jahresnote"), one group.
void listenwahl(const FormParts& p, QWidget* parent, std::array<QRadioButton*, 3>& radio,
    const std::array<FormRect, 3>& place, const FormStyle& style);

// After the window's resize: the form fills the window below the menu bar, the header follows
// the grid.
void folgen(QWidget* window, QWidget* form, ListBoxHeader* header, QTableView* grid);

// When the window opens: centred, beside the print settings window where the settings show it
// (PrintSettings::druckfenster), else with that window hidden.
void mitDruckeinstellung(QWidget* window);

} // namespace ReportForm
