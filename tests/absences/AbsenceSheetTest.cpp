// The course absence sheet on the recording surface, across pages, and once as a PDF.
#include "AbsTestEnv.h"

#include "absences/AbsenceSheet.h"
#include "absences/FehlzeitenEingabe.h"
#include "controls/AutoButton.h"
#include "platform/PageSetupText.h"
#include "platform/PageSurface.h"
#include "printing/Drucken.h"
#include "printing/PrintPreview.h"
#include "support/Shots.h"

#include <QFile>
#include <QPrinter>

namespace {

class SheetTest : public AbsencesTest {
protected:
    void SetUp() override
    {
        AbsencesTest::SetUp();
        Drucken::resetState();
        Drucken::factor = 1;
        PrintSettings::FontSize = 10;
        PrintSettings::RaLi = 0;
    }
    void TearDown() override
    {
        PrintPreview::setShowHook(nullptr);
        PrintSettings::RaLi = 0;
        AbsencesTest::TearDown();
    }
    static void addAbsences(const QStringList& rows)
    {
        for (const QString& r : rows) {
            const QStringList f = r.split('|'); // name|half-year|date|hours|kind
            ASSERT_TRUE(gm::TermineDB.exec("INSERT INTO SchFehlz VALUES (?1, '071', 'Deutsch 7a', "
                                           "?2, ?3, ?4, ?5)",
                                           {f[0], f[1].toInt(), f[2], f[3].toInt(), f[4]}));
        }
    }
    static AbsenceSheet::Sheet sheet(const QStringList& names)
    {
        auto s = AbsenceSheet::collect(gm::TermineDB, names, 1, "Deutsch 7a");
        s.semester = "071";
        s.kursName = "Deutsch 7a";
        s.lehrer = "Frau Xylander";
        s.today = "06.10.2025";
        return s;
    }
    // "text@x,y" of every text drawn on a page.
    static QStringList placed(const RecordingSurface& g, int page)
    {
        QStringList out;
        for (const auto& o : g.ops)
            if (o.kind == "text" && o.page == page)
                out << QStringLiteral("%1@%2,%3").arg(o.text).arg(o.x).arg(o.y);
        return out;
    }
};

} // namespace

TEST_F(SheetTest, RowsTotalsAndWhoIsLeftOut)
{
    addAbsences({"Berg, Anna|1|06.10.2025|3|F", "Berg, Anna|1|07.10.2025|2|F",
                 "Berg, Anna|1|07.10.2025|2|U", "Öz, Ümit|1|01.10.2025|1|V",
                 "Öz, Ümit|1|02.10.2025|1|V", "Öz, Ümit|1|03.10.2025|1|V",
                 "Uhl, Max|1|06.10.2025|-3|F", "Berg, Anna|2|03.03.2026|9|F"});
    const auto s = sheet({"Berg, Anna", "Kahn, Tom", "Öz, Ümit", "Uhl, Max"});
    ASSERT_EQ(s.students.size(), 2); // school events only, or nothing: not on the sheet
    RecordingSurface g;
    Drucken::Texteigenschaft(g);
    AbsenceSheet::draw(g, s);
    const QStringList t = g.texts();
    EXPECT_EQ(t.mid(0, 4), (QStringList{"Fehlzeiten - 071", "06.10.2025", "Deutsch 7a",
                                        "Frau Xylander"}));
    // Berg: two rows; the totals on the second, the unexcused total in brackets.
    const int berg = int(t.indexOf("Berg, Anna"));
    EXPECT_EQ(t.mid(berg, 9), (QStringList{"Berg, Anna", "06.10.2025", "3", "07.10.2025", "2",
                                           "07.10.2025", "2", "5", "(2)"}));
    // Öz: three latenesses on two rows, the count at the right end.
    const int oz = int(t.indexOf("Öz, Ümit"));
    EXPECT_EQ(t.mid(oz), (QStringList{"Öz, Ümit", "01.10.2025", "02.10.2025", "03.10.2025", "3"}));
    for (const auto& o : g.ops) {
        if (o.text == "Berg, Anna") {
            EXPECT_EQ(o.y, 129);
        }
        if (o.text == "Öz, Ümit") {
            EXPECT_EQ(o.y, 165);
        }
        if (o.text == "(2)") {
            EXPECT_EQ(o.y, 147);
        }
    }
    EXPECT_EQ(g.PageCount(), 1);
}

