// Test main of the tests without windows: a headless Gui application (clipboard, images).
#include "support/UnansweredDialogs.h"

#include <QGuiApplication>
#include <QLocale>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // a dialog no script answers fails the test with its text
    UnansweredDialogs::install();
    // as the program's start-up does: German dates whatever the system's locale
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
