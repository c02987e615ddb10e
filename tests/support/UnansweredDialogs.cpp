/*
 * Answers each kind of dialog with a test failure and the value that means cancelled: the cancel
 * button, an empty path or false. The failures do not stop the test, so the code that asked runs
 * on with that answer. One static object without state serves all calls, so install() can be
 * repeated.
 */
#include "support/UnansweredDialogs.h"

#include <gtest/gtest.h>

namespace UnansweredDialogs {
namespace {

class Failing final : public Dialogs::Provider {
public:
    int message(const Dialogs::MessageRequest& r) override
    {
        // Joined as ScriptedDialogs joins it, so the text of a failure can be copied into a
        // script's match.
        const QString full = r.explanation.isEmpty() ? r.text : r.text + " | " + r.explanation;
        ADD_FAILURE() << "message no script answers: " << full.toStdString();
        return r.cancelButton;
    }
    QString openFile(const Dialogs::FileRequest& r) override
    {
        ADD_FAILURE() << "open dialog no script answers: " << r.title.toStdString();
        return {};
    }
    QString saveFile(const Dialogs::FileRequest& r) override
    {
        ADD_FAILURE() << "save dialog no script answers: " << r.title.toStdString() << " ["
                      << r.proposedName.toStdString() << "]";
        return {};
    }
    QString folder(const Dialogs::FileRequest& r) override
    {
        ADD_FAILURE() << "folder dialog no script answers: " << r.title.toStdString();
        return {};
    }
    bool pageSetup(QPrinter*) override
    {
        ADD_FAILURE() << "page set-up dialog no script answers";
        return false;
    }
    bool printDialog(QPrinter*) override
    {
        ADD_FAILURE() << "printer dialog no script answers";
        return false;
    }
};

// Registered by its address, so it has to outlive install() and the tests.
Failing g_failing;

} // namespace

void install() { Dialogs::setDefaultProvider(&g_failing); }

} // namespace UnansweredDialogs
