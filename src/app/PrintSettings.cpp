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
    gThePrintSettings = PageSetupText::toText(printer.pageLayout());
    globalsModule::prefspeichern(false);
    if (pageSetupChanged)
        pageSetupChanged();
    return true;
}

} // namespace PrintSettings
