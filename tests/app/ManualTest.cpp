// The manual AnlZelmarant.pdf that the build makes beside the program from its text.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

TEST(Manual, TheBuildMakesItBesideTheProgram)
{
    QFile f(QStringLiteral(ZEL_MANUAL_PDF));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << ZEL_MANUAL_PDF;
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // The lookahead leaves out "/Type /Pages", the nodes of the page tree, so that only real pages
    // are counted.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    EXPECT_GE(QString::fromLatin1(pdf).count(page), 2);

    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // The checks above need no tool and have already run; only the text check is skipped.
    if (tool.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed: the text is not checked";
    QProcess p;
    p.start(tool, {QStringLiteral(ZEL_MANUAL_PDF), QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    // simplified() turns line breaks and runs of blanks into single blanks, so a heading broken
    // across lines is still found.
    const QString text = QString::fromUtf8(p.readAllStandardOutput()).simplified();
    for (const char* heading : {"Zelmarant – Bedienungsanleitung", "Wo die Listen liegen",
                                "Vom Kurs zu den Zeugnisnoten", "Fehlzeiten", "Drucken"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(heading))) << heading;
}
