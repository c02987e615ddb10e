#pragma once
// Scripted answers for the dialog seam. Each expectation matches the next dialog of its kind
// whose text contains `match`; an unexpected dialog fails the test with its text and is
// answered as cancelled. Everything shown is kept in `transcript`.
#include "platform/Dialogs.h"
#include "support/QtPrinters.h"

#include <QStringList>
#include <deque>
#include <functional>

class QPrinter;

class ScriptedDialogs : public Dialogs::Provider {
public:
    enum class Kind { Message, OpenFile, SaveFile, Folder, PageSetup, Print };
    struct Expect {
        Kind kind;
        QString match;  // substring of text (messages) or title (file dialogs); "" matches any
        QString answer; // button caption, or path; "" cancels
        bool accept = true; // page set-up / printer
        std::function<void(QPrinter*)> onPrinter;
    };

    ScriptedDialogs();   // installs itself
    // restores the scope around it (or the test main's failing dialogs) and fails on unused
    // expectations
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    ScriptedDialogs& message(const QString& match, const QString& buttonCaption = "OK");
    // As answers of message(): the key Escape (the message's cancel button) and Return (its
    // default button).
    static inline const QString Escape = QStringLiteral("<Escape>");
    static inline const QString Return = QStringLiteral("<Return>");
    ScriptedDialogs& openFile(const QString& path, const QString& match = {});
    ScriptedDialogs& saveFile(const QString& path, const QString& match = {});
    ScriptedDialogs& folder(const QString& path, const QString& match = {});
    ScriptedDialogs& pageSetup(bool accept, std::function<void(QPrinter*)> f = {});
    ScriptedDialogs& printDialog(bool accept, std::function<void(QPrinter*)> f = {});
    // Any message box is answered with its default button, without an expectation.
    void allowAnyMessage(bool on = true) { m_anyMessage = on; }

    QStringList transcript;          // "text | explanation" of each message, "open: title" ...
    QList<bool> cautions;            // per message: shown with the caution icon
    QStringList messages() const;    // message texts only
    bool shown(const QString& part) const; // some message contains part
    int pending() const { return int(m_script.size()); }

    int message(const Dialogs::MessageRequest& r) override;
    QString openFile(const Dialogs::FileRequest& r) override;
    QString saveFile(const Dialogs::FileRequest& r) override;
    QString folder(const Dialogs::FileRequest& r) override;
    bool pageSetup(QPrinter* printer) override;
    bool printDialog(QPrinter* printer) override;

private:
    const Expect* take(Kind k, const QString& text);
    std::deque<Expect> m_script;
    Expect m_last;
    QStringList m_messages;
    bool m_anyMessage = false;
    ScriptedDialogs* m_outer = nullptr;
};
