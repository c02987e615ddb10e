// The option block of the SEK I and Vorstufe windows.
#include "reportgrades/OptionBlock.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

#include <utility>

using WeightingFields::Box;

// Static, so that a form can create its fields before there is an OptionBlock to wire them. The
// field belongs to parent and is returned without a place.
QLineEdit* OptionBlock::makeField(QWidget* parent, Field field)
{
    auto* e = new QLineEdit(parent);
    switch (field) {
    case Field::Gewicht:
        e->setToolTip(QStringLiteral("Gewichtung von schriftlichen Arbeiten und laufender\nKursarbeit"));
        break;
    case Field::GewichtS:
        e->setToolTip(QStringLiteral("20:40:40 o.ä."));
        break;
    case Field::GewichtS2:
        e->setToolTip(QStringLiteral("20:30:30:20 o.ä."));
        break;
    }
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^;\\r\\n]*")), e));
    // Only the written:oral field starts with a value; the other two start empty.
    if (field == Field::Gewicht)
        e->setText(QString::fromLatin1(WeightingFields::GewichtStandard));
    return e;
}

OptionBlock::OptionBlock(QObject* parent, const Controls& controls, Behaviour behaviour, Handlers handlers)
    : QObject(parent), m_c(controls), m_b(behaviour), m_h(std::move(handlers))
{
    // Taken before the first change, so that the first typed one already has a state to report as
    // vorher.
    m_stand = weightings(false);
    // For typed input QLineEdit emits textEdited before textChanged, and for setText() no
    // textEdited at all. The flag is therefore up when the textChanged handlers below reach
    // stand(), and stays down for texts set by code.
    for (QLineEdit* e : { m_c.gewicht, m_c.gewichtS, m_c.gewichtS2 })
        connect(e, &QLineEdit::textEdited, this, [this] { m_getippt = true; });
    connect(m_c.gewicht, &QLineEdit::textChanged, this, [this] { gewichtChanged(); });
    connect(m_c.gewichtS, &QLineEdit::textChanged, this, [this] { gewichtSChanged(1); });
    connect(m_c.gewichtS2, &QLineEdit::textChanged, this, [this] { gewichtSChanged(2); });
    // With anyTextChangeUnsaved set, unsaved() already reports from the textChanged path;
    // connecting here as well would report each typed change twice.
    if (!m_b.anyTextChangeUnsaved)
        for (QLineEdit* e : { m_c.gewicht, m_c.gewichtS, m_c.gewichtS2 })
            connect(e, &QLineEdit::textEdited, this, [this] {
                if (m_h.onUnsaved)
                    m_h.onUnsaved();
            });
    m_c.gewicht->installEventFilter(this);
    connect(m_c.gewicht, &QLineEdit::textEdited, this, [this](const QString& t) { m_gewichtVerlassen.tippen(t); });

    for (int i = 0; i < 3; ++i)
        connect(m_c.target[std::size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            // Changing the target toggles two buttons, the old one off and the new one on. Only
            // the second is passed on, so a switch from 0 to 2 gives a single onTarget(2).
            if (on && m_h.onTarget)
                m_h.onTarget(i);
        });
    for (Box b : { Box::ausTeilnoten, Box::gleichHj2, Box::ausHj, Box::ausHj12, Box::ausallem, Box::ausallem1 })
        connect(box(b), &QCheckBox::toggled, this, [this, b](bool on) {
            if (m_h.onBox)
                m_h.onBox(b, on);
        });
}

void OptionBlock::unsaved()
{
    if (m_b.anyTextChangeUnsaved && m_h.onUnsaved)
        m_h.onUnsaved();
}

void OptionBlock::gewichtChanged()
{
    const WeightingFields::GewichtState s = WeightingFields::gewichtChanged(m_c.gewicht->text());
    if (s.text != m_c.gewicht->text()) {
        // The cleaned text would otherwise fire textChanged and run this method again from within
        // itself.
        const QSignalBlocker block(m_c.gewicht);
        m_c.gewicht->setText(s.text);
    }
    m_c.info50->setVisible(s.info50Visible);
    unsaved();
    stand();
}

