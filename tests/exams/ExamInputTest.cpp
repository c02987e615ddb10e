// The SEK I examinations window with unlucky input: level texts, task points out of range,
// lists not in UTF-8, overlong fields, and lists that must come back as they were read.
#include "ExamTestEnv.h"

#include "core/ExamList.h"

namespace
{

QString levelled(const char* level)
{
    return QStringLiteral("StS;%1;WP1;Deutsch 1;Frau Xy;Pr\n"
                          "Abel, Anna;;;E3;;;G2;alt;;;MSA;;;;;;;\n")
        .arg(QString::fromUtf8(level));
}

} // namespace

TEST_F(ExamTest, TheClassNumberIsReadFromTheDigitsOfTheLevel)
{
    const struct {
        const char* level;
        const char* code;
    } cases[] = { { "Klasse 10a", "10" }, { "Klasse 9", " 9" }, { "10", "10" }, { "09", "09" },
        { "Jg. 8b", " 8" } };
    for (const auto& c : cases) {
        const QString file = writeFile("Pruefungen/Pr-Stufe.txt", levelled(c.level).toUtf8());
        NotenPrufungenSEKI* w = openOn(file);
        EXPECT_EQ(w->stufeKurz(), c.code) << c.level;
        w->ui.BerechneG->click();
        EXPECT_EQ(w->ui.Listb->Cell(0, 5), "E4 ") << c.level; // "0" when the number was lost
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        delete w;
    }
}

TEST_F(ExamTest, LevelledGradesWithoutAClassNumberAreNotComputed)
{
    NotenPrufungenSEKI* w = openOn(writeFile("Pruefungen/Pr-Stufe.txt", levelled("Klasse").toUtf8()));
    d.message("enthält keine Klassennummer");
    w->ui.BerechneG->click();
    EXPECT_EQ(w->ui.Listb->Cell(0, 5), "alt");
    EXPECT_TRUE(w->sicher());
}

TEST_F(ExamTest, TaskPointsBelowZeroOrBeyondTheIntRange)
{
    const struct {
        const char* points[4];
        QStringList messages;
        const char* written; // after "berechnen"
    } cases[] = {
        // refused: the row keeps its written grade (it was "E3-" from -30 + 90)
        { { "-30", "90", "", "" },
            { "Fehler :  Bewertung Aufgabe I < 0", "Fehler :  Bewertung Aufgabe II > 22" }, "-" },
        { { "10", "-0.5", "", "" }, { "Fehler :  Bewertung Aufgabe II < 0" }, "-" },
        // beyond the int range: the cap message, and no grade
        { { "3000000000", "", "", "" }, { "Fehler :  Bewertung Aufgabe I > 34" }, "-" },
        { { "30", "20", "", "10" }, {}, "E3-" },
    };
    for (const auto& c : cases) {
        NotenPrufungenSEKI* w = openOn(list(kMat));
        for (int a = 0; a < 4; ++a)
            w->ui.Listb->setCell(0, 9 + a, QString::fromUtf8(c.points[a]));
        for (const QString& m : c.messages)
            d.message(m);
        w->ui.BerechneS->click();
        EXPECT_EQ(d.pending(), 0) << c.points[0];
        EXPECT_EQ(w->ui.Listb->Cell(0, 3), c.written) << c.points[0];
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        delete w;
    }
}

TEST_F(ExamTest, AnUntouchedGymnasiumMsaListSavesAsItWasRead)
{
    const QString file = list(kMat);
    const QByteArray before = readFile(QStringLiteral("Pruefungen/") + kMat);
    NotenPrufungenSEKI* w = openOn(file);
    EXPECT_EQ(w->ui.Listb->Cell(0, 3), "-"); // the empty written grade is shown as "-"
    d.saveFile(path("Pruefungen/Pr-Zurueck.txt"));
    ASSERT_TRUE(w->Sichern());
    EXPECT_EQ(readFile("Pruefungen/Pr-Zurueck.txt"), before);
    // a "-" typed over a grade is written as typed
    w->ui.Listb->setCell(1, 3, "-");
    d.saveFile(path("Pruefungen/Pr-Zurueck.txt"));
    ASSERT_TRUE(w->Sichern());
    EXPECT_TRUE(text("Pruefungen/Pr-Zurueck.txt").contains("Fuchs, Fee;;;-;"));
}

