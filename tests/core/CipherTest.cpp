/*
 * Follows a text into an enciphered list file and back: verschluesseln writes it, and
 * Entschluesseln reads and deciphers it and cleans the result as reinerText does. The key is the
 * global Listenschluessel at the time of the call, so a file opens only under the key it was
 * written with. Failure to read shows in the ok flag and a message, failure to write in the
 * returned result. The helpers for line ends and file extensions are tested on their own at the
 * end.
 */
#include "CoreTestEnv.h"
#include "core/Blowfish.h"
#include "core/Cipher.h"
#include "platform/FileIO.h"
#include "support/WriteFaults.h"

#include <QDir>
#include <QFile>

using namespace globalsModule;

class Cipher : public CoreTest {};

TEST_F(Cipher, FileSizesFollowThePadRule)
{
    // Sizes count UTF-8 bytes, not characters: "ä" is two bytes and is filled up to 8. Seventeen
    // letters need a third group and give 24.
    struct C {
        QString text;
        int size;
    } table[] = {{"abc\r", 8}, {"", 0}, {QString(16, 'x'), 16}, {QString(17, 'x'), 24},
                 {"ä", 8}};
    for (const C& c : table) {
        const QString file = path("t.bin");
        ASSERT_TRUE(verschluesseln(c.text, file));
        EXPECT_EQ(QFileInfo(file).size(), c.size) << c.text.toStdString();
    }
    ASSERT_TRUE(verschluesseln("abc\r", path("abc.bin")));
    const QByteArray bytes = readFile("abc.bin");
    // Deciphering with the class itself shows what the file holds: the text with its closing "\r".
    // Entschluesseln gives "abc" for the same file because it cleans the text afterwards.
    Blowfish bf;
    bf.Key("K7pw");
    QByteArray plain = bytes;
    bf.Decrypt(plain);
    EXPECT_EQ(plain, QByteArray("abc\r"));
    bool ok = false;
    EXPECT_EQ(Entschluesseln(path("abc.bin"), &ok), "abc");
    EXPECT_TRUE(ok);
}

// Texts whose last byte looks like a pad count: each comes back as written (cleaned).
TEST_F(Cipher, ATextEndingLikeAPadComesBackWhole)
{
    // "1234567" and a byte 1 fill a group, so Blowfish adds no pad and a bare Decrypt would drop
    // the last character. The 7 bytes ending in 2 do get a pad byte, and only that one may go.
    // Some literals are split because a hex escape would swallow a following a or b.
    const QString table[] = {
        QString::fromUtf8("\xEF\xBF\xBD" "a\x07") + QChar(0) + QChar(0) + QChar(7),
        QString("1234567") + QChar(1),
        QString(15, 'x') + QChar(7),
        QString::fromUtf8("\xC3\xA4" "bcde") + QChar(2), // 7 bytes and a pad-like end
        QString("Kurs;1\r\x01\x02\x03\x04\x05\x06"),
        // invalid UTF-8 and control characters, as a list pasted from elsewhere may hold
        QString::fromUtf8(QByteArray::fromBase64("mzeH9v/znWFhBwGdYQAAKXhOYQc=")),
        QString::fromUtf8(QByteArray::fromBase64("mzeH9v/znWFhBwGdYQAAKXhOYQc=")).remove(QChar(0)),
    };
    for (const QString& text : table) {
        ASSERT_TRUE(verschluesseln(text, path("t.bin")));
        bool ok = false;
        // Entschluesseln returns cleaned text, so the expected text has to go through the same
        // cleaning before the two are compared.
        QString expected = text;
        reinerText(expected);
        EXPECT_EQ(Entschluesseln(path("t.bin"), &ok), expected) << text.toStdString();
        EXPECT_TRUE(ok) << text.toStdString();
    }
}

TEST_F(Cipher, OnlyBinFilesAreDeciphered)
{
    ASSERT_TRUE(verschluesseln("Zeile 1\rZeile 2\r", path("Liste.BIN")));
    // The extension is matched without regard to case. The "\r" between the lines comes back as
    // "\n", and the one at the end is trimmed.
    EXPECT_EQ(Entschluesseln(path("Liste.BIN")), "Zeile 1\nZeile 2");
    QFile::copy(path("Liste.BIN"), path("Liste.txt"));
    bool ok = false;
    // A file with another extension, a missing file and an empty one all give empty text with ok
    // true. A caller cannot tell them apart by the flag.
    EXPECT_EQ(Entschluesseln(path("Liste.txt"), &ok), "");
    EXPECT_TRUE(ok);
    EXPECT_EQ(Entschluesseln(path("fehlt.bin"), &ok), "");
    EXPECT_TRUE(ok);
    ASSERT_TRUE(verschluesseln("", path("leer.bin")));
    EXPECT_EQ(Entschluesseln(path("leer.bin"), &ok), "");
    EXPECT_TRUE(ok);
}

