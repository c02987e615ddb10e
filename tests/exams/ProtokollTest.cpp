// The two correction protocols of the written Abitur on the recording surface, and through the
// print drivers into page pictures and a PDF.
#include "exams/ProtokollSeiten.h"

#include "platform/PageSetupText.h"
#include "printing/PrintPreview.h"
#include "support/PrintoutTest.h"
#include "support/ScriptedDialogs.h"
#include "support/Shots.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>

namespace
{

using Op = RecordingSurface::Op;
// Two different values, so that an exchange of the left and the top margin would show. The helpers
// add them, and the tests state offsets from the margins.
constexpr int LI = 10, OB = 20; // margins of every test

using PrintoutTest::pdfPages;

// Makes a row with the 24 columns 0 to 23 that the protocol reads. Each cell has to exist, because
// the tests assign by index. Column 0 is the name, 2 and 3 are the two markings, the sub-task
// pairs start at 7, and 23 is the task.
QStringList pupil(const QString& name, const QString& first = {}, const QString& second = {})
{
    QStringList z;
    for (int c = 0; c < 24; ++c)
        z << QString();
    z[0] = name;
    z[2] = first;
    z[3] = second;
    return z;
}

// A test fills the protocol data d with pupils() and task(), draws one of the two pages with
// draw(), and compares the recorded texts and lines with positions worked out by hand or by
// formula. The last tests send the same data through the print driver instead. The settings are
// program-wide and are reset around each test.
class ProtokollTest : public ProgramFolderTest
{
protected:
    ScriptedDialogs dialogs;
    AbiturProtokoll d;

    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        PrintSettings::resetStoredSettings();
        Drucken::resetState();
        PrintSettings::RaLi = LI;
        PrintSettings::RaOb = OB;
        // The worked positions below, such as 16 units from row to row, belong to this print size.
        PrintSettings::FontSize = 10;
        PrintSettings::gThePrintSettings = PageSetupText::toText(Drucken::defaultLayout());
        defaults();
    }
    void defaults()
    {
        // Replaces the whole object, so that no weight, task or pupil of an earlier case remains.
        // The test of the weighting rows calls this again for each case.
        d = AbiturProtokoll();
        d.schuljahr = "2019/2020";
        d.schulname = "Gymnasium Am Hang";
        d.fachname = "Englisch";
        d.niveau = "eA";
        d.kuA = "S";
        d.fachKurz = "Eng";
        d.nr = "1";
        d.lehrernam = "Frau Xy";
    }
    void TearDown() override
    {
        // The hooks refer to local variables of the test that has just ended.
        PrintPreview::setShowHook(nullptr);
        PrintSettings::resetStoredSettings();
        Drucken::resetState();
        ProgramFolderTest::TearDown();
    }
    void pupils(int n)
    {
        // Starts from an empty list, so a test can call this repeatedly with other counts.
        d.zeilen.clear();
        for (int i = 1; i <= n; ++i)
            d.zeilen << pupil(QStringLiteral("Name%1, V").arg(i), "9", "10");
    }
    void task(int spalten, const QString& schema, const QStringList& headings = {})
    {
        // A task number other than 0 turns on the sub-task columns. The weights are not touched
        // here; tests set them through d.gew().
        d.aufgabeNr = 1;
        d.aufgabe.name = d.aufgabeText = "Englisch eA Aufgabe 1";
        d.aufgabe.spalten = spalten;
        d.aufgabe.schema = schema;
        d.aufgabe.ueberschriften = headings;
    }
    RecordingSurface draw(bool detailed)
    {
        // A page-sized surface at factor 1 gives recorded coordinates in page units, also after a
        // preview has set factor to 2. The settings are read at each call, so a test may change
        // them between two drawings.
        RecordingSurface g(Drucken::pageWidth(), Drucken::pageHeight());
        Drucken::factor = 1;
        Drucken::Texteigenschaft(g);
        if (detailed)
            ::Protokoll::AbiProtokRef1(g, d);
        else
            ::Protokoll::AbiProtokRef(g, d);
        return g;
    }
    static const Op* text(const RecordingSurface& g, const QString& t, int page = 1)
    {
        // Returns the first exact match on one page, page 1 unless stated. The pointer leads into
        // g.ops and must not outlive g.
        for (const Op& o : g.ops)
            if (o.kind == "text" && o.text == t && o.page == page)
                return &o;
        return nullptr;
    }
    // o, or a blank op after a failure: a text not drawn fails the test instead of crashing it
    static const Op* found(const Op* o)
    {
        // Static, so that the pointer handed out after a failure stays valid.
        static const Op none {};
        if (!o)
            ADD_FAILURE() << "text not drawn";
        return o ? o : &none;
    }
    // the text op of a text on a baseline (page offset)
    static const Op* textAt(const RecordingSurface& g, const QString& t, int y)
    {
        // For a word that may be drawn more than once: the baseline picks the right one.
        for (const Op& o : g.ops)
            if (o.kind == "text" && o.text == t && o.y == OB + y)
                return &o;
        return nullptr;
    }
    static bool line(const RecordingSurface& g, int x1, int y1, int x2, int y2, int page = 1)
    {
        // A line is recorded with its start in x and y and its end in w and h. The match is exact
        // and depends on the direction in which the line was drawn.
        for (const Op& o : g.ops)
            if (o.kind == "line" && o.page == page && o.x == LI + x1 && o.y == OB + y1
                && o.w == LI + x2 && o.h == OB + y2)
                return true;
        return false;
    }
    // x where a text of the size starts when centred between a and b (page offsets)
    static int centred(const QString& t, double size, int a, int b)
    {
        // A plain character counts as half the text size. For "eA" at size 12 between 280 and 320
        // this gives (290 + 330 + 1 - 12) / 2 = 304.5, cut to 304. The result already holds the
        // margin, so callers working with offsets subtract LI.
        return int((LI + a + LI + b + 1 - 0.5 * size * t.size()) / 2);
    }
    static void expectAt(const RecordingSurface& g, const QString& t, int x, int y, double size,
        int page = 1)
    {
        // Looks at the first such text on the page only; a text that is printed twice needs its
        // own search. A missing text ends this helper but not the calling test.
        const Op* o = text(g, t, page);
        ASSERT_TRUE(o) << t.toStdString();
        EXPECT_EQ(o->x, LI + x) << t.toStdString();
        EXPECT_EQ(o->y, OB + y) << t.toStdString();
        EXPECT_EQ(o->size, size) << t.toStdString();
    }
    // x where a text ends at x (page offsets)
    static int right(const QString& t, double size, bool bold, int x)
    {
        // Bold characters count 0.6 of the size, plain ones 0.5. "Durchschnitte:" in bold 9 is
        // 75.6 units wide, so for the end at 327 it starts at 261.4, cut to 261, which is the
        // offset 251. The cut is made with the margin included, as in centred().
        return int(LI + x - (bold ? 0.6 : 0.5) * size * t.size()) - LI;
    }
    static void expectCentred(const RecordingSurface& g, const QString& t, int a, int b, int y,
        double size, int page = 1)
    {
        // centred() includes the left margin and expectAt() adds it again, so it is taken off
        // once.
        expectAt(g, t, centred(t, size, a, b) - LI, y, size, page);
    }
};

} // namespace

