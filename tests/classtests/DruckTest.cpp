// The class-test printouts on the recording surface, the print panel, and one PDF of each.
#include "ArbeitTestEnv.h"

#include "core/CurrentCourse.h"

#include "controls/AutoButton.h"
#include "core/CourseLoad.h"
#include "core/Grades.h"
#include "platform/Clock.h"
#include "platform/PageSetupText.h"
#include "printing/Drucken.h"
#include "printing/PrintPreview.h"
#include "support/PrintoutTest.h"
#include "support/Shots.h"

#include <QCheckBox>
#include <QFile>
#include <QItemSelectionModel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <algorithm>
#include <tuple>

using PrintoutTest::findOn;
using PrintoutTest::hasLine;

namespace {

QString textStarting(const RecordingSurface& g, const QString& start)
{
    for (const auto& op : g.ops)
        if (op.kind == "text" && op.text.startsWith(start))
            return op.text;
    return {};
}

} // namespace

class DruckTest : public ArbeitTest {
protected:
    void SetUp() override
    {
        ArbeitTest::SetUp();
        PrintoutTest::start(QPageLayout::Portrait);
    }
    void TearDown() override
    {
        PrintoutTest::end();
        ArbeitTest::TearDown();
    }
    using Routine = void (NoteArbeit::*)(PageSurface&);
    static RecordingSurface draw(NoteArbeit* w, Routine routine)
    {
        RecordingSurface g(595, 842);
        Drucken::factor = 1;
        Drucken::Texteigenschaft(g);
        (w->*routine)(g);
        return g;
    }
    static void setCells(NoteArbeit* w, int r, const QStringList& cells)
    {
        for (int c = 0; c < cells.size(); ++c)
            w->ui.ListBox1->setCell(r, c + 1, cells[c]);
    }
    static void select(NoteArbeit* w, std::initializer_list<int> rows)
    {
        auto* sm = w->ui.ListBox1->selectionModel();
        sm->clearSelection();
        for (int r : rows)
            sm->select(w->ui.ListBox1->model()->index(r, 0),
                QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Course headers: a Gymnasium SEK I course (grades 0 to 15, not levelled), a
    // Stadtteilschule class 9 (levelled) and an upper-school course (points).
    static constexpr const char* kGymnasium = "Gy;1;Klasse 8;K;1;Mathematik 1;Herr Xy;4;;0;;;;;;;;;";
    static constexpr const char* kStS9 = "StS;1;Klasse 9;K;1;Mathematik 1;Herr Xy;4;;0;;;;;;;;;";
    static constexpr const char* kUpper = "Gy;3;Studienstufe;GK;0;Mathematik;Herr Xy;4;;0;;;;;;;;;";
    NoteArbeit* openCourse(const QStringList& students, const char* header,
        const char* file = kCourse)
    {
        return openNew(courseFile(students, file, header));
    }
    // The table as it stands saved and read back: a list read prints as it holds it.
    void keep(NoteArbeit* w)
    {
        ASSERT_TRUE(QDir().mkpath(path("Arbeiten")));
        const QString file = path(QString("Arbeiten/A1-Druck%1.txt").arg(++m_kept));
        {
            ScriptedDialogs d;
            d.saveFile(file);
            ASSERT_TRUE(w->Sichern());
        }
        ScriptedDialogs d;
        ASSERT_TRUE(w->Datenlesen(file));
        ASSERT_TRUE(w->benotet());
    }

private:
    int m_kept = 0;
};

TEST_F(DruckTest, OverviewHeaderTableAndStepsOfASmallTest)
{
    NoteArbeit* w = openNew(courseFile({ "Beispiel, Jana (Gast);8a", "Muster, Max;8a" }));
    w->ui.S[0]->setText("A1");
    w->ui.S[1]->setText("A2");
    setCells(w, 0, { "10", "8", "", "", "", "", "", "", "", "", "18", "G2" });
    keep(w);
    const RecordingSurface g = draw(w, &NoteArbeit::ZensArbeit);
    EXPECT_EQ(g.PageCount(), 2);
    EXPECT_TRUE(gm::Schuljahr.isEmpty()) << "the printout keeps the school year to itself";
    const auto* year = findOn(g, "Schuljahr 2026 / 2027", 1);
    ASSERT_TRUE(year);
    EXPECT_EQ(year->x, 32);
    EXPECT_EQ(year->y, 25);
    const auto* level = findOn(g, "Jahrgang 08 / 1. Halbjahr", 1);
    ASSERT_TRUE(level);
    EXPECT_NEAR(level->x + level->w, 550, 1);
    // Kind K: two blanks between the colon and the course name; bold at F + 4.
    const QString course = textStarting(g, "Kurs: ");
    EXPECT_TRUE(course.startsWith("Kurs:  ")) << course.toStdString();
    const auto* c = findOn(g, course, 1);
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->bold);
    EXPECT_EQ(c->size, 14);
    EXPECT_TRUE(hasLine(g, 20, 75, 560, 75, 1));
    // Headings at size 9: task names over columns 1 and 2, points mode headings over 11/12.
    const auto* a1 = findOn(g, "A1", 1);
    ASSERT_TRUE(a1);
    EXPECT_EQ(a1->size, 9);
    EXPECT_NEAR(a1->x + a1->w / 2, 178, 1);
    EXPECT_EQ(a1->y, 73);
    ASSERT_TRUE(findOn(g, "Bewert.", 1));
    EXPECT_EQ(findOn(g, "Bewert.", 1)->y, 64);
    // Row 1 at T + 76 + h: number, name, addition, cells centred, total and grade.
    const auto* no = findOn(g, "1.", 1);
    ASSERT_TRUE(no);
    EXPECT_NEAR(no->x + no->w, 30, 1);
    EXPECT_EQ(no->y, 91);
    EXPECT_EQ(no->size, 8);
    const auto* name = findOn(g, "Beispiel, Jana ", 1);
    ASSERT_TRUE(name);
    EXPECT_EQ(name->x, 32);
    const auto* addition = findOn(g, "Gast", 1);
    ASSERT_TRUE(addition);
    EXPECT_NEAR(addition->x + addition->w, 161, 1);
    const auto* total = findOn(g, "18", 1);
    ASSERT_TRUE(total);
    EXPECT_NEAR(total->x + total->w / 2, 498, 1);
    const auto* grade = findOn(g, "G2", 1);
    ASSERT_TRUE(grade);
    EXPECT_NEAR(grade->x + grade->w / 2, 530, 1);
    EXPECT_TRUE(findOn(g, "Muster, Max", 1));
    EXPECT_TRUE(hasLine(g, 20, 93, 560, 93, 1));
    // Closing rule, verticals down to T + 90 + r * h, the step table three rows further.
    EXPECT_TRUE(hasLine(g, 20, 110, 560, 110, 1));
    EXPECT_TRUE(hasLine(g, 162, 60, 162, 135, 1));
    EXPECT_TRUE(hasLine(g, 484, 60, 484, 135, 1));
    EXPECT_TRUE(hasLine(g, 165, 60, 165, 135, 1));
    const auto* steps = findOn(g, "Note", 1);
    ASSERT_TRUE(steps);
    ASSERT_TRUE(findOn(g, "Punkte", 1));
    EXPECT_EQ(findOn(g, "Punkte", 1)->y, 76 + 6 * 15);
    // No weights row in points mode.
    EXPECT_FALSE(findOn(g, "%", 1));
}

TEST_F(DruckTest, GradeModeShowsTheGradeUnderNoteAndTheWeightsRow)
{
    NoteArbeit* w = openNew(courseFile({ "Beispiel, Jana;8a" }));
    w->ui.RadioProzent->setChecked(true);
    w->ui.S[0]->setText("A1");
    w->ui.pz[0]->setText("25");
    setCells(w, 0, { "2", "", "", "", "", "", "", "", "", "", "99", "G3" });
    keep(w);
    const RecordingSurface g = draw(w, &NoteArbeit::ZensArbeit);
    const auto* grade = findOn(g, "G3", 1);
    ASSERT_TRUE(grade);
    EXPECT_NEAR(grade->x + grade->w / 2, 498, 1); // column 11
    EXPECT_FALSE(findOn(g, "99", 1)); // the total is not printed
    EXPECT_FALSE(findOn(g, "Bewert.", 1));
    const auto* pct = findOn(g, "%", 1);
    ASSERT_TRUE(pct);
    EXPECT_EQ(pct->y, 78 + 2 * 15);
    const auto* weight = findOn(g, "25", 1);
    ASSERT_TRUE(weight);
    EXPECT_EQ(weight->y, 108);
    EXPECT_TRUE(hasLine(g, 20, 110, 560, 110, 1));
}

TEST_F(DruckTest, StatisticsLineAndChartBars)
{
    NoteArbeit* w = openCourse({ "A, a;8a", "B, b;8a", "C, c;8a", "D, d;8a" }, kGymnasium);
    // Values 10, 10 and 13; the fourth student has no grade.
    const QString g10 = ZensurenDat::ZahlNote("10", false, w->mode());
    const QString g13 = ZensurenDat::ZahlNote("13", false, w->mode());
    w->ui.ListBox1->setCell(0, 12, g10);
    w->ui.ListBox1->setCell(1, 12, g10);
    w->ui.ListBox1->setCell(2, 12, g13);
    keep(w);
    const RecordingSurface g = draw(w, &NoteArbeit::ZensArbeit);
    const QString line = textStarting(g, "4 Schüler");
    EXPECT_EQ(line, "4 Schüler, Durchschnittsnote: " + ZensurenDat::ZahlNote("11", false, w->mode()) + " (Streuung: 1"
            + QLocale::system().decimalPoint() + "4 Punkte)");
    const auto* l = findOn(g, line, 2);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->x, 30);
    EXPECT_EQ(l->y, 355);
    EXPECT_EQ(l->size, 8);
    // top 66 gives the scale top 80: bars 198 and 99 high, 20 units apart from L + 65.
    std::vector<RecordingSurface::Op> bars;
    for (const auto& op : g.ops)
        if (op.kind == "fillrect" && op.page == 2)
            bars.push_back(op);
    ASSERT_EQ(bars.size(), 16u);
    EXPECT_EQ(bars[10].x, 265);
    EXPECT_EQ(bars[10].y, 102);
    EXPECT_EQ(bars[10].w, 15);
    EXPECT_EQ(bars[10].h, 198);
    EXPECT_EQ(bars[10].color, QColor(0, 0, 255));
    EXPECT_EQ(bars[13].h, 99);
    EXPECT_EQ(bars[0].h, 0);
    EXPECT_EQ(bars[4].color, QColor(255, 0, 0));
    EXPECT_TRUE(findOn(g, "80%", 2));
    EXPECT_FALSE(findOn(g, "90%", 2));
    EXPECT_TRUE(findOn(g, "Auswertung", 2));
    EXPECT_TRUE(findOn(g, "Noten", 2));
    // One student is 33 %: the dashed line at T + 30 + (270 - 240 * 33 / 80).
    EXPECT_TRUE(hasLine(g, 60, 201, 70, 201, 2));
    const auto* one = findOn(g, "1 Sch.", 2);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->y, 201);
}

