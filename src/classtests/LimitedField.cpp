#include "classtests/LimitedField.h"

#include <QValidator>

namespace
{

class LimitedFieldRule : public QValidator
{
public:
    explicit LimitedFieldRule(LimitedField* field)
        : QValidator(field)
        , m_field(field)
        , m_line(lineTextValidator(field))
    {
    }
    State validate(QString& input, int& pos) const override
    {
        // No ";" or line end, typed or set by code; a refused paste is named.
        if (m_line->validate(input, pos) == Invalid)
            return Invalid;
        // Text set by code stands as it is.
        if (!m_field->userEditing() || m_field->allowed(input))
            return Acceptable;
        // Shortening a longer text set by code.
        return input.size() < m_field->textBeforeEdit().size() ? Acceptable : Invalid;
    }

private:
    LimitedField* m_field;
    QValidator* m_line; // the shared check of a field whose text goes into a ";"-separated line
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