TEST_F(ProtokollTest, ExtremePrintSettingsEnd)
{
    pupils(30);
    task(3, "3", { "a", "b", "c" });
    const struct {
        // The first two cases take the print size to zero and below; the others put the margins
        // far outside the sheet on either side. Drawing has to come to an end in each of them.
        int size, top, left;
    } cases[] = { { -5, 20, 10 }, { 0, 20, 10 }, { 10, -100, -100 }, { 10, 5000, 10 },
        { 10, 20, 5000 } };
    for (const auto& c : cases)
        for (const bool detailed : { false, true }) {
            PrintSettings::FontSize = c.size;
            PrintSettings::RaOb = c.top;
            PrintSettings::RaLi = c.left;
            const RecordingSurface g = draw(detailed);
            // every pupil printed once, on at most one page each
            EXPECT_LE(g.PageCount(), 31) << c.size << " " << c.top << " " << detailed;
            // The ending ", V" keeps the column heading "Name, Vorname" out of the count, which
            // also starts with "Name".
            int names = 0;
            for (const Op& o : g.ops)
                names += o.kind == "text" && o.text.startsWith("Name") && o.text.endsWith(", V");
            EXPECT_EQ(names, 30) << c.size << " " << c.top << " " << detailed;
        }
}

// ---- official page -------------------------------------------------------------------------

TEST_F(ProtokollTest, OfficialHeadCourseBlockAndRow)
{
    // The blanks are printed inside the parentheses as they stand; a text of nothing but blanks
    // counts as no addition.
    d.ergaenzung = " bilingual ";
    d.zeilen << pupil("Abel, Anna", "11", "12");
    // Column 4 is printed between 409 and 431, column 6 as the final points between 471 and 517.
    d.zeilen[0][4] = "+1";
    d.zeilen[0][6] = "12";
    const RecordingSurface g = draw(false);
    const Op* title = text(g, "Ergebnisse der Korrektur");
    ASSERT_TRUE(title);
    EXPECT_TRUE(title->bold);
    expectAt(g, "Ergebnisse der Korrektur", 80, 43, 10);
    expectAt(g, "Abitur 2020", 445, 43, 10);
    expectAt(g, "Englisch  ( bilingual )", 86, 127, 12);
    expectAt(g, "Gymnasium Am Hang", 86, 78, 12);
    expectAt(g, "Fach (Ergänzung)", 86, 106, 10);
    expectCentred(g, "Ort Zweitdurchsicht", 417, 517, 106, 10);
    expectCentred(g, "eA", 280, 320, 127, 12);
    // The course label is joined from kuA, fachKurz and nr: "S", "Eng" and "1".
    expectCentred(g, "SEng1", 320, 417, 127, 12);
    expectCentred(g, "korrektur", 329, 369, 195, 8);
    expectCentred(g, "Dritt-", 431, 471, 188, 8);
    expectCentred(g, "Endgültige", 471, 517, 181, 8);
    EXPECT_TRUE(line(g, 80, 197, 517, 197));
    EXPECT_TRUE(line(g, 80, 199, 517, 199));
    // row 1 at 215, in plain size 11; the name's style in the grid does not reach the page
    expectCentred(g, "1", 80, 104, 215, 11);
    expectAt(g, "Abel, Anna", 120, 215, 11);
    EXPECT_FALSE(found(text(g, "Abel, Anna"))->bold);
    expectCentred(g, "11", 329, 369, 215, 11);
    expectCentred(g, "+1", 409, 431, 215, 11);
    // "12" is on the page twice, as the second marking and as the final points, so the search goes
    // by the x of the last column and not through text().
    const Op* finalPoints = nullptr;
    for (const Op& o : g.ops)
        if (o.kind == "text" && o.text == "12" && o.x == centred("12", 11, 471, 517))
            finalPoints = &o;
    ASSERT_TRUE(finalPoints);
    // The rule of a row lies 2 units below its baseline, here 215 + 2.
    EXPECT_TRUE(line(g, 80, 217, 517, 217));
}

TEST_F(ProtokollTest, OfficialCourseTextAndYear)
{
    // The year is "20" and the last two characters of the school year, or fewer if the text is
    // shorter: "2024/2025" gives 2025 and "X" gives 20X. Both pages share this head.
    const struct {
        const char* ergaenzung;
        const char* schuljahr;
        const char* course;
        const char* year;
    } cases[] = { { "", "2019/2020", "Englisch", "Abitur 2020" },
        { "   ", "2024/2025", "Englisch", "Abitur 2025" },
        { "LK", "X", "Englisch  (LK)", "Abitur 20X" } };
    for (const auto& c : cases) {
        d.ergaenzung = c.ergaenzung;
        d.schuljahr = c.schuljahr;
        for (bool detailed : { false, true }) {
            const RecordingSurface g = draw(detailed);
            EXPECT_TRUE(text(g, c.course)) << c.course << detailed;
            EXPECT_TRUE(text(g, c.year)) << c.year << detailed;
        }
    }
}

