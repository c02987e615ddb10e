/*
 * Shows a folder tree in a two-column grid. The tree exists only as row order plus a depth per
 * row: m_rows runs parallel to the grid's rows, and whatever inserts, removes or sorts rows must
 * change both alike. Opening a folder scans it and lets events run during long scans, so rows can
 * move and the widget itself can be destroyed meanwhile. Code that continues after such a point
 * therefore checks a copy of m_alive first and finds its row again by id, not by index.
 */
#include "controls/DirViewList.h"

#include "app/NamedPictures.h"
#include "core/globalsModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

namespace {

// Pixels per depth level and width of the arrow's area. Painting and the click test both use them,
// so the arrow is hit where it is drawn.
constexpr int kIndent = 16;
constexpr int kArrow = 14;
// Stands behind a folder's name while its scan runs; ExpandRow adds and removes it.
const QString kMarker = QStringLiteral(" (...)");

// Time in sixtieths of a second since the first call: 500 ms give 30. The limits in scan and
// KeyDown are in this unit.
qint64 defaultTicks()
{
    static QElapsedTimer t;
    if (!t.isValid())
        t.start();
    return t.elapsed() * 60 / 1000;
}

// Hidden entries are included, so the count shown for a folder can be higher than its rows: scan
// leaves hidden files out.
QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden
                                      | QDir::System,
                                  QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
}

QString sizeText(qint64 bytes)
{
    // One K is 1000 bytes here: 1540 gives "1,5 K", 2000 gives "2 K" because a trailing ".0" is
    // dropped.
    const double k = double(quint64(bytes)) / 1000.0;
    QString s = QString::number(k, 'f', 1);
    if (s.endsWith(QLatin1String(".0")))
        s.chop(2);
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s + QStringLiteral(" K");
}

// A 16 x 16 icon: picture drawn at (0, 0), its transparency taken from the mask
// (black opaque, white transparent).
QPixmap buildIcon(const QPixmap& picture, const QPixmap& mask)
{
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixels of the image are read; the same holds
        // for the mask below.
        QPainter p(&img);
        if (!picture.isNull())
            p.drawPixmap(0, 0, picture);
    }
    if (!mask.isNull()) {
        QImage m(16, 16, QImage::Format_ARGB32);
        // Starts white, so whatever a small mask does not cover becomes transparent.
        m.fill(Qt::white);
        {
            QPainter p(&m);
            p.drawPixmap(0, 0, mask);
        }
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const QRgb c = img.pixel(x, y);
                // Scales the picture's own alpha by the darkness of the mask: grey 55 over an
                // opaque pixel gives 200, white gives 0.
                const int a = (255 - qGray(m.pixel(x, y))) * qAlpha(c) / 255;
                img.setPixel(x, y, qRgba(qRed(c), qGreen(c), qBlue(c), a));
            }
    }
    return QPixmap::fromImage(img);
}

} // namespace

// Clock and event loop are replaceable functions; the scan and the key search go through them.
std::function<qint64()> DirViewList::tickCount = defaultTicks;
std::function<void()> DirViewList::processEvents = [] { QCoreApplication::processEvents(); };

DirViewList::DirViewList(QWidget* parent) : Grid(parent), m_alive(std::make_shared<bool>(true))
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setColumnCount(2);
    setHasHeading(true);
    setShowGrid(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    openSetup();
}

// Methods that may outlive the object hold their own copy of the pointer and see false from here
// on.
DirViewList::~DirViewList() { *m_alive = false; }

void DirViewList::openSetup()
{
    setHeading(0, QStringLiteral("Name"));
    if (ColumnCount() > 1) {
        setHeading(1, QStringLiteral("Größe"));
        setColumnWidths(QStringLiteral("80%,20%"));
        // Depends on the current width, which is why the first showEvent runs this setup again: at
        // 400 pixels no column gets narrower than 80.
        horizontalHeader()->setMinimumSectionSize(qMax(20, width() / 5));
    }
    lastPressedHeader = -1;
}

void DirViewList::showEvent(QShowEvent* e)
{
    Grid::showEvent(e);
    if (!m_opened) {
        m_opened = true;
        openSetup();
    }
}

