// The three report-grade windows around their imports and their save: an import never empties a
// typed cell and names what it did not take; a save untouched writes the list as read; a field
// the save writes leaves the window unsaved when typed into; lines left out once are not asked
// about again.
#include "ReportCourseTest.h"

#include "core/CourseListFile.h"
#include "support/GridInput.h"

#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <functional>

namespace gm = globalsModule;

namespace
{

const QString kSekiHeader = QStringLiteral("Gy;1;Klasse 9;K;0;Deutsch 1;Frau X;4;Mo 1/2;0;;;40:60;0;;;;-1;HH");
const QString kSeki10Header = QStringLiteral("Gy;2;Klasse 10;K;0;Deutsch 1;Frau X;4;Mo 1/2;0;;;40:60;0;;;;-1;HH");
const QString kStudHeader = QStringLiteral("Gy;1;S1;K;0;Biologie 2;Frau X;4;Mo 1/2;0;;;40:60;;;Zellen;60;-1;HH");
const QString kVsHeader = QStringLiteral("Gy;1;VS1;G;0;Mathematik 1;Herr Abc;4;Mo 1/2;2;;;40:60;0;;Zahlen;4/3;11;HH");

// Adam and Berg, with `typed` in the list column of the cell the import writes.
QString students(int fields, int column = 0, const QString& typed = {})
{
    QStringList lines = reportcourse::students(fields).split('\n');
    for (int k = 0; k < 2 && column > 0; ++k) {
        QStringList f = lines[k].split(';');
        f[column - 1] = typed;
        lines[k] = f.join(';');
    }
    return lines.join('\n');
}

// A half-year list: Adam's written cell empty, Berg's refused.
QByteArray halfYearList()
{
    return "Gy;091;K;Liste;Frau X;0\nA (s);B\n100;100\nAdam, Eva;;\nBerg, Ann;abc;\n";
}

// A class-test list: Adam without a grade, Berg's refused.
QByteArray testList()
{
    QStringList a(13), b(13);
    a[0] = "Adam, Eva";
    b[0] = "Berg, Ann";
    b[1] = "5";
    b[11] = "5";
    b[12] = "abc";
    return ("Gy;091;K;Liste;Frau X;0;N\nA1;;;;;;;;;\n10;;;;;;;;;\n1;2;3;4;5;6;\n" + a.join(';') + "\n"
        + b.join(';') + "\n")
        .toUtf8();
}

} // namespace

class ReportImportSaveTest : public ReportCourseTest
{
};

