#pragma once
// Printing into a file: the job goes into a temporary file, which then replaces the chosen
// file whole, so a failed write leaves an older file as it was and is reported.
#include <QString>
#include <QTemporaryDir>

class QPrinter;

class PrintSpool {
public:
    // Redirects a printer that prints into a file; a printer without output file is left alone.
    explicit PrintSpool(QPrinter* printer);
    // False when the job prints into a file but no temporary folder could be made.
    bool ready() const { return m_target.isEmpty() || m_dir.isValid(); }
    // Why the job cannot begin, in German.
    QString errorString() const;
    // After the job has ended: puts the output in place. False, after telling the user, when
    // that failed.
    bool finish();

private:
    QPrinter* m_printer;
    QString m_target;
    QTemporaryDir m_dir;
};