QString DirViewList::rowItem(int row) const
{
    return (row >= 0 && row < m_rows.size()) ? m_rows[row].item : QString();
}
int DirViewList::rowDepth(int row) const
{
    return (row >= 0 && row < m_rows.size()) ? m_rows[row].depth : 0;
}
bool DirViewList::isFolderRow(int row) const
{
    return row >= 0 && row < m_rows.size() && m_rows[row].folder;
}
bool DirViewList::isExpanded(int row) const
{
    return row >= 0 && row < m_rows.size() && m_rows[row].expanded;
}
bool DirViewList::hasIcon(int row) const
{
    return row >= 0 && row < m_rows.size() && m_rows[row].icon;
}

// First row after the given one that is not below it. With depths 0, 1, 2, 1, 0 the subtree of row
// 0 ends at 4.
int DirViewList::subtreeEnd(int row) const
{
    int end = row + 1;
    while (end < m_rows.size() && m_rows[end].depth > m_rows[row].depth)
        ++end;
    return end;
}

// Ids stay with their rows through insertion, removal and sorting, so they are what to keep across
// a pause. The result is -1 once the row is gone.
int DirViewList::rowOfId(quint64 id) const
{
    for (int r = 0; r < m_rows.size(); ++r)
        if (m_rows[r].id == id)
            return r;
    return -1;
}

// Adds a row to the grid and to m_rows at the same index. While m_insertAt is 0 or more, rows go
// in there and the position moves on, so successive calls keep their order; otherwise they are
// appended.
int DirViewList::addRow(const QString& name, const RowInfo& given)
{
    RowInfo info = given;
    info.id = ++m_nextId;
    int row;
    if (m_insertAt >= 0) {
        row = m_insertAt++;
        InsertRow(row, name);
        m_rows.insert(row, info);
    } else {
        row = AddRow(name);
        m_rows.append(info);
    }
    return row;
}

void DirViewList::scanDir(const QString& item)
{
    m_item = item;
    const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(item));
    if (item.isEmpty() || !QFileInfo::exists(clean))
        return; // no file-system item
    baseDir = item;
    // Turns insertion off, so the new row is appended at depth 0. A scan still running finds its
    // row's id gone after its pause and stops.
    m_insertAt = -1;
    DeleteAllRows();
    m_rows.clear();
    const QFileInfo fi(clean);
    if (fi.isDir()) {
        addDir(fi.absoluteFilePath());
    } else {
        RowInfo info;
        addRow(fi.fileName().isEmpty() ? item : fi.fileName(), info);
    }
}

// Lists the folder itself as a closed row. Its contents are read here just for the count; their
// rows come when it is expanded.
void DirViewList::addDir(const QString& item)
{
    const QFileInfo fi(item);
    if (!fi.isDir())
        return;
    RowInfo info;
    info.item = QDir::toNativeSeparators(fi.absoluteFilePath());
    info.depth = m_insertAt >= 0 ? m_insertDepth : 0;
    info.folder = true;
    info.icon = displayFinderIcons;
    // Fills the cached picture that CellTextPaint draws from.
    if (displayFinderIcons)
        dirIcon();
    QString name = fi.fileName();
    if (name.isEmpty())
        name = QDir::toNativeSeparators(fi.absoluteFilePath()); // a root folder
    const int row = addRow(name, info);
    setCell(row, 1, QString::number(entriesOf(item).size()) + QStringLiteral(" items"));
}

void DirViewList::addItem(const QString& item)
{
    const QFileInfo fi(item);
    RowInfo info;
    info.item = QDir::toNativeSeparators(fi.absoluteFilePath());
    info.depth = m_insertAt >= 0 ? m_insertDepth : 0;
    info.icon = displayFinderIcons;
    if (displayFinderIcons)
        docIcon();
    const int row = addRow(fi.fileName(), info);
    setCell(row, 1, sizeText(fi.size()));
}