namespace
{

struct Import {
    const char* name;
    // Opens the window on Adam and Berg with a typed value in the import's cell, runs the
    // import (dialogs scripted in d) and gives both rows' cells afterwards.
    std::function<QString(ReportImportSaveTest&, ScriptedDialogs&)> run;
    QString kept; // both rows' cells: what was typed
    QString message; // the refusal's text
};

template <class W> QString cells(W* w, int col) { return w->ui.Listb->text(0, col) + "|" + w->ui.Listb->text(1, col); }

template <class W> Import halfYear(const char* name, const QString& list, const QString& header, int fields, const QString& typed)
{
    return { name,
        [=](ReportImportSaveTest& t, ScriptedDialogs& d) {
            W* w = t.open<W>(list, (header + "\n" + students(fields, 7, typed)).toUtf8());
            // The list fills no cell that holds a value: nothing is asked.
            d.openFile(t.writeFile("Kurse/H-Liste.txt", halfYearList()), "Wählen Sie die Datei mit den Halbjahresnoten");
            w->impor1_Action();
            return cells(w, 5);
        },
        typed + "|" + typed, "Fehlerhafte Note bei Berg, Ann" };
}

template <class W> Import classTest(const char* name, const QString& list, const QString& header, int fields, const QString& typed)
{
    return { name,
        [=](ReportImportSaveTest& t, ScriptedDialogs& d) {
            W* w = t.open<W>(list, (header + "\n" + students(fields, 7, typed)).toUtf8());
            d.openFile(t.writeFile("Kurse/A1-Liste.txt", testList()), "Wählen Sie die Klausurdatei mit den Noten");
            w->ui.Check[0]->setChecked(true);
            w->BevelButton1_Action();
            return cells(w, 5);
        },
        typed + "|" + typed, "Berg, Ann" };
}

std::vector<Import> imports()
{
    return {
        halfYear<NotenSEKI>("SekiHalfYearList", "091-K Deu 1 (Xy).txt", kSekiHeader, 28, "2"),
        halfYear<NotenStudienst>("StudienstufeHalfYearList", "S1-K Bio 2 (Xy).txt", kStudHeader, 30, "9"),
        halfYear<NotenVorstufe>("VorstufeHalfYearList", "VS1-G Mat 1 (Abc).txt", kVsHeader, 30, "9"),
        classTest<NotenSEKI>("SekiTestList", "091-K Deu 1 (Xy).txt", kSekiHeader, 28, "2"),
        classTest<NotenStudienst>("StudienstufeTestList", "S1-K Bio 2 (Xy).txt", kStudHeader, 30, "9"),
        classTest<NotenVorstufe>("VorstufeTestList", "VS1-G Mat 1 (Abc).txt", kVsHeader, 30, "9"),
        { "SekiExamList",
            [](ReportImportSaveTest& t, ScriptedDialogs& d) {
                NotenSEKI* w = t.open<NotenSEKI>("102-K Deu 1 (Xy).txt", (kSeki10Header + "\n" + students(28, 27, "3")).toUtf8());
                d.openFile(t.writeFile("Kurse/Pr-102-K Deu 1 (Xy).txt",
                               "Gy;10;K;Deutsch 1;Frau X;Pr\nAdam, Eva;;;;;;;;\nBerg, Ann;;;;;;;abc;\n"),
                    "Wählen Sie die Datei mit den Prüfungsnoten");
                w->impor2_Action();
                return cells(w, 24);
            },
            "3|3", "Berg, Ann" },
    };
}

} // namespace

TEST_F(ReportImportSaveTest, AnImportKeepsTypedCellsAndNamesWhatItDidNotTake)
{
    for (const Import& i : imports()) {
        SCOPED_TRACE(i.name);
        ScriptedDialogs d;
        d.allowAnyMessage();
        EXPECT_EQ(i.run(*this, d), i.kept) << "an empty or refused cell of the list empties nothing";
        const QString told = d.messages().join(" / ");
        EXPECT_TRUE(told.contains(i.message)) << told.toStdString();
        EXPECT_FALSE(told.contains("Adam, Eva")) << "an empty cell is no refusal: " << told.toStdString();
        closeAll();
    }
}

