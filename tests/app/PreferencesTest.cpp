#include "AppTestSupport.h"

#include "platform/PageSetupText.h"

#include <QDir>
#include <QPageSize>
#include <functional>

using namespace globalsModule;

namespace {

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
    loadPrefs();
    EXPECT_EQ(prefs(), defaultsFor(dir()));
    EXPECT_EQ(PfadNoten, dir());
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
    loadPrefs();
    EXPECT_TRUE(updatesuchen);
    EXPECT_TRUE(pref);
    EXPECT_TRUE(Drucken::druckfenster);
    EXPECT_EQ(PfadNoten, "/x/SEK I");
    EXPECT_EQ(Drucken::FontName, "Geneva");
    EXPECT_EQ(Drucken::FontSize, 12);
    EXPECT_EQ(Drucken::RaOb, 7);
    EXPECT_EQ(Drucken::RaLi, -3);
    EXPECT_EQ(frueher, -14);
    EXPECT_TRUE(DBPfad.isEmpty()); // only a run without a file sets it
    EXPECT_EQ(caption(Menu::EinstellungenStartDruckfensterzeigen()), "Start: Druckfenster zeigen");
    EXPECT_EQ(caption(Menu::Fontgroesse()), "Größe 12");
}

TEST_F(AppTest, EverySettingRoundTripsByteForByte)
{
    updatesuchen = true;
    pref = true;
    Drucken::druckfenster = true;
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
    Drucken::FontName = "DejaVu Sans";
    Drucken::FontSize = 14;
    Drucken::RaOb = 12;
    Drucken::RaLi = -5;
    QPageLayout l(QPageSize(QPageSize::A3), QPageLayout::Landscape, QMarginsF(10, 20, 10, 20));
    Drucken::gThePrintSettings = PageSetupText::toText(l);
    Drucken::SeitenformatWin = "andere Plattform; bleibt";
    UpdateServer = "https://updates.example.org:8443";
    ASSERT_TRUE(writePrefsNow());
    const QByteArray first = readFile("Zelmarant.pref");

    resetAllForTests();
    Drucken::resetStoredSettings();
    loadPrefs();
    EXPECT_TRUE(updatesuchen);
    EXPECT_TRUE(pref);
    EXPECT_EQ(PfadStandard, "/a/Standard ");
    EXPECT_EQ(PfadPruefnoten, "/a/Prüfungen");
    EXPECT_EQ(frueher, -21);
    EXPECT_EQ(Drucken::SeitenformatWin, "andere Plattform; bleibt");
    EXPECT_EQ(UpdateServer, "https://updates.example.org:8443");
    EXPECT_EQ(caption(Menu::DruckPageSetup()), "DIN A3, quer");
    ASSERT_TRUE(writePrefsNow());
    EXPECT_EQ(readFile("Zelmarant.pref"), first);
}

// Each row's check holds only once the file is read: its values start from the opposite of what
// the row expects (from the start values, or from the lines in `start`, read first).
struct ParseCase {
    const char* name;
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
             EXPECT_TRUE(Drucken::druckfenster);
         }},
        {"blank after ja: update on, palette off", "#Druckfenster ja\n", "#Update ja \n#Druckfenster ja \n",
         [] {
             EXPECT_TRUE(updatesuchen);
             EXPECT_FALSE(Drucken::druckfenster);
         }},
        {"nein with a blank does not lock", "#Pref nein\n", "#Pref nein \n", [] { EXPECT_FALSE(pref); }},
        {"ja unlocks", "#Pref nein\n", "#Pref ja\n", [] { EXPECT_FALSE(pref); }},
        {"numbers cut toward zero", "#RaOben 7\n", "#Size 11.9\n#Beginn4 -14\n#RaOben abc\n",
         [] {
             EXPECT_EQ(Drucken::FontSize, 11);
             EXPECT_EQ(MenuBar1::instance().item("Fontgroesse")->text(), "Größe 11");
             EXPECT_EQ(frueher, -14);
             EXPECT_EQ(Drucken::RaOb, 0);
         }},
        {"line without blank skipped, empty key sets nothing", "#PfadNoten /alt\n",
         "#PfadNoten/x\n# /y\n#PfadHj /z\n",
         [] {
             EXPECT_EQ(PfadNoten, "/alt");
             EXPECT_EQ(PfadHj, "/z");
             EXPECT_EQ(gDirectives.size(), 3);
             EXPECT_EQ(gDirectives[1].name, "");
         }},
        {"value continued on the next line", "", "#PfadNoten /Users/a\nb\n#PfadHj /h\n",
         [] { EXPECT_EQ(PfadNoten, "/Users/ab"); }},
        {"second occurrence wins", "", "#PfadKomp /eins\n#PfadKomp /zwei\n",
         [] { EXPECT_EQ(PfadKomp, "/zwei"); }},
        {"CR LF and CR line ends", "", "#PfadNoten /n\r\n#PfadHj /h\r#Font Geneva\r\n",
         [] {
             EXPECT_EQ(PfadNoten, "/n");
             EXPECT_EQ(PfadHj, "/h");
             EXPECT_EQ(Drucken::FontName, "Geneva");
         }},
        {"inner and trailing blanks kept", "", "#PfadNoten /a b  \n",
         [] { EXPECT_EQ(PfadNoten, "/a b  "); }},
        {"value with a number sign", "", "#Font #1 Font\n", [] { EXPECT_EQ(Drucken::FontName, "#1 Font"); }},
        {"byte-order mark before the first key", "", "\xef\xbb\xbf#Update ja\n#PfadNoten /n\n",
         [] {
             EXPECT_TRUE(updatesuchen);
             EXPECT_EQ(PfadNoten, "/n");
         }},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        resetAllForTests();
        writeFile("Zelmarant.pref", c.start + c.file);
        loadPrefs();
        c.check();
    }
}

