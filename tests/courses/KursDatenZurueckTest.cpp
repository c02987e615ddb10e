// After the editor's save the program-wide course is what the written file reads back: the rows
// the save left out are gone and every field is as the next load reads it. And the walk's check
// that the editor shows its file.
#include "KursTestUtil.h"
#include "support/CourseListText.h"
#include "support/Said.h"

#include "core/CourseLoad.h"
#include "core/CurrentCourse.h"
#include "core/FileStamp.h"
#include "walk/WalkOracle.h"
#include "walk/WalkWindows.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>


namespace {

// A course list of another course under the name the teacher picks.
const char* kForeign = "Gy;2;Klasse 9;K;0;Deutsch 1;Frau X;4;Mo 1/2;0;;;;;;;;;HH\n"
                       "Ohm, Udo;9c;;;;;;;;;;;3\n";

} // namespace

class KursZurueckTest : public KursTest {
protected:
    // The physics course of Adam and Berg (the given second line) loaded as the program-wide
    // course.
    void loadPhysics(const char* berg = "Berg, Ann;8b")
    {
        const QString list = writeFile("081-K Phy 2 (Yv).txt",
            courseListText("Gy;1;Klasse 8;K;0;Physik 2;Frau Y;2;Di 1;2;;;;;;;;;HH",
                { "Adam, Eva;8a", berg })
                .toUtf8());
        ScriptedDialogs quiet;
        quiet.allowAnyMessage();
        ASSERT_TRUE(gm::LeseDaten("UTF-8", list));
    }
};

