// The assessment text file: its reader (Bewertungstext::read), the assessment window reading a
// student's file (Bewertung::SchTextlesen) and saving it again, and the class-test window's
// import of the points lines. The first line of the input also serves as the student's name,
// so file names from odd names are tried: a name never leads out of the folder.
#include "CourseState.h"

#include "classtests/Bewertung.h"
#include "classtests/Bewertungstext.h"
#include "classtests/NoteArbeit.h"
#include "core/globalsModule.h"
#include "platform/FileIO.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QStringDecoder>
#include <QTextEdit>

#include <filesystem>

namespace gm = globalsModule;

namespace {

NoteArbeit* testWindow()
{
    static NoteArbeit* w = nullptr;
    if (!w) {
        gm::KGroesse = 0;
        w = NoteArbeit::instance();
        w->ui.ListBox1->AddRow(QStringLiteral("Schüler"));
        w->ui.ListBox1->setRowTag(0, 1);
    }
    return w;
}

// Every name in the folder, hidden ones too, sorted (without the details QDir reads of each).
QStringList filesIn(const QString& dir)
{
    QStringList names;
    std::error_code e;
    for (std::filesystem::directory_iterator it(QFile::encodeName(dir).toStdString(), e), end;
         !e && it != end; it.increment(e)) {
        // a name's leading byte-order mark stays (QFile::decodeName drops it: "\uFEFF" would
        // become the empty name, and the folder itself be removed)
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        names << QString(utf8(QByteArray(it->path().filename().c_str())));
    }
    fuzz::check(!e, "the folder cannot be listed");
    names.sort();
    return names;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::begin();
    const QByteArray input = fuzz::bytes(data, size);

    const Bewertungstext::Inhalt c = Bewertungstext::read(input);
    fuzz::check(c.zeilen >= 0 && c.zeilen <= Bewertungstext::Rows, "more than ten rows");
    for (int k = c.zeilen; k < Bewertungstext::Rows; ++k)
        fuzz::check(c.kommentar[k].isEmpty() && c.punkte[k].isEmpty(), "a row past the file filled");
    const QString written = Bewertungstext::text(c, QStringLiteral("\r\n"));
    const Bewertungstext::Inhalt back = Bewertungstext::read(written.toUtf8());
    fuzz::check(back.zeilen == Bewertungstext::Rows, "a written file does not give ten rows");
    for (int k = 0; k < c.zeilen; ++k)
        fuzz::check(back.kommentar[k] == c.kommentar[k] && back.punkte[k] == c.punkte[k],
            "a written file reads back other texts");

    // The student's name from the first line.
    const QString name = fuzz::text(data, size).section(QLatin1Char('\n'), 0, 0).left(80);
    const QString dn = Bewertungstext::dateiName(name);
    fuzz::check(dn.isEmpty() || FileIO::isSafeFileName(dn), "a file name that is no single name");
    const QString folder = QFileInfo(fuzz::file(QStringLiteral("Texte/x"))).absolutePath();
    for (const QString& f : filesIn(folder))
        fuzz::remove(folder + QLatin1Char('/') + f);
    if (!dn.isEmpty())
        fuzz::writeFile(folder + QLatin1Char('/') + dn, input);
    const QStringList before = filesIn(folder);
    const QStringList programBefore = filesIn(fuzz::folder());

    gm::SchDat[1] = QStringList({ QString(), name });
    gm::KGroesse = 1;
    static Bewertung* b = nullptr;
    if (!b) {
        b = Bewertung::instance(); // the folder dialog is cancelled: the program folder
    }
    b->path1 = QDir::toNativeSeparators(folder);
    b->auftrag().schueler = QStringList({ QString(), name });
    b->SchTextlesen(1);
    fuzz::noUnexpectedError();
    fuzz::check(b->sicher(), "reading left the window changed");
    fuzz::check(b->file.isEmpty() == dn.isEmpty(), "a file named for a nameless student");
    fuzz::check(!c.abgelehnt || dn.isEmpty() || !b->speichernErlaubt(),
        "a refused file may be saved over");
    if (!dn.isEmpty() && !c.abgelehnt) {
        fuzz::check(QFileInfo(b->file).absolutePath() == folder, "the file lies outside the folder");
        for (int k = 0; k < Bewertungstext::Rows; ++k) {
            // the editor shows the other line separators as line breaks
            QString shown = c.kommentar[k];
            for (QChar& ch : shown)
                if (ch == QChar::LineSeparator || ch == QChar::ParagraphSeparator
                    || ch == QChar(0xFDD0) || ch == QChar(0xFDD1))
                    ch = u'\n';
            fuzz::check(b->kommentar(k) == shown || k >= c.zeilen, "a comment other than the file's");
            fuzz::check(b->ui.Note[k]->text() == c.punkte[k] || k >= c.zeilen,
                "points other than the file's");
        }
        b->ui.Editf[0]->setPlainText(b->ui.Editf[0]->toPlainText()); // an edit keeping the text
        fuzz::check(!b->sicher(), "an edit left the window saved");
        fuzz::check(b->sichern(), "saving a read file failed");
        const Bewertungstext::Inhalt saved
            = Bewertungstext::read(fuzz::readFile(folder + QLatin1Char('/') + dn));
        fuzz::check(saved.zeilen == Bewertungstext::Rows, "a saved file does not give ten rows");
        b->SchTextlesen(1); // the saved file shown again: nothing unsaved
    }
    fuzz::check(filesIn(folder) == before, "files appeared in the folder");
    fuzz::check(filesIn(fuzz::folder()) == programBefore, "files appeared in the program folder");

    // The import: the folder dialog is cancelled, so the file is looked for beside the program.
    NoteArbeit* w = testWindow();
    gm::SchDat[1] = QStringList({ QString(), name });
    gm::KGroesse = 1;
    w->ui.ListBox1->setCell(0, 0, name);
    for (int col = 1; col <= 10; ++col)
        w->ui.ListBox1->setCell(0, col, QStringLiteral("alt"));
    if (!dn.isEmpty())
        fuzz::writeFile(fuzz::folder() + QLatin1Char('/') + dn, input);
    w->PushButton2_Action();
    fuzz::noUnexpectedError();
    for (int k = 0; k < Bewertungstext::Rows; ++k) {
        const QString cell = w->ui.ListBox1->Cell(0, k + 1);
        fuzz::check(!cell.contains(u';'), "a ';' reached a cell");
        if (dn.isEmpty() || k >= c.zeilen)
            fuzz::check(cell == QLatin1String("alt"), "a cell without a points line changed");
        else {
            // Points that are no points of the task are named and not taken.
            if (cell != QString(c.punkte[k]).replace(u';', u' ') && cell != QLatin1String("alt"))
                fuzz::note(QStringLiteral("cell %1: \"%2\" expected \"%3\"").arg(k).arg(cell.left(40), QString(c.punkte[k]).left(40)));
            fuzz::check(cell == QString(c.punkte[k]).replace(u';', u' ') || cell == QLatin1String("alt"),
                "a cell other than the points line");
        }
    }
    if (!dn.isEmpty())
        fuzz::remove(fuzz::folder() + QLatin1Char('/') + dn);
    return 0;
}
