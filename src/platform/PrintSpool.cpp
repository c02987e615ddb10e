/*
 * The constructor remembers the printer's chosen output file and points the printer into the
 * temporary folder; finish() reads the ended job back and writes it to the chosen file. The whole
 * print job has to run between these two steps. An empty m_target means nothing was redirected,
 * and finish() then succeeds without touching a file.
 */
#include "platform/PrintSpool.h"

#include "platform/Dialogs.h"
#include "platform/FileIO.h"

#include <QDir>
#include <QPrinter>

PrintSpool::PrintSpool(QPrinter* printer)
    : m_printer(printer), m_target(printer->outputFileName())
{
    // no ".pdf" suffix: the name alone would switch the printer's output format
    if (!m_target.isEmpty() && m_dir.isValid())
        m_printer->setOutputFileName(m_dir.filePath(QStringLiteral("Druckauftrag")));
}

QString PrintSpool::errorString() const
{
    return QStringLiteral("Im Ordner für vorläufige Dateien (%1) konnte kein Ordner für den "
                          "Druckauftrag angelegt werden.")
        .arg(QDir::toNativeSeparators(QDir::tempPath()));
}

bool PrintSpool::finish()
{
    if (m_target.isEmpty())
        return true;
    bool read = false;
    const QByteArray data = FileIO::readBytes(m_printer->outputFileName(), &read);
    FileIO::WriteResult written;
    // An empty output counts as missing, so it does not replace the chosen file.
    if (read && !data.isEmpty())
        written = FileIO::writeBytes(m_target, data);
    else
    {
        written.error = FileIO::Error::OpenFailed;
        written.message = QStringLiteral("Die Druckausgabe fehlt.");
    }
    if (written)
        return true;
    Dialogs::msgBox(QStringLiteral("Die Druckdatei konnte nicht geschrieben werden."),
                    QDir::toNativeSeparators(m_target) + QLatin1Char('\n') + written.message);
    return false;
}
