#pragma once
// The program's save questions with their words written out: a test compares what was said
// with these, never with the program's own text functions (an emptied text would pass).
#include <QFileInfo>
#include <QString>

namespace Said
{

// Over a file that changed since the window read it.
inline QString changed(const QString& file)
{
    return QString::fromUtf8("Die Datei \"%1\" wurde geändert, seit dieses Fenster sie gelesen hat "
                             "(von einem anderen Fenster oder Programm). Wollen Sie sie trotzdem "
                             "ersetzen?")
        .arg(QFileInfo(file).fileName());
}

// Over a file the window did not read.
inline QString foreign(const QString& file)
{
    return QString::fromUtf8("Die Datei \"%1\" gibt es schon, und sie ist nicht die Liste, die "
                             "dieses Fenster geladen hat. Wollen Sie sie ersetzen?")
        .arg(QFileInfo(file).fileName());
}

// The file read is gone, its other form stands in its place.
inline QString replaced(const QString& file, const QString& twin)
{
    return QString::fromUtf8("Die Datei \"%1\" gibt es nicht mehr: Sie wurde, seit dieses Fenster "
                             "sie gelesen hat, durch ihre andere Form \"%2\" ersetzt (von einem "
                             "anderen Fenster oder Programm). Wollen Sie die Liste trotzdem als "
                             "\"%1\" sichern?")
        .arg(QFileInfo(file).fileName(), QFileInfo(twin).fileName());
}

// A save in the enciphered form asks whether the plain twin goes.
inline QString deleteTwin() { return QString::fromUtf8("Soll die Textdatei mit dem selben Namen gelöscht werden?"); }

inline QString twinForm(bool enciphered)
{
    return enciphered ? QString::fromUtf8("Die verschlüsselte Datei") : QString::fromUtf8("Die Textdatei");
}

// The twin is not what the window read (list: "die Liste", else "die Datei").
inline QString twinForeign(bool twinEnciphered, bool list)
{
    return QString::fromUtf8(" Achtung: ") + twinForm(twinEnciphered) + QString::fromUtf8(" ist nicht ")
        + (list ? QString::fromUtf8("die Liste") : QString::fromUtf8("die Datei"))
        + QString::fromUtf8(", die dieses Fenster geladen hat, oder sie wurde seitdem geändert; beim "
                            "Löschen geht verloren, was nur in ihr steht.");
}

// The twin is the list's older form, unchanged since the last save.
inline QString twinOlder(bool twinEnciphered)
{
    return QString::fromUtf8(" ") + twinForm(twinEnciphered)
        + QString::fromUtf8(" ist die ältere Form dieser Liste: sie blieb beim letzten Sichern "
                            "erhalten und ist seitdem unverändert.");
}

// A new file beside a twin the window did not read.
inline QString foreignTwin(const QString& file, const QString& twin)
{
    return QString::fromUtf8("Neben der neuen Datei \"%1\" liegt \"%2\", die andere Form dieser "
                             "Liste. Sie ist nicht die Liste, die dieses Fenster geladen hat, oder sie "
                             "wurde seitdem geändert. Wollen Sie trotzdem sichern?")
        .arg(QFileInfo(file).fileName(), QFileInfo(twin).fileName());
}

} // namespace Said
