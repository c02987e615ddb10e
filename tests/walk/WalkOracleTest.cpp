// The walk's check of the program-wide course against its file.
#include "WalkOracle.h"

#include "core/Cipher.h"
#include "core/CourseLoad.h"
#include "core/CurrentCourse.h"
#include "support/ProgramStateTest.h"

#include <QDir>

namespace
{
const char* kHeader = "Gy;2;Klasse 9;K;0;Deutsch 1;Frau X;4;Mo 1/2;0;;;40:60;0;;;;-1;HH";

QByteArray student(const QByteArray& name)
{
    return name + ";9a" + QByteArray(28, ';');
}

// A student line whose field 17 holds value.
QString studentWith(const QString& name, const QString& value)
{
    QStringList f(30);
    f[0] = name;
    f[1] = QStringLiteral("9a");
    f[16] = value;
    return f.join(u';');
}

// The enciphered course list of these student lines.
QByteArray enciphered(const QStringList& students)
{
    return gm::VerschluesselnBytes(QString::fromLatin1(kHeader) + u'\r' + students.join(u'\r') + u'\r');
}
} // namespace

class WalkOracleTest : public ProgramStateTest {
protected:
    QString list(const QByteArray& bytes)
    {
        QDir(dir()).mkpath("Kurse");
        return writeFile("Kurse/092-K Deu 1 (Xy).txt", bytes);
    }
    static void load(const QString& file, const QString& pick)
    {
        ScriptedDialogs d;
        d.allowAnyMessage();
        ASSERT_TRUE(gm::LeseDaten(pick, file));
    }
};

// A list in Windows Latin 1 read under the "MacRoman" pick holds "ƒrger" where the default
// reading has "Ärger": the check reads the file as the load did.
TEST_F(WalkOracleTest, TheFileIsReadWithThePickTheLoadUsed)
{
    const QString file = list(QByteArray(kHeader) + "\n" + student("\xC4rger, Anna") + "\n"
        + student("Berg, Ben") + "\n");
    load(file, "MacRoman");
    ASSERT_EQ(gm::SchDat[1][1], QString::fromUtf8("ƒrger, Anna"));
    EXPECT_EQ(CurrentCourse::codierung(), "MacRoman");
    EXPECT_EQ(WalkOracle::currentCourseFaults(), QStringList());
    // The default reading of the same file is the other name.
    load(file, "UTF-8");
    ASSERT_EQ(gm::SchDat[1][1], QString::fromUtf8("Ärger, Anna"));
    EXPECT_EQ(WalkOracle::currentCourseFaults(), QStringList());
}

// The check sees a program-wide course that is not what its file holds, and passes over one
// whose file changed since (the next save asks).
TEST_F(WalkOracleTest, ATableThatIsNotTheFilesIsAFault)
{
    const QString file = list(QByteArray(kHeader) + "\n" + student("Adam, Eva") + "\n");
    load(file, "UTF-8");
    gm::SchDat[1][13] = "2";
    gm::sem = 1;
    const QStringList faults = WalkOracle::currentCourseFaults();
    ASSERT_EQ(faults.size(), 2) << faults.join(" / ").toStdString();
    EXPECT_EQ(faults[0], "092-K Deu 1 (Xy).txt line 2 field 13: \"\" in the file, \"2\" in the "
                         "program-wide course");
    EXPECT_EQ(faults[1], "092-K Deu 1 (Xy).txt header field 2: \"2\" in the file, \"1\" in the "
                         "program-wide course");
    writeFile("Kurse/092-K Deu 1 (Xy).txt", QByteArray(kHeader) + "\n" + student("Adam, Eva") + "\n\n");
    EXPECT_EQ(WalkOracle::currentCourseFaults(), QStringList());
}

// A value an enciphered list already held is not the step's: its file before the step is read
// deciphered, as the program reads it. A value new to it is.
TEST_F(WalkOracleTest, AnEncipheredListIsComparedWithItsDecipheredSelf)
{
    const QString held = studentWith("Adam, Eva", "12082025");
    const QByteArray after = enciphered({ held, studentWith("Berg, Ben", "2") });
    EXPECT_EQ(WalkOracle::faultsOf("71 students.bin", after, enciphered({ held })), QStringList());
    EXPECT_EQ(WalkOracle::faultsOf("71 students.bin", after,
                  enciphered({ studentWith("Adam, Eva", "3") })),
        QStringList("71 students.bin line 2 field 17: 12082025 lies outside 0..9999"));
}

