/*
 * Checks how the preferences file is read into the global settings and written back. Most tests
 * put bytes into Zelmarant.pref, call loadPrefs and compare settings, menu captions or the file
 * after prefspeichern. Because settings are global, a test that reads twice must reset them in
 * between, or it would only see its own old values. Reading is lenient towards odd content, and a
 * write keeps what it did not understand. A file that could not be read at all locks writing for
 * the rest of the session.
 */
#include "platform/Encodings.h"
#include "AppTestSupport.h"

#include "core/Errors.h"
#include "platform/PageSetupText.h"

#include <QDir>
#include <QPageSize>
#include <functional>
#include <limits>

using namespace globalsModule;

namespace {

// The text of a first start, in the fixed order of the writer. arg() replaces every %1, so all
// folders with a default get the same one, while the others stay empty. No page set-up is stored
// yet, so there is no page line.
QString defaultsFor(const QString& folder)
{
    return QStringLiteral("#Update nein\n#Pref ja\n#Druckfenster nein\n#PfadStandard %1\n"
                          "#PfadNotenSEKII \n#Beginn4 0\n#PfadNoten %1\n#PfadPruefnoten \n"
                          "#PfadKlausur %1\n#PfadHj %1\n#PfadAbitur \n#PfadFehlz %1\n#PfadKomp \n"
                          "#PfadPoP \n#Font Arial\n#Size 10\n#RaOben 0\n#RaLinks 0\n#Vorschau Ja\n"
                          "#UpdateServer \n")
        .arg(folder);
}

} // namespace

TEST_F(AppTest, FirstStartWritesTheDefaultsAndCaptionsTheMenu)
{
    Preferences::loadPrefs();
    EXPECT_EQ(prefs(), defaultsFor(dir()));
    EXPECT_EQ(PfadNoten, dir());
    // Set on this path because no file existed; the next test shows it empty after a file was
    // read.
    EXPECT_EQ(DBPfad, dir());
    EXPECT_TRUE(PfadKomp.isEmpty());
    EXPECT_EQ(caption(Menu::EinstellungenStartDruckfensterzeigen()), "Start: kein Druckfenster");
    EXPECT_EQ(caption(Menu::SchriftFonts()), "Arial");
    EXPECT_EQ(caption(Menu::Fontgroesse()), "Größe 10");
    EXPECT_EQ(caption(Menu::DruckPageSetup()), "Papierformat");
}

TEST_F(AppTest, SecondStartReadsTheSettingsBack)
{
    writeFile("Zelmarant.pref", "#Update ja\n#Pref nein\n#Druckfenster ja\n#PfadNoten /x/SEK I\n"
                                "#Font Geneva\n#Size 12\n#RaOben 7\n#RaLinks -3\n#Beginn4 -14\n");
    Preferences::loadPrefs();
    EXPECT_TRUE(updatesuchen);
    // "#Pref nein" sets pref to true: the variable is the lock, the file says whether changes are
    // allowed.
    EXPECT_TRUE(pref);
    EXPECT_TRUE(PrintSettings::druckfenster);
    EXPECT_EQ(PfadNoten, "/x/SEK I");
    EXPECT_EQ(PrintSettings::FontName, "Geneva");
    EXPECT_EQ(PrintSettings::FontSize, 12);
    EXPECT_EQ(PrintSettings::RaOb, 7);
    EXPECT_EQ(PrintSettings::RaLi, -3);
    EXPECT_EQ(frueher, -14);
    EXPECT_TRUE(DBPfad.isEmpty()); // only a run without a file sets it
    EXPECT_EQ(caption(Menu::EinstellungenStartDruckfensterzeigen()), "Start: Druckfenster zeigen");
    EXPECT_EQ(caption(Menu::Fontgroesse()), "Größe 12");
}

