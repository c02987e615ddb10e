#pragma once
// The check of a field whose text goes into a ";"-separated line: no ";" or line end can be
// typed or pasted, nor any character of alsoRefused (a separator inside the field's cell); any
// other text stands (a tab of alsoRefused is named "ein Tabulator"). A refused key does nothing; a refused paste is named in a message.
#include <QString>

class QObject;
class QValidator;

QValidator* lineTextValidator(QObject* parent, const QString& alsoRefused = {});
