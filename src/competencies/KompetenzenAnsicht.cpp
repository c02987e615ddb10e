// The competency window's grid view: rows, painting, level clicks and the level strings.
#include "competencies/Kompetenzen.h"

#include "competencies/KompLibo.h"

#include "app/NamedPictures.h"
#include "platform/TextFuncs.h"

#include <QCheckBox>
#include <QPainter>

// ---- grid view --------------------------------------------------------------------------

// The text mark over level column c: the five symbols from "- -" to "+ +" for a grid of five
// levels, the level's number for any other grid.
QString Kompetenzen::levelSymbol(int c, int levels)
{
    // A grid of three levels gives "3" for column 3 and an empty string for column 4, so columns
    // outside the grid stay blank.
    if (levels != 5)
        return c >= 1 && c <= levels ? QString::number(c) : QString();
    // Slot 0 is a filler so that the column number indexes the marks directly. The doubled signs
    // are stacked with a line break to fit a narrow column.
    static const char* marks[] = { "", "-\n-", "-", "o", "+", "+\n+" };
    return c >= 1 && c <= 5 ? QString::fromLatin1(marks[c]) : QString();
}

// Fits all four boxes to the grid in m_raster. The nine rows are the heading (row 0) and the
// competencies 1 to 8. Their cells stay empty because Libo_CellTextPaint takes the texts from
// m_raster.
void Kompetenzen::KompetenzEintrag()
{
    for (int i = 1; i <= 4; ++i) {
        KompLibo* lb = ui.Libo[std::size_t(i)];
        lb->DeleteAllRows();
        lb->setLevels(m_raster.SkalaAnz); // exactly the grid's levels can be marked
        for (int r = 0; r < 9; ++r)
            lb->AddRow(QString());
        // Marks do not survive this reset, so a student's levels have to be set after it.
        lb->clearMarks();
    }
}

void Kompetenzen::Libo_CellClick(int box, int row, int col)
{
    // Row 0 and column 0 hold headings and competency texts, which cannot be marked.
    if (col < 1 || row < 1 || row > 8)
        return;
    KompLibo* lb = ui.Libo[std::size_t(box)];
    // Only the levels the grid has can be chosen.
    if (col > lb->levels() || row >= lb->RowCount())
        return;
    std::array<QString, 5> before;
    KompAuswerten(before);
    // This grid keeps one mark for the whole box; any other grid keeps one mark per row.
    if (tk::SameText(m_KompetenzListe, QStringLiteral("KompetenzIVK.txt")))
        lb->clearMarks();
    else
        for (int c = 1; c <= lb->levels(); ++c)
            lb->setMark(row, c, false);
    lb->setMark(row, col, true);
    // unsaved only when a level a save writes changed (not on the level already marked, nor
    // in a row without a competency)
    std::array<QString, 5> after;
    KompAuswerten(after);
    if (after != before)
        m_saved = false;
}

void Kompetenzen::Numm_Action()
{
    m_raster.Nummer = ui.Numm->isChecked();
}

void Kompetenzen::Libo_CellBackgroundPaint(QPainter& p, int row, int col, const QRect& r)
{
    QColor c;
    if (row == 0)
        c = col == 0 ? QColor(255, 250, 234) : QColor(229, 252, 255);
    else
        c = col == 0 ? QColor(255, 229, 226) : QColor(255, 255, 255);
    p.fillRect(QRect(r.x() + 1, r.y() + 1, r.width() - 2, r.height() - 2), c);
    p.setPen(c);
    p.drawRect(QRect(r.x() + 1, r.y() + 1, r.width() - 1, r.height() - 1));
    // Box 1 can stand for all four here, since KompetenzEintrag gives every box the same number of
    // levels.
    if (row == 0 && col >= 1 && col <= 5 && ui.Libo[1]->levels() == 5) {
        const QPixmap pics[] = { {}, _x_minusminusminiMini(), _x_minusminiMini(), _x_ominiMini(),
            _x_plusminiMini(), _x_plusPlusminiMini() };
        const QPixmap& pic = pics[col];
        if (!pic.isNull())
            p.drawPixmap(r.x() + 4, r.y() + 24, pic);
    }
}

void Kompetenzen::Libo_CellTextPaint(int i, QPainter& p, int row, int col, const QRect& r)
{
    const int w = r.width();
    // y is the text's baseline, while drawText wants the top of a box, hence the ascent is taken
    // off: y 16 with an ascent of 12 starts 4 pixels below the cell's top.
    auto draw = [&](const QString& text, int x, int y, bool wrap) {
        const int ascent = p.fontMetrics().ascent();
        const QRect box(r.x() + x, r.y() + y - ascent, wrap ? w - 2 : w, r.height());
        p.drawText(box, Qt::AlignLeft | Qt::AlignTop | (wrap ? Qt::TextWordWrap : 0), text);
    };
    if (row == 0) {
        p.setPen(Qt::black);
        if (col == 0) {
            const QString T = m_raster.KompetenzTitel[std::size_t(i)];
            const QString A = m_raster.KompetenzAnrede[std::size_t(i)];
            // Raster::lies gives even an unused category the default form of address, so it is
            // shown only if a first competency exists. Otherwise the heading stays blank.
            if (T.trimmed().isEmpty() && !A.isEmpty()) {
                if (!m_raster.komp(i, 1).isEmpty())
                    draw(A + QStringLiteral(" ..."), 2, 16, true);
            } else if (!T.isEmpty()) {
                draw(T + QStringLiteral("\n\nDer Schüler ... / Die Schülerin ..."), 2, 16, true);
            }
        } else {
            draw(levelSymbol(col, ui.Libo[std::size_t(i)]->levels()), 0, 16, false);
        }
        return;
    }
    if (col == 0) {
        // Shortens the text for the narrow cell. "1.3 liest gut; z.B. Briefe" loses everything
        // from "z.B." on, its semicolon becomes a full stop, and the three characters of the
        // marker give way to dots: "...  liest gut. ".
        QString t = m_raster.komp(i, row);
        int p1 = t.indexOf(QStringLiteral("- "));
        if (p1 >= 0)
            t.remove(p1, 2);
        p1 = t.indexOf(QStringLiteral("z.B."), 0, Qt::CaseInsensitive);
        if (p1 >= 0)
            t = t.left(p1);
        p1 = t.indexOf(u';');
        if (p1 >= 0)
            t[p1] = u'.';
        if (t.size() >= 2 && t.at(1) == u'.')
            t = QStringLiteral("... ") + t.mid(3);
        draw(t, 2, 14, true);
    } else if (ui.Libo[std::size_t(i)]->marked(row, col)) {
        const QPixmap ball = _x_Kugelblau11();
        if (!ball.isNull())
            p.drawPixmap(r.x(), r.y() + 10, ball);
    }
}

// Gives each category eight digits, one per row, with "0" for no level; a lone mark in row 2 at
// level 4 gives "04000000". Slot 0 of c is not touched. Libo_CellClick compares two such results
// to see whether anything changed.
void Kompetenzen::KompAuswerten(std::array<QString, 5>& c) const
{
    for (int k = 1; k <= 4; ++k) {
        QString s(8, u'0');
        const KompLibo* lb = ui.Libo[std::size_t(k)];
        for (int row = 1; row <= 8; ++row) {
            if (m_raster.komp(k, row).isEmpty())
                continue;
            // If a row carried several marks, the highest level would win. One character per row
            // is enough, as a grid has at most six levels.
            for (int l = 1; l <= lb->levels(); ++l)
                if (lb->marked(row, l))
                    s[row - 1] = QChar(u'0' + l);
        }
        c[std::size_t(k)] = s;
    }
}
