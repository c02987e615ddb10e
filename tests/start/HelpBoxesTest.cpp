// The help boxes and the school-information box.
#include "StartTestEnv.h"

#include "controls/InfoWindow.h"

#include <QFile>
#include <QLabel>

namespace {

// Presses the picture boxes of the start window. Four of them put a help text into the one
// information window, whose label infoText() reads, or an empty string while that window does not
// exist. InfoKomp instead hands InfoSchule.pdf to the shell and uses the information window just
// to report a failure; RecordingShell stands in for the shell and notes each call. SchuleInfo
// decides whether the box is shown and is set before window() builds the form.
QString infoText()
{
    return InfoWindow::exists() ? InfoWindow::instance()->ui.message->text() : QString();
}

} // namespace

TEST_F(StartWindowTest, HelpBoxesShowTheirTextInTheInformationWindow)
{
    Startfenster* w = window();
    const struct {
        StartCanvas* box;
        QString text;
        int lines;
    } table[] = {
        {w->ui.InfoKomp121, Startfenster::textListSearch(), 8},
        {w->ui.InfoKomp1211, Startfenster::textListSearchShort(), 7},
        {w->ui.InfoKomp11, Startfenster::textSekIExams(), 9},
        {w->ui.InfoKomp1, Startfenster::textAbitur(), 7},
    };
    for (const auto& row : table) {
        // A press anywhere in the box, also in a corner.
        QTest::mouseClick(row.box, Qt::LeftButton, {}, QPoint(row.box->width() - 1, 0));
        ASSERT_TRUE(InfoWindow::exists());
        EXPECT_EQ(infoText(), row.text);
        EXPECT_TRUE(InfoWindow::instance()->isVisible());
        const QStringList lines = row.text.split('\n');
        // The number of lines includes the empty first one: 8 lines are 7 line breaks.
        EXPECT_EQ(lines.size(), row.lines);
        EXPECT_TRUE(lines.first().isEmpty()); // every help text starts with an empty line
        EXPECT_FALSE(row.text.endsWith('\n'));
    }
    // One information window, replaced text.
    QTest::mouseClick(w->ui.InfoKomp121, Qt::LeftButton);
    QTest::mouseClick(w->ui.InfoKomp121, Qt::LeftButton);
    EXPECT_EQ(infoText(), Startfenster::textListSearch());
    // A local counter that hides the fixture's windows map in this test. qobject_cast gives null
    // for top-level widgets of other classes, so the sum counts information windows alone.
    int windows = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        windows += qobject_cast<InfoWindow*>(top) != nullptr;
    EXPECT_EQ(windows, 1);
}

TEST_F(StartWindowTest, HelpTextsKeepTheirBlanksAndSeams)
{
    // Index 0 is the empty first line, so the visible text runs from 1 to 7.
    const QStringList search = Startfenster::textListSearch().split('\n');
    EXPECT_TRUE(search[4].endsWith("'Liste auswählen' "));
    EXPECT_EQ(search[7], "Wenn offensichtlich vorhandene Listen nicht angezeigt werden, versuchen Sie "
                         "bitte den Pfad zu den Kurslisten neu zu sichern.");
    const QStringList shortText = Startfenster::textListSearchShort().split('\n');
    // The short help repeats the first and the last line of the long one; a change to either has
    // to be made in both texts.
    EXPECT_EQ(shortText[1], search[1]);
    EXPECT_EQ(shortText[6], search[7]);
    EXPECT_TRUE(shortText[3].endsWith("laden "));
    EXPECT_EQ(shortText[4], "oder gehen Sie  über die Auswahl oben ('Zensuren und Versäumnisse').");
    const QStringList sek = Startfenster::textSekIExams().split('\n');
    EXPECT_TRUE(sek[1].contains("Überprüfungen wird eine Prüfungsnotenliste"));
    EXPECT_TRUE(sek[4].contains("benutzt wird, genommen werden."));
    EXPECT_TRUE(sek[7].endsWith("festlegen. "));
    const QStringList abi = Startfenster::textAbitur().split('\n');
    EXPECT_TRUE(abi[1].endsWith("werden kann. "));
    EXPECT_TRUE(abi[4].startsWith("Bitte vor der eingabe"));
    EXPECT_EQ(abi[5], "Im Hauptmenü unter 'Einstellungen' oder im Startfenster unter 'Pfade zu den Listen'.");
}

