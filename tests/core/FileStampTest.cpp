// What a window read of a file, the question before a changed or foreign file is replaced, and
// the counted replacement of the program-wide course.
#include "CoreTestEnv.h"
#include "core/CourseLoad.h"
#include "core/CourseList.h"
#include "core/CurrentCourse.h"
#include "core/FileStamp.h"
#include "core/ShownCourse.h"
#include "core/globalsModule.h"
#include "platform/FileIO.h"
#include "support/ScriptedDialogs.h"
#include "support/Said.h"

#include <QDir>
#include <QFile>

#include <functional>

namespace g = globalsModule;

namespace {
class FileStampTest : public CoreTest {
protected:
    QString file(const QString& name, const QByteArray& bytes) { return writeFile(name, bytes); }

    // Another program adds a student to the course list of `lines`.
    void otherProgramAdds(const QString& name, const QStringList& lines)
    {
        file(name, (lines.join('\n') + "\nNeumann, Ida\n").toUtf8());
    }
    // A window's save of `lines` into datei with what it read: the change is asked about, the
    // answer "Abbrechen" writes nothing, and the other program's student stays in p.
    static void expectSaveAsksAndKeeps(const QString& p, const QString& datei,
        const QStringList& lines, const FileStamp& gelesen)
    {
        CourseList::Sicherung s;
        s.datei = datei;
        s.kopf = lines.first();
        s.zeilen = lines.mid(1);
        s.gelesen = gelesen;
        ScriptedDialogs d;
        d.saveFile(p);
        d.message("wurde geändert", "Abbrechen");
        EXPECT_FALSE(CourseList::sichern(s).has_value());
        EXPECT_TRUE(FileIO::readBytes(p).contains("Neumann, Ida"));
    }
};
} // namespace

TEST_F(FileStampTest, AStampTellsWhetherTheFileChangedSince)
{
    const QString p = file("a.txt", "eins\n");
    const FileStamp s = FileStamp::of(p);
    EXPECT_TRUE(s.unchanged());
    EXPECT_TRUE(s.isFile(dir() + "/./a.txt"));
    file("a.txt", "zwei\n");
    EXPECT_FALSE(s.unchanged());
    EXPECT_TRUE(FileStamp::ofBytes(p, "zwei\n").unchanged());
    QFile::remove(p);
    EXPECT_FALSE(FileStamp::ofBytes(p, "zwei\n").unchanged());
    EXPECT_TRUE(FileStamp::of(p).unchanged()); // still missing
    EXPECT_FALSE(FileStamp().unchanged());
}

TEST_F(FileStampTest, TheSaveAsksOnlyWhereAFileIsNotWhatTheWindowRead)
{
    const QString mine = file("mine.txt", "1\n");
    const QString other = file("other.txt", "2\n");
    const QString absent = path("neu.txt");
    const FileStamp read = FileStamp::of(mine);
    using SaveCheck::Target;
    {
        ScriptedDialogs d; // no question: unchanged, new, or chosen in the save dialog
        EXPECT_TRUE(SaveCheck::mayWrite(mine, read, Target::Named));
        EXPECT_TRUE(SaveCheck::mayWrite(absent, read, Target::Named));
        EXPECT_TRUE(SaveCheck::mayWrite(other, read, Target::Chosen));
    }
    {
        ScriptedDialogs d;
        d.message("nicht die Liste", "Abbrechen");
        EXPECT_FALSE(SaveCheck::mayWrite(other, read, Target::Named));
    }
    file("mine.txt", "1\n2\n");
    for (const Target how : { Target::Named, Target::Chosen }) {
        ScriptedDialogs d;
        d.message("wurde geändert, seit dieses Fenster sie gelesen hat", "Abbrechen");
        EXPECT_FALSE(SaveCheck::mayWrite(mine, read, how));
    }
    ScriptedDialogs d;
    d.message("wurde geändert", "Ersetzen");
    EXPECT_TRUE(SaveCheck::mayWrite(mine, read, Target::Named));
}

// The list the window read was replaced by its other form since: the question says so and names
// that form, instead of calling the list changed.
TEST_F(FileStampTest, AListReplacedByItsOtherFormIsNamedSo)
{
    const QString bin = file("Pr-Liste.bin", "x");
    const FileStamp read = FileStamp::of(bin);
    QFile::remove(bin);
    file("Pr-Liste.txt", "Gy;Klasse 10;Krs;Mathe;Xy;Pr\n");
    ScriptedDialogs d;
    d.message(Said::replaced(bin, path("Pr-Liste.txt")), "Abbrechen");
    EXPECT_FALSE(SaveCheck::mayWrite(bin, read, SaveCheck::Target::Named));
    EXPECT_TRUE(d.messages().value(0).contains("durch ihre andere Form \"Pr-Liste.txt\" ersetzt"));
}

