/*
 * Holds the print state shared by the printouts and turns page units into drawing calls on a
 * PageSurface. The layout in force comes from ThePrinter, else from the stored set-up, else from
 * the A4 default; the set-up functions run the dialog and keep its result as text in
 * gThePrintSettings. The drawing helpers multiply positions by factor, so factor has to be set
 * first, then Texteigenschaft, whose text size depends on it, and only then may a routine draw.
 */
#include "printing/Drucken.h"

#include "core/Errors.h"
#include "platform/Dialogs.h"
#include "platform/PageSetupText.h"

#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <algorithm>

using namespace PrintSettings;

namespace Drucken {

QPageLayout ThePrinter;
bool gPrintOkay = false;
double factor = 1.0;
QVector<QImage> p(2);
int bild = 0;
int Seitenzahl = 0;
int ZA = 0;
bool DruckLinie = false;
QString Zusatztext;

namespace {

// The app's page set-up menu path tells us when the stored set-up changed.
void ensureHook()
{
    // Runs its body once, at the first use of a layout. A handler installed before that is kept;
    // otherwise ThePrinter is reloaded whenever the stored set-up changes.
    static bool done = false;
    if (done)
        return;
    done = true;
    if (!pageSetupChanged)
        pageSetupChanged = [] { ThePrinter = storedPageLayout(); };
}

} // namespace

void resetState()
{
    // gThePrintSettings is left alone, so with ThePrinter invalid again a usable stored set-up
    // comes back into force.
    ThePrinter = QPageLayout();
    gPrintOkay = false;
    factor = 1.0;
    p = QVector<QImage>(2);
    bild = 0;
    Seitenzahl = 0;
    ZA = 0;
    DruckLinie = false;
    Zusatztext.clear();
}

QPageLayout defaultLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(25, 25, 25, 25), QPageLayout::Millimeter);
}

QPageLayout currentLayout()
{
    ensureHook();
    // The fallbacks are returned without being put into ThePrinter, so they are worked out anew at
    // each call until a set-up is made.
    if (holdsPrintouts(ThePrinter))
        return ThePrinter;
    const QPageLayout stored = storedPageLayout();
    return holdsPrintouts(stored) ? stored : defaultLayout();
}

int pageWidth()
{
    // The full sheet including its margins: A4 portrait is 595 points wide and 842 high, and
    // landscape swaps the two.
    return int(currentLayout().fullRectPoints().width());
}

int pageHeight()
{
    return int(currentLayout().fullRectPoints().height());
}

// ---- page set-up ---------------------------------------------------------------------------

QString fixMargins(const QString& setupText)
{
    QString t = setupText;
    for (const char* key : {"MarginLeft=", "MarginTop="}) {
        // the first occurrence of the key whose number is exactly 2500
        static const QRegularExpression num(QStringLiteral("^\\d+"));
        const QString k = QString::fromLatin1(key);
        int from = 0;
        while (true) {
            const int at = t.indexOf(k, from);
            if (at < 0)
                break;
            const int start = at + k.size();
            const auto m = num.match(t.mid(start));
            // The whole run of digits is compared, so "MarginLeft=25000" is passed over and a
            // later "MarginLeft=2500" still becomes "MarginLeft=10".
            if (m.hasMatch() && m.captured(0) == QLatin1String("2500")) {
                t.replace(start, 4, QStringLiteral("10"));
                break;
            }
            // Going on behind this key makes the search advance each time, so the loop ends.
            from = start;
        }
    }
    return t;
}

bool PageSetup(QPageLayout& setup)
{
    ensureHook();
    QPrinter printer(QPrinter::HighResolution);
    // The printer only carries the layout through the dialog; setup keeps its old value until the
    // dialog is confirmed and the sheet has passed the size check.
    printer.setPageLayout(setup.isValid() ? setup : defaultLayout());
    if (!Dialogs::pageSetup(&printer))
        return false;
    if (!holdsPrintouts(printer.pageLayout())) {
        Dialogs::msgBox(tooSmallText(printer.pageLayout()));
        return false;
    }
    setup = printer.pageLayout();
    // The fix-up touches the stored text only; setup keeps the margins the dialog returned.
    gThePrintSettings = fixMargins(PageSetupText::toText(setup));
    globalsModule::prefspeichern(false);
    return true;
}

