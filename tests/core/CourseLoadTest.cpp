#include "CoreTestEnv.h"
#include "core/CurrentCourse.h"
#include "core/Cipher.h"
#include "core/CoreEvents.h"
#include "core/CourseList.h"
#include "core/CourseLoad.h"
#include "core/Kurs.h"
#include "support/WriteFaults.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QStringEncoder>
#include <memory>
#include <unistd.h>

using namespace globalsModule;

namespace {
const char* const kGood = "102-P1 Mat 3 (Xyz)";

// A previous course, so that a refused load can be seen to change nothing.
void loadPreviousCourse()
{
    Kurs::leer().toGlobals();
    Schulform = "Gy";
    KursNam = "Alt 1";
    KGroesse = 2;
    SchDat[1][1] = "Alt, Anna";
    SchDat[2][1] = "Alt, Bernd";
    pfad = "/alt/liste.txt";
    PfadNoten = "/alt";
    PfadNotenSEKII = "/alt2";
    HjDateiname = "H-liste.txt";
    SEKI = true;
}

void expectPreviousCourse()
{
    EXPECT_EQ(Schulform, "Gy");
    EXPECT_EQ(KursNam, "Alt 1");
    EXPECT_EQ(KGroesse, 2);
    EXPECT_EQ(SchDat[1][1], "Alt, Anna");
    EXPECT_EQ(SchDat[2][1], "Alt, Bernd");
    EXPECT_EQ(pfad, "/alt/liste.txt");
    EXPECT_EQ(PfadNoten, "/alt");
    EXPECT_EQ(PfadNotenSEKII, "/alt2");
    EXPECT_EQ(HjDateiname, "H-liste.txt");
}
} // namespace

class CourseLoad : public CoreTest {};

TEST_F(CourseLoad, GoodPlainList)
{
    const QString file = copyFixture(QString("core/%1.txt").arg(kGood), QString("%1.txt").arg(kGood));
    QSignalSpy loaded(&CoreEvents::instance(), &CoreEvents::courseLoaded);
    ScriptedDialogs d;
    ASSERT_TRUE(LeseDaten("UTF-8", file));
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_EQ(KGroesse, 3);
    EXPECT_EQ(SchDat[1][1], "Müller, Anna");
    EXPECT_EQ(SchDat[1][2], "10a (Xyz)");
    EXPECT_EQ(SchDat[1][7], "2+");
    EXPECT_EQ(SchDat[1][30], "feld30");
    EXPECT_EQ(SchDat[2][1], "Öztürk, Ümit");
    EXPECT_EQ(SchDat[2][29], "x29");
    EXPECT_EQ(SchDat[3][13], "4");
    EXPECT_EQ(StufeKurz, "10");
    EXPECT_EQ(stufe, "Klasse 10");
    EXPECT_TRUE(SEKI);
    EXPECT_EQ(Fachkurz, "Mat");
    EXPECT_EQ(Lehrerkurz, "Xyz");
    EXPECT_EQ(KursNr, "3");
    EXPECT_EQ(Fachnam, "Mathematik");
    EXPECT_EQ(sem, 2);
    EXPECT_EQ(Hj, 2);
    EXPECT_FALSE(CurrentCourse::verschluesselt());
    EXPECT_EQ(pfad, QFileInfo(file).absoluteFilePath());
    EXPECT_EQ(PfadNoten, QDir::toNativeSeparators(dir())) << "a SEK I list's folder";
    EXPECT_EQ(PfadNotenSEKII, "") << "SEKI was false before the load: no upper-school folder";
    EXPECT_EQ(CurrentCourse::datei(), QFileInfo(file).absoluteFilePath());
    EXPECT_EQ(HjDateiname, QString("H-%1.txt").arg(kGood));
    EXPECT_EQ(KlausurDateiname[1], QString("A1-%1.txt").arg(kGood));
    EXPECT_EQ(KlausurDateiname[4], QString("A4-%1.txt").arg(kGood));
    EXPECT_EQ(KlausurDateiname[0], "");
    EXPECT_EQ(KlausurDateiname[5], "");
    EXPECT_EQ(prefsWrites, 1);
    EXPECT_TRUE(d.transcript.isEmpty());
}

