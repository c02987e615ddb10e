// The file oracle against windows that keep what they read: a half-year list read as a course
// list (its column titles become the first student line), the list saved again with other
// titles, and then the course editor saves the course; and an editor let replace a list that
// changed since it read it. What they write was read from an earlier form of a file.
#include "WalkOracle.h"

#include "courses/KursDaten.h"

#include "core/CourseLoad.h"
#include "support/ProgramStateTest.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace
{

// A half-year list whose third column is titled `title`, as the half-year window writes it
// with no course loaded.
QByteArray halfYearList(const QByteArray& title)
{
    return "Gy;0;K;Mathematik 1;Frau Xy;P\n"
           "Arbeit 1 (s);Arbeit 2 (s);" + title + ";Mitarbeit;;;;;;;;;;\n"
           "25;25;30;20;0;0;0;0;0;0;0;0;0;0\n"
           "Adler, Ben;E2;E3+;E2-;E1\n";
}

class WalkCarriedTest : public ProgramStateTest
{
protected:
    void SetUp() override
    {
        ProgramStateTest::SetUp();
        QDir(dir()).mkpath(QStringLiteral("Listen"));
        gm::PfadNoten = gm::PfadNotenSEKII = path(QStringLiteral("Listen"));
        writeFile(QStringLiteral("Listen/092-K Deu 1 (Xy).txt"),
            "Gy;2;Klasse 9;K;0;Deutsch 1;Frau X;4;Mo 1/2;0;;;40:60;0;;;;-1;HH\nAdam, Eva;9a"
                + QByteArray(28, ';') + "\n");
    }
    void TearDown() override
    {
        delete KursDaten::existing();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ProgramStateTest::TearDown();
    }
};

TEST_F(WalkCarriedTest, TitlesReadFromAListWrittenOverSinceAreCarried)
{
    WalkOracle::Files files(dir());
    files.take();
    const QString neu = writeFile(QStringLiteral("Listen/neu.txt"), halfYearList("1e300"));
    ASSERT_EQ(files.check(), QStringList()); // a title is free text

    ScriptedDialogs d;
    d.allowAnyMessage();
    // Another window's course-list import reads the half-year list.
    ASSERT_TRUE(gm::LeseDaten(QStringLiteral("UTF-8"), neu));
    ASSERT_EQ(gm::SchDat[1].value(3), QStringLiteral("1e300"));
    gm::Fachkurz = QStringLiteral("Mat"); // the subject the editor's save asks for
    KursDaten* w = KursDaten::instance();
    w->show();
    QApplication::processEvents();

    // The half-year window saves its list again under the name, with another title.
    writeFile(QStringLiteral("Listen/neu.txt"), halfYearList("Test"));
    ASSERT_EQ(files.check(), QStringList());

    // A school typed in: the header is written with all its fields.
    w->ui.Schule->setText(QStringLiteral("HH"));
    d.saveFile(path(QStringLiteral("Listen/walk-1.txt")));
    ASSERT_TRUE(w->sichern()) << d.transcript.join(" / ").toStdString();
    const QStringList written
        = QString::fromUtf8(readFile(QStringLiteral("Listen/walk-1.txt"))).split(u'\n');
    ASSERT_GE(written.size(), 2);
    ASSERT_EQ(written[0].split(u';').size(), 19) << written[0].toStdString();
    ASSERT_EQ(written[1].split(u';').value(2), QStringLiteral("1e300")) << written[1].toStdString();
    // The editor wrote the title as it read it: no value the save put in.
    EXPECT_EQ(files.check(), QStringList());
}

// The editor read a list; another window wrote a field into a line since; asked, the teacher
// lets the editor replace the list. Its line as it read it is no rewrite of the line the file
// held.
TEST_F(WalkCarriedTest, AListReplacedAfterItChangedIsNoRewrite)
{
    const QByteArray header = "Gy;2;Klasse 9;K;0;Deutsch 1;Frau X;4;Mo 1/2;0;;;40:60;0;;;;-1;HH\n";
    const QString file = writeFile(QStringLiteral("Listen/L.txt"), header + "Adam, Eva;9a;;2\n");
    WalkOracle::Files files(dir());
    files.take();
    ScriptedDialogs d;
    d.allowAnyMessage();
    ASSERT_TRUE(gm::LeseDaten(QStringLiteral("UTF-8"), file));
    gm::Fachkurz = QStringLiteral("Deu"); // the subject the editor's save asks for
    KursDaten* w = KursDaten::instance();
    w->show();
    QApplication::processEvents();

    writeFile(QStringLiteral("Listen/L.txt"), header + "Adam, Eva;9a;;2;;;;;nb\n");
    files.check();
    ASSERT_EQ(files.rewrites(), QStringList());

    w->ui.Schule->setText(QStringLiteral("HB"));
    d.saveFile(file);
    d.message(QStringLiteral("wurde geändert"), QStringLiteral("Ersetzen"));
    ASSERT_TRUE(w->sichern()) << d.transcript.join(" / ").toStdString();
    ASSERT_EQ(QString::fromUtf8(readFile(QStringLiteral("Listen/L.txt"))).split(u'\n').value(1),
        QStringLiteral("Adam, Eva;9a;;2"));
    ASSERT_TRUE(d.shown(QStringLiteral("\"L.txt\" wurde geändert")));
    EXPECT_EQ(files.check({ QStringLiteral("L.txt") }), QStringList());
    EXPECT_EQ(files.rewrites(), QStringList());
}

} // namespace
