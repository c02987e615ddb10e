// The grade list of the Studienstufe window: filling and copying back, cell flags, clicks,
// keys, the checks when a cell is left, painting, and the remark of a student.
#include "reportgrades/NotenStudienst.h"

#include "reportgrades/StudienstDaten.h"

#include "app/NamedPictures.h"
#include "controls/ListBoxHeader.h"
#include "controls/NoteEditor.h"
#include "core/ZensurenDat.h"
#include "core/globalsModule.h"
#include "platform/Dialogs.h"
#include "platform/TextFuncs.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace gm = globalsModule;

namespace
{
enum Flag { FlagBold = 1, FlagItalic = 2 };
const QString kUngueltig = QString::fromUtf8("Ungültige Eingabe");
} // namespace

// ---- the list widget ------------------------------------------------------------------

StudienstListe::StudienstListe(QWidget* parent)
    : Grid(parent)
{
}

bool StudienstListe::CellBackgroundPaint(QPainter& p, int row, int col, const QRect& r)
{
    return owner ? owner->Listb_CellBackgroundPaint(p, row, col, r) : false;
}

bool StudienstListe::CellTextPaint(QPainter& p, int row, int col, const QRect& r)
{
    return owner ? owner->Listb_CellTextPaint(p, row, col, r) : false;
}

bool StudienstListe::CellKeyDown(int row, int col, QKeyEvent* e)
{
    return owner ? owner->Listb_CellKeyDown(row, col, e->key()) : false;
}

bool StudienstListe::CellClick(int row, int col, const QPoint& pos)
{
    if (owner && owner->Listb_CellClick(row, col))
        return true;
    return Grid::CellClick(row, col, pos);
}

void StudienstListe::CellAction(int row, int col)
{
    // The teacher's edit: the check marks go, then the cell is checked.
    setBold(row, col, false);
    setItalic(row, col, false);
    if (owner) {
        owner->markUnsaved();
        owner->Listb_CellLostFocus(row, col);
    }
    m_checked = true;
    Grid::CellAction(row, col);
}

void StudienstListe::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // The view and commitEdit may both close one editor: it is checked once.
    const bool again = editor == m_closed;
    m_closed = editor;
    const int row = currentRow(), col = currentColumn();
    Grid::closeEditor(editor, hint);
    const bool checked = m_checked;
    m_checked = false;
    if (again || checked || !owner || row < 0 || col < 2)
        return;
    owner->Listb_CellLostFocus(row, col);
}

namespace
{
int flagsOf(const Grid& g, int row, int col)
{
    return g.CellTag(row, col).toInt();
}
void applyFont(Grid& g, int row, int col, int flags)
{
    if (QTableWidgetItem* it = g.item(row, col)) {
        QFont f = g.font();
        f.setBold(flags & FlagBold);
        f.setItalic(flags & FlagItalic);
        it->setFont(f);
    }
}
} // namespace

bool StudienstListe::bold(int row, int col) const { return flagsOf(*this, row, col) & FlagBold; }
bool StudienstListe::italic(int row, int col) const
{
    return flagsOf(*this, row, col) & FlagItalic;
}
void StudienstListe::setBold(int row, int col, bool on)
{
    const int f = (flagsOf(*this, row, col) & ~FlagBold) | (on ? FlagBold : 0);
    setCellTag(row, col, f);
    applyFont(*this, row, col, f);
    viewport()->update();
}
void StudienstListe::setItalic(int row, int col, bool on)
{
    const int f = (flagsOf(*this, row, col) & ~FlagItalic) | (on ? FlagItalic : 0);
    setCellTag(row, col, f);
    applyFont(*this, row, col, f);
    viewport()->update();
}

// ---- the list as the rules see it ---------------------------------------------------------

int StudienstTabelle::rowCount() const { return m_w.ui.Listb->RowCount(); }
QString StudienstTabelle::text(int row, int col) const
{
    if (row < 0 || row >= rowCount() || col < 0 || col >= StudienstDaten::Columns)
        return {};
    return m_w.ui.Listb->Cell(row, col);
}
void StudienstTabelle::setText(int row, int col, const QString& text)
{
    if (row < 0 || row >= rowCount() || col < 0 || col >= StudienstDaten::Columns)
        return;
    m_w.ui.Listb->setCell(row, col, text);
}
bool StudienstTabelle::bold(int row, int col) const { return m_w.ui.Listb->bold(row, col); }
bool StudienstTabelle::italic(int row, int col) const { return m_w.ui.Listb->italic(row, col); }
void StudienstTabelle::setBold(int row, int col, bool on)
{
    if (row >= 0 && row < rowCount())
        m_w.ui.Listb->setBold(row, col, on);
}
void StudienstTabelle::setItalic(int row, int col, bool on)
{
    if (row >= 0 && row < rowCount())
        m_w.ui.Listb->setItalic(row, col, on);
}
void StudienstTabelle::markUnsaved() { m_w.markUnsaved(); }

