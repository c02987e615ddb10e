// Every way a value enters a grade column of the three report-grade windows (a typed cell, the
// half-year list import, the class-test import) against the bad values of its kind: each is
// named, and nothing of it is shown in the table, counted into a mean or saved.
#include "ReportCourseTest.h"

#include "printing/Drucken.h"
#include "support/GridInput.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>

#include <functional>

namespace gm = globalsModule;

namespace
{

// A Gymnasium class-9 course (grades, no levels), an upper-school and a Vorstufe course (points).
const QString kSekiName = QStringLiteral("091-K Deu 1 (Xy).txt");
const QString kSekiHeader = QStringLiteral("Gy;1;Klasse 9;K;0;Deutsch 1;Frau X;4;Mo 1/2;0;;;40:60;0;;;;-1;HH");
const QString kStudName = QStringLiteral("S1-K Bio 2 (Xy).txt");
const QString kStudHeader = QStringLiteral("Gy;1;S1;K;0;Biologie 2;Frau X;4;Mo 1/2;0;;;40:60;;;Zellen;60;-1;HH");
const QString kVsName = QStringLiteral("VS1-G Mat 1 (Abc).txt");
const QString kVsHeader = QStringLiteral("Gy;1;VS1;G;0;Mathematik 1;Herr Abc;4;Mo 1/2;2;;;40:60;0;;Zahlen;4/3;11;HH");

struct Bad {
    QString text;
    const char* what;
};

// The bad values of a grade column; above the maximum and the level letter follow the kind.
QVector<Bad> badValues(bool points)
{
    return {
        { "-3", "negative" },
        { points ? "16" : "7", "above the maximum" },
        { "abc", "abc" },
        { "1e300", "1e300" },
        { "99999999999", "99999999999" },
        { "NaN", "NaN" },
        { "7,5", "7,5" },
        { QString(5000, u'2'), "5,000 characters" },
        { "E2", "a level letter in a course without levels" },
        { "", "empty: nothing to name, nothing written" },
    };
}

enum class Way { Typed, HalfYear, ClassTest };

class EntryPointTableTest : public ReportCourseTest
{
protected:
    // One entry point of window W: the bad value goes in through `way` into row 0; the cell
    // (col) stays empty, and so do the written and oral means (sCol, mCol) of a half-year import.
    template <class W> void entryPoint(const char* window, const QString& name, const QString& header,
        int fields, bool points, Way way, int col, int sCol, int mCol, std::function<void(W*)> importAction)
    {
        for (const Bad& bad : badValues(points)) {
            SCOPED_TRACE(std::string(window) + " / " + (way == Way::Typed ? "typed" : way == Way::HalfYear ? "half-year list" : "class-test list") + " / " + bad.what);
            W* w = nullptr;
            {
                // the list is valid: the window opens on it without a word
                ScriptedDialogs quiet;
                w = reportwindow::openWith<W>(writeFile("Kurse/" + name, (header + "\n" + reportcourse::students(fields)).toUtf8()));
            }
            ScriptedDialogs d;
            if (way == Way::Typed) {
                if (!bad.text.isEmpty())
                    d.message("Ungültige Eingabe");
                if (bad.text.size() > 100) {
                    // A long value is pasted, as the teacher would enter one.
                    QApplication::clipboard()->setText(bad.text);
                    clickGridCell(w->ui.Listb, 0, col);
                    ASSERT_NO_FATAL_FAILURE(keyIntoGrid(w->ui.Listb, Qt::Key_V, Qt::ControlModifier));
                    QApplication::clipboard()->clear();
                } else {
                    ASSERT_NO_FATAL_FAILURE(typeInto(w->ui.Listb, 0, col, bad.text));
                }
                w->ui.Listb->commitEdit();
                QApplication::processEvents();
            } else if (way == Way::HalfYear) {
                // One written and one oral column, both holding the bad value.
                const QString file = writeFile("Kurse/H-list.txt",
                    ("Gy;091;K;Liste;Frau X;0\nA (s);B\n100;100\nAdam, Eva;" + bad.text + ";" + bad.text + "\n")
                        .toUtf8());
                d.openFile(file, "Wählen Sie die Datei mit den Halbjahresnoten"); // into empty cells: not asked
                if (!bad.text.isEmpty())
                    d.message("Fehlerhafte Note bei Adam, Eva");
                d.message("Die Gewichtung schriftlich:mündlich ist jetzt 100:0 statt 40:60, wie die "
                          "Halbjahresliste sie gibt.");
                importAction(w);
            } else {
                QStringList cells(13);
                cells[0] = "Adam, Eva";
                cells[1] = "5";
                cells[11] = "5";
                cells[12] = bad.text;
                const QString file = writeFile("Kurse/A1-list.txt",
                    ("Gy;091;K;Liste;Frau X;0;N\nA1;;;;;;;;;\n10;;;;;;;;;\n1;2;3;4;5;6;\n" + cells.join(';') + "\n")
                        .toUtf8());
                d.openFile(file, "Wählen Sie die Klausurdatei mit den Noten");
                if (!bad.text.isEmpty())
                    d.message("Ungültige Eingabe");
                w->ui.Check[0]->setChecked(true);
                importAction(w);
            }
            EXPECT_EQ(d.pending(), 0) << d.transcript.join(" / ").toStdString();
            if (way != Way::Typed && !bad.text.isEmpty()) {
                EXPECT_TRUE(d.transcript.join(" ").contains("Adam, Eva")) << "the student is named";
            }
            EXPECT_EQ(w->ui.Listb->text(0, col), "") << "nothing of the bad value is shown";
            if (sCol >= 0) {
                EXPECT_EQ(w->ui.Listb->text(0, sCol), "") << "no written mean from it";
            }
            if (mCol >= 0) {
                EXPECT_EQ(w->ui.Listb->text(0, mCol), "") << "no oral mean from it";
            }
            reportwindow::close<W>();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
};

} // namespace

TEST_F(EntryPointTableTest, EveryEntryPointRefusesTheBadValuesOfItsKind)
{
    auto sekiHj = [](NotenSEKI* w) { w->impor1_Action(); };
    auto sekiTest = [](NotenSEKI* w) { w->BevelButton1_Action(); };
    auto studHj = [](NotenStudienst* w) { w->impor1_Action(); };
    auto studTest = [](NotenStudienst* w) { w->BevelButton1_Action(); };
    auto vsHj = [](NotenVorstufe* w) { w->impor1_Action(); };
    auto vsTest = [](NotenVorstufe* w) { w->BevelButton1_Action(); };

    // SEK I in half-year 1: s1 is column 5, S 9, M 10.
    entryPoint<NotenSEKI>("SEK I", kSekiName, kSekiHeader, 28, false, Way::Typed, 5, -1, -1, {});
    entryPoint<NotenSEKI>("SEK I", kSekiName, kSekiHeader, 28, false, Way::HalfYear, 5, 9, 10, sekiHj);
    entryPoint<NotenSEKI>("SEK I", kSekiName, kSekiHeader, 28, false, Way::ClassTest, 5, -1, -1, sekiTest);
    // Studienstufe: schr 1 is column 5, S 9, M 10.
    entryPoint<NotenStudienst>("Studienstufe", kStudName, kStudHeader, 30, true, Way::Typed, 5, -1, -1, {});
    entryPoint<NotenStudienst>("Studienstufe", kStudName, kStudHeader, 30, true, Way::HalfYear, 5, 9, 10, studHj);
    entryPoint<NotenStudienst>("Studienstufe", kStudName, kStudHeader, 30, true, Way::ClassTest, 5, -1, -1, studTest);
    // Vorstufe in half-year 1: schr 1 is column 5, S 9, M 10.
    entryPoint<NotenVorstufe>("Vorstufe", kVsName, kVsHeader, 30, true, Way::Typed, 5, -1, -1, {});
    entryPoint<NotenVorstufe>("Vorstufe", kVsName, kVsHeader, 30, true, Way::HalfYear, 5, 9, 10, vsHj);
    entryPoint<NotenVorstufe>("Vorstufe", kVsName, kVsHeader, 30, true, Way::ClassTest, 5, -1, -1, vsTest);
}

// Header values of a kind: the Studienstufe's semester (1-4) and the Vorstufe's weekly hours
// (0-99 each) are named when the list holds another, and never shown or saved as another number.
TEST_F(EntryPointTableTest, HeaderValuesOutsideTheirKindAreNamed)
{
    for (const QString sem : { "9", "-3", "99999999999", "abc" }) {
        SCOPED_TRACE(sem.toStdString());
        QString header = kStudHeader;
        header.replace("Gy;1;S1;", "Gy;" + sem + ";S1;");
        const QString file = writeFile("Kurse/" + kStudName, (header + "\n" + reportcourse::students(30)).toUtf8());
        ScriptedDialogs d;
        d.message("Die Liste ist fehlerhaft: Das Semester \"" + sem + "\" im Kopf der Liste liegt nicht zwischen 1 und 4.");
        NotenStudienst* w = reportwindow::openWith<NotenStudienst>(file);
        EXPECT_EQ(d.pending(), 0) << d.transcript.join(" / ").toStdString();
        EXPECT_EQ(w->ui.Listb->rowCount(), 0) << "nothing of the faulty list is shown";
        reportwindow::close<NotenStudienst>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    for (const QString hours : { "99999999999/3", "2,5/3", "-1/3", "100/3" }) {
        SCOPED_TRACE(hours.toStdString());
        QString header = kVsHeader;
        header.replace(";4/3;", ";" + hours + ";");
        const QString file = writeFile("Kurse/" + kVsName, (header + "\n" + reportcourse::students(30)).toUtf8());
        ScriptedDialogs d;
        d.allowAnyMessage();
        NotenVorstufe* w = reportwindow::openWith<NotenVorstufe>(file);
        EXPECT_TRUE(d.transcript.join(" ").contains("Die Wochenstunden \"" + hours + "\" im Kopf der Liste sind keine"))
            << d.transcript.join(" / ").toStdString();
        EXPECT_EQ(w->ui.Wostu1->text(), "0");
        EXPECT_NE(w->ui.Wostu1->text(), "2147483647");
        reportwindow::close<NotenVorstufe>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
