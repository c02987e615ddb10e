/*
 * Drives the window in which the folders of the program are chosen, by clicking its buttons with
 * scripted folder dialogs. A chosen folder has to arrive in three places: the global setting, the
 * text field of its row and the preferences file. The settings are read when the window is built,
 * so tests that change them from outside close the window, let its deletion run and ask for a new
 * instance. The lock check box takes effect only together with a choice.
 */
#include "AppTestSupport.h"

#include "app/Pfaddaten.h"
#include "support/Shots.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>

using namespace globalsModule;

class PfaddatenTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // Set before instance() builds the window, which fills its fields from them. The topic
        // folder PfadPoP stays unset, and the exam folder test relies on that.
        PfadNoten = "/alt/SEK I";
        PfadPruefnoten = "/alt/Pruef";
        PfadStandard = "/alt/Suche";
        w = Pfaddaten::instance();
        w->show();
    }
    void TearDown() override
    {
        // instance() would build a window if there were none, so exists() is asked first. Closing
        // only schedules the deletion; the line after it carries it out while the settings still
        // stand.
        if (Pfaddaten::exists())
            Pfaddaten::instance()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AppTest::TearDown();
    }
    // Makes the folder on disk and gives its full path, so the scripted dialog answers with a
    // folder that exists.
    QString folder(const QString& name)
    {
        QDir().mkpath(path(name));
        return path(name);
    }
    Pfaddaten* w = nullptr;
};

TEST_F(PfaddatenTest, OpensWithTheSettingsInItsFields)
{
    EXPECT_EQ(w->windowTitle(), "Wo ist was?");
    EXPECT_EQ(w->size(), QSize(829, 703));
    EXPECT_EQ(w->PfadNoten1->toPlainText(), "/alt/SEK I");
    EXPECT_EQ(w->PfadPoP1->toPlainText(), "/alt/Pruef"); // the exam-list row
    EXPECT_EQ(w->PfadStandard1->toPlainText(), "/alt/Suche");
    EXPECT_FALSE(w->CheckBox1->isChecked());
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(w->x(), (avail.width() - w->width()) / 2);
    EXPECT_EQ(w, Pfaddaten::instance()); // one instance
}

TEST_F(PfaddatenTest, AChosenFolderIsStoredShownAndWritten)
{
    const QString chosen = folder("Noten SEK I");
    ScriptedDialogs d;
    d.folder(chosen);
    QTest::mouseClick(w->AuswahlNoten, Qt::LeftButton);
    EXPECT_EQ(PfadNoten, chosen);
    EXPECT_EQ(w->PfadNoten1->toPlainText(), chosen);
    EXPECT_TRUE(prefs().contains("#PfadNoten " + chosen + "\n"));
    // The file states the reverse of the variable: "ja" stands for pref == false, "nein" for a set
    // lock.
    EXPECT_TRUE(prefs().contains("#Pref ja\n"));
    EXPECT_TRUE(d.transcript.value(0).endsWith("[Auswählen]")) << d.transcript.value(0).toStdString();
}

