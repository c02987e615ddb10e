// The results a proposal wrote follow the entries in all three report windows: an entry that
// changes what they give takes them away, the entry typed back gives them back, and a
// half-year import over computed results leaves none its cells no longer give.
#include "ReportCourseTest.h"

#include "controls/ToggleSwitch.h"
#include "support/GridInput.h"
#include "support/ScriptedDialogs.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>

namespace
{

// Gymnasium class 8, half-year 1 from all partial grades, 40:60.
const QString kSekiName = QStringLiteral("081-K Deu 1 (Xy).txt");
const QString kSekiHeader
    = QStringLiteral("Gy;1;081;K;0;Deutsch 1;Frau Xy;4;Mo 1/2;0;;;40:60;;;;;11;ABC");
const QString kStudName = QStringLiteral("S1-K Bio 2 (Xy).txt");
const QString kStudHeader
    = QStringLiteral("Gy;1;S1;K;0;Biologie 2;Frau X;4;Mo 1/2;0;;;40:60;;;Zellen;60;-1;HH");
const QString kVsName = QStringLiteral("VS1-G Mat 1 (Abc).txt");
const QString kVsHeader
    = QStringLiteral("Gy;1;VS1;G;0;Mathematik 1;Herr Abc;4;Mo 1/2;2;;;40:60;0;;Zahlen;4/3;11;HH");

// Columns of half-year 1 in every window.
constexpr int kS1 = 5, kS2 = 6, kS = 9, kM = 10, kGrade = 11;

// One kind of window with two written grades and M for both rows, as the proposal reads them.
struct Kind {
    const char* what;
    const char *s1, *s2, *m; // the row's entries
    const char* s1Other; // a first written grade that gives another S and grade
    const char *S, *grade; // what the proposal gives
};

template <class W> void cellTyped(W* w, int row, int col, const QString& text)
{
    ScriptedDialogs d;
    d.allowAnyMessage();
    typeInto(w->ui.Listb, row, col, text);
    keyIntoGrid(w->ui.Listb, Qt::Key_Return);
    QApplication::processEvents();
}

template <class W> void propose(W* w)
{
    ScriptedDialogs d;
    d.allowAnyMessage();
    QTest::mouseClick(w->ui.Vorschlag, Qt::LeftButton);
}

} // namespace

class ResultsFollowTest : public ReportCourseTest
{
protected:
    template <class W> W* proposed(const QString& name, const QString& header, const Kind& k)
    {
        W* w = openOn<W>(name, header, 30);
        for (int r = 0; r < 2; ++r) {
            w->ui.Listb->setText(r, kS1, k.s1);
            w->ui.Listb->setText(r, kS2, k.s2);
            w->ui.Listb->setText(r, kM, k.m);
        }
        propose(w);
        EXPECT_EQ(w->ui.Listb->text(0, kS).trimmed(), k.S);
        EXPECT_EQ(w->ui.Listb->text(0, kGrade).trimmed(), k.grade);
        return w;
    }

    // The first written grade typed anew and back: S and the grade go and come back; a grade
    // typed by hand while they were gone stays, S beside it comes back.
    template <class W> void typedBack(const QString& name, const QString& header, const Kind& k)
    {
        SCOPED_TRACE(k.what);
        W* w = proposed<W>(name, header, k);
        MarkedGradeGrid* g = w->ui.Listb;
        const QString S = g->text(0, kS), grade = g->text(0, kGrade);
        for (int r = 0; r < 2; ++r)
            cellTyped(w, r, kS1, k.s1Other);
        ASSERT_EQ(g->text(0, kS), "");
        ASSERT_EQ(g->text(0, kGrade), "");
        cellTyped(w, 1, kGrade, k.m); // Berg's grade by hand
        for (int r = 0; r < 2; ++r)
            cellTyped(w, r, kS1, k.s1);
        EXPECT_EQ(g->text(0, kS), S);
        EXPECT_EQ(g->text(0, kGrade), grade);
        EXPECT_EQ(g->text(1, kS), S);
        EXPECT_EQ(g->text(1, kGrade), k.m) << "typed by hand: it stays";
        closeAll();
    }