TEST_F(DruckTest, LevelledChartHas25BarsAndUpperSchoolTheSecondLine)
{
    NoteArbeit* w = openCourse({ "A, a;8a", "B, b;8a" }, kStS9, "091-K Mat 1 (Xy).txt");
    w->ui.ListBox1->setCell(0, 12, "E2");
    w->ui.ListBox1->setCell(1, 12, "G2");
    keep(w);
    RecordingSurface g = draw(w, &NoteArbeit::ZensArbeit);
    int bars = 0;
    for (const auto& op : g.ops)
        bars += op.kind == "fillrect" && op.page == 2;
    EXPECT_EQ(bars, 25);
    EXPECT_TRUE(hasLine(g, 565, 60, 565, 300, 2));
    ASSERT_TRUE(findOn(g, "G6", 2));
    EXPECT_EQ(findOn(g, "G6", 2)->size, 8);
    EXPECT_TRUE(findOn(g, "E1+", 2));
    EXPECT_EQ(w->Zahlnote1("12", true), "G2+");
    EXPECT_EQ(w->Zahlnote1("13", true), "E4-");
    EXPECT_EQ(w->Zahlnote1("25", true), "");
    EXPECT_EQ(w->Zahlnote1("-1", true), "");

    // Upper school: points, and a grade outside 0 to 15 is not counted.
    delete NoteArbeit::existing();
    gm::resetAllForTests(); // the next window asks for its course again
    w = openCourse({ "A, a;S1", "B, b;S1" }, kUpper, "S3-GK Mat 1 (Xy).txt");
    w->ui.ListBox1->setCell(0, 12, "12");
    w->ui.ListBox1->setCell(1, 12, "20");
    keep(w);
    g = draw(w, &NoteArbeit::ZensArbeit);
    EXPECT_TRUE(findOn(g, "2 Schüler, DurchschnittsNote: 12 Punkte (Streuung: 0 Punkte)", 2))
        << textStarting(g, "2 Schüler").toStdString();
    EXPECT_TRUE(findOn(g, "15", 2));
    EXPECT_TRUE(findOn(g, "Punkte", 2));
}