// The editor saves with a row that has a first name but no surname (left out), over a list of
// another course (replaced); the course's own fields read back otherwise than the form gives
// them: no stage and no half-year picked in a course typed in.
TEST_F(KursZurueckTest, TheSavedCourseIsWhatItsFileReadsBack)
{
    struct Case {
        const char* what;
        bool loaded; // a course list was loaded first; else the course is typed in
    } cases[] = { { "typed in", false }, { "loaded", true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        delete KursDaten::existing();
        gm::resetAllForTests();
        gm::Faecher = startSubjects();
        if (c.loaded) {
            loadPhysics();
            ASSERT_FALSE(HasFatalFailure());
        }
        KursDaten* w = open();
        const int row = c.loaded ? 2 : 0;
        if (!c.loaded) {
            QTest::keyClicks(w->ui.Fach2, "Werken");
            QTest::keyClicks(w->ui.Fach2kurz, "Wer");
        }
        QTest::keyClicks(w->ui.vornam[row], "Vorname");
        QTest::keyClicks(w->ui.nam[row + 1], "Celik");
        QTest::keyClicks(w->ui.vornam[row + 1], "Ece");
        const QString target = writeFile("Listen/walk-3.txt", kForeign);
        ScriptedDialogs d;
        d.message("ohne Nachnamen", "Ohne diese Zeilen sichern");
        d.saveFile(target, "Sichern Sie die Datei");
        d.message(Said::foreign(target), "Ersetzen");
        ASSERT_TRUE(w->sichern()) << qPrintable(d.transcript.join(" / "));
        ASSERT_NE(readFile("Listen/walk-3.txt"), QByteArray(kForeign));
        EXPECT_EQ(QFileInfo(CurrentCourse::datei()), QFileInfo(target));
        EXPECT_TRUE(CurrentCourse::gelesen().unchanged());
        EXPECT_EQ(WalkOracle::currentCourseFaults(), QStringList());
        EXPECT_EQ(gm::KGroesse, c.loaded ? 3 : 1) << "the row without a surname is not the course's";
        EXPECT_TRUE(w->sicher());
    }
}

// The walk's check of the editor against its file: quiet while the window shows its file, a
// finding when it shows other names while it says it has nothing unsaved, quiet again once the
// file changed since (the next save asks).
TEST_F(KursZurueckTest, TheWalksWindowCheckSeesAnEditorThatDoesNotShowItsFile)
{
    loadPhysics("Berg, Ann (Tu);8b (Xy)");
    ASSERT_FALSE(HasFatalFailure());
    KursDaten* w = open();
    ASSERT_TRUE(w->sicher());
    EXPECT_EQ(WalkWindows::faults(), QStringList());
    {
        const QSignalBlocker b(w->ui.kls[1]);
        w->ui.kls[1]->setText("8z");
    }
    ASSERT_TRUE(w->sicher());
    EXPECT_EQ(WalkWindows::faults(),
        QStringList("KursDaten has nothing unsaved, but its student 2 is \"Berg\", \"Ann\", \"8z\" "
                    "in the window and \"Berg\", \"Ann\", \"8b\" in 081-K Phy 2 (Yv).txt"));
    writeFile("081-K Phy 2 (Yv).txt", readFile("081-K Phy 2 (Yv).txt") + "Uhl, Max;8c\n");
    EXPECT_EQ(WalkWindows::faults(), QStringList());
}

// An editor closed with "Schließen" and opened again before its deletion came (one step of
// the event loop, as a window's handler may) is a new editor on the course, not the closed one
// with the edits the close discarded.
TEST_F(KursZurueckTest, AnEditorClosedWithoutSavingOpensAgainWithoutWhatTheCloseDiscarded)
{
    loadPhysics();
    ASSERT_FALSE(HasFatalFailure());
    KursDaten* w = open();
    QTest::keyClicks(w->ui.nam[0], "abc");
    {
        ScriptedDialogs d;
        d.message("wirklich schließen", "Schließen");
        EXPECT_TRUE(w->close());
    }
    EXPECT_FALSE(KursDaten::exists()) << "the closed editor still counts as open";
    KursDaten* again = KursDaten::instance();
    EXPECT_NE(again, w);
    again->show();
    QApplication::processEvents();
    EXPECT_EQ(again->ui.nam[0]->text(), "Adam");
    EXPECT_TRUE(again->sicher());
    EXPECT_EQ(WalkWindows::faults(), QStringList());
}

// The characters that split the name and class cells when the file is read (the comma after
// the surname, the parenthesis before the tutor and the one after it) cannot be typed into the
// field they would split: the saved rows read back as the window shows them.
TEST_F(KursZurueckTest, TypedRowsReadBackAsTheWindowShowsThem)
{
    struct Case {
        const char* what;
        std::array<QLineEdit*, KursDaten::Rows> KursDatenUi::*field;
        const char* typed;
        const char* shown;
    } cases[] = {
        { "comma in the surname", &KursDatenUi::nam, ",5", "Berg5" },
        { "parenthesis in the class", &KursDatenUi::kls, "(z", "8bz" },
        { "closing parenthesis in the tutor", &KursDatenUi::tut, "X)y", "Xy" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        delete KursDaten::existing();
        gm::resetAllForTests();
        gm::Faecher = startSubjects();
        loadPhysics();
        ASSERT_FALSE(HasFatalFailure());
        KursDaten* w = open();
        QLineEdit* e = (w->ui.*c.field)[1];
        e->setFocus();
        e->end(false);
        QTest::keyClicks(e, c.typed);
        EXPECT_EQ(e->text(), QString::fromUtf8(c.shown));
        const QStringList shown = { w->ui.nam[1]->text(), w->ui.vornam[1]->text(),
            w->ui.kls[1]->text(), w->ui.tut[1]->text() };
        ScriptedDialogs d;
        d.saveFile(path("081-K Phy 2 (Yv).txt"), "Sichern Sie die Datei");
        ASSERT_TRUE(w->sichern()) << qPrintable(d.transcript.join(" / "));
        EXPECT_EQ(WalkWindows::faults(), QStringList());
        delete w;
        KursDaten* again = open();
        EXPECT_EQ((QStringList { again->ui.nam[1]->text(), again->ui.vornam[1]->text(),
                      again->ui.kls[1]->text(), again->ui.tut[1]->text() }),
            shown);
    }
}

namespace {

QString sichtbar(QString s)
{
    return s.replace("\r", "\\r").replace("\n", "\\n");
}

// What a save left: the file's bytes, the program-wide course and its file, the window's file
// and saved state.
QStringList nachSicherung(KursDaten* w, const QString& file)
{
    QFile f(file);
    const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    const Kurs k = Kurs::fromGlobals();
    QStringList out { "Datei: " + sichtbar(QString::fromUtf8(bytes)),
        "aktuell: " + QFileInfo(CurrentCourse::datei()).fileName() + " "
            + QString::number(int(CurrentCourse::herkunft())) + " " + CurrentCourse::codierung() + " ["
            + CurrentCourse::liste() + "] " + (CurrentCourse::gelesen().unchanged() ? "gelesen" : "anders"),
        QString("Kopf: %1 | %2 %3 %4 %5 %6 %7 [%8] [%9]")
            .arg(k.KopfzeileGelesen, k.Schulform, k.StufeKurz, k.stufe)
            .arg(k.sem)
            .arg(k.Hj)
            .arg(k.SEKI)
            .arg(k.KursNr, k.KursNam),
        QString("Kurs: %1 %2 %3 %4 %5 %6 %7 %8")
            .arg(k.Fachnam, k.Fachkurz, k.LehrerNam, k.Lehrerkurz, k.StuPlan, k.KuA)
            .arg(k.KursNiveau)
            .arg(k.WoSt),
        "Zeilen: " + sichtbar(k.ZeilenGelesen.join("|")) + " Ende " + sichtbar(k.ZeilenendeGelesen)
            + (k.ausKursliste ? " Kursliste" : "") + (k.ListeUnvollstaendig ? " abgeschnitten" : ""),
        "Fenster: " + QFileInfo(w->loadedPath()).fileName() + (w->sicher() ? " gesichert" : " ungesichert") };
    for (int i = 1; i <= k.KGroesse; ++i)
        out << QString("Schüler %1: %2").arg(i).arg(k.SchDat[i].mid(1, 4).join(';'));
    return out;
}

} // namespace

// What the editor writes, proposes, and leaves in the program-wide course and in itself, for a
// course typed in, a course list read (with CRLF line ends) and a clipboard list: saved after
// an edit, then saved again after a second edit (the second save starts from what the first
// left).
TEST_F(KursZurueckTest, WhatTheEditorsSaveWritesAndHandsOn)
{
    // per origin (typed in, a file, the clipboard): the dialogs of the first save, the state
    // after it, the dialogs of the second save, the state after it
    const QString header = "Gy;1;Klasse 8;K;0;Physik 2;Frau Y;2;Di 1;2;;;;;;;;;HH";
    const QStringList students { "Adam, Eva;8a;1;2", "Berg, Ann;8b" };
    const QStringList expected[3][4] = {
        {
            {
                "save: Sichern Sie die Datei [0- Wer  3 (Ab).txt]",
            },
            {
                "Datei: ;0;Klasse ;;0;Werken  3;;0;Mo ,Mo ;0;;;;;;;;;\\nCelik, Ece;8c;;;;;;;;;;;;;;;;;;;;;;;;;;;;\\n",
                "aktuell: gesichert-0.txt 1 UTF-8 [] gelesen",
                "Kopf: ;0;Klasse ;;0;Werken  3;;0;Mo ,Mo ;0;;;;;;;;; |  gesicher  1 1 0 [3] [Werken  3]",
                "Kurs: Werken    Mo ,Mo  0 0",
                "Zeilen: ;0;Klasse ;;0;Werken  3;;0;Mo ,Mo ;0;;;;;;;;;|Celik, Ece;8c;;;;;;;;;;;;;;;;;;;;;;;;;;;; Ende \\n Kursliste",
                "Fenster: gesichert-0.txt gesichert",
                "Schüler 1: Celik, Ece;8c;;",
            },
            {
                "save: Sichern Sie die Datei [gesichert-0.txt]",
            },
            {
                "Datei: ;0;Klasse ;;0;Werken  3;Herr Z;0;Mo ,Mo ;0;;;;;;;;;\\nCelik, Ece;8c;;;;;;;;;;;;;;;;;;;;;;;;;;;;\\nDahl, ;;;;;;;;;;;;;;;;;;;;;;;;;;;;;\\n",
                "aktuell: gesichert-0.txt 1 UTF-8 [] gelesen",
                "Kopf: ;0;Klasse ;;0;Werken  3;Herr Z;0;Mo ,Mo ;0;;;;;;;;; |  gesicher  1 1 0 [3] [Werken  3]",
                "Kurs: Werken  Herr Z  Mo ,Mo  0 0",
                "Zeilen: ;0;Klasse ;;0;Werken  3;Herr Z;0;Mo ,Mo ;0;;;;;;;;;|Celik, Ece;8c;;;;;;;;;;;;;;;;;;;;;;;;;;;;|Dahl, ;;;;;;;;;;;;;;;;;;;;;;;;;;;;; Ende \\n Kursliste",
                "Fenster: gesichert-0.txt gesichert",
                "Schüler 1: Celik, Ece;8c;;",
                "Schüler 2: Dahl,;;;",
            },
        },
        {
            {
                "save: Sichern Sie die Datei [081-K Phy 2 (Yv).txt]",
            },
            {
                "Datei: Gy;1;Klasse 8;K;0;Physik 2;Frau Y;2;Di 1;2;;;;;;;;;HH\\r\\nAdam, Eva;8a;1;2\\r\\nBerg, Ann;8b\\r\\nCelik, Ece;8c;;;;;;;;;;;;;;;;;;;;;;;;;;;;\\r\\n",
                "aktuell: gesichert-1.txt 1 UTF-8 [] gelesen",
                "Kopf: Gy;1;Klasse 8;K;0;Physik 2;Frau Y;2;Di 1;2;;;;;;;;;HH | Gy gesicher  1 1 0 [2] [Physik 2]",
                "Kurs: Physik  Frau Y  Di 1 K 0 2",
                "Zeilen: Gy;1;Klasse 8;K;0;Physik 2;Frau Y;2;Di 1;2;;;;;;;;;HH|Adam, Eva;8a;1;2|Berg, Ann;8b|Celik, Ece;8c;;;;;;;;;;;;;;;;;;;;;;;;;;;; Ende \\r\\n Kursliste",
                "Fenster: gesichert-1.txt gesichert",
                "Schüler 1: Adam, Eva;8a;1;2",
                "Schüler 2: Berg, Ann;8b;;",
                "Schüler 3: Celik, Ece;8c;;",
            },
            {
                "save: Sichern Sie die Datei [gesichert-1.txt]",
            },
            {
                "Datei: Gy;1;Klasse 8;K;0;Physik 2;Herr Z;2;Di 1;2;;;;;;;;;HH\\r\\nAdam, Eva;8a;1;2\\r\\nBerg, Ann;8b\\r\\nCelik, Ece;8c;;;;;;;;;;;;;;;;;;;;;;;;;;;;\\r\\nDahl, ;;;;;;;;;;;;;;;;;;;;;;;;;;;;;\\r\\n",
                "aktuell: gesichert-1.txt 1 UTF-8 [] gelesen",
                "Kopf: Gy;1;Klasse 8;K;0;Physik 2;Herr Z;2;Di 1;2;;;;;;;;;HH | Gy gesicher  1 1 0 [2] [Physik 2]",
                "Kurs: Physik  Herr Z  Di 1 K 0 2",
                "Zeilen: Gy;1;Klasse 8;K;0;Physik 2;Herr Z;2;Di 1;2;;;;;;;;;HH|Adam, Eva;8a;1;2|Berg, Ann;8b|Celik, Ece;8c;;;;;;;;;;;;;;;;;;;;;;;;;;;;|Dahl, ;;;;;;;;;;;;;;;;;;;;;;;;;;;;; Ende \\r\\n Kursliste",
                "Fenster: gesichert-1.txt gesichert",
                "Schüler 1: Adam, Eva;8a;1;2",
                "Schüler 2: Berg, Ann;8b;;",
                "Schüler 3: Celik, Ece;8c;;",
                "Schüler 4: Dahl,;;;",
            },
        },
        {
            {
                "Bitte ersetzen Sie beim Sichern '?" "?' in der Klammer durch das Lehrerkürzel und prüfen Sie das Fachkürzel.",
                "save: Sichern Sie die Datei [081-K Phy 2 (?" "?).txt]",
            },
            {
                "Datei: Gy;1;Klasse 8;K;0;Physik 2;Frau Y;2;Di 1;2;;;;;;;;;HH\\nAdam, Eva;8a;1;2;;;;;;;;;;;;;;;;;;;;;;;;;;\\nBerg, Ann;8b;;;;;;;;;;;;;;;;;;;;;;;;;;;;\\nCelik, Ece;8c;;;;;;;;;;;;;;;;;;;;;;;;;;;;\\n",
                "aktuell: gesichert-2.txt 1 UTF-8 [] gelesen",
                "Kopf: Gy;1;Klasse 8;K;0;Physik 2;Frau Y;2;Di 1;2;;;;;;;;;HH | Gy gesicher  1 1 0 [2] [Physik 2]",
                "Kurs: Physik  Frau Y  Di 1 K 0 2",
                "Zeilen: Gy;1;Klasse 8;K;0;Physik 2;Frau Y;2;Di 1;2;;;;;;;;;HH|Adam, Eva;8a;1;2;;;;;;;;;;;;;;;;;;;;;;;;;;|Berg, Ann;8b;;;;;;;;;;;;;;;;;;;;;;;;;;;;|Celik, Ece;8c;;;;;;;;;;;;;;;;;;;;;;;;;;;; Ende \\n Kursliste",
                "Fenster: gesichert-2.txt gesichert",
                "Schüler 1: Adam, Eva;8a;1;2",
                "Schüler 2: Berg, Ann;8b;;",
                "Schüler 3: Celik, Ece;8c;;",
            },
            {
                "save: Sichern Sie die Datei [gesichert-2.txt]",
            },
            {
                "Datei: Gy;1;Klasse 8;K;0;Physik 2;Herr Z;2;Di 1;2;;;;;;;;;HH\\nAdam, Eva;8a;1;2;;;;;;;;;;;;;;;;;;;;;;;;;;\\nBerg, Ann;8b;;;;;;;;;;;;;;;;;;;;;;;;;;;;\\nCelik, Ece;8c;;;;;;;;;;;;;;;;;;;;;;;;;;;;\\nDahl, ;;;;;;;;;;;;;;;;;;;;;;;;;;;;;\\n",
                "aktuell: gesichert-2.txt 1 UTF-8 [] gelesen",
                "Kopf: Gy;1;Klasse 8;K;0;Physik 2;Herr Z;2;Di 1;2;;;;;;;;;HH | Gy gesicher  1 1 0 [2] [Physik 2]",
                "Kurs: Physik  Herr Z  Di 1 K 0 2",
                "Zeilen: Gy;1;Klasse 8;K;0;Physik 2;Herr Z;2;Di 1;2;;;;;;;;;HH|Adam, Eva;8a;1;2;;;;;;;;;;;;;;;;;;;;;;;;;;|Berg, Ann;8b;;;;;;;;;;;;;;;;;;;;;;;;;;;;|Celik, Ece;8c;;;;;;;;;;;;;;;;;;;;;;;;;;;;|Dahl, ;;;;;;;;;;;;;;;;;;;;;;;;;;;;; Ende \\n Kursliste",
                "Fenster: gesichert-2.txt gesichert",
                "Schüler 1: Adam, Eva;8a;1;2",
                "Schüler 2: Berg, Ann;8b;;",
                "Schüler 3: Celik, Ece;8c;;",
                "Schüler 4: Dahl,;;;",
            },
        },
    };
    for (int origin = 0; origin < 3; ++origin) {
        SCOPED_TRACE(origin);
        delete KursDaten::existing();
        gm::resetAllForTests();
        gm::Faecher = startSubjects();
        if (origin == 1) {
            const QString list = writeFile("081-K Phy 2 (Yv).txt", courseListText(header, students, "\r\n").toUtf8());
            ScriptedDialogs quiet;
            ASSERT_TRUE(gm::LeseDaten("UTF-8", list));
        } else if (origin == 2) {
            QApplication::clipboard()->setText(courseListText(header, students));
            ScriptedDialogs quiet;
            quiet.allowAnyMessage();
            ASSERT_TRUE(gm::LeseDatenClip());
        }
        KursDaten* w = open();
        if (origin == 0) {
            QTest::keyClicks(w->ui.Fach2, "Werken");
            QTest::keyClicks(w->ui.Fach2kurz, "Wer");
            QTest::keyClicks(w->ui.Kursnr2, " 3");
            QTest::keyClicks(w->ui.LKuerzel, "Ab");
        }
        const int row = origin == 0 ? 0 : 2;
        QTest::keyClicks(w->ui.nam[row], "Celik");
        QTest::keyClicks(w->ui.vornam[row], "Ece");
        QTest::keyClicks(w->ui.kls[row], "8c");
        const QString target = path(QString("Listen/gesichert-%1.txt").arg(origin));
        QDir().mkpath(path("Listen"));
        QStringList states[2];
        QStringList told[2];
        for (int save = 0; save < 2; ++save) {
            if (save == 1) {
                w->ui.LName->setText("Herr Z");
                QTest::keyClicks(w->ui.nam[row + 1], "Dahl");
            }
            ScriptedDialogs d;
            d.allowAnyMessage();
            d.saveFile(target, "Sichern Sie die Datei");
            ASSERT_TRUE(w->sichern()) << qPrintable(d.transcript.join(" / "));
            told[save] = d.transcript;
            states[save] = nachSicherung(w, target);
        }
        EXPECT_EQ(told[0], expected[origin][0]);
        EXPECT_EQ(states[0], expected[origin][1]);
        EXPECT_EQ(told[1], expected[origin][2]);
        EXPECT_EQ(states[1], expected[origin][3]);
    }
}
