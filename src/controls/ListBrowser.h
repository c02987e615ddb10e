#pragma once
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

    // Name of the report window for a course list file name ("NotenSEKI", "NotenStudienst",
    // "NotenVorstufe"): the window of the kind the name gives (CourseList::artImNamen), the
    // one whose load takes the list.
    static QString targetWindowFor(const QString& fileName);
    // The file looks like a course list (its header line reads as one).
    static bool isCourseList(const QString& path);

private:
    void Open(const QString& folder);
    QMenuBar* m_menuBar = nullptr;
};

void registerWindow_WindowOrdner();