TEST_F(DruckTest, NoGradedStudentPrintsWithoutDividingByZero)
{
    NoteArbeit* w = openCourse({ "A, a;8a", "B, b;8a" }, kGymnasium);
    keep(w);
    const RecordingSurface g = draw(w, &NoteArbeit::ZensArbeit);
    EXPECT_EQ(g.PageCount(), 2);
    EXPECT_TRUE(findOn(g, "2 Schüler, keine Note vergeben", 2));
    EXPECT_TRUE(findOn(g, "10%", 2));
    EXPECT_FALSE(findOn(g, "20%", 2));
}

TEST_F(DruckTest, ALongTableContinuesUnderARepeatedHeading)
{
    // 25 students fit on one page as laid out.
    NoteArbeit* w = openNew(courseFile(students(25)));
    keep(w);
    RecordingSurface g = draw(w, &NoteArbeit::ZensArbeit);
    EXPECT_EQ(g.PageCount(), 2);
    ASSERT_TRUE(findOn(g, "25.", 1));
    EXPECT_EQ(findOn(g, "25.", 1)->y, 451);
    EXPECT_TRUE(hasLine(g, 20, 455, 560, 455, 1));
    EXPECT_TRUE(hasLine(g, 162, 60, 162, 480, 1));
    delete w;
    gm::resetAllForTests(); // the next window asks for its course again

    ScriptedDialogs d;
    d.message(kAsk, "Neue Liste");
    d.openFile(courseFile(students(71)), "Wählen Sie eine Kursliste");
    w = open();
    ASSERT_EQ(w->ui.ListBox1->RowCount(), 71);
    keep(w);
    g = draw(w, &NoteArbeit::ZensArbeit);
    EXPECT_EQ(g.PageCount(), 3);
    EXPECT_TRUE(findOn(g, "50.", 1));
    EXPECT_FALSE(findOn(g, "51.", 1));
    const auto* next = findOn(g, "51.", 2);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->y, 91);
    EXPECT_TRUE(findOn(g, "71.", 2));
    EXPECT_TRUE(findOn(g, "Schuljahr 2026 / 2027", 2));
    EXPECT_TRUE(findOn(g, "Note", 2)); // grade steps after the last rows
    EXPECT_TRUE(findOn(g, "Auswertung", 3));
    for (const auto& op : g.ops)
        if (op.kind == "text") {
            EXPECT_LE(op.y, 842) << op.text.toStdString();
        }
}

TEST_F(DruckTest, EvaluationSheetsOnePerSelectedRow)
{
    NoteArbeit* w = openNew(courseFile({ "A, a;8a", "B, b;8a", "C, c;8a", "D, d;8a" }));
    w->ui.S[0]->setText("A1");
    w->ui.S[1]->setText("   ");
    w->ui.S[2]->setText(" A3 ");
    w->ui.S[3]->setText("A4");
    w->ui.S[4]->setText("A5");
    w->ui.pz[0]->setText("30");
    w->ui.pz[2]->setText("");
    select(w, { 0, 2, 3 });
    RecordingSurface g = draw(w, &NoteArbeit::BewArbeit);
    EXPECT_EQ(g.PageCount(), 3);
    ASSERT_TRUE(findOn(g, "A, a", 1));
    EXPECT_NEAR(findOn(g, "A, a", 1)->x + findOn(g, "A, a", 1)->w, 530, 1);
    EXPECT_TRUE(findOn(g, "C, c", 2));
    EXPECT_TRUE(findOn(g, "D, d", 3));
    EXPECT_FALSE(textStarting(g, "B, b").size());
    // Four named tasks, lh 13: 11 writing lines each; base = 73 + 26.
    const auto* t1 = findOn(g, "A1", 1);
    ASSERT_TRUE(t1);
    EXPECT_EQ(t1->x, 32);
    EXPECT_EQ(t1->y, 99);
    const auto* t3 = findOn(g, " A3 ", 1);
    ASSERT_TRUE(t3);
    EXPECT_EQ(t3->y, 99 + 12 * 13);
    const auto* b1 = findOn(g, "(von 30)", 1);
    ASSERT_TRUE(b1);
    EXPECT_EQ(b1->y, 99 + 11 * 13 - 5);
    EXPECT_TRUE(findOn(g, "(von       )", 1));
    EXPECT_TRUE(findOn(g, "Punkte", 1));
    // y_end = base + (4 * 12 + 1) * lh.
    const int end = 99 + 49 * 13;
    EXPECT_TRUE(hasLine(g, 20, end, 530, end, 1));
    EXPECT_TRUE(hasLine(g, 480, 70, 480, end, 1));

    w->ui.RadioProzent->setChecked(true);
    w->ui.pz[0]->setText("25");
    Drucken::Zusatztext = "Unterschrift:";
    g = draw(w, &NoteArbeit::BewArbeit);
    EXPECT_TRUE(findOn(g, "( 25% )", 1));
    EXPECT_TRUE(findOn(g, "Zensur", 1));
    EXPECT_TRUE(findOn(g, "Unterschrift:", 1));
}