// A value another enciphered list held before the step in a line of the same name was carried
// over from it (the name written with or without its addition, the value at another field). In
// another student's line it is the step's.
TEST_F(WalkOracleTest, AValueCarriedOverFromAnEncipheredListIsNoFault)
{
    QDir(dir()).mkpath("Listen");
    writeFile("Listen/Kurs.txt", QByteArray(kHeader) + "\n" + student("Adam, Eva") + "\n");
    WalkOracle::Files files(dir());
    files.take();
    writeFile("Listen/a.bin", enciphered({ studentWith("Adam, Eva", "12082025") }));
    EXPECT_EQ(files.check(), QStringList("a.bin line 2 field 17: 12082025 lies outside 0..9999"));
    QString moved = studentWith("Adam, Eva (Gast)", "");
    moved.replace(QStringLiteral("9a;;"), QStringLiteral("9a;12082025;"));
    writeFile("Listen/b.bin", enciphered({ moved }));
    EXPECT_EQ(files.check(), QStringList());
    writeFile("Listen/c.bin", enciphered({ studentWith("Berg, Ben", "12082025") }));
    EXPECT_EQ(files.check(), QStringList("c.bin line 2 field 17: 12082025 lies outside 0..9999"));
}

// What a remark file holds is free text, read from no list: typed into a student's field and
// saved, it is the step's. And a fault about the whole file is no value any list held.
TEST_F(WalkOracleTest, AValueOnlyARemarkOrAnotherFieldHeldIsTheSteps)
{
    QDir(dir()).mkpath("Listen");
    writeFile("Listen/Kurs.txt", QByteArray(kHeader) + "\n" + student("Adam, Eva") + "\n");
    WalkOracle::Files files(dir());
    files.take();
    writeFile("Listen/Anm-Kurs.txt", "Adam, Eva;1e300\nBerg, Ben;1e300\n");
    ASSERT_EQ(files.check(), QStringList());
    writeFile("Listen/walk-1.txt", (QString::fromLatin1(kHeader) + u'\n' + studentWith("Berg, Ben", "1e300") + u'\n').toUtf8());
    EXPECT_EQ(files.check(), QStringList("walk-1.txt line 2 field 17: \"1e300\" is no value of any column"));

    const QByteArray before = QByteArray(kHeader) + "\nAdam, Eva;a;b\n";
    EXPECT_EQ(WalkOracle::faultsOf("L.txt", QByteArray(kHeader) + "\nAdam, Eva;a;\xEF\xBF\xBD\n", before),
        QStringList("L.txt: a field holds U+FFFD that was not in the file before"));
}

// A remark or snippet file beside the lists is free text: no value in it is out of its kind nor
// a rewrite of a list, but a letter it lost is a fault.
TEST_F(WalkOracleTest, ARemarkThatLostALetterIsSeenBesideTheLists)
{
    QDir(dir()).mkpath("Listen");
    QDir(dir()).mkpath("Anm-K2 Deu (Xy)");
    WalkOracle::Files files(dir());
    files.take();
    writeFile("Anm-K2 Deu (Xy)/AnmDeu AdamEva.txt", "1e300;-5\nM\xC3\xBCller\n");
    EXPECT_EQ(files.check(), QStringList());
    writeFile("Anm-K2 Deu (Xy)/AnmDeu AdamEva.txt", "1e300;-5\nM\xEF\xBF\xBDller\n");
    EXPECT_EQ(files.check(), QStringList("AnmDeu AdamEva.txt: a field holds U+FFFD that was not in the file before"));
    // Snippets that hold a course list's text are no course list.
    QDir(dir()).mkpath("Listen_Vorlagen");
    const QByteArray course = QByteArray(kHeader) + "\n" + student("Adam, Eva") + ";Notiz\n";
    writeFile("Listen_Vorlagen/Zusatztexte.txt", course);
    files.check();
    writeFile("Listen_Vorlagen/Zusatztexte.txt", QByteArray(course).replace(";Notiz", "").replace("9a;;", "9a;1e300;"));
    EXPECT_EQ(files.check(), QStringList());
    EXPECT_EQ(files.rewrites(), QStringList());
}

