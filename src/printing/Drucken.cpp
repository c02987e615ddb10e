#include "printing/Drucken.h"

#include "core/Errors.h"
#include "platform/Dialogs.h"
#include "platform/PageSetupText.h"

#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>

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
    if (ThePrinter.isValid())
        return ThePrinter;
    const QPageLayout stored = storedPageLayout();
    return stored.isValid() ? stored : defaultLayout();
}

int pageWidth()
{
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
            if (m.hasMatch() && m.captured(0) == QLatin1String("2500")) {
                t.replace(start, 4, QStringLiteral("10"));
                break;
            }
            from = start;
        }
    }
    return t;
}

bool PageSetup(QPageLayout& setup)
{
    ensureHook();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(setup.isValid() ? setup : defaultLayout());
    if (!Dialogs::pageSetup(&printer))
        return false;
    setup = printer.pageLayout();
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
        if (stored.isValid())
            start = stored;
    }
    printer.setPageLayout(start);
    if (!Dialogs::pageSetup(&printer))
        return;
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
        const QPageLayout stored = PageSetupText::fromText(gThePrintSettings);
        setup = stored.isValid() ? stored : defaultLayout();
        gPrintOkay = false;
    }
}

void DruckPageSetup()
{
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
    g.TextSize = float(FontSize * factor);
    g.PenWidth = 0;
    g.PenHeight = 0;
}

void neueSeite(PageSurface& g)
{
    g.NextPage();
    if (!gPrintOkay)
        Texteigenschaft(g);
}

// ---- drawing helpers -----------------------------------------------------------------------

QString prepareText(const QString& text)
{
    QString t = text.trimmed();
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

void drawstring1(PageSurface& g, const QString& text, int x, int y)
{
    g.DrawString(text, x * factor, y * factor);
}

void drawstring2(PageSurface& g, const QString& text, int x, int y, int width, bool condense)
{
    g.DrawString(text, x * factor, y * factor, width * factor, condense);
}

void drawline1(PageSurface& g, int x1, int y1, int x2, int y2)
{
    g.DrawLine(x1 * factor, y1 * factor, x2 * factor, y2 * factor);
}

void FillRect1(PageSurface& g, int x, int y, int width, int height)
{
    // a negative height reaches upward from y (bar charts rely on it)
    if (height < 0) {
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
    g.DrawPicture(picture, x * factor, y * factor, picture.width() * scale,
                  picture.height() * scale);
}

void CntrPrinting1(PageSurface& g, int a, int b, int y, const QString& text)
{
    const double w = g.StringWidth(text) / factor;
    drawstring1(g, text, int(((a + b + 1) - w) / 2), y);
}

void RightPrinting1(PageSurface& g, int a, int y, const QString& text)
{
    const double w = g.StringWidth(text) / factor;
    drawstring1(g, text, int(a - w), y);
}

void SpacePrinting1(PageSurface& g, int x, int y, int width, const QString& text)
{
    if (g.StringWidth(text) / factor > width) {
        while (true) {
            const double w = g.StringWidth(text);
            if (width + 1 > w / factor || g.TextSize <= 7 * factor)
                break;
            g.TextSize -= factor;
        }
    }
    drawstring1(g, text, x, y);
    g.TextSize = float(FontSize * factor);
}

void Wraptext1(PageSurface& g, const QString& text, int x, int& y, int width)
{
    const QString t = prepareText(text);
    drawstring2(g, t, x, y, width, false);
    y = int(y + g.StringHeight(t, width * factor) / factor);
}

void druckeZusatz(PageSurface& g, const QString& text, int y)
{
    drawstring1(g, text, RaLi + 40, y + 20);
}

} // namespace Drucken
