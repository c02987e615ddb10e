/*
 * Keeps one text window and shows it on request. instance() builds it when g_msg is null and
 * otherwise returns the one there; showText and the registry's opener both go through it and then
 * call Show. Closing, by click or by Escape, deletes the window, and the next request builds a new
 * one.
 */
#include "controls/MSG.h"

#include "platform/FormFont.h"
#include "platform/WindowRegistry.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace {
// A QPointer turns null by itself when the window is destroyed, which is what instance() and
// exists() test.
QPointer<MSG> g_msg;
}

MSG* MSG::instance()
{
    if (!g_msg) {
        g_msg = new MSG;
        // Text and text size are lost on closing, and a pointer kept by a caller must not be used
        // after that.
        g_msg->setAttribute(Qt::WA_DeleteOnClose);
        g_msg->show();
    }
    return g_msg;
}

bool MSG::exists() { return !g_msg.isNull(); }

MSG* MSG::showText(const QString& text)
{
    MSG* m = instance();
    m->message->setText(text);
    m->Show();
    return m;
}

MSG::MSG() : QWidget(nullptr, Qt::Window)
{
    Layout();
    CreateControls();
}

void MSG::Layout()
{
    // Done before the first show, since setWindowFlags hides a visible widget.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(QString());
    setFixedSize(612, 290);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x1C, 0x1C, 0x1C));
    setPalette(pal);
}

void MSG::CreateControls()
{
    message = new QLabel(this);
    message->setObjectName(QStringLiteral("message"));
    message->setGeometry(20, 16, 563, 221);
    setFormFont(message, QStringLiteral("System"), 14);
    QPalette lp = message->palette();
    lp.setColor(QPalette::WindowText, QColor(0xD6, 0xD6, 0xD6));
    message->setPalette(lp);
    message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    message->setWordWrap(true);
    message->setTextFormat(Qt::PlainText);
    message->setTextInteractionFlags(Qt::NoTextInteraction);

    PushClose = new QPushButton(QStringLiteral("OK"), this);
    PushClose->setObjectName(QStringLiteral("PushClose"));
    // Centred: 284 plus half of 44 is 306, half the window's width of 612.
    PushClose->setGeometry(284, 258, 44, 20);
    setFormFont(PushClose, QStringLiteral("SmallSystem"), 0);
    PushClose->setAutoDefault(false);
    PushClose->setDefault(false);
    connect(PushClose, &QPushButton::clicked, this, [this] { PushClose_Action(); });
    // The filter sees the button's key presses only, so Escape is handled here while the button
    // has the focus.
    PushClose->installEventFilter(this);
}

void MSG::Show()
{
    show();
    raise();
    activateWindow();
}

void MSG::setTextSize(double size) { setFormFont(message, QStringLiteral("System"), size); }

// pixelSize() is -1 for a font sized in points, so this relies on setFormFont setting pixels.
double MSG::textSize() const { return message->font().pixelSize(); }

void MSG::PushClose_Action() { close(); }

bool MSG::PushClose_KeyDown(const QString& key)
{
    // Keys such as Shift carry no text, and at(0) needs at least one character.
    if (!key.isEmpty() && key.at(0).unicode() == 27) {
        close();
        return true;
    }
    return false;
}

bool MSG::eventFilter(QObject* o, QEvent* e)
{
    if (o == PushClose && e->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(e);
        QString key = ke->text();
        if (ke->key() == Qt::Key_Escape)
            key = QString(QChar(27));
        // Only Escape is swallowed; other keys go on, so Space still presses the button.
        if (PushClose_KeyDown(key))
            return true;
    }
    return QWidget::eventFilter(o, e);
}

void registerWindow_MSG()
{
    // The second callback asks exists(), because instance() would create the window just by being
    // asked.
    WindowRegistry::add(QStringLiteral("MSG"),
                        {[]() -> QWidget* {
                             MSG* m = MSG::instance();
                             m->Show();
                             return m;
                         },
                         [] { return MSG::exists(); }, {}});
}
