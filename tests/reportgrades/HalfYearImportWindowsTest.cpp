// The half-year import of the three report windows: a list that names no student of the table
// is said and changes nothing, the weighting included; exact halves of the weighted means
// round away from zero.
#include "ReportCourseTest.h"

#include "reportgrades/HalbjahrDatei.h"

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
        w->impor1_Action();
        EXPECT_EQ(w->ui.Listb->text(0, 9), "15");
        EXPECT_EQ(w->ui.Listb->text(0, 10), "11") << "M: 10.5";
    };
    import(openOn<NotenStudienst>(kStudName, kStudHeader, 30));
    closeAll();
    import(openOn<NotenVorstufe>(kVsName, kVsHeader, 30));
}