// The SEK I exam list's grades are taken only through the exam grade kind, as written: nothing
// is cut off. An exam grade has no tendency: one in the list is refused, as one typed into the
// column is.
TEST_F(ReportImportSaveTest, SekiExamListTakesNoGradeARepairWouldMake)
{
    for (const char* grade : { "3-", "2+", "3++" }) {
        SCOPED_TRACE(grade);
        NotenSEKI* w = open<NotenSEKI>("102-K Deu 1 (Xy).txt", (kSeki10Header + "\n" + students(28, 27, "4")).toUtf8());
        // typed into the exam column: refused, named
        {
            ScriptedDialogs typed;
            typed.message("Ungültige Eingabe");
            w->ui.Listb->setText(1, 24, grade);
            w->Listb_CellLostFocus(1, 24);
            EXPECT_EQ(w->ui.Listb->text(1, 24), "");
            EXPECT_TRUE(typed.transcript.join('|').contains(QString("„%1“ wird nicht übernommen").arg(grade)));
        }
        ScriptedDialogs d;
        d.openFile(writeFile("Kurse/Pr-102-K Deu 1 (Xy).txt",
                       QString("Gy;10;K;Deutsch 1;Frau X;Pr\nAdam, Eva;;;;;;;%1;\nBerg, Ann;;;;;;;2;\n").arg(grade).toUtf8()),
            "Wählen Sie die Datei mit den Prüfungsnoten");
        d.message("Ungültige Eingabe");
        w->impor2_Action();
        EXPECT_EQ(cells(w, 24), "4|2") << "Adam's grade is refused and his typed one stays";
        EXPECT_TRUE(d.transcript.join('|').contains("Adam, Eva")) << d.transcript.join('|').toStdString();
        EXPECT_TRUE(d.transcript.join('|').contains("ohne + oder -")) << d.transcript.join('|').toStdString();
        closeAll();
    }
    for (const char* grade : { "-3", "33", "nbxyz", "3x" }) {
        SCOPED_TRACE(grade);
        NotenSEKI* w = open<NotenSEKI>("102-K Deu 1 (Xy).txt", (kSeki10Header + "\n" + students(28, 27, "4")).toUtf8());
        ScriptedDialogs d;
        d.openFile(writeFile("Kurse/Pr-102-K Deu 1 (Xy).txt",
                       QString("Gy;10;K;Deutsch 1;Frau X;Pr\nAdam, Eva;;;;;;;%1;\nBerg, Ann;;;;;;;2;\n").arg(grade).toUtf8()),
            "Wählen Sie die Datei mit den Prüfungsnoten");
        d.message("Ungültige Eingabe");
        w->impor2_Action();
        EXPECT_EQ(cells(w, 24), "4|2") << "Adam's grade is refused and his typed one stays";
        EXPECT_TRUE(d.transcript.join('|').contains("Adam, Eva")) << d.transcript.join('|').toStdString();
        EXPECT_FALSE(d.transcript.join('|').contains("Berg, Ann")) << d.transcript.join('|').toStdString();
        closeAll();
    }
}

namespace
{

// A half-year import into each window, with the grade a cell of that window holds.
struct HalfYearWindow {
    const char* name;
    std::function<QWidget*(ReportImportSaveTest&, const QString& typed)> open; // typed into s1 and S
    std::function<void(QWidget*)> import;
    std::function<QString(QWidget*, int col)> cells;
    std::function<bool(QWidget*)> saved;
    QString grade, other; // a grade of the window's kind, and another one
};

template <class W> HalfYearWindow halfYearWindow(const char* name, const QString& list, const QString& header,
    int fields, const QString& grade, const QString& other)
{
    return { name,
        [=](ReportImportSaveTest& t, const QString& typed) -> QWidget* {
            W* w = t.open<W>(list, (header + "\n" + students(fields, 7, typed)).toUtf8());
            w->ui.Listb->setText(0, 9, typed);
            w->ui.Listb->setText(1, 9, typed);
            return w;
        },
        [](QWidget* w) { static_cast<W*>(w)->impor1_Action(); },
        [](QWidget* w, int col) { return cells(static_cast<W*>(w), col); },
        [](QWidget* w) { return static_cast<W*>(w)->sicher(); }, grade, other };
}

std::vector<HalfYearWindow> halfYearWindows()
{
    return {
        halfYearWindow<NotenSEKI>("SEK I", "091-K Deu 1 (Xy).txt", kSekiHeader, 28, "2", "4"),
        halfYearWindow<NotenStudienst>("Studienstufe", "S1-K Bio 2 (Xy).txt", kStudHeader, 30, "10", "5"),
        halfYearWindow<NotenVorstufe>("Vorstufe", "VS1-G Mat 1 (Abc).txt", kVsHeader, 30, "10", "5"),
    };
}

} // namespace