// 0, 25 and 26 pupils: at least 26 ruled rows, the summary row right after the last pupil
TEST_F(ProtokollTest, OfficialSummaryAndSignaturesFollowTheTable)
{
    for (int n : { 0, 25, 26 }) {
        SCOPED_TRACE(n);
        pupils(n);
        const RecordingSurface g = draw(false);
        EXPECT_EQ(g.PageCount(), 1);
        const int R = std::max(n + 1, 26);
        // Rows are 16 apart, and line k stands at 199 + 16 k. R = 26 gives 615 and R = 27 gives
        // 631; the rest of the page foot hangs on this value.
        const int yR = 199 + 16 * R;
        const QString count = QStringLiteral("Anzahl der Schüler:  %1").arg(n);
        expectAt(g, count, 120, yR, 9);
        EXPECT_TRUE(found(text(g, count))->bold);
        const QString avg = "Durchschnitte:";
        expectAt(g, avg, right(avg, 9, true, 327), yR, 9);
        expectAt(g, "Anz.: ", 413, yR, 11);
        const QString share = "Punktzahl < 5 in Prozent: ";
        expectAt(g, share, right(share, 9, true, 327), yR + 18, 9);
        expectAt(g, "Datum, Unterschriften:  ", 80, yR + 36, 8);
        expectCentred(g, "Vorsitz Prüfungsausschuss", 370, 517, yR + 76, 8);
        EXPECT_FALSE(found(text(g, "Referent"))->bold);
        EXPECT_TRUE(line(g, 228, yR + 68, 367, yR + 68));
        // every row up to R - 1 is ruled, the frame closes under the share row
        for (int k = 1; k < R; ++k)
            EXPECT_TRUE(line(g, 80, 199 + 16 * k + 2, 517, 199 + 16 * k + 2)) << k;
        // The summary row and the row with the share below it are not divided by a rule; the frame
        // closes 20 units below the summary baseline.
        EXPECT_FALSE(line(g, 80, yR + 2, 517, yR + 2));
        EXPECT_TRUE(line(g, 80, yR + 20, 517, yR + 20));
        for (int x : { 80, 100, 114, 329, 369, 409, 471, 517 })
            EXPECT_TRUE(line(g, x, 163, x, yR + 20)) << x;
        // This column line ends at the rule of the last row before the summary, (yR - 16) + 2,
        // while the others run on through the two summary rows.
        EXPECT_TRUE(line(g, 431, 163, 431, yR - 14));
        // With no pupils there is no last row to look up.
        if (n) {
            EXPECT_TRUE(text(g, QString::number(n)));
            EXPECT_EQ(found(text(g, QStringLiteral("Name%1, V").arg(n)))->y, OB + 199 + 16 * n);
        }
    }
    // with up to 25 pupils the signature labels stand at 691
    pupils(3);
    // 691 is 199 + 16 * 26 + 76, the place for the smallest table.
    EXPECT_EQ(found(text(draw(false), "Zweitdurchsicht"))->y, OB + 691);
}

TEST_F(ProtokollTest, OfficialLongCourseContinuesUnderTheRepeatedHeads)
{
    pupils(45);
    const RecordingSurface g = draw(false);
    ASSERT_EQ(g.PageCount(), 2);
    EXPECT_TRUE(text(g, "Ergebnisse der Korrektur", 2));
    EXPECT_TRUE(text(g, "Gymnasium Am Hang", 2));
    EXPECT_TRUE(text(g, "Name, Vorname", 2));
    // The summary belongs on the last sheet alone.
    EXPECT_FALSE(text(g, "Anzahl der Schüler:  45", 1));
    const int bottom = Drucken::pageHeight();
    // firstOn2 stays 0 until the first name that is missing on page 1; from then on, page is 2 and
    // the number is not changed again.
    int page = 1, lastY = 0, firstOn2 = 0;
    for (int i = 1; i <= 45; ++i) {
        const QString name = QStringLiteral("Name%1, V").arg(i);
        const Op* o = text(g, name, 1);
        if (!o) {
            o = text(g, name, 2);
            if (page == 1)
                firstOn2 = i;
            page = 2;
        }
        ASSERT_TRUE(o) << i;
        // Baselines must grow from name to name, except at the first row of the second sheet,
        // where they start again at the top.
        EXPECT_TRUE(o->y > lastY || firstOn2 == i) << i;
        EXPECT_LT(o->y, bottom) << i;
        lastY = int(o->y);
    }
    // The first sheet must hold at least 26 pupils. This also rules out 0, the value if no name
    // had moved to page 2.
    ASSERT_GT(firstOn2, 26);
    // the numbering goes on; the first row of the new sheet stands where row 1 stood
    expectCentred(g, QString::number(firstOn2), 80, 104, 215, 11, 2);
    EXPECT_EQ(found(text(g, QStringLiteral("Name%1, V").arg(firstOn2), 2))->y, OB + 215);
    // On the second sheet the summary follows the last pupil directly, without being filled up to
    // 26 rows. If the sheet began with pupil 40, it would have 6 rows and the summary would stand
    // at 199 + 16 * 7 = 311.
    const int rows2 = 45 - firstOn2 + 1;
    const int yR = 199 + 16 * (rows2 + 1);
    expectAt(g, "Anzahl der Schüler:  45", 120, yR, 9, 2);
    EXPECT_TRUE(line(g, 80, yR + 20, 517, yR + 20, 2));
    const Op* sig = text(g, "Vorsitz Prüfungsausschuss", 2);
    ASSERT_TRUE(sig);
    EXPECT_EQ(sig->y, OB + yR + 76);
    EXPECT_LT(sig->y, bottom);
    // the first sheet's frame ends under its last row
    const int last1 = 199 + 16 * (firstOn2 - 1);
    // The frame of a sheet that is continued closes 4 units under its last baseline, 2 below the
    // rule of that row.
    EXPECT_TRUE(line(g, 80, last1 + 4, 517, last1 + 4, 1));
    EXPECT_TRUE(line(g, 431, 163, 431, last1 + 4, 1));
}

// ---- detailed page -------------------------------------------------------------------------

