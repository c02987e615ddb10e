#pragma once
// A course list file as a test writes it by hand: the header line, then one line per student,
// each line ended by end.
#include <QString>
#include <QStringList>

inline QString courseListText(
    const QString& header, const QStringList& students, const QString& end = QStringLiteral("\n"))
{
    return (QStringList { header } + students).join(end) + end;
}
