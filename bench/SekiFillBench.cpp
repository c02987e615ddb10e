// The SEK I window's table fill on a full course (71 students) against a bare QTableWidget
// filled with the same texts. Prints both times and their ratio.
#include "core/globalsModule.h"
#include "app/PrintSettings.h"
#include "platform/ProgramFolder.h"
#include "reportgrades/NotenSEKI.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QTableWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace gm = globalsModule;

namespace {

void makeCourse()
{
    gm::Schulform = "StS";
    gm::Hj = gm::sem = 1;
    gm::StufeKurz = "09";
    gm::stufe = "Klasse 9";
    gm::SEKI = true;
    gm::Fachkurz = "Mat";
    gm::Fachnam = "Mathematik";
    gm::KursNam = "Mathematik 1";
    gm::KGroesse = gm::MaxStudents;
    for (int i = 1; i <= gm::KGroesse; ++i) {
        QStringList& row = gm::SchDat[i];
        row[1] = QStringLiteral("Schüler%1, Vorname").arg(i);
        for (int k = 4; k <= 28; ++k)
            row[k] = k == 14 || k == 25 ? QStringLiteral("1") : QStringLiteral("G%1").arg(k % 6 + 1);
    }
}

// Handles the events a fill caused and those they post in turn (a view lays out its new rows on
// a zero timer and paints after that), so each side pays for its own painting and none of it
// is left for the other side's turn.
void settle()
{
    for (int i = 0; i < 50 && QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents); ++i) {
    }
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    ProgramFolder::setPath(dir.path());
    PrintSettings::druckfenster = false;
    makeCourse();

    QElapsedTimer t;
    t.start();
    NotenSEKI* w = NotenSEKI::instance();
    w->show();
    settle();
    const double open = double(t.nsecsElapsed()) / 1e6;

    // The two fills take turns, so a busy machine slows both alike.
    const int runs = 61;
    std::vector<double> fill, bare, fillOnly, bareOnly;
    QTableWidget table;
    table.resize(w->ui.Listb->size());
    table.show();
    settle();
    for (int r = 0; r < runs; ++r) {
        t.restart();
        w->fillTable();
        fillOnly.push_back(double(t.nsecsElapsed()) / 1e6);
        settle();
        fill.push_back(double(t.nsecsElapsed()) / 1e6);

        t.restart();
        table.setRowCount(0);
        table.setColumnCount(26);
        for (int i = 1; i <= gm::KGroesse; ++i) {
            const int row = table.rowCount();
            table.insertRow(row);
            table.setItem(row, 0, new QTableWidgetItem(gm::SchDat[i][1]));
            for (int c = 2; c < 26; ++c)
                table.setItem(row, c, new QTableWidgetItem(gm::SchDat[i][c < 12 ? c + 2 : c + 3]));
        }
        bareOnly.push_back(double(t.nsecsElapsed()) / 1e6);
        settle();
        bare.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    // Where the time goes: repainting the filled grid alone, the bare table alone.
    std::vector<double> gridPaint, barePaint;
    for (int r = 0; r < 21; ++r) {
        t.restart();
        w->ui.Listb->viewport()->repaint();
        gridPaint.push_back(double(t.nsecsElapsed()) / 1e6);
        t.restart();
        table.viewport()->repaint();
        barePaint.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::printf("repaint: grid %.2f ms; bare %.2f ms\n", median(gridPaint), median(barePaint));
    const double f = median(fill), b = median(bare);
    std::printf("opening %.2f ms; fill %.2f ms; bare QTableWidget %.2f ms; ratio %.2f\n", open, f, b,
        b > 0 ? f / b : 0.0);
    std::printf("without painting: fill %.2f ms; bare %.2f ms\n", median(fillOnly), median(bareOnly));
    w->markUnsaved();
    delete w;
    return 0;
}
