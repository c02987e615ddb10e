/*
 * Paints captions over the columns of a table view and keeps the row in place above it. The
 * caption list and the attached grid are the state everything works on. Changed captions, resized
 * or added columns and the grid's own move, resize, show, font and focus events all lead to
 * requestRepaint, which aligns the row before it asks for a paint. Painting reads the column
 * widths afresh, so none are stored.
 */
#include "controls/ListBoxHeader.h"

#include "platform/PageSurface.h"

#include <QEvent>
#include <QFontInfo>
#include <QHeaderView>
#include <QPainter>
#include <cmath>
#include <stdexcept>

ListBoxHeader::ListBoxHeader(QWidget* parent) : QWidget(parent) {}

void ListBoxHeader::requestRepaint()
{
    align();
    update();
}

void ListBoxHeader::Add_Header(const QString& text)
{
    xHeader.append(text);
    requestRepaint();
}

void ListBoxHeader::Add_Header(const QString& text, qint64 index)
{
    // Fills the gap with empty captions: with 2 captions and index 4, two blanks are added and the
    // text lands at 4. setHeader comes here only with an index at or past the end.
    while (xHeader.size() < index)
        Add_Header(QString());
    Add_Header(text);
}

void ListBoxHeader::Remove_Header(qint64 index)
{
    if (index < 0 || index >= xHeader.size())
        return;
    xHeader.removeAt(int(index));
    requestRepaint();
}

void ListBoxHeader1::Remove_Header(qint64)
{
    xHeader.clear();
    requestRepaint();
}

void ListBoxHeader::setHeader(qint64 index, const QString& text)
{
    if (index < 0)
        throw std::out_of_range("caption index below 0");
    if (index < xHeader.size()) {
        xHeader[int(index)] = text;
        requestRepaint();
    } else {
        Add_Header(text, index);
    }
}

QString ListBoxHeader::Header(qint64 index) const
{
    if (index < 0)
        throw std::out_of_range("caption index below 0");
    return index < xHeader.size() ? xHeader.at(int(index)) : QString();
}

void ListBoxHeader::Attach_to_Listbox(QTableView* listBox)
{
    // Events of the grid attached before must no longer move this row.
    if (m_watched)
        m_watched->removeEventFilter(this);
    xParent = listBox;
    m_watched = listBox;
    if (xParent) {
        xParent->installEventFilter(this);
        // UniqueConnection keeps a second attach of the same grid from doubling the calls.
        connect(xParent->horizontalHeader(), &QHeaderView::sectionResized, this,
                &ListBoxHeader::requestRepaint, Qt::UniqueConnection);
        connect(xParent->horizontalHeader(), &QHeaderView::sectionCountChanged, this,
                &ListBoxHeader::requestRepaint, Qt::UniqueConnection);
    }
    requestRepaint();
}

QVector<int> ListBoxHeader::columnWidths() const
{
    QVector<int> w;
    if (!xParent || !xParent->model())
        return w;
    const int n = xParent->model()->columnCount();
    // A hidden column keeps its entry with width 0, so entry i still belongs to caption i.
    for (int i = 0; i < n; ++i)
        w.append(xParent->isColumnHidden(i) ? 0 : xParent->columnWidth(i));
    return w;
}

void ListBoxHeader::align()
{
    if (!xParent)
        return;
    QRect g = xParent->geometry();
    // geometry() is relative to the grid's parent. When the row has another parent, the corner is
    // carried over through the window, which must be an ancestor of both.
    if (parentWidget() && xParent->parentWidget() != parentWidget() && xParent->parentWidget())
        g.moveTopLeft(parentWidget()->mapFrom(xParent->window(),
                                              xParent->parentWidget()->mapTo(xParent->window(), g.topLeft())));
    const int h = qMax(1, xParent->verticalHeader()->defaultSectionSize());
    // Overlaps the grid by one pixel so that the two frames share a line: a grid at y 100 with
    // rows of 20 puts the caption row at 81 to 100.
    const QRect target(g.left(), g.top() - h + 1, g.width(), h);
    if (geometry() != target)
        setGeometry(target);
    raise();
}

bool ListBoxHeader::eventFilter(QObject* o, QEvent* e)
{
    if (o == m_watched.data()) {
        switch (e->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::FontChange:
        case QEvent::FocusIn:
            requestRepaint();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(o, e);
}

void ListBoxHeader::paintOn(PageSurface& g)
{
    if (!xParent)
        return;
    const double W = g.Width(), H = g.Height();
    g.TextFont = xParent->font().family();
    g.TextSize = QFontInfo(xParent->font()).pixelSize();
    const int T = int(H);
    float grey = 255.0f;
    float s = (T / 2) > 0 ? float((255.0 - 224.0) / double(T / 2)) : 0.0f;
    const int mid = int(std::floor(H / 2));
    for (int y = 0; y < T; ++y) {
        const int t = int(grey);
        g.ForeColor = QColor(t, t, t);
        g.DrawLine(0, y, W, y);
        if (y == mid)
            s = -s;
        grey -= s;
    }
    const QColor frame(195, 195, 195);
    g.ForeColor = frame;
    g.DrawRect(0, 0, W, H);
    // Baseline that centres the text: with height 20, text height 14 and ascent 11 it is 11 + 3 =
    // 14.
    const int b = int(g.TextAscent() + (H - g.TextHeight()) / 2);
    int x = 0;
    const QVector<int> widths = columnWidths();
    for (int i = 0; i < widths.size(); ++i) {
        const int w = widths[i];
        if (x > 0) {
            g.ForeColor = frame;
            g.DrawLine(x, 0, x, H);
        }
        if (i < xHeader.size()) {
            // A caption wider than its column gives a negative margin and so starts left of the
            // column.
            const double tw = g.StringWidth(xHeader[i]);
            g.ForeColor = Qt::black;
            g.DrawString(xHeader[i], int((w - tw) / 2 + x), b);
            g.ForeColor = frame;
        }
        x += w;
    }
}

void ListBoxHeader::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!xParent)
        return;
    WidgetSurface g(&p, this);
    paintOn(g);
}
