// The list-text rule on the 8-bit texts lists come in: each written in one encoding reads back
// its exact letters, and the message names the file, the whole first field, the bytes no
// letter stands for and the line another reading would change.
#include "platform/Encodings.h"

#include <gtest/gtest.h>

namespace {

const QString kWin = QStringLiteral("windows-1252");
const QString kMac = QStringLiteral("macintosh");
const QString kCentral = QStringLiteral("windows-1250");

} // namespace

// One table for the rule: the text, the encoding it is written in, the encoding read.
TEST(ListTextRule, EveryEncodingReadsBackItsLetters)
{
    struct Case {
        const char* what;
        QString text;
        QString written;
        QString read;
    } cases[] = {
        {"German, Windows Latin 1",
         QString::fromUtf8("Frau Müller – Kl. 8\nMüller, Jörg;Straße;Äbel;Özil;Übel\n"), kWin, kWin},
        {"German, Mac Roman", QString::fromUtf8("Frau Müller – Kl. 8\nMüller, Jörg\n"), kMac, kMac},
        {"German names alone, Mac Roman", QString::fromUtf8("Müller, Jörg\n"), kMac, kMac},
        {"German capitals, Mac Roman", QString::fromUtf8("Äbel;Özil;Übel;Weiß\n"), kMac, kMac},
        {"assessment text, Mac Roman",
         QString::fromUtf8("Gut gelöst – aber Maßeinheit fehlt."), kMac, kMac},
        {"German with – „ “ … €, Mac Roman",
         QString::fromUtf8("Gut gelöst – aber „Maßeinheit“ fehlt… Preis: 5 €\n"), kMac, kMac},
        {"ß alone, Mac Roman", QString::fromUtf8("Straße;Maß;Fuß\n"), kMac, kMac},
        {"Windows punctuation without umlauts",
         QString::fromUtf8("Test „Bruch“ – 5 €\n"), kWin, kWin},
        {"Windows quotes and ellipsis", QString::fromUtf8("„Gut“ … 12 ‰\n"), kWin, kWin},
        {"Czech, Windows Latin 2",
         QString::fromUtf8("Dvořák, Šťastný;Čech;Řehoř;Růžička;Kubíček;Věra Tůmová\n"), kCentral,
         kCentral},
        {"Czech without ť, Windows Latin 2", QString::fromUtf8("Dvořák, Antonín;Kučera\n"),
         kCentral, kCentral},
        {"Polish, Windows Latin 2",
         QString::fromUtf8("Wałęsa, Łucja;Świątek;Żółć;Gęś;Ćma;Nowiński;Źdźbło\n"), kCentral,
         kCentral},
        {"Polish ł and ż only, Windows Latin 2", QString::fromUtf8("Michał Możdżeń\n"), kCentral,
         kCentral},
        // the German letters are the same bytes in both Windows code pages
        {"German, Windows Latin 2",
         QString::fromUtf8("Frau Müller – Kl. 8\nMüller, Jörg;Straße;Äbel\n"), kCentral, kWin},
        {"French names, Windows Latin 1", QString::fromUtf8("Hélène;Michèle;Müller, René\n"), kWin,
         kWin},
        // ß before a quote, an ellipsis or an apostrophe is a valid UTF-8 pair (DF 93 ...)
        {"ß before a quote, Windows Latin 1", QString::fromUtf8("Aufgabe 2;„Maß“;4\n"), kWin, kWin},
        {"ß before a quote alone, Windows Latin 1", QString::fromUtf8("„Maß“"), kWin, kWin},
        {"the pair is all the file holds beyond ASCII", QString::fromUtf8("Maß“\n"), kWin, kWin},
        {"ß before an ellipsis and an apostrophe", QString::fromUtf8("Fuß… und Maß’ dazu\n"), kWin,
         kWin},
        // “Ü is D2 86 in Mac Roman
        {"quote before Ü, Mac Roman", QString::fromUtf8("Test “Übung” 3\n"), kMac, kMac},
        {"quote before Ü alone, Mac Roman", QString::fromUtf8("“Übung”"), kMac, kMac},
        // short texts whose letters fit in two code pages: the usual letters win
        {"Věra alone, Windows Latin 2", QString::fromUtf8("Věra"), kCentral, kCentral},
        // ßą is DF B9 in Windows Latin 2, in UTF-8 a sign of NKo
        {"ß before ą alone, Windows Latin 2", QString::fromUtf8("Kßą"), kCentral, kCentral},
        {"quotes around a word alone, Windows Latin 1", QString::fromUtf8("„Bruchrechnung“"), kWin,
         kWin},
        // Mac Roman » « … and the no-break space (C8 C7 C9 CA) before Ä Ö Ü ü are valid UTF-8
        // pairs, letters of Latin Extended-B and IPA (»Ä is Ȁ)
        {"Mac punctuation before letters in a test list",
         QString::fromUtf8("Aufgaben;»Ärger«;»Übung«;…über\n"), kMac, kMac},
        {"Mac guillemets around a topic", QString::fromUtf8("Thema;»Über Lyrik«\n"), kMac, kMac},
        {"« before Ö, Mac Roman", QString::fromUtf8("«Öl» und Fett\n"), kMac, kMac},
        {"no-break space before Ö with other Mac letters",
         QString::fromUtf8("Herr\u00A0Özdemir;Jörg\n"), kMac, kMac},
        {"no-break space before Ö alone, Mac Roman", QString::fromUtf8("Herr\u00A0Özdemir"), kMac,
         kMac},
        {"ellipsis before ü alone, Mac Roman", QString::fromUtf8("…über"), kMac, kMac},
        {"« before Ö alone, Mac Roman", QString::fromUtf8("«Öl"), kMac, kMac},
        {"» before Ä alone, Mac Roman", QString::fromUtf8("»Ärger"), kMac, kMac},
        // íšť (ED 9A 9D) is UTF-8 Hangul, óąłą (F3 B9 B3 B9) a private-use character
        {"píšťalka alone, Windows Latin 2", QString::fromUtf8("píšťalka"), kCentral, kCentral},
        {"Móąłą alone, Windows Latin 2", QString::fromUtf8("Móąłą"), kCentral, kCentral},
        // a lone letter of the other Windows code page: č is è, ű is û in Windows Latin 1
        {"German list with Nováček, Windows Latin 2",
         QString::fromUtf8("Müller, Jörg;8a\nNováček, Jan;8a\nWeiß, Lea;8a\n"), kCentral, kCentral},
        {"German list with Ščerbák, Windows Latin 2",
         QString::fromUtf8("Müller, Jörg;8a\nŠčerbák, Ivan;8a\n"), kCentral, kCentral},
        {"German list with Szűcs, Windows Latin 2",
         QString::fromUtf8("Müller, Jörg;8a\nSzűcs, Anna;8a\n"), kCentral, kCentral},
        // Ü’ are ‹í in Mac Roman
        {"apostrophe inside a word, Windows Latin 1", QString::fromUtf8("Übung’s"), kWin, kWin},
        // á» before a no-break space (E1 BB A0) is Ỡ, á»… is ễ, áąž is Ṟ: letters of Latin
        // Extended Additional
        {"á» before a no-break space in a Czech list, Windows Latin 2",
         QString::fromUtf8("Kubíček, Jan;Nová»\u00A0řada\n"), kCentral, kCentral},
        {"á» before a no-break space alone, Windows Latin 2",
         QString::fromUtf8("Nová»\u00A0Zeit"), kCentral, kWin},
        {"á»… in a German list, Windows Latin 1",
         QString::fromUtf8("Müller, Jörg;Olá»… ja\n"), kWin, kWin},
        {"á»· between letters in a German list, Windows Latin 1",
         QString::fromUtf8("Müller, Jörg;bá»·a\n"), kWin, kWin},
        // a no-break space before ° (CA A1) is ʡ in UTF-8, a letter no list holds
        {"no-break space before °, Mac Roman", QString::fromUtf8("20\u00A0°C"), kMac, kMac},
        {"no-break space before ° between letters, Mac Roman", QString::fromUtf8("Grad\u00A0°ab"),
         kMac, kMac},
        {"áąž in a Czech list, Windows Latin 2",
         QString::fromUtf8("Kubíček, Jan;Nováąžek\n"), kCentral, kCentral},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray bytes = Encodings::encode(c.text, c.written);
        ASSERT_EQ(Encodings::decode(bytes, c.written), c.text);
        const Encodings::ListText t = Encodings::decodeList(bytes);
        EXPECT_EQ(t.kind, Encodings::ListText::Kind::Latin1);
        EXPECT_EQ(t.text, c.text);
        EXPECT_EQ(t.encoding, c.read);
        EXPECT_FALSE(t.partly);
        EXPECT_TRUE(t.unmapped.isEmpty());
        // the message shows the line in another reading
        EXPECT_NE(t.otherLine, 0);
        EXPECT_NE(t.lineAsOther, t.lineAsRead);
        // the text read, written as UTF-8, reads back the same
        EXPECT_EQ(Encodings::decodeList(c.text.toUtf8()).text, c.text);
    }
}

