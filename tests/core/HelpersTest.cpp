/*
 * Checks the free functions of the core helpers: thumbnail scaling, file names and subject
 * abbreviations, directory listings, error reports and the gate before the preferences writer.
 * Most tests run a table of inputs against literal results, so a new case is usually a new row.
 * The error tests put a scripted or recording dialog in place before the call, as the functions
 * under test are not handed one. The directory test builds its own small tree first, and the
 * preferences test registers a writer that it takes out again.
 */
#include "CoreTestEnv.h"
#include "core/Errors.h"
#include "core/Helpers.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

using namespace globalsModule;

class Helpers : public CoreTest {};

// The longer side becomes 96, smaller pictures being enlarged too, and the other side follows in
// proportion, cut down to a whole number but at least 1. So 1000x333 gives 333 * 96 / 1000 =
// 31.97, which becomes 31, and 10000x10 gives 0.096, which becomes 1.
TEST_F(Helpers, GetThumbnail)
{
    struct C {
        int w, h, tw, th;
    } table[] = {{400, 300, 96, 72}, {300, 400, 72, 96}, {100, 100, 96, 96},
                 {1000, 333, 96, 31}, {50, 30, 96, 57},  {10000, 10, 96, 1}};
    for (const C& c : table) {
        QImage src(c.w, c.h, QImage::Format_RGB32);
        src.fill(Qt::red);
        const QImage t = GetThumbnail(src);
        EXPECT_EQ(t.width(), c.tw) << c.w << "x" << c.h;
        EXPECT_EQ(t.height(), c.th) << c.w << "x" << c.h;
        EXPECT_EQ(t.depth(), 32);
        // Halving a height of 1 gives row 0, so the middle pixel exists even for the 96x1
        // thumbnail.
        EXPECT_EQ(QColor(t.pixel(t.width() / 2, t.height() / 2)), QColor(Qt::red));
    }
    EXPECT_TRUE(GetThumbnail(QImage()).isNull());
}

TEST(NameHelpers, FileNamesOfStudents)
{
    // Blanks, dots, slashes, backslashes and tabs drop out of both name parts, while hyphens,
    // commas and umlauts stay. A path typed as a name therefore shrinks to plain letters, and the
    // one dot left is that of ".txt".
    EXPECT_EQ(NameFuerSchDat("van der Berg", "Jan P."), "vanderBergJanP.txt");
    EXPECT_EQ(NameFuerSchDat("Müller", "Anna"), "MüllerAnna.txt");
    EXPECT_EQ(NameFuerSchDat("Meier-Schulz,", "Eva"), "Meier-Schulz,Eva.txt");
    EXPECT_EQ(NameFuerSchDat("../../etc/x", "y"), "etcxy.txt");
    EXPECT_EQ(NameFuerSchDat("a\\b", "c\td"), "abcd.txt");
}

TEST(NameHelpers, HoleFachkuerzel)
{
    struct C {
        const char* subject;
        const char* abbr;
    } table[] = {{"Mathematik", "Mat"}, {"Russisch", "Rus"}, {"Bildende Kunst", "Kun"},
                 {"Französisch", "Frz"}, {"Kunst", "Kun"},   {"Wirtschaft", "???"},
                 {"Seminar", "???"},     {"mathematik", "mat"}, {"rechtskunde", "Rek"},
                 {"Politik/Gesellschaft/Wirtschaft", "PGW"}, {"Arbeit und Beruf", "AuB"},
                 {"", "???"}};
    for (const C& c : table)
        EXPECT_EQ(HoleFachkuerzel(QString::fromUtf8(c.subject)), QString::fromUtf8(c.abbr))
            << c.subject;
}

TEST_F(Helpers, ItemNames)
{
    writeFile("d/a.txt", "a");
    writeFile("d/.hidden", "h");
    QDir().mkpath(path("d/sub"));
    // A link to a directory counts as a file in the listing: it shows up when just files are asked
    // for and is absent when just directories are.
    QFile::link(path("d/sub"), path("d/link"));
    // The expected lists are in sorted order, so the result is sorted before comparing and the
    // test does not depend on the order the listing comes in.
    auto sorted = [](QStringList l) {
        l.sort();
        return l;
    };
    EXPECT_EQ(sorted(ItemNames(path("d"), true, true)),
              QStringList({".hidden", "a.txt", "link", "sub"}));
    EXPECT_EQ(sorted(ItemNames(path("d"), true, false)), QStringList({".hidden", "a.txt", "link"}));
    EXPECT_EQ(ItemNames(path("d"), false, true), QStringList({"sub"}));
    EXPECT_TRUE(ItemNames(path("d"), false, false).isEmpty());
    // A path that is a file, or that does not exist, gives an empty list rather than an error.
    EXPECT_TRUE(ItemNames(path("d/a.txt"), true, true).isEmpty());
    EXPECT_TRUE(ItemNames(path("fehlt"), true, true).isEmpty());
}

