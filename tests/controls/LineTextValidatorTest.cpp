// The check of a field whose text goes into a ";"-separated line.
#include "controls/LineTextValidator.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A pasted text with a separator is not taken, and the teacher is told why; a separator typed
// as a key is refused without a word, as any key the field does not take.
TEST(LineTextValidator, APasteWithASeparatorIsRefusedAndNamed)
{
    const struct {
        const char* alsoRefused;
        const char* pasted;
        const char* result;
        const char* message; // "" when none
    } cases[] = {
        {"", "Müller; Anna", "Alt", "Semikolon oder ein Zeilenende kann in diesem Feld nicht stehen"},
        {"", "Anna\nBerg", "Alt", "nicht übernommen"},
        {"", "Anna\r\n", "Alt", "nicht übernommen"},
        {"", "Müller, Anna", "AltMüller, Anna", ""},
        {"(", "7a (Xy)", "Alt", "ein Semikolon, ein Zeilenende oder „(“ kann"},
        {"(", "7a Xy", "Alt7a Xy", ""},
    };
    for (const auto& c : cases) {
        QLineEdit e;
        e.setText("Alt");
        e.setValidator(lineTextValidator(&e, QString::fromUtf8(c.alsoRefused)));
        e.setCursorPosition(3);
        ScriptedDialogs d;
        if (*c.message)
            d.message(QString::fromUtf8(c.message));
        e.insert(QString::fromUtf8(c.pasted));
        EXPECT_EQ(e.text(), QString::fromUtf8(c.result)) << c.pasted;
        QApplication::processEvents();
        EXPECT_EQ(d.pending(), 0) << c.pasted;
        EXPECT_EQ(d.messages().size(), *c.message ? 1 : 0) << c.pasted;
    }

    QLineEdit e;
    e.setValidator(lineTextValidator(&e));
    e.show();
    ScriptedDialogs d;
    e.setText("Alt;Neu"); // set by code, not pasted: no message
    QApplication::processEvents();
    e.clear();
    QTest::keyClicks(&e, "Berg;, Anna");
    QTest::keyClick(&e, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(e.text(), "Berg, Anna");
    EXPECT_TRUE(d.messages().isEmpty());
}

} // namespace