void DirViewList::scan(const QString& item)
{
    // Lists the children of a folder one level deep; a path that is no folder is listed itself
    // unless hidden.
    const QFileInfo fi(item);
    if (!fi.isDir()) {
        if (fi.exists() && !fi.isHidden())
            addItem(item);
        return;
    }
    // A local copy, since the member may no longer exist after processEvents.
    const std::shared_ptr<bool> alive = m_alive;
    const QStringList names = entriesOf(item);
    const QDir dir(item);
    for (const QString& n : names) {
        const QString path = dir.filePath(n);
        const QFileInfo e(path);
        if (e.isDir())
            addDir(path);
        else if (!e.isHidden())
            addItem(path);
        // Pauses after more than 180 ticks, three seconds with the default clock, so that the
        // window stays usable.
        if (lastTicks + 180 < tickCount()) {
            // Handlers run by processEvents can change these members, so their values are kept and
            // put back afterwards.
            const int depth = m_insertDepth;
            const quint64 scanRow = m_scanRow;
            processEvents();
            if (!*alive)
                return; // closed meanwhile
            // Rows above may have gone (another folder closed): go on after the children
            // listed so far, unless the row itself was closed, removed or the list rebuilt.
            const int row = rowOfId(scanRow);
            if (row < 0 || !m_rows[row].expanded)
                return;
            m_insertAt = subtreeEnd(row);
            m_insertDepth = depth;
            m_scanRow = scanRow;
            // Read again after the events, so the time they took does not count towards the next
            // pause.
            lastTicks = tickCount();
        }
    }
}

// Runs the scan with the insertion point right below the row. The caller has checked the index and
// set expanded, without which the scan would stop at its first pause.
void DirViewList::ExpandRow(int row)
{
    const std::shared_ptr<bool> alive = m_alive;
    const quint64 id = m_rows[row].id;
    const QString item = m_rows[row].item;
    setCell(row, 0, Cell(row, 0) + kMarker);
    m_insertAt = row + 1;
    m_insertDepth = m_rows[row].depth + 1;
    m_scanRow = id;
    // While this is above 0, no other folder opens, and sorting and removal do nothing.
    ++m_scanning;
    scan(item);
    // After destruction no member may be touched, not even to reset the counter.
    if (!*alive)
        return;
    --m_scanning;
    m_insertAt = -1;
    // A folder closed further up during the scan shifts this row, so its index is looked up anew.
    row = rowOfId(id);
    if (row < 0)
        return; // the row went meanwhile
    QString name = Cell(row, 0);
    name.remove(kMarker);
    setCell(row, 0, name);
}

void DirViewList::collapse(int row)
{
    const int end = subtreeEnd(row);
    // From the last row back, so the remaining indexes stay valid. The state of open subfolders
    // goes with their rows; opening again reads the disk afresh.
    for (int r = end - 1; r > row; --r) {
        RemoveRow(r);
        m_rows.remove(r);
    }
    m_rows[row].expanded = false;
}

void DirViewList::setExpanded(int row, bool open)
{
    // The range test must come first, as the later ones read m_rows. Files and rows already in the
    // wanted state end here.
    if (row < 0 || row >= m_rows.size() || !m_rows[row].folder || m_rows[row].expanded == open)
        return;
    if (!open) {
        // Closing is allowed during a scan, unlike opening.
        collapse(row); // a scan of this row or below it stops at its next pause
        viewport()->update();
        return;
    }
    if (m_scanning > 0)
        return; // one scan at a time
    // Set before the scan, which takes a cleared flag as the sign that the user closed the row.
    m_rows[row].expanded = true;
    const std::shared_ptr<bool> alive = m_alive;
    ExpandRow(row);
    if (*alive)
        viewport()->update();
}

bool DirViewList::CellClick(int row, int col, const QPoint& pos)
{
    if (col == 0 && isFolderRow(row)) {
        // Same start as in CellTextPaint: at depth 2 the arrow takes x 34 to 47. Clicks elsewhere
        // are left to Grid.
        const int x0 = 2 + m_rows[row].depth * kIndent;
        if (pos.x() >= x0 && pos.x() < x0 + kArrow) {
            const std::shared_ptr<bool> alive = m_alive;
            const quint64 id = m_rows[row].id;
            setExpanded(row, !isExpanded(row));
            // Opening may have moved the row, so it is selected by its id.
            if (*alive && rowOfId(id) >= 0)
                setListIndex(rowOfId(id));
            return true;
        }
    }
    return Grid::CellClick(row, col, pos);
}

