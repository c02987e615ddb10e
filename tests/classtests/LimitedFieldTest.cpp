// The class-test window's limited fields: a heading of any characters, a weight of digits.
#include "classtests/LimitedField.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const char* kRefused = "Der eingefügte Text wurde nicht übernommen: ein Semikolon oder ein "
                       "Zeilenende kann in diesem Feld nicht stehen.";

// A paste holding a ";" or a line end is not taken, and the teacher is told why; other pastes
// go in as far as the field takes them, without a word.
TEST(LimitedField, APasteWithASeparatorIsRefusedWithAMessage)
{
    const struct {
        const char* allowedChar;
        int maxLength;
        const char* before;
        const char* pasted;
        const char* result;
        bool told;
    } cases[] = {
        {".", 11, "Alt", "KA;1", "Alt", true},
        {".", 11, "Alt", "KA\n1", "Alt", true},
        {".", 11, "Alt", "KA\r\n", "Alt", true},
        {".", 11, "Alt", " KA 1", "Alt KA 1", false},
        {".", 11, "Alt", " Klassenarbeit", "Alt", false}, // too long, refused as a key is
        {"[0-9]", 3, "2", "1;0", "2", true},
        {"[0-9]", 3, "2", "4\r\n", "2", true},
        {"[0-9]", 3, "2", "10", "210", false},
    };
    for (const auto& c : cases) {
        LimitedField e(nullptr, QString::fromUtf8(c.allowedChar), c.maxLength);
        e.show();
        e.setText(QString::fromUtf8(c.before));
        e.setFocus();
        e.end(false);
        QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        ScriptedDialogs d;
        if (c.told)
            d.message(QString::fromUtf8(kRefused));
        QTest::keySequence(&e, QKeySequence::Paste);
        QApplication::processEvents();
        EXPECT_EQ(e.text(), QString::fromUtf8(c.result)) << c.pasted;
        EXPECT_EQ(d.pending(), 0) << c.pasted;
        EXPECT_EQ(d.messages().size(), c.told ? 1 : 0) << c.pasted;
    }
}

// A ";" typed as a key is refused without a word, as any key the field does not take; a text
// set by code stands as it is and shows no message.
TEST(LimitedField, ATypedSeparatorIsRefusedSilently)
{
    LimitedField e(nullptr, QStringLiteral("."), 11);
    e.show();
    e.setFocus();
    ScriptedDialogs d;
    QTest::keyClicks(&e, "KA;1");
    QTest::keyClick(&e, Qt::Key_Return);
    EXPECT_EQ(e.text(), "KA1");
    e.setText("Alt;Neu, ein langer Text");
    QApplication::processEvents();
    EXPECT_EQ(e.text(), "Alt;Neu, ein langer Text");
    EXPECT_TRUE(d.messages().isEmpty());
}

} // namespace
