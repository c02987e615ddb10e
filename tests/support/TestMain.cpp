// Test main of the window tests: headless Qt before the application object exists.
#include "platform/KeyState.h"
#include "support/UnansweredDialogs.h"

#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    KeyState::install();
    // no real box: a dialog no script answers fails the test with its text
    UnansweredDialogs::install();
    // as the program's start-up does: German dates whatever the system's locale
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
