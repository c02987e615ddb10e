// The list search by teacher abbreviation and the double-clicks on found lists.
#include "StartTestEnv.h"

#include "core/ShownCourse.h"
#include "platform/Grid.h"
#include "platform/KeyState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSet>

namespace {

// Searches a real folder tree for lists with a teacher's abbreviation and opens found lists by
// double-click. A search starts from a key or a button, scans below PfadStandard and fills
// Listbox1 with course lists or Listbox2 with exam lists, path in column 0 and name in column 1. A
// double-click takes the selected row, chooses the window by the start of the name and, if the
// folder is in order, hands the file over. canonicalPaths() resolves links, so a result does not
// depend on which name of a linked file was found.
QSet<QString> canonicalPaths(Grid* g)
{
    QSet<QString> s;
    for (int r = 0; r < g->RowCount(); ++r)
        s.insert(QFileInfo(g->Cell(r, 0)).canonicalFilePath());
    return s;
}

// Shown names in sorted order, since the order of the scan is left open. Unlike the set above, the
// list keeps duplicates, so a row found twice is noticed.
QStringList names(Grid* g)
{
    QStringList n;
    for (int r = 0; r < g->RowCount(); ++r)
        n << g->Cell(r, 1);
    n.sort();
    return n;
}

} // namespace

// Builds a tree in which names for "Mü" differ in prefix, folder and brackets, with one link that
// loops and one that repeats a file. Four of the files are course lists for "Mü"; the others have
// to be passed over by the course search.
class ListSearchTest : public StartWindowTest {
protected:
    void SetUp() override
    {
        StartWindowTest::SetUp();
        root = folder("Listen");
        for (const char* f :
             {"Listen/09a Mathe (Mü).txt", "Listen/A1-09a Mathe (Mü).txt", "Listen/H-09a Mathe (Mü).txt",
              "Listen/sub/S2 Physik (Mü).bin", "Listen/sub/Pr-10b Mathe (Mü).txt",
              "Listen/sub/schrAbi-S4 Physik (Mü).txt", "Listen/sub/.Sx (Mü).txt",
              "Listen/sub/VS_x (Mü).txt", "Listen/Kurs (Mü)/Vorstufe Deutsch.txt",
              "Listen/09b Englisch (Ab).txt", "Listen/09c Mathe Mü.txt",
              "Listen/sub/deeper/Bew-09a Mathe (Mü).txt"})
            writeFile(QString::fromUtf8(f), "x");
        // A link back up (a loop) and a second name for a file already in the tree.
        EXPECT_TRUE(QFile::link(root, root + "/sub/deeper/loop"));
        EXPECT_TRUE(QFile::link(root + "/09a Mathe (Mü).txt", root + "/sub/Kopie (Mü).txt"));
        globalsModule::PfadStandard = root;
    }

    // Canonical like the entries of canonicalPaths(). The file must exist, as Qt gives an empty
    // string for a missing one.
    QString file(const QString& rel) const { return QFileInfo(path(rel)).canonicalFilePath(); }

    QString root;
};