    // A half-year list over the row's entries: it writes the written grades, S and M anew, and
    // the grade the old S and M gave goes; Berg, whom the list does not name, keeps his.
    template <class W>
    void importedOver(
        const QString& name, const QString& header, const Kind& k, const QByteArray& list)
    {
        SCOPED_TRACE(k.what);
        W* w = proposed<W>(name, header, k);
        MarkedGradeGrid* g = w->ui.Listb;
        const QString grade = g->text(1, kGrade);
        ScriptedDialogs d;
        d.openFile(
            writeFile("Kurse/H-Liste.txt", list), "Wählen Sie die Datei mit den Halbjahresnoten");
        d.message("Wollen Sie die Halbjahresnoten wirklich laden?", "Laden");
        d.allowAnyMessage();
        w->impor1_Action();
        EXPECT_EQ(g->text(0, kS1), k.s1Other) << d.transcript.join(" / ").toStdString();
        EXPECT_NE(g->text(0, kS).trimmed(), k.S);
        EXPECT_EQ(g->text(0, kGrade), "") << "the old S and M gave it, the new ones do not";
        EXPECT_EQ(g->text(1, kGrade), grade);
        closeAll();
    }
};

namespace
{
// 2 and 4 give S 3, with M 3 the grade 3; 1 and 4 give S 2- and the grade 3+.
const Kind kSeki { "SEK I", "2", "4", "3", "1", "3", "3" };
// 10 and 12 give S 11, with M 9 at 40:60 the total 10; 4 and 12 give S 8 and 9.
const Kind kStud { "Studienstufe", "10", "12", "9", "4", "11", "10" };
const Kind kVs { "Vorstufe", "10", "12", "9", "4", "11", "10" };
} // namespace

TEST_F(ResultsFollowTest, AnEntryTypedBackGivesBackTheResultsItTook)
{
    typedBack<NotenSEKI>(kSekiName, kSekiHeader, kSeki);
    typedBack<NotenStudienst>(kStudName, kStudHeader, kStud);
    typedBack<NotenVorstufe>(kVsName, kVsHeader, kVs);
}

TEST_F(ResultsFollowTest, AHalfYearImportTakesTheGradeTheNewMeansNoLongerGive)
{
    importedOver<NotenSEKI>(kSekiName, kSekiHeader, kSeki,
        "Gy;081;K;Deutsch;Frau Xy;N\nK1 (s);K2 (s);m1\n30;30;40\nAdam, Eva;1;4;1\n");
    importedOver<NotenStudienst>(kStudName, kStudHeader, kStud,
        "Gy;S1;K;Bio;Frau X;P\nK1 (s);K2 (s);m1\n30;30;40\nAdam, Eva;4;12;15\n");
    importedOver<NotenVorstufe>(kVsName, kVsHeader, kVs,
        "Gy;VS1;G;Mathematik;Herr Abc;P\nK1 (s);K2 (s);m1\n30;30;40\nAdam, Eva;4;12;15\n");
}