TEST_F(CourseLoad, EncipheredListReadsAsThePlainOne)
{
    const QString txt = copyFixture(QString("core/%1.txt").arg(kGood), "plain/" + QString(kGood) + ".txt");
    const QString bin = copyFixture(QString("core/%1.bin").arg(kGood), "enc/" + QString(kGood) + ".bin");
    ScriptedDialogs d;
    ASSERT_TRUE(LeseDaten("UTF-8", txt));
    const auto table = SchDat;
    const QString kursnam = KursNam, plan = StuPlan;
    const int n = KGroesse;
    ASSERT_TRUE(LeseDaten("UTF-8", bin));
    EXPECT_EQ(SchDat, table);
    EXPECT_EQ(KGroesse, n);
    EXPECT_EQ(KursNam, kursnam);
    EXPECT_EQ(StuPlan, plan);
    EXPECT_TRUE(CurrentCourse::verschluesselt()) << "read enciphered";
}

TEST_F(CourseLoad, ControlCharacterInAnEncipheredListIsNamed)
{
    const QString bin = path("enc/081-K Deu 2 (X).bin");
    QDir().mkpath(QFileInfo(bin).path());
    ASSERT_TRUE(verschluesseln(QString::fromUtf8("Gy;2;Klasse 8;K;0;Deutsch 2;Frau X;4;Mo 1/2;0;;;;;;;;;\n"
                                                 "Ber\u0085g, Ann;8b"),
        bin));
    ScriptedDialogs d;
    d.message("Steuerzeichen (U+0085)");
    ASSERT_TRUE(LeseDaten("UTF-8", bin));
    EXPECT_EQ(SchDat[1][1], "Ber?g, Ann");
}

TEST_F(CourseLoad, RoundTripOfAWrittenList)
{
    // Written as the writers do: plain with a line end after every line, enciphered with CR.
    const QStringList lines = sampleCourseLines(40);
    const QString txt = writeFile("062-K Eng 1 (Abc).txt", (lines.join('\n') + '\n').toUtf8());
    const QString bin = path("062-K Eng 1 (Abc).bin");
    ASSERT_TRUE(verschluesseln(lines.join('\r') + '\r', bin));
    ScriptedDialogs d;
    ASSERT_TRUE(LeseDaten("UTF-8", txt));
    const auto table = SchDat;
    EXPECT_EQ(KGroesse, 40);
    EXPECT_EQ(SchDat[40][29], "40.29");
    EXPECT_EQ(SchDat[40][30], "") << "30 % 3 == 0 gives an empty cell";
    EXPECT_EQ(SchDat[40][28], "40.28");
    ASSERT_TRUE(LeseDaten("UTF-8", bin));
    EXPECT_EQ(SchDat, table);
    EXPECT_EQ(KGroesse, 40);
}

TEST_F(CourseLoad, EmptyLines)
{
    ScriptedDialogs d;
    ASSERT_TRUE(LeseDaten("UTF-8", copyFixture("core/gap.txt")));
    EXPECT_EQ(KGroesse, 4);
    EXPECT_EQ(SchDat[2][1], "Öztürk, Ümit");
    EXPECT_EQ(SchDat[3][1], "");
    EXPECT_EQ(SchDat[4][1], "Schneider, Paul");
    ASSERT_TRUE(LeseDaten("UTF-8", copyFixture("core/gap.bin")));
    EXPECT_EQ(KGroesse, 3);
    EXPECT_EQ(SchDat[3][1], "Schneider, Paul");

    // A blank line after the last student counts, its row stays empty.
    const QStringList lines = sampleCourseLines(2);
    ASSERT_TRUE(LeseDaten("UTF-8", writeFile("x.txt", (lines.join('\n') + "\n\n").toUtf8())));
    EXPECT_EQ(KGroesse, 3);
    EXPECT_EQ(SchDat[3][1], "");
}

