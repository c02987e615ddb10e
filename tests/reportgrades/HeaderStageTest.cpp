// A list whose file name gives no stage is of the stage its header names, in every report
// window as in a list named for it: the opening, the grade mode, the columns, the captions and
// the printouts.
#include "NotenSEKITestEnv.h"
#include "StudienstTestEnv.h"

#include "platform/PageSurface.h"
#include "reportgrades/NotenVorstufe.h"

#include <QLabel>

namespace
{

bool printed(const RecordingSurface& g, const QString& text)
{
    for (const RecordingSurface::Op& o : g.ops)
        if (o.kind == "text" && o.text == text)
            return true;
    return false;
}

QString texts(const RecordingSurface& g)
{
    QStringList t;
    for (const RecordingSurface::Op& o : g.ops)
        if (o.kind == "text")
            t << o.text;
    return t.join(" | ");
}

} // namespace

// The same list under a name with its stage and under one without: the window opens, checks,
// types and prints the same.
TEST_F(SekiWindowTest, AStageOnlyTheHeaderGivesCountsAsTheNamesStage)
{
    const struct {
        const char* name;
        const char* field3;
    } table[] = {
        { "081-K Mat 1 (Xy).txt", "Klasse 8" },
        { "Mat 8b (Xy).txt", "Klasse 8" },
        { "Mat 8b (Xy).txt", "081" },
    };
    for (const auto& c : table) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.field3);
        const QString file = list(c.name, QString("StS;1;%1;K;0;Mathematik 8b;Herr Xy;4;Mo 1/2;0;;;40:60;;;;;;ABC").arg(c.field3),
            { studentLine("Adler, Ben", { { 6, "E2" } }), studentLine("Celik, Ece") });
        NotenSEKI* w = nullptr;
        {
            ScriptedDialogs d; // no word: the list is a SEK I list
            w = openWith(file);
            EXPECT_TRUE(d.messages().isEmpty()) << d.transcript.join(" / ").toStdString();
        }
        ASSERT_EQ(w->ui.Listb->rowCount(), 2);
        EXPECT_EQ(w->ui.stufe1->text(), "Klasse 8");
        EXPECT_EQ(w->remarkTitle(), "Anmerkungen Klasse 8/1 - Herr Xy (K Mathematik 8b)");
        {
            RecordingSurface g;
            w->TeilnehmerMS(g, 1);
            EXPECT_TRUE(printed(g, "Jahrgang 08 / 1. Halbjahr")) << texts(g).toStdString();
        }
        {
            RecordingSurface g;
            w->TeilnehmerMS12(g);
            EXPECT_TRUE(printed(g, "Jahrgang 08")) << texts(g).toStdString();
        }
        // a Stadtteilschule class 8: grades with their levels
        {
            ScriptedDialogs d;
            typeInto(w, 1, 5, "E3", Qt::Key_Return);
            EXPECT_TRUE(d.messages().isEmpty()) << d.transcript.join(" / ").toStdString();
        }
        EXPECT_EQ(w->ui.Listb->text(1, 5), "E3");
        {
            ScriptedDialogs d;
            d.message("Ungültige Eingabe");
            typeInto(w, 0, 5, "14", Qt::Key_Return);
            EXPECT_EQ(d.pending(), 0) << d.transcript.join(" / ").toStdString();
        }
        TearDown();
        SetUp();
    }
}

// An exam course (a Stadtteilschule class 10 in half-year 2, Mathematik) shows its exam columns
// whether its name or only its header gives class 10.
TEST_F(SekiWindowTest, AnExamCourseOnlyTheHeaderNamesShowsItsExamColumns)
{
    for (const char* name : { "102-K Mat 1 (Xy).txt", "Mat 10b (Xy).txt" }) {
        SCOPED_TRACE(name);
        const QString file = list(name, "StS;2;Klasse 10;K;0;Mathematik 1;Herr Xy;4;Mo 1/2;0;;;40:60;;;;;;ABC",
            { studentLine("Adler, Ben"), studentLine("Celik, Ece") });
        ScriptedDialogs d;
        NotenSEKI* w = openWith(file);
        EXPECT_TRUE(d.messages().isEmpty()) << d.transcript.join(" / ").toStdString();
        EXPECT_EQ(w->ui.Listb->columnCount(), 26);
        TearDown();
        SetUp();
    }
}

class HeaderStageVorstufeTest : public reportwindow::Fixture<NotenVorstufe, Qt::Key_Return>
{
protected:
    HeaderStageVorstufeTest() : Fixture(QStringLiteral("SEK II")) { }
    void SetUp() override
    {
        Fixture::SetUp();
        gm::PfadNotenSEKII = path("SEK II");
    }
};

TEST_F(HeaderStageVorstufeTest, AVorstufeListOnlyTheHeaderNamesPrintsItsStage)
{
    for (const char* field3 : { "VS1", "Vorstufe" }) {
        SCOPED_TRACE(field3);
        const QString file = list("Mat 1.txt", QString("Gy;1;%1;G;0;Mathematik 1;Herr Abc;4;Mo 1/2;2;;;40:60;0;;;4/3;11;HH").arg(field3),
            { reportwindow::studentLine(30, "VS (Tut)", "Adler, Ben", { { 7, "10" } }) });
        NotenVorstufe* w = nullptr;
        {
            ScriptedDialogs d; // no word: the list is the Vorstufe's
            w = openWith(file);
            EXPECT_TRUE(d.messages().isEmpty()) << d.transcript.join(" / ").toStdString();
        }
        ASSERT_EQ(w->ui.Listb->rowCount(), 1);
        EXPECT_EQ(w->ui.StaticText11->text(), "Bitte Punkte eingeben.");
        RecordingSurface g;
        w->TeilnehmerMS(g, 1);
        EXPECT_TRUE(printed(g, "Vorstufe / 1. Halbjahr")) << texts(g).toStdString();
        RecordingSurface y;
        w->TeilnehmerMS12(y);
        EXPECT_TRUE(printed(y, "Jahrgang VS")) << texts(y).toStdString();
        TearDown();
        SetUp();
    }
}

TEST_F(StudienstTest, AStudienstufeListOnlyTheHeaderNamesPrintsItsStage)
{
    for (const char* field3 : { "S1", "Studienstufe" }) {
        SCOPED_TRACE(field3);
        const QString file = courseFile(threeWithGap(), "Bio 2.txt",
            QString("Gy;1;%1;K;0;Biologie 2;Frau X;4;Mo 1/2;0;;;40:60;;;Zellen;60;-1;HH").arg(field3));
        NotenStudienst* w = nullptr;
        {
            ScriptedDialogs d;
            w = openOn(file);
            EXPECT_TRUE(d.messages().isEmpty()) << d.transcript.join(" / ").toStdString();
        }
        ASSERT_EQ(w->ui.Listb->rowCount(), 3);
        RecordingSurface g;
        w->TeilnehmerMS(g, 1);
        EXPECT_TRUE(printed(g, "Studienstufe / 1. Semester")) << texts(g).toStdString();
        TearDown();
        SetUp();
    }
}
