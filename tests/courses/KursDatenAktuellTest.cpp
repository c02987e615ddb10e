// The editor beside the SEK I window on one list: the program-wide course changes only by a
// load or by a successful save, so neither a cancelled editor save nor its sorting hands rows
// to the course the SEK I window takes when it opens again.
#include "KursTestUtil.h"
#include "support/CourseListText.h"
#include "support/GridInput.h"
#include "support/Said.h"

#include "core/CourseLoad.h"
#include "core/FileStamp.h"
#include "reportgrades/NotenSEKI.h"

#include <QDir>

namespace {

const char* kHeader = "Gy;2;Klasse 9;K;0;Deutsch 1;Frau X;4;Mo 1/2;0;;;40:60;0;;;;-1;HH";
constexpr int kGradeColumn = 11; // grid column; field 13 of the line

QString student(const QString& name)
{
    QStringList f(28);
    f[0] = name;
    f[1] = "9a";
    return f.join(';');
}

} // namespace

class KursAktuellTest : public KursTest {
protected:
    QString file;

    void SetUp() override
    {
        KursTest::SetUp();
        QDir(dir()).mkpath("Kurse");
        gm::PfadNoten = path("Kurse");
        gm::PfadNotenSEKII = path("Kurse");
    }
    void TearDown() override
    {
        delete NotenSEKI::existing();
        KursTest::TearDown();
    }
    void start(const QStringList& names)
    {
        QStringList lines;
        for (const QString& n : names)
            lines << student(n);
        file = writeFile("Kurse/092-K Deu 1 (Xy).txt", courseListText(kHeader, lines).toUtf8());
        ScriptedDialogs d;
        d.allowAnyMessage();
        ASSERT_TRUE(gm::LeseDaten("UTF-8", file));
    }
    static NotenSEKI* seki()
    {
        ScriptedDialogs d;
        d.allowAnyMessage();
        NotenSEKI* w = NotenSEKI::instance();
        w->show();
        QApplication::processEvents();
        return w;
    }
    static int rowOf(NotenSEKI* w, const QString& name)
    {
        for (int r = 0; r < w->ui.Listb->rowCount(); ++r)
            if (w->ui.Listb->text(r, 0).startsWith(name))
                return r;
        return -1;
    }
    static void typeGrade(NotenSEKI* w, const QString& name, const QString& grade)
    {
        const int row = rowOf(w, name);
        ASSERT_GE(row, 0) << qPrintable(name);
        typeInto(w->ui.Listb, row, kGradeColumn, grade);
        w->ui.Listb->commitEdit();
        QApplication::processEvents();
    }
    void sekiSaves(NotenSEKI* w)
    {
        ScriptedDialogs d;
        d.allowAnyMessage();
        d.saveFile(file, "Sichern Sie die Datei");
        ASSERT_TRUE(w->Sichern()) << qPrintable(d.transcript.join(" / "));
    }
    QString lineOf(const QString& name) const
    {
        for (const QString& l : QString::fromUtf8(readFile("Kurse/092-K Deu 1 (Xy).txt")).split('\n'))
            if (l.startsWith(name + ";"))
                return l;
        return {};
    }
    // SEK I opened again: it shows what the file holds, and its save keeps the other grade.
    void sekiAgainKeepsAdamsGrade()
    {
        delete NotenSEKI::existing();
        QApplication::processEvents();
        NotenSEKI* w = seki();
        EXPECT_EQ(w->ui.Listb->text(rowOf(w, "Adam"), kGradeColumn).trimmed(), "2")
            << "the reopened window shows what the file holds";
        typeGrade(w, "Berg", "4");
        sekiSaves(w);
        EXPECT_EQ(lineOf("Adam, Eva").split(';').value(kGradeColumn + 1).trimmed(), "2");
        EXPECT_EQ(lineOf("Berg, Ann").split(';').value(kGradeColumn + 1).trimmed(), "4");
        EXPECT_EQ(lineOf("Berg, Ann").split(';').value(1), "9a") << "nothing of the editor";
    }
};

// The editor's save is cancelled at the changed-file question after the SEK I window saved a
// grade: the program-wide course stays what the file holds.
TEST_F(KursAktuellTest, CancelledEditorSaveHandsNothingOn)
{
    start({ "Adam, Eva", "Berg, Ann" });
    NotenSEKI* s = seki();
    KursDaten* e = open();
    typeGrade(s, "Adam", "2");
    sekiSaves(s);
    e->ui.kls[1]->setText("9z");
    {
        ScriptedDialogs d;
        d.saveFile(file);
        d.message(Said::changed(file), "Abbrechen");
        EXPECT_FALSE(e->sichern());
    }
    EXPECT_EQ(gm::SchDat[1][13].trimmed(), "2");
    EXPECT_EQ(gm::SchDat[2][2], "9a");
    sekiAgainKeepsAdamsGrade();
}

// Sorting in the editor (and reading its rows back) is no save: the program-wide course keeps
// the SEK I window's saved grade.
TEST_F(KursAktuellTest, SortingHandsNothingOn)
{
    start({ "Berg, Ann", "Adam, Eva" });
    NotenSEKI* s = seki();
    KursDaten* e = open();
    typeGrade(s, "Adam", "2");
    sekiSaves(s);
    e->Ordnen_Action();
    ASSERT_EQ(e->ui.nam[0]->text(), "Adam");
    QStringList lines;
    e->SchLesen(lines);
    EXPECT_EQ(gm::SchDat[1][1], "Berg, Ann");
    EXPECT_EQ(gm::SchDat[2][13].trimmed(), "2");
    sekiAgainKeepsAdamsGrade();
}