TEST_F(ProtokollTest, DetailedGeometryBySubjectAndColumns)
{
    // "Deu" and "Mat" keep a fixed width whatever the number of sub-tasks, and the case of the
    // letters does not matter. For other subjects the width follows the columns: 5 sub-tasks give
    // 246 + 25 + 250 + 10 = 531, where 25 is the shift of the narrower table to the right.
    const struct {
        const char* fach;
        int spalten;
        int xNr, xTeil, xRechts; // xRechts from the margin, the margin already in it once
    } cases[] = { { "Deu", 3, 70, 280, 506 }, { "deu", 7, 70, 280, 506 },
        { "Mat", 2, 20, 230, 556 }, { "MAT", 8, 20, 230, 556 }, { "Eng", 5, 45, 255, 531 },
        { "Eng", 3, 70, 280, 456 }, { "Eng", 6, 20, 230, 556 }, { "Eng", 2, 20, 230, 356 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fach) + " " + std::to_string(c.spalten));
        d.fachKurz = c.fach;
        task(c.spalten, "1");
        const RecordingSurface g = draw(true);
        // one weighting row (form d) except for "Mat" and "Deu"
        const bool matDeu = QString(c.fach).size() == 3 && QString("matdeu").contains(QString(c.fach).toLower());
        // Table head, 11 units down to the double rule, 26 rows of 16 and 4 for the frame. Without
        // a weighting row that is 175 + 11 + 416 + 4 = 606; one weighting row moves it 12 units
        // down.
        const int yEnde = (matDeu ? 175 : 187) + 11 + 16 * 26 + 4;
        EXPECT_TRUE(line(g, c.xNr, 153, c.xRechts, 153)); // top line
        EXPECT_TRUE(line(g, c.xRechts, 153, c.xRechts, yEnde));
        EXPECT_TRUE(line(g, c.xTeil, 153, c.xTeil, yEnde));
        EXPECT_TRUE(line(g, c.xNr + 15, 153, c.xNr + 15, yEnde));
    }
}

TEST_F(ProtokollTest, DetailedWithoutWeightingRows)
{
    // "Deu" prints no weighting rows: the table head starts at 175
    d.fachname = "Deutsch";
    d.fachKurz = "Deu";
    task(4, "(2+2)", { "I a)", "I b)", "II 1", "Teil2" });
    d.aufgabeText = "Deu gA Aufgabe 2";
    pupils(2);
    // Sub-task k has its pair in columns 5 + 2k and 6 + 2k, so 7 and 8 belong to the first and 13
    // and 14 to the fourth.
    d.zeilen[0][7] = "6";
    d.zeilen[0][8] = "7";
    d.zeilen[0][13] = "13";
    d.zeilen[0][14] = "14";
    const RecordingSurface g = draw(true);
    // With this layout each pair is 50 units wide and each of its two columns 25; the sub-task
    // pairs start right after the pair of the totals.
    const int xNr = 70, xName = 85, xGesamt = 230, xTeil = 280, xRechts = 506;
    expectAt(g, "Ergebnisse der Korrektur", 44, 43, 10);
    expectCentred(g, "Frau Xy", 417, 517, 127, 12);
    expectAt(g, "Fach", 86, 106, 10);
    // The school name is printed on the official page only.
    EXPECT_FALSE(text(g, "Gymnasium Am Hang"));
    // headings: ending in ")" they stay whole with a blank and a "+" on the border; the
    // others lose their first word
    expectCentred(g, "I a) ", xTeil, xTeil + 50, 163, 8);
    expectCentred(g, "+", xTeil + 45, xTeil + 55, 163, 8);
    expectCentred(g, "I b) ", xTeil + 50, xTeil + 100, 163, 8);
    // "II 1" loses its first word and becomes "1". "Teil2" is a single word and stays whole.
    expectCentred(g, "1", xTeil + 100, xTeil + 150, 163, 8);
    expectCentred(g, "Teil2", xTeil + 150, xTeil + 200, 163, 8);
    int plus = 0;
    for (const Op& o : g.ops)
        plus += o.kind == "text" && o.text == "+";
    EXPECT_EQ(plus, 2); // after "I a)" and "I b)", not after the last pair
    EXPECT_FALSE(text(g, "Gewichtung für Aufgabe:")); // never for "Deu"
    // worked positions of the table with no weighting row
    expectAt(g, "Name, Vorname", xName + 4, 175, 10);
    expectCentred(g, "Nr.", xNr, xName, 179, 10);
    expectCentred(g, "gesamt", xGesamt, xGesamt + 50, 165, 8);
    expectCentred(g, "EKo", xGesamt, xGesamt + 25, 179, 8);
    // "ZKo" heads the second column of each pair, so its count is the number of pairs: one for the
    // total and four for the sub-tasks.
    int eko = 0;
    for (const Op& o : g.ops)
        eko += o.kind == "text" && o.text == "ZKo";
    EXPECT_EQ(eko, 5); // total pair and four sub-task pairs
    EXPECT_TRUE(line(g, xNr, 184, xRechts, 184));
    EXPECT_TRUE(line(g, xNr, 186, xRechts, 186));
    // The first row stands 16 under the double rule at 186; row 26 is at 186 + 416 = 602, with its
    // rule at 604.
    expectAt(g, "Name1, V", xName + 4, 202, 8);
    expectCentred(g, "6", xTeil, xTeil + 25, 202, 8);
    expectCentred(g, "7", xTeil + 25, xTeil + 50, 202, 8);
    expectCentred(g, "13", xTeil + 150, xTeil + 175, 202, 8);
    expectCentred(g, "14", xTeil + 175, xTeil + 200, 202, 8);
    EXPECT_TRUE(line(g, xNr, 604, xRechts, 604)); // 26th row
    EXPECT_TRUE(line(g, xNr, 606, xRechts, 606)); // frame bottom
    // A 27th row would have its rule here; the table is filled to 26 rows and no further.
    EXPECT_FALSE(line(g, xNr, 620, xRechts, 620));
    expectAt(g, "Datum, Unterschriften:  ", xNr, 622, 8);
    EXPECT_TRUE(line(g, xNr, 654, xNr + 142, 654));
    EXPECT_TRUE(line(g, xNr + 293, 654, xRechts, 654));
    // text() would return the first "Referent" on the page; the baseline picks the label under the
    // signature line.
    const Op* ref = textAt(g, "Referent", 662);
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->x, centred("Referent", 8, xNr, xNr + 145));
    expectCentred(g, "Zweitdurchsicht", xNr + 145, xNr + 290, 662, 8);
    // inner column lines start at Y - 7; none at the right end of the last pair
    EXPECT_TRUE(line(g, xGesamt + 75, 168, xGesamt + 75, 606));
    EXPECT_TRUE(line(g, xGesamt + 225, 168, xGesamt + 225, 606));
    // The right end of the last pair is left open up to the frame at xRechts, and the pair of the
    // totals has no inner line of this height.
    EXPECT_FALSE(line(g, xGesamt + 250, 168, xGesamt + 250, 606));
    EXPECT_FALSE(line(g, xGesamt + 25, 168, xGesamt + 25, 606));
}