void PageSetup()
{
    QPrinter printer(QPrinter::HighResolution);
    QPageLayout start = defaultLayout();
    if (!gThePrintSettings.isEmpty()) {
        gThePrintSettings = fixMargins(gThePrintSettings);
        const QPageLayout stored = PageSetupText::fromText(gThePrintSettings);
        // A text that cannot be parsed yields an invalid layout, and the dialog then starts from
        // the default.
        if (stored.isValid())
            start = stored;
    }
    printer.setPageLayout(start);
    if (!Dialogs::pageSetup(&printer))
        return;
    if (!holdsPrintouts(printer.pageLayout())) {
        Dialogs::msgBox(tooSmallText(printer.pageLayout()));
        return;
    }
    // ThePrinter and the caller's layout are not updated here; DruckerSetup reads the text back
    // for that reason.
    gThePrintSettings = fixMargins(PageSetupText::toText(printer.pageLayout()));
}

void printsettings(QPageLayout& setup)
{
    ensureHook();
    if (gThePrintSettings.isEmpty()) {
        setup = defaultLayout();
        PageSetup(setup);
    } else if (!setup.isValid()) {
        // first run of this start with a stored set-up (a text that does not parse gives
        // the default set-up and stays stored as it is)
        setup = currentLayout();
    }
    // Asked again because a cancelled dialog above leaves the text empty.
    if (!gThePrintSettings.isEmpty())
        gPrintOkay = false;
    else
        Dialogs::msgBox(QStringLiteral("Druckeinstellungen fehlen."));
}

void DruckerSetup(QPageLayout& setup)
{
    if (gThePrintSettings.isEmpty())
        PageSetup();
    if (!gThePrintSettings.isEmpty()) {
        // PageSetup() without an argument returns nothing, so its result is picked up from the
        // stored text. If that is still empty, setup and gPrintOkay stay as they were.
        const QPageLayout stored = PageSetupText::fromText(gThePrintSettings);
        setup = holdsPrintouts(stored) ? stored : defaultLayout();
        gPrintOkay = false;
    }
}

void DruckPageSetup()
{
    // The dialog works on a local copy, so cancelling leaves ThePrinter as it is.
    QPageLayout setup = defaultLayout();
    if (PageSetup(setup))
        ThePrinter = setup;
    globalsModule::prefspeichern(false);
}

// ---- text attributes and pages ---------------------------------------------------------------

void Texteigenschaft(PageSurface& g)
{
    g.TextFont = FontName;
    g.ForeColor = QColor(0, 0, 0);
    // Size 12 becomes 24 at factor 2 and stays 12 at factor 1, so text takes the same share of the
    // sheet in preview and print.
    g.TextSize = float(FontSize * factor);
    g.PenWidth = 0;
    g.PenHeight = 0;
}

void neueSeite(PageSurface& g)
{
    g.NextPage();
    // Comes after NextPage so that the attributes apply to the new picture. On the printer they
    // are not reset: a size or colour the routine has changed carries over to the next sheet.
    if (!gPrintOkay)
        Texteigenschaft(g);
}

// ---- drawing helpers -----------------------------------------------------------------------

