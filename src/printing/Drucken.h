#pragma once
// The print state shared by every printout, the drawing helpers, and the print drivers.
//
// How a window prints:
//   - A printout is a routine that only draws pages: it gets a surface that already shows a
//     fresh first page with the print text attributes (Texteigenschaft) applied, draws in page
//     units through the helpers below (adding RaLi to x and RaOb to y), and calls
//     Drucken::neueSeite(g) whenever a page is full. It never chooses a target, a factor or a
//     page set-up, and never shows or ends anything.
//   - The window's button calls one driver:
//       Drucken::Vorschau(routine, 2.0)        preview (modal); its print button prints
//       Drucken::VorschauOhneWarten(routine)  preview beside the window (returns at once);
//                                              its print button prints when it closes
//       Drucken::Ausdruck(routine)             printer dialog, then the printer
//       Drucken::Druck(preview, routine)       one entry for windows whose Druck(flag) does both
//     The window hands every driver the folder its PDF file is proposed in, from its own course
//     (Drucken::pdfOrdner(m_shown)), never from the program-wide one.
//     A printout laid out across the sheet passes Lage::Quer to its driver: the driver turns
//     the page set-up in force to landscape for the preview, the print and the PDF, and gives
//     the set-up back afterwards.
//     The drivers set the target (gPrintOkay), the factor and the page set-up, render, show
//     the preview or close the print job (a job on which nothing was drawn is aborted).
//   - Tests draw a routine straight onto a RecordingSurface (see platform/PageSurface.h):
//       RecordingSurface g; Drucken::factor = 1; Drucken::Texteigenschaft(g); routine(g);
//     or fill the page pictures without a window: Drucken::renderPreview(routine, 2.0).
//     A landscape printout is drawn as it prints inside a Drucken::Seitenlage quer(Lage::Quer)
//     (the surface made with pageWidth() and pageHeight() after it).
//     A test that runs a driver stores a set-up first
//       (PrintSettings::gThePrintSettings = PageSetupText::toText(Drucken::defaultLayout()))
//     or scripts the page set-up dialog, answers the preview with PrintPreview::setShowHook
//     (a modal preview waits for its buttons), and scripts the printer dialog with a PDF file
//     (ScriptedDialogs::printDialog(true, [](QPrinter* p) { p->setOutputFileName(...); })).
//   - On the printer, page units count from the sheet's top-left corner, as on the page
//     pictures, so the sheet looks like the preview whatever margins the set-up holds.
#include "app/PrintSettings.h" // PrintSettings: FontName, FontSize, RaOb, RaLi, vorschau, druckfenster, ...
#include "platform/PageSurface.h"

#include <QImage>
#include <QPageLayout>
#include <QSizeF>
#include <QString>
#include <QVector>
#include <functional>

class QObject;
class ShownCourse;