TEST_F(Cipher, DamagedOrForeignFilesAreRefused)
{
    ASSERT_TRUE(verschluesseln("Müller, Anna;10a\rÖztürk, Ümit;10b\r", path("a.bin")));
    const QByteArray good = readFile("a.bin");
    struct C {
        const char* name;
        QByteArray bytes;
    } table[] = {
        {"cut.bin", good.left(good.size() - 3)},
        {"cut8.bin", good.left(8)}, // "Müller," cut inside nothing: still text
        {"flipped.bin", QByteArray(good).replace(0, 1, QByteArray(1, char(good[0] ^ 0x55)))},
    };
    for (const C& c : table) {
        writeFile(c.name, c.bytes);
        ScriptedDialogs d;
        d.allowAnyMessage();
        bool ok = true;
        const QString text = Entschluesseln(path(c.name), &ok);
        if (QByteArray(c.name) == "cut8.bin") {
            EXPECT_TRUE(ok);
            EXPECT_EQ(text, "Müller,");
            continue;
        }
        EXPECT_FALSE(ok) << c.name;
        EXPECT_EQ(text, "") << c.name;
        EXPECT_TRUE(d.shown("nicht entschlüsseln")) << c.name;
    }
    // The file is undamaged here; only the key differs, and the message has to speak of another
    // key.
    Listenschluessel = "abcd";
    ScriptedDialogs d;
    d.message("anderen Schlüssel");
    bool ok = true;
    EXPECT_EQ(Entschluesseln(path("a.bin"), &ok), "");
    EXPECT_FALSE(ok);
}

TEST_F(Cipher, TheKeyIsTheSetting)
{
    ASSERT_TRUE(verschluesseln("Kursliste\r", path("a.bin")));
    Listenschluessel = "Zx9q";
    ASSERT_TRUE(verschluesseln("Kursliste\r", path("b.bin")));
    EXPECT_NE(readFile("a.bin"), readFile("b.bin"));
    EXPECT_EQ(Entschluesseln(path("b.bin")), "Kursliste");
    // The file keeps no note of its key. Setting the standard key again is enough to read the
    // first file.
    Listenschluessel = ListenschluesselStandard;
    EXPECT_EQ(Entschluesseln(path("a.bin")), "Kursliste");
}

class CipherWriteFaults : public CoreTest, public WriteFaultParam {};

TEST_P(CipherWriteFaults, ReachTheCallerAndKeepTheOldFile)
{
    // the writer tells its caller, who tells the user
    const QString target = path("Listen/liste.bin");
    expectWriteFault(target, [&](ScriptedDialogs&) {
        const FileIO::WriteResult r = verschluesseln(QString(40, 'x'), target);
        // The result turns to false on failure and carries the reason as text, which the caller
        // needs for its own message.
        EXPECT_FALSE(r);
        EXPECT_FALSE(r.message.isEmpty());
    }, QString());
}
ZEL_WRITE_FAULTS(CipherWriteFaults);

TEST(ReinerText, UnifiesLineEndsAndTrims)
{
    // "\r\n" must count as one line end before a lone "\r" does: "a\r\r\nb" has two line ends and
    // keeps one empty line. Blanks and line ends are trimmed at both ends of the text, while empty
    // lines inside it stay.
    struct C {
        QString in, out;
    } table[] = {
        {"a\r\nb\nc\rd", "a\nb\nc\nd"},
        {"\r\n  a\r\r\nb  \n\n", "a\n\nb"},
        {" \t ", ""},
        {"a\n\n\nb", "a\n\n\nb"},
    };
    for (const C& c : table) {
        QString t = c.in;
        reinerText(t);
        EXPECT_EQ(t, c.out);
    }
}

TEST(FileNameKorrekt, ReplacesOnlyTheLastExtension)
{
    // enc asks for ".bin", otherwise ".txt" is wanted, and a name that already has the right one
    // keeps its spelling, as "Liste.BIN" does. A dot in a folder name is no extension, so
    // "/home/a.b/Liste" gets ".bin" added at its end.
    struct C {
        QString in;
        bool enc;
        QString out;
    } table[] = {
        {"Liste.txt", true, "Liste.bin"},
        {"Liste", true, "Liste.bin"},
        {"Liste.BIN", true, "Liste.BIN"},
        {"Liste.bin", true, "Liste.bin"},
        {"a.b.txt", true, "a.b.bin"},
        {"Bio 2.1.txt", true, "Bio 2.1.bin"},
        {"Liste.bin", false, "Liste.txt"},
        {".txt", false, ".txt"},
        {"Liste", false, "Liste.txt"},
        {"/home/a.b/Liste", true, "/home/a.b/Liste.bin"},
        {"/home/a.b/102-P1 Mat 3 (Xyz).txt", true, "/home/a.b/102-P1 Mat 3 (Xyz).bin"},
    };
    for (const C& c : table) {
        QString n = c.in;
        FileNameKorrekt(n, c.enc);
        EXPECT_EQ(n, c.out) << c.in.toStdString();
    }
}