// A percentage of the half-year list that is no whole number 0 to 100 is not read as the number
// it starts with: the list is refused before the question, the column named, nothing changed.
TEST_F(ReportImportSaveTest, HalfYearPercentagesThatAreNoPercentagesRefuseTheList)
{
    for (const HalfYearWindow& win : halfYearWindows()) {
        for (const char* percent : { "99999999999", "1e300", "12abc", "-5", "50.5" }) {
            SCOPED_TRACE(std::string(win.name) + " " + percent);
            QWidget* w = win.open(*this, win.other);
            ASSERT_TRUE(win.saved(w));
            ScriptedDialogs d;
            d.openFile(writeFile("Kurse/H-Liste.txt",
                           QString("Gy;091;K;Liste;Frau X;0\nA (s);B (s);C\n50;%1;40\nAdam, Eva;%2;%2;%2\n")
                               .arg(percent, win.grade)
                               .toUtf8()),
                "Wählen Sie die Datei mit den Halbjahresnoten");
            d.message(QString("Ungültige Prozentzahl bei Spalte 2 („%1“).").arg(percent));
            win.import(w);
            EXPECT_EQ(win.cells(w, 5), win.other + "|" + win.other);
            EXPECT_EQ(win.cells(w, 9), win.other + "|" + win.other);
            EXPECT_TRUE(win.saved(w)) << "a refused list changes nothing";
            closeAll();
        }
    }
}

// ---- a list without students ---------------------------------------------------------------

namespace
{

struct Load {
    const char* name;
    // Opens the window on Adam and Berg, then loads the list without students (dialogs in d).
    std::function<QWidget*(ReportImportSaveTest&, ScriptedDialogs&)> run;
    std::function<int(QWidget*)> rows;
    std::function<bool(QWidget*)> saved;
};

template <class W> std::vector<Load> loads(const char* name, const QString& list, const QString& header, int fields)
{
    const auto rows = [](QWidget* w) { return static_cast<W*>(w)->ui.Listb->rowCount(); };
    const auto saved = [](QWidget* w) { return static_cast<W*>(w)->sicher(); };
    return {
        { name,
            [=](ReportImportSaveTest& t, ScriptedDialogs& d) -> QWidget* {
                W* w = t.open<W>(list, (header + "\n" + students(fields)).toUtf8());
                d.openFile(t.writeFile("Kurse/Leer/" + list, (header + "\n").toUtf8()), "Wählen Sie eine Kursliste");
                w->Import_Action();
                return w;
            },
            rows, saved },
        { name,
            [=](ReportImportSaveTest& t, ScriptedDialogs& d) -> QWidget* {
                W* w = t.open<W>(list, (header + "\n" + students(fields)).toUtf8());
                QApplication::clipboard()->setText(header);
                d.message("Wollen Sie eine Liste aus dem Clipboard laden?", "Laden");
                w->ClipImp_Action();
                return w;
            },
            rows, saved },
    };
}

} // namespace

// A list of a header alone, from a file or the clipboard, shows an empty table: said, and with
// nothing in it to save, so closing asks nothing.
TEST_F(ReportImportSaveTest, AListWithoutStudentsIsSaid)
{
    std::vector<Load> all;
    for (const auto& l : { loads<NotenSEKI>("SEK I", "091-K Deu 1 (Xy).txt", kSekiHeader, 28),
             loads<NotenStudienst>("Studienstufe", "S1-K Bio 2 (Xy).txt", kStudHeader, 30),
             loads<NotenVorstufe>("Vorstufe", "VS1-G Mat 1 (Abc).txt", kVsHeader, 30) })
        all.insert(all.end(), l.begin(), l.end());
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(std::string(all[i].name) + (i % 2 ? " clipboard" : " file"));
        ScriptedDialogs d;
        d.allowAnyMessage();
        QWidget* w = all[i].run(*this, d);
        EXPECT_EQ(all[i].rows(w), 0);
        EXPECT_TRUE(d.shown("Die Liste enthält keine Schüler.")) << d.transcript.join(" / ").toStdString();
        EXPECT_TRUE(all[i].saved(w)) << "an empty table holds nothing to save";
        closeAll();
    }
}

// ---- the save ------------------------------------------------------------------------------

