#pragma once
// Fields whose text goes into a ";"-separated line: no ";" or line end can be typed or pasted
// (a refused paste is named in a message, as in every such field).
// A LimitedField also takes only the allowed characters, and at most maxLength of them, as the
// user types; a text set by code is never cut, and the user may shorten it.
#include "controls/LineTextValidator.h"

#include <QLineEdit>
#include <QRegularExpression>


class LimitedField : public QLineEdit
{
public:
    // allowedChar: a pattern for one character; maxLength < 0: no limit.
    LimitedField(QWidget* parent, const QString& allowedChar, int maxLength);

    bool userEditing() const { return m_user; }
    const QString& textBeforeEdit() const { return m_before; }
    bool allowed(const QString& text) const;

protected:
    bool event(QEvent* e) override;

private:
    QRegularExpression m_allowed;
    int m_max;
    bool m_user = false; // an event of the field (typing, pasting, dropping) is being handled
    QString m_before;
};
