/*
 * Turns one year's task file into a list of tasks whose index 0 is an empty placeholder. lies
 * finds and checks the file, then passes its text to liesText, which makes a task of each line
 * that is not blank through ausZeile. Both readers start the list anew, so nothing of an earlier
 * year remains.
 */
#include "exams/AbiturTasks.h"

#include "exams/AbiturRules.h"

#include "platform/FileIO.h"
#include "platform/TextFuncs.h"

#include <QDir>
#include <QFileInfo>

using AbiturRules::split;

bool AbiturAufgabe::notenModus() const
{
    return tk::SameText(bewert, QStringLiteral("Noten"));
}

AbiturAufgabe AbiturAufgabe::ausZeile(const QString& line)
{
    const QStringList f = split(line, u';', 9);
    AbiturAufgabe a;
    a.name = f.value(0);
    a.spalten = tk::IVal(f.value(1));
    a.schema = f.value(2);
    a.gewicht1 = f.value(3);
    a.gewicht2 = f.value(4);
    a.gewicht3 = f.value(5);
    a.ueberschriften = split(f.value(6), u'+', 9);
    a.bewert = f.value(7);
    return a;
}

QStringList AbiturAufgaben::namen() const
{
    QStringList n;
    // Index 0 is included, so the row of a name is also its index in aufgaben.
    for (const AbiturAufgabe& a : aufgaben)
        n << a.name;
    return n;
}

QString AbiturAufgaben::dateiName(int year)
{
    return QStringLiteral("Abituraufgaben ") + QString::number(year) + QStringLiteral(".txt");
}

void AbiturAufgaben::liesText(const QString& text)
{
    aufgaben = QVector<AbiturAufgabe>(1);
    // Blank lines take no index: after one task and a blank line, the next task gets index 2, not
    // 3.
    for (const QString& line : FileIO::splitLines(text))
        if (!line.trimmed().isEmpty())
            aufgaben << AbiturAufgabe::ausZeile(line);
}

bool AbiturAufgaben::lies(const QString& folder, int year, QString* message)
{
    // Emptied before the checks, so each failure below leaves only the placeholder.
    aufgaben = QVector<AbiturAufgabe>(1);
    QString path = QDir(folder).filePath(dateiName(year));
    const QFileInfo info(path);
    if (info.isSymLink())
        path = info.symLinkTarget();
    auto fail = [&](const QString& text) {
        if (message)
            *message = text;
        return false;
    };
    // The name built above starts with these 14 letters, so this can fail only where a link led to
    // another file.
    if (!QFileInfo(path).fileName().left(14).startsWith(
            QLatin1String("Abituraufgaben"), Qt::CaseInsensitive))
        return fail(QStringLiteral("Das ist nicht die Liste mit den Abituraufgaben der Fächer"));
    bool ok = false;
    // the program reads the task file and never writes it
    const Encodings::ListSource from(QFileInfo(path).fileName(), Encodings::ListSource::Use::ReadOnly,
        Encodings::ListText::Item::AbiturTask);
    const Encodings::ListText text = QFileInfo(path).isFile()
        ? FileIO::readListText(path, &ok)
        : Encodings::ListText {};
    // ok also stays false when there is no such file, as readListText is then not called.
    if (!ok)
        return fail(
            QStringLiteral("Die Datei \"%1\" mit den Abituraufgaben fehlt oder lässt sich nicht "
                           "lesen. Die Noten lassen sich ohne Aufgabe eingeben.")
                .arg(QDir::toNativeSeparators(path)));
    if (text.refused())
        return fail(text.message(QDir::toNativeSeparators(path)));
    // read as Windows Latin 1: the tasks are there, the user is told
    if (message)
        *message = text.message(QDir::toNativeSeparators(path));
    liesText(text.text);
    // message has been written on this path too, so a caller must go by the return value.
    return true;
}