TEST_F(ListSearchTest, ReturnSearchesCourseListsThroughALinkLoop)
{
    Startfenster* w = window();
    QApplication::setActiveWindow(w);
    w->ui.L_Name1->setFocus();
    // Entered in lower case and, with the key below, with blanks on both sides: the blanks are cut
    // off, the heading shows the rest, and case does not matter when it is compared with "(Mü)".
    w->ui.L_Name1->setText(QString::fromUtf8(" mü"));
    QTest::keyClicks(w->ui.L_Name1, " ");
    QTest::keyClick(w->ui.L_Name1, Qt::Key_Return);

    Grid* lb = w->ui.Listbox1;
    EXPECT_EQ(lb->heading(1), QString::fromUtf8("Kurslisten: mü"));
    // Test lists, half-year and exam lists, names with "." or "_" early and other
    // abbreviations are left out; the linked file is listed once; the loop ends.
    EXPECT_EQ(canonicalPaths(lb),
              (QSet<QString>{file("Listen/09a Mathe (Mü).txt"), file("Listen/sub/S2 Physik (Mü).bin"),
                             file("Listen/Kurs (Mü)/Vorstufe Deutsch.txt"),
                             file("Listen/sub/deeper/Bew-09a Mathe (Mü).txt")}));
    // The set above would hide a file listed under both of its names; the row count does not.
    // "Kurs (Mü)/Vorstufe Deutsch.txt" counts through its folder name, while "09c Mathe Mü.txt"
    // has no brackets and is left out.
    EXPECT_EQ(lb->RowCount(), 4);
    for (int r = 0; r < lb->RowCount(); ++r)
        EXPECT_TRUE(QFileInfo(lb->Cell(r, 0)).isFile()) << lb->Cell(r, 0).toStdString();
    EXPECT_EQ(lb->ListIndex(), -1);
}