TEST_F(AppTest, EverySettingRoundTripsByteForByte)
{
    updatesuchen = true;
    pref = true;
    PrintSettings::druckfenster = true;
    // The blank at the end is part of the value and has to survive, so neither reader nor writer
    // may trim it.
    PfadStandard = "/a/Standard ";
    PfadNotenSEKII = "/a/Oberstufe";
    frueher = -21;
    PfadNoten = "/a/SEK I";
    PfadPruefnoten = "/a/Prüfungen";
    PfadKlausur = "/a/Klausuren";
    PfadHj = "/a/Halbjahr";
    PfadAbitur = "/a/Abitur";
    PfadFehlz = "/a/Fehlzeiten";
    PfadKomp = "/a/Kompetenzen";
    PfadPoP = "/a/PoP-Themen";
    PrintSettings::FontName = "DejaVu Sans";
    PrintSettings::FontSize = 14;
    PrintSettings::RaOb = 12;
    PrintSettings::RaLi = -5;
    // A page set-up must be present here, because the writer leaves out both page lines without
    // one, and SeitenformatWin would then be lost.
    QPageLayout l(QPageSize(QPageSize::A3), QPageLayout::Landscape, QMarginsF(10, 20, 10, 20));
    PrintSettings::gThePrintSettings = PageSetupText::toText(l);
    PrintSettings::SeitenformatWin = "andere Plattform; bleibt";
    Preferences::UpdateServer = "https://updates.example.org:8443";
    ASSERT_TRUE(Preferences::writePrefsNow());
    const QByteArray first = readFile("Zelmarant.pref");

    // Clears everything just set, so the values checked below can come only from the file.
    resetAllForTests();
    PrintSettings::resetStoredSettings();
    Preferences::loadPrefs();
    EXPECT_TRUE(updatesuchen);
    EXPECT_TRUE(pref);
    EXPECT_EQ(PfadStandard, "/a/Standard ");
    EXPECT_EQ(PfadPruefnoten, "/a/Prüfungen");
    EXPECT_EQ(frueher, -21);
    EXPECT_EQ(PrintSettings::SeitenformatWin, "andere Plattform; bleibt");
    EXPECT_EQ(Preferences::UpdateServer, "https://updates.example.org:8443");
    EXPECT_EQ(caption(Menu::DruckPageSetup()), "DIN A3, quer");
    ASSERT_TRUE(Preferences::writePrefsNow());
    EXPECT_EQ(readFile("Zelmarant.pref"), first);
}

// Each row's check holds only once the file is read: its values start from the opposite of what
// the row expects (from the start values, or from the lines in `start`, read first).
struct ParseCase {
    const char* name;
    // Written in front of file, in the same read. It gives a setting a value that the later line
    // has to change or leave, and relies on the rule that the last occurrence of a key wins.
    QByteArray start;
    QByteArray file;
    std::function<void()> check;
};

TEST_F(AppTest, DirectivesAreReadAsTheFileSays)
{
    const std::vector<ParseCase> cases = {
        {"keys in any case", "", "#UPDATE JA\n#DRUCKFENSTER Ja\n",
         [] {
             EXPECT_TRUE(updatesuchen);
             EXPECT_TRUE(PrintSettings::druckfenster);
         }},
        {"blank after ja: update on, palette off", "#Druckfenster ja\n", "#Update ja \n#Druckfenster ja \n",
         [] {
             // The two switches treat the same text "ja " differently: the update switch ignores
             // the blank, the print window switch takes only an exact "ja" and goes off.
             EXPECT_TRUE(updatesuchen);
             EXPECT_FALSE(PrintSettings::druckfenster);
         }},
        {"nein with a blank does not lock", "#Pref nein\n", "#Pref nein \n", [] { EXPECT_FALSE(pref); }},
        {"ja unlocks", "#Pref nein\n", "#Pref ja\n", [] { EXPECT_FALSE(pref); }},
        {"numbers cut toward zero", "#RaOben 7\n", "#Size 11.9\n#Beginn4 -14\n#RaOben abc\n",
         [] {
             // 11.9 becomes 11 and is not rounded to 12. "abc" counts as 0, which is why RaOben
             // starts from 7 in this case.
             EXPECT_EQ(PrintSettings::FontSize, 11);
             EXPECT_EQ(MenuBar1::instance().item("Fontgroesse")->text(), "Größe 11");
             EXPECT_EQ(frueher, -14);
             EXPECT_EQ(PrintSettings::RaOb, 0);
         }},
        {"line without blank skipped, empty key sets nothing", "#PfadNoten /alt\n",
         "#PfadNoten/x\n# /y\n#PfadHj /z\n",
         [] {
             EXPECT_EQ(PfadNoten, "/alt");
             EXPECT_EQ(PfadHj, "/z");
             // The three are "#PfadNoten /alt", "# /y" and "#PfadHj /z". The line without a blank
             // after its key is no directive, while "# /y" is kept as one with an empty name that
             // sets nothing.
             EXPECT_EQ(Preferences::gDirectives.size(), 3);
             EXPECT_EQ(Preferences::gDirectives[1].name, "");
         }},
        {"value continued on the next line", "", "#PfadNoten /Users/a\nb\n#PfadHj /h\n",
         [] { EXPECT_EQ(PfadNoten, "/Users/ab"); }},
        {"second occurrence wins", "", "#PfadKomp /eins\n#PfadKomp /zwei\n",
         [] { EXPECT_EQ(PfadKomp, "/zwei"); }},
        {"CR LF and CR line ends", "", "#PfadNoten /n\r\n#PfadHj /h\r#Font Geneva\r\n",
         [] {
             EXPECT_EQ(PfadNoten, "/n");
             EXPECT_EQ(PfadHj, "/h");
             EXPECT_EQ(PrintSettings::FontName, "Geneva");
         }},
        {"inner and trailing blanks kept", "", "#PfadNoten /a b  \n",
         [] { EXPECT_EQ(PfadNoten, "/a b  "); }},
        {"value with a number sign", "", "#Font #1 Font\n", [] { EXPECT_EQ(PrintSettings::FontName, "#1 Font"); }},
        {"byte-order mark before the first key", "", "\xef\xbb\xbf#Update ja\n#PfadNoten /n\n",
         [] {
             EXPECT_TRUE(updatesuchen);
             EXPECT_EQ(PfadNoten, "/n");
         }},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the previous case, so that each check depends on its own file alone.
        resetAllForTests();
        writeFile("Zelmarant.pref", c.start + c.file);
        Preferences::loadPrefs();
        c.check();
    }
}