TEST_F(AppTest, OlderPageSetupKeyIsStoredUnderThePlatformKey)
{
    QPageLayout l(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(20, 20, 20, 20));
    const QString text = PageSetupText::toText(l);
    writeFile("Zelmarant.pref", ("#Seitenformat " + text + "\n").toUtf8());
    loadPrefs();
    EXPECT_EQ(Drucken::gThePrintSettings, text);
    EXPECT_EQ(caption(Menu::DruckPageSetup()), "DIN A4, quer");
    prefspeichern(false);
    EXPECT_TRUE(prefs().endsWith("#SeitenformatMac " + text + "\n#SeitenformatWin \n"));
}

TEST_F(AppTest, WithoutStoredPageSetupNeitherPageLineIsWritten)
{
    writeFile("Zelmarant.pref", "#SeitenformatWin von drueben\n");
    loadPrefs();
    prefspeichern(false);
    EXPECT_FALSE(prefs().contains("Seitenformat"));
}

TEST_F(AppTest, PaperFormatCaptionAtTheEdges)
{
    struct {
        double w, h;
        const char* caption;
    } cases[] = {{842, 595, "DIN A4, quer"}, {1100, 800, "DIN A4, quer"},
                 {1101, 842, "DIN A3, quer"}, {842, 1101, "DIN A3"}, {595, 842, "DIN A4"}};
    for (const auto& c : cases)
        EXPECT_EQ(Drucken::pageFormatCaption(c.w, c.h), QString::fromUtf8(c.caption)) << c.w << "x" << c.h;
}

TEST_F(AppTest, AWriteWithTheFlagSetLeavesTheFileAlone)
{
    writeFile("Zelmarant.pref", "#PfadNoten /alt\n");
    PfadNoten = "/neu";
    prefspeichern(true);
    EXPECT_EQ(prefs(), "#PfadNoten /alt\n");
}

TEST_F(AppTest, FirstStartInAFolderThatRefusesTheFileKeepsTheDefaults)
{
    const QString missing = dir() + "/fehlt";
    ProgramFolder::setPath(missing);
    ScriptedDialogs d;
    d.message("Die Datei Zelmarant.pref oder der Programmordner sind schreibgeschützt! Bitte "
              "Schreibschutz entfernen.");
    loadPrefs();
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
    writeFile("Zelmarant.pref/inhalt.txt", "bleibt");
    {
        ScriptedDialogs d;
        d.message("Die Datei Zelmarant.pref konnte nicht gelesen werden.");
        loadPrefs();
        EXPECT_TRUE(prefsLocked());
    }
    EXPECT_TRUE(PfadNoten.isEmpty()); // start values, no program-folder defaults
    EXPECT_EQ(Drucken::FontName, "Arial");
    EXPECT_EQ(caption(Menu::EinstellungenStartDruckfensterzeigen()), "Start: kein Druckfenster");
    EXPECT_EQ(caption(Menu::Fontgroesse()), "Größe 10");
    ScriptedDialogs d;
    d.message("schreibgeschützt");
    PfadNoten = "/neu";
    prefspeichern(false);
    EXPECT_TRUE(QFileInfo(path("Zelmarant.pref")).isDir());
    EXPECT_EQ(readFile("Zelmarant.pref/inhalt.txt"), "bleibt");
}

TEST_F(AppTest, MalformedFilesNeverBreakTheReader)
{
    QByteArray noise;
    quint32 x = 12345;
    for (int i = 0; i < 4096; ++i) {
        x = x * 1103515245u + 12345u;
        noise.append(char(x >> 24));
    }
    const QByteArray cases[] = {"", "#", "# ", "ohne Schlüssel\nnoch eine Zeile\n",
                                QByteArray("#Size \0 12\n", 11), "#Size 99999999999999999999\n",
                                QByteArray(100000, '#'), noise, "\xff\xfe#Font X\n"};
    for (const QByteArray& c : cases) {
        resetAllForTests();
        writeFile("Zelmarant.pref", c);
        ScriptedDialogs d;
        d.allowAnyMessage(); // bytes that are not UTF-8 are named
        loadPrefs();
        EXPECT_FALSE(prefsLocked());
    }
    // A run that read a strange file writes a sound one.
    prefspeichern(false);
    EXPECT_TRUE(prefs().startsWith("#Update nein\n"));
}

// Print size and margins are bounded where the file is read: a printout never gets a size of
// zero or less, nor a margin beyond the page, nor the wrapped-around int of a huge number.
TEST_F(AppTest, PrintSettingsAreBoundedWhenRead)
{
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
        loadPrefs();
        EXPECT_EQ(Drucken::FontSize, c.size);
        EXPECT_EQ(Drucken::RaOb, c.top);
        EXPECT_EQ(Drucken::RaLi, c.left);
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
        const char* told;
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
        {
            ScriptedDialogs d;
            if (*c.told)
                d.message(c.told);
            loadPrefs();
        }
        EXPECT_EQ(PfadNoten, c.noten);
        if (c.noten.isEmpty())
            continue;
        prefspeichern(false);
        const QByteArray written = readFile("Zelmarant.pref");
        EXPECT_TRUE(written.contains("#PfadNoten /x/Sch\xC3\xBCler\n"));
        EXPECT_FALSE(written.contains("\xEF\xBF\xBD"));
    }
}
