// A "Codierung" pick on a file's bytes: the leading byte-order marks go, and a pick that reads
// the file clearly worse than another reading of the list-text rule is named.
#include "platform/Encodings.h"
#include "platform/PickedEncoding.h"

#include <gtest/gtest.h>

TEST(PickedEncoding, EveryLeadingByteOrderMarkGoesUnderEveryPick)
{
    const QByteArray marks = "\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF";
    const struct {
        const char* pick;
        QByteArray tail;
    } cases[] = {
        {"MacRoman", "Gy;M\xC3\xBCller"},       // UTF-8 under an 8-bit pick
        {"WindowsLatin2", "Gy;M\xC3\xBCller"},
        {"WindowsLatin1", "Gy;M\xFCller"},      // 8-bit bytes in the pick's code page
        {"WindowsLatin2", "Gy;M\xFCller"},
        {"MacRoman", "Gy;M\x9Fller"},
        {"UTF-8", "Gy;M\xFCller"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pick) + " " + c.tail.toHex().toStdString());
        for (const int n : {1, 3}) {
            const PickedEncoding::Text t =
                PickedEncoding::decode(marks.right(3 * n) + c.tail, QString::fromLatin1(c.pick));
            ASSERT_FALSE(t.refused());
            EXPECT_EQ(t.text, QString::fromUtf8("Gy;Müller")) << n;
        }
    }
}