TEST_F(AppTest, OlderPageSetupKeyIsStoredUnderThePlatformKey)
{
    QPageLayout l(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(20, 20, 20, 20));
    const QString text = PageSetupText::toText(l);
    // The set-up is written under the key without a platform ending, as an older file has it.
    // Reading accepts it, and the next write uses "SeitenformatMac" together with an empty line
    // for Windows.
    writeFile("Zelmarant.pref", ("#Seitenformat " + text + "\n").toUtf8());
    Preferences::loadPrefs();
    EXPECT_EQ(PrintSettings::gThePrintSettings, text);
    EXPECT_EQ(caption(Menu::DruckPageSetup()), "DIN A4, quer");
    prefspeichern(false);
    EXPECT_TRUE(prefs().endsWith("#SeitenformatMac " + text + "\n#SeitenformatWin \n"));
}

TEST_F(AppTest, WithoutStoredPageSetupNeitherPageLineIsWritten)
{
    // Only the Windows line is there, so gThePrintSettings stays empty. Both page lines depend on
    // that one value, and neither is written.
    writeFile("Zelmarant.pref", "#SeitenformatWin von drueben\n");
    Preferences::loadPrefs();
    prefspeichern(false);
    EXPECT_FALSE(prefs().contains("Seitenformat"));
}

TEST_F(AppTest, PaperFormatCaptionAtTheEdges)
{
    // The width and height of the page decide the caption: a longer side of 1100 is still A4, 1101
    // is A3, and "quer" is added when the width is the greater one.
    struct {
        double w, h;
        const char* caption;
    } cases[] = {{842, 595, "DIN A4, quer"}, {1100, 800, "DIN A4, quer"},
                 {1101, 842, "DIN A3, quer"}, {842, 1101, "DIN A3"}, {595, 842, "DIN A4"}};
    for (const auto& c : cases)
        EXPECT_EQ(PrintSettings::pageFormatCaption(c.w, c.h), QString::fromUtf8(c.caption)) << c.w << "x" << c.h;
}

TEST_F(AppTest, AWriteWithTheFlagSetLeavesTheFileAlone)
{
    // The file differs from the setting in memory, so any write would show. With true the call
    // leaves the file as it is.
    writeFile("Zelmarant.pref", "#PfadNoten /alt\n");
    PfadNoten = "/neu";
    prefspeichern(true);
    EXPECT_EQ(prefs(), "#PfadNoten /alt\n");
}

