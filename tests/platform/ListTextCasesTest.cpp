// Ordinary teachers' files each reading has gone wrong on: every one reads back as written, or,
// under a pick that does not fit it, the message shows every line both ways.
#include "platform/Encodings.h"
#include "platform/PickedEncoding.h"

#include <gtest/gtest.h>

namespace {

const QString kWin = QStringLiteral("windows-1252");
const QString kMac = QStringLiteral("macintosh");
const QString kCentral = QStringLiteral("windows-1250");

} // namespace

// Written in one code page, read without a pick and under each pick.
TEST(ListTextCases, EachFileReadsAsWrittenOrShowsItsLines)
{
    const struct {
        const char* what;
        const char* text;
        QString written;
    } cases[] = {
        {"French and Spanish names in a German course list",
         "Gy;1;K;Deutsch 1;Frau Müller;4;Mo 1/2\nAdèle, Jörg;8a (Zz)\nMuñoz, Inês;8a (Zz)\n"
         "Hélène, Anaïs;8a (Zz)\nJoão, Loïc;8a (Zz)\nIbáñez, Lea;8a (Zz)\n",
         kWin},
        {"a French test list",
         "Gy;081;K;Französisch 1;Frau Weiß;1;P\nCompréhension;Grammaire: où/là;Vocabulaire «être»\n"
         "Müller, Jörg;8a\nLefèvre, Zoé;8a\n",
         kWin},
        {"Italian topics", "Gy;081;K;Italienisch 1;Frau Weiß;1;P\nLa città;Perché? Più tardi\n", kWin},
        {"capital umlauts before Windows punctuation",
         "Herr Müller;Gruppe Ä–K\n„Ü“ und »Ü« und Ü… und Ö–\n", kWin},
        {"a Czech and Polish list", "Dvořák, Jiří;8a\nWałęsa, Łucja;8a\nMüller, Jörg;8a\n", kCentral},
        {"German in Mac Roman", "Müller, Jörg;8a\n„Übung“ – Größe…\n", kMac},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString text = QString::fromUtf8(c.text);
        const QByteArray bytes = Encodings::encode(text, c.written);
        ASSERT_TRUE(Encodings::canEncode(text, c.written));
        const Encodings::ListText t = Encodings::decodeList(bytes);
        EXPECT_EQ(t.text, text);
        EXPECT_EQ(t.encoding, c.written == kCentral && !text.contains(u'ř') ? kWin : c.written);
        for (const char* pick : {"WindowsLatin1", "WindowsLatin2", "MacRoman"}) {
            SCOPED_TRACE(pick);
            const PickedEncoding::Text p = PickedEncoding::decode(bytes, QString::fromLatin1(pick));
            const QString m = p.message(QStringLiteral("a.txt"), QString::fromLatin1(pick));
            const QStringList written = text.split(u'\n'), read = p.text.split(u'\n');
            ASSERT_EQ(read.size(), written.size());
            for (qsizetype i = 0; i < written.size(); ++i) {
                if (read[i] != written[i]) {
                    EXPECT_TRUE(m.contains(u'"' + written[i] + u'"'))
                        << "line " << i + 1 << " read as " << read[i].toStdString() << ": "
                        << m.toStdString();
                }
            }
        }
    }
}