namespace
{

struct Window {
    const char* name;
    QString list, header;
    int fields;
    // Opens the window on the text.
    std::function<QWidget*(ReportImportSaveTest&, const QString& list, const QByteArray& text)> open;
    std::function<bool(QWidget*)> save;
    std::function<bool(QWidget*)> saved;
    std::function<QList<QLineEdit*>(QWidget*)> savedFields; // the fields the save writes
    std::function<const Kurs&(QWidget*)> course; // the window's own course
};

template <class W> Window window(const char* name, const QString& list, const QString& header, int fields,
    std::function<QList<QLineEdit*>(W*)> savedFields)
{
    return { name, list, header, fields,
        [](ReportImportSaveTest& t, const QString& l, const QByteArray& text) -> QWidget* { return t.open<W>(l, text); },
        [](QWidget* w) { return static_cast<W*>(w)->Sichern(); },
        [](QWidget* w) { return static_cast<W*>(w)->sicher(); },
        [savedFields](QWidget* w) { return savedFields(static_cast<W*>(w)); },
        [](QWidget* w) -> const Kurs& { return static_cast<W*>(w)->kurs(); } };
}

std::vector<Window> windows()
{
    return {
        window<NotenSEKI>("SEK I", "091-K Deu 1 (Xy).txt", kSekiHeader, 28,
            [](NotenSEKI* w) { return QList<QLineEdit*> { w->ui.gewicht, w->ui.gewichtS, w->ui.gewichtS2 }; }),
        window<NotenStudienst>("Studienstufe", "S1-K Bio 2 (Xy).txt", kStudHeader, 30,
            [](NotenStudienst* w) { return QList<QLineEdit*> { w->ui.gewicht, w->ui.gewichtS, w->ui.Thema1, w->ui.Wostu1 }; }),
        window<NotenVorstufe>("Vorstufe", "VS1-G Mat 1 (Abc).txt", kVsHeader, 30,
            [](NotenVorstufe* w) {
                return QList<QLineEdit*> { w->ui.gewicht, w->ui.gewichtS, w->ui.gewichtS2, w->ui.Thema1, w->ui.Wostu1, w->ui.Wostu2 };
            }),
    };
}

} // namespace

// A save of a list nothing was changed in writes it as read: no field the window derives (the
// stage text, the calculation mode, the level mark, an empty field) is rewritten, so no other
// window holding the list is told it changed.
TEST_F(ReportImportSaveTest, AnUntouchedSaveWritesTheListAsRead)
{
    for (const Window& win : windows()) {
        SCOPED_TRACE(win.name);
        QStringList a(win.fields);
        a[0] = "Adam, Eva";
        a[1] = "9a";
        a[6] = win.fields == 28 ? "2" : "9";
        QStringList b = students(win.fields).split('\n')[1].split(';');
        // The Studienstufe writes every row's level: a list as it saves it has one.
        if (QString(win.name) == "Studienstufe")
            a[13] = b[13] = "2";
        const QByteArray text = (win.header + "\n" + a.join(';') + "\n" + b.join(';') + "\n").toUtf8();
        QWidget* w = win.open(*this, win.list, text);
        for (int round = 0; round < 2; ++round) {
            ScriptedDialogs d;
            d.saveFile(path("Kurse/" + win.list), "Sichern Sie die Datei");
            ASSERT_TRUE(win.save(w)) << d.transcript.join(" / ").toStdString();
            EXPECT_EQ(QString::fromUtf8(readFile("Kurse/" + win.list)).toStdString(), QString::fromUtf8(text).toStdString())
                << "save " << round + 1;
        }
        closeAll();
    }
}