// Every bad file is refused with a clear message and leaves the previous course as it was.
TEST_F(CourseLoad, BadFilesChangeNothing)
{
    struct C {
        QString fixture;
        QString message; // part of the message shown
    } table[] = {
        {"core/truncated13.bin", "nicht entschlüsseln"},
        {"core/truncated-char.bin", "nicht entschlüsseln"},
        {"core/wrongkey.bin", "nicht entschlüsseln"},
        {"core/empty.txt", "keine Kursliste"},
        {"core/blank-lines.txt", "keine Kursliste"},
        {"core/binary.txt", "keine Kursliste"},
        {"core/72 students.txt", "mehr als 71 Schülerzeilen"},
        {"core/Liste.rtf.txt", "Falsches Format."},
    };
    for (const C& c : table) {
        SCOPED_TRACE(c.fixture.toStdString());
        loadPreviousCourse();
        const QString file = copyFixture(c.fixture);
        QSignalSpy loaded(&CoreEvents::instance(), &CoreEvents::courseLoaded);
        {
            ScriptedDialogs d;
            d.message(c.message);
            EXPECT_FALSE(LeseDaten("UTF-8", file));
        }
        EXPECT_EQ(loaded.count(), 0);
        expectPreviousCourse();
        EXPECT_EQ(prefsWrites, 0);
    }
}

TEST_F(CourseLoad, SeventyOneStudentsFit)
{
    ScriptedDialogs d;
    ASSERT_TRUE(LeseDaten("UTF-8", copyFixture("core/71 students.txt")));
    EXPECT_EQ(KGroesse, 71);
    EXPECT_EQ(SchDat[71][1], "Name71, Vor");
    // The enciphered form holds as many.
    const QString text = FileIO::readText(fixturePath("core/71 students.txt"));
    ASSERT_TRUE(verschluesseln(text, path("voll.bin")));
    ASSERT_TRUE(LeseDaten("UTF-8", path("voll.bin")));
    EXPECT_EQ(KGroesse, 71);
    EXPECT_EQ(SchDat[71][1], "Name71, Vor");
}

// A list cut off inside its last line loads what it holds, says it looks incomplete and keeps
// the mark with the course; a whole list carries no mark.
TEST_F(CourseLoad, ListCutOffInsideItsLastLineIsMarked)
{
    {
        ScriptedDialogs d;
        d.message("unvollständig");
        ASSERT_TRUE(LeseDaten("UTF-8", copyFixture("core/truncated.txt")));
        EXPECT_EQ(KGroesse, 3);
        EXPECT_EQ(SchDat[3][1], "Schne");
        EXPECT_EQ(SchDat[3][2], "");
        EXPECT_TRUE(ListeUnvollstaendig);
        EXPECT_TRUE(Kurs::fromGlobals().ListeUnvollstaendig);
    }
    // The enciphered list cut to 200 of its 288 bytes still deciphers (a multiple of 8).
    const QByteArray whole = FileIO::readBytes(copyFixture(QString("core/%1.bin").arg(kGood)));
    ASSERT_EQ(whole.size(), 288);
    const QString cut = path(QString("%1.bin").arg(kGood));
    ASSERT_TRUE(FileIO::writeBytes(cut, whole.left(200)));
    {
        ScriptedDialogs d;
        d.message("unvollständig");
        ASSERT_TRUE(LeseDaten("UTF-8", cut));
        EXPECT_EQ(KGroesse, 2);
        EXPECT_TRUE(ListeUnvollstaendig);
    }
    {
        ScriptedDialogs d;
        ASSERT_TRUE(LeseDaten("UTF-8", copyFixture(QString("core/%1.txt").arg(kGood))));
        EXPECT_FALSE(ListeUnvollstaendig);
        EXPECT_FALSE(Kurs::fromGlobals().ListeUnvollstaendig);
    }
}