// A year grade a proposal computed from the half-year grades goes once a half-year grade typed
// anew no longer gives it, and the SEK I total with it; the half-year grade typed back gives
// both back. A year grade typed by hand stays.
TEST_F(ResultsFollowTest, AHalfYearGradeTypedAnewTakesTheYearItGaveAndTheTotalWithIt)
{
    // Mathematik is an exam subject of class 9 at a Stadtteilschule
    const QStringList subjects = globalsModule::Faecher;
    globalsModule::Faecher[1] = QStringLiteral("Mathematik");
    const auto restore = qScopeGuard([subjects] { globalsModule::Faecher = subjects; });
    constexpr int kGrade2 = 22, kYear = 23, kExam = 24, kTotal = 25;
    struct Case {
        const char* what;
        const char *h1, *h2, *other;
        const char* exam; // null: no exam columns
    } cases[] = {
        { "SEK I, year = half-year 2, with the exam", "G2", "G3", "G1", "G2" },
        { "SEK I, year from both half-years", "2", "3", "1", nullptr },
        { "Vorstufe, year from both half-years", "10", "12", "4", nullptr },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MarkedGradeGrid* g = nullptr;
        std::function<void(int, int, const QString&)> type;
        std::function<void()> run;
        if (c.exam) {
            auto* w = openOn<NotenSEKI>("092-K Mat 1 (Xy).txt",
                "StS;2;092;K;0;Mathematik 1;Frau Xy;4;Mo 1/2;0;;;40:60;;;;;30;ABC", 30);
            ASSERT_TRUE(w->ui.gleichHj2->isChecked());
            g = w->ui.Listb;
            type = [w](int r, int col, const QString& t) { cellTyped(w, r, col, t); };
            run = [w] { propose(w); };
        } else if (QString(c.what).startsWith("SEK I")) {
            auto* w = openOn<NotenSEKI>("092-K Deu 1 (Xy).txt",
                "Gy;2;092;K;0;Deutsch 1;Frau Xy;4;Mo 1/2;0;;;40:60;;;;;;ABC", 30);
            w->ui.Radio1[2]->setChecked(true);
            w->ui.ausHj->setChecked(true);
            g = w->ui.Listb;
            type = [w](int r, int col, const QString& t) { cellTyped(w, r, col, t); };
            run = [w] { propose(w); };
        } else {
            auto* w
                = openOn<NotenVorstufe>(kVsName, QString(kVsHeader).replace("Gy;1;", "Gy;2;"), 30);
            ASSERT_TRUE(w->ui.Radio1[2]->isVisible());
            w->ui.Radio1[2]->setChecked(true);
            w->ui.ausHj->setChecked(true);
            g = w->ui.Listb;
            type = [w](int r, int col, const QString& t) { cellTyped(w, r, col, t); };
            run = [w] { propose(w); };
        }
        for (int r = 0; r < 2; ++r) {
            g->setText(r, kGrade, c.h1);
            g->setText(r, kGrade2, c.h2);
            if (c.exam)
                g->setText(r, kExam, c.exam);
        }
        run();
        const QString year = g->text(0, kYear), total = g->text(0, kTotal);
        ASSERT_FALSE(year.isEmpty());
        ASSERT_EQ(total.isEmpty(), c.exam == nullptr);
        g->setText(1, kYear, c.h1); // by hand
        type(0, kGrade2, c.other);
        type(1, kGrade2, c.other);
        EXPECT_EQ(g->text(0, kYear), "") << "half-year 2 no longer gives it";
        EXPECT_EQ(g->text(0, kTotal), "");
        EXPECT_EQ(g->text(1, kYear), c.h1) << "typed by hand: it stays";
        type(0, kGrade2, c.h2);
        EXPECT_EQ(g->text(0, kYear), year);
        EXPECT_EQ(g->text(0, kTotal), total);
        closeAll();
    }
}

// "nb" for all over the half-year 2 grades takes the year grade they gave.
TEST_F(ResultsFollowTest, NbForAllTakesTheYearTheHalfYearGradesGave)
{
    auto* w = openOn<NotenSEKI>(
        "092-K Deu 1 (Xy).txt", "Gy;2;092;K;0;Deutsch 1;Frau Xy;4;Mo 1/2;0;;;40:60;;;;;;ABC", 30);
    MarkedGradeGrid* g = w->ui.Listb;
    w->ui.Radio1[2]->click();
    w->ui.ausHj->setChecked(true);
    for (int r = 0; r < 2; ++r) {
        g->setText(r, 11, "2");
        g->setText(r, 22, "3");
    }
    propose(w);
    ASSERT_FALSE(g->text(0, 23).isEmpty());
    g->setText(1, 23, "1"); // by hand
    w->ui.Radio1[1]->click();
    {
        ScriptedDialogs d;
        d.message("wirklich bei allen Schülern", "Eintragen");
        w->ui.PushButton3->click();
    }
    ASSERT_EQ(g->text(0, 22), "nb");
    EXPECT_EQ(g->text(0, 23), "");
    EXPECT_EQ(g->text(1, 23), "1");
}

namespace
{
// The teacher types a weighting field anew, key by key, as the field is left.
void weightTyped(QLineEdit* e, const QString& text)
{
    ScriptedDialogs d;
    d.allowAnyMessage();
    e->setFocus();
    e->selectAll();
    if (text.isEmpty())
        QTest::keyClick(e, Qt::Key_Delete);
    else
        QTest::keyClicks(e, text);
    QApplication::processEvents();
}
} // namespace

