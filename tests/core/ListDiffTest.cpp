// What a list file holds that a save would not write, and the question over a changed file.
#include "CoreTestEnv.h"
#include "core/ListDiff.h"
#include "support/ScriptedDialogs.h"

namespace {

// Three header lines, then students by name.
const QStringList kSave = { "Gy;082;K;Mathematik 1", "KA 1;mdl", "50;50", "Adam, Eva;2;3", "Berg, Jan;1;2" };

TEST(ListDiffTest, NamesWhatOnlyTheFileHolds)
{
    const struct {
        const char* what;
        QStringList datei;
        QStringList lost;
    } cases[] = {
        { "the same lines", kSave, {} },
        { "padding, another order, letter case of a name",
            { "Gy ; 082;K;Mathematik 1", "KA 1;mdl", "50;50", "berg, jan ;1;2", "", "Adam, Eva;2;3;;" }, {} },
        { "a student the save drops", kSave + QStringList { "Cem, Ali;4" }, { "Schüler: Cem, Ali" } },
        { "a nameless line with grades", kSave + QStringList { ";4" }, { "Schüler: Zeile 6" } },
        { "a grade written differently",
            { "Gy;082;K;Mathematik 1", "KA 1;mdl", "50;50", "Adam, Eva;2;3", "Berg, Jan;1;5;6" },
            { "Noten und Einträge: Berg, Jan (Feld 3, 4)" } },
        { "an empty cell of the file loses nothing",
            { "Gy;082;K;Mathematik 1", "KA 1;mdl", "50;50", "Adam, Eva;;3", "Berg, Jan;1;2" }, {} },
        { "header fields on two header lines",
            { "Gy;083;K;Mathematik 1", "KA 1;mdl;Test", "50;50", "Adam, Eva;2;3", "Berg, Jan;1;2" },
            { "Kopfzeile: Zeile 1 Feld 2 \"083\", Zeile 2 Feld 3 \"Test\"" } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ListDiff::nurInDatei(c.datei, 3, kSave), c.lost) << c.what;
    // one header line: the fields are named without their line
    EXPECT_EQ(ListDiff::nurInDatei({ "Gy;Pr;X", "Adam, Eva;2" }, 1, { "Gy;Pr", "Adam, Eva;2" }),
        QStringList { "Kopfzeile: Feld 3 \"X\"" });
}

class ListDiffFileTest : public CoreTest {};

TEST_F(ListDiffFileTest, TheChangedQuestionNamesWhatIsLostAndIsNotAskedWhenNothingIs)
{
    const QString file = writeFile("L.txt", "x\n");
    {
        ScriptedDialogs d;
        d.message("wurde geändert, seit dieses Fenster sie gelesen hat", "Abbrechen");
        EXPECT_FALSE(ListDiff::mayReplaceChanged(file, [] { return QStringList { "Schüler: Cem, Ali" }; }));
        EXPECT_TRUE(d.transcript.join('\n').contains("nicht sichert:\nSchüler: Cem, Ali\nBeim Ersetzen"))
            << d.transcript.join('\n').toStdString();
    }
    {
        ScriptedDialogs d; // nothing lost: no question
        EXPECT_TRUE(ListDiff::mayReplaceChanged(file, [] { return QStringList(); }));
    }
    // a file gone since asks, without naming
    QFile::remove(file);
    ScriptedDialogs d;
    d.message("wurde geändert", "Ersetzen");
    bool called = false;
    EXPECT_TRUE(ListDiff::mayReplaceChanged(file, [&] { called = true; return QStringList(); }));
    EXPECT_FALSE(called);
}

} // namespace
