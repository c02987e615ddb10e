#include "controls/LineTextValidator.h"

#include <QRegularExpressionValidator>

QValidator* lineTextValidator(QObject* parent, const QString& alsoRefused)
{
    const QString refused = QStringLiteral(";\\r\\n") + QRegularExpression::escape(alsoRefused);
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^%1]*").arg(refused)), parent);
}
