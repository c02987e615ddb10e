// The results overview of a 71-student class test rendered into preview page pictures, against
// the same strings and lines drawn at the same places with a bare QPainter into images of the
// same size. Prints both times and their ratio.
#include "classtests/NoteArbeit.h"
#include "core/Grades.h"
#include "core/globalsModule.h"
#include "platform/PageSurface.h"
#include "platform/ProgramFolder.h"
#include "printing/Drucken.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    ProgramFolder::setPath(dir.path());
    namespace gm = globalsModule;
    gm::Schulform = QStringLiteral("Gym");
    gm::StufeKurz = QStringLiteral("08");
    gm::SEKI = true;
    gm::KGroesse = 0;
    NoteArbeit* w = NoteArbeit::instance();
    const CourseMode mode = CourseMode::fromGlobals();
    for (int i = 0; i < 71; ++i) {
        const int r = w->ui.ListBox1->AddRow(QStringLiteral("Schüler%1, Vorname (8a)").arg(i + 1));
        w->ui.ListBox1->setRowTag(r, i + 1);
        for (int c = 1; c <= 10; ++c)
            w->ui.ListBox1->setCell(r, c, QString::number((i + c) % 12));
        w->ui.ListBox1->setCell(r, 11, QString::number(40 + i % 50));
        w->ui.ListBox1->setCell(r, 12, ZensurenDat::ZahlNote(QString::number(i % 16), false, mode));
    }
    Drucken::ThePrinter = Drucken::defaultLayout();
    const double f = 1.75;
    auto routine = [w](PageSurface& g) { w->ZensArbeit(g); };

    // What the printout draws, in picture pixels.
    RecordingSurface rec(Drucken::pageWidth() * f, Drucken::pageHeight() * f);
    Drucken::factor = f;
    Drucken::Texteigenschaft(rec);
    routine(rec);
    const int pages = rec.PageCount();
    const QSize size(int(Drucken::pageWidth() * f), int(Drucken::pageHeight() * f));

    const int runs = 20;
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < runs; ++i)
        Drucken::renderPreview(routine, f);
    const double program = t.nsecsElapsed() / 1e6 / runs;

    // The pictures are made once, as the preview draws on the memory of its pictures before:
    // each run only clears them, so neither side waits for fresh memory from the system.
    QVector<QImage> images;
    for (int p = 0; p < pages; ++p)
        images.push_back(QImage(size, QImage::Format_ARGB32_Premultiplied));
    t.restart();
    for (int i = 0; i < runs; ++i) {
        for (QImage& image : images)
            image.fill(Qt::white);
        for (int p = 0; p < pages; ++p) {
            QPainter painter(&images[p]);
            for (const auto& op : rec.ops) {
                if (op.page != p + 1)
                    continue;
                if (op.kind == QLatin1String("text")) {
                    QFont font(op.font);
                    font.setPixelSize(qMax(1, int(op.size)));
                    font.setBold(op.bold);
                    painter.setFont(font);
                    painter.setPen(op.color);
                    painter.drawText(QPointF(op.x, op.y), op.text);
                } else if (op.kind == QLatin1String("line")) {
                    painter.setPen(op.color);
                    painter.drawLine(QPointF(op.x, op.y), QPointF(op.w, op.h));
                } else if (op.kind == QLatin1String("fillrect")) {
                    painter.fillRect(QRectF(op.x, op.y, op.w, op.h), op.color);
                }
            }
        }
    }
    const double bare = t.nsecsElapsed() / 1e6 / runs;
    std::printf("pages %d, program %.2f ms, bare QPainter %.2f ms, ratio %.2f\n", pages, program, bare,
        program / bare);
    delete w;
    return 0;
}
