// First start, the folder settings, a course typed, saved, found and reopened.
#include "E2EEnv.h"

#include "start/Pfaddaten.h"
#include "controls/DirViewList.h"
#include "controls/ListBrowser.h"
#include "core/Cipher.h"
#include "platform/Grid.h"
#include "platform/WindowRegistry.h"
#include "reportgrades/NotenSEKI.h"
#include "reportgrades/NotenVorstufe.h"

#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// A SEK I course as a teacher types it.
struct Student {
    const char *nam, *vornam, *kls, *tut;
};
// The four rows cover the combinations of class and tutor: both, class only, neither, both again.
// Umlauts and ß are included, so the strings must go through fromUtf8. The names are deliberately
// not in alphabetical order; the saved file has to keep the order typed.
const Student kStudents[] = {{"Meier", "Anna", "7a", "Mü"},
                             {"Özdemir", "Jan", "7b", ""},
                             {"Celik", "Ece", "", ""},
                             {"Weiß", "Jörg", "7a", "Ra"}};
const char* kFileName = "071-WP2 Mat 2 (Xy).txt";

// Fills the editor through its controls. The menu choices are positions, not values: position 3 of
// KlassStuf is class 7, and the weekdays count from 0, so 0 is "Mo" and 3 is "Do". expectCourse()
// checks the same values and must be changed together with these.
void typeCourse(KursDaten* w)
{
    w->ui.KlassStuf->choose(3); // 7
    w->ui.schulf->choose(1);    // Gy
    w->ui.Hj->choose(1);
    w->ui.Fach1->choose(2);    // Mat
    w->ui.Kursart1->choose(5); // WP2
    w->ui.Kursnr1->choose(2);
    typeText(w->ui.LKuerzel, "Xy");
    typeText(w->ui.LName, "Frau Xy");
    typeText(w->ui.Wostu, "3");
    w->ui.Tag1Menu->choose(0);
    typeText(w->ui.Stund1, "2");
    w->ui.Tag2Menu->choose(3);
    typeText(w->ui.Stund2, "1");
    typeText(w->ui.Schule, "ABC");
    int r = 0;
    for (const Student& s : kStudents) {
        typeText(w->ui.nam[r], QString::fromUtf8(s.nam));
        typeText(w->ui.vornam[r], QString::fromUtf8(s.vornam));
        typeText(w->ui.kls[r], QString::fromUtf8(s.kls));
        typeText(w->ui.tut[r], QString::fromUtf8(s.tut));
        ++r;
    }
}

void expectCourse(KursDaten* w, const char* how)
{
    // Adds the caller's label to each failure below, since the same checks run for the current
    // course, the plain import and the enciphered import.
    SCOPED_TRACE(how);
    EXPECT_EQ(w->ui.schulf->caption(), "Gy");
    EXPECT_EQ(w->ui.KlassStuf->caption(), "7");
    EXPECT_EQ(w->ui.Hj->caption(), "1");
    EXPECT_EQ(w->ui.Fach1->caption(), "Mat: Mathematik");
    EXPECT_EQ(w->ui.Kursart1->caption(), "WP2");
    EXPECT_EQ(w->ui.Kursnr1->caption(), "2");
    EXPECT_EQ(w->ui.LKuerzel->text(), "Xy");
    EXPECT_EQ(w->ui.LName->text(), "Frau Xy");
    EXPECT_EQ(w->ui.Wostu->text(), "3");
    EXPECT_EQ(w->ui.Tag1Menu->caption(), "Mo");
    EXPECT_EQ(w->ui.Stund1->text(), "2");
    EXPECT_EQ(w->ui.Tag2Menu->caption(), "Do");
    EXPECT_EQ(w->ui.Stund2->text(), "1");
    EXPECT_EQ(w->ui.Schule->text(), "ABC");
    int r = 0;
    for (const Student& s : kStudents) {
        EXPECT_EQ(w->ui.nam[r]->text(), QString::fromUtf8(s.nam)) << r;
        EXPECT_EQ(w->ui.vornam[r]->text(), QString::fromUtf8(s.vornam)) << r;
        EXPECT_EQ(w->ui.kls[r]->text(), QString::fromUtf8(s.kls)) << r;
        EXPECT_EQ(w->ui.tut[r]->text(), QString::fromUtf8(s.tut)) << r;
        ++r;
    }
    // The row after the last student must be blank, or a longer list shown earlier would have left
    // names behind.
    EXPECT_EQ(w->ui.nam[r]->text(), "");
    // sicher() is true while nothing is unsaved: it turns false after typing and true again after
    // saving, so merely filling the editor must not count as a change.
    EXPECT_TRUE(w->sicher());
}