// A weighting the teacher changes after a proposal takes, in every row, the results the old one
// gave and the new one does not; the old weighting typed back gives them back. A weighting the
// window sets takes nothing.
TEST_F(ResultsFollowTest, AWeightingTypedAnewTakesTheResultsTheOldOneGave)
{
    struct Case {
        const char* what;
        int window; // 0 SEK I, 1 Studienstufe, 2 Vorstufe
        const char *s1, *s2, *m;
        bool writtenWeights; // the half-year 1 written weights, else written : oral
        const char *anew, *back;
        bool sGoes;
    } cases[] = {
        { "SEK I, written : oral", 0, "1", "5", "6", false, "60:40", "40:60", false },
        { "SEK I, written weights", 0, "1", "5", "6", true, "80:20", "", true },
        { "Studienstufe, written : oral", 1, "3", "13", "15", false, "60:40", "40:60", false },
        { "Studienstufe, written weights", 1, "3", "13", "15", true, "80:20", "", true },
        { "Vorstufe, written : oral", 2, "3", "13", "15", false, "60:40", "40:60", false },
        { "Vorstufe, written weights", 2, "3", "13", "15", true, "80:20", "", true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MarkedGradeGrid* g = nullptr;
        QLineEdit* field = nullptr;
        std::function<void()> run;
        auto open = [&](auto* w) {
            g = w->ui.Listb;
            field = c.writtenWeights ? w->ui.gewichtS : w->ui.gewicht;
            run = [w] { propose(w); };
        };
        if (c.window == 0)
            open(openOn<NotenSEKI>(kSekiName, kSekiHeader, 30));
        else if (c.window == 1)
            open(openOn<NotenStudienst>(kStudName, kStudHeader, 30));
        else
            open(openOn<NotenVorstufe>(kVsName, kVsHeader, 30));
        for (int r = 0; r < 2; ++r) {
            g->setText(r, kS1, c.s1);
            g->setText(r, kS2, c.s2);
            g->setText(r, kM, c.m);
        }
        run();
        const QString S = g->text(0, kS), grade = g->text(0, kGrade);
        ASSERT_FALSE(S.isEmpty());
        ASSERT_FALSE(grade.isEmpty());
        g->setText(1, kGrade, "1"); // Berg's grade by hand
        const QString old = field->text();
        field->setText(c.anew); // as a load or an import sets it: no change of the teacher's
        EXPECT_EQ(g->text(0, kGrade), grade);
        field->setText(old);
        weightTyped(field, c.anew);
        for (int r = 0; r < 2; ++r)
            EXPECT_EQ(g->text(r, kS), c.sGoes ? "" : S) << "row " << r;
        EXPECT_EQ(g->text(0, kGrade), "") << "the old weighting gave it, the new one does not";
        EXPECT_EQ(g->text(1, kGrade), "1") << "typed by hand: it stays";
        weightTyped(field, c.back);
        EXPECT_EQ(g->text(0, kS), S);
        EXPECT_EQ(g->text(0, kGrade), grade);
        EXPECT_EQ(g->text(1, kS), S);
        closeAll();
    }
}

// The 52:48 switch clicked after a proposal takes the year grade 50:50 gave; clicked back, the
// year grade comes back.
TEST_F(ResultsFollowTest, TheHalfYearSwitchClickedTakesTheYearTheOldWeightsGave)
{
    struct Case {
        const char* what;
        const char *h1, *h2;
    } cases[] = { { "SEK I", "1+", "6" }, { "Vorstufe", "15", "0" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MarkedGradeGrid* g = nullptr;
        std::function<void()> click, run;
        std::function<bool()> on;
        auto open = [&](auto* w) {
            g = w->ui.Listb;
            w->ui.Radio1[2]->click();
            w->ui.ausHj->setChecked(true);
            ASSERT_TRUE(w->ui.Gewauf2->isVisible());
            click = [w] { QTest::mouseClick(w->ui.Gewauf2, Qt::LeftButton); };
            run = [w] { propose(w); };
        };
        if (QString(c.what) == "SEK I") {
            auto* w = openOn<NotenSEKI>("092-K Deu 1 (Xy).txt",
                "Gy;2;092;K;0;Deutsch 1;Frau Xy;4;Mo 1/2;0;;;40:60;;;;;;ABC", 30);
            open(w);
            on = [w] { return w->ui.Gewauf2->Value(); };
        } else {
            auto* w
                = openOn<NotenVorstufe>(kVsName, QString(kVsHeader).replace("Gy;1;", "Gy;2;"), 30);
            open(w);
            on = [w] { return w->ui.Gewauf2->isChecked(); };
        }
        ASSERT_TRUE(g);
        for (int r = 0; r < 2; ++r) {
            g->setText(r, 11, c.h1);
            g->setText(r, 22, c.h2);
        }
        run();
        const QString year = g->text(0, 23);
        ASSERT_FALSE(year.isEmpty());
        g->setText(1, 23, "2"); // by hand
        click();
        ASSERT_TRUE(on());
        EXPECT_EQ(g->text(0, 23), "") << "50:50 gave " << year.toStdString() << ", 52:48 does not";
        EXPECT_EQ(g->text(1, 23), "2") << "typed by hand: it stays";
        click();
        EXPECT_EQ(g->text(0, 23), year);
        closeAll();
    }
}