// The pick "WindowsLatin2" reads Windows Latin 1: a German Windows export reads as written
// without a word; a Central European one is read as picked, and the message shows each line the
// pick changes as Windows Latin 2 gives it.
TEST(ListTextCases, TheWindowsLatin2PickReadsWindowsLatin1)
{
    const QString german = QString::fromUtf8(
        "Gy;1;K;Deutsch 1;Frau Müller;4;Mo 1/2\nAdèle, Jörg;8a (Zz)\nMuñoz, Inês;8a (Zz)\n");
    const PickedEncoding::Text t =
        PickedEncoding::decode(Encodings::encode(german, kWin), QStringLiteral("WindowsLatin2"));
    EXPECT_EQ(t.kind, PickedEncoding::Text::Kind::Picked);
    EXPECT_EQ(t.codec, kWin);
    EXPECT_EQ(t.text, german);
    EXPECT_EQ(t.message(QStringLiteral("081-K Deu 1 (Xy).txt"), QStringLiteral("WindowsLatin2")), QString());

    const QByteArray central = Encodings::encode(QString::fromUtf8(
        "Gy;1;K;Deutsch 1;Frau Müller;4;Mo 1/2\nDvořák, Jiří;8a (Zz)\nWałęsa, Łucja;8a (Zz)\n"), kCentral);
    const PickedEncoding::Text c = PickedEncoding::decode(central, QStringLiteral("WindowsLatin2"));
    EXPECT_EQ(c.kind, PickedEncoding::Text::Kind::Picked);
    EXPECT_EQ(c.text, QString::fromUtf8(
        "Gy;1;K;Deutsch 1;Frau Müller;4;Mo 1/2\nDvoøák, Jiøí;8a (Zz)\nWa³êsa, £ucja;8a (Zz)\n"));
    EXPECT_EQ(c.message(QStringLiteral("081-K Deu 1 (Xy).txt"), QStringLiteral("WindowsLatin2")),
        QString::fromUtf8(
            "Die Datei \"081-K Deu 1 (Xy).txt\" wurde wie gewählt als Windows Latin 1 gelesen, als "
            "Windows Latin 2 (mitteleuropäisch) gelesen passen ihre Zeichen aber deutlich besser. "
            "Als Windows Latin 1 heißt Zeile 2 \"Dvoøák, Jiøí;8a (Zz)\", als Windows Latin 2 "
            "(mitteleuropäisch) hieße sie \"Dvořák, Jiří;8a (Zz)\". Zeile 3 heißt \"Wa³êsa, "
            "£ucja;8a (Zz)\", als Windows Latin 2 (mitteleuropäisch) hieße sie \"Wałęsa, Łucja;8a "
            "(Zz)\". Bitte prüfen Sie die gewählte Codierung."));
}

// A UTF-8 list with a Greek letter is read as UTF-8 under the pick "MacRoman" and says so.
TEST(ListTextCases, AUtf8ListWithAGreekLetterUnderMacRomanIsReadAsUtf8)
{
    for (const char* text : {"Müller, Jörg;Physik: Δt = 2 s\n", "Thema: Δx und Δy\n"}) {
        SCOPED_TRACE(text);
        const PickedEncoding::Text t = PickedEncoding::decode(QByteArray(text), QStringLiteral("MacRoman"));
        EXPECT_EQ(t.kind, PickedEncoding::Text::Kind::Utf8);
        EXPECT_EQ(t.text, QString::fromUtf8(text));
        EXPECT_TRUE(t.message(QStringLiteral("a.txt"), QStringLiteral("MacRoman"))
                        .startsWith(QStringLiteral("Die Datei \"a.txt\" ist in UTF-8 geschrieben und "
                                                   "wurde als UTF-8 gelesen, nicht wie gewählt als "
                                                   "Mac Roman.")));
    }
}

// A UTF-8 list whose fields hold signs a code page gives (units, marks of measure) reads as
// written without a word; one whose field holds a letter no code page gives beside Latin ones
// still names it.
TEST(ListTextCases, Utf8SignsOfACodePageReadAsWrittenWithoutAWord)
{
    const struct {
        const char* text;
        bool told;
    } cases[] = {
        {"Physik;Fläche 4 m²;Maß 3×4 cm;µ-Wert ±2\nMüller, Jörg;8a\n", false},
        {"Chemie;Ausbeute ½ bis ¾;© Verlag;Temperatur 20 °C\n", false},
        {"Physik;Müller, Jörg: Δt = 2 s\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Encodings::ListText t = Encodings::decodeList(QByteArray(c.text));
        EXPECT_EQ(t.kind, Encodings::ListText::Kind::Utf8);
        EXPECT_EQ(t.text, QString::fromUtf8(c.text));
        EXPECT_EQ(!t.message().isEmpty(), c.told) << t.message().toStdString();
    }
}
