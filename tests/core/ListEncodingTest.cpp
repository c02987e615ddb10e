// Lists that are not UTF-8: every list reader of core reads Windows Latin 1 or Mac Roman with a
// message, keeps the UTF-8 letters of a list with one stray line, and
// refuses UTF-16 with or without its mark; what it read never holds a U+FFFD the file lacked.
#include "CoreTestEnv.h"
#include "core/CourseLoad.h"
#include "core/HalfYearList.h"
#include "core/TestList.h"
#include "core/globalsModule.h"
#include "platform/Encodings.h"

#include <functional>

namespace {
// A test list and a half-year list with a teacher, a school and names written in `umlaut`.
QByteArray testList(const QByteArray& ue, const QByteArray& oe)
{
    return "StS;081;K;Mathematik 1;Frau M" + ue + "ller;0;P\n"
           "A;B;;;;;;;;\n10;10;;;;;;;;\n90;80;65;50;35;20;\n"
           "M" + ue + "ller, J" + oe + "rg;5;5;;;;;;;;;10;2\n";
}

QByteArray halfYearList(const QByteArray& ue, const QByteArray& oe)
{
    return "StS;082;K;Mathematik 1;Frau M" + ue + "ller;N\nA;B;;;;;;;;;;;;\n50;50;;;;;;;;;;;;\n"
           "M" + ue + "ller, J" + oe + "rg;2;3;;;;;;;;;;;;\n";
}

struct Reader {
    const char* name;
    std::function<QByteArray(const QByteArray&, const QByteArray&)> make;
    // Reads the bytes: refused or not, and every text read joined.
    std::function<bool(const QByteArray&, QString&)> read;
};

const Reader kReaders[] = {
    {"test list", testList,
     [](const QByteArray& b, QString& all) {
         TestList::Content c;
         if (TestList::read(b, c) != TestList::Refusal::None)
             return false;
         all = c.header.join(';') + '|' + c.rows.value(0).cells.join(';');
         return true;
     }},
    {"half-year list", halfYearList,
     [](const QByteArray& b, QString& all) {
         HalfYearList::Content c;
         if (HalfYearList::read(b, c) != HalfYearList::Refusal::None)
             return false;
         all = c.header.join(';') + '|' + c.rows.value(0).cells.join(';');
         return true;
     }},
};

QByteArray utf16(const QByteArray& utf8, bool mark = true)
{
    const QString t = QString::fromUtf8(utf8);
    QByteArray b = mark ? QByteArray("\xFF\xFE") : QByteArray();
    b.append(reinterpret_cast<const char*>(t.utf16()), t.size() * 2);
    return b;
}
} // namespace

class ListEncodingTest : public CoreTest {};

TEST_F(ListEncodingTest, EveryListReaderTakesLatin1AndMacRomanWithAMessageAndRefusesUtf16)
{
    for (const Reader& r : kReaders) {
        SCOPED_TRACE(r.name);
        {
            ScriptedDialogs d;
            QString all;
            ASSERT_TRUE(r.read(r.make("\xC3\xBC", "\xC3\xB6"), all));
            EXPECT_TRUE(all.contains(QString::fromUtf8("Müller, Jörg"))) << all;
            EXPECT_TRUE(d.transcript.isEmpty());
        }
        {
            ScriptedDialogs d;
            d.message("Windows Latin 1");
            QString all;
            ASSERT_TRUE(r.read(r.make("\xFC", "\xF6"), all));
            EXPECT_TRUE(all.contains(QString::fromUtf8("Frau Müller"))) << all;
            EXPECT_TRUE(all.contains(QString::fromUtf8("Müller, Jörg"))) << all;
            EXPECT_FALSE(all.contains(QChar(0xFFFD)));
        }
        {
            // a list written on a Mac
            ScriptedDialogs d;
            d.message("als Mac Roman gelesen");
            QString all;
            ASSERT_TRUE(r.read(r.make("\x9F", "\x9A"), all));
            EXPECT_TRUE(all.contains(QString::fromUtf8("Frau Müller"))) << all;
            EXPECT_TRUE(all.contains(QString::fromUtf8("Müller, Jörg"))) << all;
        }
        {
            // one line a Latin 1 editor added to a UTF-8 list: the UTF-8 letters stay
            ScriptedDialogs d;
            d.message(QString::fromUtf8("nicht ganz in UTF-8 geschrieben. Was in Zeile %1 kein "
                                        "UTF-8 ist, wurde als Windows Latin 1 gelesen")
                          .arg(r.make("", "").count('\n') + 1));
            QString all;
            ASSERT_TRUE(r.read(r.make("\xC3\xBC", "\xC3\xB6") + "\xE9t\xE9;1\n", all));
            EXPECT_TRUE(all.contains(QString::fromUtf8("Frau Müller"))) << all;
            EXPECT_TRUE(all.contains(QString::fromUtf8("Müller, Jörg"))) << all;
            EXPECT_TRUE(d.transcript.join('|').contains(QString::fromUtf8("\"été\"")));
        }
        for (const bool mark : {true, false}) {
            ScriptedDialogs d;
            QString all;
            EXPECT_FALSE(r.read(utf16(r.make("\xC3\xBC", "\xC3\xB6"), mark), all)) << mark;
        }
    }
    EXPECT_TRUE(TestList::refusalText(TestList::Refusal::Encoding).contains("UTF-16"));
    EXPECT_TRUE(HalfYearList::refusalText(HalfYearList::Refusal::Encoding).contains("UTF-16"));
}

