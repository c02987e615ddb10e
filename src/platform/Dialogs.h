#pragma once
// The one way the program asks the user anything modal. Tests install a scripted provider.
#include <QString>
#include <QStringList>

class QPrinter;

namespace Dialogs {

struct MessageRequest {
    QString text;        // main message
    QString explanation; // smaller text below, may be empty
    QStringList buttons; // captions; empty means one "OK" button
    int defaultButton = 0;  // index into buttons, -1 for none
    int cancelButton = -1;  // index pressed by Escape / closing, -1 for none
    QString title;
    bool caution = false; // shown with the caution icon
};

struct FileRequest {
    QString title;
    QString folder;       // initial folder
    QString proposedName; // save dialog only
    QString filter;       // Qt name filter, e.g. "Kurslisten (*.txt *.bin)"
    QString acceptCaption; // caption of the accepting button; "" for the system's
    bool confirmOverwrite = true; // save dialog: the platform asks before a file is replaced
};

class Provider {
public:
    virtual ~Provider() = default;
    // Returns the index of the button pressed (the cancel index when the box was closed).
    virtual int message(const MessageRequest& r) = 0;
    // Return "" when cancelled.
    virtual QString openFile(const FileRequest& r) = 0;
    virtual QString saveFile(const FileRequest& r) = 0;
    virtual QString folder(const FileRequest& r) = 0;
    // Return false when cancelled; on acceptance the printer carries the chosen settings.
    virtual bool pageSetup(QPrinter* printer) = 0;
    virtual bool printDialog(QPrinter* printer) = 0;
};

// The provider in use: the one a test set, else the default one (the Qt dialogs once
// useQtDialogs() ran, see QtDialogs.h), else one that shows nothing and cancels. Not owned.
Provider& provider();
void setProvider(Provider* p); // nullptr restores the default provider
void setDefaultProvider(Provider* p);

// How many messages were shown so far (msgBox and ask): a step tells by it whether what it ran
// said something to the user.
int shownCount();

// Conveniences.
void msgBox(const QString& text, const QString& explanation = {}); // one "OK" button
// Custom buttons; returns the caption pressed ("" when closed without cancel button).
QString ask(const QString& text, const QString& explanation, const QStringList& buttons,
            int defaultButton = 0, int cancelButton = -1);
QString openFile(const QString& title, const QString& folder = {}, const QString& filter = {});
// confirmOverwrite false: the caller asks its own question before an existing file is replaced.
QString saveFile(const QString& title, const QString& proposedName, const QString& folder = {},
                 const QString& filter = {}, bool confirmOverwrite = true);
QString selectFolder(const QString& title, const QString& folder = {},
                     const QString& acceptCaption = {});
bool pageSetup(QPrinter* printer);
bool printDialog(QPrinter* printer);
// The same, the file of the PDF printer proposed in fileFolder (for the duration of the dialog,
// printFileFolder() names it to the provider).
bool printDialog(QPrinter* printer, const QString& fileFolder);
QString printFileFolder();

} // namespace Dialogs
