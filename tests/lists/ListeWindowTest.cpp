// The course-list window: opening, the student selection, the switches, the name import, the
// output buttons and the palette beside it.
#include "ListeTestEnv.h"

#include "controls/AutoButton.h"
#include "app/WindowHelpers.h"
#include "controls/ToggleSwitch.h"
#include "platform/ChoiceButton.h"
#include "platform/WindowRegistry.h"
#include "lists/Telefonkette.h"
#include "core/CourseLoad.h"
#include "support/GradeWindowTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

namespace
{

// A hidden widget fails here with its object name instead of taking a click that no user could
// make. ASSERT_TRUE leaves only this helper, so the calling test still runs on after such a
// failure.
void click(QWidget* w)
{
    ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5));
}

// Takes the first column in the order shown. Blank rows come back as empty strings, so a
// comparison checks the position of each student as well as the names.
QStringList rows(const Liste* w)
{
    QStringList out;
    for (int r = 0; r < w->ui.Listbox2->RowCount(); ++r)
        out << w->ui.Listbox2->Cell(r, 0);
    return out;
}

// Adds whole rows to the selection without clearing it first, so rows selected earlier in the test
// stay selected.
void selectRows(Liste* w, std::initializer_list<int> rs)
{
    for (int r : rs)
        w->ui.Listbox2->selectionModel()->select(w->ui.Listbox2->model()->index(r, 0),
            QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Texts a printout of the window draws on the recording surface.
QStringList drawn(Liste* w, int kind)
{
    RecordingSurface g(595, 842);
    // The factor is static state shared with the preview, which works at 1.75, so it is set for
    // each recording before anything is drawn.
    Drucken::factor = 1;
    Drucken::Texteigenschaft(g);
    // printout gives back a function that draws on the surface handed to it. The kind counts like
    // the list switches: 0 is the student list, 1 the labels, 2 the participant list. It is passed
    // directly, so no switch has to be on.
    w->printout(kind)(g);
    return g.texts();
}

} // namespace

class ListeWindow : public ListeTest
{
protected:
    // Five lines, of which the third and the fifth are blank. The blank one in the middle lets a
    // test tell a row of the list from the number of a student. Both calls write and load the
    // list, and the second load has the header and the students together.
    void sekiStudents()
    {
        // Without a teacher's name the window's caption falls back on the abbreviation in the file
        // name, here "Ab".
        sekiCourse(1, QString());
        setStudents({ "Berg, Ann;8a (Xyz)", "Celik, Ece;8b", ";", "Dorn, Ida;8c (Rab)", ";" });
    }
};

TEST_F(ListeWindow, OpensWithoutACourse)
{
    Liste* w = open();
    EXPECT_EQ(w->windowTitle(), "Listendruck");
    EXPECT_EQ(w->ui.KuNam->text(), "Kurs:");
    EXPECT_EQ(w->ui.Listbox2->RowCount(), 0);
    // This red marks a list without students; the same rectangle is white as soon as there are
    // some.
    EXPECT_EQ(ListeUi::fillColor(w->ui.Rectangle2), QColor(210, 6, 11));
    ASSERT_TRUE(Druckeinstellung::exists());
    EXPECT_TRUE(Druckeinstellung::instance()->isVisible());
    // No kind of list is chosen at the start, which is why showing or printing straight away only
    // brings a question.
    for (ToggleSwitch* b : w->ui.Radiobutton1)
        EXPECT_FALSE(b->Value());
    for (ToggleSwitch* b : w->ui.mitKlass) {
        EXPECT_FALSE(b->isVisible());
        EXPECT_FALSE(b->Value());
    }
    // the layout panel at the print size 10
    EXPECT_EQ(w->ui.Sbreite->text(), "133");
    EXPECT_EQ(w->ui.Spaltebr[0]->text(), "133");
    EXPECT_EQ(w->spalte[1], 31);
    EXPECT_EQ(w->spalte[9], 11);
    EXPECT_EQ(w->spalte[10], 140);
    // One to eight columns can be chosen. With one chosen, only the width and heading fields of
    // index 0 are in use, and those of index 1 to 7 stay hidden.
    EXPECT_EQ(w->ui.spalten11->count(), 8);
    EXPECT_EQ(w->ui.spalten11->currentText(), "1");
    for (int i = 1; i < 8; ++i) {
        EXPECT_FALSE(w->ui.Spaltebr[i]->isVisible()) << i;
        EXPECT_FALSE(w->ui.Ueberschr[i]->isVisible()) << i;
    }
    EXPECT_EQ(w->ui.PopCode->caption(), "UTF-8");
    EXPECT_EQ(w->ui.PopCode1->caption(), "Windows");
    EXPECT_EQ(w->ui.ListeDruck1->text(), "  Telefonkette");
    saveShot(w->grab(), "lists/liste-leer.png");
}

TEST_F(ListeWindow, OpensWithTheCurrentCourseAndCentresLeavingRoomForThePalette)
{
    // The course has to be current before the window opens, because the window takes it over at
    // that moment.
    sekiStudents();
    Liste* w = open();
    EXPECT_EQ(w->ui.KuNam->text(), "Kurs: K Deutsch (Ab)") << "subject, and the abbreviation";
    EXPECT_EQ(rows(w), (QStringList { "Berg, Ann", "Celik, Ece", "", "Dorn, Ida", "" }));
    // Rows count from 0 and students from 1, so with the blank lines kept row 3 is student 4.
    EXPECT_EQ(w->schuelerZeile(3), 4);
    EXPECT_FALSE(w->SchVorwahl());
    EXPECT_EQ(ListeUi::fillColor(w->ui.Rectangle2), QColor(Qt::white));
    const QRect avail = QGuiApplication::screens().first()->availableGeometry();
    // Only the width gives up 130 for the palette. On a screen 1920 wide a window of 800 goes to
    // (1920 - 800 - 130) / 2 = 495; a half is cut off by the conversion to int.
    EXPECT_EQ(w->x(), int((avail.width() - w->width() - 130) / 2.0));
    EXPECT_EQ(w->y(), int((avail.height() - w->height()) / 2.0));
    // the palette beside it
    Druckeinstellung* pal = Druckeinstellung::instance();
    // QRect::right() is the last column inside the rectangle, so 1 leads to the first one outside
    // and 4 is the gap. A window at 495 with a width of 800 ends at 1294, and the palette starts
    // at 1299.
    EXPECT_EQ(pal->geometry().x(), w->geometry().right() + 1 + 4);
    EXPECT_EQ(pal->geometry().y(), w->geometry().top() + 25);
    selectRows(w, { 1 });
    saveShot(w->grab(), "lists/liste.png");
}

TEST_F(ListeWindow, RowColoursAndSelectAll)
{
    sekiStudents();
    Liste* w = open();
    QImage img(10, 10, QImage::Format_RGB32);
    // Calls the paint handler on an image filled with black, so the colour read back must come
    // from the handler. The painter is ended before the pixel is read. The first value of the pair
    // tells whether the handler did the painting itself.
    auto paint = [&](int row) {
        img.fill(Qt::black);
        QPainter p(&img);
        const bool handled = w->Listbox2_CellBackgroundPaint(p, row, 0, img.rect());
        p.end();
        return std::pair { handled, img.pixelColor(5, 5) };
    };
    // Rows alternate by their index: even ones are pale red, odd ones white.
    EXPECT_EQ(paint(0), (std::pair { true, Liste::Blassrot }));
    EXPECT_EQ(paint(1), (std::pair { true, QColor(Qt::white) }));
    EXPECT_EQ(paint(2), (std::pair { true, Liste::Blassrot }));
    selectRows(w, { 2 });
    EXPECT_TRUE(w->SchVorwahl());
    EXPECT_FALSE(paint(2).first) << "a selected row shows the highlight";

    click(w->ui.Auswaehlen);
    // All five rows are selected, the two blank ones at 2 and 4 included.
    for (int r = 0; r < 5; ++r)
        EXPECT_TRUE(w->ui.Listbox2->isRowSelected(r)) << r;

    // an empty list: nothing to select
    delete w;
    // The window goes first and the course state after it, so the next open() builds a window that
    // finds no course.
    gm::resetAllForTests();
    w = open();
    click(w->ui.Auswaehlen);
    EXPECT_FALSE(w->SchVorwahl());
}

TEST_F(ListeWindow, ListKindIsOneChoiceAndTheExtraColumnOnlyShowsForTheStudentList)
{
    Liste* w = open();
    // Writes the four switches as one string, so "0100" says that the second is on and also that
    // the other three are off.
    auto kinds = [&] {
        QString s;
        for (ToggleSwitch* b : w->ui.Radiobutton1)
            s += b->Value() ? '1' : '0';
        return s;
    };
    click(w->ui.Radiobutton1[0]);
    EXPECT_EQ(kinds(), "1000");
    EXPECT_TRUE(w->ui.mitKlass[1]->isVisible());
    click(w->ui.mitKlass[1]);
    // The second click has to release the first choice, since only one extra column is possible.
    click(w->ui.mitKlass[2]);
    EXPECT_FALSE(w->ui.mitKlass[1]->Value());
    EXPECT_TRUE(w->ui.mitKlass[2]->Value());
    click(w->ui.Radiobutton1[0]);
    EXPECT_EQ(kinds(), "1000") << "clicking the chosen kind keeps it";
    click(w->ui.Radiobutton1[1]);
    EXPECT_EQ(kinds(), "0100");
    // The extra-column switches belong to kind 0 alone. Another kind only hides them, and their
    // values must outlast that.
    for (ToggleSwitch* b : w->ui.mitKlass)
        EXPECT_FALSE(b->isVisible());
    click(w->ui.Radiobutton1[3]);
    EXPECT_EQ(kinds(), "0001");
    click(w->ui.Radiobutton1[0]);
    EXPECT_TRUE(w->ui.mitKlass[2]->isVisible());
    EXPECT_TRUE(w->ui.mitKlass[2]->Value()) << "shown again with its value";
    // captions and looks
    EXPECT_EQ(w->ui.Radiobutton1[2]->caption(), "Zelmarantliste");
    EXPECT_EQ(w->ui.Radiobutton1[3]->colorOn(), QColor(0, 0, 255));
    // The kind switches exclude one another although radio() is false for them; the extra-column
    // switches have it true.
    EXPECT_FALSE(w->ui.Radiobutton1[0]->radio());
    EXPECT_TRUE(w->ui.mitKlass[0]->radio());
    EXPECT_EQ(w->ui.mitKlass[1]->caption(), "mit Klasse");
}

TEST_F(ListeWindow, ImportSkipsBlankNamesAndEveryRowKeepsItsStudent)
{
    sekiCourse();
    setStudents(students(3));
    Liste* w = open();
    const QString file = fixture("082-K Deu 1 (Ab).txt");
    {
        ScriptedDialogs d;
        // The file is named before the click, because the import asks for it while the click is
        // still being handled.
        d.openFile(file, "Wählen Sie eine Kursliste");
        click(w->ui.Import1);
    }
    EXPECT_EQ(w->ui.KuNam->text(), "Kurs: K Deutsch 1 (Frau Abel)")
        << "course name after an import";
    EXPECT_EQ(rows(w), (QStringList { "Müller, Anna", "Öztürk,  Ümit", "Schmidt, Jan" }));
    // The import drops the blank line but keeps each name's place in the file: row 2 shows the
    // fourth student line, where row + 1 would give 3. Printing needs this number to find the
    // class that belongs to the name.
    EXPECT_EQ(w->schuelerZeile(2), 4);
    EXPECT_EQ(ListeUi::fillColor(w->ui.Rectangle2), QColor(Qt::white));

    // printed "mit Klasse": the class of Schmidt comes from his own line
    click(w->ui.Radiobutton1[0]);
    click(w->ui.mitKlass[1]);
    click(w->ui.Auswaehlen);
    const QStringList t = drawn(w, 0);
    const int schmidt = int(t.indexOf("Schmidt, Jan"));
    // indexOf gives -1 for a missing name, so this guards the step two entries back.
    ASSERT_GE(schmidt, 2);
    // A row is drawn as class, number, name. The number counts the printed rows, hence "3. " for a
    // student who stands fourth in the file.
    EXPECT_EQ(t.mid(schmidt - 2, 3), (QStringList { "8c", "3. ", "Schmidt, Jan" }));
    EXPECT_EQ(t.mid(t.indexOf("Müller, Anna") - 2, 1), QStringList { "8a" });

    // the participant list of the same course has the three students, without the blank line
    const QStringList p = drawn(w, 2);
    EXPECT_TRUE(p.contains("Schmidt, Jan"));
    // contains compares whole entries, and this list draws its numbers without the trailing blank
    // that the student list has.
    EXPECT_TRUE(p.contains("3."));
    EXPECT_FALSE(p.contains("4."));
}

// The list dialog starts in the folder of the lists of the course the window shows, also after
// another window read a list of the other kind.
TEST_F(ListeWindow, TheImportDialogStartsInTheFolderOfTheCoursesKind)
{
    QDir(dir()).mkpath("SekI");
    QDir(dir()).mkpath("Oberstufe");
    const QString seki = writeCourseList("SekI/081-K Deu 1 (Ab).txt",
                                         "Gy;1;Klasse 8;K;0;Deutsch 1;Frau Abel;4;Di 1-4",
                                         {"Berg, Anna;8a"});
    const QString upper = writeCourseList("Oberstufe/S1-GK Bio 2 (X).txt",
                                          "Gy;1;S1;K;0;Biologie 2;Frau X;4;Mo 1/2;0;;;40:60;;;"
                                          "Zellen;60;-1;HH",
                                          {"Kahn, Tom;S1"});
    {
        ScriptedDialogs quiet;
        quiet.allowAnyMessage();
        ASSERT_TRUE(gm::LeseDaten("UTF-8", upper));
        ASSERT_TRUE(gm::LeseDaten("UTF-8", seki));
    }
    Liste* w = open();
    {
        ScriptedDialogs quiet;
        quiet.allowAnyMessage();
        ASSERT_TRUE(gm::LeseDaten("UTF-8", upper)); // another window
    }
    // Makes sure that the shared state now says the other kind. Otherwise a dialog that followed
    // the shared state would pass this test too.
    ASSERT_FALSE(gm::SEKI);
    FolderDialogs d;
    // An empty file name cancels the dialog; only the folder it started in matters here.
    d.openFile("", "Wählen Sie eine Kursliste");
    click(w->ui.Import1);
    EXPECT_EQ(d.folders, QStringList{QDir::toNativeSeparators(QFileInfo(seki).absolutePath())});
}

TEST_F(ListeWindow, CancelledOrRefusedImportChangesNothing)
{
    sekiStudents();
    Liste* w = open();
    selectRows(w, { 1 });
    const QString before = w->ui.KuNam->text();
    {
        ScriptedDialogs d;
        // The empty name stands for a cancelled dialog. The second block gives a real file of a
        // format that the import refuses.
        d.openFile(QString(), "Wählen Sie eine Kursliste");
        click(w->ui.Import1);
    }
    {
        ScriptedDialogs d;
        d.openFile(writeFile("Liste.rtf", "{\\rtf1}"), "Wählen Sie eine Kursliste");
        d.message("Falsches Format.");
        click(w->ui.Import1);
    }
    EXPECT_EQ(w->ui.KuNam->text(), before);
    EXPECT_EQ(w->ui.Listbox2->RowCount(), 5);
    // The selection survives as well, so the list must not be filled again before the file has
    // been accepted.
    EXPECT_TRUE(w->ui.Listbox2->isRowSelected(1));
    EXPECT_EQ(ListeUi::fillColor(w->ui.Rectangle2), QColor(Qt::white));
}

TEST_F(ListeWindow, ImportOfACourseWithoutStudentsEmptiesTheList)
{
    sekiStudents();
    Liste* w = open();
    // Rows are selected on purpose: once the list is empty, SchVorwahl must not go on reporting a
    // selection whose rows are gone.
    selectRows(w, { 0, 1 });
    const QString file = fixture("101-P1 Mat (Xyz).txt");
    {
        ScriptedDialogs d;
        d.openFile(file);
        click(w->ui.Import1);
    }
    EXPECT_EQ(gm::KursNam, gm::Fachnam) << "the subject stands in for the missing course name";
    EXPECT_EQ(w->ui.KuNam->text(), "Kurs: P1 " + gm::Fachnam + " (Herr Xyz)");
    EXPECT_EQ(w->ui.Listbox2->RowCount(), 0);
    EXPECT_FALSE(w->SchVorwahl());
    // The course the window holds for itself has to be emptied too, not only the visible list.
    EXPECT_EQ(w->kurs().KGroesse, 0);
    EXPECT_EQ(ListeUi::fillColor(w->ui.Rectangle2), QColor(210, 6, 11));
}

TEST_F(ListeWindow, PrintsTheCourseItShowsWhateverWasLoadedSince)
{
    sekiStudents();
    Liste* w = open();
    // another window loads another course
    upperCourse("Studienstufe", 3, false);
    setStudents({ "Zander, Zoe;S1 (Qq)" });
    // A marker that no calculation yields. The printout must show the proper school year and still
    // leave this shared value alone.
    gm::Schuljahr = "alt";
    const QStringList labels = drawn(w, 1);
    EXPECT_TRUE(labels.contains("Deutsch 1"));
    EXPECT_FALSE(labels.contains("Biologie 2"));
    const QStringList list = drawn(w, 2);
    EXPECT_TRUE(list.contains("Kursteilnehmerliste")) << "still the SEK I course";
    EXPECT_TRUE(list.contains("Berg, Ann"));
    EXPECT_FALSE(list.contains("Zander, Zoe"));
    // The fixture's clock stands at 15 March 2021, which lies in the school year begun in 2020.
    EXPECT_TRUE(list.contains("Schuljahr 2020 / 2021"));
    EXPECT_EQ(gm::Schuljahr, "alt") << "the printout keeps the school year to itself";
}

TEST_F(ListeWindow, TheStudentListIsDatedInGermanShortFormWhateverTheSystemsForm)
{
    sekiStudents();
    Liste* w = open();
    selectRows(w, { 0, 1 });
    // With this form the date would read 3/15/21. It is changed after the window has opened, so it
    // is in force when the list is drawn.
    Clock::setShortDateFormat("M/d/yy");
    EXPECT_TRUE(drawn(w, 0).contains("Stand: 15.03.2021"));
}

TEST_F(ListeWindow, UpperSchoolCourseGetsTheUpperSchoolParticipantList)
{
    upperCourse("Studienstufe", 3, false);
    setStudents({ "Kaya, Deniz;S1 (Mül)" });
    gm::Schuljahr = "alt";
    Liste* w = open();
    const QStringList t = drawn(w, 2);
    EXPECT_TRUE(t.contains("Kursteilnehmerliste im 3.Semester der Studienstufe"));
    EXPECT_EQ(gm::Schuljahr, "alt");
    EXPECT_TRUE(drawn(w, 3).contains("Klausuren"));
}

TEST_F(ListeWindow, ShowAndPrintSayWhatIsMissing)
{
    sekiStudents();
    Liste* w = open();
    const QString pdf = path("leer.pdf");
    {
        ScriptedDialogs d;
        d.message("Was soll gezeigt werden?");
        click(w->ui.AutoButton3);
    }
    {
        ScriptedDialogs d;
        d.printDialog(true, toPdf(pdf));
        d.message("Was soll gedruckt werden?");
        click(w->ui.AutoButton2);
        // Printing asks for the printer first and looks for something to print afterwards, while
        // showing goes straight to the question.
        EXPECT_EQ(d.transcript.indexOf("print dialog"), 0) << "after the printer dialog";
    }
    click(w->ui.Radiobutton1[0]);
    {
        ScriptedDialogs d;
        d.message("Es sind keine Schüler ausgewählt.");
        click(w->ui.AutoButton3);
        // The message is the only entry, so no further dialog followed it.
        EXPECT_EQ(d.transcript.size(), 1) << "no preview";
    }
    {
        ScriptedDialogs d;
        d.printDialog(true, toPdf(pdf));
        d.message("Es sind keine Schüler ausgewählt.");
        click(w->ui.AutoButton2);
    }
    // The scripted printer dialog directs the printer to this file, so a print job that was begun
    // would have left it behind.
    EXPECT_FALSE(QFile::exists(pdf)) << "nothing was sent";
    {
        ScriptedDialogs d;
        // A cancelled printer dialog ends the printing before the check for selected students, so
        // no message may come although none are selected.
        d.printDialog(false);
        click(w->ui.AutoButton2);
        EXPECT_EQ(d.messages(), QStringList());
    }
}

TEST_F(ListeWindow, PreviewAtFactorOnePointSevenFiveAndItsPrintButtonPrints)
{
    sekiStudents();
    Liste* w = open();
    click(w->ui.Radiobutton1[1]); // labels: no selection needed
    QSize page;
    double f = 0;
    // The hook runs while the preview is up, inside the click below, so it has to be set before
    // that click. It reads the static page and factor there and then prints from within the
    // preview.
    PrintPreview::setShowHook([&](PrintPreview& p) {
        page = Drucken::p.value(0).size();
        f = Drucken::factor;
        saveShot(Drucken::p.value(0), "lists/aufkleber-vorschau.png");
        p.AutoButton3_Action(); // print
    });
    // pdfPath removes a file left by an earlier run, so finding it at the end proves that this run
    // wrote it.
    const QString pdf = pdfPath("aufkleber-aus-vorschau");
    ScriptedDialogs d;
    d.printDialog(true, toPdf(pdf));
    click(w->ui.AutoButton3);
    EXPECT_EQ(f, 1.75);
    // Each side is cut to whole pixels: 595 * 1.75 = 1041.25 gives 1041, and 842 * 1.75 = 1473.5
    // gives 1473.
    EXPECT_EQ(page, QSize(int(595 * 1.75), int(842 * 1.75)));
    EXPECT_TRUE(QFile::exists(pdf));
}

TEST_F(ListeWindow, StudentListPreviewOfTheSelection)
{
    setStudents(students(62));
    // Loads again with the 62 students already stored by the fixture; changing the course does not
    // drop them.
    sekiCourse();
    Liste* w = open();
    click(w->ui.Radiobutton1[0]);
    click(w->ui.Auswaehlen);
    int pages = 0;
    PrintPreview::setShowHook([&](PrintPreview& p) {
        pages = Drucken::Seitenzahl;
        saveShot(Drucken::p.value(0), "lists/schuelerliste-vorschau.png");
        p.Ausgang11_Action();
    });
    click(w->ui.AutoButton3);
    EXPECT_EQ(pages, 2);
}

TEST_F(ListeWindow, PaletteFollowsTheWindowAlsoWhenHidden)
{
    Liste* w = open();
    Druckeinstellung* pal = Druckeinstellung::instance();
    w->move(w->x() + 30, w->y() + 20);
    QApplication::processEvents();
    EXPECT_EQ(pal->geometry().x(), w->geometry().right() + 1 + 4);
    EXPECT_EQ(pal->geometry().y(), w->geometry().top() + 25);
    pal->hide();
    // The palette is moved along while hidden, so that it already stands in the right place when
    // the button brings it back.
    w->move(w->x() - 10, w->y() + 5);
    QApplication::processEvents();
    EXPECT_EQ(pal->geometry().x(), w->geometry().right() + 1 + 4);
    EXPECT_EQ(pal->geometry().y(), w->geometry().top() + 25);
    EXPECT_FALSE(pal->isVisible()) << "following never shows it";
    click(w->ui.AutoButton4);
    EXPECT_TRUE(pal->isVisible());
}

TEST_F(ListeWindow, PhoneChainButtonWaitsForThePhoneChain)
{
    // The registry outlives the test, so its state is remembered and put back at the end for the
    // tests that follow.
    const bool had = WindowRegistry::has("Telefonkette");
    WindowRegistry::remove("Telefonkette");
    Liste* w = open();
    EXPECT_FALSE(w->ui.ListeDruck1->isEnabled());
    // The button is judged on a newly opened window after each change of the registry.
    delete w;
    registerWindow_Telefonkette();
    w = open();
    EXPECT_TRUE(w->ui.ListeDruck1->isEnabled());
    delete w;
    if (!had)
        WindowRegistry::remove("Telefonkette");
}

// Course A shown, course B loaded elsewhere since: the phone chain offers A's students and
// prints A's head.
TEST_F(ListeWindow, PhoneChainOpensOnTheCourseTheWindowShows)
{
    registerWindow_Telefonkette();
    sekiStudents();
    // Set after loading and before opening, so the window takes this name along, and the phone
    // chain must print it later.
    gm::LehrerNam = "Frau Abel";
    Liste* w = open();
    upperCourse("Studienstufe", 3, false);
    setStudents({ "Zander, Zoe;S1 (Qq)" });
    gm::pfad = path("S3-P1 Bio (Xy).txt");
    click(w->ui.ListeDruck1);
    ASSERT_TRUE(Telefonkette::exists());
    Telefonkette* k = Telefonkette::existing();
    QStringList offered;
    for (int r = 0; r < k->ui.Listbox1->RowCount(); ++r)
        offered << k->ui.Listbox1->Cell(r, 0);
    // The phone chain turns "Berg, Ann" into "Ann Berg" and keeps the blank rows in place.
    EXPECT_EQ(offered, (QStringList { "Ann Berg", "Ece Celik", "", "Ida Dorn", "" }));
    EXPECT_EQ(k->kurs().KursNam, "Deutsch 1");
    RecordingSurface g(595, 842);
    Drucken::factor = 1;
    Drucken::Texteigenschaft(g);
    // Draws with the course the phone chain itself holds. The shared state belongs to the other
    // course by now, so any fallback on it would bring in Herr Xylander.
    KettenDruck::Telefk(g, 595, k->kurs(), k->pageTexts(), "15.03.2021");
    EXPECT_TRUE(g.find("Kurs K Deutsch")) << g.texts().join('|').toStdString();
    EXPECT_TRUE(g.find("Frau Abel"));
    EXPECT_FALSE(g.find("Herr Xylander"));
    delete k;
}

TEST_F(ListeWindow, CloseButtonClosesWithoutAskingAndTakesThePaletteAlong)
{
    Liste* w = open();
    // No answer is scripted; the empty transcript at the end shows that closing asked nothing.
    ScriptedDialogs d;
    click(w->ui.Ausgang1);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Liste::exists());
    // The palette belongs to the window that showed it and goes with it.
    EXPECT_FALSE(Druckeinstellung::instance()->isVisible());
    EXPECT_TRUE(d.transcript.isEmpty());
}
