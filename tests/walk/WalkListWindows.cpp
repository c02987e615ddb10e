/*
 * Checks that four list windows show what their files hold. Each window's function takes the open
 * window, lets toCheck decide whether a comparison is fair, reads the file again through the
 * list's reader and brings both sides into rows of text. compare then reports the first
 * difference, or refused speaks up when the reader rejects the file. Windows and files are only
 * read, so faults can be called between any two steps of a walk.
 */
#include "WalkListWindows.h"

#include "classtests/NoteArbeit.h"
#include "core/ExamList.h"
#include "core/FileStamp.h"
#include "core/HalfYearList.h"
#include "core/TestList.h"
#include "exams/AbiturList.h"
#include "exams/ExamGrid.h"
#include "exams/NotenPrufungenSEKI.h"
#include "exams/NotenschrAbitur.h"
#include "halfyear/NotenHalbjahr.h"
#include "platform/FileIO.h"
#include "platform/Grid.h"
#include "platform/TextFuncs.h"

#include <QFileInfo>

namespace WalkListWindows
{

namespace
{

// The rows a window shows against the rows its file holds, each a list of cell texts; the
// first difference.
QStringList compare(const char* window, const QString& file, const QVector<QStringList>& shown,
    const QVector<QStringList>& inFile, const QStringList& columns = {})
{
    // Row counts are compared first, since one missing row would make all later rows differ.
    // `columns` names the positions within a row, not the grid's columns; without a name the
    // position itself is printed, counted from 0, while rows count from 1.
    const QString n = QFileInfo(file).fileName();
    const QString w = QString::fromLatin1(window);
    if (shown.size() != inFile.size())
        return { QStringLiteral("%1 has nothing unsaved, but shows %2 rows and %3 holds %4")
                     .arg(w).arg(shown.size()).arg(n).arg(inFile.size()) };
    // value() gives an empty text past a row's end, so "Adam", "2" equals "Adam", "2", "". The
    // cell texts go into the message in a single arg call, so a "%5" inside a cell is not taken
    // for a place marker.
    for (qsizetype r = 0; r < shown.size(); ++r)
        for (qsizetype c = 0; c < std::max(shown[r].size(), inFile[r].size()); ++c)
            if (shown[r].value(c).trimmed() != inFile[r].value(c).trimmed())
                return { QStringLiteral("%1 has nothing unsaved, but its row %2 %3 is \"%4\" in the "
                                        "window and \"%5\" in %6")
                             .arg(w)
                             .arg(r + 1)
                             .arg(columns.value(c, QStringLiteral("column %1").arg(c)))
                             .arg(shown[r].value(c).left(40), inFile[r].value(c).left(40), n) };
    return {};
}

// A file the window's reader refuses: a fault only while the window shows rows of it (a list
// saved with no rows may be one its reader refuses).
QStringList refused(const char* window, const QString& file, int rows)
{
    if (rows == 0)
        return {};
    return { QStringLiteral("%1 shows %2 rows of %3, which its reader refuses")
                 .arg(QString::fromLatin1(window)).arg(rows).arg(QFileInfo(file).fileName()) };
}

// The window is one to check: visible, nothing unsaved, its file as it read or wrote it.
template <class W> bool toCheck(const W* w)
{
    // The order matters: the window may not exist, and the path is used only once the stamp is
    // set. A file changed since by someone else rightly differs from the window, so unchanged()
    // has to hold too.
    return w && w->isVisible() && w->sicher() && w->stamp().isSet()
        && QFileInfo(w->stamp().path()).isFile() && w->stamp().unchanged();
}

// Takes the first `columns` cells of each row; compare runs to the longer side, so a filled cell
// the file has beyond them is still reported.
QVector<QStringList> gridRows(const Grid* g, int columns)
{
    QVector<QStringList> out;
    for (int r = 0; r < g->RowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < columns; ++c)
            cells << g->Cell(r, c);
        out << cells;
    }
    return out;
}

QStringList testFaults()
{
    const NoteArbeit* w = NoteArbeit::existing();
    if (!toCheck(w))
        return {};
    const QString file = w->stamp().path();
    TestList::Content c;
    // The content is used only when nothing was refused; otherwise the window's row count decides
    // whether that is a fault.
    if (TestList::read(FileIO::readBytes(file), c) != TestList::Refusal::None)
        return refused("NoteArbeit", file, w->ui.ListBox1->RowCount());
    QVector<QStringList> inFile;
    for (const TestList::Row& r : c.rows)
        inFile << r.cells;
    return compare("NoteArbeit", file, gridRows(w->ui.ListBox1, NoteArbeit::Columns), inFile);
}

QStringList halfYearFaults()
{
    const NotenHalbjahr* w = NotenHalbjahr::existing();
    if (!toCheck(w))
        return {};
    const QString file = w->stamp().path();
    HalfYearList::Content c;
    if (HalfYearList::read(FileIO::readBytes(file), c) != HalfYearList::Refusal::None)
        return refused("NotenHalbjahr", file, w->ui.ListBox1->RowCount());
    QVector<QStringList> inFile;
    for (const HalfYearList::Row& r : c.rows)
        inFile << r.cells;
    return compare("NotenHalbjahr", file, gridRows(w->ui.ListBox1, HalfYearList::Cells), inFile);
}

// The exam window's rows as its reader makes them of the file's pupil lines: a course list
// (no marker) brings names only; the marks of the exam target; a written grade "-" of a
// "MSAGy" list where the file has none.
QStringList examFaults()
{
    using W = NotenPrufungenSEKI;
    const W* w = W::existing();
    if (!toCheck(w))
        return {};
    const QString file = w->stamp().path();
    const ExamList::Lines read = ExamList::readLines(file);
    if (!read.ok || read.lines.isEmpty())
        return refused("NotenPrufungenSEKI", file, w->ui.Listb->RowCount());
    // The first line is the header, and its marker decides how it is read: without one, it is read
    // again as a course list header, whose school form then counts.
    ExamList::Header h = ExamList::examHeader(read.lines.first());
    const bool courseList = !h.marked;
    if (courseList)
        h = ExamList::courseListHeader(read.lines.first());
    const bool sts = tk::SameText(h.schoolForm, QStringLiteral("StS"));
    const bool msaGy = !courseList && !sts && h.msaGy;
    // `checked` and `names` run in parallel, 15 entries each: a cell's position in the compared
    // row picks its name. A column added to one needs its name at the same place in the other.
    const int checked[] = { W::ColName, W::ColYear, W::ColWritten, W::ColOral, W::ColExam,
        W::ColEsa, W::ColMsa, W::ColPop, W::ColPoints, W::ColPoints + 1, W::ColPoints + 2,
        W::ColPoints + 3, W::ColPoints + 4, W::ColPoints + 5, W::ColPoints + 6 };
    const QStringList names = { QStringLiteral("name"), QStringLiteral("year grade"),
        QStringLiteral("written grade"), QStringLiteral("oral grade"), QStringLiteral("exam grade"),
        QStringLiteral("ESA mark"), QStringLiteral("MSA mark"), QStringLiteral("PoP grade"),
        QStringLiteral("points 1"), QStringLiteral("points 2"), QStringLiteral("points 3"),
        QStringLiteral("points 4"), QStringLiteral("points 5"), QStringLiteral("points 6"),
        QStringLiteral("points 7") };
    QVector<QStringList> inFile, shown;
    for (int i = 1; i < read.lines.size(); ++i) {
        // Blank lines, such as the one after a final line break, are no pupils and would upset the
        // row count.
        if (read.lines[i].trimmed().isEmpty())
            continue;
        const ExamList::Pupil p = ExamList::pupil(read.lines[i]);
        // Created at full width with empty cells, so the columns can be set by index and those not
        // set compare as empty.
        QStringList cells(W::Columns);
        cells[W::ColName] = p.name;
        if (!courseList) {
            cells[W::ColYear] = p.yearGrade;
            cells[W::ColWritten] = p.written;
            cells[W::ColOral] = p.oral;
            cells[W::ColExam] = p.examGrade;
            cells[W::ColPop] = p.popGrade;
            for (int k = 0; k < ExamList::PointFields; ++k)
                cells[W::ColPoints + k] = p.points[k];
        }
        // Outside "StS" each row has its "x" under MSA, course lists included. In "StS" the target
        // decides: "ESA" marks the ESA column, another text the MSA column, and an empty target,
        // as in a course list, neither.
        const QString target = courseList ? QString() : p.target;
        if (!sts)
            cells[W::ColMsa] = QStringLiteral("x");
        else if (tk::SameText(target, QStringLiteral("ESA")))
            cells[W::ColEsa] = QStringLiteral("x");
        else if (!target.isEmpty())
            cells[W::ColMsa] = QStringLiteral("x");
        // Comes after the file's grade is filled in, so a written "3" stays "3" and only an empty
        // one becomes "-".
        if (msaGy && cells[W::ColWritten].isEmpty())
            cells[W::ColWritten] = QStringLiteral("-");
        QStringList f;
        for (int c : checked)
            f << cells[c];
        inFile << f;
    }
    const ExamGrid* g = w->ui.Listb;
    for (int r = 0; r < g->RowCount(); ++r) {
        QStringList f;
        for (int c : checked)
            f << g->Cell(r, c);
        shown << f;
    }
    return compare("NotenPrufungenSEKI", file, shown, inFile, names);
}

// The Abitur window's rows by the pupil each shows: the name, the cells of columns 2 to 23
// and the spelling deduction.
QStringList abiturFaults()
{
    using W = NotenschrAbitur;
    const W* w = W::existing();
    if (!toCheck(w))
        return {};
    const QString file = w->stamp().path();
    AbiturListe liste;
    if (!AbiturListe::lies(file, liste, nullptr, nullptr))
        return refused("NotenschrAbitur", file, w->ui.Listb->RowCount());
    QStringList names = { QStringLiteral("name") };
    // The name takes position 0, so grid column 5 sits at position 4 of the compared row; the
    // names are spelled out to make the message give the grid's number.
    for (int c = 2; c <= W::ColAufg; ++c)
        names << QStringLiteral("column %1").arg(c);
    names << QStringLiteral("spelling deduction");
    QVector<QStringList> inFile, shown;
    for (const AbiturSchueler& s : std::as_const(liste.schueler)) {
        QStringList f = { s.name };
        for (int c = 2; c <= W::ColAufg; ++c)
            f << s.zellen.value(c);
        // The deduction is a number kept apart from the cells, so both sides turn it into text and
        // append it last.
        f << QString::number(s.abzug);
        inFile << f;
    }
    const AbiturGrid* g = w->ui.Listb;
    for (int r = 0; r < g->RowCount(); ++r) {
        QStringList f = { g->Cell(r, W::ColName) };
        for (int c = 2; c <= W::ColAufg; ++c)
            f << g->Cell(r, c);
        f << QString::number(g->abzug(r));
        shown << f;
    }
    return compare("NotenschrAbitur", file, shown, inFile, names);
}

} // namespace

QStringList faults()
{
    // Each function adds at most one message, so the result has four at most and is empty when all
    // agree or no window qualifies.
    return examFaults() + abiturFaults() + testFaults() + halfYearFaults();
}

} // namespace WalkListWindows
