#pragma once
// What the start window takes from the layers below, in one place.
#include <QPixmap>
#include <QString>

class QWidget;

namespace StartDeps {

QPixmap printMini();
QPixmap hinweis();
QPixmap infominiRot2();

// Puts the text into the information window and shows it.
void showInfo(const QString& text);
// Shows the list browser on the folder.
void showListBrowser(const QString& folder);
// The report window of the course list in the file at path: the window of the stage it has.
QString windowForList(const QString& path);
// Gives the window the application's menu bar.
void attachMenuBar(QWidget* window);
// Centres the window on the main screen's available area.
void centre(QWidget* window);
// The folder test before a list window opens or a search runs.
bool folderOk(const QString& path);
// The clipboard text the program put there is removed; resets the flag when asked.
void emptyOwnClipboard(bool resetFlag);
// The application's quit path.
void quit();
// Calls f after every successful course read.
void onCourseLoaded(QObject* context, void (*f)());

} // namespace StartDeps
