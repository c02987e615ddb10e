/*
 * Pins down the text helpers and the decoding of list files with tables of inputs and expected
 * results. The first tests cover fields, positions and numbers read from text, above all what
 * comes back for empty, out-of-range and overflowing input. The later ones feed raw bytes to
 * Encodings::decodeList() and check the decoded text, the encoding chosen, the lines concerned and
 * the message for the user. Each table row stands alone, and the failure output names the row.
 */
#include "platform/TextFuncs.h"
#include "platform/Encodings.h"

#include <cmath>
#include <limits>

#include "support/QtPrinters.h"
#include <gtest/gtest.h>

using namespace tk;

// Fields count from 1, and a number below 1 or past the last field reads as empty. The separator
// is matched without regard to case, so "xx" splits "aXXbXXc". An empty separator splits nothing:
// the whole text is field 1 and field 2 is empty.
TEST(TextFuncs, NthFieldTable)
{
    struct Case { const char* s; const char* sep; int n; const char* want; };
    const Case cases[] = {
        {"a;b;c", ";", 1, "a"}, {"a;b;c", ";", 3, "c"}, {"a;b;c", ";", 4, ""},
        {"a;b;c", ";", 0, ""},  {"a;b;c", ";", -1, ""}, {";b", ";", 1, ""},
        {"a;;c", ";", 2, ""},   {"aXXbXXc", "xx", 2, "b"}, {"abc", "", 1, "abc"},
        {"abc", "", 2, ""},     {"", ";", 1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NthField(c.s, c.sep, c.n), QString(c.want)) << c.s << " " << c.n;
}

// The count is the number of separators plus one, so "a;b;" has three fields, the last of them
// empty. Empty text is the exception with 0. An empty separator leaves one field, which agrees
// with NthField.
TEST(TextFuncs, CountFieldsTable)
{
    EXPECT_EQ(CountFields("a;b;c", ";"), 3);
    EXPECT_EQ(CountFields("a;b;", ";"), 3);
    EXPECT_EQ(CountFields("abc", ";"), 1);
    EXPECT_EQ(CountFields("", ";"), 0);
    EXPECT_EQ(CountFields("abc", ""), 1);
}

// Positions count from 1, and 0 means not found. No call here fails on a position outside the
// text.
TEST(TextFuncs, InStrMidOutOfRange)
{
    EXPECT_EQ(InStr("Hallo", "l"), 3);
    // The search includes the start position itself: the second "l" of "Hallo" stands at 4.
    EXPECT_EQ(InStr(4, "Hallo", "l"), 4);
    EXPECT_EQ(InStr(0, "Hallo", "h"), 1);  // case-insensitive, start < 1 counts as 1
    EXPECT_EQ(InStr(9, "Hallo", "l"), 0);
    // An empty search text counts as not found instead of matching at the start.
    EXPECT_EQ(InStr("Hallo", ""), 0);
    // InStrB minds case, unlike InStr, which finds the same "h" at 1.
    EXPECT_EQ(InStrB(1, "Hallo", "h"), 0);
    EXPECT_EQ(Mid("Hallo", 2, 3), "all");
    // A start of 0 is raised to 1 and the length stays whole, so two characters come back and not
    // one.
    EXPECT_EQ(Mid("Hallo", 0, 2), "Ha");
    EXPECT_EQ(Mid("Hallo", 4), "lo");
    EXPECT_EQ(Mid("Hallo", 6), "");
    EXPECT_EQ(Mid("Hallo", 3, 99), "llo");
    EXPECT_EQ(Left("Hallo", -2), "");
    EXPECT_EQ(Right("Hallo", 9), "Hallo");
}

// Reading stops at the first character that cannot continue the number, and text without a leading
// number gives 0. The first point or comma is the decimal sign and a second one ends the number:
// "1.234,5" is 1.234, not a figure with a thousands point.
TEST(TextFuncs, ValReadsLeadingNumber)
{
    struct Case { const char* s; double want; };
    const Case cases[] = {
        {"12abc", 12}, {"  -3.5x", -3.5}, {"abc", 0}, {"", 0}, {"1e2", 100}, {"7.", 7},
        // a decimal comma is the decimal point, never the end of the number
        {"7,5", 7.5}, {" -0,25", -0.25}, {"7,5 Punkte", 7.5}, {",5", 0.5}, {"7,", 7},
        {"1,2;3", 1.2}, {"12,5,5", 12.5}, {"1.234,5", 1.234}, {"7,5e1", 75}, {",", 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Val(c.s), c.want) << c.s;
    // IVal cuts the fraction off toward zero, so -2.9 becomes -2 where rounding would give -3.
    EXPECT_EQ(IVal("-2.9"), -2);
    EXPECT_EQ(IVal("7,5"), 7);
    EXPECT_EQ(IVal("-2,9"), -2);
    // Halves go away from zero on both sides; rounding halves up would turn -2.5 into -2.
    EXPECT_EQ(RoundHalfAway(2.5), 3);
    EXPECT_EQ(RoundHalfAway(-2.5), -3);
    // Beyond the integers the result stops at their ends instead of being undefined.
    EXPECT_EQ(RoundHalfAway(8.125e40), std::numeric_limits<long long>::max());
    EXPECT_EQ(RoundHalfAway(-1e300), std::numeric_limits<long long>::min());
    // NaN needs its own answer, because it compares false with both limits and so slips past a
    // mere range check.
    EXPECT_EQ(RoundHalfAway(std::nan("")), 0);
}

// Converting a double that does not fit into an int is undefined in C++, so values must be held at
// the limits before the cast. Inside the range the fraction is cut: 2.9 gives 2 and -2.9 gives -2.
TEST(TextFuncs, ToIntHoldsAtTheEndsOfTheRange)
{
    struct Case {
        double v;
        int want;
    } cases[] = {
        {0.0, 0},
        {2.9, 2},
        {-2.9, -2},
        {2147483647.0, 2147483647},
        {3e9, 2147483647},
        {99999999999.0, 2147483647},
        {1e300, 2147483647},
        {-3e9, -2147483647 - 1},
        {std::numeric_limits<double>::infinity(), 2147483647},
        {-std::numeric_limits<double>::infinity(), -2147483647 - 1},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tk::ToInt(c.v), c.want) << c.v;
    // The same limit holds for digits read from text, here 99999999999.
    EXPECT_EQ(tk::IVal(QStringLiteral("99999999999")), 2147483647);
    EXPECT_EQ(tk::ToLong(1e300), std::numeric_limits<long long>::max());
    EXPECT_EQ(tk::ToLong(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(tk::ToLong(-7.5), -7);
}

TEST(Encodings, ListTextTable)
{
    using K = Encodings::ListText::Kind;
    const QString win = QStringLiteral("windows-1252"), mac = QStringLiteral("macintosh");
    // Rows that name only bytes, kind and text expect the rest to be empty, as for pure UTF-8 and
    // refused input.
    struct Case {
        // Rows with zero bytes pass their length, since a QByteArray made from a bare literal ends
        // at the first zero. Literals are split after some escapes because a following letter or
        // digit would join them: "\xFC" "d" are two bytes, "\xFCd" would be one escape.
        QByteArray bytes;
        // Latin1 stands for any 8-bit reading, Mac Roman included; the field encoding tells which
        // one was used.
        K kind;
        QString text;
        QString encoding = {};
        // Line numbers from 1 of the lines holding bytes that are not UTF-8; a plain line between
        // them is left out.
        QList<int> lines = {};
        // The first field with such a byte, cut at semicolons and line ends but not at commas:
        // "Müller, Jörg" stays one name, and "Gy;1;K;Bio;Frau Müller;P" gives "Frau Müller".
        QString firstName = {};
        // True where valid multi-byte UTF-8 stands beside the stray bytes, so the two are decoded
        // differently within one list.
        bool partly = false;
    } cases[] = {
        {"M\xC3\xBCller, J\xC3\xB6rg;5", K::Utf8, QString::fromUtf8("Müller, Jörg;5")},
        {"\xEF\xBB\xBFM\xC3\xBCller", K::Utf8, QString::fromUtf8("Müller")},
        {"M\xFCller, J\xF6rg;5", K::Latin1, QString::fromUtf8("Müller, Jörg;5"), win, {1},
         QString::fromUtf8("Müller, Jörg")},
        {"Gymnasium S\xFC" "d\r\nFrau M\xFCller", K::Latin1,
         QString::fromUtf8("Gymnasium Süd\r\nFrau Müller"), win, {1, 2},
         QString::fromUtf8("Gymnasium Süd")},
        // an unmapped byte of Windows Latin 1 is no control character
        {"\x80 und \x81 f\xFCr", K::Latin1, QString::fromUtf8("€ und ? für"), win, {1},
         QString::fromUtf8("€ und ? für")},
        // one byte after a word: a sign fits better than a capital after small letters
        {"abc\xC3", K::Latin1, QString::fromUtf8("abc√"), QStringLiteral("macintosh"), {1},
         QString::fromUtf8("abc√")},
        // Windows punctuation at 0x80-0x9F beside a Windows umlaut stays Windows Latin 1
        {"Sch\xF6n \x84gut\x93", K::Latin1, QString::fromUtf8("Schön „gut“"), win, {1},
         QString::fromUtf8("Schön „gut“")},
        {"Stra\xDF" "e \x96 5 \x80", K::Latin1, QString::fromUtf8("Straße – 5 €"), win, {1},
         QString::fromUtf8("Straße – 5 €")},
        // Mac Roman: the umlauts at 0x80-0x9F are punctuation or rare letters in Windows
        {"M\x9Fller, J\x9Arg; Stra\xA7" "e; \x80" "bel", K::Latin1,
         QString::fromUtf8("Müller, Jörg; Straße; Äbel"), mac, {1},
         QString::fromUtf8("Müller, Jörg")},
        {"Gy;1;K;Bio;Frau M\x9Fller;P\nGymnasium S\x9F" "d\n", K::Latin1,
         QString::fromUtf8("Gy;1;K;Bio;Frau Müller;P\nGymnasium Süd\n"), mac, {1, 2},
         QString::fromUtf8("Frau Müller")},
        // one stray line in a UTF-8 list: only its bytes are read as 8-bit
        {"M\xC3\xBCller, J\xC3\xB6rg;Stra\xC3\x9F" "e\n\xE9t\xE9\n", K::Latin1,
         QString::fromUtf8("Müller, Jörg;Straße\nété\n"), win, {2}, QString::fromUtf8("été"),
         true},
        {"\xC3\x84" "bel\r\nBerg\r\nGymnasium S\x9F" "d;\xF0\x9F\x98\x80", K::Latin1,
         QString::fromUtf8("Äbel\r\nBerg\r\nGymnasium Süd;😀"), mac, {3},
         QString::fromUtf8("Gymnasium Süd"), true},
        // overlong forms and encoded surrogates are no UTF-8
        {"a\xC0\xAF" "b", K::Latin1, QString::fromUtf8("a¿Øb"), mac, {1},
         QString::fromUtf8("a¿Øb")},
        {"\xED\xA0\x80", K::Latin1, QString::fromUtf8("í\u00A0€"), win, {1},
         QString::fromUtf8("í\u00A0€")},
        {QByteArray("\xFF\xFEM\0\xFC\0", 6), K::Refused, QString()},
        {QByteArray("\xFE\xFF\0M", 4), K::Refused, QString()},
        // UTF-16 without its byte-order mark, either byte order
        {QByteArray("M\0\xFC\0", 4), K::Refused, QString()},
        {QByteArray("M\0\xFC\0l\0l\0e\0r\0;\0" "5\0\n\0", 18), K::Refused, QString()},
        {QByteArray("\0M\0\xFC\0l\0l\0e\0r\0;\0" "5\0\n", 18), K::Refused, QString()},
        {"", K::Utf8, QString()},
    };
    for (const Case& c : cases) {
        const Encodings::ListText t = Encodings::decodeList(c.bytes);
        // Shown in hex, because the bytes may hold zeros or characters that cannot be printed.
        SCOPED_TRACE(c.bytes.toHex().constData());
        EXPECT_EQ(t.kind, c.kind);
        EXPECT_EQ(t.text, c.text);
        // No row may yield the replacement character; a byte without a mapping comes out as "?".
        EXPECT_FALSE(t.text.contains(QChar(0xFFFD)));
        // Only clean UTF-8 is silent. Refused input has empty text but must still carry a message.
        EXPECT_EQ(t.message().isEmpty(), c.kind == K::Utf8);
        EXPECT_EQ(t.encoding, c.encoding);
        EXPECT_EQ(t.lines, c.lines);
        EXPECT_EQ(t.firstName, c.firstName);
        EXPECT_EQ(t.partly, c.partly);
    }
}

// The message names the encoding used, the lines and the first name so read.
TEST(Encodings, ListTextMessage)
{
    struct Case {
        QByteArray bytes;
        // Fragments that must each occur in the message. They cover singular and plural ("Zeile
        // 1.", "Zeilen 1 und 3"), the wording for a partly readable list, and the cut after ten
        // line numbers: twelve lines end in "10 und 2 weitere".
        QStringList parts;
    } cases[] = {
        {"M\xFCller\nBerg\nJ\xF6rg",
         {"Die Datei \"a%1.txt\" ist nicht in UTF-8 geschrieben. Sie wurde als Windows Latin 1 "
          "gelesen; beim nächsten Sichern wird sie in UTF-8 geschrieben.",
          "Betroffen: Zeilen 1 und 3.", "\"Müller\""}},
        {"M\x9Fller",
         {"ist nicht in UTF-8 geschrieben. Sie wurde als Mac Roman gelesen", "Zeile 1.",
          "\"Müller\": bitte prüfen Sie vor dem Sichern, ob er stimmt."}},
        {"J\xC3\xB6rg\n\xE9t\xE9",
         {"ist nicht ganz in UTF-8 geschrieben. Was in Zeile 2 kein UTF-8 ist, wurde als "
          "Windows Latin 1 gelesen, alles andere als UTF-8",
          "\"été\""}},
        {"\xFC\n\xFC\n\xFC\n\xFC\n\xFC\n\xFC\n\xFC\n\xFC\n\xFC\n\xFC\n\xFC\n\xFC\n",
         {"Zeilen 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 und 2 weitere."}},
        // a long field is shown whole
        {"Das war eine sehr gute Arbeit, sch\xF6n gel\xF6st und sauber aufgeschrieben.",
         {"\"Das war eine sehr gute Arbeit, schön gelöst und sauber aufgeschrieben.\""}},
    };
    for (const Case& c : cases) {
        // The file name holds "%1" on purpose: it must come through unchanged and not be filled in
        // as a place of the message.
        const QString m = Encodings::decodeList(c.bytes).message(QStringLiteral("a%1.txt"));
        for (const QString& part : c.parts)
            EXPECT_TRUE(m.contains(part)) << m.toStdString() << "\n" << part.toStdString();
    }
}
