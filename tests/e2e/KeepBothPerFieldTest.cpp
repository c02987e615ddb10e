// Where both sides changed the same field of a list or record file, the changed-file question's
// "Einzeln wählen" asks each such field in turn, and the file then holds each from the side
// chosen beside the other side's other changes; Escape at any of them writes nothing.
#include "support/OtherCourse.h"

#include "classtests/Bewertung.h"
#include "reportgrades/NotenSEKI.h"
#include "support/Said.h"

#include <QLineEdit>
#include <QTextEdit>

namespace gm = globalsModule;

using othercourse::openWith;
using othercourse::typeAndLeave;

namespace {

const char* kSekiHeader = "Gy;2;Klasse 9;K;0;Deutsch 1;Frau X;4;Mo 1/2;0;;;40:60;0;;;;-1;HH";

// A SEK I student line of 28 fields: class 9a, the first half-year's grade in field 13.
QString sekiLine(const QString& name, const QString& klasse, const QString& note)
{
    QStringList f(28);
    f[0] = name;
    f[1] = klasse;
    f[12] = note;
    return f.join(';');
}

QByteArray sekiList(const QStringList& lines) { return (QString(kSekiHeader) + "\n" + lines.join('\n') + "\n").toUtf8(); }

// The per-field questions answered in turn, each matched by its number and what it names.
void perField(ScriptedDialogs& d, const QStringList& named, const QStringList& answers)
{
    for (qsizetype i = 0; i < named.size(); ++i)
        d.message(QStringLiteral("Beide Seiten haben geändert (%1 von %2). Was soll in der Datei stehen? | ")
                      .arg(i + 1)
                      .arg(named.size())
                + named[i] + "\n",
            answers.value(i));
}

} // namespace

class KeepBothPerField : public OtherCourseTest
{
public:
    using ProgramStateTest::loadCourseList;
    QString rel(const QString& abs) const { return abs.mid(dir().size() + 1); }
    QString sekiCourse()
    {
        QDir().mkpath(path("Kurse"));
        gm::PfadNoten = path("Kurse");
        return writeFile("Kurse/092-K Deu 1 (Xy).txt",
            sekiList({ sekiLine("Adam, Eva", "9a", "2"), sekiLine("Berg, Ann", "9a", "4") }));
    }
};

// SEK I over a list another program changed since: both grades the teacher typed were changed
// there too, and Berg's class. Adam's grade is taken from the file, Berg's from the window.
TEST_F(KeepBothPerField, ACourseListTakesEachGradeFromTheSideChosen)
{
    const QString f = sekiCourse();
    NotenSEKI* w = openWith<NotenSEKI>(f);
    writeFile(rel(f), sekiList({ sekiLine("Adam, Eva", "9a", "5"), sekiLine("Berg, Ann", "9b", "5") }));
    typeAndLeave(w->ui.Listb, 0, 11, "3");
    typeAndLeave(w->ui.Listb, 1, 11, "1");
    {
        ScriptedDialogs d;
        d.saveFile(f, "Sichern Sie die Datei");
        d.message(Said::changed(f), "Einzeln wählen");
        perField(d,
            { "Adam, Eva, Note 1. Halbjahr: in der Datei \"5\", in diesem Fenster \"3\"",
                "Berg, Ann, Note 1. Halbjahr: in der Datei \"5\", in diesem Fenster \"1\"" },
            { "Wie in der Datei", "Wie in diesem Fenster" });
        ASSERT_TRUE(w->Sichern()) << d.transcript.join(" / ").toStdString();
        EXPECT_EQ(d.pending(), 0) << d.transcript.join(" / ").toStdString();
    }
    EXPECT_EQ(readFile(rel(f)), sekiList({ sekiLine("Adam, Eva", "9a", "5"), sekiLine("Berg, Ann", "9b", "1") }));
    EXPECT_EQ(w->ui.Listb->Cell(0, 11), "5");
    EXPECT_EQ(w->ui.Listb->Cell(1, 11), "1");
    EXPECT_TRUE(w->sicher());
}

