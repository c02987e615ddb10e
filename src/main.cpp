#include "platform/KeyState.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelmarant"));
    KeyState::install();
    QWidget w;
    w.setWindowTitle(QStringLiteral("Zelmarant"));
    w.resize(640, 400);
    w.show();
    return app.exec();
}