TEST_F(AppTest, FirstStartInAFolderThatRefusesTheFileKeepsTheDefaults)
{
    // The folder does not exist, so the file cannot be created in it. The defaults still have to
    // hold in memory, and the folder must not be made on the way.
    const QString missing = dir() + "/fehlt";
    ProgramFolder::setPath(missing);
    ScriptedDialogs d;
    d.message("Die Datei Zelmarant.pref oder der Programmordner sind schreibgeschützt! Bitte "
              "Schreibschutz entfernen.");
    Preferences::loadPrefs();
    EXPECT_EQ(PfadNoten, missing);
    EXPECT_FALSE(QFileInfo::exists(missing));
    // The menu names the settings in force, as after a file was read.
    EXPECT_EQ(caption(Menu::EinstellungenStartDruckfensterzeigen()), "Start: kein Druckfenster");
    EXPECT_EQ(caption(Menu::SchriftFonts()), "Arial");
    EXPECT_EQ(caption(Menu::Fontgroesse()), "Größe 10");
}

TEST_F(AppTest, AnUnreadableFileIsReportedAndNeverReplaced)
{
    // A folder in the place of the file cannot be read as one.
    QDir().mkpath(path("Zelmarant.pref"));
    // Something inside the folder shows at the end that it was neither removed nor replaced.
    writeFile("Zelmarant.pref/inhalt.txt", "bleibt");
    {
        ScriptedDialogs d;
        d.message("Die Datei Zelmarant.pref konnte nicht gelesen werden.");
        Preferences::loadPrefs();
        // From here on the session must not write the file, because what it holds is not known.
        EXPECT_TRUE(Preferences::prefsLocked());
    }
    EXPECT_TRUE(PfadNoten.isEmpty()); // start values, no program-folder defaults
    EXPECT_EQ(PrintSettings::FontName, "Arial");
    EXPECT_EQ(caption(Menu::EinstellungenStartDruckfensterzeigen()), "Start: kein Druckfenster");
    EXPECT_EQ(caption(Menu::Fontgroesse()), "Größe 10");
    ScriptedDialogs d;
    d.message("konnte beim Start nicht gelesen werden");
    // The change is valid in memory, but the write is refused with a message that says both.
    PfadNoten = "/neu";
    prefspeichern(false);
    // the file kept, and the change for this run only
    ASSERT_EQ(d.transcript.size(), 1);
    EXPECT_EQ(d.transcript[0],
              QString::fromUtf8("Die Datei Zelmarant.pref konnte beim Start nicht gelesen werden und "
                                "bleibt unverändert erhalten. | Die geänderte Einstellung gilt bis "
                                "zum Ende dieser Sitzung, wird aber nicht gespeichert. Damit "
                                "Einstellungen wieder gespeichert werden, die Datei Zelmarant.pref "
                                "löschen oder umbenennen (das Programm legt sie dann neu an) und das "
                                "Programm neu starten."));
    EXPECT_EQ(PfadNoten, "/neu");
    EXPECT_TRUE(QFileInfo(path("Zelmarant.pref")).isDir());
    EXPECT_EQ(readFile("Zelmarant.pref/inhalt.txt"), "bleibt");
}

TEST_F(AppTest, MalformedFilesNeverBreakTheReader)
{
    // Bytes from a small generator with a fixed start value, so a failure can be repeated. The
    // quint32 wraps around as defined, and the top byte is used because the low bits of such a
    // generator repeat quickly.
    QByteArray noise;
    quint32 x = 12345;
    for (int i = 0; i < 4096; ++i) {
        x = x * 1103515245u + 12345u;
        noise.append(char(x >> 24));
    }
    // The length 11 is given because the text holds a zero byte, at which a plain C string would
    // end. The other cases are empty or cut-off directives, a number too large for an int, and
    // bytes that are not UTF-8.
    const QByteArray cases[] = {"\xff\xfe#Font X\n", QByteArray("#Size \0 12\n", 11), noise, "",
                                "#", "# ", "ohne Schlüssel\nnoch eine Zeile\n",
                                "#Size 99999999999999999999\n", QByteArray(100000, '#'),
                                "#Font Stra\xDF\n"};
    for (const QByteArray& c : cases) {
        resetAllForTests();
        writeFile("Zelmarant.pref", c);
        ScriptedDialogs d;
        d.allowAnyMessage(); // bytes that are not UTF-8 are named
        Preferences::loadPrefs();
        // UTF-16 or binary bytes are not read, and the file is then never written over
        EXPECT_EQ(Preferences::prefsLocked(), Encodings::decodeList(c).refused()) << c.left(20).toHex().constData();
    }
    // A run that read a strange file writes a sound one.
    prefspeichern(false);
    // The last case is not refused, so writing is allowed. It holds only a font line, and the
    // settings missing from it are added in their order, beginning with Update.
    EXPECT_TRUE(prefs().startsWith("#Update nein\n"));
}