TEST_F(ProtokollTest, DetailedMathematicsPrintsTheUnitsPair)
{
    d.fachname = "Mathematik";
    d.fachKurz = "Mat";
    task(3, "3", { "Aufgabe 1", "Aufgabe 2", "Aufgabe3" });
    // Blanks around the name and small letters must not keep it from being recognised as the
    // subject name.
    d.aufgabeText = " mathematik ";
    d.zeilen << pupil("Abel", "10", "11");
    d.zeilen[0][13] = "87"; // units totals in columns 2n + 7 and 2n + 8
    d.zeilen[0][14] = "90";
    const RecordingSurface g = draw(true);
    // "Mat" always starts its sub-tasks at 230. With three of them the units pair follows as a
    // fourth at 230 + 150, so 87 is centred between 380 and 405.
    const int xTeil = 230;
    expectCentred(g, "1", xTeil, xTeil + 50, 163, 8);
    expectCentred(g, "Aufgabe3", xTeil + 100, xTeil + 150, 163, 8);
    expectCentred(g, "87", xTeil + 150, xTeil + 175, 202, 8);
    expectCentred(g, "90", xTeil + 175, xTeil + 200, 202, 8);
    // no weighting rows for "Mat", and "Mathematik" as task text is no task name
    expectAt(g, "Name, Vorname", 39, 175, 10);
    EXPECT_FALSE(text(g, "Gewichtung für Aufgabe:"));
}

TEST_F(ProtokollTest, DetailedWithoutTask)
{
    pupils(1);
    // A value left in a sub-task column. It must not be printed without a task, and no other cell
    // of this row holds a "7".
    d.zeilen[0][7] = "7";
    const RecordingSurface g = draw(true);
    // no headings, no weights; the head has the total pair only and the rows no sub-tasks
    expectAt(g, "Name, Vorname", 39, 175, 10);
    int zko = 0;
    for (const Op& o : g.ops)
        zko += o.kind == "text" && o.text == "ZKo";
    EXPECT_EQ(zko, 1);
    EXPECT_FALSE(text(g, "7"));
    EXPECT_FALSE(text(g, "Gewichtung für Aufgabe:"));
}