TEST_F(DruckTest, ManyTasksShortenTheWritingLinesToStayOnThePage)
{
    NoteArbeit* w = openNew(courseFile({ "A, a;8a" }));
    for (int k = 0; k < 10; ++k)
        w->ui.S[k]->setText(QString("T%1").arg(k + 1));
    select(w, { 0 });
    const RecordingSurface g = draw(w, &NoteArbeit::BewArbeit);
    for (const auto& op : g.ops)
        if (op.kind == "line") {
            EXPECT_LE(op.h, 822);
        }
    // Without any named task: the band two lines high right under the headings.
    for (int k = 0; k < 10; ++k)
        w->ui.S[k]->clear();
    const RecordingSurface e = draw(w, &NoteArbeit::BewArbeit);
    EXPECT_TRUE(hasLine(e, 20, 99 + 13, 530, 99 + 13, 1));
}

TEST_F(DruckTest, PrintPanelMessagesAndCaptions)
{
    NoteArbeit* w = openNew(courseFile({ "A, a;8a" }));
    EXPECT_FALSE(w->ui.RadioButton1->isChecked());
    EXPECT_FALSE(w->ui.RadioButton2->isChecked());
    ScriptedDialogs d;
    d.message("Was soll gedruckt werden?");
    d.message("Was soll gezeigt werden?");
    w->AutoButton1_Action();
    w->AutoButton2_Action();
    QTest::mouseClick(w->ui.Label4, Qt::LeftButton);
    EXPECT_TRUE(w->ui.RadioButton1->isChecked());
    d.message("Bitte Schülerzeile(n) auswählen.");
    d.message("Bitte Schülerzeile(n) auswählen.");
    w->AutoButton1_Action();
    w->AutoButton2_Action();
    QTest::mouseClick(w->ui.Label3, Qt::LeftButton);
    EXPECT_TRUE(w->ui.RadioButton2->isChecked());
    EXPECT_EQ(d.messages().size(), 4);
}

TEST_F(DruckTest, BothPrintoutsPrintToPdfAndPreview)
{
    NoteArbeit* w = openCourse(students(25), kGymnasium);
    for (int r = 0; r < 25; ++r)
        w->ui.ListBox1->setCell(r, 12, ZensurenDat::ZahlNote(QString::number(r % 16), false, w->mode()));
    const QStringList names = { "Terme", "Gleichungen", "Geometrie", "Sachaufgabe" };
    const QStringList maxima = { "12", "8", "10", "20" };
    for (int j = 0; j < names.size(); ++j) {
        w->ui.S[j]->setText(names[j]);
        w->ui.pz[j]->setText(maxima[j]);
        for (int r = 0; r < 25; ++r)
            w->ui.ListBox1->setCell(r, j + 1, QString::number((r + j) % 8));
    }
    keep(w);
    PrintSettings::gThePrintSettings = PageSetupText::toText(Drucken::ThePrinter);
    struct Case {
        QRadioButton* choice;
        const char* file;
        int pages;
    };
    select(w, { 0, 1 });
    for (const Case& c : { Case { w->ui.RadioButton2, "classtests/ergebnisse.pdf", 2 },
             Case { w->ui.RadioButton1, "classtests/bewertungsboegen.pdf", 2 } }) {
        c.choice->setChecked(true);
        QString pdf = shotPath(c.file);
        if (pdf.isEmpty())
            pdf = path(QFileInfo(c.file).fileName());
        QFile::remove(pdf);
        ScriptedDialogs d;
        d.printDialog(true, [pdf](QPrinter* p) {
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(pdf);
        });
        w->ui.AutoButton1->MouseDownAt(3, 3);
        w->ui.AutoButton1->MouseUpAt(3, 3);
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << pdf.toStdString();
        EXPECT_EQ(QString::fromLatin1(f.readAll()).count(QRegularExpression("/Type\\s*/Page(?!s)")), c.pages);

        // The preview renders the same pages at 1.75.
        PrintPreview::setShowHook([&](PrintPreview& p) {
            for (int i = 0; i < Drucken::Seitenzahl; ++i)
                saveShot(Drucken::p.value(i), QString(c.file).replace(".pdf", QString("-%1.png").arg(i + 1)));
            p.Ausgang11_Action();
        });
        w->ui.AutoButton2->MouseDownAt(3, 3);
        w->ui.AutoButton2->MouseUpAt(3, 3);
        PrintPreview::setShowHook({});
        EXPECT_EQ(Drucken::Seitenzahl, c.pages);
    }
}

