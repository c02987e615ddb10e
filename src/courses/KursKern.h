#pragma once
// What the course editor needs of the program beyond its own course: the subject list, list
// folders, file names and centring.
#include "core/Kurs.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace KursKern {

QString faecher(int i);

// The path of a file that exists, absolute; "" for none.
QString vorhandeneDatei(const QString& path);
// The folder a new list of the stage (code "07", "S"; "" for none) is saved in first: the
// folder of its kind of list (sonst: an empty code is SEK I).
QString neuerOrdner(const QString& stufeKurz, bool sonst);
// A stage code of SEK I ("05" to "10"); an empty code gives sonst (the kind of the course the
// window holds).
bool seki(const QString& stufeKurz, bool sonst);
QString fileNameKorrekt(const QString& name, bool enciphered);
void windowToCenter(QWidget* w);

} // namespace KursKern