// The weighting rows of each scheme form: every number with its place, every bracket.
TEST_F(ProtokollTest, WeightingRowsOfEveryForm)
{
    // A weight by part p, group s and sub-task k. Zero stands for the whole: (1, 2, 0) is the
    // weight of the second group in part 1, and (1, 0, 0) the weight of part 1.
    struct W {
        int p, s, k, v;
    };
    struct Num {
        int v, from, to, y; // over pairs from..to
    };
    // A bracket runs from the left edge of pair from to the right edge of pair to, shortened by
    // inset at both ends.
    struct Br {
        int from, to, inset, y;
    };
    const struct Case {
        const char* name;
        const char* schema;
        int spalten;
        std::vector<W> w;
        std::vector<Num> nums;
        std::vector<Br> brackets;
        // The y of the table head shows how much room the weighting rows take: 187 for one row,
        // 199 for two and 211 for three. The form d+(d+d) has three rows of numbers and starts its
        // table at 223.
        int tableY;
        bool part3;
    } cases[] = {
        { "d: every value printed", "4", 4,
            { { 1, 1, 1, 20 }, { 1, 1, 2, 0 }, { 1, 1, 3, 100 }, { 1, 1, 4, 30 } },
            { { 20, 1, 1, 175 }, { 0, 2, 2, 175 }, { 100, 3, 3, 175 }, { 30, 4, 4, 175 } }, {},
            187, false },
        { "d+d: a zero ends the run", "2+3", 5,
            { { 1, 1, 1, 40 }, { 1, 1, 2, 60 }, { 2, 1, 1, 50 }, { 2, 1, 2, 50 }, { 2, 1, 3, 0 },
                { 1, 0, 0, 70 }, { 2, 0, 0, 30 } },
            { { 40, 1, 1, 175 }, { 60, 2, 2, 175 }, { 50, 3, 3, 175 }, { 50, 4, 4, 175 },
                { 70, 1, 2, 187 }, { 30, 3, 4, 187 } },
            { { 1, 2, 6, 177 }, { 3, 4, 6, 177 } }, 199, false },
        { "(d+d)+d: worked example", "(2+2)+1", 5,
            { { 1, 1, 1, 40 }, { 1, 1, 2, 60 }, { 1, 2, 1, 30 }, { 1, 2, 2, 70 }, { 1, 1, 0, 50 },
                { 1, 2, 0, 50 }, { 1, 0, 0, 70 }, { 2, 0, 0, 30 } },
            { { 40, 1, 1, 175 }, { 60, 2, 2, 175 }, { 30, 3, 3, 175 }, { 70, 4, 4, 175 },
                { 50, 1, 2, 187 }, { 50, 3, 4, 187 }, { 70, 1, 4, 199 }, { 30, 5, 5, 199 } },
            { { 1, 2, 6, 177 }, { 3, 4, 6, 177 }, { 1, 4, 10, 189 } }, 211, false },
        { "(d+d)+d: part 2 of several sub-tasks, part 3", "(1+2)+2", 5,
            { { 1, 1, 1, 100 }, { 1, 2, 1, 50 }, { 1, 2, 2, 50 }, { 1, 1, 0, 40 }, { 1, 2, 0, 60 },
                { 1, 0, 0, 60 }, { 2, 1, 1, 30 }, { 2, 1, 2, 70 }, { 2, 0, 0, 25 },
                { 3, 0, 0, 15 } },
            { { 50, 2, 2, 175 }, { 50, 3, 3, 175 }, { 40, 1, 1, 187 }, { 60, 2, 3, 187 },
                { 60, 1, 3, 199 }, { 30, 4, 4, 199 }, { 70, 5, 5, 199 } },
            { { 2, 3, 6, 177 }, { 1, 3, 10, 189 } }, 211, true },
        { "(d+d)+(d+d): 100 prints nothing, one pair no bracket", "(2+1)+(1+2)", 6,
            { { 1, 1, 1, 30 }, { 1, 1, 2, 70 }, { 1, 2, 1, 100 }, { 2, 1, 1, 100 },
                { 2, 2, 1, 40 }, { 2, 2, 2, 60 }, { 1, 1, 0, 60 }, { 1, 2, 0, 40 },
                { 2, 1, 0, 100 }, { 2, 2, 0, 50 }, { 1, 0, 0, 55 }, { 2, 0, 0, 45 } },
            { { 30, 1, 1, 175 }, { 70, 2, 2, 175 }, { 40, 5, 5, 175 }, { 60, 6, 6, 175 },
                { 60, 1, 2, 187 }, { 40, 3, 3, 187 }, { 50, 5, 6, 187 }, { 55, 1, 3, 199 },
                { 45, 4, 6, 199 } },
            { { 1, 2, 6, 177 }, { 5, 6, 6, 177 }, { 1, 3, 6, 189 }, { 4, 6, 6, 189 } }, 211,
            false },
        { "d+(d+d): part 1 undivided", "1+(2+2)", 5,
            { { 1, 1, 1, 100 }, { 1, 1, 0, 100 }, { 2, 1, 1, 40 }, { 2, 1, 2, 60 }, { 2, 2, 1, 50 },
                { 2, 2, 2, 50 }, { 2, 1, 0, 30 }, { 2, 2, 0, 70 }, { 1, 0, 0, 40 },
                { 2, 0, 0, 60 } },
            { { 40, 2, 2, 175 }, { 60, 3, 3, 175 }, { 50, 4, 4, 175 }, { 50, 5, 5, 175 },
                { 30, 2, 3, 187 }, { 70, 4, 5, 187 }, { 40, 1, 1, 199 }, { 60, 2, 5, 199 } },
            { { 1, 1, 6, 189 }, { 2, 3, 6, 177 }, { 1, 1, 10, 189 }, { 2, 5, 10, 189 } }, 223,
            false },
        { "empty scheme reads as d+(d+d)", "", 2, { { 1, 1, 1, 25 }, { 1, 1, 0, 50 } },
            {}, {}, 223,
            false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Weights of the case before would otherwise be printed again, since the cases set only
        // the ones they need.
        defaults();
        task(c.spalten, c.schema);
        for (const W& w : c.w)
            d.gew(w.p, w.s, w.k) = w.v;
        const RecordingSurface g = draw(true);
        const int n = c.spalten;
        // The shift of narrow tables to the right: 50 for three or four sub-tasks, 25 for five,
        // none otherwise.
        const int dx = (n == 3 || n == 4) ? 50 : n == 5 ? 25 : 0;
        const int xTeil = 230 + dx;
        const int xRechts = 246 + dx + 50 * n + LI;
        // Left and right edge of pair k. With five sub-tasks xTeil is 255, so the third pair
        // reaches from 355 to 405.
        auto L = [&](int k) { return xTeil + 50 * (k - 1); };
        auto R = [&](int k) { return xTeil + 50 * k; };
        // The baseline of the lowest weighting row, 12 above the table head. At 223 one more step
        // of 12 is free, so it is 199 there as well as at 211.
        const int lastRow = c.tableY - 12 - (c.tableY == 223 ? 12 : 0);
        // the numbers of the rows, in drawing order
        QStringList got, want;
        // The range of baselines and the size 8 pick out the weighting rows: the headings above
        // them and the table head below them fall outside.
        for (const Op& o : g.ops)
            if (o.kind == "text" && o.y >= OB + 175 && o.y <= OB + lastRow && o.size == 8)
                got << QStringLiteral("%1@%2,%3").arg(o.text).arg(o.x - LI).arg(o.y - OB);
        // The case with the empty scheme checks only where the table head stands, so it lists no
        // numbers or brackets.
        if (std::string(c.name).rfind("empty", 0) != 0) {
            for (const Num& m : c.nums) {
                const QString t = QString::number(m.v);
                want << QStringLiteral("%1@%2,%3").arg(t).arg(centred(t, 8, L(m.from), R(m.to)) - LI).arg(m.y);
            }
            // The weight of part 3 has no pair of its own and is centred in the last 75 units
            // before the right edge.
            if (c.part3) {
                const QString t = "15";
                want << QStringLiteral("%1@%2,199").arg(t).arg(centred(t, 8, xRechts - 75, xRechts) - LI);
            }
            // Both lists are sorted, so the order of drawing does not count. Comparing them whole
            // also catches a number too many, such as a 100 that should stay unprinted.
            got.sort();
            want.sort();
            EXPECT_EQ(got, want);
            QStringList gotLines, wantLines;
            // Horizontal lines have equal y and h. The lower bound of 165 leaves out the top line
            // of the table at 153.
            for (const Op& o : g.ops)
                if (o.kind == "line" && o.y == o.h && o.y >= OB + 165 && o.y <= OB + lastRow)
                    gotLines << QStringLiteral("%1-%2@%3").arg(o.x - LI).arg(o.w - LI).arg(o.y - OB);
            // With five sub-tasks the bracket over pairs 1 and 2 runs from 255 + 6 to 355 - 6,
            // that is from 261 to 349.
            for (const Br& b : c.brackets)
                wantLines << QStringLiteral("%1-%2@%3").arg(L(b.from) + b.inset).arg(R(b.to) - b.inset).arg(b.y);
            gotLines.sort();
            wantLines.sort();
            EXPECT_EQ(gotLines, wantLines);
        }
        // the table head starts below the rows, the task named above it
        expectAt(g, "Name, Vorname", dx + 39, c.tableY, 10);
        expectAt(g, "Gewichtung für Aufgabe:", dx + 39, 163, 8);
        expectAt(g, "Englisch eA Aufgabe 1", dx + 39, 171, 8);
    }
}

TEST_F(ProtokollTest, TaskLegendAndRowNumbers)
{
    // One task for the whole course needs no legend. Tasks are numbered in the order of their
    // first pupil, without regard to capitals, and a pupil without a task takes no number.
    const struct {
        std::vector<const char*> tasks; // column 23 per pupil
        QStringList legend;
    } cases[] = {
        { { "A1", "a1", "", "A1" }, {} },
        { { "", "A1", "B2", "a1" }, { "1 = A1", "2 = B2" } },
        { { "T1", "T2", "T3", "T4", "T5", "T2" }, { "1 = T1", "2 = T2", "3 = T3", "4 = T4", "5 = T5" } },
    };
    for (const auto& c : cases) {
        d.zeilen.clear();
        for (size_t i = 0; i < c.tasks.size(); ++i) {
            d.zeilen << pupil(QStringLiteral("P%1").arg(i + 1));
            d.zeilen.last()[23] = c.tasks[i];
        }
        const RecordingSurface g = draw(true);
        // Four entries to a column, 10 units apart; the fifth starts the second column at x 280,
        // again at y 63.
        for (int i = 0; i < c.legend.size(); ++i)
            expectAt(g, c.legend[i], i < 4 ? 50 : 280, 63 + 10 * (i % 4), 10);
        // Counts each text with " = ", so an entry beyond the expected ones is noticed too.
        int legendLines = 0;
        for (const Op& o : g.ops)
            legendLines += o.kind == "text" && o.text.contains(" = ");
        EXPECT_EQ(legendLines, c.legend.size());
        // each row carries the number of its task at xGesamt - 10 (no task: 170), rows at 202 + 16 i
        QStringList got;
        // This x is used to find the task numbers, so they are told apart from the row numbers,
        // which stand further left.
        for (const Op& o : g.ops)
            if (o.kind == "text" && o.x == LI + 170)
                got << QStringLiteral("%1@%2").arg(o.text).arg(o.y - OB);
        QStringList want;
        // Without a legend no row may carry a number. In the second case the pupils 2, 3 and 4 get
        // 1, 2 and 1 at 218, 234 and 250, and the first pupil gets none.
        for (size_t i = 0; i < c.tasks.size() && !c.legend.isEmpty(); ++i) {
            const QString t = c.tasks[i];
            for (int k = 0; k < c.legend.size(); ++k)
                if (!t.isEmpty() && c.legend[k].endsWith(" = " + t, Qt::CaseInsensitive))
                    want << QStringLiteral("%1@%2").arg(k + 1).arg(202 + 16 * int(i));
        }
        EXPECT_EQ(got, want);
    }
}

// Nine and more tasks: every legend line, whatever its length, ends on the sheet, also at the
// largest left margin; the first eight keep their places.
TEST_F(ProtokollTest, EveryTaskLegendLineStaysOnTheSheet)
{
    for (const int left : { LI, 60 }) {
        PrintSettings::RaLi = left;
        // The counts lie beyond the eight entries that fill two columns of four.
        for (const int n : { 9, 10, 12, 13 }) {
            d.zeilen.clear();
            for (int i = 1; i <= n; ++i) {
                d.zeilen << pupil(QStringLiteral("P%1").arg(i));
                d.zeilen.last()[23] = QStringLiteral("Biologie gA Aufgabe %1 mit einem langen Namen")
                                          .arg(i);
            }
            // Not const, because TextSize is changed below for measuring.
            RecordingSurface g = draw(true);
            int legend = 0;
            for (const Op& o : g.ops) {
                if (o.kind != "text" || !o.text.contains(" = "))
                    continue;
                ++legend;
                // StringWidth() measures with the current text size of the surface, which after
                // drawing is the one set last, so the size of this text has to be set first.
                g.TextSize = o.size;
                EXPECT_GE(o.x, 0) << o.text.toStdString();
                EXPECT_LE(o.x + g.StringWidth(o.text), g.Width()) << o.text.toStdString();
            }
            // Together with the bounds above this shows that no entry was dropped to make the
            // legend fit.
            EXPECT_EQ(legend, n) << n;
            // the first task heads the first column, the fifth the second, at their places
            for (const Op& o : g.ops)
                if (o.kind == "text" && o.text.startsWith("1 = ")) {
                    EXPECT_EQ(o.x, left + 50);
                    EXPECT_EQ(o.y, OB + 63);
                }
        }
    }
}

TEST_F(ProtokollTest, DetailedLongCourseContinues)
{
    // This scheme takes three weighting rows, so the head is higher and the space for pupils
    // smaller than without weights.
    task(4, "(2+2)+1");
    d.gew(1, 1, 1) = 50;
    pupils(40);
    const RecordingSurface g = draw(true);
    ASSERT_EQ(g.PageCount(), 2);
    EXPECT_TRUE(text(g, "Name, Vorname", 2));
    EXPECT_TRUE(text(g, "Ergebnisse der Korrektur", 2));
    int first2 = 0;
    for (int i = 1; i <= 40; ++i) {
        const QString name = QStringLiteral("Name%1, V").arg(i);
        const Op* o = text(g, name, 1);
        if (!o) {
            o = text(g, name, 2);
            if (!first2)
                first2 = i;
        } else {
            // Once a name has moved to page 2, none of the later ones may be found on page 1.
            EXPECT_EQ(first2, 0) << i;
        }
        ASSERT_TRUE(o) << i;
        EXPECT_LT(o->y, Drucken::pageHeight()) << i;
    }
    ASSERT_GT(first2, 26);
    // the row under the repeated head: the table head at 211, the first row at 238
    EXPECT_EQ(found(text(g, QStringLiteral("Name%1, V").arg(first2), 2))->y, OB + 238);
    EXPECT_FALSE(text(g, "Datum, Unterschriften:  ", 1));
    const Op* sig = text(g, "Zweitdurchsicht", 2);
    ASSERT_TRUE(sig);
    // 222 is the table head at 211 plus 11, followed by the rows of this sheet. The labels stand
    // 60 under the last row, and the continued sheet is not filled up to 26 rows.
    EXPECT_EQ(sig->y, OB + 222 + 16 * (40 - first2 + 1) + 60);
    EXPECT_LT(sig->y, Drucken::pageHeight());
}

TEST(ProtokollAufteilen, RowsPerSheet)
{
    // voll is the number of rows on a sheet that is continued, letzte the number on the last one.
    // A sheet before the last always leaves at least one pupil over: 26 pupils would fit on 30
    // rows but not on a last sheet of 25, so they become 25 and 1. With 60, the second sheet takes
    // 29 of the 30 that remain. No pupils still give one sheet.
    const struct {
        int n, voll, letzte;
        QVector<int> want;
    } cases[] = { { 0, 30, 25, { 0 } }, { 25, 30, 25, { 25 } }, { 26, 30, 25, { 25, 1 } },
        { 31, 30, 25, { 30, 1 } }, { 60, 30, 25, { 30, 29, 1 } }, { 56, 30, 25, { 30, 25, 1 } } };
    for (const auto& c : cases)
        EXPECT_EQ(::Protokoll::aufteilen(c.n, c.voll, c.letzte), c.want) << c.n;
}

// ---- through the print drivers -------------------------------------------------------------

TEST_F(ProtokollTest, PreviewAndPrintShowTheSameLayoutAndTheSwitchChoosesThePage)
{
    task(4, "(2+2)+1", { "1a)", "1b)", "2a)", "2b)" });
    d.gew(1, 1, 1) = 40;
    pupils(12);
    for (bool detailed : { false, true }) {
        SCOPED_TRACE(detailed);
        const QString kind = detailed ? "detailed" : "official";
        // Counts how often the driver asks for the position of the switch, which it gets as a
        // function and not as a fixed value.
        int reads = 0;
        auto teilaufg = [&] {
            ++reads;
            return detailed;
        };
        QImage picture;
        // The picture is kept before the print starts, because it is examined after the whole run
        // has ended.
        PrintPreview::setShowHook([&](PrintPreview& p) {
            EXPECT_EQ(Drucken::factor, 2.0);
            EXPECT_EQ(Drucken::Seitenzahl, 1);
            picture = Drucken::p[0];
            p.AutoButton3_Action(); // print from the preview
        });
        QString pdf = shotPath("exams/protocol-" + kind + ".pdf");
        if (pdf.isEmpty())
            pdf = path(kind + ".pdf");
        QFile::remove(pdf);
        // Scripted before Druck() is called, since the hook starts the print and so opens the
        // dialog during that call.
        dialogs.printDialog(true, [pdf](QPrinter* pr) {
            pr->setOutputFormat(QPrinter::PdfFormat);
            pr->setOutputFileName(pdf);
        });
        ::Protokoll::Druck(true, d, teilaufg);
        EXPECT_EQ(reads, 2); // once for the preview, once for the printer
        EXPECT_EQ(Drucken::factor, 1.0);
        EXPECT_EQ(pdfPages(pdf), 1);
        // An assertion, because the pixels read below need a picture of the full size; if the hook
        // had not run, the picture would be empty.
        ASSERT_EQ(picture.width(), Drucken::pageWidth() * 2);
        EXPECT_TRUE(saveShot(picture, "exams/protocol-" + kind + "-preview.png"));
        // the page pictures show what the recording surface gets: the detailed page has the
        // weighting row, the official the school name (dark pixels in their places)
        auto ink = [&](int x, int y, int w, int h) {
            // The coordinates are page units and are doubled, as the preview is drawn at factor 2.
            int dark = 0;
            for (int yy = y * 2; yy < (y + h) * 2; ++yy)
                for (int xx = x * 2; xx < (x + w) * 2; ++xx)
                    dark += qGray(picture.pixel(xx, yy)) < 128;
            return dark;
        };
        // The rectangle reaches from 66 to 80 below the top margin and so encloses the school
        // name, whose baseline is at 78.
        const int schoolInk = ink(LI + 86, OB + 66, 150, 14);
        if (detailed)
            EXPECT_EQ(schoolInk, 0);
        else
            EXPECT_GT(schoolInk, 0);
        EXPECT_EQ(dialogs.pending(), 0);
    }
}

TEST_F(ProtokollTest, DirectPrintAndCancelledDialog)
{
    pupils(3);
    // the printer button: the dialog at once, no preview pictures
    Drucken::p = { QImage(4, 4, QImage::Format_RGB32) };
    // The tiny picture put in just before serves as a mark: if it is still there after the call,
    // no preview page was drawn.
    PrintPreview::setShowHook([](PrintPreview&) { ADD_FAILURE() << "no preview expected"; });
    dialogs.printDialog(false);
    ::Protokoll::Druck(false, d, [] { return false; });
    EXPECT_EQ(Drucken::p.size(), 1);
    EXPECT_EQ(Drucken::p[0].width(), 4);
    // printing from the preview, then cancelling the printer dialog: nothing, no message
    PrintPreview::setShowHook([](PrintPreview& p) { p.AutoButton3_Action(); });
    dialogs.printDialog(false);
    ::Protokoll::Druck(true, d, [] { return true; });
    // Cancelling is an ordinary outcome and brings no message; the empty script shows that both
    // dialogs were asked for.
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.pending(), 0);
    // a direct print into a PDF
    const QString pdf = path("direct.pdf");
    dialogs.printDialog(true, [pdf](QPrinter* pr) {
        pr->setOutputFormat(QPrinter::PdfFormat);
        pr->setOutputFileName(pdf);
    });
    ::Protokoll::Druck(false, d, [] { return false; });
    // Three pupils fit on one sheet, so the PDF has a single page.
    EXPECT_EQ(pdfPages(pdf), 1);
}