// ---- filling and copying back ----------------------------------------------------------

void NotenStudienst::Dateneintrag()
{
    ui.Kursart->setText(m_kurs.KuA);
    ui.Kursname->setText(m_kurs.KursNam);
    ui.lehrername->setText(m_kurs.LehrerNam);
    ui.gewichtS->setText(m_kurs.GewKlaus1);
    gewichtS_TextChange(); // the count follows the text also when it did not change
    ui.gewicht->setText(
        m_kurs.GewichtLfkKl.isEmpty() ? QStringLiteral("40:60") : m_kurs.GewichtLfkKl);
    ui.Thema1->setText(m_kurs.Thema);
    ui.Wostu1->setText(m_kurs.WostSum);

    StudienstListe* l = ui.Listb;
    l->commitEdit();
    l->DeleteAllRows();
    m_rows = StudienstDaten::shownRows(m_kurs);
    for (int r = 0; r < m_rows.size(); ++r) {
        const int row = l->AddRow(QString());
        l->setRowTag(row, m_rows[r]);
        for (int c = 2; c < StudienstDaten::Columns; ++c) {
            l->setCellType(row, c, Grid::TypeEditable);
            l->setCellAlignment(row, c, Grid::AlignCenter);
        }
    }
    StudienstDaten::fill(m_kurs, m_rows, m_tabelle);
    ui.ListBoxHeader1->Attach_to_Listbox(ui.Listb);
}

void NotenStudienst::DatenUebernehmen()
{
    ui.Listb->commitEdit();
    m_kurs.KuA = ui.Kursart->text();
    m_kurs.KursNam = ui.Kursname->text();
    m_kurs.LehrerNam = ui.lehrername->text();
    m_kurs.GewKlaus1 = zeilenfeld(ui.gewichtS->text());
    m_kurs.GewichtLfkKl = zeilenfeld(ui.gewicht->text());
    m_kurs.Thema = zeilenfeld(ui.Thema1->text());
    m_kurs.WostSum = zeilenfeld(ui.Wostu1->text());
    StudienstDaten::copyBack(m_kurs, m_tabelle, m_rows);
}

// ---- clicks and keys ---------------------------------------------------------------------

bool NotenStudienst::Listb_CellClick(int row, int col)
{
    m_sicher = false;
    if (col == 1) {
        ui.Listb->setBold(row, 1, !ui.Listb->bold(row, 1));
        ui.Listb->selectRow(row);
        return true;
    }
    if (col == 0) {
        ui.Listb->commitEdit();
        ui.Listb->selectRow(row);
        showRemark(row);
        return true;
    }
    // Columns 2 to 11: the list opens the editor; the caret goes behind the text.
    ui.Listb->selectRow(row);
    ui.Listb->EditCell(row, col);
    if (QLineEdit* ed = ui.Listb->ActiveEditor()) {
        ed->deselect();
        ed->setCursorPosition(ed->text().size());
    }
    return true;
}

bool NotenStudienst::Listb_CellKeyDown(int row, int col, int key)
{
    const int n = ui.Listb->RowCount();
    if (n == 0)
        return false;
    const int next = row >= n - 1 ? 0 : row + 1;
    int toRow = -1, toCol = -1;
    switch (key) {
    case Qt::Key_Down:
        toRow = next;
        toCol = col;
        break;
    case Qt::Key_Up:
        toRow = row > 0 ? row - 1 : 0;
        toCol = col;
        break;
    case Qt::Key_Left:
        if (col == 2 || col == 5) {
            toRow = next;
            toCol = col;
        } else if (col >= 3) {
            toRow = row;
            toCol = col - 1;
        }
        break;
    case Qt::Key_Right:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (col == 4) {
            toRow = next;
            toCol = 2;
        } else if (col == 11) {
            toRow = next;
            toCol = 5;
        } else if (col >= 2) {
            toRow = row;
            toCol = col + 1;
        }
        break;
    default:
        break;
    }
    if (toRow < 0)
        return false;
    ui.Listb->EditCell(toRow, toCol);
    return true;
}

