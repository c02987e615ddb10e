// The form of the remark editor.
#include "controls/RemarkEditor.h"

#include "app/NamedPictures.h"
#include "controls/AutoButton.h"
#include "controls/FormParts.h"
#include "core/globalsModule.h"
#include "platform/EdgeLocks.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace
{

// Short names for the edges. Combining them with | gives a plain int, which is why locked takes an
// int.
enum Lock { L = FormParts::Left, T = FormParts::Top, R = FormParts::Right, B = FormParts::Bottom };

FormStyle locked(int m)
{
    return FormStyle().lock(m);
}

} // namespace

// Runs once, at the start of the RemarkEditor constructor, because the connections and the text
// size there need these controls. Each control gets the window as parent, which then deletes it.
void RemarkEditorUi::setupUi(QWidget* window)
{
    window->setWindowTitle(QStringLiteral("Textfeld"));
    window->resize(672, 550);
    window->setMinimumSize(64, 64);
    window->setMaximumSize(32000, 32000);

    const FormParts parts(window);
    TextArea1 = parts.put(new QTextEdit(window), "TextArea1", { 11, 0, 652, 513 },
        locked(L | T | R | B).paper(Qt::white).textInk(Qt::black));
    TextArea1->setAcceptRichText(false);
    TextArea1->setTabChangesFocus(true);
    TextArea1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    TextArea1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    StaticText1 = parts.label(window, "StaticText1", QStringLiteral("Schrift-\ngröße"),
        { 20, 517, 51, 31 }, locked(L | B).size(11).ink(QColor(0x80, 0x00, 0x00)));
    AutoButton1 = parts.pictureButton(
        window, "AutoButton1", _x_plus2mini(), { 99, 519, 26, 26 }, locked(L | B));
    AutoButton2 = parts.pictureButton(
        window, "AutoButton2", _x_minus2mini(), { 68, 519, 26, 26 }, locked(L | B));
    PushButton1 = parts.push(
        window, "PushButton1", QStringLiteral("sichern"), { 389, 521, 103, 20 }, locked(R | B));
    CheckBox1 = parts.check(
        window, "CheckBox1", QStringLiteral("verschlüsselt"), { 258, 521, 109, 20 }, locked(L | B));
    // The constructor copies this tick into m_verschluesselt right after setupUi; without this
    // line a new editor would not start from the shared flag.
    CheckBox1->setChecked(globalsModule::verschluesseltAnm);
    Ausgang11
        = parts.pictureButton(window, "Ausgang11", _x_Exit1(), { 626, 522, 29, 22 }, locked(R | B));

    // Follows the last control, so that the locks of all of them are already set.
    EdgeLocks::apply(window);
}