TEST_F(PfaddatenTest, EachRowChangesItsOwnSetting)
{
    // The names of buttons and fields do not match each other, so this table is the place that
    // says which button, field, setting and key belong together.
    struct {
        QPushButton* button;
        QPlainTextEdit* field;
        QString* setting;
        const char* key;
    } rows[] = {{w->AuswahlNoten1, w->PfadStandard1, &PfadStandard, "#PfadStandard "},
                {w->AuswahlNoten2, w->PfadNoten11, &PfadNotenSEKII, "#PfadNotenSEKII "},
                {w->AuswKlausur, w->PfadKlausur1, &PfadKlausur, "#PfadKlausur "},
                {w->AuswHJ, w->PfadHj1, &PfadHj, "#PfadHj "},
                {w->AuswKomp, w->PfadKomp1, &PfadKomp, "#PfadKomp "},
                {w->AuswFehlz, w->PfadFehlz1, &PfadFehlz, "#PfadFehlz "},
                {w->AuswKomp111, w->PfadPoP111, &PfadAbitur, "#PfadAbitur "}};
    int n = 0;
    for (const auto& r : rows) {
        // Each row gets a folder of its own; a button wired to the wrong setting would otherwise
        // go unnoticed.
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
    // The changed check box shows that a cancelled dialog does not take over the lock either, and
    // that no file is written.
    w->CheckBox1->setChecked(true);
    ScriptedDialogs d;
    d.folder(""); // cancelled
    QTest::mouseClick(w->AuswahlNoten, Qt::LeftButton);
    EXPECT_EQ(PfadNoten, "/alt/SEK I");
    EXPECT_EQ(w->PfadNoten1->toPlainText(), "/alt/SEK I");
    EXPECT_FALSE(pref);
    EXPECT_FALSE(QFileInfo::exists(path("Zelmarant.pref")));
}

TEST_F(PfaddatenTest, ExamFolderAlsoGivesTheTopicFolderWhenThatIsUnset)
{
    const QString exams = folder("Pruefungen");
    ScriptedDialogs d;
    d.folder(exams);
    QTest::mouseClick(w->AuswKomp1, Qt::LeftButton);
    EXPECT_EQ(PfadPruefnoten, exams);
    // With no topic folder set, the choice also creates "PoP-Themen" inside the exam folder and
    // stores it. The second choice below must leave that setting alone and create nothing.
    EXPECT_EQ(PfadPoP, exams + "/PoP-Themen");
    EXPECT_TRUE(QFileInfo(exams + "/PoP-Themen").isDir());
    EXPECT_EQ(w->PfadPoP1->toPlainText(), exams);
    EXPECT_EQ(w->PfadPoP11->toPlainText(), exams + "/PoP-Themen");
    // A topic folder already set stays.
    const QString other = folder("Andere");
    d.folder(other);
    QTest::mouseClick(w->AuswKomp1, Qt::LeftButton);
    EXPECT_EQ(PfadPruefnoten, other);
    EXPECT_EQ(PfadPoP, exams + "/PoP-Themen");
    EXPECT_FALSE(QFileInfo::exists(other + "/PoP-Themen"));
}

TEST_F(PfaddatenTest, TopicRowStoresAFolderNamedPoPThemenOrItsChild)
{
    // The name is compared without regard to case, and the folder is kept as it is spelled on
    // disk. Any other folder gets a child "PoP-Themen", which becomes the setting.
    const QString named = folder("x/pop-themen");
    ScriptedDialogs d;
    d.folder(named);
    QTest::mouseClick(w->AuswKomp11, Qt::LeftButton);
    EXPECT_EQ(PfadPoP, named);
    const QString parent = folder("Schule");
    d.folder(parent);
    QTest::mouseClick(w->AuswKomp11, Qt::LeftButton);
    EXPECT_EQ(PfadPoP, parent + "/PoP-Themen");
    EXPECT_EQ(w->PfadPoP11->toPlainText(), parent + "/PoP-Themen");
    d.folder(parent); // the same parent again: same path, nothing new
    QTest::mouseClick(w->AuswKomp11, Qt::LeftButton);
    EXPECT_EQ(PfadPoP, parent + "/PoP-Themen");
    EXPECT_EQ(QDir(parent).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList({"PoP-Themen"}));
}

TEST_F(PfaddatenTest, TheLockIsTakenOverOnlyWithAChoice)
{
    // The click changes the box only. pref follows with the next folder chosen, in whichever row
    // that is.
    QTest::mouseClick(w->CheckBox1, Qt::LeftButton);
    ASSERT_TRUE(w->CheckBox1->isChecked());
    EXPECT_FALSE(pref);
    ScriptedDialogs d;
    d.folder(folder("Hj"));
    QTest::mouseClick(w->AuswHJ, Qt::LeftButton);
    EXPECT_TRUE(pref);
    EXPECT_TRUE(prefs().contains("#Pref nein\n"));
    // Locked, a choice here is still written.
    const QString next = folder("Hj2");
    d.folder(next);
    QTest::mouseClick(w->AuswHJ, Qt::LeftButton);
    EXPECT_TRUE(prefs().contains("#PfadHj " + next + "\n"));
    QTest::mouseClick(w->CheckBox1, Qt::LeftButton);
    d.folder(next);
    QTest::mouseClick(w->AuswHJ, Qt::LeftButton);
    EXPECT_FALSE(pref);
    EXPECT_TRUE(prefs().contains("#Pref ja\n"));
}

TEST_F(PfaddatenTest, TypedTextIsNotStoredAndTheExitButtonCloses)
{
    w->PfadNoten1->setFocus();
    QTest::keyClicks(w->PfadNoten1, "/getippt");
    EXPECT_EQ(PfadNoten, "/alt/SEK I");
    QTest::mouseClick(w->Ausgang11, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Pfaddaten::exists());
    Pfaddaten* again = Pfaddaten::instance();
    // The new window shows the setting again, so the typed text was never more than text in the
    // old field.
    EXPECT_EQ(again->PfadNoten1->toPlainText(), "/alt/SEK I");
    EXPECT_FALSE(QFileInfo::exists(path("Zelmarant.pref")));
}

TEST_F(PfaddatenTest, ExitButtonStaysBottomRightOnResize)
{
    w->resize(929, 803);
    // The button keeps its distance to the right and lower edge: 929 - 890 = 39 and 803 - 761 =
    // 42.
    EXPECT_EQ(w->Ausgang11->pos(), QPoint(890, 761));
    EXPECT_EQ(w->CheckBox1->pos(), QPoint(35, 656));
}

TEST_F(PfaddatenTest, Screenshot)
{
    PfadKomp = "/home/lehrer/Schule/Kompetenzen";
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The old window has been deleted, so w must be set again before it is used, here and in
    // TearDown.
    w = Pfaddaten::instance();
    w->show();
    EXPECT_TRUE(saveShot(w->grab(), "app/Pfaddaten.png"));
}
