// The stored page set-up text: PageSetupText::fromText, the margin fix-up of the printing code
// and the layout the print code takes from the stored text.
#include "FuzzHarness.h"

#include "platform/PageSetupText.h"
#include "printing/Drucken.h"

#include <cmath>

namespace {
// Allows a difference of one percent of the first value, but at least 0.01: a width of 595 points
// may be off by 5.95, a value of 0.5 by 0.01.
bool near(double a, double b)
{
    return std::abs(a - b) <= 0.01 * std::max(1.0, std::abs(a));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::begin();
    const QString text = fuzz::text(data, size);

    const QPageLayout l = PageSetupText::fromText(text);
    // Most texts need not give a layout; only a valid one has to survive the way to text and back.
    if (l.isValid()) {
        const QString again = PageSetupText::toText(l);
        fuzz::check(!again.isEmpty(), "a valid layout gave no text");
        const QPageLayout l2 = PageSetupText::fromText(again);
        fuzz::check(l2.isValid(), "the text of a valid layout does not read back");
        // Both sizes are taken in points, so layouts held in different units can be compared.
        const QRectF r1 = l.fullRect(QPageLayout::Point), r2 = l2.fullRect(QPageLayout::Point);
        fuzz::check(near(r1.width(), r2.width()) && near(r1.height(), r2.height()),
                    "the page size changed on the way through the text");
        fuzz::check(l.orientation() == l2.orientation(), "the orientation changed");
    }

    const QString fixed = Drucken::fixMargins(text);
    fuzz::check(fixed.size() <= text.size(), "the margin fix-up grew the text");

    // The print state is reset before the text is stored, so the layout in force comes from this
    // input and not from the one before. storedPageLayout has to run before currentLayout is
    // asked, and a valid layout is expected even where the text gives none.
    Drucken::resetState();
    PrintSettings::gThePrintSettings = text;
    PrintSettings::storedPageLayout();
    const QPageLayout cur = Drucken::currentLayout();
    fuzz::check(cur.isValid(), "no layout in force");
    const int w = Drucken::pageWidth(), h = Drucken::pageHeight();
    // A preview on that set-up draws a page.
    const int pages = Drucken::renderPreview(
        [](PageSurface& g) { Drucken::drawstring1(g, QStringLiteral("Seite"), 10, 20); }, 0.25);
    // The emptiness test comes first because p[0] may only be touched when a page exists.
    fuzz::check(pages >= 1 && !Drucken::p.isEmpty() && !Drucken::p[0].isNull(),
                "the preview on the stored set-up has no page picture");
    fuzz::check(w > 0 && h > 0, "a page without size");
    PrintSettings::pageFormatCaption(w, h);
    // The global text would otherwise stay for the next input in the same process.
    PrintSettings::gThePrintSettings.clear();
    fuzz::check(fuzz::messages().isEmpty(), "reading the set-up showed a message");
    return 0;
}