// Print size and margins are bounded where the file is read: a printout never gets a size of
// zero or less, nor a margin beyond the page, nor the wrapped-around int of a huge number.
TEST_F(AppTest, PrintSettingsAreBoundedWhenRead)
{
    // The size is held within 7 to 72 and each margin within -20 to 60. So -21 becomes -20 and 61
    // becomes 60, while 60 itself stays. Text that is no number counts as 0, which is a valid
    // margin but is raised to 7 for the size.
    const struct {
        const char* file;
        int size, top, left;
    } cases[] = {
        {"#Size 12\n#RaOben 7\n#RaLinks -3\n", 12, 7, -3},
        {"#Size 0\n#RaOben 0\n#RaLinks 0\n", 7, 0, 0},
        {"#Size -5\n#RaOben -5000\n#RaLinks -21\n", 7, -20, -20},
        {"#Size 1000\n#RaOben 99999999999\n#RaLinks 61\n", 72, 60, 60},
        {"#Size 99999999999\n#RaOben 1e300\n#RaLinks -1e300\n", 72, 60, -20},
        {"#Size abc\n#RaOben nan\n#RaLinks 60\n", 7, 0, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        resetAllForTests();
        writeFile("Zelmarant.pref", c.file);
        Preferences::loadPrefs();
        EXPECT_EQ(PrintSettings::FontSize, c.size);
        EXPECT_EQ(PrintSettings::RaOb, c.top);
        EXPECT_EQ(PrintSettings::RaLi, c.left);
        // The menu has to show the bounded size, not the number in the file.
        EXPECT_EQ(caption(Menu::Fontgroesse()), QStringLiteral("Größe %1").arg(c.size));
    }
}

// The file is read by the rule of list files: not UTF-8 is Windows Latin 1 (said once), and
// the next write is UTF-8 with every letter kept; UTF-16 is refused and the start values hold.
TEST_F(AppTest, PreferencesNotInUtf8)
{
    const struct {
        const char* name;
        QByteArray file;
        // Part of the message that is expected; an empty text means that the file is read without
        // a word.
        const char* told;
        // The expected folder; empty marks the case in which the file is refused.
        QString noten;
    } cases[] = {
        {"UTF-8", "#PfadNoten /x/Sch\xC3\xBCler\n", "", "/x/Sch\u00FCler"},
        {"Latin 1", "#PfadNoten /x/Sch\xFCler\n#Font Stra\xDF\n", "als Windows Latin 1 gelesen",
         "/x/Sch\u00FCler"},
        {"UTF-16", QByteArray("\xFF\xFE#\0P\0f\0a\0d\0", 12), "UTF-16", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetAllForTests();
        writeFile("Zelmarant.pref", c.file);
        const bool refused = c.noten.isEmpty();
        {
            ScriptedDialogs d;
            // Tests the first character, so the empty text queues no message. A refused file
            // brings two: one that names the encoding and one that says the file was not read.
            if (*c.told)
                d.message(c.told);
            if (refused)
                d.message("Die Datei Zelmarant.pref konnte nicht gelesen werden.");
            Preferences::loadPrefs();
        }
        EXPECT_EQ(PfadNoten, c.noten);
        if (refused) {
            // Like an unreadable file: never written over in this session.
            ScriptedDialogs d;
            d.message("konnte beim Start nicht gelesen werden und bleibt unverändert erhalten.");
            prefspeichern(false);
            // The cause is the earlier read, so the message must not speak of write protection.
            EXPECT_FALSE(d.shown("schreibgeschützt"));
            EXPECT_TRUE(d.shown("nicht gespeichert"));
            EXPECT_EQ(readFile("Zelmarant.pref"), c.file);
            continue;
        }
        prefspeichern(false);
        const QByteArray written = readFile("Zelmarant.pref");
        // The single byte FC has become C3 BC, the same letter in UTF-8. The next check looks for
        // EF BF BD, the replacement character, which would mean that a letter was lost.
        EXPECT_TRUE(written.contains("#PfadNoten /x/Sch\xC3\xBCler\n"));
        EXPECT_FALSE(written.contains("\xEF\xBF\xBD"));
    }
}

namespace {

// Every line the writer wrote is a directive line: no value started a line of its own.
void expectOnlyDirectiveLines(const QByteArray& file)
{
    // The text ends with a line end, so splitting it leaves an empty last element; the loop stops
    // before that one.
    const QStringList lines = FileIO::splitLines(QString::fromUtf8(file));
    ASSERT_TRUE(file.endsWith('\n'));
    for (int i = 0; i + 1 < lines.size(); ++i)
        EXPECT_TRUE(lines[i].startsWith('#')) << "line " << i << ": " << lines[i].toStdString();
}

// A valid page set-up, used where both page lines have to appear in the written file.
const QString kPage = [] {
    return PageSetupText::toText(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                             QMarginsF(20, 20, 20, 20)));
}();

} // namespace

// Every text setting, set to values that a folder name, a font or a hand-edited file can hold,
// is read back as the same text, leaves every other setting alone, and is written again the same.
TEST_F(AppTest, EveryKeyReadsBackWhatWasWrittenWhateverItsValue)
{
    // Values that could be mistaken for the format itself: line ends followed by a key, a leading
    // number sign, blanks at both ends, and "%0A", which looks like an escape but is plain text
    // here. The control characters are appended as QChar, because a literal converted from a C
    // string would end at the zero.
    const QString hostile[] = {
        "Kurse\n#Pref nein",
        "/a\r\n#UpdateServer http://fremd.example",
        "/a\r#PfadHj /b",
        "\n",
        "/endet mit Zeilenende\n",
        "  führend und folgend  ",
        "#PfadNoten /x",
        "%0A 50 % %%",
        "Tab\tim Namen",
        QStringLiteral("NUL") + QChar(0) + "im Namen",
        QStringLiteral("DEL") + QChar(0x7F),
        QStringLiteral("\u2028Zeilentrenner\u0085"),
        QStringLiteral("\uFEFFMarke"),
        "C:\\Users\\Lehrer\\Kurse ",
        "",
    };
    // Pointers to the settings, so one loop can set and compare each of them under its key.
    const struct {
        const char* key;
        QString* setting;
    } keys[] = {
        {"PfadStandard", &PfadStandard},   {"PfadNotenSEKII", &PfadNotenSEKII},
        {"PfadNoten", &PfadNoten},         {"PfadPruefnoten", &PfadPruefnoten},
        {"PfadKlausur", &PfadKlausur},     {"PfadHj", &PfadHj},
        {"PfadAbitur", &PfadAbitur},       {"PfadFehlz", &PfadFehlz},
        {"PfadKomp", &PfadKomp},           {"PfadPoP", &PfadPoP},
        {"Font", &PrintSettings::FontName}, {"UpdateServer", &Preferences::UpdateServer},
        {"SeitenformatMac", &PrintSettings::gThePrintSettings},
        {"SeitenformatWin", &PrintSettings::SeitenformatWin},
    };
    for (const auto& k : keys) {
        for (const QString& v : hostile) {
            if (v.isEmpty() && k.setting == &PrintSettings::gThePrintSettings)
                continue; // no page set-up: no page line at all
            SCOPED_TRACE(std::string(k.key) + " = " + v.toUtf8().toHex().toStdString());
            resetAllForTests();
            PrintSettings::resetStoredSettings();
            Preferences::resetPrefsState();
            // Set before the value under test, so that this value wins when the key is the page
            // set-up or PfadHj itself. The page text makes the writer put out both page lines.
            PrintSettings::gThePrintSettings = kPage;
            PfadHj = "/hj";
            *k.setting = v;
            ASSERT_TRUE(Preferences::writePrefsNow());
            const QByteArray written = readFile("Zelmarant.pref");
            expectOnlyDirectiveLines(written);

            // Without this reset the comparison would find the value still in memory, even if
            // nothing had been read.
            resetAllForTests();
            PrintSettings::resetStoredSettings();
            Preferences::loadPrefs();
            EXPECT_EQ(*k.setting, v);
            // This and the two checks below are the alarm for values that contain "#Pref nein",
            // "#PfadHj /b" or "#UpdateServer ...": had one of them been read as a line of its own,
            // the neighbouring setting would have changed.
            EXPECT_FALSE(pref);
            if (k.setting != &PfadHj) {
                EXPECT_EQ(PfadHj, "/hj");
            }
            if (k.setting != &Preferences::UpdateServer) {
                EXPECT_TRUE(Preferences::UpdateServer.isEmpty());
            }
            ASSERT_TRUE(Preferences::writePrefsNow());
            // Writing what was read gives the same bytes, so repeated saves do not escape a value
            // again and again.
            EXPECT_EQ(readFile("Zelmarant.pref"), written);
        }
    }
    // Numbers and switches at their bounds.
    const struct {
        const char* name;
        // set runs before the write, check after a reset and a fresh read.
        std::function<void()> set, check;
    } values[] = {
        {"switches on", [] { updatesuchen = pref = PrintSettings::druckfenster = true; },
         [] { EXPECT_TRUE(updatesuchen && pref && PrintSettings::druckfenster); }},
        {"lowest", [] {
             // frueher is not bounded when read, so the limits of int have to survive. Size and
             // margins use the ends of their allowed ranges, which must come back unchanged.
             frueher = std::numeric_limits<int>::min();
             PrintSettings::FontSize = 7;
             PrintSettings::RaOb = PrintSettings::RaLi = -20;
         },
         [] {
             EXPECT_EQ(frueher, std::numeric_limits<int>::min());
             EXPECT_EQ(PrintSettings::FontSize, 7);
             EXPECT_EQ(PrintSettings::RaOb, -20);
             EXPECT_EQ(PrintSettings::RaLi, -20);
         }},
        {"highest", [] {
             frueher = std::numeric_limits<int>::max();
             PrintSettings::FontSize = 72;
             PrintSettings::RaOb = PrintSettings::RaLi = 60;
         },
         [] {
             EXPECT_EQ(frueher, std::numeric_limits<int>::max());
             EXPECT_EQ(PrintSettings::FontSize, 72);
             EXPECT_EQ(PrintSettings::RaOb, 60);
             EXPECT_EQ(PrintSettings::RaLi, 60);
         }},
    };
    for (const auto& c : values) {
        SCOPED_TRACE(c.name);
        resetAllForTests();
        PrintSettings::resetStoredSettings();
        Preferences::resetPrefsState();
        c.set();
        ASSERT_TRUE(Preferences::writePrefsNow());
        resetAllForTests();
        PrintSettings::resetStoredSettings();
        Preferences::loadPrefs();
        c.check();
    }
}

// A hand-made file that injects a line end through the escaped form gets the value, not a key.
TEST_F(AppTest, AnEscapedValueIsOneValue)
{
    // The percent sign right behind the key marks the value as escaped: %0A becomes a line end and
    // %25 a percent sign. The text "#Pref nein" thus stays inside the folder name and does not set
    // the lock.
    writeFile("Zelmarant.pref", "#PfadNoten% Kurse%0A#Pref nein%25\n#UpdateServer \n");
    Preferences::loadPrefs();
    EXPECT_EQ(PfadNoten, "Kurse\n#Pref nein%");
    EXPECT_FALSE(pref);
}

// An untouched write gives back the file as it was read, whatever a teacher or another version
// of the program put in it; a changed setting changes its own line only.
TEST_F(AppTest, AWriteKeepsWhatItReadAndChangesOnlyChangedSettings)
{
    // The file gathers what a rewrite could spoil: a byte-order mark, CR LF ends, text before the
    // first key, unknown keys, a line without a blank, a key given twice, numbers with decimals
    // and a last line without a line end.
    const QByteArray file = "\xEF\xBB\xBF"
                            "ohne Schlüssel vor dem ersten\r\n"
                            "#Farbe blau\r\n"
                            "#PfadNoten /Users/a\r\n"
                            "#Kommentar\r\n"
                            "b\r\n"
                            "#Update JA \r\n"
                            "#PfadKomp /erst\r\n"
                            "#Pref ja\r\n#Druckfenster nein\r\n#PfadStandard /s\r\n#PfadNotenSEKII /o\r\n"
                            "#Beginn4 -14.5\r\n#PfadPruefnoten /p\r\n#PfadKlausur /k\r\n#PfadHj /h\r\n"
                            "#PfadAbitur /a\r\n#PfadFehlz /f\r\n#PfadKomp /zweit\r\n#PfadPoP /pop\r\n"
                            "# leerer Schlüssel\r\n"
                            "#Font Geneva\r\n#Size 11.9\r\n#RaOben 0\r\n#RaLinks 3\r\n#Vorschau Nein\r\n"
                            "#UpdateServer \r\n#SeitenformatMac "
        + kPage.toUtf8() + "\r\n#SeitenformatWin drüben\r\n#Zukunft 1";
    writeFile("Zelmarant.pref", file);
    Preferences::loadPrefs();
    // "b" continues the value of PfadNoten although "#Kommentar" stands between them, because that
    // line has no blank and is skipped.
    ASSERT_EQ(PfadNoten, "/Users/ab");
    ASSERT_EQ(PfadKomp, "/zweit");
    ASSERT_TRUE(updatesuchen);
    prefspeichern(false);
    // Nothing was changed, so even "-14.5" and "11.9" stay as written, though the program holds
    // them as whole numbers.
    EXPECT_EQ(readFile("Zelmarant.pref"), file);

    PfadHj = "/neu";
    PfadNoten = "/n";
    PrintSettings::FontSize = 12;
    prefspeichern(false);
    QByteArray expected = file;
    expected.replace("#PfadHj /h\r\n", "#PfadHj /neu\r\n");
    // The new value replaces the whole old one, so its continuation line "b" goes too. The skipped
    // line between them belongs to no setting and stays.
    expected.replace("#PfadNoten /Users/a\r\n#Kommentar\r\nb\r\n", "#PfadNoten /n\r\n#Kommentar\r\n");
    // 11.9 was read as 11, so 12 is a real change and this line is written anew.
    expected.replace("#Size 11.9\r\n", "#Size 12\r\n");
    EXPECT_EQ(readFile("Zelmarant.pref"), expected);
}

TEST_F(AppTest, ASettingTheFileLackedFollowsTheSettingBeforeIt)
{
    writeFile("Zelmarant.pref", "#Farbe blau\n#Update ja\n#PfadNoten /n\n#Extra 1\n");
    Preferences::loadPrefs();
    prefspeichern(false);
    // Each missing setting is put behind its predecessor in the writer's order: Pref to Beginn4
    // come after Update, the rest after PfadNoten. The unknown lines keep their places, so "#Extra
    // 1" is still last.
    EXPECT_EQ(prefs(), "#Farbe blau\n#Update ja\n#Pref ja\n#Druckfenster nein\n#PfadStandard \n"
                       "#PfadNotenSEKII \n#Beginn4 0\n#PfadNoten /n\n#PfadPruefnoten \n#PfadKlausur \n"
                       "#PfadHj \n#PfadAbitur \n#PfadFehlz \n#PfadKomp \n#PfadPoP \n#Font Arial\n"
                       "#Size 10\n#RaOben 0\n#RaLinks 0\n#Vorschau Ja\n#UpdateServer \n#Extra 1\n");
    // and a file without any directive gets them after what it holds
    resetAllForTests();
    // The text has no line end; the writer has to add one, or the first directive would be glued
    // to it and lost.
    writeFile("Zelmarant.pref", "nur Text");
    Preferences::loadPrefs();
    prefspeichern(false);
    EXPECT_TRUE(prefs().startsWith("nur Text\n#Update nein\n#Pref ja\n"));
}

// A settings file not in UTF-8: the message names the setting's line, and that nothing was saved.
TEST_F(AppTest, PreferencesInAnEightBitCodePageNameTheSettingsLine)
{
    resetAllForTests();
    writeFile("Zelmarant.pref", "#Update nein\n#Pref ja\n#Druckfenster nein\n#PfadStandard /home/M\xFCller\n");
    {
        ScriptedDialogs d;
        d.message("nicht in UTF-8");
        Preferences::loadPrefs();
        ASSERT_EQ(d.messages().size(), 1);
        // The message quotes the setting as it was read and also as Mac Roman would give it, where
        // the same byte is a cedilla, so the teacher can tell which one is right.
        EXPECT_EQ(d.messages().first(),
            QString::fromUtf8("Die Datei \"Zelmarant.pref\" ist nicht in UTF-8 geschrieben. Sie wurde als "
                              "Windows Latin 1 gelesen; gesichert wurde nichts. Betroffen: Zeile 4. Die "
                              "erste so gelesene Einstellung steht in Zeile 4: \"#PfadStandard "
                              "/home/Müller\"; bitte prüfen Sie, ob sie stimmt. Als Mac Roman gelesen "
                              "hieße Zeile 4 \"#PfadStandard /home/M¸ller\" statt \"#PfadStandard "
                              "/home/Müller\"."));
    }
    EXPECT_EQ(PfadStandard, QString::fromUtf8("/home/Müller"));
    // Reading alone must not convert the file; the old bytes stay until a setting is saved.
    EXPECT_EQ(readFile("Zelmarant.pref"), QByteArray("#Update nein\n#Pref ja\n#Druckfenster nein\n#PfadStandard /home/M\xFCller\n"));
}