TEST(ErrorReports, HandleExceptionShowsTypeAndPlace)
{
    {
        ScriptedDialogs d;
        d.message("std::out_of_range in Datenimport");
        d.message("Bitte melden Sie den Fehler, damit das Programm besser wird.", "Abbruch");
        EXPECT_TRUE(HandleException(std::out_of_range("x"), "Datenimport"));
        // The first message, naming type and place, is shown without the caution flag, the second,
        // asking for a report, with it.
        EXPECT_EQ(d.cautions, QList<bool>({false, true}));
    }
    {
        ScriptedDialogs d;
        d.message("int in Hauptprogramm");
        d.message("Bitte melden Sie den Fehler", "OK");
        try {
            // A thrown value that is no std::exception must still be reported by its type, here
            // "int".
            throw 42;
        } catch (...) {
            // std::current_exception() holds the exception only while it is being handled, so the
            // call has to stay inside the catch block.
            EXPECT_TRUE(HandleException(std::current_exception(), "Hauptprogramm"));
        }
    }
    {
        ScriptedDialogs d;
        d.message("std::runtime_error in Clipboardimport");
        d.message("Bitte melden Sie den Fehler");
        try {
            throw std::runtime_error("kaputt");
        } catch (...) {
            EXPECT_TRUE(HandleException(std::current_exception(), "Clipboardimport"));
        }
    }
}

TEST(ErrorReports, GetLastErrorCode)
{
    // Records title, text and buttons of each request instead of playing a script, so that the
    // exact strings can be compared afterwards.
    struct Spy : ScriptedDialogs {
        QStringList titles, texts, buttons;
        int message(const Dialogs::MessageRequest& r) override
        {
            EXPECT_TRUE(r.caution);
            titles << r.title;
            texts << r.text;
            buttons << r.buttons.join('|');
            return 0;
        }
    };
    struct C {
        int code;
        const char* title;
        const char* line;
    } table[] = {
        {100, "  Zieldatei existiert nicht", "100  Die Zieldatei für das Kopieren existiert nicht."},
        {102, " Kein Zugriff", "102  Der Zugriff wurde verweigert."},
        {103, " Speicher reicht nicht", "103  Der Speicherplatz reicht nicht aus."},
        {104, " Datei wird benutzt", "104  Die Datei wird gerade beutzt."},
        {105, " Name nicht zulässig", "105  Sie benutzen einen unzulässigen Namen."},
        {32, " ERROR_SHARING_VIOLATION",
         "32  ERROR_LOCK_VIOLATION  Die Datei wird von einem anderen Programm benutzt."},
        {101, " Unbekannter Fehler", "101  Fehler unbekannt."},
    };
    for (const C& c : table) {
        // A new Spy for each row starts with empty lists, so the size of 1 below counts the
        // messages of this one call.
        Spy s;
        GetLastErrorCode(c.code, "/pfad/datei.txt");
        ASSERT_EQ(s.titles.size(), 1);
        EXPECT_EQ(s.titles[0], QString::fromUtf8(c.title));
        EXPECT_EQ(s.texts[0], QString::fromUtf8(c.line) + "\n\n/pfad/datei.txt");
        EXPECT_EQ(s.buttons[0], "OK");
    }
    Spy s;
    GetLastErrorCode(7, "");
    // With an empty path the two line breaks after the message are still written.
    EXPECT_EQ(s.texts[0], "7  Fehler unbekannt.\n\n");
}

TEST(Prefs, WriterRunsOnlyWhenNotLocked)
{
    int writes = 0;
    setPrefsWriter([&] { ++writes; });
    prefspeichern(true);
    EXPECT_EQ(writes, 0);
    prefspeichern(false);
    EXPECT_EQ(writes, 1);
    // The writer holds a reference to the local counter, so it must be taken out before the test
    // returns.
    setPrefsWriter({});
    prefspeichern(false); // no writer registered: nothing happens
    EXPECT_EQ(writes, 1);
}