// A course list whose name gives no stage: the overview prints the stage its header names, for a
// new list and for the list saved and read back.
TEST_F(DruckTest, OverviewPrintsTheStageTheCourseHeaderNames)
{
    for (const char* feld3 : { "Klasse 8", "081" }) {
        SCOPED_TRACE(feld3);
        CurrentCourse::leeren(); // the window asks again
        NoteArbeit* w = openCourse({ "Adam, Eva;8a" },
            QString(kGymnasium).replace("Klasse 8", feld3).toUtf8().constData(), "Mat 8b (Xy).txt");
        const RecordingSurface fresh = draw(w, &NoteArbeit::ZensArbeit);
        EXPECT_TRUE(findOn(fresh, "Jahrgang 08 / 1. Halbjahr", 1)) << textStarting(fresh, "Jahrgang").toStdString();
        w->ui.ListBox1->setCell(0, 12, "2");
        keep(w);
        const RecordingSurface kept = draw(w, &NoteArbeit::ZensArbeit);
        EXPECT_TRUE(findOn(kept, "Jahrgang 08 / 1. Halbjahr", 1)) << textStarting(kept, "Jahrgang").toStdString();
        delete w;
    }
}

// Another window loads an upper-school course: the overview still prints the test shown.
TEST_F(DruckTest, OverviewPrintsTheTestShownAfterAnotherCourseWasLoaded)
{
    NoteArbeit* w = openNew(courseFile({ "Adam, Eva;8a" }));
    w->ui.ListBox1->setCell(0, 12, "G2");
    keep(w);
    ASSERT_TRUE(gm::LeseDaten("UTF-8",
        writeCourse({ "Zorn, Ina;S3" }, "S3-GK Bio 1 (Ab).txt", "Gy;3;Studienstufe;GK;0;Bio;Frau Ab;4;;0;;;;;;;;;")));
    ASSERT_FALSE(gm::SEKI);
    const RecordingSurface g = draw(w, &NoteArbeit::ZensArbeit);
    EXPECT_TRUE(findOn(g, "Jahrgang 08 / 1. Halbjahr", 1)) << textStarting(g, "Jahrgang").toStdString();
    EXPECT_TRUE(textStarting(g, "1 Schüler, ").startsWith("1 Schüler, Durchschnittsnote: G2"))
        << textStarting(g, "1 Schüler").toStdString();
    EXPECT_TRUE(findOn(g, "Noten", 2));
    int bars = 0;
    for (const auto& op : g.ops)
        bars += op.kind == "fillrect" && op.page == 2;
    EXPECT_EQ(bars, 25) << "the levelled scale of the test";
    // The head is the test's course, not the one loaded since.
    EXPECT_TRUE(findOn(g, "Herr Xy", 1));
    EXPECT_FALSE(findOn(g, "Frau Ab", 1));
    EXPECT_FALSE(textStarting(g, "Kurs:").contains("Bio")) << textStarting(g, "Kurs:").toStdString();
}

// At the largest left margin and type size the palette allows, the table's rules end at the
// right margin (as wide as the left one) of an A4 portrait sheet: its columns narrow.
TEST_F(DruckTest, TheResultsTableEndsAtTheRightMarginAtTheWidestSettings)
{
    NoteArbeit* w = openNew(courseFile({ "Adam, Eva;8a", "Berg, Jan;8a" }));
    w->ui.pz[0]->setText("10");
    setCells(w, 0, { "7" });
    keep(w);
    for (const auto& [left, size, spacing] : { std::tuple { 60, 72, 200 }, { 60, 10, 0 }, { 0, 10, 0 } }) {
        PrintSettings::RaLi = left;
        PrintSettings::FontSize = size;
        Drucken::ZA = spacing;
        const RecordingSurface g = draw(w, &NoteArbeit::ZensArbeit);
        int lines = 0;
        double right = 0;
        for (const auto& op : g.ops) {
            if (op.kind != "line" || op.page != 1)
                continue;
            ++lines;
            right = std::max({ right, op.x, op.w });
            EXPECT_LE(std::max(op.x, op.w), 595 - left) << left << "/" << size << ": " << op.x << "-" << op.w;
            EXPECT_GE(std::min(op.x, op.w), left) << left << "/" << size;
        }
        EXPECT_GT(lines, 0);
        if (left == 0) {
            EXPECT_EQ(right, 560) << "with room enough the table keeps its width";
        }
    }
}

// The chart of 25 bars is 565 wide: at the largest left margin it narrows to end at the right
// margin; with room enough it keeps its width.
TEST_F(DruckTest, TheLevelledChartEndsAtTheRightMarginAtTheLargestLeftMargin)
{
    NoteArbeit* w = openCourse({ "A, a;8a", "B, b;8a" }, kStS9, "091-K Mat 1 (Xy).txt");
    w->ui.ListBox1->setCell(0, 12, "E2");
    w->ui.ListBox1->setCell(1, 12, "G2");
    keep(w);
    for (const auto& [left, size] : { std::pair { 60, 72 }, { 60, 10 }, { -20, 10 }, { 0, 10 } }) {
        PrintSettings::RaLi = left;
        PrintSettings::FontSize = size;
        const RecordingSurface g = draw(w, &NoteArbeit::ZensArbeit);
        double right = 0;
        int bars = 0;
        for (const auto& op : g.ops) {
            if (op.page != 2 || (op.kind != "line" && op.kind != "fillrect"))
                continue;
            bars += op.kind == "fillrect";
            const double x2 = op.kind == "line" ? std::max(op.x, op.w) : op.x + op.w;
            right = std::max(right, x2);
            EXPECT_GE(std::min(op.x, op.kind == "line" ? op.w : op.x), std::max(left, 0)) << left << "/" << size;
        }
        EXPECT_EQ(bars, 25);
        EXPECT_LE(right, 595 - std::max(left, 20)) << left << "/" << size;
        if (left <= 0) {
            EXPECT_EQ(right, 565 + left) << "with room enough the chart keeps its width";
        }
    }
}