TEST_F(ReportImportSaveTest, TypingIntoAFieldTheSaveWritesLeavesTheWindowUnsaved)
{
    for (const Window& win : windows()) {
        const int count = int(win.savedFields(win.open(*this, win.list, (win.header + "\n" + students(win.fields)).toUtf8())).size());
        closeAll();
        for (int i = 0; i < count; ++i) {
            QWidget* w = win.open(*this, win.list, (win.header + "\n" + students(win.fields)).toUtf8());
            QLineEdit* e = win.savedFields(w)[i];
            SCOPED_TRACE(std::string(win.name) + " " + e->objectName().toStdString());
            ASSERT_TRUE(win.saved(w));
            e->setFocus();
            e->selectAll();
            QTest::keyClicks(e, "1");
            EXPECT_FALSE(win.saved(w));
            closeAll();
        }
    }
}

// "Ohne diese Zeilen sichern" leaves the lines out of the window's course too: the next save
// neither asks again nor is cancelled by the question's default.
TEST_F(ReportImportSaveTest, LinesLeftOutWithoutANameAreNotAskedForAgain)
{
    for (const Window& win : windows()) {
        SCOPED_TRACE(win.name);
        QStringList nameless(win.fields);
        nameless[1] = "9a";
        nameless[2] = "3";
        QWidget* w = win.open(*this, win.list, (win.header + "\n" + students(win.fields) + nameless.join(';') + "\n").toUtf8());
        {
            ScriptedDialogs d;
            d.message("Diese Zeilen stehen ohne Namen und werden nicht gesichert: Zeile 4: 9a, 3",
                "Ohne diese Zeilen sichern");
            d.saveFile(path("Kurse/" + win.list), "Sichern Sie die Datei");
            ASSERT_TRUE(win.save(w)) << d.transcript.join(" / ").toStdString();
        }
        EXPECT_FALSE(QString::fromUtf8(readFile("Kurse/" + win.list)).contains(";9a;3"));
        ScriptedDialogs d;
        d.saveFile(path("Kurse/" + win.list), "Sichern Sie die Datei");
        EXPECT_TRUE(win.save(w)) << d.transcript.join(" / ").toStdString();
        EXPECT_TRUE(d.messages().isEmpty()) << d.transcript.join(" / ").toStdString();
        closeAll();
    }
}

namespace
{
// The program-wide course's written counts, and its header field 10, are what its file reads
// back (the counts are not in the file: a load starts them at 0).
void expectCurrentIsItsFile(const QString& file)
{
    const Kurs now = Kurs::fromGlobals();
    const CourseList::Datei read = CourseList::leseDatei(file, "UTF-8", Kurs());
    ASSERT_TRUE(read.gelesen);
    EXPECT_EQ(now.kopfzeile()[KopfFeld::Klausuren], read.kurs.kopfzeile()[KopfFeld::Klausuren]);
    EXPECT_EQ(now.KlausAnz, read.kurs.KlausAnz);
    EXPECT_EQ(now.KlausAnz2, read.kurs.KlausAnz2);
}
} // namespace

// The number of written weights goes into the window's own course, at the opening and when a
// weighting is typed or emptied; the program-wide course stays what its file holds, also for
// a list the window warns is not its kind and one whose header line is empty.
TEST_F(ReportImportSaveTest, AWrittenWeightingStaysInTheWindowsCourseUntilItsSave)
{
    for (const Window& win : windows()) {
        for (const auto& [list, header] : { std::pair { win.list, win.header }, { QString("Abel_Anna"), QString() },
                 { QString("071-K Eng 1 (Xy).txt"), QString("Gy;1;Klasse 7;K;0;Englisch 1;Frau X;4;;0") } }) {
            SCOPED_TRACE(std::string(win.name) + " on " + list.toStdString());
            QStringList told;
            toldAtOpening = &told;
            QWidget* w = win.open(*this, list, (header + "\n" + students(win.fields)).toUtf8());
            toldAtOpening = nullptr;
            // a list of another kind is named once
            EXPECT_LE(told.size(), 1) << told.join(" / ").toStdString();
            for (const QString& m : told)
                EXPECT_TRUE(m.startsWith("Die Liste ist nicht für die ")) << m.toStdString();
            if (list == win.list) {
                EXPECT_EQ(told, QStringList());
            }
            const QString file = path("Kurse/" + list);
            expectCurrentIsItsFile(file);
            const QList<QLineEdit*> weights = win.savedFields(w).mid(1, win.fields == 28 ? 2 : 1);
            for (const QString& typed : { QString("20:40:40"), QString() }) {
                for (QLineEdit* e : weights) {
                    e->setFocus();
                    e->selectAll();
                    if (typed.isEmpty())
                        QTest::keyClick(e, Qt::Key_Delete);
                    else
                        QTest::keyClicks(e, typed);
                }
                expectCurrentIsItsFile(file);
            }
            closeAll();
        }
    }
}

