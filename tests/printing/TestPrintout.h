/*
 * Draws a fixed three-page sample onto a page surface and counts the page objects in a PDF file,
 * so a printed result can be compared with the expected three pages.
 */
#pragma once
// A three-page test printout drawn only through the helpers, as every printout is.
#include "printing/Drucken.h"

#include <QFile>
#include <QRegularExpression>

inline void threePages(PageSurface& g)
{
    using namespace Drucken;
    using namespace PrintSettings;
    for (int page = 1; page <= 3; ++page) {
        // Breaking only before pages 2 and 3 uses the sheet already open as page 1.
        if (page > 1)
            neueSeite(g);
        g.Bold = true;
        g.TextSize = float(14 * factor);
        CntrPrinting1(g, RaLi + 47, RaLi + 550, RaOb + 60, QStringLiteral("Testliste 9a"));
        g.Bold = false;
        g.TextSize = float(FontSize * factor);
        RightPrinting1(g, RaLi + 550, RaOb + 60, QStringLiteral("Seite %1").arg(page));
        drawline1(g, RaLi + 47, RaOb + 66, RaLi + 550, RaOb + 66);
        for (int row = 0; row < 20; ++row) {
            // Rows run from RaOb + 90 to RaOb + 470, 20 apart.
            const int y = RaOb + 90 + row * 20;
            drawstring1(g, QStringLiteral("%1. Schülerin %2").arg(row + 1).arg(page), RaLi + 50, y);
            SpacePrinting1(g, RaLi + 300, y, 60, QStringLiteral("eine sehr lange Bemerkung"));
            drawline1(g, RaLi + 47, y + 5, RaLi + 550, y + 5);
        }
        // The height is negative and changes with the page: -30, -60, -90.
        FillRect1(g, RaLi + 400, RaOb + 700, 20, -(page * 30));
        DrawRoundRect1(g, RaLi + 47, RaOb + 720, 503, 40, 10, 10);
        // above the foot of a landscape sheet too
        druckeZusatz(g, QStringLiteral("Zusatz auf Seite %1").arg(page), std::min(RaOb + 730, pageHeight() - 60));
    }
}

// Pages of a PDF written by Qt.
inline int pdfPageCount(const QString& path)
{
    QFile f(path);
    // -1 keeps an unreadable file distinct from one with no matches, which gives 0.
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QString data = QString::fromLatin1(f.readAll());
    // The lookahead skips /Type /Pages, the page tree nodes, which would inflate the count.
    static const QRegularExpression re(QStringLiteral("/Type\\s*/Page(?!s)"));
    int n = 0;
    auto it = re.globalMatch(data);
    while (it.hasNext()) {
        it.next();
        ++n;
    }
    return n;
}