// Escape at the second field cancels the whole save: the file stays as the other side wrote it
// and the window keeps what the teacher typed.
TEST_F(KeepBothPerField, EscapeAtAnyFieldWritesNothing)
{
    const QString f = sekiCourse();
    NotenSEKI* w = openWith<NotenSEKI>(f);
    const QByteArray theirs = sekiList({ sekiLine("Adam, Eva", "9a", "5"), sekiLine("Berg, Ann", "9b", "5") });
    writeFile(rel(f), theirs);
    typeAndLeave(w->ui.Listb, 0, 11, "3");
    typeAndLeave(w->ui.Listb, 1, 11, "1");
    ScriptedDialogs d;
    d.saveFile(f, "Sichern Sie die Datei");
    d.message(Said::changed(f), "Einzeln wählen");
    d.message("(1 von 2)", "Wie in diesem Fenster");
    d.message("(2 von 2)", ScriptedDialogs::Escape);
    EXPECT_FALSE(w->Sichern());
    EXPECT_EQ(d.pending(), 0) << d.transcript.join(" / ").toStdString();
    EXPECT_EQ(readFile(rel(f)), theirs);
    EXPECT_EQ(w->ui.Listb->Cell(0, 11), "3");
    EXPECT_EQ(w->ui.Listb->Cell(1, 11), "1");
    EXPECT_FALSE(w->sicher());
}

// The assessment text, a record file: the first comment and its points changed on both sides;
// the comment is taken from the window, the points from the file.
TEST_F(KeepBothPerField, ARecordFileTakesEachRecordFromTheSideChosen)
{
    ASSERT_EQ(loadCourseList("081-K Mat 1 (Xy).txt", "StS;1;Klasse 8;K;2;Mathematik 1;Herr Xy;4;Mo 1/2;0;;;;;;;;;",
                  { "Meier, Anna;8a" }),
        1);
    const auto text = [](const QString& a, const QString& b) {
        QStringList l { a, b, "knapp" };
        while (l.size() < 20)
            l << QString();
        return (l.join('\n') + '\n').toUtf8();
    };
    const QString f = writeFile("Texte/Meier_Anna", text("gut", "3"));
    Bewertung* b = nullptr;
    {
        ScriptedDialogs d;
        d.folder(path("Texte"));
        b = Bewertung::instance();
    }
    ASSERT_EQ(b->ui.Editf[0]->toPlainText(), "gut");
    writeFile(rel(f), text("sehr gut", "2"));
    b->ui.Editf[0]->setPlainText("ordentlich");
    b->ui.Note[0]->setText("4");
    {
        ScriptedDialogs d;
        d.message(Said::changed(f), "Einzeln wählen");
        perField(d,
            { "Kommentar 1: in der Datei \"sehr gut\", in diesem Fenster \"ordentlich\"",
                "Punkte 1: in der Datei \"2\", in diesem Fenster \"4\"" },
            { "Wie in diesem Fenster", "Wie in der Datei" });
        EXPECT_TRUE(b->sichern());
        EXPECT_EQ(d.pending(), 0) << d.transcript.join(" / ").toStdString();
    }
    EXPECT_EQ(readFile(rel(f)), text("ordentlich", "2"));
}

// Of two namesakes another program removed the first; the teacher typed a grade for that one.
// Kept both, the other keeps its own grade and the one typed comes back as a line of its own.
TEST_F(KeepBothPerField, AGradeTypedForARemovedNamesakeDoesNotGoOntoTheOther)
{
    QDir().mkpath(path("Kurse"));
    gm::PfadNoten = path("Kurse");
    const QString f = writeFile("Kurse/092-K Deu 1 (Xy).txt",
        sekiList({ sekiLine("Adam, Eva", "9a", "2"), sekiLine("Adam, Eva", "9b", "5"), sekiLine("Berg, Ann", "9a", "4") }));
    NotenSEKI* w = openWith<NotenSEKI>(f);
    writeFile(rel(f), sekiList({ sekiLine("Adam, Eva", "9b", "5"), sekiLine("Berg, Ann", "9a", "4") }));
    typeAndLeave(w->ui.Listb, 0, 11, "3");
    {
        ScriptedDialogs d;
        d.saveFile(f, "Sichern Sie die Datei");
        d.message(Said::changed(f), ScriptedDialogs::Return);
        ASSERT_TRUE(w->Sichern()) << d.transcript.join(" / ").toStdString();
        EXPECT_TRUE(d.shown("Beide Seiten haben geändert:\nAdam, Eva: aus der Datei gelöscht, in diesem Fenster "
                            "geändert (Note 1. Halbjahr)\n"))
            << d.transcript.join(" / ").toStdString();
    }
    EXPECT_EQ(readFile(rel(f)),
        sekiList({ sekiLine("Adam, Eva", "9b", "5"), sekiLine("Berg, Ann", "9a", "4"), sekiLine("Adam, Eva", "9a", "3") }));
}