// The rule's table through the readers: a test list, a half-year list and a course list
// written in each encoding hold the exact letters of their teacher and their student.
TEST_F(ListEncodingTest, EveryReaderReadsTheLettersOfEachEncoding)
{
    const struct {
        const char* text;
        const char* encoding;
    } samples[] = {
        {"Frau Müller – Kl. 8", "windows-1252"},
        {"Frau Müller – Kl. 8", "macintosh"},
        {"Müller, Jörg", "macintosh"},
        {"Weiß „Maßeinheit“ … 5 €", "macintosh"},
        {"Test „Bruch“ – 5 €", "windows-1252"},
        {"Dvořák Šťastný Řehoř Růžička", "windows-1250"},
        {"Wałęsa Łucja Świątek Żółć", "windows-1250"},
        {"Müller, Jörg Straße", "windows-1250"},
    };
    for (const auto& s : samples) {
        const QString text = QString::fromUtf8(s.text);
        const QString encoding = QString::fromLatin1(s.encoding);
        SCOPED_TRACE((text + " / " + encoding).toStdString());
        for (const Reader& r : kReaders) {
            SCOPED_TRACE(r.name);
            ScriptedDialogs d;
            d.message("nicht in UTF-8 geschrieben");
            QString all;
            ASSERT_TRUE(r.read(Encodings::encode(QString::fromUtf8(r.make("", "")).replace(
                                                       QStringLiteral("Frau Mller"), text)
                                                       .replace(QStringLiteral("Mller, Jrg"), text),
                                   encoding),
                all));
            EXPECT_EQ(all.count(text), 2) << all;
        }
        ScriptedDialogs d;
        d.message("nicht in UTF-8 geschrieben");
        const QString file = writeFile(QStringLiteral("liste.txt"),
            Encodings::encode(QStringLiteral("Gy;1;VS1;G;0;Deutsch 1;") + QString(text).remove(u',')
                    + QStringLiteral(";4;;;;;;;;;;;HH\n") + text + QStringLiteral(";VS\n"),
                encoding));
        ASSERT_TRUE(globalsModule::LeseDaten(QStringLiteral("UTF-8"), file));
        EXPECT_EQ(globalsModule::SchDat[1][1], text);
        EXPECT_EQ(globalsModule::KopfzeileGelesen.split(u';').value(6), QString(text).remove(u','));
    }
}

// The half-year and test-list imports of other windows save no list: their message names the
// file and promises no save.
TEST_F(ListEncodingTest, AReaderThatDoesNotSaveNamesTheFileAndPromisesNoSave)
{
    ScriptedDialogs d;
    d.message("Die Datei \"H-07 Bio.txt\" ist nicht in UTF-8 geschrieben. Sie wurde als Windows Latin 1 gelesen.");
    const Encodings::ListSource from(QStringLiteral("H-07 Bio.txt"), Encodings::ListSource::Use::ReadOnly);
    HalfYearList::Content c;
    ASSERT_EQ(HalfYearList::read(halfYearList("\xFC", "\xF6"), c), HalfYearList::Refusal::None);
    ASSERT_EQ(d.transcript.size(), 1);
    EXPECT_FALSE(d.transcript.first().contains(QStringLiteral("Sichern"))) << d.transcript.first().toStdString();
}

// A list that is not UTF-8, written as UTF-8, reads back the same header and rows: even when
// an editor put two byte-order marks before it.
TEST_F(ListEncodingTest, AnEightBitListWrittenAsUtf8ReadsBackTheSame)
{
    const QByteArray inputs[] = {
        "\xEF\xBB\xBF\xEF\xBB\xBF" + halfYearList("\xFC", "\xF6"),
        "\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF" + halfYearList("\xC3\xBC", "\xC3\xB6"),
        halfYearList("\x9F", "\x81"),
    };
    for (const QByteArray& input : inputs) {
        SCOPED_TRACE(input.toHex().constData());
        ScriptedDialogs d;
        if (QString::fromUtf8(input).contains(QChar(0xFFFD))) // a UTF-8 list goes without a word
            d.message("nicht in UTF-8 geschrieben");
        HalfYearList::Content c, back;
        ASSERT_EQ(HalfYearList::read(input, c), HalfYearList::Refusal::None);
        EXPECT_EQ(c.header.value(0), QStringLiteral("StS"));
        ASSERT_EQ(HalfYearList::read(HalfYearList::write(c, QStringLiteral("\r\n")).toUtf8(), back),
            HalfYearList::Refusal::None);
        EXPECT_EQ(back.header, c.header);
        ASSERT_EQ(back.rows.size(), c.rows.size());
        EXPECT_EQ(back.rows.value(0).cells, c.rows.value(0).cells);
    }
    ScriptedDialogs d;
    d.message("nicht in UTF-8 geschrieben");
    TestList::Content c, back;
    ASSERT_EQ(TestList::read("\xEF\xBB\xBF\xEF\xBB\xBF" + testList("\xFC", "\xF6"), c), TestList::Refusal::None);
    ASSERT_EQ(TestList::read(TestList::write(c, QStringLiteral("\n")).toUtf8(), back), TestList::Refusal::None);
    EXPECT_EQ(back.header, c.header);
    EXPECT_EQ(c.header.value(0), QStringLiteral("StS"));
}
