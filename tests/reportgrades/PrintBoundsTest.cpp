// The participant lists of the three report-grade windows at the bounds of the print
// settings: whatever the left margin and the text size, every rule and text stays on the sheet.
#include "ReportCourseTest.h"

#include "core/globalsModule.h"
#include "platform/PageSurface.h"
#include "printing/Druckeinstellung.h"
#include "support/PrintoutTest.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"

#include <QDir>

#include <functional>

namespace gm = globalsModule;

namespace
{

// Builds n lines of the given number of fields, joined by semicolons; those not set stay empty.
// Index 5 is written, so fields must be at least 6. With n = 3 the names run from "Schüler1,
// Vorname" to "Schüler3, Vorname".
QString students(int fields, int n)
{
    QString t;
    for (int i = 0; i < n; ++i) {
        QStringList f(fields);
        f[0] = QStringLiteral("Schüler%1, Vorname").arg(i + 1);
        f[1] = "9a";
        f[5] = "2";
        t += f.join(';') + "\n";
    }
    return t;
}

class PrintBoundsTest : public ReportCourseTest
{
protected:
    // Windows are closed first, then the printout is ended, and the base class resets the
    // program-wide state last.
    void TearDown() override
    {
        closeAll();
        PrintoutTest::end();
        ReportCourseTest::TearDown();
    }

    // Hides the base class's openOn so that the lists hold the three longer names from students()
    // above.
    template <class W> W* openOn(const QString& name, const QString& header, int fields)
    {
        return open<W>(name, (header + "\n" + students(fields, 3)).toUtf8());
    }

    // The largest left margin of the palette, size 72 and spacing 200 on A4 portrait.
    static void extremeSettings()
    {
        // Start comes first, so that the values assigned below are the ones in force when the list
        // is printed.
        PrintoutTest::start(QPageLayout::Portrait);
        PrintSettings::RaLi = 60;
        PrintSettings::RaOb = 0;
        PrintSettings::FontSize = 72;
        Drucken::ZA = 200;
    }

    // Prints the list at three left margins and checks each recorded text and rule against the
    // sheet's left and right edges. Heights are not checked.
    static void rulesOnTheSheet(const char* what, const std::function<void(PageSurface&)>& print)
    {
        SCOPED_TRACE(what);
        for (int margin : { 0, 30, 60 }) {
            extremeSettings();
            // Must follow extremeSettings(), which sets the margin back to 60 on every pass.
            PrintSettings::RaLi = margin;
            // A4 portrait in points. A new surface for each margin keeps the operations of one
            // pass apart from the next.
            RecordingSurface g(595, 842);
            print(g);
            int lines = 0;
            for (const RecordingSurface::Op& op : g.ops) {
                if (op.kind == "text" && !op.text.isEmpty()) {
                    // The recording surface's fixed metrics: half the size per letter, 0.6 bold.
                    const double width = op.text.size() * op.size * (op.bold ? 0.6 : 0.5) * op.scaleX;
                    EXPECT_GE(op.x, 0) << "margin " << margin << ": " << op.text.toStdString();
                    // Twenty plain letters of size 10 at scale 1 are 100 wide: starting at x = 490
                    // they end at 590 and fit, while in bold they are 120 wide, end at 610 and
                    // fail. The 0.5 allows for rounding.
                    EXPECT_LE(op.x + width, g.Width() + 0.5)
                        << "margin " << margin << ": \"" << op.text.toStdString() << "\" to x = " << op.x + width;
                }
                if (op.kind != "line")
                    continue;
                ++lines;
                // For a line, x and w are read as its two horizontal ends, and min and max accept
                // a rule drawn in either direction.
                EXPECT_GE(std::min(op.x, op.w), 0) << "margin " << margin;
                EXPECT_LE(std::max(op.x, op.w), g.Width()) << "margin " << margin << ": rule to x = "
                                                           << std::max(op.x, op.w);
            }
            // A print that drew no rule would pass the checks above without testing anything.
            EXPECT_GT(lines, 0);
        }
    }
};

} // namespace

TEST_F(PrintBoundsTest, ParticipantListRulesAndTextsEndOnTheSheetWhateverTheLeftMargin)
{
    // The last argument is the number of fields in a student line: 28 for SEK I, 30 for the other
    // two windows. The windows stay open together until TearDown, so the pointers captured by the
    // lambdas remain valid.
    NotenSEKI* s = openOn<NotenSEKI>("091-K Deu 1 (Xy).txt", "Gy;1;091;K;0;Deutsch 1;Frau X;4;Mo 1/2;0;;;40:60;0;;;;-1;HH", 28);
    rulesOnTheSheet("SEK I half-year 1", [s](PageSurface& g) { s->TeilnehmerMS(g, 1); });
    rulesOnTheSheet("SEK I half-year 2", [s](PageSurface& g) { s->TeilnehmerMS(g, 2); });
    rulesOnTheSheet("SEK I year", [s](PageSurface& g) { s->TeilnehmerMS12(g); });
    NotenStudienst* st = openOn<NotenStudienst>("S1-K Bio 2 (Xy).txt",
        "Gy;1;S1;K;0;Biologie 2;Frau X;4;Mo 1/2;0;;;40:60;;;Zellen;60;-1;HH", 30);
    rulesOnTheSheet("Studienstufe", [st](PageSurface& g) { st->TeilnehmerMS(g, 1); });
    NotenVorstufe* v = openOn<NotenVorstufe>("VS1-G Mat 1 (Abc).txt",
        "Gy;1;VS1;G;0;Mathematik 1;Herr Abc;4;Mo 1/2;2;;;40:60;0;;Zahlen;4/3;11;HH", 30);
    rulesOnTheSheet("Vorstufe half-year", [v](PageSurface& g) { v->TeilnehmerMS(g, 1); });
    rulesOnTheSheet("Vorstufe year", [v](PageSurface& g) { v->TeilnehmerMS12(g); });
}