QString prefValue(const QByteArray& prefs, const QString& key)
{
    for (const QString& line : QString::fromUtf8(prefs).split('\n'))
        if (line.startsWith(key + " "))
            return line.mid(key.size() + 1);
    // Differs from an empty value, so a missing key and a key without a value can be told apart.
    return "<none>";
}

// Finds the first row whose column 0 equals the name exactly, or -1. Expanding a folder inserts
// rows, so a number found before that may no longer fit.
int rowOf(DirViewList* l, const QString& name)
{
    for (int r = 0; r < l->RowCount(); ++r)
        if (l->Cell(r, 0) == name)
            return r;
    return -1;
}

void doubleClickRow(Grid* g, int row, int col)
{
    // Pending layout work has to finish first, or the rectangle taken below could be out of date.
    QApplication::processEvents();
    // visualRect gives no usable rectangle for a cell scrolled out of view.
    g->scrollTo(g->model()->index(row, col));
    const QRect r = g->visualRect(g->model()->index(row, col));
    // visualRect is in viewport coordinates, so the mouse events go to the viewport and not to the
    // grid itself.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, r.center());
}

} // namespace

TEST_F(E2ETest, FirstStartInAnEmptyFolder)
{
    Startfenster* s = startProgram();
    ASSERT_TRUE(s);
    EXPECT_TRUE(QFileInfo::exists(path("Zelmarant.pref")));
    // On the first start the standard folder in the preferences is the program folder itself.
    EXPECT_EQ(prefValue(readFile("Zelmarant.pref"), "#PfadStandard"), dir());
    EXPECT_TRUE(QFileInfo(path("KursFehlzeiten.rbd")).size() > 0);
    EXPECT_TRUE(App::fehlok);
    // First start must not bring up any further window.
    EXPECT_EQ(visibleWindows(), QStringList{"Startfenster"});

    // A button is enabled exactly when its window exists in the program.
    const struct {
        QWidget* button;
        const char* window;
        bool on;
    } buttons[] = {
        {s->ui.Bearbeiten, "KursDaten", true},        {s->ui.BerProgn11, "Pfaddaten", true},
        {s->ui.SuchListe1, "WindowOrdner", true},     {s->ui.BerProgn, "NotenHalbjahr", true},
        {s->ui.EingabVers, "FehlzeitenEingabe", true}, {s->ui.ZensImport, "NoteArbeit", true},
        {s->ui.DruPrognose1, "Liste", true},
        {s->ui.DruSpiegel1, "FehlzeitenDrucken", true}, {s->ui.EingabVers1, "DatenKalender", true},
        {s->ui.DruKompetnz13, "NotenStudienst", true}, {s->ui.DruSEKIlang, "NotenSEKI", true},
        {s->ui.DruKompetnz1312, "NotenVorstufe", true},
        {s->ui.DruKompetnz131, "NotenschrAbitur", true},
        {s->ui.DruKompetnz1311, "NotenPrufungenSEKI", true},
        {s->ui.DruKompetnz11, "Kompetenzen", true},
    };
    for (const auto& b : buttons) {
        // Registry and button are compared with the same flag, so a button enabled without a
        // window fails, and so does a window whose button stays off.
        EXPECT_EQ(WindowRegistry::has(b.window), b.on) << b.window;
        EXPECT_EQ(b.button->isEnabled(), b.on) << b.window;
    }
    // The phone chain exists, and its button waits for a course.
    EXPECT_TRUE(WindowRegistry::has("Telefonkette"));
    EXPECT_FALSE(s->ui.Mitteilng->isEnabled());
    // The search buttons, "Neu" and "Ende" always work.
    for (QWidget* b : {static_cast<QWidget*>(s->ui.SuchListe), static_cast<QWidget*>(s->ui.PushButton1),
                       static_cast<QWidget*>(s->ui.PushButton2)})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();

    // The menu items into the same windows follow the same rule.
    const struct {
        const char* item;
        bool on;
    } items[] = {{"Dateneingabe", true}, {"Pfade", true},          {"HilfeKalender", true},
                 {"FileQuit", true},     {"NotenJahrVers", true}, {"Noten_2", true},
                 {"NotenArbeit", true}, {"kompet", true},         {"Fehlzeiteneingabe1", true},
                 {"NoteneingabeNotenStudienstufe", true}, {"Reportdrucken", true},
                 {"NoteneingabeNotenStudienstufe0", true},
                 {"InfoSchule", false}};
    // "InfoSchule" is the one item expected to be off; the assertion on the pointer catches a
    // renamed item before it is used.
    for (const auto& i : items) {
        QAction* a = MenuBar1::instance().item(i.item);
        ASSERT_TRUE(a) << i.item;
        EXPECT_EQ(a->isEnabled(), i.on) << i.item;
    }
    shot(s, "start-window");
}

