/*
 * Plays a queue of expected dialogs against those the program raises. The scripting calls append
 * to m_script; a dialog call records itself in transcript and then asks take() for the front
 * entry, so dialogs must come in the order they were scripted. A dialog that finds no fitting
 * entry fails the test and is answered as cancelled, unless it is a message and free messages are
 * allowed. Open scopes are linked through m_outer, and the one at g_innermost is the installed
 * provider.
 */
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {
ScriptedDialogs* g_innermost = nullptr;
}

ScriptedDialogs::ScriptedDialogs()
    : m_outer(g_innermost)
{
    g_innermost = this;
    Dialogs::setProvider(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    // out of the chain of open scopes, wherever this one stands in it
    ScriptedDialogs** link = &g_innermost;
    // Scopes may end out of order: with B opened inside A, deleting A first walks from B to B's
    // m_outer and sets that to null, so B stays installed and holds no pointer to a deleted scope.
    while (*link && *link != this)
        link = &(*link)->m_outer;
    if (*link)
        *link = m_outer;
    Dialogs::setProvider(g_innermost);
    // Entries still queued are reported one by one, without stopping the test.
    for (const auto& e : m_script)
        ADD_FAILURE() << "expected dialog never shown: " << e.match.toStdString();
}

ScriptedDialogs& ScriptedDialogs::message(const QString& match, const QString& caption)
{
    m_script.push_back({Kind::Message, match, caption, true, {}});
    return *this;
}
ScriptedDialogs& ScriptedDialogs::openFile(const QString& path, const QString& match)
{
    m_script.push_back({Kind::OpenFile, match, path, true, {}});
    return *this;
}
ScriptedDialogs& ScriptedDialogs::saveFile(const QString& path, const QString& match)
{
    m_script.push_back({Kind::SaveFile, match, path, true, {}});
    return *this;
}
ScriptedDialogs& ScriptedDialogs::folder(const QString& path, const QString& match)
{
    m_script.push_back({Kind::Folder, match, path, true, {}});
    return *this;
}
ScriptedDialogs& ScriptedDialogs::pageSetup(bool accept, std::function<void(QPrinter*)> f)
{
    m_script.push_back({Kind::PageSetup, {}, {}, accept, std::move(f)});
    return *this;
}
ScriptedDialogs& ScriptedDialogs::printDialog(bool accept, std::function<void(QPrinter*)> f)
{
    m_script.push_back({Kind::Print, {}, {}, accept, std::move(f)});
    return *this;
}

QStringList ScriptedDialogs::messages() const { return m_messages; }

bool ScriptedDialogs::shown(const QString& part) const
{
    for (const auto& m : m_messages)
        if (m.contains(part))
            return true;
    return false;
}

// Looks at the front entry only. A wrong kind or text returns null and leaves the entry queued, so
// a later dialog can still meet it.
const ScriptedDialogs::Expect* ScriptedDialogs::take(Kind k, const QString& text)
{
    if (m_script.empty() || m_script.front().kind != k
        || (!m_script.front().match.isEmpty() && !text.contains(m_script.front().match)))
        return nullptr;
    // Copied before the pop, because the returned pointer must outlive the queue's element; it
    // holds good until the next successful take() overwrites m_last.
    m_last = m_script.front();
    m_script.pop_front();
    return &m_last;
}

int ScriptedDialogs::message(const Dialogs::MessageRequest& r)
{
    // The match is sought in the joined text, so it may name the question, the explanation or a
    // piece across the " | ".
    const QString full = r.explanation.isEmpty() ? r.text : r.text + " | " + r.explanation;
    transcript << full;
    m_messages << full;
    cautions << r.caution;
    // A request without buttons counts as having a single OK, so the default caption of message()
    // finds index 0.
    const QStringList caps = r.buttons.isEmpty() ? QStringList{QStringLiteral("OK")} : r.buttons;
    const Expect* e = take(Kind::Message, full);
    if (!e) {
        // The script goes first even here: only a message that does not fit the front entry gets
        // the default button.
        if (m_anyMessage)
            return r.defaultButton;
        ADD_FAILURE() << "unexpected message: " << full.toStdString();
        return r.cancelButton;
    }
    if (e->answer == Escape)
        return r.cancelButton;
    if (e->answer == Return)
        return r.defaultButton;
    // The answer is a position: with the buttons Ja, Nein, Abbrechen the caption Nein gives 1. The
    // whole caption must agree, case included.
    int idx = caps.indexOf(e->answer);
    if (idx < 0) {
        ADD_FAILURE() << "message \"" << full.toStdString() << "\" has no button \""
                      << e->answer.toStdString() << "\" (buttons: " << caps.join(", ").toStdString()
                      << ")";
        return r.cancelButton;
    }
    return idx;
}

QString ScriptedDialogs::openFile(const Dialogs::FileRequest& r)
{
    transcript << "open: " + r.title;
    const Expect* e = take(Kind::OpenFile, r.title);
    if (!e) {
        ADD_FAILURE() << "unexpected open dialog: " << r.title.toStdString();
        return {};
    }
    return e->answer;
}

QString ScriptedDialogs::saveFile(const Dialogs::FileRequest& r)
{
    transcript << "save: " + r.title + " [" + r.proposedName + "]";
    const Expect* e = take(Kind::SaveFile, r.title);
    if (!e) {
        ADD_FAILURE() << "unexpected save dialog: " << r.title.toStdString();
        return {};
    }
    return e->answer;
}

QString ScriptedDialogs::folder(const Dialogs::FileRequest& r)
{
    transcript << "folder: " + r.title
            + (r.acceptCaption.isEmpty() ? QString() : " [" + r.acceptCaption + "]");
    const Expect* e = take(Kind::Folder, r.title);
    if (!e) {
        ADD_FAILURE() << "unexpected folder dialog: " << r.title.toStdString();
        return {};
    }
    return e->answer;
}

bool ScriptedDialogs::pageSetup(QPrinter* printer)
{
    transcript << QStringLiteral("page setup");
    const Expect* e = take(Kind::PageSetup, {});
    if (!e) {
        ADD_FAILURE() << "unexpected page set-up dialog";
        return false;
    }
    // Runs before the answer and also when accept is false, so a test can change the printer and
    // then cancel.
    if (e->onPrinter)
        e->onPrinter(printer);
    return e->accept;
}

bool ScriptedDialogs::printDialog(QPrinter* printer)
{
    transcript << QStringLiteral("print dialog");
    const Expect* e = take(Kind::Print, {});
    if (!e) {
        ADD_FAILURE() << "unexpected printer dialog";
        return false;
    }
    if (e->onPrinter)
        e->onPrinter(printer);
    return e->accept;
}
