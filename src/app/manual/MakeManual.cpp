// Build tool: renders the manual's HTML text into a PDF (A4, 2 cm margins).
//   zel_manual <manual.html> <out.pdf>
#include <QFile>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <cstdio>

// The exit code tells a calling build what happened: 2 for a wrong number of arguments, 1 for a
// file that cannot be read or written, 0 for a finished PDF.
int main(int argc, char** argv)
{
    // Must precede the QGuiApplication, which picks its platform plugin on construction;
    // "offscreen" needs no display, and a value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: zel_manual <manual.html> <out.pdf>\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "zel_manual: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString html = QString::fromUtf8(in.readAll());

    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed run
    // keeps an existing PDF.
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "zel_manual: cannot write %s\n", argv[2]);
        return 1;
    }
    {
        // The inner block destroys the writer before commit, so the end of the PDF has reached out
        // by then.
        QPdfWriter pdf(&out);
        pdf.setTitle(QStringLiteral("Zelmarant – Bedienungsanleitung"));
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
        QTextDocument doc;
        QFont f = doc.defaultFont();
        f.setPointSize(11);
        doc.setDefaultFont(f);
        doc.setHtml(html);
        doc.print(&pdf);
    }
    if (!out.commit()) {
        std::fprintf(stderr, "zel_manual: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
