// The writers of record files (snippets, holiday periods, a remark's lines, an assessment text,
// competency levels):
// a save over a file another program changed since answers its question by default with
// "Beides behalten": the file holds the other side's change and the window's own, and what both
// changed is named and taken from the window.
#include "support/OtherCourse.h"

#include "absences/AbsenceDatabase.h"
#include "absences/DatenKalender.h"
#include "classtests/Bewertung.h"
#include "competencies/KompLibo.h"
#include "competencies/Kompetenzen.h"
#include "controls/RemarkEditor.h"
#include "controls/ToggleSwitch.h"
#include "controls/RemarkFiles.h"
#include "printing/Druckeinstellung.h"
#include "support/Said.h"

#include <QFile>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

namespace gm = globalsModule;

class RecordFiles : public OtherCourseTest
{
public:
    using ProgramStateTest::loadCourseList;
    QString rel(const QString& abs) const { return abs.mid(dir().size() + 1); }
};

namespace {

enum class Teacher { Untouched, Edited };
// What the other side does: changes a record the window leaves, the record the window saves, or
// removes one the window leaves.
enum class Change { AnotherRecord, SameRecord, RecordRemoved };

// A writer over records A, B and C: the window saves A (as read, or edited to mineA), the other
// side changes B or A (to theirsB, theirsA) or removes C.
struct Writer {
    const char* name;
    QStringList records; // A, B, C as the file first holds them
    QString theirsA, theirsB, mineA;
    // The file's bytes of the records.
    std::function<QByteArray(const QStringList&)> render;
    // Writes the file, opens the window on it; the file's path.
    std::function<QString(RecordFiles&, const QByteArray&)> open;
    // The window saves A, edited or not; true when it wrote.
    std::function<bool(const Writer&, bool edited, const QString& file)> save;
    // How the question names what both sides changed of A.
    QString bothNamed;
};

struct Both {
    Writer w;
    Teacher t;
    Change c;
};

void PrintTo(const Both& b, std::ostream* os) { *os << b.w.name; }

QByteArray lines(const QStringList& l) { return (l.join('\n') + '\n').toUtf8(); }

QString contents(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The save wrote the file.
bool wrote(const FileStamp& before) { return !before.unchanged(); }

void retype(QLineEdit* f, const QString& text)
{
    f->setFocus();
    f->selectAll();
    QTest::keyClick(f, Qt::Key_Backspace);
    QTest::keyClicks(f, text);
}

std::vector<Writer> writers()
{
    std::vector<Writer> out;

    Writer snippets;
    snippets.name = "Snippets";
    snippets.records = { "(1: Elternabend)Am Dienstag", "(2: Ausflug)Am Montag", "(3: Wandertag)Am Freitag" };
    snippets.theirsA = "(1: Elternabend)Am Donnerstag";
    snippets.theirsB = "(2: Ausflug)Nach Hagenbeck";
    snippets.mineA = "(1: Elternabend)Am Mittwoch";
    snippets.render = lines;
    snippets.open = [](RecordFiles& t, const QByteArray& b) {
        const QString f = t.writeFile("Listen_Vorlagen/Zusatztexte.txt", b);
        Druckeinstellung::destroyInstance();
        EXPECT_EQ(Druckeinstellung::instance()->BemAnz, 6); // read with the palette
        return f;
    };
    snippets.save = [](const Writer&, bool edited, const QString& file) {
        Druckeinstellung* pal = Druckeinstellung::instance();
        pal->ui.ComboBem1->setCurrentIndex(0);
        if (edited)
            pal->ui.Zusatztext1->setPlainText("Am Mittwoch");
        const FileStamp s = FileStamp::of(file);
        pal->BevelButton1_Action();
        return wrote(s);
    };
    snippets.bothNamed = "Zusatztext (1: Elternabend): in der Datei \"(1: Elternabend)Am Donnerstag\", in diesem "
                         "Fenster \"(1: Elternabend)Am Mittwoch\"";
    out.push_back(snippets);

    Writer holidays;
    holidays.name = "Holidays";
    holidays.records = { "2025;Herbstferien;20.10.2025;31.10.2025", "2026;Osterferien;30.03.2026;10.04.2026",
        "2026;Sommerferien;09.07.2026;19.08.2026" };
    holidays.theirsA = "2025;Herbstferien;13.10.2025;24.10.2025";
    holidays.theirsB = "2026;Osterferien;02.03.2026;13.03.2026";
    holidays.mineA = "2025;Herbstferien;20.10.2025;01.11.2025";
    holidays.render = lines;
    holidays.open = [](RecordFiles& t, const QByteArray& b) {
        gm::Schuljahr = QStringLiteral("2025/2026");
        gm::Jahr = 2025;
        {
            ScriptedDialogs quiet;
            EXPECT_TRUE(AbsenceDatabase::openOrCreate(gm::TermineDB));
        }
        App::fehlok = true;
        const QString f = t.writeFile("Ferien.txt", b);
        DatenKalender* w = DatenKalender::instance();
        w->show();
        QTest::mouseClick(w->ui.class_iOS_Button1[0], Qt::LeftButton);
        return f;
    };
    holidays.save = [](const Writer&, bool edited, const QString& file) {
        DatenKalender* w = DatenKalender::existing();
        retype(w->ui.NamFerien, "Herbstferien");
        retype(w->ui.FerienVon, "20.10.2025");
        retype(w->ui.FerienBIs, edited ? "01.11.2025" : "31.10.2025");
        const FileStamp s = FileStamp::of(file);
        QTest::mouseClick(w->ui.FerienSpeichern1, Qt::LeftButton);
        return wrote(s);
    };
    holidays.bothNamed = "Ferientermin „Herbstferien“ 2025: in der Datei \"2025;Herbstferien;13.10.2025;24.10.2025\", "
                         "in diesem Fenster \"2025;Herbstferien;20.10.2025;01.11.2025\"";
    out.push_back(holidays);

    // A remark's lines, an unchanged line between each two.
    Writer remark;
    remark.name = "Remark";
    remark.records = { "Arbeitet mit.", "Liest viel.", "Schreibt sauber." };
    remark.theirsA = "Arbeitet kaum mit.";
    remark.theirsB = "Liest gern.";
    remark.mineA = "Arbeitet sehr gut mit.";
    remark.render = [](const QStringList& l) { return (l.join("\n--\n") + '\n').toUtf8(); };
    remark.open = [](RecordFiles& t, const QByteArray& b) {
        gm::StufeKurz = "09";
        gm::Hj = 1;
        gm::Fachkurz = "Deu";
        gm::Lehrerkurz = "Abc";
        gm::verschluesseltAnm = false;
        QDir().mkpath(t.path("Listen/SEKI"));
        gm::PfadNoten = t.path("Listen/SEKI");
        const QString f = t.writeFile("Listen/Anm-091 Deu (Abc)/AnmDeu BergAnnaM.txt", b);
        RemarkEditor* p = othercourse::shown<RemarkEditor>();
        p->openNote({ RemarkFiles::Kind::Remark, "Berg, Anna M.", RemarkFiles::Place::current() });
        return f;
    };
    remark.save = [](const Writer& w, bool edited, const QString& file) {
        RemarkEditor* p = RemarkEditor::existing();
        if (edited) {
            QStringList l = w.records;
            l[0] = w.mineA;
            p->ui.TextArea1->setPlainText(l.join("\n--\n"));
        }
        const FileStamp s = FileStamp::of(file);
        QTest::mouseClick(p->ui.PushButton1, Qt::LeftButton);
        return wrote(s);
    };
    remark.bothNamed = "Zeile \"Arbeitet mit.\": in der Datei \"Arbeitet kaum mit.\", in diesem Fenster "
                       "\"Arbeitet sehr gut mit.\"";
    out.push_back(remark);

    // The assessment text: a comment and a points line for each task, each a record at its place.
    Writer assessment;
    assessment.name = "AssessmentText";
    assessment.records = { "gut", "3", "knapp" };
    assessment.theirsA = "sehr gut";
    assessment.theirsB = "2";
    assessment.mineA = "ordentlich";
    assessment.render = [](const QStringList& l) {
        QStringList all = l;
        while (all.size() < 20)
            all << QString();
        return lines(all);
    };
    assessment.open = [](RecordFiles& t, const QByteArray& b) {
        EXPECT_EQ(t.loadCourseList("081-K Mat 1 (Xy).txt", "StS;1;Klasse 8;K;2;Mathematik 1;Herr Xy;4;Mo 1/2;0;;;;;;;;;",
                      { "Meier, Anna;8a" }),
            1);
        const QString f = t.writeFile("Texte/Meier_Anna", b);
        ScriptedDialogs d;
        d.folder(t.path("Texte"));
        Bewertung::instance();
        return f;
    };
    assessment.save = [](const Writer& w, bool edited, const QString& file) {
        Bewertung* b = Bewertung::existing();
        b->ui.Editf[0]->setPlainText(edited ? w.mineA : w.records[0]);
        const FileStamp s = FileStamp::of(file);
        return b->sichern() && wrote(s);
    };
    assessment.bothNamed = "Kommentar 1: in der Datei \"sehr gut\", in diesem Fenster \"ordentlich\"";
    out.push_back(assessment);

    // A competency level file: the levels of a category, each level by its place, and the remarks.
    Writer levels;
    levels.name = "CompetencyLevels";
    levels.records = { "34000000", "00000000", "alte Bemerkung" };
    levels.theirsA = "32000000";
    levels.theirsB = "00300000";
    levels.mineA = "35000000";
    levels.render = [](const QStringList& l) {
        return (l[0] + ';' + l[1] + ";00000000;00000000;" + l.value(2) + '\n').toUtf8();
    };
    levels.open = [](RecordFiles& t, const QByteArray& b) {
        for (const char* g : { "KompetenzenFueb.txt", "KompetenzIVK.txt", "KompetenzDeutsch.txt" })
            t.copyFixture(QString("competencies/Kompetenzraster/") + g, QString("Kompetenzraster/") + g);
        QDir().mkpath(t.path("Listen/SEKI"));
        gm::PfadNoten = t.path("Listen/SEKI");
        const QString list
            = t.copyFixture("competencies/071-WP2 Deu 01 (Xy).txt", "Listen/SEKI/071-WP2 Deu 01 (Xy).txt");
        const QString f = t.writeFile("Listen/Komp-071 Deu (Xy)/KompFueb Deu/KompFueb vanBeispielAnnaM.txt", b);
        ScriptedDialogs d;
        d.openFile(list, "Kursliste");
        Kompetenzen* w = othercourse::shown<Kompetenzen>();
        EXPECT_EQ(w->ui.SchuelerList->Cell(1, 1), "Anna M.");
        w->ui.SchuelerList->clearSelection();
        w->ui.SchuelerList->selectRow(1);
        return f;
    };
    levels.save = [](const Writer&, bool edited, const QString& file) {
        Kompetenzen* w = Kompetenzen::existing();
        if (edited) {
            // level 5 for the second competency of the first category
            KompLibo* lb = w->ui.Libo[1];
            QTest::mouseClick(lb->viewport(), Qt::LeftButton, {}, lb->visualRect(lb->model()->index(2, 5)).center());
        }
        const FileStamp s = FileStamp::of(file);
        w->SchSpeichern_Action();
        return w->sicher() && wrote(s);
    };
    levels.bothNamed = "Kompetenz „1.2 - plant die Arbeit; hält z.B. Friste…“: in der Datei \"2\", in diesem Fenster \"5\"";
    out.push_back(levels);
    return out;
}

} // namespace

namespace {
std::vector<Both> cases()
{
    std::vector<Both> out;
    for (const Writer& w : writers())
        for (const Teacher t : { Teacher::Untouched, Teacher::Edited })
            for (const Change c : { Change::AnotherRecord, Change::SameRecord, Change::RecordRemoved })
                out.push_back({ w, t, c });
    return out;
}

const char* nameOf(Change c)
{
    switch (c) {
    case Change::AnotherRecord: return "AnotherRecord";
    case Change::SameRecord: return "SameRecord";
    case Change::RecordRemoved: return "RecordRemoved";
    }
    return "";
}
} // namespace

class KeepBothRecords : public RecordFiles, public ::testing::WithParamInterface<Both>
{
};

TEST_P(KeepBothRecords, TheDefaultKeepsTheTeachersAndTheOtherSidesChanges)
{
    const Writer& w = GetParam().w;
    const Change c = GetParam().c;
    const bool edited = GetParam().t == Teacher::Edited;
    const QString file = w.open(*this, w.render(w.records));
    if (HasFatalFailure())
        return;
    // the other side's change, and what both together give
    QStringList theirs = w.records;
    if (c == Change::AnotherRecord)
        theirs[1] = w.theirsB;
    else if (c == Change::SameRecord)
        theirs[0] = w.theirsA;
    else
        theirs.removeAt(2);
    writeFile(rel(file), w.render(theirs));
    QStringList both = theirs;
    if (edited)
        both[0] = w.mineA;
    ScriptedDialogs d;
    d.message(Said::changed(file), ScriptedDialogs::Return);
    // an untouched window's merge is the file as it is: what it writes leaves the bytes as they are
    const bool wrote = w.save(w, edited, file);
    if (edited) {
        EXPECT_TRUE(wrote) << d.transcript.join(" / ").toStdString();
    }
    EXPECT_EQ(d.pending(), 0) << d.transcript.join(" / ").toStdString();
    const QString asked = d.transcript.join('\n');
    EXPECT_TRUE(asked.contains("Mit \"Beides behalten\"")) << asked.toStdString();
    EXPECT_EQ(asked.contains("Beide Seiten haben geändert:\n" + w.bothNamed + "\n"), edited && c == Change::SameRecord)
        << asked.toStdString();
    EXPECT_EQ(contents(file), QString::fromUtf8(w.render(both)));
}

INSTANTIATE_TEST_SUITE_P(Records, KeepBothRecords, ::testing::ValuesIn(cases()),
    [](const ::testing::TestParamInfo<Both>& info) {
        return std::string(info.param.w.name) + (info.param.t == Teacher::Edited ? "_Edited_" : "_Untouched_")
            + nameOf(info.param.c);
    });

// The snippet both sides changed, chosen on its own: "Wie in der Datei" keeps the file's text
// there, beside the other snippet the other side changed.
TEST_F(RecordFiles, ASnippetBothChangedIsChosenOnItsOwn)
{
    const Writer w = writers()[0];
    ASSERT_EQ(QString(w.name), "Snippets");
    const QString file = w.open(*this, w.render(w.records));
    QStringList theirs = w.records;
    theirs[0] = w.theirsA;
    theirs[1] = w.theirsB;
    writeFile(rel(file), w.render(theirs));
    ScriptedDialogs d;
    d.message(Said::changed(file), "Einzeln wählen");
    d.message("(1 von 1). Was soll in der Datei stehen? | " + w.bothNamed + "\n", "Wie in der Datei");
    w.save(w, true, file);
    EXPECT_EQ(d.pending(), 0) << d.transcript.join(" / ").toStdString();
    EXPECT_EQ(contents(file), QString::fromUtf8(w.render(theirs)));
}
