#pragma once
// Shared pieces of the printout tests: the print state they start from, look-ups of what a
// routine drew on the recording surface, the pages of a PDF.
#include "platform/Clock.h"
#include "platform/PageSurface.h"
#include "printing/Drucken.h"

#include <QDateTime>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QRegularExpression>

namespace PrintoutTest {

// 10-point text, no margins, factor 1, an A4 page in the orientation, the clock at
// 1 March 2027, 9:00.
inline void start(QPageLayout::Orientation orientation)
{
    Drucken::resetState();
    PrintSettings::FontSize = 10;
    PrintSettings::RaOb = 0;
    PrintSettings::RaLi = 0;
    Drucken::factor = 1;
    Drucken::ThePrinter = QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF());
    Clock::setNow(QDateTime(QDate(2027, 3, 1), QTime(9, 0)));
}
inline void end()
{
    Clock::setNow({});
    Drucken::resetState();
}

// The text drawn on that page, nullptr when it is not there.
inline const RecordingSurface::Op* findOn(const RecordingSurface& g, const QString& text, int page)
{
    for (const auto& op : g.ops)
        if (op.kind == "text" && op.text == text && op.page == page)
            return &op;
    return nullptr;
}

// A line from (x1, y1) to (x2, y2) on that page.
inline bool hasLine(const RecordingSurface& g, double x1, double y1, double x2, double y2, int page)
{
    for (const auto& op : g.ops)
        if (op.kind == "line" && op.page == page && op.x == x1 && op.y == y1 && op.w == x2
            && op.h == y2)
            return true;
    return false;
}

// Pages of a PDF written by Qt, -1 when the file cannot be read.
inline int pdfPages(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression re(QStringLiteral("/Type\\s*/Page(?!s)"));
    return int(QString::fromLatin1(f.readAll()).count(re));
}

} // namespace PrintoutTest
