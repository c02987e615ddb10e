#pragma once
// The print settings that the preferences file keeps. The rest of the print state lives with
// the printing code, which includes this header.
#include <QPageLayout>
#include <QSizeF>
#include <QString>
#include <functional>

namespace PrintSettings {

extern QString FontName;          // print font, start value "Arial"
extern int FontSize;              // print size in points, start value 10
extern int RaOb;                  // top margin offset
extern int RaLi;                  // left margin offset
extern bool vorschau;             // preview flag, start value on (always stored as "Ja")
extern bool druckfenster;         // working windows show the print-settings palette on opening
extern QString gThePrintSettings; // page set-up of this platform as text (PageSetupText), "" = none
extern QString SeitenformatWin;   // page set-up text of the other platform, carried unchanged

// The print settings are bounded wherever they are read (preferences file, palette fields),
// so no printout divides by a size of zero or less or draws beyond the sheet: the print size
// to what the palette offers, margins and line spacing to what a page holds.
constexpr int kSmallestSize = 7;
constexpr int kLargestSize = 72;
constexpr int kSmallestMargin = -20; // a little toward the sheet's edge
constexpr int kLargestMargin = 60;   // about 2 cm: the one-page layouts still fit
constexpr int kLargestSpacing = 200; // line spacing of lists; 0 = from the print size
int boundedSize(double size);
int boundedMargin(double margin);
int boundedSpacing(double spacing);

// The printouts are laid out for A4; a sheet must be at least this large either way round
// (US Letter, 612 x 792 points, is taken). A page set-up whose sheet is smaller is not taken
// from the preferences (A4 portrait is used), and one chosen in the page set-up or printer
// dialog is refused with tooSmallText.
inline constexpr QSizeF kSmallestSheet {590, 790};
bool holdsPrintouts(const QPageLayout& layout);
// printing: said after the printer dialog, where the job is not sent.
QString tooSmallText(const QPageLayout& layout, bool printing = false);

// Sets the start values above (done by the preferences reader before it reads the file).
void resetStoredSettings();

// The stored page set-up as a layout; invalid when none is stored.
QPageLayout storedPageLayout();

// Caption of the page-format menu item for a page of w x h points: "DIN A4" or "DIN A3"
// (either side above 1100), followed by ", quer" when h < w.
QString pageFormatCaption(double w, double h);

// Runs the page set-up dialog on a page with the system's defaults. When confirmed, its
// settings become gThePrintSettings, the preferences file is written and pageSetupChanged is
// called; when cancelled, the page set-up in force stays. Returns true when confirmed.
bool runPageSetupDialog();

// Set by the printing code to rebuild its printer from gThePrintSettings; may be empty.
extern std::function<void()> pageSetupChanged;

// The page set-up of the menu items "Papierformat" and "Druckereinstellungen"; the shell
// points it at the printing code. While empty, runPageSetupDialog serves.
extern std::function<void()> menuPageSetup;

} // namespace PrintSettings