TEST_F(SheetTest, ManyEntriesContinueUnderTheRepeatedHead)
{
    QStringList rows;
    for (int i = 1; i <= 35; ++i)
        rows << QStringLiteral("Berg, Anna|1|%1.10.2025|1|U").arg(i, 2, 10, QChar('0'));
    for (int s = 1; s <= 6; ++s)
        for (int i = 1; i <= 6; ++i)
            rows << QStringLiteral("Schüler %1|1|%2.11.2025|2|F").arg(s).arg(i, 2, 10, QChar('0'));
    addAbsences(rows);
    QStringList names{"Berg, Anna"};
    for (int s = 1; s <= 6; ++s)
        names << QStringLiteral("Schüler %1").arg(s);
    RecordingSurface g;
    Drucken::Texteigenschaft(g);
    AbsenceSheet::draw(g, sheet(names));
    ASSERT_EQ(g.PageCount(), 2);
    // Every entry is there (no cap at 30), the head stands on both pages.
    int dates = 0;
    for (const auto& o : g.ops)
        if (o.kind == "text" && o.text.endsWith(".10.2025"))
            ++dates;
    EXPECT_EQ(dates, 35 + 2); // and the date in the head of each page
    EXPECT_TRUE(g.texts(2).contains("Fehlzeiten - 071"));
    EXPECT_TRUE(g.texts(2).contains("davon unentschuldigt"));
    for (const auto& o : g.ops) {
        if (o.kind == "text") {
            EXPECT_LE(o.y, Drucken::pageHeight() - 30) << o.text.toStdString();
        }
    }
    EXPECT_TRUE(g.texts(1).contains("(35)"));
    EXPECT_TRUE(g.texts(2).contains("Schüler 6"));
}

TEST_F(SheetTest, TheWindowsButtonsShowAndPrintTheSheet)
{
    PrintSettings::gThePrintSettings = PageSetupText::toText(Drucken::defaultLayout());
    loadCourseList("Kurse/071-K Deu 1 (Xy).txt", "Gy;1;Klasse 7;K;0;Deutsch 7a;Frau Xylander;;Di 1-4;;;;;;;;;;",
        { "Berg, Anna;7a" });
    addAbsences({"Berg, Anna|1|12.08.2025|4|F"});
    auto* w = FehlzeitenEingabe::instance();
    w->show();
    // the sheet is the window's course, whatever another window loads since
    loadCourseList("Kurse/071-K Mat 2 (Xy).txt",
        "Gy;1;Klasse 7;K;0;ein anderer Kurs;Frau Xylander;;Di 1-4;;;;;;;;;;", { "Berg, Anna;7a" });
    bool previewed = false;
    PrintPreview::setShowHook([&](PrintPreview& p) {
        previewed = true;
        EXPECT_EQ(Drucken::factor, 1);
        EXPECT_TRUE(saveShot(Drucken::p[0], "absences/absence-sheet.png"));
        p.Ausgang11_Action();
    });
    w->ui.AutoButton3->Action();
    EXPECT_TRUE(previewed);

    QString pdf = shotPath("absences/absence-sheet.pdf");
    if (pdf.isEmpty())
        pdf = path("sheet.pdf");
    QFile::remove(pdf);
    {
        ScriptedDialogs d;
        d.printDialog(true, [pdf](QPrinter* p) {
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(pdf);
        });
        w->ui.AutoButton2->Action();
    }
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains("Deutsch 7a")) << text.toStdString();
    EXPECT_TRUE(text.contains("Berg, Anna")) << text.toStdString();
    EXPECT_TRUE(text.contains("12.08.2025")) << text.toStdString();
    EXPECT_FALSE(text.contains("ein anderer Kurs"));
    delete w;
}

// At the largest left margin and a large type on A4 portrait, the rules and right-set texts
// end at the sheet's right margin: the columns narrow instead of running off the page.
TEST_F(SheetTest, TheLargestLeftMarginKeepsTheRulesOnThePage)
{
    addAbsences({"Berg, Anna|1|12.08.2025|2|F", "Berg, Anna|1|12.08.2025|1|V"});
    PrintSettings::gThePrintSettings = PageSetupText::toText(Drucken::defaultLayout());
    ASSERT_EQ(Drucken::pageWidth(), 595);
    for (int margin : {0, 30, 60}) {
        PrintSettings::RaLi = margin;
        PrintSettings::FontSize = 72;
        Drucken::ZA = 200;
        RecordingSurface g;
        Drucken::Texteigenschaft(g);
        AbsenceSheet::draw(g, sheet({"Berg, Anna"}));
        double right = 0, left = 1e9;
        for (const auto& o : g.ops)
            if (o.kind == "line") {
                right = std::max({right, o.x, o.w});
                left = std::min({left, o.x, o.w});
            }
        EXPECT_EQ(right, 550) << margin; // the right margin of the sheet at every left margin
        EXPECT_EQ(left, 35) << margin;   // the head's rule; the table starts at 35 + margin
        PrintSettings::FontSize = 10;
        Drucken::ZA = 0;
        for (const auto& o : g.ops)
            if (o.kind == "text" && o.text == "06.10.2025") {
                g.TextSize = o.size;
                EXPECT_LE(o.x + g.StringWidth(o.text), 550.5) << margin;
            }
    }
}
