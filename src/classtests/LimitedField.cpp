#include "classtests/LimitedField.h"

#include <QRegularExpressionValidator>

namespace
{

bool hasLineBreakOrSeparator(const QString& s)
{
    return s.contains(u';') || s.contains(u'\r') || s.contains(u'\n');
}

class LimitedFieldRule : public QValidator
{
public:
    explicit LimitedFieldRule(LimitedField* field)
        : QValidator(field)
        , m_field(field)
    {
    }
    State validate(QString& input, int&) const override
    {
        if (hasLineBreakOrSeparator(input))
            return Invalid;
        // Text set by code stands as it is.
        if (!m_field->userEditing() || m_field->allowed(input))
            return Acceptable;
        // Shortening a longer text set by code.
        return input.size() < m_field->textBeforeEdit().size() ? Acceptable : Invalid;
    }

private:
    LimitedField* m_field;
};

} // namespace

LimitedField::LimitedField(QWidget* parent, const QString& allowedChar, int maxLength)
    : QLineEdit(parent)
    , m_allowed(QRegularExpression::anchoredPattern(QStringLiteral("(?:%1)*").arg(allowedChar)))
    , m_max(maxLength)
{
    setValidator(new LimitedFieldRule(this));
}

bool LimitedField::allowed(const QString& text) const
{
    return (m_max < 0 || text.size() <= m_max) && m_allowed.match(text).hasMatch();
}

bool LimitedField::event(QEvent* e)
{
    // Every change of the text while the field handles one of its own events comes from the
    // user; changes made by code happen outside of them.
    if (m_user)
        return QLineEdit::event(e);
    m_user = true;
    m_before = text();
    const bool r = QLineEdit::event(e);
    m_user = false;
    return r;
}
