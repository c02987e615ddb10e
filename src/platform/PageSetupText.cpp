/*
 * Turns a page layout into one line of named fields and reads such a line back. Writing takes the
 * size in points and the margins in hundredths of a millimetre. Reading gathers the fields in
 * whatever order they come, then settles on a sheet, then applies orientation and margins. An
 * empty text on one side and an invalid layout on the other both stand for "no layout".
 */
#include "platform/PageSetupText.h"

#include <QPageSize>

#include <algorithm>
#include <cmath>
#include <QSizeF>
#include <QStringList>

namespace PageSetupText {

namespace {
// Rounds before the cast, since a product that lands just under 2540 for 25.4 mm would otherwise
// be cut to 2539.
int hundredths(double mm) { return int(std::lround(mm * 100.0)); }
} // namespace

QString toText(const QPageLayout& l)
{
    if (!l.isValid())
        return {};
    const QMarginsF m = l.margins(QPageLayout::Millimeter);
    // The size of a QPageSize does not turn with the orientation, so landscape A4 is still written
    // as 595 by 842.
    const QSizeF s = l.pageSize().size(QPageSize::Point);
    return QStringLiteral("Paper=%1;Width=%2;Height=%3;Orientation=%4;MarginLeft=%5;MarginTop=%6;"
                          "MarginRight=%7;MarginBottom=%8")
        .arg(l.pageSize().key())
        .arg(s.width())
        .arg(s.height())
        .arg(l.orientation() == QPageLayout::Landscape ? QStringLiteral("landscape")
                                                       : QStringLiteral("portrait"))
        .arg(hundredths(m.left()))
        .arg(hundredths(m.top()))
        .arg(hundredths(m.right()))
        .arg(hundredths(m.bottom()));
}

namespace
{
// The longer side of the largest paper size there is, in points.
double largestSide()
{
    // Worked out at the first call and kept; the added point lets a stored size that was rounded
    // up still pass.
    static const double side = [] {
        double m = 0;
        for (int id = 0; id <= int(QPageSize::LastPageSize); ++id) {
            const QSizeF s = QPageSize(QPageSize::PageSizeId(id)).size(QPageSize::Point);
            m = std::max({m, s.width(), s.height()});
        }
        return m + 1;
    }();
    return side;
}
} // namespace

QPageLayout fromText(const QString& text)
{
    QString key;
    double w = 0, h = 0;
    QPageLayout::Orientation o = QPageLayout::Portrait;
    double ml = 0, mt = 0, mr = 0, mb = 0;
    bool any = false;
    // views into the text: the print code reads it for every page measure
    for (const QStringView part : QStringView(text).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // A part without "=" is a key with an empty value: a bare "Width" fails to parse and
        // rejects the whole text, while unknown keys are passed over.
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        const QStringView k = (eq < 0 ? part : part.left(eq)).trimmed();
        const QStringView v = eq < 0 ? QStringView() : part.mid(eq + 1).trimmed();
        bool ok = true;
        if (k == QLatin1String("Paper")) {
            key = v.toString();
            any = true;
        } else if (k == QLatin1String("Width"))
            w = v.toDouble(&ok);
        else if (k == QLatin1String("Height"))
            h = v.toDouble(&ok);
        else if (k == QLatin1String("Orientation"))
            o = v == QLatin1String("landscape") ? QPageLayout::Landscape : QPageLayout::Portrait;
        else if (k == QLatin1String("MarginLeft"))
            ml = v.toDouble(&ok) / 100.0;
        else if (k == QLatin1String("MarginTop"))
            mt = v.toDouble(&ok) / 100.0;
        else if (k == QLatin1String("MarginRight"))
            mr = v.toDouble(&ok) / 100.0;
        else if (k == QLatin1String("MarginBottom"))
            mb = v.toDouble(&ok) / 100.0;
        if (!ok)
            return {};
    }
    if (!any && w <= 0)
        return {};
    QPageSize size;
    // a sheet below an inch a side would give pages without a picture, one larger than any
    // paper size a preview picture of gigabytes: both are a damaged file
    if (w >= 72 && h >= 72 && w <= largestSide() && h <= largestSide()) {
        // the size is stored as the portrait size
        size = QPageSize(QSizeF(w, h), QPageSize::Point, key, QPageSize::FuzzyMatch);
    } else {
        // A missing or out-of-range size falls back to the paper's key, so "Paper=A4" alone gives
        // an A4 sheet.
        for (int id = 0; id <= int(QPageSize::LastPageSize); ++id) {
            if (QPageSize::key(QPageSize::PageSizeId(id)) == key) {
                size = QPageSize(QPageSize::PageSizeId(id));
                break;
            }
        }
    }
    if (!size.isValid())
        return {};
    QPageLayout l(size, o, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    l.setMinimumMargins(QMarginsF(0, 0, 0, 0));
    // Negative margins count as zero. Margins that do not fit the sheet are refused by setMargins,
    // and the zeros from the constructor stay.
    l.setMargins(QMarginsF(std::max(0.0, ml), std::max(0.0, mt), std::max(0.0, mr), std::max(0.0, mb)));
    return l;
}

} // namespace PageSetupText
