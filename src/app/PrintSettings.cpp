#include "app/PrintSettings.h"

#include "core/Errors.h"
#include "platform/Dialogs.h"
#include "platform/PageSetupText.h"
#include "platform/TextFuncs.h"

#include <algorithm>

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
    if (gThePrintSettings.isEmpty())
        return {};
    return PageSetupText::fromText(gThePrintSettings);
}

QString pageFormatCaption(double w, double h)
{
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
    // The printouts are laid out for A4: a sheet smaller than 590 x 790 points either way round
    // is refused, as the printing code's page set-up refuses it (Drucken::holdsPrintouts and
    // Drucken::tooSmallText, which this layer cannot call).
    const QPageLayout chosen = printer.pageLayout();
    const QSizeF sheet = chosen.fullRectPoints().size();
    if (!chosen.isValid() || std::min(sheet.width(), sheet.height()) < 590
        || std::max(sheet.width(), sheet.height()) < 790) {
        const QSizeF mm = chosen.pageSize().size(QPageSize::Millimeter);
        Dialogs::msgBox(QStringLiteral("Das Papierformat %1 (%2 x %3 mm) ist zu klein für die "
                                       "Ausdrucke des Programms; sie sind für DIN A4 angelegt. "
                                       "Es bleibt beim bisherigen Papierformat.")
                            .arg(chosen.pageSize().name())
                            .arg(qRound(mm.width()))
                            .arg(qRound(mm.height())));
        return false;
    }
    gThePrintSettings = PageSetupText::toText(chosen);
    globalsModule::prefspeichern(false);
    if (pageSetupChanged)
        pageSetupChanged();
    return true;
}

} // namespace PrintSettings
