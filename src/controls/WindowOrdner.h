#pragma once
// The list browser "Listenwahl": the folder tree of globalsModule::showitem; a double click on a
// course list opens it in the report window that fits it.
#include <QWidget>

class QLabel;
class QPushButton;
class DirViewList;

class WindowOrdner : public QWidget {
    Q_OBJECT
public:
    static WindowOrdner* instance();
    static bool exists();

    QPushButton* PushButton1 = nullptr;
    QLabel* Label1 = nullptr;
    DirViewList* DirView1 = nullptr;

    void Show();
    void PushButton1_Action();
    void DirView1_DoubleClick();

    // Name of the report window for a course list file name ("NotenSEKI", "NotenStudienst",
    // "NotenVorstufe"): two digits first, "S" first, otherwise Vorstufe.
    static QString targetWindowFor(const QString& fileName);
    // The file looks like a course list (its header line reads as one).
    static bool isCourseList(const QString& path);

private:
    WindowOrdner();
    void Layout();
    void CreateControls();
    void Open();
};

void registerWindow_WindowOrdner();