// Each replacement of the program-wide course counts once and names its file, stamp and origin;
// a names-only or clipboard course keeps nothing of the file loaded before.
TEST_F(FileStampTest, EveryReplacementOfTheProgramWideCourseCountsOnceAndNamesItsOrigin)
{
    using H = CurrentCourse::Herkunft;
    const QString p = file("081-K Deu 1 (Xy).txt", "x\n");
    const FileStamp stamp = FileStamp::of(p);
    Kurs k = Kurs::fromGlobals();
    k.KGroesse = 1;
    k.SchDat[1][1] = "Adler, Ben";
    struct Row {
        const char* what;
        std::function<void()> step;
        H herkunft;
        bool mitDatei;
    };
    const Row rows[] = {
        { "file", [&] { CurrentCourse::ausDatei(k, p, stamp, "UTF-8"); }, H::Datei, true },
        { "clipboard", [&] { CurrentCourse::ausZwischenablage(k); }, H::Zwischenablage, false },
        { "file again", [&] { CurrentCourse::ausDatei(k, p, stamp, "UTF-8"); }, H::Datei, true },
        { "names only", [&] { CurrentCourse::ohneDatei(k); }, H::Keine, false },
        { "saved", [&] { CurrentCourse::gesichert(k, p, stamp); }, H::Datei, true },
        { "cleared", [&] { CurrentCourse::leeren(); }, H::Keine, false },
        { "cleared for a SEK I list", [&] { CurrentCourse::leeren(true); }, H::Keine, false },
        { "cleared for a SEK II list", [&] { CurrentCourse::leeren(false); }, H::Keine, false },
    };
    for (const Row& r : rows) {
        const quint64 before = ShownCourse::stand();
        r.step();
        EXPECT_EQ(ShownCourse::stand(), before + 1) << r.what;
        EXPECT_EQ(CurrentCourse::herkunft(), r.herkunft) << r.what;
        const ShownCourse shown = ShownCourse::nimmAktuellen();
        EXPECT_EQ(shown.datei.isEmpty(), !r.mitDatei) << r.what;
        EXPECT_EQ(shown.gelesen.isFile(p), r.mitDatei) << r.what;
        EXPECT_EQ(shown.ausZwischenablage, r.herkunft == H::Zwischenablage) << r.what;
        EXPECT_EQ(g::KGroesse, std::string(r.what).starts_with("cleared") ? 0 : 1) << r.what;
    }
    // The empty course a window opens its own list in has that window's mode.
    for (const bool seki : { true, false, true }) {
        CurrentCourse::leeren(seki);
        EXPECT_EQ(g::SEKI, seki);
        EXPECT_EQ(g::KGroesse, 0);
    }
}

TEST_F(FileStampTest, AListReadFromAFileIsNoClipboardListAndKeepsWhatWasRead)
{
    const QStringList lines = sampleCourseLines(2);
    const QString p = file("081-K Deu 1 (Xy).txt", (lines.join('\n') + '\n').toUtf8());
    CurrentCourse::ausZwischenablage(Kurs::leer()); // a clipboard load before
    ScriptedDialogs d;
    d.allowAnyMessage();
    ASSERT_TRUE(g::LeseDaten("UTF-8", p));
    EXPECT_EQ(CurrentCourse::herkunft(), CurrentCourse::Herkunft::Datei);
    ShownCourse shown = ShownCourse::nimmAktuellen();
    EXPECT_FALSE(shown.ausZwischenablage);
    EXPECT_TRUE(shown.gelesen.isFile(p));
    EXPECT_TRUE(shown.gelesen.unchanged());

    // Another program writes the file: the window's save asks before it replaces it.
    otherProgramAdds("081-K Deu 1 (Xy).txt", lines);
    expectSaveAsksAndKeeps(p, p, lines, shown.gelesen);
}

// Another program's change between the load and a window's opening: the window takes the file
// as it is then (read again), so its stamp is of what it shows.
TEST_F(FileStampTest, AChangeBeforeTheWindowTakesTheCourseIsReadIn)
{
    const QStringList lines = sampleCourseLines(2);
    const QString p = file("081-K Deu 1 (Xy).txt", (lines.join('\n') + '\n').toUtf8());
    {
        ScriptedDialogs d;
        d.allowAnyMessage();
        ASSERT_TRUE(g::LeseDaten("UTF-8", p));
    }
    otherProgramAdds("081-K Deu 1 (Xy).txt", lines);
    const ShownCourse shown = ShownCourse::nimmAktuellen();
    EXPECT_TRUE(shown.gelesen.isFile(p));
    EXPECT_TRUE(shown.gelesen.unchanged());
    EXPECT_EQ(shown.kurs.KGroesse, 3);
    EXPECT_EQ(shown.kurs.SchDat.value(3).value(1), "Neumann, Ida");
}
