// The grade grid's handlers of the half-year window (keys, clicks, painting), the class-test import and
// the student photo.
#include "halfyear/NotenHalbjahr.h"

#include "controls/PhotoWell.h"
#include "core/Kurs.h"
#include "core/TestList.h"
#include "core/ValueKinds.h"
#include "core/globalsModule.h"
#include "platform/Dialogs.h"
#include "platform/FileIO.h"
#include "platform/ProgramFolder.h"
#include "platform/TextFuncs.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>

namespace gm = globalsModule;

// ---- the window's grid handlers -----------------------------------------------------------

int NotenHalbjahr::studentRow(int tableRow) const
{
    return ui.ListBox1->studentRow(tableRow);
}

bool NotenHalbjahr::resultMarked(int row) const
{
    const QTableWidgetItem* it = ui.ListBox1->item(row, Result);
    return it && it->font().bold();
}

namespace {

// The students of the table, for the photo file check.
QStringList photoNames(const GradeGrid* t)
{
    QStringList names;
    for (int r = 0; r < t->RowCount(); ++r)
        names << t->Cell(r, 0);
    return names;
}

} // namespace

void NotenHalbjahr::showStudent(int row)
{
    if (row < 0 || row >= ui.ListBox1->RowCount())
        return;
    const QString key = BildSchluessel(ui.ListBox1->Cell(row, 0));
    ui.name->setText(key);
    ui.SchBild->showPhoto(key, photoNames(ui.ListBox1), row);
}

bool NotenHalbjahr::ListBox1_MouseDown()
{
    // A click changes nothing; an edit that changes a cell's text clears the saved flag.
    return false;
}

bool NotenHalbjahr::ListBox1_CellClick(int row, int column)
{
    showStudent(row);
    ui.ListBox1->keepNameUnedited(row, column);
    return false;
}

bool NotenHalbjahr::ListBox1_CellKeyDown(int row, int column, QKeyEvent* e)
{
    // Right and tab: the next weighted column.
    const int to = ui.ListBox1->moveEdit(row, column, e->key(), HalfYearList::Columns,
        [this](int c) { return !ui.p[c - 1]->text().isEmpty(); });
    showStudent(to >= 0 ? to : row);
    // A key that moved the edit is done with; the field must not act on it once more.
    return to >= 0;
}

bool NotenHalbjahr::ListBox1_KeyDown(QKeyEvent* e)
{
    showStudent(ui.ListBox1->rowAfterKey(e->key()));
    return false;
}

bool NotenHalbjahr::ListBox1_CellBackgroundPaint(QPainter& g, int row, int, const QRect& r)
{
    ui.ListBox1->paintStripes(g, row, r, QColor(229, 252, 255), QColor(2, 9, 136));
    return true;
}

bool NotenHalbjahr::ListBox1_CellTextPaint(QPainter& g, int row, int column, const QRect& r)
{
    ui.ListBox1->paintCellText(g, row, column, r, Result);
    return true;
}

// ---- class-test import ------------------------------------------------------------------

void NotenHalbjahr::impor_Action()
{
    int column = 0;
    for (int i = 0; i < 4; ++i)
        if (ui.ImEx[i]->isChecked())
            column = i + 1;
    if (column == 0) {
        Dialogs::msgBox(QStringLiteral("Bitte die Spalte für die Zensuren kennzeichnen."));
        return;
    }
    QString start = ProgramFolder::path();
    if (!gm::pfad.isEmpty()) {
        const QFileInfo fi(gm::pfad);
        start = fi.isDir() ? fi.absoluteFilePath() : fi.absolutePath();
    }
    const QString file =
        Dialogs::openFile(QStringLiteral("Wählen Sie die Datei mit den Noten der Arbeit"), start);
    if (file.isEmpty())
        return;
    gm::Dateiname = QFileInfo(file).fileName();

    bool ok = false;
    const QByteArray data = FileIO::readBytes(file, &ok);
    if (!ok) {
        Dialogs::msgBox(QStringLiteral("Liste kann nicht gelesen werden."),
                        QDir::toNativeSeparators(file));
        return;
    }
    TestList::Content c;
    const Encodings::ListSource from(QFileInfo(file).fileName(), Encodings::ListSource::Use::ReadOnly);
    const TestList::Refusal refusal = TestList::read(data, c);
    if (refusal != TestList::Refusal::None) {
        Dialogs::msgBox(TestList::refusalText(refusal), QDir::toNativeSeparators(file));
        return;
    }
    importGrades(c, column);
}

void NotenHalbjahr::importGrades(const TestList::Content& c, int column)
{
    Grid* t = ui.ListBox1;
    t->commitEdit();
    // An empty grade brings nothing (the cell keeps what was typed); a grade goes in only as
    // one of the list's kind; what is not taken is named.
    QStringList faulty, absent;
    bool changed = false;
    for (const TestList::Row& row : c.rows) {
        const QString student = row.cells.value(0);
        const QString grade = row.cells.value(TestList::GradeCell);
        if (student.isEmpty() || grade.trimmed().isEmpty())
            continue;
        const bool ok = m_seki || m_mode.VoJa ? gradeOfKind(grade, m_mode)
                                              : ValueKinds::punkte(grade).has_value();
        if (!ok) {
            faulty << student + QStringLiteral(": „") + grade.trimmed().left(20) + QStringLiteral("“");
            continue;
        }
        bool found = false;
        for (int r = 0; r < t->RowCount(); ++r)
            if (tk::SameText(t->Cell(r, 0), student)) {
                found = true;
                if (t->Cell(r, column) != grade) {
                    t->setCell(r, column, grade);
                    changed = true;
                }
            }
        if (!found)
            absent << student;
    }
    for (const QString& f : faulty)
        Dialogs::msgBox(QStringLiteral("Fehlerhafte Note bei ") + f,
                        QStringLiteral("Die Note wurde nicht übernommen."));
    if (!absent.isEmpty())
        Dialogs::msgBox(QStringLiteral("Nicht übernommen: ") + absent.join(QStringLiteral("; ")),
                        QStringLiteral("Diese Schüler stehen nicht in der Halbjahresliste."));
    if (changed)
        m_saved = false;
}

// ---- the student photo ------------------------------------------------------------------

void NotenHalbjahr::SchBild_DropObject(const QString& path, const QImage& image)
{
    ui.SchBild->takeDrop(path, image);
}

void NotenHalbjahr::export2_Action()
{
    ui.SchBild->saveAsPhoto(ui.name->text(), photoNames(ui.ListBox1), ui.SchBild->shownRow());
}
