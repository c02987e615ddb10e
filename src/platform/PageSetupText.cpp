#include "platform/PageSetupText.h"

#include <QPageSize>
#include <QSizeF>
#include <QStringList>

namespace PageSetupText {

QString toText(const QPageLayout& l)
{
    if (!l.isValid())
        return {};
    const QMarginsF m = l.margins(QPageLayout::Point);
    const QSizeF s = l.pageSize().size(QPageSize::Point);
    return QStringLiteral("size=%1;w=%2;h=%3;orient=%4;margins=%5,%6,%7,%8")
        .arg(l.pageSize().key())
        .arg(s.width())
        .arg(s.height())
        .arg(l.orientation() == QPageLayout::Landscape ? QStringLiteral("landscape")
                                                       : QStringLiteral("portrait"))
        .arg(m.left())
        .arg(m.top())
        .arg(m.right())
        .arg(m.bottom());
}

QPageLayout fromText(const QString& text)
{
    QString key;
    double w = 0, h = 0;
    QPageLayout::Orientation o = QPageLayout::Portrait;
    QMarginsF m;
    bool any = false;
    for (const QString& part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString k = part.section(QLatin1Char('='), 0, 0).trimmed();
        const QString v = part.section(QLatin1Char('='), 1).trimmed();
        if (k == QLatin1String("size")) {
            key = v;
            any = true;
        } else if (k == QLatin1String("w"))
            w = v.toDouble();
        else if (k == QLatin1String("h"))
            h = v.toDouble();
        else if (k == QLatin1String("orient"))
            o = v == QLatin1String("landscape") ? QPageLayout::Landscape : QPageLayout::Portrait;
        else if (k == QLatin1String("margins")) {
            const QStringList n = v.split(QLatin1Char(','));
            if (n.size() == 4)
                m = QMarginsF(n[0].toDouble(), n[1].toDouble(), n[2].toDouble(), n[3].toDouble());
        }
    }
    if (!any && w <= 0)
        return {};
    QPageSize size;
    if (w > 0 && h > 0)
        size = QPageSize(QSizeF(w, h), QPageSize::Point, key);
    else {
        for (int id = 0; id <= int(QPageSize::LastPageSize); ++id) {
            if (QPageSize::key(QPageSize::PageSizeId(id)) == key) {
                size = QPageSize(QPageSize::PageSizeId(id));
                break;
            }
        }
    }
    if (!size.isValid())
        return {};
    return QPageLayout(size, o, m, QPageLayout::Point);
}

} // namespace PageSetupText
