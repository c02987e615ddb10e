// Saving the exam list, plain and enciphered, reading it back, and what a failed write leaves.
#include "ExamTestEnv.h"
#include "core/TwinFile.h"

#include "../reportgrades/ReportWindowTest.h"

#include "core/Cipher.h"
#include "core/CurrentCourse.h"
#include "core/ExamList.h"
#include "platform/FileIO.h"
#include "reportgrades/NotenSEKI.h"
#include "reportgrades/SekiGrid.h"
#include "reportgrades/SekiImport.h"
#include "support/WriteFaults.h"
#include "support/Said.h"

#include <QFileInfo>

namespace
{

// The whole table, every cell.
QStringList table(NotenPrufungenSEKI* w)
{
    QStringList t;
    for (int r = 0; r < w->ui.Listb->RowCount(); ++r)
        for (int c = 0; c < NotenPrufungenSEKI::Columns; ++c)
            t << QStringLiteral("%1/%2:").arg(r).arg(c) + w->ui.Listb->Cell(r, c);
    return t;
}

} // namespace

TEST_F(ExamTest, PlainSaveWritesTheFormatAndReadsBackCellForCell)
{
    NotenPrufungenSEKI* w = openOn(list(kDeu));
    ExamGrid* g = w->ui.Listb;
    g->setCell(0, 10, "5.5");
    g->setCell(0, 15, "p7");
    const QStringList before = table(w);
    const QString target = path("Pruefungen/Pr-Deu neu.txt");
    d.saveFile(target, "Sichern Sie die Noten");
    d.message("Das Abschlussziel fehlt bei Celik, Cem. Bitte ergänzen.");
    ASSERT_TRUE(w->Sichern());
    EXPECT_TRUE(w->sicher());
    EXPECT_EQ(w->pfad(), target);
    EXPECT_EQ(text("Pruefungen/Pr-Deu neu.txt"),
        "StS;Klasse 10;WP1;Deutsch 1;Frau Xylander;Pr\n"
        "Abel, Anna;;;E3;;;G2;E4 ;;G2;MSA;14,5;5.5;20;10;;;p7\n"
        "Berg, Ben;;;G4;;;G3;G4;;G3+;ESA;;;;;;;\n"
        "Celik, Cem;;;;;;;;;;;;;;;;;\n"
        "Dorn, Dana;;;;;;;;;;MSA;40;10;31;20;;;\n");
    ASSERT_TRUE(w->Datenlesen(target));
    EXPECT_EQ(table(w), before);
}

TEST_F(ExamTest, TargetsAsSaved)
{
    const struct {
        const char* header;
        const char* esa;
        const char* msa;
        const char* target;
    } cases[] = {
        { "StS;10;WP1;Bio;Xy;Pr", "x", "x", "ESA" },
        { "StS;10;WP1;Bio;Xy;Pr", "", "x", "MSA" },
        { "Gy;10;Krs;Bio;Xy;Pr", "", "x", "SEKII" },
        { "AGy;10;Krs;Bio;Xy;Pr", "", "X", "MSA" },
        { "Gy;10;Krs;Bio;Xy;Pr;MSAGy", "", "x", "MSAGy" },
    };
    for (const auto& c : cases) {
        NotenPrufungenSEKI* w = openOn(
            writeFile("Pruefungen/Pr-T.txt", QByteArray(c.header) + "\nA, B;;;;;;;;;;;;;;;;;\n"));
        const QString target = path("Pruefungen/Pr-T2.txt");
        QFile::remove(target); // the list of the case before: a file this window did not read
        w->ui.Listb->setCell(0, 6, c.esa);
        w->ui.Listb->setCell(0, 7, c.msa);
        d.saveFile(target);
        ASSERT_TRUE(w->Sichern());
        const QStringList lines = text("Pruefungen/Pr-T2.txt").split('\n');
        EXPECT_EQ(lines.value(0), QString::fromLatin1(c.header));
        EXPECT_EQ(ExamList::fields(lines.value(1)).value(10), QString::fromLatin1(c.target))
            << c.header;
        EXPECT_EQ(lines.value(1).count(';'), 17);
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        delete w;
    }
}