// A list in one 8-bit code page read with another pick: the pick decides the letters, and the
// message names the reading that fits and shows a line both ways; a pick that fits says nothing.
TEST(PickedEncoding, APickThatDoesNotFitTheFileIsNamed)
{
    const QString german = QString::fromUtf8("Gy;2;Klasse 8;Frau Öhm\nMüller, Jörg;8a\n");
    const QString czech = QString::fromUtf8("Gy;2;Klasse 8;Frau Nováková\nDvořák, Jiří;8a\n");
    const struct {
        const char* what;
        QString text;
        const char* written;
        const char* pick;
        const char* read;   // the letters as read, written out
        const char* better; // empty: no note
        const char* line;   // the line as picked, in the note
    } cases[] = {
        {"Windows Latin 1 as Mac Roman", german, "windows-1252", "MacRoman",
         "Gy;2;Klasse 8;Frau ÷hm\nM¸ller, Jˆrg;8a\n", "Windows Latin 1",
         "Als Mac Roman heißt Zeile 1 \"Gy;2;Klasse 8;Frau ÷hm\", als Windows Latin 1 hieße sie "
         "\"Gy;2;Klasse 8;Frau Öhm\"."},
        // "WindowsLatin2" reads Windows Latin 1, as every pick beginning "Win"
        {"Mac Roman as Windows Latin 2", german, "macintosh", "WindowsLatin2",
         "Gy;2;Klasse 8;Frau …hm\nMŸller, Jšrg;8a\n", "Mac Roman",
         "Als Windows Latin 1 heißt Zeile 1 \"Gy;2;Klasse 8;Frau …hm\""},
        {"Windows Latin 2 as Mac Roman", czech, "windows-1250", "MacRoman",
         "Gy;2;Klasse 8;Frau Nov·kov·\nDvo¯·k, Ji¯Ì;8a\n", "Windows Latin 2 (mitteleuropäisch)",
         "Als Mac Roman heißt Zeile 1 \"Gy;2;Klasse 8;Frau Nov·kov·\", als Windows Latin 2 "
         "(mitteleuropäisch) hieße sie \"Gy;2;Klasse 8;Frau Nováková\"."},
        {"UTF-8 with a stray byte as Windows Latin 2", QString(), "", "WindowsLatin2",
         "MÃ¼ller, Jörg;8a\n", "UTF-8",
         "Als Windows Latin 1 heißt Zeile 1 \"MÃ¼ller, Jörg;8a\", als UTF-8 hieße sie "
         "\"Müller, Jörg;8a\"."},
        {"Mac Roman as picked", german, "macintosh", "MacRoman",
         "Gy;2;Klasse 8;Frau Öhm\nMüller, Jörg;8a\n", "", ""},
        {"Windows Latin 2 as Windows Latin 2", czech, "windows-1250", "WindowsLatin2",
         "Gy;2;Klasse 8;Frau Nováková\nDvoøák, Jiøí;8a\n", "Windows Latin 2 (mitteleuropäisch)",
         "Als Windows Latin 1 heißt Zeile 2 \"Dvoøák, Jiøí;8a\", als Windows Latin 2 "
         "(mitteleuropäisch) hieße sie \"Dvořák, Jiří;8a\"."},
        {"German Windows bytes as Windows Latin 2", german, "windows-1252", "WindowsLatin2",
         "Gy;2;Klasse 8;Frau Öhm\nMüller, Jörg;8a\n", "", ""},
        // ß (DF) before “ – — … ’, Ö and Ü before a quote: bytes that are valid UTF-8 (a letter of
        // NKo, Hebrew or Syriac) are read in a pick that fits them
        {"Gruß“, Windows Latin 1", QString::fromUtf8("Gruß“\n"), "windows-1252", "WindowsLatin1",
         "Gruß“\n", "", ""},
        {"Gruß“, Windows Latin 2", QString::fromUtf8("Gruß“\n"), "windows-1252", "WindowsLatin2",
         "Gruß“\n", "", ""},
        {"Fuß…, Windows Latin 1", QString::fromUtf8("Fuß…\n"), "windows-1252", "WindowsLatin1",
         "Fuß…\n", "", ""},
        {"Maß’, Windows Latin 2", QString::fromUtf8("Maß’\n"), "windows-1252", "WindowsLatin2",
         "Maß’\n", "", ""},
        {"Preuß–Kurs, Windows Latin 1", QString::fromUtf8("Preuß–Kurs\n"), "windows-1252",
         "WindowsLatin1", "Preuß–Kurs\n", "", ""},
        // a text this short scores close in Mac Roman too, which is named
        {"Weiß—Heft, Windows Latin 2", QString::fromUtf8("Weiß—Heft\n"), "windows-1252",
         "WindowsLatin2", "Weiß—Heft\n", "Mac Roman",
         "Als Windows Latin 1 heißt Zeile 1 \"Weiß—Heft\", als Mac Roman hieße sie \"WeiﬂóHeft\"."},
        {"Ö“, Windows Latin 1", QString::fromUtf8("Ö“\n"), "windows-1252", "WindowsLatin1", "Ö“\n",
         "", ""},
        {"Ü”, Windows Latin 2", QString::fromUtf8("Ü”\n"), "windows-1252", "WindowsLatin2", "Ü”\n",
         "Mac Roman", "Als Windows Latin 1 heißt Zeile 1 \"Ü”\", als Mac Roman hieße sie \"‹î\"."},
        // the pick decides, and the reading that fits is named
        {"Gruß“ as Mac Roman", QString::fromUtf8("Gruß“\n"), "windows-1252", "MacRoman",
         "Gruﬂì\n", "Windows Latin 1", "Als Mac Roman heißt Zeile 1 \"Gruﬂì\""},
        // a reading that fits as well as the pick's, or close to it, and gives other letters is
        // named too
        {"Marić, Windows Latin 2 under a Windows pick", QString::fromUtf8("Marić, Matija;7b (Jä)\n"),
         "windows-1250", "WindowsLatin1", "Mariæ, Matija;7b (Jä)\n",
         "Windows Latin 2 (mitteleuropäisch)",
         "Als Windows Latin 1 heißt Zeile 1 \"Mariæ, Matija;7b (Jä)\", als Windows Latin 2 "
         "(mitteleuropäisch) hieße sie \"Marić, Matija;7b (Jä)\"."},
        {"Giosuè, Windows Latin 1 under Mac Roman", QString::fromUtf8("Galli, Giosuè;9d (Öz)\n"),
         "windows-1252", "MacRoman", "Galli, GiosuË;9d (÷z)\n", "Windows Latin 2 (mitteleuropäisch)",
         "hieße sie \"Galli, Giosuč;9d (Öz)\". Als Windows Latin 1 gelesen hieße Zeile 1 \"Galli, "
         "Giosuè;9d (Öz)\". Bitte prüfen Sie die gewählte Codierung."},
        // Mac Roman »Ä (C8 80) is UTF-8 Ȁ
        {"»Ärger«, Mac Roman", QString::fromUtf8("»Ärger«\n"), "macintosh", "MacRoman",
         "»Ärger«\n", "", ""},
        {"…über, Mac Roman", QString::fromUtf8("…über\n"), "macintosh", "MacRoman", "…über\n", "",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray bytes = *c.written
            ? Encodings::encode(c.text, QString::fromLatin1(c.written))
            : QByteArray("M\xC3\xBCller, J\xF6rg;8a\n");
        const PickedEncoding::Text t = PickedEncoding::decode(bytes, QString::fromLatin1(c.pick));
        EXPECT_EQ(t.kind, PickedEncoding::Text::Kind::Picked);
        EXPECT_EQ(t.text, QString::fromUtf8(c.read));
        const QString m = t.message(QStringLiteral("8a.txt"), QString::fromLatin1(c.pick));
        if (!*c.better) {
            EXPECT_TRUE(m.isEmpty()) << m.toStdString();
            continue;
        }
        EXPECT_TRUE(m.startsWith(QStringLiteral("Die Datei \"8a.txt\" wurde wie gewählt als ")))
            << m.toStdString();
        EXPECT_TRUE(m.contains(QStringLiteral("als %1 gelesen passen").arg(QString::fromUtf8(c.better))))
            << m.toStdString();
        EXPECT_TRUE(m.contains(QString::fromUtf8(c.line))) << m.toStdString();
    }
}

// A UTF-8 file under an 8-bit pick reads as UTF-8, and the message says so; so does one whose
// names hold letters no code page gives (Ș is »ò in Mac Roman, ễ á»… in Windows Latin 1 and 2).
TEST(PickedEncoding, AUtf8FileUnderAnEightBitPickIsReadAsUtf8AndNamed)
{
    for (const char* text : {"Müller, Jörg;„Maß“\n", "Müller, Jörg;8a\nȘtefan, Ana;8a\n",
             "Müller, Jörg;8a\nNguyễn, Thị Lan;8a\n"}) {
        for (const char* pick : {"WindowsLatin1", "WindowsLatin2", "MacRoman"}) {
            SCOPED_TRACE(pick);
            SCOPED_TRACE(text);
            const QByteArray bytes = QString::fromUtf8(text).toUtf8();
            const PickedEncoding::Text t = PickedEncoding::decode(bytes, QString::fromLatin1(pick));
            EXPECT_EQ(t.kind, PickedEncoding::Text::Kind::Utf8);
            EXPECT_EQ(t.text, QString::fromUtf8(text));
            const QString m = t.message(QStringLiteral("8a.txt"), QString::fromLatin1(pick));
            EXPECT_TRUE(m.startsWith(QStringLiteral("Die Datei \"8a.txt\" ist in UTF-8 geschrieben und "
                                                    "wurde als UTF-8 gelesen, nicht wie gewählt als ")))
                << m.toStdString();
        }
    }
}

// A list of ASCII letters alone is the same text in every encoding: read as picked, no word.
// A lone letter of Latin Extended Additional in a field (ḥ, Ị) is UTF-8 under every pick: its
// bytes read 8-bit ("á¸¥", "á»Š") are no letters a list holds there.
TEST(PickedEncoding, AsciiAndALoneLetterOfLatinExtendedAdditionalUnderEveryPick)
{
    for (const char* pick : {"WindowsLatin1", "WindowsLatin2", "MacRoman"}) {
        SCOPED_TRACE(pick);
        const PickedEncoding::Text ascii =
            PickedEncoding::decode("Gy;2;Klasse 8\nMeyer, Jan;8a\n", QString::fromLatin1(pick));
        EXPECT_EQ(ascii.kind, PickedEncoding::Text::Kind::Picked);
        EXPECT_EQ(ascii.text, QStringLiteral("Gy;2;Klasse 8\nMeyer, Jan;8a\n"));
        EXPECT_EQ(ascii.message(QStringLiteral("8a.txt"), QString::fromLatin1(pick)), QString());
        for (const char* utf8 : {"x;\xE1\xB8\xA5;y", "M\xC3\xBCller;\xE1\xBB\x8A"}) {
            SCOPED_TRACE(utf8);
            const PickedEncoding::Text t = PickedEncoding::decode(utf8, QString::fromLatin1(pick));
            EXPECT_EQ(t.kind, PickedEncoding::Text::Kind::Utf8);
            EXPECT_EQ(t.text, QString::fromUtf8(utf8));
        }
    }
}
