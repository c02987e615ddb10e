#pragma once
// The check of a field whose text goes into a ";"-separated line: no ";" or line end can be
// typed or pasted; any other text stands.
class QObject;
class QValidator;

QValidator* lineTextValidator(QObject* parent);