void OptionBlock::stand()
{
    const Weightings vorher = m_stand;
    // m_stand is renewed before the handler runs. If 40:60 is typed down to 40:6 and the text is
    // kept as typed, vorher holds 40:60 and m_stand 40:6.
    m_stand = weightings(false);
    // The exchange clears the flag even without a handler, and before calling one, so a text the
    // handler sets itself does not count as typed.
    if (std::exchange(m_getippt, false) && m_h.onWeightingTyped)
        m_h.onWeightingTyped(vorher);
}

void OptionBlock::gewichtSChanged(int halfYear)
{
    QLineEdit* field = halfYear == 2 ? m_c.gewichtS2 : m_c.gewichtS;
    const WeightingFields::TeilgewichtState s = WeightingFields::gewichtSChanged(field->text());
    if (s.text != field->text()) {
        const QSignalBlocker block(field);
        field->setText(s.text);
    }
    if (m_h.onCount)
        m_h.onCount(halfYear, s.count);
    // Without a hint the label keeps the text it had.
    if (s.hint)
        (halfYear == 2 ? m_c.hintS2 : m_c.hintS)->setText(*s.hint);
    unsaved();
    stand();
}

bool OptionBlock::eventFilter(QObject* o, QEvent* e)
{
    if (o == m_c.gewicht) {
        // The event is only noted here and still reaches the field, which needs it for its own
        // focus handling.
        if (e->type() == QEvent::FocusOut)
            m_gewichtVerlassen.verlassen(m_c.gewicht->text(), zuAnderemFenster(static_cast<QFocusEvent*>(e)));
        if (m_b.tabToWrittenWeights && e->type() == QEvent::KeyPress
            && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Tab) {
            // Returning true swallows the key; otherwise the normal Tab handling would move the
            // focus a second time. Shift+Tab arrives as Key_Backtab and keeps its usual way.
            m_c.gewichtS->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QObject::eventFilter(o, e);
}

Weightings OptionBlock::weightings(bool gewauf2) const
{
    Weightings w;
    w.gewicht = m_c.gewicht->text();
    w.gewichtS = m_c.gewichtS->text();
    w.gewichtS2 = m_c.gewichtS2->text();
    w.Gewauf2 = gewauf2;
    return w;
}

int OptionBlock::target() const
{
    for (int i = 0; i < 3; ++i)
        if (m_c.target[std::size_t(i)]->isChecked())
            return i;
    return -1;
}

void OptionBlock::showTarget(int index)
{
    for (int i = 0; i < 3; ++i) {
        QRadioButton* r = m_c.target[std::size_t(i)];
        const QSignalBlocker block(r);
        // Qt refuses to uncheck the selected button of an exclusive group, so exclusivity is
        // lifted for the change. That is what lets -1, which matches no i, clear all three.
        r->setAutoExclusive(false);
        r->setChecked(i == index);
        r->setAutoExclusive(true);
    }
}

WeightingFields::SourceBoxes OptionBlock::ticks() const
{
    WeightingFields::SourceBoxes t;
    for (Box b : { Box::ausTeilnoten, Box::gleichHj2, Box::ausHj, Box::ausHj12, Box::ausallem, Box::ausallem1 })
        t[b] = box(b)->isChecked();
    return t;
}

void OptionBlock::showTicks(const WeightingFields::SourceBoxes& ticks)
{
    for (Box b : { Box::ausTeilnoten, Box::gleichHj2, Box::ausHj, Box::ausHj12, Box::ausallem, Box::ausallem1 }) {
        // Blocks toggled, so that onBox does not run for ticks set by the window.
        const QSignalBlocker block(box(b));
        box(b)->setChecked(ticks[b]);
    }
}

Choice OptionBlock::choice(Target target, const WeightingFields::SourceBoxes& ticks)
{
    Choice c;
    c.target = target;
    c.ausTeilnoten = ticks.ausTeilnoten;
    // The order of the tests is the precedence: with gleichHj2 and ausallem both ticked, gleichHj2
    // wins. With none ticked, year keeps the default of Choice.
    if (ticks.gleichHj2)
        c.year = YearSource::gleichHj2;
    else if (ticks.ausHj)
        c.year = YearSource::ausHj;
    else if (ticks.ausHj12)
        c.year = YearSource::ausHj12;
    else if (ticks.ausallem)
        c.year = YearSource::ausallem;
    else if (ticks.ausallem1)
        c.year = YearSource::ausallem1;
    return c;
}