TEST_F(ListSearchTest, KeypadEnterAndReturnInTheOtherFieldSearchCourseLists)
{
    Startfenster* w = window();
    QApplication::setActiveWindow(w);
    w->ui.L_Name1->setText(QString::fromUtf8("Mü"));
    w->ui.L_NamePr2->setText("Ab");
    w->ui.L_NamePr2->setFocus();
    // Pressed in the exam field, the key still searches course lists with the text of L_Name1:
    // "Mü" gives 4 rows, "Ab" would give 1.
    QTest::keyClick(w->ui.L_NamePr2, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(w->ui.Listbox1->RowCount(), 4);
    EXPECT_EQ(w->ui.Listbox2->RowCount(), 0);
    EXPECT_EQ(w->ui.L_NamePr2->text(), "Ab"); // the key went on to the field

    w->PushButton1_Action(); // "Neu" empties both
    w->ui.L_Name1->setText("Ab");
    QTest::keyClick(w->ui.Listbox2, Qt::Key_Return);
    EXPECT_EQ(names(w->ui.Listbox1), QStringList{"09b Englisch (Ab).txt"});

    // Any key while the keypad's Enter is held down.
    w->ui.Listbox1->DeleteAllRows();
    KeyState::setDown(Qt::Key_Enter, true);
    QTest::keyClick(w->ui.L_Name1, 'x');
    KeyState::setDown(Qt::Key_Enter, false);
    // One row is the result for "Ab": the search runs before the x reaches the field.
    EXPECT_EQ(w->ui.Listbox1->RowCount(), 1);
    EXPECT_EQ(w->ui.L_Name1->text(), "Abx"); // the key handler consumes nothing
}

TEST_F(ListSearchTest, ExamListSearchesFillTheSecondList)
{
    ScriptedDialogs d;
    Startfenster* w = window();
    w->ui.L_NamePr2->setText(QString::fromUtf8("Mü"));
    w->ui.SuchPrSEKI->click();
    EXPECT_EQ(names(w->ui.Listbox2), QStringList{"Pr-10b Mathe (Mü).txt"});
    EXPECT_EQ(w->ui.Listbox2->heading(1), QString::fromUtf8("Prüf.listen: Mü"));
    w->ui.SuchPrAbi->click();
    // The second search replaces the rows of the first; both use the same list and the same field.
    EXPECT_EQ(names(w->ui.Listbox2), QStringList{"schrAbi-S4 Physik (Mü).txt"});
    EXPECT_EQ(w->ui.Listbox1->RowCount(), 0);
    EXPECT_TRUE(d.transcript.isEmpty());
}

TEST_F(ListSearchTest, MessagesOfTheSearch)
{
    Startfenster* w = window();
    w->ui.Listbox1->AddRow(QStringList{"/old", "old"});
    {
        // An empty (or blank) abbreviation: the list keeps its rows.
        ScriptedDialogs d;
        d.message("Bitte das Kürzel eingeben");
        w->ui.L_Name1->setText("   ");
        QTest::keyClick(w->ui.L_Name1, Qt::Key_Return);
        EXPECT_EQ(w->ui.Listbox1->RowCount(), 1);
    }
    {
        // Files below the root, none fitting: empty list and no message.
        ScriptedDialogs d;
        w->ui.L_Name1->setText("Zz");
        w->ui.SuchListe->click();
        EXPECT_EQ(w->ui.Listbox1->RowCount(), 0);
        EXPECT_EQ(w->ui.Listbox1->heading(1), "Kurslisten: Zz");
        EXPECT_TRUE(d.transcript.isEmpty());
    }
    {
        // No file at all below the root.
        ScriptedDialogs d;
        d.message("Keine Kursliste gefunden. ");
        // The message depends on whether the scan meets a file at all, not on whether one fits,
        // hence an empty folder.
        globalsModule::PfadStandard = folder("leer");
        w->ui.SuchListe->click();
    }
    {
        // The buttons test the standard folder first; the list keeps its rows.
        ScriptedDialogs d;
        d.message("Der Pfad zu den Listen ist dem Programm nicht bekannt");
        w->ui.Listbox2->AddRow(QStringList{"/old", "old"});
        globalsModule::PfadStandard.clear();
        w->ui.L_NamePr2->setText("Ab");
        w->ui.SuchPrSEKI->click();
        EXPECT_EQ(w->ui.Listbox2->RowCount(), 1);
    }
    {
        // The keyboard search tests no folder: a missing standard folder finds nothing.
        ScriptedDialogs d;
        d.message("Keine Kursliste gefunden. ");
        globalsModule::PfadStandard = path("fehlt");
        w->ui.L_Name1->setText("Ab");
        // The heading changes, which shows that the search ran without a folder test. The same
        // missing folder would stop a button with a message about the folder.
        QTest::keyClick(w->ui.L_Name1, Qt::Key_Return);
        EXPECT_EQ(w->ui.Listbox1->heading(1), "Kurslisten: Ab");
    }
}

TEST_F(ListSearchTest, PathsDifferingOnlyInCaseCountOnce)
{
    writeFile("Listen/Neu/S1 Chemie (Cd).txt", "x");
    writeFile("Listen/neu/s1 chemie (cd).txt", "x");
    Startfenster* w = window();
    w->ui.L_Name1->setText("CD");
    w->ui.SuchListe->click();
    EXPECT_EQ(w->ui.Listbox1->RowCount(), 1);
    // The work table holds every file name of the scan, the second name of a file too; the
    // loop adds nothing.
    EXPECT_EQ(w->Daten[0][0], "15");
}

TEST_F(ListSearchTest, ALinkThatIsPassedOverHidesNoFile)
{
    // Beside a course list, a second name for it that the name test passes over and that the
    // scan meets first.
    const QString real = writeFile(QString::fromUtf8("Andere/09a Mathe (Qz).txt"), "x");
    // The name test has to come before the check for files already met. If ".alt (Qz).txt" were
    // noted as the file first and then rejected, its real name would be taken for a duplicate and
    // the list would be missing.
    ASSERT_TRUE(QFile::link(real, path("Andere/.alt (Qz).txt")));
    ASSERT_TRUE(QFile::link(real, path("Andere/A1-alt (Qz).txt")));
    globalsModule::PfadStandard = path("Andere");
    Startfenster* w = window();
    w->ui.L_Name1->setText("Qz");
    w->ui.SuchListe->click();
    EXPECT_EQ(names(w->ui.Listbox1), QStringList{"09a Mathe (Qz).txt"});
}

// Double-clicks on found lists.

class FoundListTest : public StartWindowTest {
protected:
    void SetUp() override
    {
        StartWindowTest::SetUp();
        globalsModule::PfadNoten = folder("SekI");
        globalsModule::PfadNotenSEKII = folder("SekII");
        globalsModule::PfadPruefnoten = folder("Pruef");
        globalsModule::PfadAbitur = folder("Abi");
        // A Sek II course, hence SEKI false in expectUnchanged(). A double-click that goes wrong
        // must leave both size and level as they are.
        m_loaded = loadCourse(false);
    }
    void expectUnchanged()
    {
        EXPECT_EQ(globalsModule::KGroesse, m_loaded);
        EXPECT_FALSE(globalsModule::SEKI);
    }
    int m_loaded = 0;
    // A found row: the list is there (a list gone since is said so, and nothing opens).
    QString found(const QString& name)
    {
        const QString p = folder("k") + "/" + name;
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return p;
    }
    void choose(Grid* g, const QString& name)
    {
        g->DeleteAllRows();
        g->AddRow(QStringList{found(name), name});
        g->setListIndex(0);
    }
};

TEST_F(FoundListTest, EachKindOfListOpensItsWindowWithTheFile)
{
    // The start of the name decides: "09a" is SEKI, "S2" and "s3" go to NotenStudienst in either
    // case, "VS", "Bew-" and a grade without its leading zero to NotenVorstufe. In the second list
    // "Pr-" and "schrAbi-" part the two exam windows.
    const struct {
        int list;
        const char* name;
        const char* window;
        bool seki;
    } table[] = {
        {1, "09a Mathe (Mü).txt", "NotenSEKI", true},
        {1, "S2 Physik (Mü).bin", "NotenStudienst", false},
        {1, "s3 Physik (Mü).bin", "NotenStudienst", false},
        {1, "VS Deutsch (Mü).txt", "NotenVorstufe", false},
        {1, "Bew-09a Mathe (Mü).txt", "NotenVorstufe", false},
        {1, "9a Mathe (Mü).txt", "NotenVorstufe", false},
        {2, "Pr-10b Mathe (Mü).txt", "NotenPrufungenSEKI", true},
        {2, "schrAbi-S4 Physik (Mü).txt", "NotenschrAbitur", false},
    };
    Startfenster* w = window();
    for (const auto& row : table) {
        // Registered anew for each row, so the counters start at 0; the check that no other window
        // opened depends on it.
        addAllWindows();
        // The loaded course has the opposite level. For "09a" (seki true) a Sek II course is
        // loaded and the window has to meet SEKI false: the double-click itself does not switch
        // the level.
        loadCourse(!row.seki);
        const QString name = QString::fromUtf8(row.name);
        Grid* g = row.list == 1 ? w->ui.Listbox1 : w->ui.Listbox2;
        choose(g, name);
        const int loaded = globalsModule::KGroesse;
        const quint64 before = ShownCourse::stand();
        if (row.list == 1)
            w->Listbox1_DoubleClick();
        else
            w->Listbox2_DoubleClick();
        RecordedWindow& rec = *windows[QString::fromLatin1(row.window)];
        EXPECT_EQ(rec.files, QStringList{found(name)}) << row.name;
        // the window reads the list itself: the course loaded stays until it does
        EXPECT_EQ(rec.kGroesse, loaded) << row.name;
        EXPECT_EQ(rec.seki, !row.seki) << row.name;
        EXPECT_EQ(ShownCourse::stand(), before) << row.name;
        for (auto& [n, other] : windows) {
            if (n != QString::fromLatin1(row.window)) {
                EXPECT_EQ(other->opens, 0) << row.name << " opened " << n.toStdString();
            }
        }
        // Closed before the next row, since a window still open would refuse the list with a
        // message. NotenVorstufe, for one, has three rows.
        for (auto& [n, other] : windows)
            delete other->widget.data();
    }
}

TEST_F(FoundListTest, RealDoubleClickOnARow)
{
    RecordedWindow& seki = addWindow("NotenSEKI");
    Startfenster* w = window();
    choose(w->ui.Listbox1, "09a Mathe (Mü).txt");
    w->ui.Listbox1->setListIndex(-1);
    QApplication::processEvents();
    // Column 1, because column 0 has no width and so no place to click.
    const QRect r = w->ui.Listbox1->visualRect(w->ui.Listbox1->model()->index(0, 1));
    QTest::mouseClick(w->ui.Listbox1->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(w->ui.Listbox1->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(seki.files.size(), 1);
}

TEST_F(FoundListTest, NothingSelectedDoesNothing)
{
    addAllWindows();
    Startfenster* w = window();
    w->ui.Listbox1->AddRow(QStringList{"/k/09a (Mü).txt", "09a (Mü).txt"});
    w->Listbox1_DoubleClick();
    w->Listbox2_DoubleClick();
    expectUnchanged();
    for (auto& [n, rec] : windows)
        EXPECT_EQ(rec->opens, 0);
}

TEST_F(FoundListTest, WindowNotBuiltYetOnlySaysSo)
{
    ScriptedDialogs d;
    // addAllWindows() is not called here, so the registry has no NotenSEKI.
    d.message("gibt es in diesem Programm noch nicht");
    Startfenster* w = window();
    choose(w->ui.Listbox1, "09a Mathe (Mü).txt");
    w->Listbox1_DoubleClick();
    expectUnchanged();
}

TEST_F(FoundListTest, WindowAlreadyOpenMustBeClosedFirst)
{
    RecordedWindow& stud = addWindow("NotenStudienst");
    WindowRegistry::open("NotenStudienst");
    // Set back to 0, so that an open by the double-click alone would show.
    stud.opens = 0;
    ScriptedDialogs d;
    d.message("Bitte schließen Sie es zuerst");
    Startfenster* w = window();
    choose(w->ui.Listbox1, "S2 Physik (Mü).bin");
    w->Listbox1_DoubleClick();
    expectUnchanged();
    EXPECT_EQ(stud.opens, 0);
    EXPECT_TRUE(stud.files.isEmpty());
}

TEST_F(FoundListTest, FailedFolderTestChangesNothing)
{
    addAllWindows();
    Startfenster* w = window();
    {
        ScriptedDialogs d;
        d.message("Der Pfad zu den Listen ist dem Programm nicht bekannt");
        globalsModule::PfadNoten.clear();
        choose(w->ui.Listbox1, "09a Mathe (Mü).txt");
        w->Listbox1_DoubleClick();
        expectUnchanged();
    }
    {
        // The written Abitur adds its three-line message.
        ScriptedDialogs d;
        // First the general folder message, then the one added for the written Abitur.
        d.message("Der Ordner mit den Listen existiert nicht");
        d.message("Bitte zuerst den Pfad zum Ordner mit den Prüfungslisten festlegen. \n"
                  "Im Hauptmenü unter 'Einstellungen' oder im Startfenster unter 'Pfade zu den Listen'.\n"
                  "In diesem Ordner muss sich auch die Textdatei 'Abituraufgaben 20XX.txt' befinden.");
        globalsModule::PfadAbitur = path("fehlt");
        choose(w->ui.Listbox2, "schrAbi-S4 Physik (Mü).txt");
        w->Listbox2_DoubleClick();
        expectUnchanged();
    }
    for (auto& [n, rec] : windows)
        EXPECT_EQ(rec->opens, 0) << n.toStdString();
}

TEST_F(StartWindowTest, ListeAuswaehlenShowsTheStandardFolderInTheListBrowser)
{
    RecordedWindow& browser = addWindow("WindowOrdner");
    globalsModule::PfadStandard = folder("Listen");
    const int loaded = loadCourse(false);
    Startfenster* w = window();
    w->ui.SuchListe1->click();
    EXPECT_EQ(browser.opens, 1);
    EXPECT_EQ(browser.files, QStringList{path("Listen")}); // the browser is opened on it
    EXPECT_EQ(globalsModule::KGroesse, loaded);
}