TEST_F(CourseLoad, CancelMissingAndRefusedChangeNothing)
{
    loadPreviousCourse();
    PfadNoten = dir();
    {
        ScriptedDialogs d;
        d.openFile("", "Wählen Sie eine Kursliste");
        EXPECT_FALSE(LeseDaten("UTF-8", ""));
    }
    PfadNoten = "/alt";
    expectPreviousCourse();
    {
        // a list gone is said to be gone
        ScriptedDialogs d;
        d.message("Die Liste \"fehlt.txt\" gibt es nicht mehr im Ordner");
        EXPECT_FALSE(LeseDaten("UTF-8", path("fehlt.txt")));
        EXPECT_EQ(d.transcript.size(), 1);
    }
    expectPreviousCourse();
    {
        ScriptedDialogs d;
        d.message("Falsches Format.");
        EXPECT_FALSE(LeseDaten("UTF-8", writeFile("Brief.DOCX", "x")));
    }
    expectPreviousCourse();
    EXPECT_EQ(prefsWrites, 0);
}

TEST_F(CourseLoad, DialogStartsBesideTheListFolder)
{
    struct C {
        bool seki;
        QString noten, sekii, standard, pfadBefore;
        QString folder;
    } table[] = {
        {true, "/a/b/Noten", "/x/y", "/std", "", "/a/b"},
        {false, "/a/b/Noten", "/x/y", "/std", "", "/x"},
        {true, "", "/x/y", "/std", "/l/k/liste.txt", "/l/k"},
        {false, "", "", "/std", "", "/std"},
    };
    for (const C& c : table) {
        SEKI = c.seki;
        PfadNoten = c.noten;
        PfadNotenSEKII = c.sekii;
        PfadStandard = c.standard;
        pfad = c.pfadBefore;
        struct Spy : ScriptedDialogs {
            QString folder;
            QString openFile(const Dialogs::FileRequest& r) override
            {
                folder = r.folder;
                EXPECT_EQ(r.title, "Wählen Sie eine Kursliste");
                EXPECT_TRUE(r.filter.contains("*.bin"));
                EXPECT_TRUE(r.filter.contains("*.txt"));
                return {};
            }
        } spy;
        EXPECT_FALSE(LeseDaten("UTF-8", ""));
        EXPECT_EQ(spy.folder, c.folder);
        EXPECT_EQ(pfad, c.pfadBefore) << "pfad changes only with a successful load";
    }
}

TEST_F(CourseLoad, ChosenFileIsLoadedAndItsFolderRemembered)
{
    const QString file = copyFixture(QString("core/%1.txt").arg(kGood), "Noten/liste 10.txt");
    SEKI = true;
    pref = true;
    ScriptedDialogs d;
    d.openFile(file);
    ASSERT_TRUE(LeseDaten("UTF-8", ""));
    EXPECT_EQ(PfadNoten, QDir::toNativeSeparators(path("Noten")));
    EXPECT_EQ(prefsWrites, 0) << "the locked preferences are not rewritten";
    EXPECT_EQ(CurrentCourse::datei(), path("Noten/liste 10.txt"));
}

