// The half-year import of the three report windows: a list that names no student of the table
// is said and changes nothing, the weighting included; exact halves of the weighted means
// round away from zero.
#include "ReportCourseTest.h"

#include "reportgrades/HalbjahrDatei.h"
#include "reportgrades/SekiImport.h"
#include "reportgrades/StudienstDaten.h"
#include "reportgrades/VorstufeImport.h"

#include "support/ScriptedDialogs.h"

namespace
{

const QString kSekiName = QStringLiteral("092-K Deu 1 (Xy).txt");
const QString kSekiHeader = QStringLiteral("Gy;2;Klasse 9;K;0;Deutsch 1;Frau X;4;Mo 1/2;0;;;40:60;0;;;;-1;HH");
const QString kStudName = QStringLiteral("S1-K Bio 2 (Xy).txt");
const QString kStudHeader = QStringLiteral("Gy;1;S1;K;0;Biologie 2;Frau X;4;Mo 1/2;0;;;40:60;;;Zellen;60;-1;HH");
const QString kVsName = QStringLiteral("VS1-G Mat 1 (Abc).txt");
const QString kVsHeader = QStringLiteral("Gy;1;VS1;G;0;Mathematik 1;Herr Abc;4;Mo 1/2;2;;;40:60;0;;Zahlen;4/3;11;HH");

} // namespace

class HalfYearImportWindowsTest : public ReportCourseTest
{
protected:
    // A half-year list of two written and two oral columns at 30 % each (70:30 when taken).
    QString halbjahresliste(const QString& schueler)
    {
        return writeFile("Kurse/H-Liste.txt",
            ("Gy;S1;K;Bio;Frau X;P\nK1 (s);K2 (s);m1;m2\n35;35;15;15\n" + schueler + "\n").toUtf8());
    }

    template <class W> void nobodyChangesNothing(const QString& name, const QString& header, int fields)
    {
        SCOPED_TRACE(name.toStdString());
        W* w = openOn<W>(name, header, fields);
        const QString list = halbjahresliste("Zeh, Ida;12;13;10;11");
        ScriptedDialogs d;
        d.openFile(list, "Wählen Sie die Datei mit den Halbjahresnoten");
        d.message("Die Halbjahresliste nennt keinen Schüler dieser Liste.");
        w->impor1_Action();
        EXPECT_EQ(d.pending(), 0) << d.transcript.join(" / ").toStdString();
        EXPECT_EQ(w->ui.gewicht->text(), "40:60");
        EXPECT_TRUE(w->sicher());
        reportwindow::close<W>();
    }
};

TEST_F(HalfYearImportWindowsTest, AListNamingNoStudentOfTheTableIsSaidAndChangesNothing)
{
    nobodyChangesNothing<NotenSEKI>(kSekiName, kSekiHeader, 28);
    nobodyChangesNothing<NotenStudienst>(kStudName, kStudHeader, 30);
    nobodyChangesNothing<NotenVorstufe>(kVsName, kVsHeader, 30);
}

// K1(s) 15 and K2(s) 14 at 30 % each: S is 15 (14.5 exactly), in both windows of points.
TEST_F(HalfYearImportWindowsTest, AnExactHalfOfTheWrittenMeanRoundsUp)
{
    const QString list = writeFile("Kurse/H-Liste.txt",
        QByteArray("Gy;S1;K;Bio;Frau X;P\nK1 (s);K2 (s);m1;m2\n30;30;20;20\nAdam, Eva;15;14;10;11\n"));
    auto import = [&](auto* w) {
        ScriptedDialogs d;
        d.openFile(list, "Wählen Sie die Datei mit den Halbjahresnoten"); // into empty cells: not asked
        d.message("Die Gewichtung schriftlich:mündlich ist jetzt 60:40 statt 40:60, wie die "
                  "Halbjahresliste sie gibt.");
        w->impor1_Action();
        EXPECT_EQ(w->ui.gewicht->text(), "60:40");
        EXPECT_EQ(w->ui.Listb->text(0, 9), "15");
        EXPECT_EQ(w->ui.Listb->text(0, 10), "11") << "M: 10.5";
    };
    import(openOn<NotenStudienst>(kStudName, kStudHeader, 30));
    closeAll();
    import(openOn<NotenVorstufe>(kVsName, kVsHeader, 30));
}

// The list leaves "schr 1" empty and writes "schr 2": the row keeps its 10 beside the 8, and S
// is the mean of the two as they stand (9, not 8); the question over the S it replaces names
// the kept 10, and a kept "schr 3" the list gives no percentage is named as left out of S.
// The weighting the list gives (50:50 for 40:60) is said.
TEST_F(HalfYearImportWindowsTest, TheWrittenMeanCountsTheWrittenCellsAsTheyStandAfterTheImport)
{
    const QString list = writeFile("Kurse/H-Liste.txt",
        QByteArray("Gy;S2;GK;Mathematik;Herr Xy;P\nK1(s);K2(s);m1\n25;25;50\nAdam, Eva;;8;9\n"));
    auto import = [&](auto* w, const HalfYearImport::Ziel& z) {
        w->ui.Listb->setText(0, z.schr1, "10");
        w->ui.Listb->setText(0, z.schr1 + 2, "12");
        w->ui.Listb->setText(0, z.S, "7");
        ScriptedDialogs d;
        d.openFile(list, "Wählen Sie die Datei mit den Halbjahresnoten");
        d.message("Wollen Sie die Halbjahresnoten wirklich laden?", "Laden");
        d.message("Die Gewichtung schriftlich:mündlich ist jetzt 50:50 statt 40:60, wie die "
                  "Halbjahresliste sie gibt.");
        d.allowAnyMessage();
        w->impor1_Action();
        EXPECT_EQ(w->ui.Listb->text(0, z.schr1), "10");
        EXPECT_EQ(w->ui.Listb->text(0, z.schr1 + 1), "8");
        EXPECT_EQ(w->ui.Listb->text(0, z.S), "9") << "10 and 8 at 25 % each";
        EXPECT_EQ(w->ui.Listb->text(0, z.M), "9");
        const QString all = d.transcript.join(" / ");
        EXPECT_TRUE(all.contains("Wollen Sie die Halbjahresnoten wirklich laden? | Die Noten der Liste werden "
                                 "überschrieben.\nDiese Noten bleiben stehen, da die Halbjahresliste dort "
                                 "nichts einträgt, und zählen in S mit: Adam, Eva (schr 1: 10)."))
            << all.toStdString();
        EXPECT_TRUE(all.contains("Diese Noten bleiben stehen, zählen aber nicht in S: Adam, Eva (schr 3: 12)."))
            << all.toStdString();
        EXPECT_EQ(w->ui.gewicht->text(), "50:50");
    };
    import(openOn<NotenStudienst>(kStudName, kStudHeader, 30), StudienstDaten::halbjahrZiel());
    closeAll();
    import(openOn<NotenVorstufe>(kVsName, kVsHeader, 30), VorstufeImport::halbjahrZiel(1));
}