// A UTF-8 sequence in a file that is not all UTF-8 is kept where the file mixes the two (a
// UTF-8 file with a stray byte), and read 8-bit where its bytes fit better; the message names
// what was read either way.
TEST(ListTextRule, AUtf8SequenceIsKeptOnlyWhereTheFileMixes)
{
    const struct {
        const char* what;
        QByteArray bytes;
        QString text;
        bool partly;
    } cases[] = {
        {"UTF-8 letters and one stray byte", "M\xC3\xBCller, J\xC3\xB6rg;Stra\xDF" "e\n",
         QString::fromUtf8("Müller, Jörg;Straße\n"), true},
        {"UTF-8 quotes and a stray ellipsis", "\xE2\x80\x9EGut\xE2\x80\x9C \x85 sch\xC3\xB6n",
         QString::fromUtf8("„Gut“ … schön"), true},
        {"NKo letter between Latin letters loses to ß“", "\x84Ma\xDF\x93 und M\xFCller",
         QString::fromUtf8("„Maß“ und Müller"), false},
        {"Cyrillic letter between Latin letters loses to –Ü, Mac Roman", "Test\xD0\x86" "bung M\x8Ar",
         QString::fromUtf8("Test–Übung Mär"), false},
        // Ş (C5 9E) and a stray č in one word: the UTF-8 letter fits clearly better than Ĺž
        {"Ş and a stray byte in one word", "\xC5\x9E" "i\xE8" "ka", QString::fromUtf8("Şička"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Encodings::ListText t = Encodings::decodeList(c.bytes);
        EXPECT_EQ(t.kind, Encodings::ListText::Kind::Latin1);
        EXPECT_EQ(t.text, c.text);
        EXPECT_EQ(t.partly, c.partly);
        const QString m = t.message();
        EXPECT_EQ(m.contains(QStringLiteral("alles andere als UTF-8")), c.partly) << m.toStdString();
    }
    // bytes that are all UTF-8 but fit far better as Windows Latin 1: the UTF-8 reading shown
    const Encodings::ListText pair = Encodings::decodeList("Ma\xDF\x93");
    EXPECT_EQ(pair.text, QString::fromUtf8("Maß“"));
    EXPECT_EQ(pair.otherEncoding, QStringLiteral("UTF-8"));
    EXPECT_TRUE(pair.message().contains(QString::fromUtf8(
        "Als UTF-8 gelesen hieße Zeile 1 \"Ma\u07D3\" statt \"Maß“\".")))
        << pair.message().toStdString();
    // and UTF-8 that reads as letters stays UTF-8, in any script
    for (const char* utf8 : {"M\xC3\xBCller", "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD\xD0\xBE\xD0\xB2",
                             "\xE7\x8E\x8B \xE5\xB0\x8F", "Mu\xCC\x88ller", "\xC8\x98tefan",
                             "Zo\xC3\xAB", "5 \xE2\x82\xAC", "\xCE\xB1-Wert", "M\xC3\x9CLLER",
                             "\xCE\x94t = 5 s", "a\xD1\x8A\xCE\x94", "Nguy\xE1\xBB\x85n Th\xE1\xBB\x8B",
                             "Ph\xE1\xBA\xA1m", "NGUY\xE1\xBB\x84N", "STRA\xE1\xBA\x9E" "E",
                             // a lone letter of Latin Extended Additional in a field
                             "x;\xE1\xB8\xA5;y", "M\xC3\xBCller;\xE1\xBB\x8A"}) {
        SCOPED_TRACE(utf8);
        const Encodings::ListText t = Encodings::decodeList(utf8);
        EXPECT_EQ(t.kind, Encodings::ListText::Kind::Utf8);
        EXPECT_EQ(t.text, QString::fromUtf8(utf8));
    }
}

// What the program writes is UTF-8 of a text it read, in 8 bits or partly so: it reads back
// as written, however odd its characters stand.
TEST(ListTextRule, TextWrittenAsUtf8ReadsBackAsWritten)
{
    for (const char* bytes : {"8\xB7k 1;Her\xD2r", "Deutsch 12Her\xD3r Xyz", "\x84Ma\xDF\x93 und M\xFCller",
             "Test\xD0\x86" "bung M\x8Ar", "\xB9\xA5\xAA\xD7 \x80 \xA9x"}) {
        SCOPED_TRACE(bytes);
        const QString read = Encodings::decodeList(bytes).text;
        const Encodings::ListText back = Encodings::decodeList(read.toUtf8());
        EXPECT_EQ(back.kind, Encodings::ListText::Kind::Utf8);
        EXPECT_EQ(back.text, read);
    }
    // a field written alone that holds, beyond ASCII, only what no code page gives
    for (const char* utf8 : {"C\xEF\xBB\xBF" "Bewertungseckpunkt10", "\xC4\x9E" "ul"}) {
        SCOPED_TRACE(utf8);
        const Encodings::ListText back = Encodings::decodeList(utf8);
        EXPECT_EQ(back.kind, Encodings::ListText::Kind::Utf8);
        EXPECT_EQ(back.text, QString::fromUtf8(utf8));
    }
}

// A field the program writes alone in UTF-8 reads back as read, wherever the file it was read
// from kept a letter of another script beside a Latin letter: such a letter is either read in
// the file's code page or stays where no code page reads its bytes as a letter beside
// punctuation (Δt).
TEST(ListTextRule, AFieldWrittenAloneReadsBackAsRead)
{
    const struct {
        const char* what;
        QByteArray bytes;
        QString lastField;
        Encodings::ListText::Kind kind;
    } cases[] = {
        {"Windows Latin 2 with UTF-8 letters, an Arabic ligature after C",
         "xz\xC3\xD2\xCA" "Be\xC4\x9E\xBD\xBD\xBD\xBD\xBD\xBD\xBD\xBF" "B\x7F\xC2" "eer\xC4\x9E\x9D\x9C"
         "\xD4\x9E\x9D\x9C\xC4" "2e3\xBC\xB3\xBC\xBC;C\xEF\xBB\xBC;",
         QString::fromUtf8("CÔªº"), Encodings::ListText::Kind::Latin1},
        {"all UTF-8 with Ğ, an Arabic ligature after C", "\xC4\x9E;C\xEF\xBB\xBC",
         QString::fromUtf8("Cï»¼"), Encodings::ListText::Kind::Latin1},
        {"all UTF-8 with ä, a Greek letter before a Latin one", "Fl\xC3\xA4" "che \xCE\x94t;\xCE\x94t = 5 s",
         QString::fromUtf8("Δt = 5 s"), Encodings::ListText::Kind::Utf8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Encodings::ListText t = Encodings::decodeList(c.bytes);
        EXPECT_EQ(t.kind, c.kind);
        const QStringList fields = t.text.split(u';', Qt::SkipEmptyParts);
        ASSERT_FALSE(fields.isEmpty());
        EXPECT_EQ(fields.last(), c.lastField);
        for (const QString& field : fields) {
            SCOPED_TRACE(field.toStdString());
            const Encodings::ListText back = Encodings::decodeList(
                (QStringLiteral("Bewertungseckpunkte T;") + field + QStringLiteral(";;\n")).toUtf8());
            EXPECT_EQ(back.kind, Encodings::ListText::Kind::Utf8);
            EXPECT_EQ(back.text.section(u';', 1, 1), field);
        }
    }
}

// A byte the encoding read leaves unmapped is "?" and named, never a control character.
TEST(ListTextRule, NoControlCharacterEntersTheText)
{
    const QByteArray cases[] = {
        "\x80 und \x81 f\xFCr", "Stra\xDF" "e \x90\x81\n\x8D\x8F\x9D", "M\xFCller\x9D",
        "\x9D", "a\x81" "b;\xC3\x84" "bel",
    };
    for (const QByteArray& b : cases) {
        SCOPED_TRACE(b.toHex().constData());
        const Encodings::ListText t = Encodings::decodeList(b);
        for (const QChar c : t.text)
            EXPECT_FALSE(c.unicode() >= 0x80 && c.unicode() < 0xA0) << int(c.unicode());
        EXPECT_FALSE(t.text.contains(QChar(0xFFFD)));
        EXPECT_EQ(t.text.count(u'?'), t.unmapped.size());
    }
    const Encodings::ListText t = Encodings::decodeList("\x80 und \x81 f\xFCr");
    EXPECT_EQ(t.text, QString::fromUtf8("€ und ? für"));
    EXPECT_EQ(t.unmapped, QByteArray("\x81"));
    EXPECT_TRUE(t.message().contains(QString::fromUtf8(
        "Das Byte 0x81 (Zeile 1) steht in Windows Latin 1 für kein Zeichen und wurde als \"?\" "
        "gelesen.")))
        << t.message().toStdString();
    // a C1 control character the UTF-8 holds is named too
    const Encodings::ListText utf8 = Encodings::decodeList("S\xC2\x9D" "astn\xC3\xBD");
    EXPECT_EQ(utf8.kind, Encodings::ListText::Kind::Utf8);
    EXPECT_EQ(utf8.text, QStringLiteral("S?astn\u00FD"));
    EXPECT_EQ(utf8.message(QStringLiteral("a.txt")),
        QStringLiteral("Die Datei \"a.txt\" enthält in Zeile 1 Steuerzeichen (U+009D), die als \"?\" "
                       "gelesen wurden."));
    // Šťastný in Windows Latin 2: ť is a byte Windows Latin 1 leaves unmapped
    const Encodings::ListText czech = Encodings::decodeList("\x8A\x9D" "astn\xFD, Jan");
    EXPECT_EQ(czech.text, QString::fromUtf8("Šťastný, Jan"));
    EXPECT_EQ(czech.encoding, kCentral);
}

// Every C1 control character, whether the UTF-8 of a list holds it or a text already decoded
// does, is "?" and named with its line; the characters either side of the range stay.
TEST(ListTextRule, EachC1ControlCharacterIsAQuestionMarkNamedWithItsLine)
{
    for (char16_t c = 0x7E; c <= 0xA1; ++c) {
        const bool control = c >= 0x80 && c <= 0x9F;
        const QString head = QStringLiteral("Kopf\r\nA;B\nBerg,");
        const QString text = head + QChar(c) + u'x';
        const QString expected = head + (control ? QChar(u'?') : QChar(c)) + u'x';
        SCOPED_TRACE(int(c));
        for (const Encodings::ListText& t :
            {Encodings::decodeList(text.toUtf8()), Encodings::withControlsNamed(text)}) {
            EXPECT_EQ(t.kind, Encodings::ListText::Kind::Utf8);
            EXPECT_EQ(t.text, expected);
            EXPECT_EQ(t.unmapped, control ? QByteArray(1, char(c)) : QByteArray());
            EXPECT_EQ(t.unmappedLines, control ? QList<int>{3} : QList<int>{});
            EXPECT_EQ(t.message().isEmpty(), !control);
        }
    }
}

TEST(ListTextRule, EveryLeadingByteOrderMarkIsDropped)
{
    for (const QByteArray& tail : {QByteArray("StS;M\xFCller"), QByteArray("StS;M\xC3\xBCller")}) {
        SCOPED_TRACE(tail.toHex().constData());
        EXPECT_EQ(Encodings::decodeList("\xEF\xBB\xBF\xEF\xBB\xBF" + tail).text,
            QString::fromUtf8("StS;Müller"));
        EXPECT_EQ(Encodings::decodeList("\xEF\xBB\xBF" + tail).text, QString::fromUtf8("StS;Müller"));
    }
}

// The message shows the whole first field read, and the first line the next likeliest
// reading gives other letters, both ways.
TEST(ListTextRule, MessageShowsTheWholeFieldAndTheLineAnotherReadingChanges)
{
    const QByteArray czech = Encodings::encode(
        QString::fromUtf8("Klasse 8b\nSchüler Dvořák;2\n"), kCentral);
    const Encodings::ListText t = Encodings::decodeList(czech);
    const QString m = t.message();
    EXPECT_TRUE(m.contains(QString::fromUtf8("Der erste so gelesene Name ist \"Schüler Dvořák\"")))
        << m.toStdString();
    EXPECT_EQ(t.otherEncoding, kWin);
    EXPECT_EQ(t.otherLine, 2);
    EXPECT_TRUE(m.contains(QString::fromUtf8(
        "Als Windows Latin 1 gelesen hieße Zeile 2 \"Schüler Dvoøák;2\" statt \"Schüler Dvořák;2\".")))
        << m.toStdString();

    // a long field is shown around its letter, not cut at a blank
    const Encodings::ListText longField = Encodings::decodeList(
        "Das war eine sehr gute Arbeit, sch\xF6n gel\xF6st und sauber aufgeschrieben.");
    EXPECT_EQ(longField.firstName,
        QString::fromUtf8("Das war eine sehr gute Arbeit, schön gelöst und sauber aufgeschrieben."));
    const Encodings::ListText huge = Encodings::decodeList(QByteArray(200, 'a') + "\xF6" + QByteArray(200, 'b'));
    EXPECT_LE(huge.firstName.size(), 82);
    EXPECT_TRUE(huge.firstName.contains(QString::fromUtf8("aö")));
}

// A reader that does not save the list says so, and the message names its file; a list read
// after it in the same scope is not named by it.
TEST(ListTextRule, TheSourceNamesTheFileAndWhetherItIsSaved)
{
    const QByteArray b = "Frau M\xFCller;1\n";
    {
        const Encodings::ListSource from(QStringLiteral("H-07 Bio.txt"),
            Encodings::ListSource::Use::ReadOnly);
        {
            const Encodings::ListSource inner(QStringLiteral("b.txt"), Encodings::ListSource::Use::Saved);
            const QString m = Encodings::decodeList(b).message();
            EXPECT_TRUE(m.contains(QStringLiteral("\"b.txt\""))) << m.toStdString();
            EXPECT_TRUE(m.contains(QString::fromUtf8("beim nächsten Sichern")));
        }
        const QString m = Encodings::decodeList(b).message();
        EXPECT_TRUE(m.startsWith(QStringLiteral("Die Datei \"H-07 Bio.txt\" ist nicht in UTF-8")))
            << m.toStdString();
        EXPECT_FALSE(m.contains(QStringLiteral("Sichern"))) << m.toStdString();
        EXPECT_TRUE(m.contains(QString::fromUtf8("bitte prüfen Sie, ob er stimmt.")));
        const QString later = Encodings::decodeList(b).message();
        EXPECT_TRUE(later.startsWith(QStringLiteral("Die Datei ist nicht in UTF-8"))) << later.toStdString();
        EXPECT_TRUE(later.contains(QString::fromUtf8("beim nächsten Sichern wird sie in UTF-8 geschrieben.")));
    }
    EXPECT_TRUE(Encodings::decodeList(b).message().startsWith(QStringLiteral("Die Datei ist nicht")));
}

// A CR LF pair whose CR ends a block of ASCII bytes is one line end.
TEST(ListTextRule, ACrLfPairAcrossTheEndOfAnAsciiBlockIsOneLineEnd)
{
    for (const int before : {62, 63, 64, 127}) {
        SCOPED_TRACE(before);
        const QByteArray bytes = QByteArray(before, 'a') + "\r\nM\xFC" "ller\r\nx\xFC";
        const Encodings::ListText t = Encodings::decodeList(bytes);
        EXPECT_EQ(t.lines, (QList<int>{2, 3}));
        EXPECT_EQ(t.text, QString(before, u'a') + QString::fromUtf8("\r\nMüller\r\nxü"));
    }
}

// Line numbers through long texts with every kind of line end: each byte that is no UTF-8
// and each control character is named in the line it stands in, wherever the line ends fall.
// Letters that are no UTF-8 with unmapped bytes, with control characters in UTF-8, and all
// in UTF-8.
TEST(ListTextRule, LinesAreCountedThroughLongTextsWithAnyLineEnd)
{
    const char* const ends[] = {"\n", "\r\n", "\r"};
    enum Form { Unmapped, Utf8Controls, AllUtf8 };
    for (const Form form : {Unmapped, Utf8Controls, AllUtf8}) {
        SCOPED_TRACE(int(form));
        QByteArray bytes;
        QString expected;
        QList<int> foreignLines, controlLines;
        unsigned seed = 7;
        const auto next = [&seed](unsigned n) {
            seed = seed * 1103515245u + 12345u;
            return (seed >> 16) % n;
        };
        for (int line = 1; line <= 120; ++line) {
            const int length = int(next(150));
            for (int k = 0; k < length; ++k) {
                bytes += char('a' + k % 26);
                expected += QChar(u'a' + k % 26);
            }
            switch (next(5)) {
            case 0: // letters that are no UTF-8, between letters
                bytes += form == AllUtf8 ? "M\xC3\xBCller" : "M\xFCller";
                if (form != AllUtf8)
                    foreignLines << line;
                expected += QString::fromUtf8("Müller");
                break;
            case 1: // a control character (the letters make Windows Latin 1 the likeliest)
                if (form == Unmapped) {
                    bytes += "M\xFCller M\xFCller x\x81y";
                    expected += QString::fromUtf8("Müller Müller ");
                    foreignLines << line;
                } else {
                    bytes += "x\xC2\x9Dy";
                }
                expected += QStringLiteral("x?y");
                controlLines << line;
                break;
            default:
                break;
            }
            const char* end = ends[next(3)];
            bytes += end;
            expected += QString::fromLatin1(end);
        }
        ASSERT_FALSE(controlLines.isEmpty());
        const Encodings::ListText t = Encodings::decodeList(bytes);
        EXPECT_EQ(t.kind,
            form == AllUtf8 ? Encodings::ListText::Kind::Utf8 : Encodings::ListText::Kind::Latin1);
        EXPECT_EQ(t.text, expected);
        EXPECT_EQ(t.lines, foreignLines);
        EXPECT_EQ(t.unmappedLines, controlLines);
        EXPECT_EQ(t.unmapped.size(), t.text.count(u'?'));
    }
}


// Bytes all UTF-8 whose UTF-8 reading stands a letter of another script beside a Latin letter,
// or a Latin letter whose bytes read in a code page as punctuation before a letter, and no
// 8-bit reading fits clearly better: read as UTF-8, and the message shows the line as the
// code page that reads it best gives it.
TEST(ListTextRule, AReadingLeftOpenShowsTheLineAsTheOtherReadingGivesIt)
{
    const struct {
        const char* what;
        QByteArray bytes;
        QString text;
        const char* other; // "Als … gelesen hieße Zeile …"
    } cases[] = {
        // ß„ (DF 84) is a letter of NKo in UTF-8, beside ü whose bytes no code page reads well
        {"NKo letter beside a Latin one, or Windows Latin 1 ß„", "\xC3\xBC;a\xDF\x84\xC3\xBC;",
         QString::fromUtf8("ü;a\u07C4ü;"), "Ganz als Windows Latin 1 gelesen hieße Zeile 1 \"Ã¼;aß„Ã¼;\""},
        // Äľ (C4 BE) is UTF-8 ľ, ß” (DF 94) a letter of NKo
        {"NKo letter beside ľ, or Windows Latin 2 Äľß”", "\xC4\xBE\xDF\x94 Cd",
         QString::fromUtf8("ľ\u07D4 Cd"),
         "Als Windows Latin 2 (mitteleuropäisch) gelesen hieße Zeile 1 \"Äľß” Cd\" statt \"ľ\u07D4 Cd\"."},
        // Ṟ after a small letter is Windows Latin 2 "áąž" (E1 B9 9E): neither fits
        {"Ṟ after a small letter, or Windows Latin 2 áąž", "Nov\xE1\xB9\x9E" "ek",
         QString::fromUtf8("NovṞek"),
         "als Windows Latin 2 (mitteleuropäisch) gelesen hieße Zeile 1 \"Nováąžek\""},
        {"Greek Δ beside a Latin letter", "Fl\xC3\xA4" "che\n\xCE\x94t = 5 s",
         QString::fromUtf8("Fläche\nΔt = 5 s"), "gelesen hieße Zeile 2 \""},
        {"Cyrillic ъ beside a Latin letter", "a\xD1\x8A\xCE\x94", QString::fromUtf8("aъΔ"),
         "gelesen hieße Zeile 1 \""},
        {"Vietnamese ễ, or Windows Latin 1 á»…", "Ol\xE1\xBB\x85 ja", QString::fromUtf8("Olễ ja"),
         "Als Windows Latin 1 gelesen hieße Zeile 1 \"Olá»… ja\" statt \"Olễ ja\"."},
        // ꞗ (EA 9E 97), a letter of Latin Extended-D no name is written with, is Mac Roman Íûó
        {"a letter of Latin Extended-D alone, or Mac Roman Íûó", "\xEA\x9E\x97", QString::fromUtf8("ꞗ"),
         "Als Mac Roman gelesen hieße Zeile 1 \"Íûó\" statt \"ꞗ\"."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Encodings::ListText t = Encodings::decodeList(c.bytes);
        EXPECT_EQ(t.kind, Encodings::ListText::Kind::Utf8);
        EXPECT_EQ(t.text, c.text);
        const QString m = t.message(QStringLiteral("a.txt"));
        EXPECT_TRUE(m.startsWith(QStringLiteral("Die Datei \"a.txt\" wurde als UTF-8 gelesen.")))
            << m.toStdString();
        EXPECT_TRUE(m.contains(QString::fromUtf8(c.other))) << m.toStdString();
    }
    // letters of another script among their own, and Latin letters a code page gives, need no word
    for (const char* utf8 : {"\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD\xD0\xBE\xD0\xB2", "\xC8\x98tefan", "\xC8\x9A" "ara",
             "M\xC3\xBCller", "\xC4\x9E" "ul", "\xE7\x8E\x8B \xE5\xB0\x8F", "Ph\xE1\xBA\xA1m"}) {
        SCOPED_TRACE(utf8);
        EXPECT_TRUE(Encodings::decodeList(utf8).message().isEmpty());
    }
}

// Bytes read wholly in one 8-bit encoding: which other reading fits them better, if any, and the
// first line they differ in, both ways. The picked reading keeps a tie, and bytes no 8-bit
// reading is asked of (ASCII, a NUL byte, a pick that is no 8-bit encoding) name none.
TEST(ListTextRule, TheBetterReadingOfBytesReadInOneEightBitEncoding)
{
    const QString german = QString::fromUtf8("Gy;2;Klasse 8;Frau Öhm\nMüller, Jörg;8a\n");
    const QString czech = QString::fromUtf8("Gy;2;Klasse 8;Frau Nováková\nDvořák, Jiří;8a\n");
    const struct {
        const char* what;
        QByteArray bytes;
        QString picked;
        QString better; // "": none
        int line;
        const char* asPicked;
        const char* asBetter;
    } cases[] = {
        // each reading wins where it fits
        {"Windows Latin 1 as Mac Roman", Encodings::encode(german, kWin), kMac, kWin, 1,
         "Gy;2;Klasse 8;Frau ÷hm", "Gy;2;Klasse 8;Frau Öhm"},
        {"Mac Roman as Windows Latin 2", Encodings::encode(german, kMac), kCentral, kMac, 1,
         "Gy;2;Klasse 8;Frau …hm", "Gy;2;Klasse 8;Frau Öhm"},
        {"Windows Latin 2 as Mac Roman", Encodings::encode(czech, kCentral), kMac, kCentral, 1,
         "Gy;2;Klasse 8;Frau Nov·kov·", "Gy;2;Klasse 8;Frau Nováková"},
        {"Windows Latin 2 as Windows Latin 1", Encodings::encode(czech, kCentral), kWin, kCentral,
         2, "Dvoøák, Jiøí;8a", "Dvořák, Jiří;8a"},
        {"UTF-8 with a stray byte as Windows Latin 2", "Gy;2\nM\xC3\xBCller, J\xF6rg;8a\n",
         kCentral, "UTF-8", 2, "MĂĽller, Jörg;8a", "Müller, Jörg;8a"},
        // the picked reading fits best
        {"Mac Roman as picked", Encodings::encode(german, kMac), kMac, "", 0, "", ""},
        {"Windows Latin 2 as picked", Encodings::encode(czech, kCentral), kCentral, "", 0, "", ""},
        // a tie keeps the pick: the German letters are the same in both Windows code pages
        {"German Windows bytes as Windows Latin 2", Encodings::encode(german, kWin), kCentral, "",
         0, "", ""},
        {"German Windows bytes as Windows Latin 1", Encodings::encode(german, kWin), kWin, "", 0,
         "", ""},
        // ©koda, Škoda and ©koda under all three
        // the pick is kept, and a reading the file is read in without it is named
        {"Ma\xE8ka as Windows Latin 1", "Ma\xE8ka", kWin, kCentral, 1, "Maèka", "Mačka"},
        {"Ma\xE8ka as Windows Latin 2", "Ma\xE8ka", kCentral, "", 0, "", ""},
        {"se\xF1or as Windows Latin 1", "se\xF1or", kWin, "", 0, "", ""},
        {"se\xF1or as Windows Latin 2", "se\xF1or", kCentral, kWin, 1, "seńor", "señor"},
        {"\xA9koda as Windows Latin 1", "\xA9koda", kWin, "", 0, "", ""},
        {"\xA9koda as Windows Latin 2", "\xA9koda", kCentral, "", 0, "", ""},
        {"\xA9koda as Mac Roman", "\xA9koda", kMac, "", 0, "", ""},
        // the same bytes where one reading fits better than the pick
        {"Ma\xE8ka as Mac Roman", "Ma\xE8ka", kMac, kCentral, 1, "MaËka", "Mačka"},
        {"se\xF1or as Mac Roman", "se\xF1or", kMac, kWin, 1, "seÒor", "señor"},
        {"\x8A" "a as Windows Latin 1", "\x8A" "a", kWin, "", 0, "", ""},
        // nothing to weigh
        {"ASCII only", "Gy;2;Klasse 8\nMeyer, Jan;8a\n", kMac, "", 0, "", ""},
        {"a NUL byte", QByteArray("M\xFCller\0;8a\n", 11), kMac, "", 0, "", ""},
        {"a pick that is no 8-bit encoding", Encodings::encode(german, kWin), "UTF-8", "", 0, "",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Encodings::Mismatch m = Encodings::betterReading(c.bytes, c.picked);
        EXPECT_EQ(m.encoding, c.better);
        EXPECT_EQ(m.line, c.line);
        EXPECT_EQ(m.asPicked, QString::fromUtf8(c.asPicked));
        EXPECT_EQ(m.asBetter, QString::fromUtf8(c.asBetter));
    }
}

// Fields an 8-bit reading gave, written in UTF-8, read back as written: a file that is all UTF-8
// is read 8-bit only where it holds a character no code page gives.
TEST(ListTextRule, CodePageLettersWrittenInUtf8ReadBackAsWritten)
{
    const char* const lines[] = {
        "Bewertungseckpunkte T;-5;abc;1e30º8ng;n[2:120xz√“ BeĞΩΩΩΩΩΩΩøB\x7f¬eerĞùú;‘ûùúx;-5\n",
        "202024;GrˇˇˇˇˇˇˇˇœÕ İßTERN;3;6\n2025;osteˇrn;1;2\n",
        // a whole 8-bit reading would turn these fields too
        "Bewertungseckpunkte T;90;80x;-5;abc;1e30º8ng;n[2:120scsux8\n",
        "k 3;;50:5]0;;Grˇn;450:5]0;;Grˇn;Mo 1/2,Do 1-3\n",
    };
    for (const char* l : lines) {
        SCOPED_TRACE(l);
        const Encodings::ListText t = Encodings::decodeList(QByteArray(l));
        EXPECT_EQ(t.kind, Encodings::ListText::Kind::Utf8);
        EXPECT_EQ(t.text, QString::fromUtf8(l));
    }
}

// Every character a code page gives, written in UTF-8 in a word, between digits, twice or
// alone in a field of a line, reads back as written.
TEST(ListTextRule, EveryCodePageCharacterWrittenInUtf8ReadsBackAsWritten)
{
    const char* const around[] = {"Gr%1n", "1e30%18ng", "%1%1", "x;%1;y", "A%1b;M\u00fcller"};
    QStringList turned;
    for (const QString& page : {kWin, kMac, kCentral}) {
        for (int byte = 0x80; byte <= 0xFF; ++byte) {
            const QString c = Encodings::decode(QByteArray(1, char(byte)), page);
            if (c.size() != 1 || c[0].category() == QChar::Other_Control
                || c[0] == QChar::ReplacementCharacter)
                continue;
            for (const char* a : around) {
                const QString text = QString::fromUtf8(a).arg(c) + u'\n';
                const Encodings::ListText t = Encodings::decodeList(text.toUtf8());
                if (t.text != text && turned.size() < 20)
                    turned << text.trimmed() + QStringLiteral(" -> ") + t.text.trimmed();
            }
        }
    }
    EXPECT_EQ(turned, QStringList());
}
