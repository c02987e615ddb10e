/*
 * Drives the folder settings window with real mouse clicks while scripted dialogs answer its
 * folder requests. After a choice the tests compare up to three places that have to agree: the
 * global path setting, the row's text field and the line in the preferences file. The fixture
 * seeds the globals first and then creates the window, which is a single shared instance deleted
 * through a deferred delete after closing. Later tests cover refused and cancelled choices, the
 * derived topic folder, the lock box and the drawn picture.
 */
#include "app/AppTestSupport.h"

#include "start/Pfaddaten.h"
#include "support/PictureButtons.h"
#include "support/Shots.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace globalsModule;

class PfaddatenTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // Set before instance() creates the window, because a new window takes its field texts
        // from these globals.
        PfadNoten = "/alt/SEK I";
        PfadPruefnoten = "/alt/Pruef";
        PfadStandard = "/alt/Suche";
        w = Pfaddaten::instance();
        w->show();
    }
    void TearDown() override
    {
        // A test may have closed the window already, and instance() would then build a new one
        // just to close it.
        if (Pfaddaten::exists())
            Pfaddaten::instance()->close();
        // Closing only schedules the deletion. Delivering it by hand keeps the old window from
        // being handed to the next test by instance().
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AppTest::TearDown();
    }
    // mkpath also makes missing parents, so a name such as "x/pop-themen" works, and an existing
    // folder is no error.
    QString folder(const QString& name)
    {
        QDir().mkpath(path(name));
        return path(name);
    }
    // Not owned. It dangles once the window is closed and its deferred delete sent, so a test that
    // goes on must call instance() again.
    Pfaddaten* w = nullptr;
};

TEST_F(PfaddatenTest, OpensWithTheSettingsInItsFields)
{
    EXPECT_EQ(w->windowTitle(), "Wo ist was?");
    EXPECT_EQ(w->size(), QSize(829, 703));
    EXPECT_EQ(w->ui.PfadNoten1->toPlainText(), "/alt/SEK I");
    EXPECT_EQ(w->ui.PfadPoP1->toPlainText(), "/alt/Pruef"); // the exam-list row
    EXPECT_EQ(w->ui.PfadStandard1->toPlainText(), "/alt/Suche");
    EXPECT_FALSE(w->ui.CheckBox1->isChecked());
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    // Integer division drops the half pixel: 1920 available pixels give (1920 - 829) / 2 = 545.
    EXPECT_EQ(w->x(), (avail.width() - w->width()) / 2);
    EXPECT_EQ(w, Pfaddaten::instance()); // one instance
}

TEST_F(PfaddatenTest, AChosenFolderIsStoredShownAndWritten)
{
    const QString chosen = folder("Noten SEK I");
    ScriptedDialogs d;
    // Queued before the click, because the click runs the button's handler, dialog included,
    // before it returns.
    d.folder(chosen);
    QTest::mouseClick(w->ui.AuswahlNoten, Qt::LeftButton);
    EXPECT_EQ(PfadNoten, chosen);
    EXPECT_EQ(w->ui.PfadNoten1->toPlainText(), chosen);
    // The space after the key keeps "#PfadNotenSEKII" from matching, and the line end makes sure
    // that nothing follows the path.
    EXPECT_TRUE(prefs().contains("#PfadNoten " + chosen + "\n"));
    EXPECT_TRUE(prefs().contains("#Pref ja\n"));
    EXPECT_TRUE(d.transcript.value(0).endsWith("[Auswählen]")) << d.transcript.value(0).toStdString();
}