TEST_F(ExamTest, ListsNotInUtf8)
{
    const QByteArray latin1 = "StS;Klasse 10;WP1;Deutsch 1;Frau M\xFCller;Pr\n"
                              "M\xFCller, J\xF6rg;;;E3;;;G2;;;;MSA;;;;;;;\n";
    const struct {
        const char* name;
        QByteArray bytes;
        bool read;
        const char* told;
    } cases[] = {
        { "Pr-Latin1.txt", latin1, true, "Windows Latin 1" },
        { "Pr-Utf8.txt", QString::fromLatin1(latin1).toUtf8(), true, nullptr },
        { "Pr-Utf16.txt", QByteArray("S\0t\0S\0;\0", 8), false, "UTF-16" },
    };
    for (const auto& c : cases) {
        const QString file = writeFile(QStringLiteral("Pruefungen/") + c.name, c.bytes);
        if (c.told)
            d.message(QString::fromUtf8(c.told));
        NotenPrufungenSEKI* w = openOn(file);
        EXPECT_EQ(d.pending(), 0) << c.name;
        if (!c.read) {
            EXPECT_EQ(w->ui.Listb->RowCount(), 0) << c.name;
        } else {
            EXPECT_EQ(w->ui.Listb->Cell(0, 0), "Müller, Jörg") << c.name;
            EXPECT_EQ(w->LehrerNam(), "Frau Müller") << c.name;
            QFile::remove(path("Pruefungen/Pr-Neu.txt")); // another window's list
            d.saveFile(path("Pruefungen/Pr-Neu.txt"));
            ASSERT_TRUE(w->Sichern()) << c.name;
            EXPECT_EQ(readFile("Pruefungen/Pr-Neu.txt"), QString::fromLatin1(latin1).toUtf8())
                << c.name;
        }
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        delete w;
    }
}

TEST_F(ExamTest, OverlongFieldsAreCutAndSaid)
{
    const QByteArray huge(100000, 'E');
    const QString file = writeFile("Pruefungen/Pr-Lang.txt",
        "StS;Klasse 10;WP1;Deutsch 1;Frau Xy;Pr\n" + QByteArray(20000, 'N') + ", Anna;;;" + huge
            + ";;;G2;" + huge + ";;;MSA;;;;;;;\n");
    d.message("zu lang");
    NotenPrufungenSEKI* w = openOn(file);
    ASSERT_EQ(w->ui.Listb->RowCount(), 1);
    EXPECT_EQ(w->ui.Listb->Cell(0, 0).size(), ExamList::MaxName);
    EXPECT_EQ(w->ui.Listb->Cell(0, 3).size(), ExamList::MaxField);
    EXPECT_EQ(w->ui.Listb->Cell(0, 5).size(), ExamList::MaxField);
    ExamList::List l;
    QString why;
    ASSERT_TRUE(ExamList::read(file, l, &why));
    EXPECT_TRUE(l.cut);
    EXPECT_EQ(l.pupils[0].examGrade.size(), ExamList::MaxField);
}

TEST_F(ExamTest, ACourseLoadedElsewhereChangesNoGradeOfTheList)
{
    NotenPrufungenSEKI* w = openOn(list(kDeu)); // Stadtteilschule, class 10: levelled grades
    // another window loads a Gymnasium class-5 course into the program-wide table
    gm::Schulform = "Gy";
    gm::StufeKurz = " 5";
    gm::stufe = "5";
    gm::SEKI = true;
    ExamGrid* g = w->ui.Listb;
    clickCell(w, 2, 3);
    typeInto(w, "e2");
    EXPECT_EQ(g->Cell(2, 3), "E2"); // refused in a class-5 course
    EXPECT_EQ(d.pending(), 0);
    g->setCell(2, 4, "G1");
    w->ui.BerechneG->click();
    EXPECT_EQ(g->Cell(0, 5), "E4 ");
    EXPECT_EQ(g->Cell(2, 5), "E3 "); // E2 (20) and G1 (14): 17 -> "-8"
}

// A click on the school-form switch with a grade still open in its cell ends the edit under
// the school form it was typed for; a grade refused there is named and the switch stays.
TEST_F(ExamTest, TheSchoolFormSwitchEndsTheOpenEditFirst)
{
    const struct {
        bool fromSts; // the Stadtteilschule list switched to Gymnasium first, else as read
        bool refused; // a levelled grade is a grade of a Stadtteilschule only
    } cases[] = { { true, false }, { false, true } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fromSts ? "from StS" : "from Gy");
        NotenPrufungenSEKI* w = openOn(list(kDeu)); // Stadtteilschule, class 10
        ASSERT_TRUE(w->ui.StS->Value());
        if (!c.fromSts)
            QTest::mouseClick(w->ui.StS, Qt::LeftButton);
        ExamGrid* g = w->ui.Listb;
        const QString before = g->Cell(2, 3);
        clickCell(w, 2, 3);
        typeInto(w, "E2", false);
        if (c.refused)
            d.message("Ungültige Eingabe");
        QTest::mouseClick(w->ui.StS, Qt::LeftButton);
        EXPECT_EQ(d.pending(), 0);
        EXPECT_EQ(g->ActiveEditor(), nullptr);
        EXPECT_EQ(g->Cell(2, 3), c.refused ? before : QString("E2"));
        EXPECT_EQ(w->ui.StS->Value(), c.refused ? false : !c.fromSts);
        EXPECT_EQ(w->schulform(), w->ui.StS->Value() ? "StS" : "Gy");
        closeWindow();
    }
}
