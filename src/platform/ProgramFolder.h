#pragma once
// "Beside the program": the executable's folder. Tests point it at a temporary folder.
#include <QString>

namespace ProgramFolder {

QString path();                   // absolute, no trailing slash
QString file(const QString& name); // path() + "/" + name
void setPath(const QString& p);   // empty restores the executable's folder

} // namespace ProgramFolder