TEST_F(PfaddatenTest, EachRowChangesItsOwnSetting)
{
    // Button and field names do not run in parallel (AuswahlNoten1 belongs to PfadStandard1,
    // AuswahlNoten2 to PfadNoten11), so the pairs are spelled out. The grade, exam and topic rows
    // have tests of their own.
    struct {
        QPushButton* button;
        QPlainTextEdit* field;
        QString* setting;
        const char* key;
    } rows[] = {{w->ui.AuswahlNoten1, w->ui.PfadStandard1, &PfadStandard, "#PfadStandard "},
                {w->ui.AuswahlNoten2, w->ui.PfadNoten11, &PfadNotenSEKII, "#PfadNotenSEKII "},
                {w->ui.AuswKlausur, w->ui.PfadKlausur1, &PfadKlausur, "#PfadKlausur "},
                {w->ui.AuswHJ, w->ui.PfadHj1, &PfadHj, "#PfadHj "},
                {w->ui.AuswKomp, w->ui.PfadKomp1, &PfadKomp, "#PfadKomp "},
                {w->ui.AuswFehlz, w->ui.PfadFehlz1, &PfadFehlz, "#PfadFehlz "},
                {w->ui.AuswKomp111, w->ui.PfadPoP111, &PfadAbitur, "#PfadAbitur "}};
    int n = 0;
    for (const auto& r : rows) {
        // A different folder per row, Ordner0 to Ordner6, so a value left by an earlier row cannot
        // satisfy a later check.
        const QString chosen = folder(QStringLiteral("Ordner%1").arg(n++));
        ScriptedDialogs d;
        d.folder(chosen);
        QTest::mouseClick(r.button, Qt::LeftButton);
        EXPECT_EQ(*r.setting, chosen) << r.key;
        EXPECT_EQ(r.field->toPlainText(), chosen) << r.key;
        EXPECT_TRUE(prefs().contains(QString::fromLatin1(r.key) + chosen + "\n")) << r.key;
    }
    EXPECT_EQ(PfadNoten, "/alt/SEK I");
}

TEST_F(PfaddatenTest, CancelChangesNothing)
{
    // Ticked first, to show that a cancelled choice does not take over the lock either: pref stays
    // false below.
    w->ui.CheckBox1->setChecked(true);
    ScriptedDialogs d;
    d.folder(""); // cancelled
    QTest::mouseClick(w->ui.AuswahlNoten, Qt::LeftButton);
    EXPECT_EQ(PfadNoten, "/alt/SEK I");
    EXPECT_EQ(w->ui.PfadNoten1->toPlainText(), "/alt/SEK I");
    EXPECT_FALSE(pref);
    EXPECT_FALSE(QFileInfo::exists(path("Zelmarant.pref")));
}

// A folder name with a line end would put a line of its own into the preferences file
// ("#Pref nein" locks the folder settings at the next start): it is refused with a message.
TEST_F(PfaddatenTest, AFolderWhosePathHoldsALineEndIsRefused)
{
    writeFile("Zelmarant.pref", "#PfadNoten /alt/SEK I\n");
    for (const char* end : {"\n", "\r", "\r\n"}) {
        // Line ends are invisible in a failure message, so the trace shows them in hex, "\r\n" as
        // 0d0a.
        SCOPED_TRACE(QByteArray(end).toHex().constData());
        const QString chosen = folder(QStringLiteral("Kurse") + QString::fromLatin1(end) + "#Pref nein");
        ScriptedDialogs d;
        d.folder(chosen);
        d.message("Der Pfad des gewählten Ordners enthält einen Zeilenumbruch");
        // Called directly rather than by a click, so that the empty return value can be checked
        // too.
        EXPECT_TRUE(w->OrdnerSuchen(1).isEmpty());
        EXPECT_EQ(PfadNoten, "/alt/SEK I");
        EXPECT_EQ(readFile("Zelmarant.pref"), "#PfadNoten /alt/SEK I\n");
    }
    ScriptedDialogs d;
    // The counter-check: the same text with a space instead of the line end is accepted, so it is
    // the line end that causes the refusal.
    d.folder(folder("Kurse #Pref nein"));
    QTest::mouseClick(w->ui.AuswahlNoten, Qt::LeftButton);
    EXPECT_EQ(PfadNoten, path("Kurse #Pref nein"));
}

