/*
 * Feeds short strings to Rtf::read and looks at the QTextDocument it fills and at the result it
 * returns. Read bundles the two, so that a test can compare the plain text, ask for the format at
 * a given word, or go to the blocks directly. The later tests turn to damaged input and to the
 * limits on text, line ends and type size, where the result's cut flag tells whether something was
 * left out.
 */
#include "update/RtfReader.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <gtest/gtest.h>

namespace {

struct Read {
    QTextDocument doc;
    Rtf::Result result;
    // Arial and 14 points are the defaults for text whose document names no font or size.
    explicit Read(const QString& rtf) { result = Rtf::read(rtf, &doc, "Arial", 14); }
    QString text() const { return doc.toPlainText(); }
    // The format of the character at the first place of part.
    QTextCharFormat at(const QString& part) const
    {
        const int pos = int(doc.toPlainText().indexOf(part));
        EXPECT_GE(pos, 0) << part.toStdString();
        // QTextCursor takes a non-const document. The cast is harmless here because the cursor
        // only reads.
        QTextCursor c(const_cast<QTextDocument*>(&doc));
        // charFormat() describes the character before the cursor, so the cursor goes one place
        // past the start of part: for a word at 7 it stands at 8.
        c.setPosition(pos + 1);
        return c.charFormat();
    }
};

} // namespace

TEST(RtfReaderTest, TextOfSmallDocuments)
{
    struct Case {
        const char* name;
        QString rtf, text;
    } cases[] = {
        {"plain", R"({\rtf1\ansi Hallo Welt})", "Hallo Welt"},
        {"paragraphs and line breaks", R"({\rtf1 eins\par zwei\line drei})", "eins\nzwei\ndrei"},
        {"tab", R"({\rtf1 a\tab b})", "a\tb"},
        {"escapes", R"({\rtf1 \{x\}\\y})", "{x}\\y"},
        {"hex in Windows-1252", R"({\rtf1\ansi\ansicpg1252 Gr\'fc\'dfe \'80})", QString::fromUtf8("Grüße €")},
        {"hex in the Mac code page", R"({\rtf1\mac \'8a})", QString::fromUtf8("ä")},
        {"unicode with stand-in", R"({\rtf1 \u8364?uro})", QString::fromUtf8("€uro")},
        {"negative unicode, two stand-ins", R"({\rtf1\uc2 \u-3913??x})", QString(QChar(0xF0B7)) + "x"},
        {"unicode with hex stand-in", R"({\rtf1 \u252\'fcber})", QString::fromUtf8("über")},
        {"unknown word skipped", R"({\rtf1 a\foobar42 b})", "ab"},
        {"starred destination skipped", R"({\rtf1 a{\*\generator Writer 9;}b})", "ab"},
        {"info and stylesheet skipped", R"({\rtf1{\info{\title Titel}}{\stylesheet{\s0 Normal;}}Text})", "Text"},
        {"font and colour tables are no text", R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red255\green0\blue0;}x})", "x"},
        {"field result kept, instruction skipped", R"({\rtf1{\field{\*\fldinst HYPERLINK "x"}{\fldrslt Link}}})", "Link"},
        {"symbols", R"({\rtf1 \endash\emdash\bullet})", QString::fromUtf8("–—•")},
        {"text after the document ignored", R"({\rtf1 drin}draussen)", "drin"},
    };
    for (const Case& c : cases) {
        Read r(c.rtf);
        EXPECT_TRUE(r.result.rtf) << c.name;
        EXPECT_FALSE(r.result.cut) << c.name;
        EXPECT_EQ(r.text(), c.text) << c.name;
    }
}