// One graded student: the one-student line at T + 30 + trunc(270 - 240 * 100 / 110).
TEST_F(DruckTest, OneStudentLineOfTheChart)
{
    NoteArbeit* w = openNew(courseFile({ "Adam, Eva;8a" }));
    w->ui.ListBox1->setCell(0, 12, "G2");
    keep(w);
    const RecordingSurface g = draw(w, &NoteArbeit::ZensArbeit);
    EXPECT_TRUE(hasLine(g, 60, 81, 70, 81, 2));
    ASSERT_TRUE(findOn(g, "1 Sch.", 2));
}

// "1 Sch." stands beside its dashed line and never over a percentage label of the scale, for
// every share one student can have.
TEST_F(DruckTest, TheOneStudentLabelLeavesThePercentagesReadable)
{
    for (int n = 1; n <= 12; ++n) {
        QStringList students;
        for (int i = 0; i < n; ++i)
            students << QString("S%1, s;8a").arg(i);
        NoteArbeit* w = openCourse(students, kGymnasium);
        for (int r = 0; r < n; ++r)
            w->ui.ListBox1->setCell(r, 12, r % 2 ? "2" : "3");
        keep(w);
        const RecordingSurface g = draw(w, &NoteArbeit::ZensArbeit);
        const auto* one = findOn(g, "1 Sch.", 2);
        ASSERT_TRUE(one) << n;
        // The dashed line: its first dash from L + 60 to L + 70.
        double dashes = -1;
        for (const auto& op : g.ops)
            if (op.page == 2 && op.kind == "line" && op.x == 60 && op.w == 70 && op.y == op.h)
                dashes = op.y;
        ASSERT_GE(dashes, 0) << n;
        EXPECT_LE(std::abs(one->y - dashes), 20) << n << " students";
        auto band = [](const RecordingSurface::Op& op) {
            return std::pair { op.y - 0.8 * op.size, op.y + 0.4 * op.size };
        };
        for (const auto& op : g.ops) {
            if (op.page != 2 || op.kind != "text" || !op.text.endsWith('%') || &op == one)
                continue;
            const auto [top, bottom] = band(op);
            const auto [oneTop, oneBottom] = band(*one);
            const bool across = op.x < one->x + one->w && one->x < op.x + op.w;
            EXPECT_FALSE(across && top < oneBottom && oneTop < bottom)
                << n << " students: \"1 Sch.\" at " << one->y << " over " << op.text.toStdString()
                << " at " << op.y;
        }
        delete w;
        gm::resetAllForTests(); // the next window asks for its course again
    }
}

// Long task names stay in their columns; points mode prints the maxima under the table.
TEST_F(DruckTest, TaskHeadingsStayInTheirColumnsAndTheMaximaArePrinted)
{
    NoteArbeit* w = openNew(courseFile({ "Adam, Eva;8a", "Berg, Jan;8a" }));
    const QStringList names = { "Terme", "Gleichungen", "Geometrie", "Sachaufgabe" };
    const QStringList maxima = { "10", "12", "8", "20" };
    for (int j = 0; j < names.size(); ++j) {
        w->ui.S[j]->setText(names[j]);
        w->ui.pz[j]->setText(maxima[j]);
    }
    keep(w);
    const RecordingSurface g = draw(w, &NoteArbeit::ZensArbeit);
    for (int j = 1; j <= names.size(); ++j) {
        const auto* h = findOn(g, names[j - 1], 1);
        ASSERT_TRUE(h) << names[j - 1].toStdString();
        EXPECT_EQ(h->y, 73);
        EXPECT_GE(h->x, 130 + 32 * j) << names[j - 1].toStdString();
        EXPECT_LE(h->x + h->w, 162 + 32 * j + 0.5) << names[j - 1].toStdString();
    }
    // The row under the two students (r = 3) holds "P." and the maxima.
    const int y = 78 + 3 * 15;
    const auto* label = findOn(g, "P.", 1);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->y, y);
    EXPECT_NEAR(label->x + label->w, 161, 1);
    for (int j = 1; j <= maxima.size(); ++j) {
        const RecordingSurface::Op* m = nullptr;
        for (const auto& op : g.ops)
            if (op.kind == "text" && op.page == 1 && op.text == maxima[j - 1] && op.y == y)
                m = &op;
        ASSERT_TRUE(m) << maxima[j - 1].toStdString();
        EXPECT_NEAR(m->x + m->w / 2, 130 + 32 * j + 16, 1);
    }
}

// Print sizes that make a row no higher than zero: both printouts end and stay on the page.
TEST_F(DruckTest, PrintoutsEndWithAPrintSizeOfZeroOrLess)
{
    NoteArbeit* w = openNew(courseFile(students(30)));
    w->ui.S[0]->setText("A1");
    keep(w);
    select(w, { 0, 1 });
    for (int size : { -5, -8, -100 }) {
        PrintSettings::FontSize = size;
        for (Routine r : { &NoteArbeit::ZensArbeit, &NoteArbeit::BewArbeit }) {
            const RecordingSurface g = draw(w, r);
            EXPECT_LE(g.PageCount(), 40) << size;
            for (const auto& op : g.ops)
                if (op.kind == "text") {
                    EXPECT_LT(op.y, 842) << size << " " << op.text.toStdString();
                }
        }
    }
}

namespace
{

// The thresholds row of the overview's step table.
QStringList stepRow(const RecordingSurface& g)
{
    const auto* label = findOn(g, "Punkte", 1);
    QStringList row;
    for (const auto& op : g.ops)
        if (label && op.kind == "text" && op.page == 1 && op.y == label->y
            && op.x > label->x + label->w)
            row << op.text;
    return row;
}

} // namespace