TEST_F(PfaddatenTest, ExamFolderAlsoGivesTheTopicFolderWhenThatIsUnset)
{
    const QString exams = folder("Pruefungen");
    ScriptedDialogs d;
    d.folder(exams);
    QTest::mouseClick(w->ui.AuswKomp1, Qt::LeftButton);
    EXPECT_EQ(PfadPruefnoten, exams);
    EXPECT_EQ(PfadPoP, exams + "/PoP-Themen");
    EXPECT_TRUE(QFileInfo(exams + "/PoP-Themen").isDir());
    EXPECT_EQ(w->ui.PfadPoP1->toPlainText(), exams);
    EXPECT_EQ(w->ui.PfadPoP11->toPlainText(), exams + "/PoP-Themen");
    // A topic folder already set stays.
    const QString other = folder("Andere");
    d.folder(other);
    QTest::mouseClick(w->ui.AuswKomp1, Qt::LeftButton);
    EXPECT_EQ(PfadPruefnoten, other);
    EXPECT_EQ(PfadPoP, exams + "/PoP-Themen");
    EXPECT_FALSE(QFileInfo::exists(other + "/PoP-Themen"));
}

TEST_F(PfaddatenTest, TopicRowStoresAFolderNamedPoPThemenOrItsChild)
{
    // Lower case on purpose: the name is matched without regard to case, and the folder is then
    // stored as it is, with no child appended.
    const QString named = folder("x/pop-themen");
    ScriptedDialogs d;
    d.folder(named);
    QTest::mouseClick(w->ui.AuswKomp11, Qt::LeftButton);
    EXPECT_EQ(PfadPoP, named);
    const QString parent = folder("Schule");
    d.folder(parent);
    QTest::mouseClick(w->ui.AuswKomp11, Qt::LeftButton);
    EXPECT_EQ(PfadPoP, parent + "/PoP-Themen");
    EXPECT_EQ(w->ui.PfadPoP11->toPlainText(), parent + "/PoP-Themen");
    d.folder(parent); // the same parent again: same path, nothing new
    QTest::mouseClick(w->ui.AuswKomp11, Qt::LeftButton);
    EXPECT_EQ(PfadPoP, parent + "/PoP-Themen");
    // Exactly one entry shows that choosing the parent twice made no second folder beside the
    // first.
    EXPECT_EQ(QDir(parent).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList({"PoP-Themen"}));
}

TEST_F(PfaddatenTest, TheLockIsTakenOverOnlyWithAChoice)
{
    // The click changes only the box. The global pref follows with the next accepted folder.
    QTest::mouseClick(w->ui.CheckBox1, Qt::LeftButton);
    ASSERT_TRUE(w->ui.CheckBox1->isChecked());
    EXPECT_FALSE(pref);
    ScriptedDialogs d;
    d.folder(folder("Hj"));
    QTest::mouseClick(w->ui.AuswHJ, Qt::LeftButton);
    EXPECT_TRUE(pref);
    EXPECT_TRUE(prefs().contains("#Pref nein\n"));
    // Locked, a choice here is still written.
    const QString next = folder("Hj2");
    d.folder(next);
    QTest::mouseClick(w->ui.AuswHJ, Qt::LeftButton);
    EXPECT_TRUE(prefs().contains("#PfadHj " + next + "\n"));
    QTest::mouseClick(w->ui.CheckBox1, Qt::LeftButton);
    // The folder is the one already set: choosing it again is enough to write the file and take
    // over the unticked box.
    d.folder(next);
    QTest::mouseClick(w->ui.AuswHJ, Qt::LeftButton);
    EXPECT_FALSE(pref);
    EXPECT_TRUE(prefs().contains("#Pref ja\n"));
}

TEST_F(PfaddatenTest, TypedTextIsNotStoredAndTheExitButtonCloses)
{
    w->ui.PfadNoten1->setFocus();
    QTest::keyClicks(w->ui.PfadNoten1, "/getippt");
    EXPECT_EQ(PfadNoten, "/alt/SEK I");
    QTest::mouseClick(w->ui.Ausgang11, Qt::LeftButton);
    // Without this the closed window would still exist, and instance() could return it with the
    // typed text in its field.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Pfaddaten::exists());
    Pfaddaten* again = Pfaddaten::instance();
    EXPECT_EQ(again->ui.PfadNoten1->toPlainText(), "/alt/SEK I");
    EXPECT_FALSE(QFileInfo::exists(path("Zelmarant.pref")));
}

TEST_F(PfaddatenTest, ExitButtonIsThePictureButton)
{
    expectPictureButton(w, "Ausgang11");
}