// A list takes nothing of the course before but what it cannot name: a list without a file name
// keeps the stage flags. A blank header keeps no timetable; its half-year is the file name's, else
// the first. Every other field of the former header, and
// every cell of its table, is gone, whether the new list leaves the field blank or holds no field.
TEST_F(CourseLoad, AListKeepsNoHeaderFieldOfTheCourseBeforeThatItLeavesBlank)
{
    const QString a = "StS;2;Klasse 10;P1;1;Mathematik 3;Herr Xyz;4;Mo 1/2;3;25:75;30:70;40:60;1:1;50;"
                      "Zahlen;4;1;VQR";
    QStringList aLine(30, "x");
    aLine[0] = "Alt, Anna";
    const struct {
        const char* what;
        const char* header;
        bool clipboard;
        int sem; // the half-year after the load
    } cases[] = {
        { "file, blank header", "", false, 2 },
        { "file, header of two fields", "Gy;1", false, 1 },
        { "clipboard, blank header", "", true, 1 },
        { "clipboard, header of two fields", "Gy;1", true, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs d;
        d.allowAnyMessage();
        ASSERT_TRUE(LeseDaten("UTF-8",
            writeFile("102-P1 Mat 3 (Xyz).txt", (a + '\n' + aLine.join(';') + "\nAlt, Bernd;10a\n").toUtf8())));
        ASSERT_TRUE(hjversetzt);
        const QString b = QString::fromLatin1(c.header) + "\nNeu, Nina;7a\n";
        if (c.clipboard) {
            QGuiApplication::clipboard()->setText(b);
            ASSERT_TRUE(LeseDatenClip());
            EXPECT_TRUE(SEKI) << "a list without a file name keeps the stage flags";
        } else {
            ASSERT_TRUE(LeseDaten("UTF-8", writeFile("072-K Deu 1 (Ab).txt", b.toUtf8())));
            EXPECT_EQ(Lehrerkurz, "Ab");
        }
        EXPECT_EQ(KGroesse, 1);
        EXPECT_EQ(SchDat[1][1], "Neu, Nina");
        EXPECT_EQ(SchDat[1][3], "");
        EXPECT_EQ(SchDat[1][30], "");
        EXPECT_EQ(SchDat[2][1], "");
        EXPECT_EQ(StuPlan, "");
        EXPECT_EQ(sem, c.sem);
        EXPECT_EQ(Hj, c.sem);
        for (const QString* f : { &KursNam, &Fachnam, &LehrerNam, &GewKlaus1, &GewKlaus2, &GewichtLfkKl,
                 &GewHj, &GewPrfg, &Thema, &WostSum, &schulekurz })
            EXPECT_EQ(*f, "");
        EXPECT_EQ(WoSt, 0);
        EXPECT_EQ(KlausAnz, 0);
        EXPECT_EQ(ArtBerechn, -1);
        EXPECT_FALSE(hjversetzt) << "the former school's shifted half-years";
        // nor does a save write them
        const Kopfzeile h = Kurs::fromGlobals().kopfzeile();
        for (const KopfFeld f : { KopfFeld::Kursname, KopfFeld::Lehrer, KopfFeld::GewHj, KopfFeld::Thema,
                 KopfFeld::Berechnung, KopfFeld::Schulkurz })
            EXPECT_EQ(h[f], "") << int(f);
    }
}

TEST_F(CourseLoad, TextIsCheckedBeforeTheCourseIsCleared)
{
    loadPreviousCourse();
    QStringList lines = sampleCourseLines(2);
    EXPECT_TRUE(LeseKurslisteText(lines.join('\n'), "102-K Mat 1 (Q).txt"));
    EXPECT_EQ(KGroesse, 2);
    QString error;
    loadPreviousCourse();
    EXPECT_FALSE(LeseKurslisteText(sampleCourseLines(72).join('\n'), {}, &error));
    EXPECT_TRUE(error.contains("mehr als 71"));
    expectPreviousCourse();
}

TEST_F(CourseLoad, Encodings)
{
    const QString kNicola = QString::fromUtf8(
        "Die Datei \"081-K Deu 2 (Ahm) latin1.txt\" wurde wie gewählt als Windows Latin 1 gelesen, "
        "als Windows Latin 2 (mitteleuropäisch) gelesen passen ihre Zeichen aber ebenso gut. Als "
        "Windows Latin 1 heißt Zeile 2 \"Ärger, Jörg-Nicolà;8c\", als Windows Latin 2 "
        "(mitteleuropäisch) hieße sie \"Ärger, Jörg-Nicolŕ;8c\". Bitte prüfen Sie die gewählte "
        "Codierung.");
    struct C {
        QString fixture, encoding;
        QString name;
        QString told; // "": no message
    } table[] = {
        // byte E0 is "à" in windows-1252 and "ŕ" in windows-1250: "WindowsLatin2" reads
        // Windows Latin 1, as every pick whose first three letters are "Win"; Windows Latin 2
        // fits the name as well, so its reading is shown
        {"core/081-K Deu 2 (Ahm) latin1.txt", "WindowsLatin2", "Ärger, Jörg-Nicolà", kNicola},
        {"core/081-K Deu 2 (Ahm) latin1.txt", "WindowsLatin1", "Ärger, Jörg-Nicolà", kNicola},
        {"core/081-K Deu 2 (Ahm) mac.txt", "MacRoman", "Ärger, Jörg", ""},
    };
    for (const C& c : table) {
        ScriptedDialogs d;
        if (!c.told.isEmpty())
            d.message(c.told);
        ASSERT_TRUE(LeseDaten(c.encoding, copyFixture(c.fixture))) << c.encoding;
        EXPECT_EQ(SchDat[1][1], c.name) << c.encoding;
        EXPECT_EQ(LehrerNam, "Frau Ähm") << c.encoding;
        EXPECT_EQ(Lehrerkurz, "Ahm");
        EXPECT_EQ(stufe, "Klasse 8");
        EXPECT_EQ(KGroesse, 1);
    }
    {
        // Under "UTF-8" bytes that are not UTF-8 read as Windows Latin 1, and the user is told.
        ScriptedDialogs d;
        d.message("ist nicht in UTF-8 geschrieben. Sie wurde als Windows Latin 1 gelesen");
        ASSERT_TRUE(LeseDaten("UTF-8", copyFixture("core/081-K Deu 2 (Ahm) latin1.txt")));
        EXPECT_EQ(SchDat[1][1], "Ärger, Jörg-Nicolà");
        EXPECT_EQ(LehrerNam, "Frau Ähm");
        EXPECT_FALSE(SchDat[1][1].contains(QChar::ReplacementCharacter));
    }
    {
        // Mac umlauts at 0x80-0x9F read as Mac Roman, and the message says so.
        ScriptedDialogs d;
        d.message("als Mac Roman gelesen");
        ASSERT_TRUE(LeseDaten("UTF-8", copyFixture("core/081-K Deu 2 (Ahm) mac.txt")));
        EXPECT_EQ(SchDat[1][1], "Ärger, Jörg");
        EXPECT_EQ(LehrerNam, "Frau Ähm");
        EXPECT_FALSE(SchDat[1][1].contains(QChar::ReplacementCharacter));
    }
    // A valid UTF-8 list says nothing (the script has no message).
    ScriptedDialogs d;
    ASSERT_TRUE(LeseDaten("UTF-8", copyFixture("core/102-P1 Mat 3 (Xyz).txt")));
}

// Every pick of the "Codierung" menus on a UTF-8 file and on a Central European Windows file:
// the letters the file holds, or a message that shows them.
TEST_F(CourseLoad, EachPickReadsUtf8AndCentralEuropeanWindowsFiles)
{
    const QString header = QString::fromUtf8("Gy;2;Klasse 8;K;0;Deutsch 2;Frau Ähm;4;Mo 1/2;0;;;;;;;;;");
    const QString names[] = { QString::fromUtf8("Wałęsa, Łucja"), QString::fromUtf8("Dvořák, Jörg") };
    const QString text = header + "\n" + names[0] + ";8a\n" + names[1] + ";8b\n";
    struct C {
        const char* pick;
        const char* codec;
        bool read; // the letters as written (false: another reading, named or as picked)
        const char* message;
    } table[] = {
        { "UTF-8", "UTF-8", true, nullptr },
        // a UTF-8 file under an 8-bit pick: read as UTF-8, and the message says so
        { "WindowsLatin2", "UTF-8", true, "wurde als UTF-8 gelesen, nicht wie gewählt als" },
        { "MacRoman", "UTF-8", true, "wurde als UTF-8 gelesen, nicht wie gewählt als" },
        // "WindowsLatin2" reads Windows Latin 1: ł, ę, Ł, ř are other letters there, and the
        // reading that fits is named
        { "WindowsLatin2", "windows-1250", false,
          "wurde wie gewählt als Windows Latin 1 gelesen, als Windows Latin 2 (mitteleuropäisch) "
          "gelesen passen ihre Zeichen aber deutlich besser" },
        // the list-text rule reads 8-bit bytes in Windows Latin 2 and says so
        { "UTF-8", "windows-1250", true,
          "ist nicht in UTF-8 geschrieben. Sie wurde als Windows Latin 2 (mitteleuropäisch) gelesen" },
        // Mac Roman has every byte: the pick is read as it says, and the reading that fits named
        { "MacRoman", "windows-1250", false,
          "als Windows Latin 2 (mitteleuropäisch) gelesen passen ihre Zeichen aber deutlich besser" },
    };
    for (const C& c : table) {
        SCOPED_TRACE(std::string(c.pick) + " / " + c.codec);
        const QString file = writeFile("081-K Deu 2 (Ahm).txt", QStringEncoder(c.codec).encode(text));
        ScriptedDialogs d;
        if (c.message)
            d.message(c.message);
        ASSERT_TRUE(LeseDaten(c.pick, file));
        EXPECT_EQ(KGroesse, 2);
        if (c.read) {
            EXPECT_TRUE(SchDat[1][1] == names[0] && SchDat[2][1] == names[1])
                << SchDat[1][1].toStdString() << " " << SchDat[2][1].toStdString();
        }
        EXPECT_EQ(SchDat[2][2], "8b");
        EXPECT_FALSE(SchDat[1][1].contains(QChar::ReplacementCharacter));
        if (c.read) {
            EXPECT_EQ(LehrerNam, QString::fromUtf8("Frau Ähm"));
        }
    }
}

// A C1 control character never enters a field, whatever the pick: the UTF-8 U+0085 in a name,
// a byte the picked code page leaves unmapped; the message names it.
TEST_F(CourseLoad, NoPickLetsAControlCharacterIntoAField)
{
    const QByteArray header("Gy;2;Klasse 8;K;0;Deutsch 2;Frau X;4;Mo 1/2;0;;;;;;;;;\n");
    struct C {
        const char* pick;
        QByteArray line; // the second student's line
    } table[] = {
        { "UTF-8", "Ber\xC2\x85g, Ann;8b\n" },
        { "WindowsLatin2", "Ber\xC2\x85g, Ann;8b\n" },
        { "MacRoman", "Ber\xC2\x85g, Ann;8b\n" },
        { "WindowsLatin1", "Ber\xC2\x85g, Ann;8b\n" },
        { "WindowsLatin2", "Ber\x81g, Ann;8b\n" },
        { "WindowsLatin1", "Ber\x81g, Ann;8b\n" },
    };
    for (const C& c : table) {
        SCOPED_TRACE(std::string(c.pick) + " / " + c.line.toHex().toStdString());
        const QString file = writeFile("081-K Deu 2 (X).txt", header + "Adam, Eva;8a\n" + c.line);
        ScriptedDialogs d;
        d.allowAnyMessage();
        if (!LeseDaten(c.pick, file)) {
            EXPECT_TRUE(d.shown("keine Textdatei")) << d.transcript.join('\n').toStdString();
            continue; // refused as no text in the pick: nothing entered
        }
        EXPECT_EQ(KGroesse, 2);
        EXPECT_EQ(SchDat[2][1], "Ber?g, Ann");
        EXPECT_TRUE(d.shown("Steuerzeichen (U+0085)") || d.shown("Steuerzeichen (U+0081)"))
            << d.transcript.join('\n').toStdString();
    }
}

TEST_F(CourseLoad, ReadOnlyFileWarnsAndLoads)
{
    // Root writes past any read-only bit: there the list lies on a read-only mount.
    std::unique_ptr<TmpfsMount> disk;
    QString file;
    if (::geteuid() == 0) {
        disk = std::make_unique<TmpfsMount>(path("nur-lesen"));
        if (!disk->mounted())
            GTEST_SKIP() << disk->why().toStdString();
        file = copyFixture(QString("core/%1.txt").arg(kGood), "nur-lesen/ro.txt");
        ASSERT_TRUE(disk->makeReadOnly()) << disk->why().toStdString();
    } else {
        file = copyFixture(QString("core/%1.txt").arg(kGood), "ro.txt");
        QFile::setPermissions(file, QFile::ReadOwner);
    }
    ASSERT_FALSE(QFile(file).open(QIODevice::ReadWrite)) << "the list can still be written";
    ScriptedDialogs d;
    d.message("Achtung! Datei oder Ordner ist schreibgeschützt. Speichern nicht möglich.");
    EXPECT_TRUE(LeseDaten("UTF-8", file));
}

class ClipboardLoad : public CoreTest {};

TEST_F(ClipboardLoad, ReadsTheClipboardList)
{
    Kurs::leer().toGlobals();
    VoJa = true;
    SEKI = false;
    pfad = "/alt/liste.txt";
    HjDateiname = "H-liste.txt";
    QStringList lines = sampleCourseLines(3);
    QGuiApplication::clipboard()->setText(lines.join('\n'));
    QSignalSpy loaded(&CoreEvents::instance(), &CoreEvents::courseLoaded);
    ScriptedDialogs d;
    ASSERT_TRUE(LeseDatenClip());
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_EQ(KGroesse, 3);
    EXPECT_EQ(SchDat[3][1], "Name3, Vorname");
    EXPECT_EQ(KuA, "P1") << "from header field 4";
    EXPECT_EQ(KursNiveau, 1);
    EXPECT_EQ(StufeKurz, "");
    EXPECT_EQ(Fachkurz, "Mat") << "by the subject's name";
    EXPECT_TRUE(VoJa) << "kept from the course before";
    EXPECT_EQ(sem, 2);
    EXPECT_FALSE(pruefung);
    EXPECT_FALSE(CurrentCourse::verschluesselt()) << "a clipboard list is plain";
    EXPECT_EQ(pfad, "/alt/liste.txt");
    EXPECT_EQ(HjDateiname, "H-liste.txt");
    EXPECT_EQ(prefsWrites, 0);

    QGuiApplication::clipboard()->setText(lines.first());
    ASSERT_TRUE(LeseDatenClip());
    EXPECT_EQ(KGroesse, 0);
    EXPECT_EQ(Schulform, "StS");
}

// No file name gives a clipboard list's subject code: it is the code of the program's subject
// list by the subject's name in the course name, so that the windows that take the course (the
// competency folders, the exam columns) see the subject as from a file, and the name proposed
// for its save holds that code.
TEST_F(ClipboardLoad, TheSubjectCodeComesFromTheSubjectsName)
{
    Faecher = QStringList(26);
    Faecher[1] = "Mat: Mathematik";
    Faecher[2] = "Geo: Geografie";
    Faecher[3] = "Ges: Gesellschaft";
    Faecher[4] = "Ges: Geschichte";
    const struct {
        const char* kursname;
        const char* fachkurz;
        const char* vorschlag;
    } cases[] = {
        { "Mathematik 3", "Mat", "2-P1 Mat 3 (?" "?).bin" },
        // the subject list's code, not a guess from the name
        { "geografie 1", "Geo", "2-P1 Geo 1 (?" "?).bin" },
        { "Geschichte", "Ges", "2-P1 Ges  (?" "?).bin" },
        { "Geographie 2", "Geo", "2-P1 Geo 2 (?" "?).bin" }, // a known subject spelt otherwise
        { "Astronomie 2", "", "2-P1 ??? 2 (?" "?).bin" }, // no subject the program knows
    };
    for (const auto& c : cases) {
        QStringList lines = sampleCourseLines(2);
        QStringList header = lines[0].split(';');
        header[5] = QString::fromUtf8(c.kursname);
        lines[0] = header.join(';');
        QGuiApplication::clipboard()->setText(lines.join('\n'));
        ScriptedDialogs d;
        ASSERT_TRUE(LeseDatenClip()) << c.kursname;
        EXPECT_EQ(Fachkurz, QString::fromUtf8(c.fachkurz)) << c.kursname;
        EXPECT_EQ(CourseList::zwischenablageName(Kurs::fromGlobals()), c.vorschlag) << c.kursname;
    }
}

TEST_F(ClipboardLoad, EmptyOrOversizedClipboardIsRefused)
{
    loadPreviousCourse();
    QGuiApplication::clipboard()->clear();
    {
        ScriptedDialogs d;
        d.message("Es sind keien Daten im Clipboard.");
        EXPECT_FALSE(LeseDatenClip());
    }
    expectPreviousCourse();
    QGuiApplication::clipboard()->setText(sampleCourseLines(72).join('\n'));
    {
        ScriptedDialogs d;
        d.message("mehr als 71 Schülerzeilen");
        EXPECT_FALSE(LeseDatenClip());
    }
    expectPreviousCourse();
    QGuiApplication::clipboard()->setText(" \n \n");
    {
        ScriptedDialogs d;
        d.message("keine Kursliste");
        EXPECT_FALSE(LeseDatenClip());
    }
    expectPreviousCourse();
}
