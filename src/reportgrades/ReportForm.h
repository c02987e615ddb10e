#pragma once
// The form parts the report-grade windows (SEK I, Vorstufe, Studienstufe) share.
#include "controls/FormParts.h"

#include <QString>

#include <array>

class ListBoxHeader;
class QRadioButton;
class QTableView;
class QWidget;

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

} // namespace ReportForm