TEST_F(E2ETest, CourseTypedSavedFoundAndReopened)
{
    // The steps build on each other: the folder set here is where the course is saved, the saved
    // file is what search and browser find, and its bytes are what the later imports are compared
    // with.
    Startfenster* s = startProgram();
    ASSERT_TRUE(s);
    const QString seki = path("Listen/SEK I");
    ASSERT_TRUE(QDir().mkpath(seki));

    // Folder settings: the SEK I list folder.
    click(s->ui.BerProgn11);
    ASSERT_TRUE(Pfaddaten::exists());
    Pfaddaten* p = Pfaddaten::instance();
    ASSERT_TRUE(p->isVisible());
    shot(p, "folder-settings");
    {
        ScriptedDialogs d;
        d.folder(seki);
        click(p->ui.AuswahlNoten);
    }
    // The choice must arrive in three places: the field on screen, the global used by the program
    // and the preferences file, which is written at once and not only on closing.
    EXPECT_EQ(p->ui.PfadNoten1->toPlainText(), seki);
    EXPECT_EQ(gm::PfadNoten, seki);
    EXPECT_EQ(prefValue(readFile("Zelmarant.pref"), "#PfadNoten"), seki);
    click(p->ui.Ausgang11);
    QApplication::processEvents();
    // Either outcome is accepted, a window destroyed or one only hidden.
    EXPECT_FALSE(Pfaddaten::exists() && Pfaddaten::instance()->isVisible());

    // The course editor from the start window; a course typed in and saved.
    click(s->ui.Bearbeiten);
    KursDaten* w = KursDaten::existing();
    ASSERT_TRUE(w && w->isVisible());
    typeCourse(w);
    // Typing alone must flag the course as unsaved; the save below clears it.
    EXPECT_FALSE(w->sicher());
    shot(w, "course-editor-typed");
    const QString file = seki + "/" + kFileName;
    {
        ScriptedDialogs d;
        d.saveFile(file, "Sichern Sie die Datei");
        click(w->ui.export_);
        EXPECT_TRUE(d.transcript.join("|").contains(kFileName)) << d.transcript.join("|").toStdString();
    }
    EXPECT_TRUE(w->sicher());
    const QByteArray saved = readFile("Listen/SEK I/" + QString(kFileName));
    // Each student line ends with 28 separators for fields that are still empty, so the number of
    // columns stays the same before any grade exists.
    const QString empty28 = QString(";").repeated(28);
    // Subject and course number merge into "Mathematik 2", and 2 typed for Monday becomes "Mo 1/2"
    // while 1 for Thursday is "Do 1". The tutor goes in brackets after the class, and the brackets
    // are left out when there is none, as in "7b".
    EXPECT_EQ(QString::fromUtf8(saved),
              "Gy;1;Klasse 7;WP2;0;Mathematik 2;Frau Xy;3;Mo 1/2,Do 1;0;;;;;;;;;ABC\n"
                  + QString::fromUtf8("Meier, Anna;7a (Mü)") + empty28 + "\n"
                  + QString::fromUtf8("Özdemir, Jan;7b") + empty28 + "\n" + "Celik, Ece;"
                  + empty28 + "\n" + QString::fromUtf8("Weiß, Jörg;7a (Ra)") + empty28 + "\n");
    click(w->ui.Ausgang11);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(KursDaten::existing() && KursDaten::existing()->isVisible());

    // The list search by the teacher's abbreviation finds it.
    typeText(s->ui.L_Name1, "Xy");
    {
        ScriptedDialogs d;
        QTest::keyClick(s->ui.L_Name1, Qt::Key_Return);
        EXPECT_TRUE(d.messages().isEmpty()) << d.transcript.join(" / ").toStdString();
    }
    ASSERT_EQ(s->ui.Listbox1->RowCount(), 1);
    EXPECT_EQ(s->ui.Listbox1->Cell(0, 1), kFileName);
    // Canonical paths are compared because the same file may be spelled with a link or another
    // form of its folder.
    EXPECT_EQ(QFileInfo(s->ui.Listbox1->Cell(0, 0)).canonicalFilePath(),
              QFileInfo(file).canonicalFilePath());
    shot(s, "start-window-found");
    // Opening a list for grades must not disturb this global; it is compared after both ways of
    // opening.
    const int kBefore = gm::KGroesse;
    // Its window (SEK I report grades) opens with the list found.
    auto expectSekiOpenAndClose = [&](const char* how) {
        ASSERT_TRUE(NotenSEKI::exists()) << how;
        NotenSEKI* n = NotenSEKI::existing();
        EXPECT_TRUE(n->isVisible()) << how;
        EXPECT_EQ(QFileInfo(n->datei()).canonicalFilePath(), QFileInfo(file).canonicalFilePath()) << how;
        // One row for each entry of kStudents, the first still the first one typed.
        ASSERT_EQ(n->ui.Listb->rowCount(), 4) << how;
        EXPECT_EQ(n->ui.Listb->text(0, 0), "Meier, Anna") << how;
        EXPECT_TRUE(n->sicher()) << how;
        n->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(NotenSEKI::exists()) << how;
    };
    {
        ScriptedDialogs d;
        // The double-click goes to column 1, the file name; column 0 holds the full path.
        doubleClickRow(s->ui.Listbox1, 0, 1);
        EXPECT_TRUE(d.messages().isEmpty()) << d.transcript.join(" / ").toStdString();
    }
    expectSekiOpenAndClose("start window");
    EXPECT_EQ(gm::KGroesse, kBefore);

    // The list browser from the start window: the same file, the same answer.
    click(s->ui.SuchListe1);
    ASSERT_TRUE(ListBrowser::exists());
    ListBrowser* o = ListBrowser::instance();
    ASSERT_TRUE(o->isVisible());
    DirViewList* l = o->ui.DirView1;
    ASSERT_GE(l->RowCount(), 1);
    // A folder's content has rows only once it is expanded, so the tree is opened level by level
    // and each name is looked up after its parent.
    l->setExpanded(0, true);
    int listen = rowOf(l, "Listen");
    ASSERT_GE(listen, 0);
    l->setExpanded(listen, true);
    int folder = rowOf(l, "SEK I");
    ASSERT_GE(folder, 0);
    l->setExpanded(folder, true);
    const int row = rowOf(l, kFileName);
    ASSERT_GE(row, 0);
    shot(o, "list-browser");
    {
        ScriptedDialogs d;
        doubleClickRow(l, row, 0);
        EXPECT_TRUE(d.messages().isEmpty()) << d.transcript.join(" / ").toStdString();
    }
    expectSekiOpenAndClose("list browser");
    EXPECT_EQ(gm::KGroesse, kBefore);
    if (ListBrowser::exists()) // the browser goes by itself once a list opened
        ListBrowser::existing()->close();

    // The editor again from the start window: filled from the current course the save left.
    click(s->ui.Bearbeiten);
    // Fetched again because the editor was closed above, and the old pointer may refer to a
    // destroyed window.
    w = KursDaten::existing();
    ASSERT_TRUE(w && w->isVisible());
    expectCourse(w, "current course");

    // Imported from the file: every field back; saved untouched: the same bytes.
    {
        ScriptedDialogs d;
        d.openFile(file, "Wählen Sie eine Kursliste");
        click(w->ui.Import1);
    }
    expectCourse(w, "imported plain");
    // Importing from the folder already set must leave that preference as it was.
    EXPECT_EQ(prefValue(readFile("Zelmarant.pref"), "#PfadNoten"), seki);
    {
        ScriptedDialogs d;
        d.saveFile(file);
        click(w->ui.export_);
        EXPECT_TRUE(d.transcript.join("|").contains(kFileName));
    }
    // Import followed by an untouched save must reproduce the file exactly, which shows that
    // neither direction loses or adds a field.
    EXPECT_EQ(readFile("Listen/SEK I/" + QString(kFileName)), saved);

    // The enciphered form of the same list reads into the same course; saving writes the plain
    // list again, byte for byte.
    const QString bin = seki + "/071-WP2 Mat 2 (Xy).bin";
    ASSERT_TRUE(gm::verschluesseln(QString::fromUtf8(saved), bin));
    // Makes sure the file really differs from the plain text; otherwise the import below would
    // prove nothing about reading the enciphered form.
    EXPECT_NE(readFile("Listen/SEK I/071-WP2 Mat 2 (Xy).bin"), saved);
    {
        ScriptedDialogs d;
        d.openFile(bin, "Wählen Sie eine Kursliste");
        click(w->ui.Import1);
        EXPECT_TRUE(d.messages().isEmpty()) << d.transcript.join(" / ").toStdString();
    }
    expectCourse(w, "imported enciphered");
    // With the plain file gone, the final comparison can only succeed if this save writes it
    // again.
    QFile::remove(file);
    {
        ScriptedDialogs d;
        d.saveFile(file);
        // Saving the plain list while a .bin of the same name lies beside it raises a question. It
        // is answered with "Abbruch", and the plain file must be written all the same.
        d.message("verschlüsselte Datei mit dem selben Namen gelöscht", "Abbruch");
        click(w->ui.export_);
        EXPECT_TRUE(d.transcript.join("|").contains(kFileName)) << d.transcript.join("|").toStdString();
    }
    EXPECT_EQ(readFile("Listen/SEK I/" + QString(kFileName)), saved);
    shot(w, "course-editor-reopened");
}