namespace Drucken {

// ---- print state ---------------------------------------------------------------------------

// The page set-up of all printouts; invalid until the first print run or page set-up makes
// one (pageWidth()/pageHeight() then use the stored set-up or A4 portrait).
extern QPageLayout ThePrinter;
extern bool gPrintOkay;      // target: false = page pictures (preview), true = printer
extern double factor;        // drawing units per page unit: 1 printer, 2 or 1.75 preview
extern QVector<QImage> p;    // page pictures of the last preview, then one empty element
extern int bild;             // index in p of the page being drawn / shown
extern int Seitenzahl;       // pages of the last preview rendering
extern int ZA;               // line spacing of printed lists (0 = from the font size)
extern bool DruckLinie;      // lines between the rows of printed lists
extern QString Zusatztext;   // extra end text under lists

// Page width and height of the page set-up in page units (points, whole numbers).
int pageWidth();
int pageHeight();
// The layout in force: ThePrinter, else the stored set-up, else A4 portrait.
QPageLayout currentLayout();
// The default page set-up (A4 portrait, 25 mm margins).
QPageLayout defaultLayout();
// The sheet check of every page set-up (see PrintSettings).
using PrintSettings::holdsPrintouts;
using PrintSettings::kSmallestSheet;
using PrintSettings::tooSmallText;

// Sets the state that is not stored back to its start values (tests).
void resetState();

// ---- page set-up ---------------------------------------------------------------------------

// The stored-text fix-up: "MarginLeft=2500" -> "MarginLeft=10" and "MarginTop=2500" ->
// "MarginTop=10", first occurrence of each, the number compared as a whole number.
QString fixMargins(const QString& setupText);

// Makes sure a page set-up exists before a print run: with none stored, setup gets the
// default and the page set-up dialog runs. Then gPrintOkay := false, or the message
// "Druckeinstellungen fehlen." when still none is stored.
void printsettings(QPageLayout& setup);
// Runs the page set-up dialog on setup; on confirm stores the fixed-up text and writes the
// preferences file; on cancel nothing changes. True when confirmed.
bool PageSetup(QPageLayout& setup);
// The same on a set-up of its own, started from the stored text; stores in memory only.
void PageSetup();
// With none stored, PageSetup(); then, when a text is stored, setup := the stored set-up and
// gPrintOkay := false. No message.
void DruckerSetup(QPageLayout& setup);
// The menu items "Papierformat" and "Druckereinstellungen": PageSetup on a new default
// set-up, which becomes ThePrinter when confirmed (a cancelled dialog keeps the set-up in
// force), preferences rewritten.
void DruckPageSetup();

// ---- rendering -----------------------------------------------------------------------------

// Print text attributes: font FontName, black, size FontSize * factor, pen width 0.
void Texteigenschaft(PageSurface& g);
// Ends the current page and starts the next (printer sheet or new page picture; a new page
// picture gets the print text attributes).
void neueSeite(PageSurface& g);

// A printout routine (see the top of this file).
using Printout = std::function<void(PageSurface& g)>;

// How a printout lies on the sheet: as the page set-up says, or across it (landscape).
enum class Lage { Eingestellt, Quer };

// While it lives, the page set-up in force (ThePrinter) is turned as lage says; afterwards
// ThePrinter is what it was. Lage::Eingestellt changes nothing.
class Seitenlage {
public:
    explicit Seitenlage(Lage lage);
    ~Seitenlage();
    Seitenlage(const Seitenlage&) = delete;
    Seitenlage& operator=(const Seitenlage&) = delete;

private:
    bool m_turned = false;
    QPageLayout m_before;
};

// Renders into the page pictures p at the given factor (gPrintOkay := false); returns the
// number of pages. No window.
int renderPreview(const Printout& routine, double previewFactor, Lage lage = Lage::Eingestellt);
// Preview driver: page set-up check, rendering at previewFactor, modal preview; when the
// preview closes with its print button, the print path runs with the same routine.
// pdfFolder (every driver): the folder the printer dialog proposes the PDF file in, the printing
// window's pdfOrdner(...); "" for Qt's own proposal.
void Vorschau(const Printout& routine, double previewFactor = 2.0, Lage lage = Lage::Eingestellt,
              const QString& pdfFolder = {});
// The same with a preview that does not block; the print path runs when it closes with its
// print button.
// owner (optional): the window behind the printout; once it is gone, nothing is printed.
void VorschauOhneWarten(const Printout& routine, double previewFactor = 2.0,
                        QObject* owner = nullptr, Lage lage = Lage::Eingestellt,
                        const QString& pdfFolder = {});
// Print driver: page set-up check, printer dialog, rendering at factor 1.
void Ausdruck(const Printout& routine, Lage lage = Lage::Eingestellt, const QString& pdfFolder = {});
// preview true: Vorschau; false: Ausdruck.
void Druck(bool preview, const Printout& routine, double previewFactor = 2.0,
           Lage lage = Lage::Eingestellt, const QString& pdfFolder = {});
// The print path alone (no page set-up check): gPrintOkay := true, factor := 1, printer
// dialog, rendering, job closed (aborted when nothing was drawn). True when a job was sent.
bool druckePfad(const Printout& routine, Lage lage = Lage::Eingestellt,
                const QString& pdfFolder = {});
// The folder the printer dialog proposes the PDF printer's file in: beside the list file datei
// (a folder as it is), else the course lists' folder of that kind (SEK I: seki); "" for Qt's own
// proposal.
QString pdfOrdner(const QString& datei, bool seki);
// For a window that shows the course kurs: beside its course list, else in its kind's folder.
QString pdfOrdner(const ShownCourse& kurs);
// For a printout of no course (the window picture, the change log): the program-wide course's.
QString pdfOrdner();

// ---- drawing helpers (positions in page units; the scaled ones multiply by factor) -----------

void drawstring1(PageSurface& g, const QString& text, int x, int y);
void drawstring2(PageSurface& g, const QString& text, int x, int y, int width, bool condense);
void drawline1(PageSurface& g, int x1, int y1, int x2, int y2);
void FillRect1(PageSurface& g, int x, int y, int width, int height);
void DrawRoundRect1(PageSurface& g, int x, int y, int width, int height, int arcWidth,
                    int arcHeight);
void drawpicture1(PageSurface& g, const QImage& picture, double scale, int x, int y);
void CntrPrinting1(PageSurface& g, int a, int b, int y, const QString& text);
void RightPrinting1(PageSurface& g, int a, int y, const QString& text);
void SpacePrinting1(PageSurface& g, int x, int y, int width, const QString& text);
void Wraptext1(PageSurface& g, const QString& text, int x, int& y, int width);
void druckeZusatz(PageSurface& g, const QString& text, int y);
// Text that goes on over further pages: wrapped at width (at most to the sheet's edge) from
// its first baseline y. Before a line would reach below bottom, goOn starts a further page
// (drawing its head) and returns the baseline to go on from; it is handed the baseline the
// line would have had. After kMaxTextPages further pages what is left is not drawn: a last
// line says how many characters did not fit. y ends where a next line would stand; the
// result is the number of characters left out (0: all drawn).
inline constexpr int kMaxTextPages = 20;
int WraptextWeiter(PageSurface& g, const QString& text, int x, int& y, int width, int bottom,
                   const std::function<int(int)>& goOn);
// The lowest a printout's text may reach on the page set-up in force, and where text goes on
// on a page of its own.
int textBottom();
int textTop();
// Long text over several sheets, breaking at line ends (see the implementation).
void WraptextSeitenumbruch(PageSurface& g, int pageWidth, int pageHeight, const QString& text,
                           int x, int& y, int width, int bottom, const QString& header,
                           int& pages);

// Trims the text and makes its line ends uniform ("\n").
QString prepareText(const QString& text);

} // namespace Drucken