TEST_F(StartWindowTest, SchoolInformationOpensTheDocumentBesideTheProgram)
{
    // Has to exist before the first press, so that no real program is started.
    RecordingShell shell;
    writeFile("InfoSchule.pdf", "%PDF-1.4\n");
    globalsModule::SchuleInfo = true;
    Startfenster* w = window();
    EXPECT_TRUE(w->ui.Rectangle3->isVisible());
    EXPECT_TRUE(w->ui.Label12->isVisible());
    EXPECT_TRUE(w->ui.InfoKomp->isVisible());
    QTest::mouseClick(w->ui.InfoKomp, Qt::LeftButton, {}, QPoint(2, 2));
    // Two presses near opposite corners of the 20 x 20 box; each hands over the document once.
    QTest::mouseClick(w->ui.InfoKomp, Qt::LeftButton, {}, QPoint(18, 18));
    EXPECT_EQ(shell.calls, (QStringList{"open:" + path("InfoSchule.pdf"), "open:" + path("InfoSchule.pdf")}));
    EXPECT_FALSE(InfoWindow::exists() && InfoWindow::instance()->isVisible());

    // Removed after start-up: the box stays, a press says that the document is missing.
    QFile::remove(path("InfoSchule.pdf"));
    // The file is looked for at the press, not just at start-up: SchuleInfo is still true, yet the
    // shell gets no third call.
    QTest::mouseClick(w->ui.InfoKomp, Qt::LeftButton);
    EXPECT_EQ(shell.calls.size(), 2);
    EXPECT_EQ(infoText(), "Es wurde keine Schulinformation (InfoSchule.pdf) gefunden.");
}

TEST_F(StartWindowTest, SchoolInformationSaysWhenNoProgramOpensIt)
{
    RecordingShell shell;
    // The shell still notes the call but answers that opening failed.
    shell.result = false;
    writeFile("InfoSchule.pdf", "%PDF-1.4\n");
    globalsModule::SchuleInfo = true;
    QTest::mouseClick(window()->ui.InfoKomp, Qt::LeftButton);
    EXPECT_EQ(shell.calls, QStringList{"open:" + path("InfoSchule.pdf")});
    EXPECT_TRUE(infoText().startsWith("Die Schulinformation (InfoSchule.pdf) konnte nicht geöffnet werden"))
        << infoText().toStdString();
}

TEST_F(StartWindowTest, SchoolInformationFollowsALink)
{
    RecordingShell shell;
    const QString target = writeFile("Dokumente/Schule.pdf", "%PDF-1.4\n");
    ASSERT_TRUE(QFile::link(target, path("InfoSchule.pdf")));
    globalsModule::SchuleInfo = true;
    QTest::mouseClick(window()->ui.InfoKomp, Qt::LeftButton);
    // The shell gets the path of the link itself, not of its target.
    EXPECT_EQ(shell.calls, QStringList{"open:" + path("InfoSchule.pdf")});
}

TEST_F(StartWindowTest, NewStartWindowHidesTheSchoolBoxWithoutTheDocument)
{
    globalsModule::SchuleInfo = false;
    Startfenster* w = window();
    // SchuleInfo false hides the frame; InfoKomp is its child and goes with it.
    EXPECT_FALSE(w->ui.Rectangle3->isVisible());
    EXPECT_FALSE(w->ui.InfoKomp->isVisible());
    EXPECT_FALSE(w->ui.Label12->isVisible());
    // Everything else keeps its place.
    EXPECT_TRUE(w->ui.DruSEKIlang->isVisible());
    EXPECT_TRUE(w->ui.Rectangle4->isVisible());
}
