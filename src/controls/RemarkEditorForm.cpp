// The form of the remark editor.
#include "controls/RemarkEditor.h"

#include "app/NamedPictures.h"
#include "controls/AutoButton.h"
#include "core/globalsModule.h"
#include "platform/EdgeLocks.h"
#include "platform/FormFont.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

void RemarkEditorUi::setupUi(QWidget* window)
{
    window->setWindowTitle(QStringLiteral("Textfeld"));
    window->resize(672, 550);
    window->setMinimumSize(64, 64);
    window->setMaximumSize(32000, 32000);

    TextArea1 = new QTextEdit(window);
    TextArea1->setObjectName(QStringLiteral("TextArea1"));
    TextArea1->setGeometry(11, 0, 652, 513);
    TextArea1->setAcceptRichText(false);
    TextArea1->setTabChangesFocus(true);
    TextArea1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    TextArea1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette tp = TextArea1->palette();
    tp.setColor(QPalette::Base, Qt::white);
    tp.setColor(QPalette::Text, Qt::black);
    TextArea1->setPalette(tp);
    EdgeLocks::set(TextArea1, true, true, true, true);

    StaticText1 = new QLabel(QStringLiteral("Schrift-\ngröße"), window);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setGeometry(20, 517, 51, 31);
    setFormFont(StaticText1, QStringLiteral("System"), 11);
    QPalette lp = StaticText1->palette();
    lp.setColor(QPalette::WindowText, QColor(0x80, 0x00, 0x00));
    StaticText1->setPalette(lp);
    EdgeLocks::set(StaticText1, true, false, false, true);

    AutoButton1 = new AutoButton(window);
    AutoButton1->setObjectName(QStringLiteral("AutoButton1"));
    AutoButton1->setBackdrop(_x_plus2mini());
    AutoButton1->setGeometry(99, 519, 26, 26);
    EdgeLocks::set(AutoButton1, true, false, false, true);

    AutoButton2 = new AutoButton(window);
    AutoButton2->setObjectName(QStringLiteral("AutoButton2"));
    AutoButton2->setBackdrop(_x_minus2mini());
    AutoButton2->setGeometry(68, 519, 26, 26);
    EdgeLocks::set(AutoButton2, true, false, false, true);

    PushButton1 = new QPushButton(QStringLiteral("sichern"), window);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setGeometry(389, 521, 103, 20);
    PushButton1->setAutoDefault(false);
    setFormFont(PushButton1, QStringLiteral("System"), 0);
    EdgeLocks::set(PushButton1, false, false, true, true);

    CheckBox1 = new QCheckBox(QStringLiteral("verschlüsselt"), window);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(258, 521, 109, 20);
    CheckBox1->setChecked(globalsModule::verschluesseltAnm);
    setFormFont(CheckBox1, QStringLiteral("System"), 0);
    EdgeLocks::set(CheckBox1, true, false, false, true);

    Ausgang11 = new AutoButton(window);
    Ausgang11->setObjectName(QStringLiteral("Ausgang11"));
    Ausgang11->setBackdrop(_x_Exit1());
    Ausgang11->setGeometry(626, 522, 29, 22);
    EdgeLocks::set(Ausgang11, false, false, true, true);

    EdgeLocks::apply(window);
}
