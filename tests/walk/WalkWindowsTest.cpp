// The walk's window check against the report windows: quiet while a window shows its file, a
// fault when a window with nothing unsaved shows a row or a cell its file does not hold.
#include "WalkWindows.h"

#include "reportgrades/NotenSEKI.h"
#include "reportgrades/NotenStudienst.h"
#include "reportgrades/NotenVorstufe.h"

#include "app/PrintSettings.h"
#include "core/CurrentCourse.h"
#include "WalkReportWindow.h"
#include "printing/Druckeinstellung.h"
#include "support/ProgramStateTest.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace
{

// A student line of n fields: name, class, then the grades from field 4 on.
QString line(int n, const QString& name, const QString& klasse, const QStringList& fromField4)
{
    // Starts as n empty fields, so whatever is not filled below still gets its separator and the
    // line keeps n fields; index 2, for one, stays empty.
    QStringList f(n);
    f[0] = name;
    f[1] = klasse;
    // Grades that would run past field n are dropped. The seven passed by open() end at index 9,
    // within even the shortest line here, 15 fields.
    for (int i = 0; i < fromField4.size() && 3 + i < n; ++i)
        f[3 + i] = fromField4[i];
    return f.join(u';');
}

// What the fixture needs to know of one window kind: the window class W, a file name, the header
// line, the number of fields in a student line and the class text. A further kind needs the same
// five members and a place in the Windows list.
struct Seki {
    using W = NotenSEKI;
    static QString file() { return QStringLiteral("091-K Deu 1 (Xy).txt"); }
    static QString header() { return QStringLiteral("Gy;1;091;K;0;Deutsch 1;Frau Xy;4;Mo 1/2;0;;;40:60;;;;;;ABC"); }
    static int fields() { return 28; }
    static QString klasse() { return QStringLiteral("9a (Ra)"); }
};
struct Studienst {
    using W = NotenStudienst;
    static QString file() { return QStringLiteral("S1-K Bio 2 (Xy).txt"); }
    static QString header() { return QStringLiteral("Gy;1;S1;K;0;Biologie 2;Frau X;4;Mo 1/2;0;;;40:60;;;Zellen;60;-1;HH"); }
    static int fields() { return 15; }
    static QString klasse() { return QStringLiteral("S1 (Ab)"); }
};
struct Vorstufe {
    using W = NotenVorstufe;
    static QString file() { return QStringLiteral("VS1-G Mat 1 (Abc).txt"); }
    static QString header() { return QStringLiteral("Gy;1;VS1;G;0;Mathematik 1;Herr Abc;4;Mo 1/2;2;;;40:60;0;;Zahlen;4/3;11;HH"); }
    static int fields() { return 30; }
    static QString klasse() { return QStringLiteral("VS (Tut)"); }
};

// Runs each test once per window kind, with T supplying the window class and the matching course
// list.
template <class T> class WalkWindowsTest : public ProgramStateTest
{
protected:
    using W = typename T::W;
    void SetUp() override
    {
        ProgramStateTest::SetUp();
        PrintSettings::druckfenster = false;
        QDir(dir()).mkpath(QStringLiteral("Kurse"));
        // Both paths lead to the one folder open() writes to, so the same set-up serves all three
        // kinds.
        gm::PfadNoten = gm::PfadNotenSEKII = path(QStringLiteral("Kurse"));
        m_dialogs.allowAnyMessage();
    }
    void TearDown() override
    {
        // The window goes first, while the state set up by the base class still stands.
        dropReportWindow<W>();
        ProgramStateTest::TearDown();
    }

    // The window opened on its list of two students, as the start window opens it.
    W* open()
    {
        // Celik's fifth grade, "9", lands at index 7 of her line; the grid shows it in column 6,
        // which the cell tests below rely on.
        m_file = writeCourseList(QStringLiteral("Kurse/") + T::file(), T::header(),
            { line(T::fields(), QStringLiteral("Adler, Ben"), T::klasse(), { "4", "1", "", "10", "11", "", "12" }),
                line(T::fields(), QStringLiteral("Celik, Ece"), T::klasse(), { "2", "", "", "8", "9" }) });
        CurrentCourse::leeren();
        W* w = W::instanceWith(m_file);
        w->show();
        // Handles the events show() has queued before a test touches the grid.
        QApplication::processEvents();
        return w;
    }

    QString m_file;
    ScriptedDialogs m_dialogs;
};

using Windows = ::testing::Types<Seki, Studienst, Vorstufe>;
TYPED_TEST_SUITE(WalkWindowsTest, Windows);

TYPED_TEST(WalkWindowsTest, QuietWhileTheWindowShowsItsFile)
{
    // The base class depends on the template parameter, so its members are reached through this->.
    auto* w = this->open();
    // An unsaved window or an empty grid could be quiet too, so both are ruled out before the
    // silence counts.
    ASSERT_TRUE(w->sicher());
    ASSERT_EQ(w->ui.Listb->rowCount(), 2);
    EXPECT_EQ(WalkWindows::faults(), QStringList());
}

TYPED_TEST(WalkWindowsTest, ADroppedFirstRowIsAFault)
{
    auto* w = this->open();
    // Changes the grid alone: the window still counts as having nothing unsaved. Celik now stands
    // where the file has Adler, yet one fault about the row count is expected, with none for the
    // shifted cells.
    w->ui.Listb->removeRow(0);
    const QStringList f = WalkWindows::faults();
    ASSERT_EQ(f.size(), 1);
    EXPECT_TRUE(f[0].contains(QStringLiteral("shows 1 students"))) << f[0];
}

TYPED_TEST(WalkWindowsTest, ACellShowingAnotherValueIsNamed)
{
    auto* w = this->open();
    // Row 1 counts from zero and is reported as row 2, while the cell number is reported as it
    // stands.
    w->ui.Listb->setText(1, 6, QStringLiteral("3"));
    const QStringList f = WalkWindows::faults();
    ASSERT_EQ(f.size(), 1);
    EXPECT_TRUE(f[0].contains(QStringLiteral("row 2 (Celik, Ece) shows \"3\" in cell 6"))) << f[0];
    EXPECT_TRUE(f[0].contains(QStringLiteral("holds \"9\""))) << f[0];
}

TYPED_TEST(WalkWindowsTest, QuietWhileUnsavedOrAfterTheFileChanged)
{
    auto* w = this->open();
    // The same edit is a fault in the test above, so the silence here comes from the changed file.
    w->ui.Listb->setText(1, 6, QStringLiteral("3"));
    // The file changed since the window read it: its save asks, the check says nothing.
    QFile f(this->m_file);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("\n");
    // Closing flushes the added byte to disk before the check looks at the file.
    f.close();
    EXPECT_EQ(WalkWindows::faults(), QStringList());
    w->markUnsaved();
    EXPECT_EQ(WalkWindows::faults(), QStringList());
}

} // namespace
