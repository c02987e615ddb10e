// The grade grid of the half-year window bound to the window (what the grid and the photo do as
// in the class-test window is GradeWindowRows), and the class-test import.
#include "halfyear/NotenHalbjahr.h"

#include "core/ListFile.h"
#include "core/Namesakes.h"
#include "core/TestList.h"
#include "core/ValueKinds.h"
#include "core/globalsModule.h"
#include "platform/Dialogs.h"
#include "platform/FileIO.h"
#include "platform/TextFuncs.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace gm = globalsModule;

// ---- the window's grid ------------------------------------------------------------------

void NotenHalbjahr::handGrid()
{
    bindRows({.grid = ui.ListBox1,
        .name = ui.name,
        .photo = ui.SchBild,
        // Right and tab: the next weighted column.
        .lastColumn = LastGrade,
        .inUse = [this](int c) { return !ui.p[c - FirstGrade]->text().isEmpty(); },
        .stripe = QColor(229, 252, 255),
        .frame = QColor(2, 9, 136),
        .markedColumn = Result});
    ui.ListBox1->handTo(this);
}

QVector<NotenHalbjahr::Zeile> NotenHalbjahr::zeilen()
{
    ui.ListBox1->commitEdit();
    return zeilenJetzt();
}

QVector<NotenHalbjahr::Zeile> NotenHalbjahr::zeilenJetzt() const
{
    const Grid* t = ui.ListBox1;
    QVector<Zeile> rows;
    for (int r = 0; r < t->RowCount(); ++r) {
        Zeile z;
        z.name = t->Cell(r, NameColumn);
        for (int c = FirstGrade; c <= LastGrade; ++c)
            z.grades << t->Cell(r, c);
        z.result = t->Cell(r, Result);
        rows << z;
    }
    return rows;
}

void NotenHalbjahr::setResult(int row, const QString& text, bool marked)
{
    if (m_markiert.size() != ui.ListBox1->RowCount())
        m_markiert.resize(ui.ListBox1->RowCount());
    m_markiert[row] = marked;
    ui.ListBox1->setCell(row, Result, text);
    ui.ListBox1->setCellBold(row, Result, marked);
}

bool NotenHalbjahr::cellEdited(int row, int column)
{
    if (column >= FirstGrade && column <= LastGrade && row >= 0 && row < ui.ListBox1->RowCount())
        setResult(row, {}, false);
    m_saved = false;
    return true;
}

// ---- class-test import ------------------------------------------------------------------

void NotenHalbjahr::impor_Action()
{
    int column = 0;
    for (int i = 0; i < 4; ++i)
        if (ui.ImEx[i]->isChecked())
            column = FirstGrade + i;
    if (column == 0) {
        Dialogs::msgBox(QStringLiteral("Bitte die Spalte für die Zensuren kennzeichnen."));
        return;
    }
    // A test list is picked: the dialog starts in the test-list folder (else beside the course
    // list, else in the program folder).
    const QString start = ListFile::startFolder(gm::PfadKlausur);
    const QString file =
        Dialogs::openFile(QStringLiteral("Wählen Sie die Datei mit den Noten der Arbeit"), start);
    if (file.isEmpty())
        return;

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
    // The lines that bring a grade go to the rows of their names; two pupils of one name are
    // named and left to the teacher.
    QVector<const TestList::Row*> lines;
    QStringList keys, rowNames;
    for (const TestList::Row& row : c.rows) {
        if (row.cells.value(0).isEmpty() || row.cells.value(TestList::GradeCell).trimmed().isEmpty())
            continue;
        lines << &row;
        keys << row.cells.value(0);
    }
    for (int r = 0; r < t->RowCount(); ++r)
        rowNames << t->Cell(r, NameColumn);
    const Namensgleich::Zuordnung gleich = Namensgleich::zuordnen(rowNames, keys, rowNames);
    QStringList faulty, absent;
    bool changed = false;
    for (int l = 0; l < lines.size(); ++l) {
        const QString student = lines[l]->cells.value(0);
        const QString grade = lines[l]->cells.value(TestList::GradeCell);
        const bool ok = m_seki || m_mode.VoJa ? gradeOfKind(grade, m_mode)
                                              : ValueKinds::punkte(grade).has_value();
        if (!ok) {
            faulty << student + QStringLiteral(": „") + grade.trimmed().left(20) + QStringLiteral("“");
            continue;
        }
        const int r = gleich.zeile[l];
        if (r >= 0 && t->Cell(r, column) != grade) {
            t->setCell(r, column, grade);
            setResult(r, {}, false); // no result of the grades before stays beside it
            changed = true;
        }
        const bool named = std::any_of(rowNames.begin(), rowNames.end(),
            [&student](const QString& n) { return tk::SameText(n, student); });
        if (!named)
            absent << student;
    }
    Namensgleich::melden(gleich);
    for (const QString& f : faulty)
        Dialogs::msgBox(QStringLiteral("Fehlerhafte Note bei ") + f,
                        QStringLiteral("Die Note wurde nicht übernommen."));
    if (!absent.isEmpty())
        Dialogs::msgBox(QStringLiteral("Nicht übernommen: ") + absent.join(QStringLiteral("; ")),
                        QStringLiteral("Diese Schüler stehen nicht in der Halbjahresliste."));
    if (changed)
        m_saved = false;
}