void NotenStudienst::Listb_CellLostFocus(int row, int col)
{
    StudienstListe* l = ui.Listb;
    const QString before = l->Cell(row, col);
    QString t = before;
    if (t.isEmpty())
        return;
    if (col >= 5 && col <= 11) {
        QString p = ZensurenDat::korrektePunkte(t);
        // Nothing of a points cell may carry a ";" or a line end into the file.
        if (p.contains(u';') || p.contains(u'\n') || p.contains(u'\r'))
            p.clear();
        l->setCell(row, col, p);
        if (p.isEmpty())
            Dialogs::msgBox(kUngueltig);
    } else if (col >= 2 && col <= 4) {
        const bool clean = gm::korrekteZahlBoolean(t);
        if (!clean)
            Dialogs::msgBox(kUngueltig);
        l->setCell(row, col, t);
        if (col == 2 || col == 3) {
            if (tk::IVal(l->Cell(row, 3)) > tk::IVal(l->Cell(row, 2)))
                Dialogs::msgBox(QString::fromUtf8("Die unentschuldigten Fehlzeiten dürfen die "
                                                  "Gesamtfehlzeiten nicht überschreiten! Zeile ")
                    + QString::number(row + 1));
        }
    }
    // The check itself marks the list unsaved only where it changed the cell.
    if (l->Cell(row, col) != before)
        m_sicher = false;
}

// ---- painting ----------------------------------------------------------------------------

bool NotenStudienst::Listb_CellBackgroundPaint(QPainter& p, int row, int col, const QRect& r)
{
    QColor c = p.pen().color();
    if (!ui.Listb->selectionModel()->isRowSelected(row, {})) {
        c = (row % 2 == 0) ? QColor(229, 252, 255) : QColor(255, 255, 255);
        p.fillRect(r.adjusted(1, 1, -1, -1), c);
    } else if (col == 0) {
        p.fillRect(r, Qt::white); // the selected name cell is framed, not highlighted by the view
    }
    static const QColor colours[12] = { QColor(), QColor(255, 255, 255), QColor(229, 252, 255),
        QColor(229, 252, 255), QColor(229, 252, 255), QColor(255, 250, 234), QColor(255, 250, 234),
        QColor(255, 250, 234), QColor(255, 250, 234), QColor(255, 255, 220), QColor(190, 252, 229),
        QColor(255, 229, 226) };
    if (col >= 1 && col < 12) {
        c = colours[col];
        p.fillRect(r, c);
    }
    p.setPen(c);
    p.drawRect(r.adjusted(1, 1, 0, 0));
    return true;
}

bool NotenStudienst::Listb_CellTextPaint(QPainter& p, int row, int col, const QRect& r)
{
    StudienstListe* l = ui.Listb;
    if (col == 1) {
        if (l->bold(row, 1)) {
            p.fillRect(r, Qt::white);
            static const QPixmap dot = _x_Kugelblau11();
            p.drawPixmap(r.left() + 1, r.top() + 6, dot);
        }
        return true; // the level cell has no text
    }
    if (l->bold(row, col))
        p.setPen(QColor(255, 0, 0));
    else if (l->italic(row, col))
        p.setPen(QColor(0, 117, 58));
    else
        p.setPen(QColor(0, 0, 0));
    // The list's own text drawing takes its palette colour; the cell is drawn here in the
    // colour of its marks, in the cell's font and alignment.
    QFont f = l->font();
    if (QTableWidgetItem* it = l->item(row, col))
        f = it->font();
    p.setFont(f);
    const QRect tr = r.adjusted(3, 0, -3, 0);
    const int align = col >= 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    p.drawText(tr, align | Qt::AlignVCenter,
        p.fontMetrics().elidedText(l->Cell(row, col), Qt::ElideRight, tr.width()));
    return true;
}

// ---- remark ------------------------------------------------------------------------------

void NotenStudienst::showRemark(int row)
{
    const QString name = ui.Listb->Cell(row, 0);
    gm::SchuelerName = name;
    NoteFiles::Course c;
    c.stufeKurz = m_kurs.StufeKurz;
    c.hj = m_kurs.Hj;
    c.fachkurz = m_kurs.Fachkurz;
    c.lehrerkurz = m_kurs.Lehrerkurz;
    c.pfadNoten = gm::PfadNoten;
    NoteEditor::instance()->openNote(NoteFiles::Kind::Remark, name, c);
}
