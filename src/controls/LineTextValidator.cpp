#include "controls/LineTextValidator.h"

#include <QRegularExpressionValidator>

QValidator* lineTextValidator(QObject* parent)
{
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^;\\r\\n]*")), parent);
}
