// The yardstick: a bare window of the given size with a menu bar of the given menu titles.
//   bench_startup_bare <width> <height> [<title>|<title>...]
#include "StartupProbe.h"

#include <QApplication>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    installStartupProbe();
    const int width = argc > 1 ? std::atoi(argv[1]) : 872;
    const int height = argc > 2 ? std::atoi(argv[2]) : 541;
    const QStringList titles = argc > 3 ? QString::fromLocal8Bit(argv[3]).split(QLatin1Char('|'))
                                        : QStringList{QStringLiteral("Ablage")};
    QWidget window;
    window.setWindowTitle(QStringLiteral("Was ist wo?"));
    auto* bar = new QMenuBar(&window);
    bar->setNativeMenuBar(false);
    for (const QString& t : titles)
        bar->addMenu(t);
    window.resize(width, height);
    bar->setGeometry(0, 0, width, bar->sizeHint().height());
    window.show();
    return app.exec();
}