TEST(RtfReaderTest, StylesFontsSizesAndColours)
{
    // The semicolon that opens the colour table is entry 0, so \cf1 is red and \cf2 blue. Formats
    // set inside braces end with the group, which is why each sample word has its own.
    Read r(R"({\rtf1{\fonttbl{\f0\fswiss Helvetica;}{\f1\froman Times New Roman;}})"
           R"({\colortbl;\red255\green0\blue0;\red0\green0\blue255;})"
           R"(\f0\fs24 normal {\b fett} {\i kursiv} {\ul unter\ulnone nicht} {\f1\fs40 gross} {\cf2 blau}\b0  \cf1 rot})");
    EXPECT_EQ(r.at("normal").fontFamilies().toStringList(), QStringList{"Helvetica"});
    EXPECT_DOUBLE_EQ(r.at("normal").fontPointSize(), 12);
    EXPECT_EQ(r.at("normal").fontWeight(), QFont::Normal);
    EXPECT_EQ(r.at("fett").fontWeight(), QFont::Bold);
    EXPECT_TRUE(r.at("kursiv").fontItalic());
    EXPECT_FALSE(r.at("fett").fontItalic());
    EXPECT_TRUE(r.at("unter").fontUnderline());
    EXPECT_FALSE(r.at("nicht").fontUnderline());
    EXPECT_EQ(r.at("gross").fontFamilies().toStringList(), QStringList{"Times New Roman"});
    // \fs40 counts half points, so 20 points are expected.
    EXPECT_DOUBLE_EQ(r.at("gross").fontPointSize(), 20);
    EXPECT_EQ(r.at("blau").foreground().color(), QColor(0, 0, 255));
    EXPECT_EQ(r.at("rot").foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(r.at("normal").foreground().color(), QColor(0, 0, 0));
}

TEST(RtfReaderTest, DefaultsWhereTheDocumentNamesNone)
{
    // Neither colour 9 nor font 7 is declared, so the text falls back to black and to the default
    // font.
    Read r(R"({\rtf1 ohne \cf9 Farbe \f7 und Schrift})");
    EXPECT_EQ(r.at("ohne").fontFamilies().toStringList(), QStringList{"Arial"});
    EXPECT_DOUBLE_EQ(r.at("ohne").fontPointSize(), 14);
    EXPECT_EQ(r.at("Farbe").foreground().color(), QColor(0, 0, 0)); // no such colour
    EXPECT_EQ(r.at("Schrift").fontFamilies().toStringList(), QStringList{"Arial"});
}

TEST(RtfReaderTest, LineBreakStaysInItsParagraph)
{
    Read r(R"({\rtf1 eins\par zwei\line drei})");
    EXPECT_EQ(r.doc.blockCount(), 2);
    // The break is kept as the line separator U+2028 inside the block. The block text is checked
    // because the plain text shows \line and \par alike.
    EXPECT_EQ(r.doc.findBlockByNumber(1).text(), QString("zwei") + QChar(0x2028) + "drei");
}

TEST(RtfReaderTest, AlignmentOfParagraphs)
{
    // \pard puts the paragraph back to its defaults, so the centring of the first one does not
    // carry over to the second.
    Read r(R"({\rtf1\qc Mitte\par\pard links\par\qr rechts})");
    EXPECT_EQ(r.doc.findBlockByNumber(0).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(r.doc.findBlockByNumber(1).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(r.doc.findBlockByNumber(2).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

TEST(RtfReaderTest, PaperAndMargins)
{
    // The result is in inches: 1134 / 1440 = 0.7875 and 567 / 1440 = 0.39375.
    Read a4(R"({\rtf1\paperw11906\paperh16838\margl1134\margr567\margt1440\margb720 x})");
    EXPECT_NEAR(a4.result.page.width, 8.268, 0.001);
    EXPECT_NEAR(a4.result.page.height, 11.693, 0.001);
    EXPECT_NEAR(a4.result.page.left, 0.7875, 1e-9);
    EXPECT_NEAR(a4.result.page.right, 0.39375, 1e-9);
    EXPECT_DOUBLE_EQ(a4.result.page.top, 1.0);
    EXPECT_DOUBLE_EQ(a4.result.page.bottom, 0.5);

    Read none(R"({\rtf1 x})");
    // A negative measure means that the document gave none, so a caller has to test the sign
    // before using it.
    EXPECT_LT(none.result.page.width, 0);
    EXPECT_LT(none.result.page.left, 0);

    // Values that are negative or far too large are treated as if they had not been given.
    Read absurd(R"({\rtf1\paperw-5\paperh999999999\margl-1 x})");
    EXPECT_LT(absurd.result.page.width, 0);
    EXPECT_LT(absurd.result.page.height, 0);
    EXPECT_LT(absurd.result.page.left, 0);
}

TEST(RtfReaderTest, MalformedAndTruncatedInputKeepsWhatWasRead)
{
    struct Case {
        const char* name;
        QString rtf, text;
        // True when the reader stopped at one of its own limits. Input that merely ends too early
        // leaves it false, as the open group does; the 200 nested braces set it.
        bool cut;
    } cases[] = {
        {"group never closed", R"({\rtf1 offen{\b fett)", "offenfett", false},
        {"too many closing braces", R"({\rtf1 a}}}})", "a", false},
        {"cut in a hex escape", R"({\rtf1 a\'e)", "a", false},
        {"cut after a backslash", "{\\rtf1 a\\", "a", false},
        {"cut in a unicode escape", R"({\rtf1 a\u)", "a", false},
        {"huge parameter", R"({\rtf1\fs99999999999999999999 a\u99999999999?b})", QString("a") + QChar(0xFFFD) + "b", false},
        {"nesting too deep", "{\\rtf1 vorher" + QString(200, '{') + "tief" + QString(200, '}') + "}", "vorher", true},
    };
    for (const Case& c : cases) {
        Read r(c.rtf);
        EXPECT_EQ(r.text(), c.text) << c.name;
        EXPECT_EQ(r.result.cut, c.cut) << c.name;
    }
}

TEST(RtfReaderTest, TextPastTheLimitIsNotRead)
{
    // The text is 100 characters over the limit, and exactly MaxText of them must remain.
    const QString body(Rtf::MaxText + 100, 'x');
    Read r("{\\rtf1 " + body + "}");
    EXPECT_TRUE(r.result.cut);
    EXPECT_EQ(r.text().size(), Rtf::MaxText);
}

TEST(RtfReaderTest, NoRtfIsShownAsPlainText)
{
    // Without {\rtf at the start, braces and control words are ordinary characters and stay in the
    // text.
    Read r("Version 2020\n{kein rtf}\\par");
    EXPECT_FALSE(r.result.rtf);
    EXPECT_EQ(r.text(), "Version 2020\n{kein rtf}\\par");
    // Blanks and line ends before the opening brace do not count against RTF.
    EXPECT_TRUE(Rtf::looksLikeRtf(" \n{\\rtf1 x}"));
    EXPECT_FALSE(Rtf::looksLikeRtf("<html>"));
}

// What the layout is given is bounded: line ends past MaxLineEnds and sizes past MaxFontSize.
TEST(RtfReaderTest, LineEndsAndSizesPastTheLimitsAreNotTaken)
{
    QString pars = "{\\rtf1\\fs800 ";
    QString lines = "{\\rtf1 ";
    // Ten more line ends than allowed, so both texts have to be cut.
    for (int i = 0; i < Rtf::MaxLineEnds + 10; ++i) {
        pars += "x\\par ";
        lines += "y\\line ";
    }
    Read p(pars + "}");
    EXPECT_TRUE(p.result.cut);
    EXPECT_EQ(p.doc.blockCount(), Rtf::MaxLineEnds + 1);
    // \fs800 asks for 400 points, and the size is lowered to the limit while the text stays.
    EXPECT_DOUBLE_EQ(p.at("x").fontPointSize(), Rtf::MaxFontSize);
    Read l(lines + "}");
    EXPECT_TRUE(l.result.cut);
    // Line breaks make no new block, yet they count towards the same limit as paragraphs.
    EXPECT_EQ(l.doc.blockCount(), 1);
    EXPECT_EQ(l.text().count(u'\n'), Rtf::MaxLineEnds); // the plain text shows a break as a line end
    // The limit holds for plain text too, which does not go through the control words.
    Read plain(QString(Rtf::MaxLineEnds + 5, u'\n'));
    EXPECT_TRUE(plain.result.cut);
    EXPECT_EQ(plain.doc.blockCount(), Rtf::MaxLineEnds + 1);
    // Below the limits nothing is cut: one \par gives two blocks, and the \line stays inside the
    // second.
    Read small("{\\rtf1 a\\par b\\line c}");
    EXPECT_FALSE(small.result.cut);
    EXPECT_EQ(small.doc.blockCount(), 2);
    EXPECT_EQ(small.text(), "a\nb\nc");
}