// The grade-step table under the overview is the one its grades were graded by: thresholds
// worked out again for changed maxima, a threshold typed by hand or another level afterwards
// change the fields, not the printout, until the next grading.
TEST_F(DruckTest, TheStepTableIsTheOneTheGradesWereGradedBy)
{
    NoteArbeit* w = openCourse({ "A, a;8a" }, kGymnasium);
    w->ui.pz[0]->setText("10");
    QTest::mouseClick(w->ui.Prozent, Qt::LeftButton); // "Summe?"
    QStringList graded;
    for (int j = 0; j < 16; ++j)
        graded << w->ui.N[j]->text();
    ASSERT_EQ(graded.first(), "9");
    clickCell(w, 0, 1);
    typeInCell(w, "9");
    key(w, Qt::Key_Return);
    {
        ScriptedDialogs d;
        QTest::mouseClick(w->ui.Berechne, Qt::LeftButton);
    }
    ASSERT_EQ(w->ui.ListBox1->Cell(0, 11), "9");
    EXPECT_EQ(stepRow(draw(w, &NoteArbeit::ZensArbeit)), graded);

    w->ui.pz[0]->setText("20");
    QTest::mouseClick(w->ui.Prozent, Qt::LeftButton);
    ASSERT_NE(w->ui.N[0]->text(), "9");
    w->ui.N[1]->setText("17");
    EXPECT_EQ(stepRow(draw(w, &NoteArbeit::ZensArbeit)), graded) << "the grade 9 points got";

    {
        ScriptedDialogs d;
        QTest::mouseClick(w->ui.Berechne, Qt::LeftButton);
    }
    QStringList regraded;
    for (int j = 0; j < 16; ++j)
        regraded << w->ui.N[j]->text();
    EXPECT_EQ(stepRow(draw(w, &NoteArbeit::ZensArbeit)), regraded);

}

// A course with levels graded on the E/G scale, then put on level II: its 19 steps stay.
TEST_F(DruckTest, TheStepTableStaysTheGradedScaleAfterTheLevelChanged)
{
    NoteArbeit* w = openCourse({ "A, a;9a" }, kStS9, "091-K Mat 1 (Xy).txt");
    ASSERT_TRUE(w->egSkala());
    w->ui.pz[0]->setText("10");
    QTest::mouseClick(w->ui.Prozent, Qt::LeftButton);
    QStringList eg;
    for (int j = 0; j < 19; ++j)
        eg << w->ui.N[j]->text();
    clickCell(w, 0, 1);
    typeInCell(w, "9");
    key(w, Qt::Key_Return);
    {
        ScriptedDialogs d;
        QTest::mouseClick(w->ui.Berechne, Qt::LeftButton);
    }
    w->ui.CheckBox1->setChecked(false);
    w->ui.CheckBox2->setChecked(true);
    ASSERT_FALSE(w->egSkala());
    EXPECT_EQ(stepRow(draw(w, &NoteArbeit::ZensArbeit)), eg);
}

// The overview prints what the grading kept: the task names, maxima and input mode it graded
// by, not what the fields show since.
TEST_F(DruckTest, TheOverviewPrintsTheTaskHeaderAndModeTheGradesWereGradedBy)
{
    NoteArbeit* w = openCourse({ "A, a;8a" }, kGymnasium);
    w->ui.S[0]->setText("A1");
    w->ui.pz[0]->setText("10");
    QTest::mouseClick(w->ui.Prozent, Qt::LeftButton); // "Summe?"
    clickCell(w, 0, 1);
    typeInCell(w, "9");
    key(w, Qt::Key_Return);
    {
        ScriptedDialogs d;
        QTest::mouseClick(w->ui.Berechne, Qt::LeftButton);
    }
    const QString grade = w->ui.ListBox1->Cell(0, 12);
    ASSERT_FALSE(grade.trimmed().isEmpty());
    const QStringList graded = stepRow(draw(w, &NoteArbeit::ZensArbeit));

    w->ui.S[0]->setText("B1");
    w->ui.pz[0]->setText("20");
    QTest::mouseClick(w->ui.Prozent, Qt::LeftButton);
    RecordingSurface g = draw(w, &NoteArbeit::ZensArbeit);
    EXPECT_TRUE(findOn(g, "A1", 1));
    EXPECT_FALSE(findOn(g, "B1", 1));
    const int maximaRow = 78 + 2 * 15;
    auto textAt = [](const RecordingSurface& s, const QString& text, int y) {
        for (const auto& op : s.ops)
            if (op.kind == "text" && op.page == 1 && op.text == text && op.y == y)
                return true;
        return false;
    };
    EXPECT_TRUE(textAt(g, "10", maximaRow)) << "the maximum the grade was graded by";
    EXPECT_FALSE(textAt(g, "20", maximaRow));
    EXPECT_EQ(stepRow(g), graded);

    // The mode switched after the grading: still the points table of that grading.
    w->ui.RadioProzent->setChecked(true);
    g = draw(w, &NoteArbeit::ZensArbeit);
    EXPECT_TRUE(findOn(g, "Bewert.", 1));
    EXPECT_TRUE(textAt(g, "P.", maximaRow));
    EXPECT_FALSE(textAt(g, "%", maximaRow));
    EXPECT_TRUE(findOn(g, grade, 1));
}

