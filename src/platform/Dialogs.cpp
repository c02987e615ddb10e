/*
 * Passes each modal question to one replaceable Provider and turns its answer into what callers
 * use, such as a caption or a path. The choice is made anew on each call: the current provider,
 * then the default one, then the built-in g_none, so provider() has something to return before any
 * set-up. msgBox() and ask() also count themselves in g_shown; the file, folder and print dialogs
 * leave that count alone.
 */
#include "platform/Dialogs.h"

#include <QtGlobal>

namespace Dialogs {
namespace {

// Until a program installs its dialogs (the shell the Qt ones, tests a script), nothing can be
// asked: a message is logged and answered with its cancel button, every other dialog cancelled.
class NoDialogs final : public Provider {
public:
    int message(const MessageRequest& r) override
    {
        qWarning("%s %s", qUtf8Printable(r.text), qUtf8Printable(r.explanation));
        // With cancelButton -1 the default's index is returned; it can be -1 too, which ask() maps
        // to an empty string.
        return r.cancelButton >= 0 ? r.cancelButton : r.defaultButton;
    }
    QString openFile(const FileRequest&) override { return {}; }
    QString saveFile(const FileRequest&) override { return {}; }
    QString folder(const FileRequest&) override { return {}; }
    bool pageSetup(QPrinter*) override { return false; }
    bool printDialog(QPrinter*) override { return false; }
};

NoDialogs g_none;
Provider* g_default = nullptr;
Provider* g_current = nullptr;
int g_shown = 0;

} // namespace

Provider& provider()
{
    if (g_current)
        return *g_current;
    return g_default ? *g_default : static_cast<Provider&>(g_none);
}
void setProvider(Provider* p) { g_current = p; }
void setDefaultProvider(Provider* p) { g_default = p; }

int shownCount() { return g_shown; }

void msgBox(const QString& text, const QString& explanation)
{
    ++g_shown;
    MessageRequest r;
    r.text = text;
    r.explanation = explanation;
    r.buttons = {QStringLiteral("OK")};
    provider().message(r);
}

QString ask(const QString& text, const QString& explanation, const QStringList& buttons,
            int defaultButton, int cancelButton)
{
    ++g_shown;
    MessageRequest r{text, explanation, buttons, defaultButton, cancelButton, {}, false};
    int i = provider().message(r);
    // The index comes from the provider, so it is checked before use: with two buttons, 0 and 1
    // give a caption, while -1 or 2 give an empty string.
    return (i >= 0 && i < buttons.size()) ? buttons[i] : QString();
}

QString openFile(const QString& title, const QString& folder, const QString& filter)
{
    return provider().openFile({title, folder, {}, filter, {}});
}

QString saveFile(const QString& title, const QString& proposedName, const QString& folder,
                 const QString& filter, bool confirmOverwrite)
{
    // The values follow FileRequest's field order, folder before proposedName, the reverse of this
    // function's parameters. Both are QStrings, so a swap would compile unnoticed.
    return provider().saveFile({title, folder, proposedName, filter, {}, confirmOverwrite});
}

QString selectFolder(const QString& title, const QString& folder, const QString& acceptCaption)
{
    return provider().folder({title, folder, {}, {}, acceptCaption});
}

bool pageSetup(QPrinter* printer) { return provider().pageSetup(printer); }
bool printDialog(QPrinter* printer) { return provider().printDialog(printer); }

namespace {
QString g_printFolder;
}

bool printDialog(QPrinter* printer, const QString& fileFolder)
{
    // The earlier folder is put back rather than cleared, so a call made while another print
    // dialog is open leaves the outer one its folder.
    const QString before = g_printFolder;
    g_printFolder = fileFolder;
    const bool accepted = provider().printDialog(printer);
    g_printFolder = before;
    return accepted;
}

QString printFileFolder() { return g_printFolder; }

} // namespace Dialogs
