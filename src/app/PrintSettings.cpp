/*
 * Holds the print state that is kept between runs and checks what may enter it. Numbers are
 * clamped to the ranges of the header, and the page set-up is kept as text that is parsed into a
 * layout on demand. A set-up confirmed in the dialog passes the sheet-size check, becomes text, is
 * saved with the preferences and is then announced through the callback.
 */
#include "app/PrintSettings.h"

#include "core/Errors.h"
#include "platform/Dialogs.h"
#include "platform/PageSetupText.h"
#include "platform/TextFuncs.h"

#include <algorithm>

#include <QPageSize>
#include <QPrinter>

namespace PrintSettings {

QString FontName = QStringLiteral("Arial");
int FontSize = 10;
int RaOb = 0;
int RaLi = 0;
bool vorschau = true;
bool druckfenster = false;
QString gThePrintSettings;
QString SeitenformatWin;
std::function<void()> pageSetupChanged;
std::function<void()> menuPageSetup;

int boundedSize(double size)
{
    // The value becomes an integer first and is then bounded, so 0 gives 7 and 100 gives 72.
    return std::clamp(tk::ToInt(size), kSmallestSize, kLargestSize);
}

int boundedMargin(double margin)
{
    return std::clamp(tk::ToInt(margin), kSmallestMargin, kLargestMargin);
}

int boundedSpacing(double spacing)
{
    return std::clamp(tk::ToInt(spacing), 0, kLargestSpacing);
}

// Leaves pageSetupChanged and menuPageSetup alone, so the wiring of the callbacks survives a
// reset.
void resetStoredSettings()
{
    FontName = QStringLiteral("Arial");
    FontSize = 10;
    RaOb = 0;
    RaLi = 0;
    vorschau = true;
    druckfenster = false;
    gThePrintSettings.clear();
    SeitenformatWin.clear();
}

QPageLayout storedPageLayout()
{
    // A default-constructed QPageLayout is invalid, which holdsPrintouts in turn rejects.
    if (gThePrintSettings.isEmpty())
        return {};
    return PageSetupText::fromText(gThePrintSettings);
}

bool holdsPrintouts(const QPageLayout& layout)
{
    if (!layout.isValid())
        return false;
    // Sorting the two sides makes the test independent of orientation: A4 landscape, 842 x 595
    // points, gives 595 and 842 and passes 590 and 790, while A5, 420 x 595, fails on both.
    const QSizeF sheet = layout.fullRectPoints().size();
    const double shorter = std::min(sheet.width(), sheet.height());
    const double longer = std::max(sheet.width(), sheet.height());
    return shorter >= kSmallestSheet.width() && longer >= kSmallestSheet.height();
}

QString tooSmallText(const QPageLayout& layout, bool printing)
{
    const QSizeF mm = layout.pageSize().size(QPageSize::Millimeter);
    return QStringLiteral("Das Papierformat %1 (%2 x %3 mm) ist zu klein für die Ausdrucke des "
                          "Programms; sie sind für DIN A4 angelegt. %4")
        .arg(layout.pageSize().name())
        .arg(qRound(mm.width()))
        .arg(qRound(mm.height()))
        .arg(printing ? QStringLiteral("Es wird nicht gedruckt: wählen Sie im Druckdialog ein "
                                       "Papier von mindestens DIN A4.")
                      : QStringLiteral("Es bleibt beim bisherigen Papierformat."));
}

QString pageFormatCaption(double w, double h)
{
    // A page of 1191 x 842 gives "DIN A3, quer"; a square page gets no suffix.
    QString c = (h > 1100 || w > 1100) ? QStringLiteral("DIN A3") : QStringLiteral("DIN A4");
    if (h < w)
        c += QStringLiteral(", quer");
    return c;
}

bool runPageSetupDialog()
{
    QPrinter printer(QPrinter::HighResolution);
    if (!Dialogs::pageSetup(&printer))
        return false;
    const QPageLayout chosen = printer.pageLayout();
    if (!holdsPrintouts(chosen)) {
        Dialogs::msgBox(tooSmallText(chosen));
        return false;
    }
    // The text must be set before the next two steps, because the preferences writer stores the
    // current settings and the callback works from this text.
    gThePrintSettings = PageSetupText::toText(chosen);
    globalsModule::prefspeichern(false);
    if (pageSetupChanged)
        pageSetupChanged();
    return true;
}

} // namespace PrintSettings