TEST_F(ExamTest, EncipheredSaveReplacesThePlainTwinOnlyAfterWriting)
{
    const QString plain = list(kMat);
    NotenPrufungenSEKI* w = openOn(plain);
    const QStringList before = table(w);
    w->ui.verschlu->click();
    ASSERT_TRUE(w->ui.verschlu->isChecked());
    // a typed ".txt" becomes ".bin"
    d.saveFile(plain, "Sichern Sie die Noten");
    d.message("Soll die Textdatei mit dem selben Namen gelöscht werden?", "Löschen");
    ASSERT_TRUE(w->Sichern());
    const QString bin = path("Pruefungen/Pr-101-Krs Mat 2 (Yi).bin");
    EXPECT_EQ(w->pfad(), bin);
    EXPECT_FALSE(QFileInfo::exists(plain));
    const ExamList::Lines l = ExamList::readLines(bin);
    ASSERT_TRUE(l.ok);
    EXPECT_TRUE(l.enciphered);
    EXPECT_EQ(l.lines.value(0), "Gy;10;Krs;Mathematik 2;Herr Yilmaz;Pr;MSAGy");
    // the "-" shown for an empty written grade is not written
    EXPECT_EQ(l.lines.value(1), "Ebert, Emil;;;;;;3;;2;;MSAGy;30;20;;10;;;");
    // the deciphered text is the lines each closed by CR
    bool ok = false;
    EXPECT_TRUE(
        globalsModule::EntschluesselnBytes(readFile("Pruefungen/Pr-101-Krs Mat 2 (Yi).bin"), &ok)
            .startsWith("Gy;10;Krs;Mathematik 2;Herr Yilmaz;Pr;MSAGy\n"));
    // read back: the box follows the form, every cell as it was
    w->ui.verschlu->click();
    ASSERT_TRUE(w->Datenlesen(bin));
    EXPECT_TRUE(w->ui.verschlu->isChecked());
    EXPECT_EQ(table(w), before);
}

TEST_F(ExamTest, LongEncipheredListIsReadWhole)
{
    QStringList lines { "StS;Klasse 9;WP1;Bio;Xy;Pr" };
    for (int i = 1; i <= 50; ++i)
        lines << QStringLiteral("Name%1, V;;;E3;;;;;;;ESA;;;;;;;").arg(i);
    ASSERT_TRUE(ExamList::write(path("Pruefungen/Pr-lang.bin"), lines, true));
    NotenPrufungenSEKI* w = openOn(path("Pruefungen/Pr-lang.bin"));
    EXPECT_EQ(w->ui.Listb->RowCount(), 50);
    EXPECT_EQ(w->ui.Listb->Cell(49, 0), "Name50, V");
    // a list of the header alone loads as a table without rows
    ASSERT_TRUE(ExamList::write(path("Pruefungen/Pr-kopf.bin"), { lines[0] }, true));
    ASSERT_TRUE(w->Datenlesen(path("Pruefungen/Pr-kopf.bin")));
    EXPECT_EQ(w->ui.Listb->RowCount(), 0);
}

// A control character pasted into an enciphered list's field is read as "?" and named.
TEST_F(ExamTest, ControlCharacterInAnEncipheredListIsNamed)
{
    const QStringList lines { "StS;Klasse 9;WP1;Bio;Xy;Pr",
        QString::fromUtf8("Ber\u0085g, Ann;;;E3;;;;;;;ESA;;;;;;;") };
    ASSERT_TRUE(ExamList::write(path("Pruefungen/Pr-steuer.bin"), lines, true));
    ScriptedDialogs d;
    d.message("Steuerzeichen (U+0085)");
    NotenPrufungenSEKI* w = openOn(path("Pruefungen/Pr-steuer.bin"));
    EXPECT_EQ(w->ui.Listb->Cell(0, 0), "Ber?g, Ann");
}

// The window keeps its list's name and folder itself: the course of names its list gives names
// that list and no course list, and a save elsewhere moves only the window's own name.
TEST_F(ExamTest, LoadAndSaveLeaveTheProgramWideFileNameAlone)
{
    loadCourseList("Kurse/101-K Deu 1 (Xy).txt", "StS;1;Klasse 10;K;1;Deutsch 1;Herr Xy;4;;;;;;;;;;;",
        { "Abel, Anna;10a" });
    NotenPrufungenSEKI* w = openOn(list(kDeu));
    EXPECT_EQ(CurrentCourse::datei(), "");
    EXPECT_EQ(CurrentCourse::liste(), list(kDeu));
    d.saveFile(path("Pruefungen/Pr-Deu neu.txt"), "Sichern Sie die Noten");
    d.message("Das Abschlussziel fehlt bei Celik, Cem. Bitte ergänzen.");
    ASSERT_TRUE(w->Sichern());
    EXPECT_EQ(w->pfad(), path("Pruefungen/Pr-Deu neu.txt"));
    EXPECT_EQ(CurrentCourse::datei(), "");
    EXPECT_EQ(CurrentCourse::liste(), list(kDeu));
}

