#include "controls/LineTextValidator.h"

#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace {

// What the refused characters are called in the message.
QString refusedNames(const QString& alsoRefused)
{
    QStringList names{QStringLiteral("ein Semikolon"), QStringLiteral("ein Zeilenende")};
    for (const QChar c : alsoRefused)
        names << (c == u'\t' ? QStringLiteral("ein Tabulator") : QStringLiteral("„%1“").arg(c));
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" oder ") + last;
}

class LineTextValidator : public QRegularExpressionValidator {
public:
    LineTextValidator(QObject* parent, const QString& alsoRefused)
        : QRegularExpressionValidator(parent),
          m_message(QStringLiteral("Der eingefügte Text wurde nicht übernommen: %1 kann in "
                                   "diesem Feld nicht stehen.")
                        .arg(refusedNames(alsoRefused)))
    {
        const QString refused = QStringLiteral(";\\r\\n") + QRegularExpression::escape(alsoRefused);
        setRegularExpression(QRegularExpression(QStringLiteral("[^%1]*").arg(refused)));
        if (auto* edit = qobject_cast<QLineEdit*>(parent)) {
            m_edit = edit;
            m_last = edit->text();
            QObject::connect(edit, &QLineEdit::textChanged, this,
                             [this](const QString& text) { m_last = text; });
        }
    }

    State validate(QString& input, int& pos) const override
    {
        const State s = QRegularExpressionValidator::validate(input, pos);
        // A text set by code (the field not modified) is not the teacher's paste.
        if (s == Invalid && m_edit && m_edit->isModified() && !oneKey(input, pos)) {
            // Told once the field has undone the change, not from inside it.
            QTimer::singleShot(0, qApp, [text = m_message] { Dialogs::msgBox(text); });
        }
        return s;
    }

private:
    // The change is one character put in before the cursor: a key, refused without a word as
    // any key the field does not take.
    bool oneKey(const QString& input, int pos) const
    {
        return input.size() == m_last.size() + 1 && pos >= 1
               && QStringView(input).left(pos - 1) == QStringView(m_last).left(pos - 1)
               && QStringView(input).mid(pos) == QStringView(m_last).mid(pos - 1);
    }

    QString m_message;
    QLineEdit* m_edit = nullptr; // the parent
    QString m_last; // the field's text as last taken
};

} // namespace

QValidator* lineTextValidator(QObject* parent, const QString& alsoRefused)
{
    return new LineTextValidator(parent, alsoRefused);
}