// A task cell typed after the grading: the row's total and grade are the points' no longer,
// so the row shows and saves none, and the table is not graded until the cells are as graded.
TEST_F(DruckTest, ATaskTypedAfterTheGradingLeavesTheTableNotGraded)
{
    const QString file = listFile("A1-T.txt",
        "StS;081;K;Mathematik 1;Herr Xy;1;P\nA1;A2;;;;;;;;\n10;10;;;;;;;;\n85;70;55;40;25;10;\n"
        "Adam, Eva;9;9;;;;;;;;;18;E1 \nBerg, Jan;5;4;;;;;;;;;9;E4-\n");
    ScriptedDialogs open1;
    open1.message(kAsk, "Laden");
    open1.openFile(file, "Wählen Sie eine Liste mit einer Arbeit");
    NoteArbeit* w = open();
    {
        ScriptedDialogs d;
        QTest::mouseClick(w->ui.Berechne, Qt::LeftButton);
    }
    ASSERT_EQ(w->ui.ListBox1->Cell(0, 11), "18");
    const QString grade = w->ui.ListBox1->Cell(0, 12);
    const QString bergGrade = w->ui.ListBox1->Cell(1, 12);
    ASSERT_FALSE(grade.trimmed().isEmpty());
    ASSERT_TRUE(w->benotet());

    clickCell(w, 0, 1);
    typeInCell(w, "3");
    key(w, Qt::Key_Return);
    EXPECT_EQ(row(w, 0).mid(0, 3), QStringList({ "Adam, Eva", "3", "9" }));
    EXPECT_EQ(w->ui.ListBox1->Cell(0, 11), "") << "9 + 3 is no 18";
    EXPECT_EQ(w->ui.ListBox1->Cell(0, 12), "");
    EXPECT_EQ(w->ui.ListBox1->Cell(1, 11), "9") << "the row untouched keeps its result";
    EXPECT_EQ(w->ui.ListBox1->Cell(1, 12), bergGrade);
    ASSERT_FALSE(w->benotet()) << "else the print panel below opens a preview";
    {
        const RecordingSurface g = draw(w, &NoteArbeit::ZensArbeit);
        EXPECT_TRUE(findOn(g, "Die Tabelle ist nicht benotet. Bitte zuerst 'Noten berechnen' anklicken.", 1));
        EXPECT_FALSE(findOn(g, "Adam, Eva", 1));
        EXPECT_FALSE(findOn(g, "18", 1));
    }
    w->ui.RadioButton2->setChecked(true);
    {
        ScriptedDialogs d;
        d.message("Die Tabelle ist nicht benotet. Bitte zuerst 'Noten berechnen' anklicken.");
        w->AutoButton2_Action();
    }
    {
        ScriptedDialogs d;
        d.saveFile(file);
        ASSERT_TRUE(w->Sichern());
    }
    const QStringList lines = QString::fromUtf8(readFile("Arbeiten/A1-T.txt")).split('\n');
    EXPECT_EQ(lines.value(4), "Adam, Eva;3;9;;;;;;;;;;");
    EXPECT_EQ(lines.value(5), "Berg, Jan;5;4;;;;;;;;;9;" + bergGrade);

    // Typed back, the row is as graded again: its result comes back, and so does the overview.
    clickCell(w, 0, 1);
    typeInCell(w, "9");
    key(w, Qt::Key_Return);
    EXPECT_EQ(w->ui.ListBox1->Cell(0, 11), "18");
    EXPECT_EQ(w->ui.ListBox1->Cell(0, 12), grade);
    EXPECT_TRUE(w->benotet());
    EXPECT_TRUE(findOn(draw(w, &NoteArbeit::ZensArbeit), "Adam, Eva", 1));
}

// A grading stopped by a comma in a task cell grades the rows before it by the new steps and
// leaves the later ones as another run left them: the table is not graded, and the overview
// says so instead of printing the mix.
TEST_F(DruckTest, AGradingStoppedByACommaLeavesTheTableNotGraded)
{
    const QString file = listFile("A1-Komma.txt",
        "Gy;081;K;Mathematik 1;Herr Xy;1;P\nA1;;;;;;;;;\n10;;;;;;;;;\n;;;;;;\n"
        "Adam, Eva;9;;;;;;;;;;9;2\nBerg, Jan;3,5;;;;;;;;;;6;4\n");
    ScriptedDialogs open1;
    open1.message(kAsk, "Laden");
    open1.openFile(file, "Wählen Sie eine Liste mit einer Arbeit");
    NoteArbeit* w = open();
    ASSERT_EQ(w->ui.ListBox1->RowCount(), 2);
    ASSERT_TRUE(w->benotet()) << "a list read prints as it holds it";
    EXPECT_TRUE(findOn(draw(w, &NoteArbeit::ZensArbeit), "Berg, Jan", 1));

    w->ui.pz[0]->setText("20");
    QTest::mouseClick(w->ui.Prozent, Qt::LeftButton);
    {
        ScriptedDialogs d;
        d.message("Bitte nur ganze Bewertungspunkte verwenden: Berg, Jan - ungültige Eingaben.");
        QTest::mouseClick(w->ui.Berechne, Qt::LeftButton);
    }
    ASSERT_EQ(w->ui.ListBox1->Cell(1, 12), "4") << "the row after the comma keeps its grade";
    EXPECT_FALSE(w->benotet());
    const RecordingSurface g = draw(w, &NoteArbeit::ZensArbeit);
    EXPECT_TRUE(findOn(g, "Die Tabelle ist nicht benotet. Bitte zuerst 'Noten berechnen' anklicken.", 1));
    EXPECT_FALSE(findOn(g, "Adam, Eva", 1));
    EXPECT_FALSE(findOn(g, "Punkte", 1)) << "no step table";
    EXPECT_EQ(g.PageCount(), 1);

    // The print panel says it before any printer or preview.
    w->ui.RadioButton2->setChecked(true);
    ScriptedDialogs d;
    d.message("Die Tabelle ist nicht benotet. Bitte zuerst 'Noten berechnen' anklicken.");
    d.message("Die Tabelle ist nicht benotet. Bitte zuerst 'Noten berechnen' anklicken.");
    w->AutoButton1_Action();
    w->AutoButton2_Action();
}
