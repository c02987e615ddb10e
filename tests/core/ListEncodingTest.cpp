// Lists that are not UTF-8: every list reader of core reads Windows Latin 1 or Mac Roman with a
// message, keeps the UTF-8 letters of a list with one stray line, and
// refuses UTF-16 with or without its mark; what it read never holds a U+FFFD the file lacked.
#include "CoreTestEnv.h"
#include "core/HalfYearList.h"
#include "core/TestList.h"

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