// ---- Vorstufe report grades: found list, start button, menu item ----------------------------

TEST_F(E2ETest, VorstufeListOpensFromTheSearchTheButtonAndTheMenu)
{
    Startfenster* s = startProgram();
    ASSERT_TRUE(s);
    const QString sek2 = path("Listen/SEK II");
    ASSERT_TRUE(QDir().mkpath(sek2));
    // Set directly here, without the settings window, so the search has the folder to look in.
    gm::PfadNotenSEKII = sek2;
    const QString file = sek2 + "/VS1-G Mat 1 (Xy).txt";
    writeFile("Listen/SEK II/VS1-G Mat 1 (Xy).txt",
              "Gy;1;VS1;G;0;Mathematik 1;Frau Xy;4;Mo 1/2;0;;;40:60;0;;;4/3;11;ABC\n"
              "Meier, Anna;VS (Mü);;2;;;10;;;;10;11;10;;;;;;;;;;;;;;;;;\n");
    // Runs after each of the three ways in. It also destroys the window, so a later pass can't be
    // satisfied by one left over from before.
    auto expectOpen = [&](const char* how) {
        ASSERT_TRUE(NotenVorstufe::exists()) << how;
        NotenVorstufe* n = NotenVorstufe::existing();
        EXPECT_TRUE(n->isVisible()) << how;
        ASSERT_EQ(n->ui.Listb->rowCount(), 1) << how;
        EXPECT_EQ(n->ui.Listb->text(0, 0), "Meier, Anna") << how;
        // Grid columns are not the file's field positions: counted from 0, field 11 of the student
        // line is "11", while grid column 11 shows "10".
        EXPECT_EQ(n->ui.Listb->text(0, 11), "10") << how;
        EXPECT_TRUE(n->sicher()) << how;
        n->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(NotenVorstufe::exists()) << how;
    };

    // A double-click on the list the search found.
    typeText(s->ui.L_Name1, "Xy");
    {
        ScriptedDialogs d;
        QTest::keyClick(s->ui.L_Name1, Qt::Key_Return);
    }
    ASSERT_EQ(s->ui.Listbox1->RowCount(), 1);
    {
        ScriptedDialogs d;
        doubleClickRow(s->ui.Listbox1, 0, 1);
        EXPECT_TRUE(d.messages().isEmpty()) << d.transcript.join(" / ").toStdString();
    }
    expectOpen("list search");

    // The start button always asks for the list.
    {
        ScriptedDialogs d;
        d.openFile(file, "Wählen Sie eine Kursliste");
        click(s->ui.DruKompetnz1312);
        // Nothing pending means the scripted file answer was used, so the dialog did appear
        // although a course was already loaded by the search.
        EXPECT_EQ(d.pending(), 0) << d.transcript.join(" / ").toStdString();
    }
    expectOpen("start button");

    // The menu item opens on the course loaded before, without a dialog.
    {
        // No answer is scripted, and the empty transcript below shows that no dialog came up. This
        // relies on the course loaded by the start button just before, so the order of these steps
        // matters.
        ScriptedDialogs d;
        QAction* a = MenuBar1::instance().item("NoteneingabeNotenStudienstufe0");
        ASSERT_TRUE(a);
        EXPECT_EQ(a->text(), "Zeugnisse: Noteneingabe Vorstufe");
        a->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(d.transcript.isEmpty()) << d.transcript.join(" / ").toStdString();
    }
    expectOpen("menu item");
}