TEST_F(ExamTest, SaveProposesTheWindowsOwnList)
{
    NotenPrufungenSEKI* w = openOn(list(kDeu));
    // another window loads a course list since
    loadCourseList("Kurse/101-K Deu 2 (Xy).txt", "StS;1;Klasse 10;K;2;Deutsch 2;Herr Xy;4;;;;;;;;;;;",
        { "Abel, Anna;10a" });
    d.saveFile(QString(), "Sichern Sie die Noten");
    EXPECT_FALSE(w->Sichern());
    EXPECT_TRUE(
        d.transcript.contains(QStringLiteral("save: Sichern Sie die Noten [") + kDeu + "]"));
}

TEST_F(ExamTest, ReaderLinesAndPupilFields)
{
    writeFile("Pruefungen/Pr-crlf.txt", "StS;9;K;Bio;Xy;Pr\r\nA, B, C;;;1\rD, E;;;2\n\nF, G;;;3");
    NotenPrufungenSEKI* w = openOn(path("Pruefungen/Pr-crlf.txt"));
    ASSERT_EQ(w->ui.Listb->RowCount(), 3); // the empty line is skipped
    EXPECT_EQ(w->ui.Listb->Cell(0, 0), "A, B"); // a second comma ends the name
    EXPECT_EQ(w->ui.Listb->Cell(1, 3), "2");
    EXPECT_EQ(w->ui.Listb->Cell(2, 3), "3");
    EXPECT_EQ(w->stufeKurz(), "9");
    ASSERT_TRUE(w->Datenlesen(writeFile("Pruefungen/Pr-k.txt", "Gy;Klasse 9;K;Bio;Xy;Pr\nA;\n")));
    EXPECT_EQ(w->stufeKurz(), " 9");
    EXPECT_EQ(w->ui.Listb->Cell(0, 0), "A");
}

// The SEK I report window imports a list written here through the core reader.
TEST_F(ExamTest, WrittenListIsReadByTheImportReader)
{
    NotenPrufungenSEKI* w = openOn(list(kDeu));
    w->ui.BerechneG->click();
    w->ui.verschlu->setChecked(true);
    const QString target = path("Pruefungen/Pr-Import.bin");
    d.saveFile(target);
    d.allowAnyMessage();
    ASSERT_TRUE(w->Sichern());
    ExamList::List l;
    QString why;
    ASSERT_TRUE(ExamList::read(target, l, &why)) << why.toStdString();
    ASSERT_EQ(l.pupils.size(), 4);
    EXPECT_EQ(l.pupils[0].name, "Abel, Anna");
    EXPECT_EQ(l.pupils[0].written, "E3");
    EXPECT_EQ(l.pupils[0].oral, "G2");
    EXPECT_EQ(l.pupils[0].examGrade, "E4");
    EXPECT_EQ(l.pupils[1].name, "Berg, Ben");
    EXPECT_EQ(l.pupils[1].examGrade, "G3"); // G4 and G3: 5 and 8, mean 6.5 -> 7
    EXPECT_EQ(l.pupils[1].target, "ESA");
    EXPECT_EQ(l.pupils[1].popGrade, "G3+");
    EXPECT_EQ(l.header.courseName, "Deutsch 1");
    // and refuses what is no exam list
    EXPECT_FALSE(ExamList::read(copyFixture("exams/" + QString(kKurs), "Kurs.txt"), l, &why));
    EXPECT_TRUE(why.contains("Dateiname falsch"));

    // the SEK I window imports it into the rows of the same pupils, a blank line in its course
    // moving nobody
    auto line = [](const QString& name) {
        QStringList f(28);
        f[0] = name;
        f[1] = QStringLiteral("9a (Ra)");
        return f.join(u';');
    };
    QDir().mkpath(path("SEK I"));
    gm::PfadNoten = path("SEK I");
    const QString course = writeFile("SEK I/091-K Mat 1 (Xy).txt",
        (QStringList { "StS;1;091;K;0;Mathematik 1;Frau Xy;4;Mo 1/2;0;;;40:60;;;;;;ABC",
             line("Berg, Ben"), QString(), line("Abel, Anna"), line("Dorn, Dana") }
            .join(u'\n')
            + u'\n')
            .toUtf8());
    CurrentCourse::leeren();
    NotenSEKI* s = NotenSEKI::instanceWith(course);
    s->show();
    QApplication::processEvents();
    ASSERT_EQ(s->ui.Listb->rowCount(), 3);
    s->AutoButton8_Action();
    ASSERT_TRUE(s->ui.impor2->isVisible());
    d.openFile(target, "Wählen Sie die Datei mit den Prüfungsnoten");
    s->impor2_Action();
    QStringList imported;
    for (int r = 0; r < s->ui.Listb->rowCount(); ++r)
        imported << s->ui.Listb->text(r, SekiImport::ExamColumn);
    EXPECT_EQ(imported, QStringList({ "G3", "E4", "" }));
    EXPECT_FALSE(s->sicher());
    reportwindow::close<NotenSEKI>();
}