void DirViewList::Change()
{
    const int row = ListIndex();
    // Clearing the selection calls no handler and leaves m_item alone.
    if (row < 0)
        return;
    const QString item = rowItem(row);
    // Called before m_item changes, so during the call m_item still holds the previous item.
    if (onItemClicked)
        onItemClicked(item);
    m_item = item;
    Grid::Change();
}

void DirViewList::DoubleClick(int, int col)
{
    const int row = ListIndex();
    if (row < 0)
        return;
    const std::shared_ptr<bool> alive = m_alive;
    const quint64 id = m_rows.value(row).id;
    // On a file row this does nothing, and the handler below is called all the same.
    setExpanded(row, !isExpanded(row));
    if (!*alive)
        return;
    const int now = rowOfId(id); // rows above may have gone during the scan
    if (now < 0)
        return; // the list was rebuilt meanwhile
    const QString item = rowItem(now);
    m_item = item;
    if (onItemDoubleClicked)
        onItemDoubleClicked(item);
    // The handler may have destroyed the list, too.
    if (!*alive)
        return;
    Grid::DoubleClick(rowOfId(id), col);
}

bool DirViewList::KeyDown(QKeyEvent* e)
{
    QString key = e->text();
    // Keys without text get a control code, so that the tests below work on one character in
    // either case.
    if (key.isEmpty()) {
        switch (e->key()) {
        case Qt::Key_Left: key = QString(QChar(28)); break;
        case Qt::Key_Right: key = QString(QChar(29)); break;
        case Qt::Key_Up: key = QString(QChar(30)); break;
        case Qt::Key_Down: key = QString(QChar(31)); break;
        case Qt::Key_Return:
        case Qt::Key_Enter: key = QString(QChar(13)); break;
        case Qt::Key_Backspace: key = QString(QChar(8)); break;
        case Qt::Key_Delete: key = QString(QChar(127)); break;
        default: return false; // a modifier alone
        }
    }
    const ushort code = key.at(0).unicode();
    if (code == 8 || code == 127) {
        // Removal acts on the row selected when the key came; the file is left alone.
        const int row = ListIndex();
        // During a scan the key is swallowed without removing anything.
        if (m_scanning > 0)
            return true;
        // The row goes only if onRemoveItem is set and agrees.
        if (row >= 0 && onRemoveItem && onRemoveItem(rowItem(row))) {
            // Children must go first; left behind, they would appear to belong to the folder
            // above.
            if (isExpanded(row))
                collapse(row);
            RemoveRow(row);
            m_rows.remove(row);
            return true;
        }
        return row >= 0;
    }
    const qint64 now = tickCount();
    // Keys less than 30 ticks apart, half a second by default, form one search text: "b" and then
    // "e" look for "be". A later key starts anew.
    if (now < lastKeyPressedAt + 30)
        lastKeyPressed += key;
    else
        lastKeyPressed = key;
    lastKeyPressedAt = tickCount();
    // Cleared first, so that a search without a match leaves nothing selected.
    setListIndex(-1);
    const QString want = lastKeyPressed.toLower();
    for (int r = 0; r < RowCount(); ++r) {
        QString name = Cell(r, 0);
        if (name.left(want.size()).toLower() == want) {
            setListIndex(r);
            break;
        }
    }
    // A typed character is done here (the view's own search would select again); other
    // keys go on to the view.
    return code >= 32 && code != 127;
}

bool DirViewList::HeaderPressed(int col)
{
    // CellBackgroundPaint shades this column.
    lastPressedHeader = col;
    sortBy(col);
    return false;
}

