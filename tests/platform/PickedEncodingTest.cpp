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
        const char* better; // empty: no note
        const char* line;   // the line as picked, in the note
    } cases[] = {
        {"Windows Latin 1 as Mac Roman", german, "windows-1252", "MacRoman", "Windows Latin 1",
         "Als Mac Roman heißt Zeile 1 \"Gy;2;Klasse 8;Frau ÷hm\", als Windows Latin 1 hieße sie "
         "\"Gy;2;Klasse 8;Frau Öhm\"."},
        {"Mac Roman as Windows Latin 2", german, "macintosh", "WindowsLatin2", "Mac Roman",
         "Als Windows Latin 2 (mitteleuropäisch) heißt Zeile 1 \"Gy;2;Klasse 8;Frau …hm\""},
        {"Windows Latin 2 as Mac Roman", czech, "windows-1250", "MacRoman",
         "Windows Latin 2 (mitteleuropäisch)", "Als Mac Roman heißt Zeile 1 \"Gy;2;Klasse 8;Frau Nov·kov·\", als Windows Latin 2 "
         "(mitteleuropäisch) hieße sie \"Gy;2;Klasse 8;Frau Nováková\"."},
        {"UTF-8 with a stray byte as Windows Latin 2", QString(), "", "WindowsLatin2", "UTF-8",
         "Als Windows Latin 2 (mitteleuropäisch) heißt Zeile 1 \"MĂĽller, Jörg;8a\", als UTF-8 "
         "hieße sie \"Müller, Jörg;8a\"."},
        {"Mac Roman as picked", german, "macintosh", "MacRoman", "", ""},
        {"Windows Latin 2 as picked", czech, "windows-1250", "WindowsLatin2", "", ""},
        {"German Windows bytes as Windows Latin 2", german, "windows-1252", "WindowsLatin2", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray bytes = *c.written
            ? Encodings::encode(c.text, QString::fromLatin1(c.written))
            : QByteArray("M\xC3\xBCller, J\xF6rg;8a\n");
        const PickedEncoding::Text t = PickedEncoding::decode(bytes, QString::fromLatin1(c.pick));
        ASSERT_EQ(t.kind, PickedEncoding::Text::Kind::Picked);
        EXPECT_EQ(t.text, Encodings::decode(bytes, PickedEncoding::codecFor(QString::fromLatin1(c.pick))));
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