// A window keeps the fields of a line as it read them, also after their file was written over:
// a value a list seen before held in a line of the same name at the same field is no fault; at
// another student's line it is. Here a half-year list's titles, read as a course list's first
// line, reach a course list after the half-year list got other titles.
TEST_F(WalkOracleTest, AValueReadFromAListWrittenOverSinceIsCarriedAtItsPlace)
{
    QDir(dir()).mkpath("Listen");
    writeFile("Listen/Kurs.txt", QByteArray(kHeader) + "\n" + student("Adam, Eva") + "\n");
    WalkOracle::Files files(dir());
    files.take();
    const auto halfYear = [](const QByteArray& title) {
        return "Gy;0;K;Mathematik 1;Frau Xy;P\nArbeit 1 (s);Arbeit 2 (s);" + title
            + ";Mitarbeit;;;;;;;;;;\n25;25;30;20;0;0;0;0;0;0;0;0;0;0\nAdler, Ben;E2;E3+;E2-;E1\n";
    };
    writeFile("Listen/neu.txt", halfYear("1e300"));
    ASSERT_EQ(files.check(), QStringList()); // a title is free text
    writeFile("Listen/neu.txt", halfYear("Test"));
    ASSERT_EQ(files.check(), QStringList());
    // At another student's line the value is the step's.
    QStringList elsewhere(30);
    elsewhere[0] = QStringLiteral("Adler, Ben");
    elsewhere[2] = QStringLiteral("1e300");
    writeFile("Listen/walk-1.txt", (QString::fromLatin1(kHeader) + u'\n' + elsewhere.join(u';') + u'\n').toUtf8());
    EXPECT_EQ(files.check(), QStringList("walk-1.txt line 2 field 3: \"1e300\" is no value of any column"));
    writeFile("Listen/walk-1.txt", QByteArray(kHeader) + "\n" + student("Adler, Ben") + "\n");
    ASSERT_EQ(files.check(), QStringList());
    // At the line of the titles it was read.
    const QString titles = QStringLiteral("Arbeit 1 (s);Arbeit 2 (s);1e300;Mitarbeit") + QString(26, u';');
    writeFile("Listen/neu.bin", enciphered({ titles, studentWith("Adler, Ben", "2") }));
    EXPECT_EQ(files.check(), QStringList());
}

// A window that read an earlier form of a list and was let replace the list changed since
// writes its lines as it read them: no rewrite. Written so unasked, the value it cuts is lost;
// its values as read in the bytes of an earlier form are not. A line in no form the file had
// that cuts a value is a loss, asked or not.
TEST_F(WalkOracleTest, ALineWrittenAsAnEarlierFormHeldItIsNoRewriteWhenTheTeacherLetItReplace)
{
    QDir(dir()).mkpath("Listen");
    const auto list = [](const QByteArray& line) { return QByteArray(kHeader) + "\n" + line + "\n"; };
    const QSet<QString> replaced { QStringLiteral("L.txt") };
    writeFile("Listen/L.txt", list("Adam, Eva;9a;;2"));
    WalkOracle::Files files(dir());
    files.take();
    writeFile("Listen/L.txt", list("Adam, Eva;9a;;2;;;;;nb"));
    files.check();
    ASSERT_EQ(files.rewrites(), QStringList());
    writeFile("Listen/L.txt", list("Adam, Eva;9a;;2"));
    files.check(replaced);
    EXPECT_EQ(files.rewrites(), QStringList());
    writeFile("Listen/L.txt", list("Adam, Eva;9a;;2;;;;;nb"));
    files.check();
    writeFile("Listen/L.txt", list("Adam, Eva;9a;;2"));
    files.check({ QStringLiteral("other.txt") });
    const QStringList unasked("L.txt (course list) line 2: field 9 (\"nb\") cut, written with 4 "
                              "fields for 9 (as an earlier form held it, unasked)");
    EXPECT_EQ(files.rewrites(), unasked);
    // Chosen in a save dialog, the file the window read is no list it was let replace unasked.
    writeFile("Listen/L.txt", list("Adam, Eva;9a;;2;;;;;nb"));
    files.check();
    writeFile("Listen/L.txt", list("Adam, Eva;9a;;2"));
    files.check({}, replaced);
    EXPECT_EQ(files.rewrites(), unasked);
    writeFile("Listen/L.txt", list("Adam, Eva ;9a;;2;;;;;nb"));
    files.check();
    writeFile("Listen/L.txt", list("Adam, Eva;9a;;2;;;;;nb"));
    files.check();
    EXPECT_EQ(files.rewrites(), QStringList());
    writeFile("Listen/L.txt", list("Adam, Eva;9a;;2;;;;"));
    files.check(replaced);
    EXPECT_EQ(files.rewrites(),
        QStringList("L.txt (course list) line 2: field 9 (\"nb\") cut, written with 8 fields for 9"));
}