void DirViewList::sortBy(int col)
{
    if (m_scanning > 0)
        return;
    // The same column again reverses the direction; another one starts ascending.
    m_sortAscending = (m_sortColumn == col) ? !m_sortAscending : true;
    m_sortColumn = col;
    struct Node {
        int row;
        QVector<int> kids;
    };
    // Children of each row (and of the top level, -1), sorted by the column text.
    QHash<int, QVector<int>> kids;
    QVector<int> stack;
    // The stack holds the chain of open parents. With depths 0, 1, 1, 0 rows 1 and 2 become
    // children of row 0, and rows 0 and 3 belong to the top level.
    for (int r = 0; r < m_rows.size(); ++r) {
        while (!stack.isEmpty() && m_rows[stack.last()].depth >= m_rows[r].depth)
            stack.removeLast();
        kids[stack.isEmpty() ? -1 : stack.last()].append(r);
        stack.append(r);
    }
    const bool asc = m_sortAscending;
    for (auto it = kids.begin(); it != kids.end(); ++it)
        std::stable_sort(it->begin(), it->end(), [&](int a, int b) {
            // Siblings with equal text keep their present order in both directions, as the sort is
            // stable and descending uses its own comparison.
            const int c = QString::compare(Cell(a, col), Cell(b, col), Qt::CaseInsensitive);
            return asc ? c < 0 : c > 0;
        });
    QVector<int> order;
    // Puts each row directly before its sorted subtree, the order on which subtreeEnd and collapse
    // depend.
    std::function<void(int)> walk = [&](int parent) {
        for (int r : kids.value(parent)) {
            order.append(r);
            walk(r);
        }
    };
    walk(-1);
    struct Saved {
        QString c0, c1;
        RowInfo info;
    };
    // Texts and row data are copied out first, because the grid is emptied before it is filled
    // again.
    QVector<Saved> saved;
    for (int r : order)
        saved.append({Cell(r, 0), Cell(r, 1), m_rows[r]});
    const int sel = ListIndex();
    const QString selItem = sel >= 0 ? rowItem(sel) : QString();
    DeleteAllRows();
    m_rows.clear();
    for (const Saved& s : saved) {
        const int r = AddRow(s.c0);
        setCell(r, 1, s.c1);
        // The data goes back with its old id and expanded flag, so open folders stay open and can
        // still be found by id.
        m_rows.append(s.info);
    }
    viewport()->update();
    Q_UNUSED(selItem);
}

bool DirViewList::CellBackgroundPaint(QPainter& p, int row, int col, const QRect& r)
{
    if (col == lastPressedHeader) {
        // Selected rows keep the highlight colour in the shaded column.
        const bool sel = selectionModel()->isRowSelected(row, QModelIndex());
        p.fillRect(r, sel ? palette().highlight().color() : QColor(0xEF, 0xEF, 0xEF));
        return true;
    }
    return false;
}

bool DirViewList::CellTextPaint(QPainter& p, int row, int col, const QRect& r)
{
    // The size column is left to the grid, as is any row that has no entry in m_rows; addRow adds
    // to the grid first.
    if (col != 0 || row >= m_rows.size())
        return false;
    const RowInfo& info = m_rows[row];
    const bool sel = selectionModel()->isRowSelected(row, QModelIndex());
    p.setPen(sel ? palette().highlightedText().color() : palette().text().color());
    int x = r.x() + 2 + info.depth * kIndent;
    if (info.folder) {
        const int cy = r.center().y();
        // Points down for an open folder and right for a closed one.
        QPolygon tri;
        if (info.expanded)
            tri << QPoint(x + 2, cy - 3) << QPoint(x + 10, cy - 3) << QPoint(x + 6, cy + 2);
        else
            tri << QPoint(x + 4, cy - 4) << QPoint(x + 9, cy) << QPoint(x + 4, cy + 4);
        // Brush and antialiasing are for the arrow alone; the pen set above is still needed for
        // the text.
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(p.pen().color());
        p.drawPolygon(tri);
        p.restore();
    }
    // Files skip the arrow's width as well, so names of one depth line up.
    x += kArrow;
    if (info.icon) {
        const QPixmap& icon = info.folder ? _dirIcon : _docIcon;
        p.drawPixmap(x, r.y() + (r.height() - 16) / 2, icon);
        // 16 pixels of icon and a gap of 3.
        x += 19;
    }
    const QRect tr(x, r.y(), r.right() - x - 2, r.height());
    p.drawText(tr, Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(Cell(row, 0), Qt::ElideRight, tr.width()));
    return true;
}

// Built at the first call and kept. Painting uses _docIcon directly, so addItem has to call this
// before its row is drawn.
QPixmap DirViewList::docIcon()
{
    if (_docIcon.isNull())
        _docIcon = buildIcon(_x_Doc(), _x_DocMask());
    return _docIcon;
}

QPixmap DirViewList::dirIcon()
{
    if (_dirIcon.isNull())
        _dirIcon = buildIcon(_x_Dir(), _x_DirMask());
    return _dirIcon;
}