TEST_F(PfaddatenTest, ExitButtonStaysBottomRightOnResize)
{
    // 100 more in each direction moves the exit button from (790, 661) to (890, 761), so its gaps
    // of 10 to the right and 20 below stay the same.
    w->resize(929, 803);
    EXPECT_EQ(w->ui.Ausgang11->pos(), QPoint(890, 761));
    EXPECT_EQ(w->ui.CheckBox1->pos(), QPoint(35, 656));
}

TEST_F(PfaddatenTest, Screenshot)
{
    PfadKomp = "/home/lehrer/Schule/Kompetenzen";
    // The open window was filled before PfadKomp changed, so it is closed, really deleted and
    // built anew.
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w = Pfaddaten::instance();
    w->show();
    QApplication::processEvents();
    const QImage shot = w->grab().toImage();
    EXPECT_TRUE(saveShot(shot, "app/Pfaddaten.png"));

    // What the picture shows: the whole window, the ten rows with their settings, the red
    // caption of the first row, the exit picture in its corner.
    EXPECT_EQ(shot.size(), QSize(829, 703));
    // Counts the pixels of c's area that pass test, each true adding 1. mapTo gives the position
    // within the window, which fits the picture only at one image pixel per window pixel, as the
    // size check above ensures. QRect's right() and bottom() are the last pixels inside, hence <=.
    auto count = [&](QWidget* c, auto test) {
        const QRect r(c->mapTo(w, QPoint(0, 0)), c->size());
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += test(QColor(shot.pixel(x, y)));
        return n;
    };
    EXPECT_GT(count(w->ui.Label1[0], [](QColor c) { return c.red() > 180 && c.green() < 90 && c.blue() < 90; }), 20);
    EXPECT_GT(count(w->ui.PfadKomp1, [](QColor c) { return c.lightness() < 100; }), 20); // the path's text
    EXPECT_EQ(count(w->ui.PfadPoP111, [](QColor c) { return c.lightness() < 100; }), 0); // unset: empty
    EXPECT_GT(count(w->ui.Ausgang11, [](QColor c) { return c != QColor(Qt::white) && c.lightness() < 200; }), 20);
    EXPECT_EQ(w->ui.Ausgang11->geometry(), QRect(790, 661, 29, 22));
    EXPECT_EQ(w->ui.PfadKomp1->toPlainText(), "/home/lehrer/Schule/Kompetenzen");
    EXPECT_EQ(w->ui.PfadNoten1->toPlainText(), "/alt/SEK I");
    EXPECT_EQ(w->ui.Label1[0]->text(), "Pfad zum Ordner der SEK I-Notenlisten");
    EXPECT_EQ(w->ui.CheckBox1->text(), "ohne Ausnahme");
}

// A topic folder that cannot be made is said, with the folder; the setting still names it.
TEST_F(PfaddatenTest, ATopicFolderThatCannotBeMadeIsSaid)
{
    struct Case {
        QPushButton* button;
        QString parent;
    };
    // Both ways to a topic folder: chosen in its own row, or derived from the exam folder.
    for (const Case& c : {Case{w->ui.AuswKomp11, "Themen"}, Case{w->ui.AuswKomp1, "Pruef2"}}) {
        // The first round leaves PfadPoP set, and the exam row derives a topic folder only while
        // it is empty.
        PfadPoP.clear();
        const QString parent = folder(c.parent);
        const QString child = parent + "/PoP-Themen";
        writeFile(c.parent + "/PoP-Themen", "kein Ordner"); // a file stands in its place
        ScriptedDialogs d;
        d.folder(parent);
        d.message("PoP-Themen");
        QTest::mouseClick(c.button, Qt::LeftButton);
        // Entry 0 is the folder dialog and entry 1 the message. The test stops here on any other
        // count, before index 1 is read.
        ASSERT_EQ(d.transcript.size(), 2) << qPrintable(d.transcript.join(" / "));
        EXPECT_TRUE(d.transcript[1].contains("konnte nicht angelegt werden"))
            << qPrintable(d.transcript[1]);
        // The message shows the path with the platform's separators, while the setting keeps
        // forward slashes.
        EXPECT_TRUE(d.transcript[1].contains(QDir::toNativeSeparators(child)));
        EXPECT_EQ(PfadPoP, child);
    }
}
