#pragma once
#include <optional>
// The list browser "Listenwahl" (under the program's menu bar): the folder tree of the folder it
// is opened on; a double click on a course list opens it in the report window that fits it.
#include "platform/SingleInstance.h"

#include <QWidget>

class QLabel;
class QMenuBar;
class QPushButton;
class DirViewList;

// The controls of the list browser, under their given names.
struct ListBrowserUi {
    QWidget* form = nullptr; // the area below the menu bar
    QPushButton* PushButton1 = nullptr;
    QLabel* Label1 = nullptr;
    DirViewList* DirView1 = nullptr;

    void setupUi(QWidget* window);
};

// Registered as "WindowOrdner"; WindowRegistry::openFile opens it on a folder.
class ListBrowser : public QWidget, public SingleInstance<ListBrowser> {
    Q_OBJECT
public:
    // Shows the folder as one closed row ("" or a missing folder: no row).
    explicit ListBrowser(const QString& folder = {});

    ListBrowserUi ui;
    QMenuBar* menuBar() const { return m_menuBar; }

    void Show();
    void PushButton1_Action();
    void DirView1_DoubleClick();

    // Name of the report window for a course list ("NotenSEKI", "NotenStudienst",
    // "NotenVorstufe"): the window of the stage the list has (CourseList::artDerListe: its file
    // name's, else the one its header names), the one that takes the list.
    static QString targetWindowFor(const QString& fileName, const QString& kopfzeile);
    // The same of the list in the file at path.
    static QString targetWindowOf(const QString& path);
    // The header line of the file at path, read as a course list's (a ".bin" deciphered);
    // nullopt when it cannot be read so.
    static std::optional<QString> kopfzeileVon(const QString& path);
    // The file looks like a course list (its header line reads as one).
    static bool isCourseList(const QString& path);

private:
    void Open(const QString& folder);
    QMenuBar* m_menuBar = nullptr;
};

void registerWindow_WindowOrdner();
