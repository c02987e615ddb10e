#pragma once
// Fonts of the forms: the form tables give sizes in the toolkit's points, which are screen
// pixels (72 per inch); a size of 0 means the system size (12). Names are mapped to installed
// fonts with metrics close to the originals.
#include <QFont>
#include <QString>

QFont formFont(const QString& name = QStringLiteral("System"), double size = 0, bool bold = false,
               bool italic = false, bool underline = false);
// Sets formFont on a widget.
class QWidget;
void setFormFont(QWidget* w, const QString& name, double size, bool bold = false,
                 bool italic = false, bool underline = false);
