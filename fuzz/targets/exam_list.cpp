// The SEK I exam list read by the examination window (NotenPrufungenSEKI::Datenlesen) and by
// the import reader (ExamList::read): the input as a plain list, as the bytes of an
// enciphered list and as a text enciphered under the list key, each as an exam list and in
// the course-list mode. A refused list leaves the window as it was and says why; a read list
// fills only whole rows without separators in their cells.
#include "FuzzHarness.h"

#include "core/Cipher.h"
#include "core/CurrentCourse.h"
#include "core/ExamList.h"
#include "core/globalsModule.h"
#include "exams/ExamGrid.h"
#include "exams/NotenPrufungenSEKI.h"
#include "reportgrades/SekiImport.h"

#include <QCheckBox>
#include <QLabel>

namespace
{
namespace gm = globalsModule;

NotenPrufungenSEKI* window()
{
    static NotenPrufungenSEKI* w = nullptr;
    if (!w) {
        gm::PfadPruefnoten.clear(); // the opening stops at its folder message: no dialog
        w = NotenPrufungenSEKI::instance();
        w->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    return w;
}

QStringList state(NotenPrufungenSEKI* w)
{
    QStringList s;
    const ExamGrid* g = w->ui.Listb;
    s.reserve(qsizetype(g->RowCount()) * g->columnCount() + 32);
    s << QString::number(g->RowCount()) << QString::number(g->columnCount());
    for (int r = 0; r < g->RowCount(); ++r)
        for (int c = 0; c < g->columnCount(); ++c)
            s << g->Cell(r, c);
    auto b = [](bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); };
    s << w->ui.Kursname->text() << w->ui.Stufe1->text() << w->ui.lehrername->text()
      << w->ui.KursArt->text() << w->pfad() << w->schulform() << w->KursNam() << w->LehrerNam()
      << w->KuA() << w->stufeKurz() << w->columnWidths() << QString::number(w->shownColumns())
      << b(w->MSA()) << b(w->MSAGy()) << b(w->EG()) << b(w->sicher())
      << b(w->ui.verschlu->isChecked()) << gm::Schulform << gm::stufe << gm::StufeKurz
      << CurrentCourse::datei() << b(CurrentCourse::verschluesselt());
    return s;
}

// A known list, read at the start of every input, so a refusal has something to keep; each
// later read of the input starts from what the read before it left.
void readKnown()
{
    NotenPrufungenSEKI* w = window();
    const QString good = fuzz::file(QStringLiteral("Pruefungen/Pr-gut.txt"));
    fuzz::writeFile(good, "StS;Klasse 10;WP1;Deutsch 1;Xy;Pr\nA, B;;;E3;;;G2;;;;MSA;1;2;3;4;;;\n");
    gm::prneu = false;
    fuzz::check(w->Datenlesen(good), "the known list was not read");
}

// What the import reader makes of a file: it depends on the bytes alone, not on the window's
// mode, so it is read once for both modes.
struct Imported {
    bool ok = false;
    qsizetype pupils = 0;
};

Imported importOf(const QString& path, const ExamList::Lines& lines)
{
    ExamList::List list;
    QString why;
    Imported i;
    i.ok = ExamList::read(path, lines, list, &why);
    i.pupils = list.pupils.size();
    return i;
}

void readOne(const QString& path, const QByteArray& content, bool courseListMode, const char* what,
    const Imported& imported)
{
    NotenPrufungenSEKI* w = window();
    fuzz::begin();
    fuzz::writeFile(path, content);
    gm::prneu = courseListMode;
    const QStringList before = state(w);
    const bool loaded = w->Datenlesen(path);
    fuzz::noUnexpectedError();
    fuzz::check(fuzz::readFile(path) == content, "reading changed the file");
    const QString r = QString::fromLatin1(what);
    if (!loaded) {
        if (state(w) != before)
            fuzz::fail(r + QStringLiteral(": a refused list changed the window"));
        if (fuzz::messages().isEmpty())
            fuzz::fail(r + QStringLiteral(": refused without a message"));
        return;
    }
    fuzz::note(r + QStringLiteral(": read %1 rows").arg(w->ui.Listb->RowCount()));
    const ExamGrid* g = w->ui.Listb;
    fuzz::check(g->columnCount() == NotenPrufungenSEKI::Columns, "the table lost columns");
    fuzz::check(w->sicher(), "a read list counts as unsaved");
    fuzz::check(!gm::prneu, "a read list left the course-list mode on");
    fuzz::check(w->shownColumns() == 9 || w->shownColumns() == 13, "a layout of another width");
    for (int i = 0; i < g->RowCount(); ++i)
        for (int c = 0; c < g->columnCount(); ++c) {
            const QString t = g->Cell(i, c);
            fuzz::check(!t.contains(u';') && !t.contains(u'\n') && !t.contains(u'\r'),
                "a cell holds a separator or a line end");
        }
    // the import reader agrees on an exam list
    if (!courseListMode || imported.ok) {
        fuzz::check(imported.ok, "the window read a list the import reader refuses");
        fuzz::check(imported.pupils == g->RowCount(), "the import reader counts other pupils");
    }
}

// The SEK I report-grade import of the same file: exam grades only into the exam column of
// rows that exist, one per pupil line at most, none with a separator or a line end.
void sekiImport(const ExamList::Lines& l)
{
    fuzz::begin();
    if (!l.ok || l.lines.isEmpty())
        return;
    const QStringList names = { QStringLiteral("A, B"), QStringLiteral("A, B"), QStringLiteral("Meier, Jana") };
    const QVector<SekiImport::Eintrag> cells = SekiImport::examImport(l.lines, names, CourseMode::fromGlobals());
    fuzz::check(cells.size() < l.lines.size(), "more exam grades than pupil lines");
    for (const SekiImport::Eintrag& e : cells) {
        fuzz::check(e.col == SekiImport::ExamColumn, "an exam grade outside the exam column");
        fuzz::check(e.row == 0 || e.row == 2, "an exam grade in a missing or second row of a name");
        fuzz::check(!e.text.isEmpty() && !e.text.contains(u';') && !e.text.contains(u'\n')
                && !e.text.contains(u'\r'),
            "an exam grade empty or with a separator");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::begin();
    const QByteArray bytes = fuzz::bytes(data, size);
    const QString text = fuzz::text(data, size);
    const QString plain = fuzz::file(QStringLiteral("Pruefungen/Pr-101-Liste.txt"));
    const QString bin = fuzz::file(QStringLiteral("Pruefungen/Pr-101-Liste.bin"));
    // enciphered once: the cipher has no state between calls, each call gives the same bytes
    const QByteArray enciphered = globalsModule::VerschluesselnBytes(text);
    readKnown();
    const struct {
        const QString& path;
        const QByteArray& content;
        const char* what;
    } variants[] = { { plain, bytes, "exam list (.txt)" }, { bin, bytes, "exam list (.bin bytes)" },
        { bin, enciphered, "exam list (.bin text)" } };
    // the lines of each form of the file, read once for the import reader and the report-grade
    // import (plain text and enciphered text)
    ExamList::Lines lines[3];
    Imported imported[3];
    for (int v = 0; v < 3; ++v) {
        fuzz::writeFile(variants[v].path, variants[v].content);
        lines[v] = ExamList::readLines(variants[v].path);
        imported[v] = importOf(variants[v].path, lines[v]);
    }
    for (const bool mode : { false, true })
        for (int v = 0; v < 3; ++v)
            readOne(variants[v].path, variants[v].content, mode, variants[v].what, imported[v]);
    sekiImport(lines[0]);
    sekiImport(lines[2]);
    fuzz::remove(plain);
    fuzz::remove(bin);
    return 0;
}