class ExamSaveFaults : public ExamTest, public WriteFaultParam
{
};

TEST_P(ExamSaveFaults, KeepTheOldListAndSaySo)
{
    for (const bool enciphered : { false, true }) {
        NotenPrufungenSEKI* w = openOn(list(kDeu));
        w->ui.Listb->setCell(0, 4, "G1");
        w->ui.BerechneG->click(); // unsaved
        w->ui.verschlu->setChecked(enciphered);
        const QString target = path(enciphered ? "Fehler/Pr-Liste.bin" : "Fehler/Pr-Liste.txt");
        WriteFaults::Setup setup;
        if (enciphered)
            setup.beside = { { "Pr-Liste.txt", "alte Textliste\n" } };
        expectWriteFault(
            target,
            [&](ScriptedDialogs& s) {
                s.saveFile(target, "Sichern Sie die Noten");
                if (QFileInfo::exists(target)) // a file this window did not read
                    s.message("gibt es schon", "Ersetzen");
                // the plain list beside, which is no exam list, is named before it may go
                const QString twin = path("Fehler/Pr-Liste.txt");
                if (enciphered && QFileInfo::exists(twin))
                    s.message(Said::foreignTwin(target, twin), "Weiter");
                s.allowAnyMessage();
                EXPECT_FALSE(w->Sichern());
                EXPECT_FALSE(w->sicher());
            },
            QStringList { "Die Prüfungsliste wurde nicht gesichert.", "schreibgeschützt" }, setup);
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        delete w;
        if (HasFatalFailure() || IsSkipped())
            return;
    }
}
ZEL_WRITE_FAULTS(ExamSaveFaults);

// A line's fields as the readers look at them: trimmed, the missing ones empty, those past
// the last looked at ignored however many there are.
TEST(ExamListFields, FieldsOfALine)
{
    const QString many = QStringLiteral(" a ;b") + QString(5000, u';') + QStringLiteral("z");
    const struct {
        QString line;
        QStringList first; // the leading fields; all others must be empty
    } cases[] = {
        {QString(), {}},
        {QStringLiteral(";"), {}},
        {QStringLiteral("a"), {QStringLiteral("a")}},
        {QStringLiteral("a;"), {QStringLiteral("a")}},
        {QStringLiteral(";;c"), {QString(), QString(), QStringLiteral("c")}},
        {QStringLiteral("  Abel, Ann \t; x ;\r"), {QStringLiteral("Abel, Ann"), QStringLiteral("x")}},
        {many, {QStringLiteral("a"), QStringLiteral("b")}},
        {QStringList(ExamList::ReadFields + 3, QStringLiteral("f")).join(u';'),
         QStringList(ExamList::ReadFields, QStringLiteral("f"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.left(40).toStdString());
        const QStringList f = ExamList::fields(c.line);
        ASSERT_EQ(f.size(), ExamList::ReadFields);
        for (int i = 0; i < f.size(); ++i)
            EXPECT_EQ(f[i], c.first.value(i)) << i;
    }
}
