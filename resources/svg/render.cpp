// Renders the SVG sources listed in files.txt ("source.svg target-name" per line) into PNG
// data under the target names in the given folder.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString src = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    QFile list(src + "/files.txt");
    if (!list.open(QIODevice::ReadOnly))
        return 1;
    QTextStream in(&list);
    int n = 0;
    while (!in.atEnd()) {
        const QStringList parts = in.readLine().split(' ');
        if (parts.size() != 2)
            continue;
        QSvgRenderer r(src + "/" + parts[0]);
        if (!r.isValid())
            return 3;
        QImage img(r.defaultSize(), QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        r.render(&p);
        p.end();
        if (!img.save(out + "/" + parts[1], "PNG"))
            return 4;
        ++n;
    }
    return n > 0 ? 0 : 5;
}
