// The manual: made by the build beside the program, it holds its text and every picture, and
// "Hilfe - Bedienungsanleitung" opens it from there.
#include "E2EEnv.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace {

// Standard output of a poppler tool run on the PDF ("" when it cannot be run).
QString popplerOutput(const QString& tool, const QStringList& args)
{
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

const QString kProgramDir = QStringLiteral(ZEL_PROGRAM_DIR);
const QString kManual = kProgramDir + QStringLiteral("/AnlZelmarant.pdf");

} // namespace

TEST_F(E2ETest, ManualBesideTheProgramHoldsItsTextAndPictures)
{
    ASSERT_TRUE(QFileInfo(kManual).isFile()) << kManual.toStdString();
    const QString text = popplerOutput(QStringLiteral("pdftotext"), {kManual, QStringLiteral("-")});
    ASSERT_FALSE(text.isEmpty()) << "pdftotext could not read " << kManual.toStdString();
    const QString flat = QString(text).replace(QRegularExpression(QStringLiteral("\\s+")),
                                               QStringLiteral(" "));
    EXPECT_TRUE(flat.startsWith(QStringLiteral("Zelmarant – Bedienungsanleitung")))
        << flat.left(200).toStdString();
    for (const char* heading : {"Das Startfenster", "Wo die Listen liegen",
                                "Vom Kurs zu den Zeugnisnoten", "Fehlzeiten", "Drucken"})
        EXPECT_TRUE(flat.contains(QString::fromUtf8(heading))) << heading;
    // The words of the files beside the program come through whole (no lost glyphs).
    for (const char* file : {"Zelmarant.pref", "KursFehlzeiten.rbd", "AnlZelmarant.pdf"})
        EXPECT_TRUE(flat.contains(QLatin1String(file))) << file;
    // how the update server is set
    EXPECT_TRUE(flat.contains(QLatin1String("#UpdateServer https://"))) << flat.toStdString();

    // Every picture the text names is in the PDF.
    QFile html(QStringLiteral(ZEL_DOCS_DIR "/anleitung.html"));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    const qsizetype named = QString::fromUtf8(html.readAll()).count(QStringLiteral("<img "));
    ASSERT_GT(named, 5);
    const QString list = popplerOutput(QStringLiteral("pdfimages"), {QStringLiteral("-list"), kManual});
    const QStringList rows = list.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GE(rows.size(), 2) << list.toStdString(); // two header rows, then one row a picture
    EXPECT_EQ(rows.size() - 2, named) << list.toStdString();
}

TEST_F(E2ETest, HelpMenuOpensTheManualBesideTheProgram)
{
    ASSERT_TRUE(QFileInfo(kManual).isFile()) << kManual.toStdString();
    startProgram();
    RecordingShell shell;
    ScriptedDialogs d; // no message: the manual is found
    QAction* item = MenuBar1::instance().item(QStringLiteral("HilfeAnleitung"));
    ASSERT_TRUE(item);
    // The program looks for it in its own folder, the folder of the zelmarant executable.
    ProgramFolder::setPath(kProgramDir);
    item->trigger();
    ProgramFolder::setPath(dir());
    EXPECT_EQ(shell.calls, QStringList({"open:" + QDir(kProgramDir).absolutePath()
                                        + QStringLiteral("/AnlZelmarant.pdf")}));
    EXPECT_TRUE(d.messages().isEmpty()) << d.transcript.join(" / ").toStdString();
}