// A save over the same course's list: what it wrote other than it read though no value of the
// line changed, a value it cut, a name's addition it dropped, also when the header names the
// course anew. A typed value, another list the teacher let replace it, a list of another kind
// or another line end is none of them.
TEST_F(WalkOracleTest, ASaveThatRewritesWhatItDidNotChangeIsSeen)
{
    const QString header = QString::fromLatin1(kHeader);
    const auto list = [&](const QStringList& students) {
        return (header + u'\n' + students.join(u'\n') + u'\n').toUtf8();
    };
    QStringList thirty = { studentWith("Adam, Eva", "2"), studentWith("Berg, Ann (Gast)", "") };
    QStringList twentyEight = thirty;
    for (QString& l : twentyEight)
        l.chop(2);
    QStringList padded = thirty;
    padded[0].replace(";2;", ";2 ;");
    QStringList typed = thirty;
    typed[0].replace(";2;", ";3;");
    QStringList cutOff = thirty;
    cutOff[1] = studentWith("Berg, Ann (Gast)", "") + ";Notiz";
    QStringList bare = thirty;
    bare[1].replace("Berg, Ann (Gast)", "Berg, Ann");
    QStringList unshown = thirty; // field 30, which no window shows, holds a value
    unshown[0].append("x30");
    QStringList unshownBlanked = typed;
    const struct {
        const char* what;
        QByteArray before, after;
        QStringList found;
        bool replaced = false; // the teacher let the save replace the file
    } cases[] = {
        { "another field count", list(thirty), list(twentyEight),
            { "L.txt (course list) line 2: its values as read, written with 28 fields for 30",
                "L.txt (course list) line 3: its values as read, written with 28 fields for 30" } },
        { "padding dropped", list(padded), list(thirty),
            { "L.txt (course list) line 2: its values as read, written \"" + thirty[0] + "\" for \"" + padded[0] + "\"" } },
        { "a value cut", list(cutOff), list(thirty),
            { "L.txt (course list) line 3: field 31 (\"Notiz\") cut, written with 30 fields for 31" } },
        { "an addition dropped", list(thirty), list(bare),
            { "L.txt (course list): the name \"Berg, Ann (Gast)\" written \"Berg, Ann\"" } },
        { "a typed value", list(thirty), list(typed), {} },
        { "a field no window shows blanked beside a typed value", list(unshown), list(unshownBlanked),
            { "L.txt (course list) line 2: field 30 (\"x30\") written as \"\", a field no window shows" } },
        { "a field no window shows kept beside a typed value", list(unshown),
            list(QStringList { typed[0] + "x30", typed[1] }), {} },
        { "another line end", list(thirty), QByteArray(list(thirty)).replace("\n", "\r\n"), {} },
        { "another course the teacher let replace it", list(thirty),
            QByteArray(list(twentyEight)).replace("Deutsch 1", "Englisch 2"), {}, true },
        { "its course typed anew, unasked", list(thirty),
            QByteArray(list(twentyEight)).replace("Deutsch 1", "Englisch 2"),
            { "L.txt (course list) line 2: its values as read, written with 28 fields for 30",
                "L.txt (course list) line 3: its values as read, written with 28 fields for 30" } },
        { "a list of another kind", list(thirty),
            "Gy;082;K;Mathematik 1;Herr Xy;N\nKA 1(s);mdl;;;;;;;;;;;;\n;;;;;;;;;;;;;\nAdam, Eva;2\n", {} },
        { "another kind of file", "Titel\n40;;;;;;;;;;;;2;\n", "Titel\n40\n", {} },
        { "a half-year list's written marker", "Gy;082;K;Mathematik 1;Herr Xy;N\nKA 1(s);mdl;;;;;;;;;;;;\n",
            "Gy;082;K;Mathematik 1;Herr Xy;N\nKA 1;mdl;;;;;;;;;;;;\n", {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WalkOracle::rewritesOf("L.txt", c.before, c.after, {}, c.replaced), c.found);
    }
}

// A list saved anew in its other form (the ".bin" of the ".txt" read) is a save of that list:
// what it rewrote is seen as in a save over the list itself.
TEST_F(WalkOracleTest, AListSavedInItsOtherFormIsComparedWithTheFormRead)
{
    QDir(dir()).mkpath("Listen");
    QStringList read = { studentWith("Adam, Eva", "2") };
    read[0].append("x30");
    writeFile("Listen/L.txt", (QString::fromLatin1(kHeader) + u'\n' + read[0] + u'\n').toUtf8());
    WalkOracle::Files files(dir());
    files.take();
    QFile::remove(path("Listen/L.txt"));
    writeFile("Listen/L.bin", enciphered({ studentWith("Adam, Eva", "3") }));
    files.check();
    EXPECT_EQ(files.rewrites(),
        QStringList("L.bin (course list) line 2: field 30 (\"x30\") written as \"\", a field no window shows"));
    writeFile("Listen/M.bin", enciphered({ studentWith("Adam, Eva", "3") }));
    files.check();
    EXPECT_EQ(files.rewrites(), QStringList()) << "a new list of no other form is no save over one";
}