QString prepareText(const QString& text)
{
    QString t = text.trimmed();
    // The pair has to go first: replacing single "\r" before it would turn "\r\n" into two line
    // ends.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

namespace {

// One line of text placed on the sheet (drawing units): a line wider than the sheet is
// condensed to its width; one that would start left of the sheet or end right of it moves
// onto it; a baseline too high or too low for the text moves so the text stands on the sheet.
void lineOnSheet(PageSurface& g, const QString& line, double x, double y)
{
    const double W = g.Width();
    const double H = g.Height();
    const double w = g.StringWidth(line);
    const double ascent = g.TextAscent();
    const double descent = std::max(0.0, g.TextHeight() - ascent);
    // y is the baseline. On a sheet 842 high with ascent 10 and descent 3, a baseline of 840 moves
    // up to 839 and one of 4 moves down to 10. If the sheet is lower than the line, the top edge
    // wins.
    if (y - ascent < 0)
        y = ascent;
    else if (y + descent > H)
        y = std::max(ascent, H - descent);
    if (W > 0 && w > W) {
        g.DrawString(line, 0, y, W, true);
        return;
    }
    // On a sheet 595 wide a line of 100 starting at 550 moves left to 495.
    if (x < 0)
        x = 0;
    else if (x + w > W)
        x = std::max(0.0, W - w);
    g.DrawString(line, x, y);
}

// The width from x (drawing units) to the sheet's right edge, at most width; at least one unit.
double roomFrom(const PageSurface& g, double x, double width)
{
    // On a sheet 595 wide, x = 500 with width 200 leaves 95. The minimum of 1 matters because
    // Wraptext1 uses 0 for text that is not wrapped.
    return std::max(1.0, std::min(width, g.Width() - std::max(0.0, x)));
}

} // namespace

void drawstring1(PageSurface& g, const QString& text, int x, int y)
{
    const double lh = g.TextHeight();
    const QStringList lines = g.WrapLines(text, 0);
    // Empty lines are not drawn but still count in i, so they leave their gap. lh is in drawing
    // units already and is not multiplied by factor.
    for (int i = 0; i < lines.size(); ++i)
        if (!lines[i].isEmpty())
            lineOnSheet(g, lines[i], x * factor, y * factor + i * lh);
}

void drawstring2(PageSurface& g, const QString& text, int x, int y, int width, bool condense)
{
    if (width <= 0) {
        drawstring1(g, text, x, y);
        return;
    }
    // A start left of the sheet is moved to 0 before the room is measured, so the width fits the
    // position really used.
    const double left = std::max(0.0, x * factor);
    g.DrawString(text, left, y * factor, roomFrom(g, left, width * factor), condense);
}

void drawline1(PageSurface& g, int x1, int y1, int x2, int y2)
{
    g.DrawLine(x1 * factor, y1 * factor, x2 * factor, y2 * factor);
}

void FillRect1(PageSurface& g, int x, int y, int width, int height)
{
    // a negative height reaches upward from y (bar charts rely on it)
    if (height < 0) {
        // Has to happen before the sign is turned: y = 300 with height -40 becomes y = 260 with
        // height 40.
        y += height;
        height = -height;
    }
    if (width < 0) {
        x += width;
        width = -width;
    }
    g.FillRect(x * factor, y * factor, width * factor, height * factor);
}

void DrawRoundRect1(PageSurface& g, int x, int y, int width, int height, int arcWidth,
                    int arcHeight)
{
    g.DrawRoundRect(x * factor, y * factor, width * factor, height * factor, arcWidth * factor,
                    arcHeight * factor);
}

void drawpicture1(PageSurface& g, const QImage& picture, double scale, int x, int y)
{
    // factor moves the picture but does not size it: 100 pixels at scale 0.5 take 50 drawing units
    // at any factor, so the caller's scale has to allow for the factor.
    g.DrawPicture(picture, x * factor, y * factor, picture.width() * scale,
                  picture.height() * scale);
}

void CntrPrinting1(PageSurface& g, int a, int b, int y, const QString& text)
{
    // Measured in drawing units and divided back to page units, since drawstring1 multiplies by
    // factor again. Between 100 and 199 a text 40 wide starts at (300 - 40) / 2 = 130.
    const double w = g.StringWidth(text) / factor;
    drawstring1(g, text, int(((a + b + 1) - w) / 2), y);
}

void RightPrinting1(PageSurface& g, int a, int y, const QString& text)
{
    const double w = g.StringWidth(text) / factor;
    // Cut to a whole unit: with a = 200 and a width of 30.4 the text starts at 169 and ends just
    // short of 200.
    drawstring1(g, text, int(a - w), y);
}

void SpacePrinting1(PageSurface& g, int x, int y, int width, const QString& text)
{
    if (g.StringWidth(text) / factor > width) {
        while (true) {
            const double w = g.StringWidth(text);
            // Shrinks by one point per round until the text fits, with one unit to spare, or the
            // size is down to 7. At factor 2 that means from 24 in steps of 2 to 14; a text still
            // too wide is drawn at that size.
            if (width + 1 > w / factor || g.TextSize <= 7 * factor)
                break;
            g.TextSize -= factor;
        }
    }
    drawstring1(g, text, x, y);
    // Goes back to the standard print size, not to the size at entry, so a caller with a size of
    // its own has to set it again.
    g.TextSize = float(FontSize * factor);
}

void Wraptext1(PageSurface& g, const QString& text, int x, int& y, int width)
{
    const QString t = prepareText(text);
    drawstring2(g, t, x, y, width, false);
    const double room = width > 0 ? roomFrom(g, std::max(0.0, x * factor), width * factor) : 0;
    // Measures the prepared text with the same room drawstring2 used, so the height matches the
    // lines drawn. A height of 60 at factor 2 moves y from 100 to 130, ready for the next block.
    y = int(y + g.StringHeight(t, room) / factor);
}

// The extra text 20 units under the list, wrapped at the right margin; what does not fit goes
// on on further pages.
void druckeZusatz(PageSurface& g, const QString& text, int y)
{
    // With RaLi = 15 on A4 portrait the text starts at 55 and is 595 - 15 - 55 = 525 wide, ending
    // 15 units before the sheet's edge.
    const int x = RaLi + 40;
    // WraptextWeiter moves this copy along; the caller's y does not change.
    int base = y + 20;
    WraptextWeiter(g, text, x, base, pageWidth() - 15 - x, textBottom(), [&g](int) {
        neueSeite(g);
        return textTop();
    });
}

} // namespace Drucken
