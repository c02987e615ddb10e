// Folder check, confirmation questions, file types, named pictures.
#include "AppTestSupport.h"

#include "app/FileTypes.h"
#include "app/FolderCheck.h"
#include "app/NamedPictures.h"

#include <QDir>
#include <QFile>
#include <QImage>

using namespace globalsModule;

namespace {
// The tests compare this text whole, so a change of wording in the folder check has to be repeated
// here.
const char* kNotSet = "Der Pfad zu den Listen ist dem Programm nicht bekannt. Bitte geben Sie ihn "
                      "zuerst in 'Einstellungen - Pfadeinstellungen' ein.";
const char* kMissing = "Der Ordner mit den Listen existiert nicht. Bitte geben Sie den Pfad ihn in "
                       "'Einstellungen - Pfadeinstellungen' neu ein.";
} // namespace

// An unset path gets its own message, while a path that is set but names no folder gets the other
// one, whether nothing is there or a plain file is. A usable folder returns true without a word.
TEST_F(AppTest, FolderCheckTellsWhyAFolderCannotBeUsed)
{
    // "gelöscht" is never created. "Listen" is, so the row with a blank after the name shows that
    // the path is taken literally: trimming it would find the folder and pass.
    QDir().mkpath(path("Listen"));
    writeFile("datei.txt", "x");
    struct {
        QString path;
        const char* message; // nullptr: passes silently
    } cases[] = {{"", kNotSet},
                 {path("gelöscht"), kMissing},
                 {path("datei.txt"), kMissing},
                 {path("Listen") + " ", kMissing},
                 {path("Listen"), nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // Made anew for each row, so the count below covers this row's messages alone.
        ScriptedDialogs d;
        if (c.message)
            d.message(QString::fromUtf8(c.message));
        EXPECT_EQ(FolderCheck::PruefePfad(c.path), c.message == nullptr);
        EXPECT_EQ(d.messages().size(), c.message ? 1 : 0);
        if (c.message) {
            // value(0) yields an empty string when no message came, so the row fails here instead
            // of reading past the end.
            EXPECT_EQ(d.messages().value(0), QString::fromUtf8(c.message));
        }
    }
}

// Each button maps to one App::Ende value, and the two keys must give the same results as the
// buttons they stand for.
TEST_F(AppTest, ConfirmationQuestionsAnswerByTheButtonPressed)
{
    const QString q = "Wollen Sie das Fenster wirklich schließen?";
    const struct {
        QString answer;
        App::Ende ende;
    } cases[] = {
        { "Schließen", App::Ende::Schliessen },
        { "Daten sichern", App::Ende::Sichern },
        { "Abbrechen", App::Ende::Abbrechen },
        { ScriptedDialogs::Return, App::Ende::Sichern }, // the default keeps the data
        { ScriptedDialogs::Escape, App::Ende::Abbrechen }, // Escape leaves the window as it is
    };
    for (const auto& c : cases) {
        ScriptedDialogs d;
        d.message(q, c.answer);
        EXPECT_EQ(App::frageEnde(), c.ende) << c.answer.toStdString();
        // The transcript joins question and detail text with " | ", so this also pins the warning
        // about lost data.
        EXPECT_EQ(d.transcript.value(0), q + " | Nicht gesicherte Daten gehen verloren.");
    }
    // Names of unsaved items go below the warning under their own heading, one per line. The
    // entries contain commas themselves, as in "Adam, Eva", so only the line break separates them.
    ScriptedDialogs d;
    d.message(q, "Abbrechen");
    App::frageEnde({ "Note 1. Halbjahr: Adam, Eva", "entfernt: Berg, Ann" });
    EXPECT_EQ(d.transcript.value(0), q + " | Nicht gesicherte Daten gehen verloren.\nNicht gesichert:\n"
                                         "Note 1. Halbjahr: Adam, Eva\nentfernt: Berg, Ann");
}

TEST(FileTypes, FilesBelongToTheirTypeByExtension)
{
    // A plain TEST has no fixture to prepare the table, so it is built here before the first
    // query.
    FileTypes::build();
    EXPECT_EQ(FileTypes::pAllFileTypes().size(), 7);
    EXPECT_EQ(FileTypes::Text().extensions, ".asc;.ascii;.bin;.text;.txt");
    EXPECT_EQ(FileTypes::ImageTiff().extensions, ".jfx;.tif;.tiff");
    struct {
        const char* file;
        const char* type; // "" = none of the seven
    } cases[] = {{"Kurs.txt", "text/plain"},   {"Kurs.BIN", "text/plain"},
                 {"a.ascii", "text/plain"},    {"brief.doc", ""},
                 {"bild.jfif", "image/jpeg"},  {"bild.jpe", "image/jpeg"},
                 {"scan.jfx", "image/tiff"},   {"alt.pct", "image/pict"},
                 {"b.bmp", "image/x-bmp"},     {"txt", ""}};
    // The names are matched by their ending after the dot, ignoring case: "Kurs.BIN" counts as
    // text, while "txt" has no dot and matches nothing. The near twins .jfif and .jfx belong to
    // different types.
    for (const auto& c : cases) {
        QString found;
        for (const FileTypes::FileType& t : FileTypes::pAllFileTypes())
            if (t.matches(QString::fromLatin1(c.file)))
                found = t.name;
        EXPECT_EQ(found, QString::fromLatin1(c.type)) << c.file;
    }
    EXPECT_TRUE(FileTypes::isPictureFile("x.TIFF"));
    EXPECT_FALSE(FileTypes::isPictureFile("x.txt"));
    // filter() rewrites the list for a file dialog: ".asc;.ascii" becomes "*.asc *.ascii" in
    // brackets after the type name.
    EXPECT_EQ(FileTypes::Text().filter(), "text/plain (*.asc *.ascii *.bin *.text *.txt)");
    EXPECT_EQ(FileTypes::filterFor("text/plain"), FileTypes::Text().filter());
    EXPECT_EQ(QString(FileTypes::JPEG()), "image/jpeg");
}

TEST(NamedPictures, EveryPictureLoadsFromTheResourcesUnderItsFileName)
{
    // The folder setting is static and outlasts a single test, so it is set here and not assumed.
    NamedPictures::setFolder({});
    const QStringList names = NamedPictures::fileNames();
    EXPECT_EQ(names.size(), 45);
    for (const QString& n : names)
        EXPECT_FALSE(NamedPictures::get(n).isNull()) << n.toStdString();
    EXPECT_EQ(_x_Exit1().size(), QSize(29, 22));
    EXPECT_EQ(_x_Print().size(), QSize(30, 27));
    EXPECT_EQ(_x_Kugelblau11().size(), QSize(10, 10));
    EXPECT_FALSE(_x_Hinweis().isNull());       // ".tif" holding PNG data
    EXPECT_FALSE(_x_ArrowButtonL().isNull());  // ".tiff"
    // Copies of a QPixmap that share their data have the same cacheKey, so equal keys rule out a
    // second load.
    EXPECT_EQ(_x_Print().cacheKey(), _x_Print().cacheKey()); // one shared picture
    EXPECT_TRUE(names.contains("haken1-20.png"));
    EXPECT_TRUE(names.contains("print.png"));
}

TEST_F(AppTest, AMissingPictureIsTriedAgainAndAFoundOneIsKept)
{
    const QString folder = path("bilder");
    QDir().mkpath(folder);
    NamedPictures::setFolder(folder);
    // If print.png was already loaded by an earlier test in this process, setFolder must have
    // dropped it for this to be null. The failed attempts must not be remembered either, or the
    // file saved below would never be found.
    EXPECT_TRUE(_x_Print().isNull());
    EXPECT_TRUE(_x_Print().isNull());
    QImage red(4, 4, QImage::Format_ARGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(folder + "/print.png", "PNG"));
    const QPixmap first = _x_Print();
    ASSERT_FALSE(first.isNull());
    // The second picture differs in size as well as colour, so reading the file again would show
    // up as 8x8.
    QImage blue(8, 8, QImage::Format_ARGB32);
    blue.fill(Qt::blue);
    ASSERT_TRUE(blue.save(folder + "/print.png", "PNG"));
    EXPECT_EQ(_x_Print().cacheKey(), first.cacheKey()); // not read again
    EXPECT_EQ(_x_Print().size(), QSize(4, 4));
    NamedPictures::setFolder({});
}