// The counts reach the program-wide course with the saved course.
TEST_F(ReportImportSaveTest, TheWrittenCountsReachTheProgramWideCourseBySavingIt)
{
    for (const Window& win : windows()) {
        SCOPED_TRACE(win.name);
        QWidget* w = win.open(*this, win.list, (win.header + "\n" + students(win.fields)).toUtf8());
        const QList<QLineEdit*> fields = win.savedFields(w);
        // A load keeps the half-year 2 count; only SEK I counts it.
        const int second = win.fields == 28 ? 2 : Kurs::fromGlobals().KlausAnz2;
        fields[1]->setText("20:40:40");
        if (win.fields == 28)
            fields[2]->setText("30:70");
        EXPECT_EQ(win.course(w).KlausAnz, 3);
        EXPECT_EQ(win.course(w).KlausAnz2, second);
        EXPECT_EQ(Kurs::fromGlobals().KlausAnz, 0);
        ScriptedDialogs d;
        d.saveFile(path("Kurse/" + win.list), "Sichern Sie die Datei");
        ASSERT_TRUE(win.save(w)) << d.transcript.join(" / ").toStdString();
        EXPECT_EQ(Kurs::fromGlobals().KlausAnz, 3);
        EXPECT_EQ(Kurs::fromGlobals().KlausAnz2, second);
        closeAll();
    }
}

// The Vorstufe's weekly hours "a/b" with one half no number of hours: the other half is shown,
// and the field is written as read until the teacher types into one of the two.
TEST_F(ReportImportSaveTest, VorstufeWeeklyHoursKeepTheValidHalfAndTheFieldAsRead)
{
    for (const char* bad : { "2,5", "99999999999", "x" }) {
        SCOPED_TRACE(bad);
        QString header = kVsHeader;
        header.replace(";4/3;", QString(";%1/3;").arg(bad));
        QStringList told;
        toldAtOpening = &told;
        NotenVorstufe* w = open<NotenVorstufe>("VS1-G Mat 1 (Abc).txt", (header + "\n" + students(30)).toUtf8());
        toldAtOpening = nullptr;
        EXPECT_EQ(told, QStringList(QString("Die Wochenstunden \"%1/3\" im Kopf der Liste sind keine ganzen Stunden "
                                            "von 0 bis 99 und werden nicht übernommen.")
                                        .arg(bad)));
        EXPECT_EQ(w->ui.Wostu1->text(), "0");
        EXPECT_EQ(w->ui.Wostu2->text(), "3");
        const QString file = path("Kurse/VS1-G Mat 1 (Abc).txt");
        {
            ScriptedDialogs d;
            d.saveFile(file, "Sichern Sie die Datei");
            ASSERT_TRUE(w->Sichern());
        }
        EXPECT_TRUE(readFile("Kurse/VS1-G Mat 1 (Abc).txt").startsWith(header.toUtf8() + "\n"));
        w->ui.Wostu1->setFocus();
        w->ui.Wostu1->selectAll();
        QTest::keyClicks(w->ui.Wostu1, "2");
        ScriptedDialogs d;
        d.saveFile(file, "Sichern Sie die Datei");
        ASSERT_TRUE(w->Sichern());
        EXPECT_TRUE(readFile("Kurse/VS1-G Mat 1 (Abc).txt").contains(";Zahlen;2/3;"));
        closeAll();
    }
}
