// A seeded random walk through the whole program as an impatient user: every window opened
// through its start-window button or menu item, then clicks, keys, typed texts, resizes and
// random answers to every dialog. Fails on a crash (the sanitizers' report or a signal), a step
// that hangs, a Qt warning of a widget used after its deletion or an editor of another view,
// a file written outside the program folder, a value typed into a cell and left open that a
// close, a load or the quit drops without a word or that is still open when the close or
// replace question comes (openEdit), a list file written with a value outside its
// kind, a replacement character or in a form its own reader refuses (WalkOracle), a save over
// a list of the same course that rewrote a line whose values it did not change, cut a value (also
// by writing a line back as the window read it, unless the teacher let the step replace the list
// changed since), changed a course list field no window shows or dropped a name's addition, also
// when it wrote the list in its other form (WalkOracle::rewritesOf), a program-wide
// course that is not what its file holds, and a window with nothing unsaved that does not show
// what its file holds (WalkWindows, WalkListWindows). On a failure it prints the seed and the
// steps.
//
//   walk [--seed N] [--steps N] [--seconds N] [--hang N] [--allow <warning or fault text>]
//
// The same seed and step count walk the same steps again on any machine of the same fonts: a
// step starts when the program is idle (every posted event handled, every timer due run), no
// step looks at the clock, and the timers Qt keys a gesture by (double click, triple click, type-
// ahead, tooltips) are set so that no step's pace changes what it does. --seconds is a guard
// that ends the walk early (it says so, with the steps done). ZEL_WALK_VERBOSE=1 prints every
// step, ZEL_WALK_LOG=<file> keeps every step in a file, ZEL_WALK_PAUSE_MS=<ms> makes every step that
// much slower (the walk must not change by it).
#include "WalkFiles.h"
#include "WalkListWindows.h"
#include "WalkOracle.h"
#include "WalkWindows.h"

#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/shell/AppShell.h"
#include "controls/DirViewList.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/KeyState.h"
#include "platform/ProgramFolder.h"
#include "platform/WindowOrder.h"
#include "platform/Shell.h"
#include "printing/Drucken.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QHashSeed>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QStyleHints>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <thread>
#include <unistd.h>

namespace
{

QRandomGenerator g_rand;
QStringList g_steps; // what was done, in order
std::atomic<qint64> g_stepStarted {0}; // ms since the epoch when the current step began
std::atomic<bool> g_inStep {false};
quint32 g_seed = 1;
QString g_folder; // the program folder
QString g_failure;
int g_hangSeconds = 20;
int g_done = 0; // steps taken
// The files the teacher let the current step replace: named in a question answered "Ersetzen"
// (every file when the question names none), and chosen in a save dialog.
QSet<QString> g_asked, g_chosen;
bool g_askedAll = false;
QStringList g_said; // the text of every message shown, in order
// The grid whose cell an openEdit step typed into while that step closes its window or presses
// its load button: the close or replace question may come only once its edit was ended.
QPointer<Grid> g_openEdit;

int pick(int n) { return n <= 1 ? 0 : int(g_rand.bounded(quint32(n))); }

bool chance(int percent) { return pick(100) < percent; }

void log(QString step)
{
    if (!g_folder.isEmpty())
        step.replace(g_folder, QStringLiteral("<folder>")); // the same on every machine
    g_steps << step;
    if (qEnvironmentVariableIsSet("ZEL_WALK_VERBOSE"))
        std::fprintf(stderr, "walk %d: %s\n", int(g_steps.size()), qPrintable(step));
}

// The whole walk into the file ZEL_WALK_LOG names, when it names one.
void keepLog()
{
    const QByteArray logFile = qgetenv("ZEL_WALK_LOG");
    if (logFile.isEmpty())
        return;
    if (FILE* f = std::fopen(logFile.constData(), "w")) {
        for (const QString& s : g_steps)
            std::fprintf(f, "%s\n", qPrintable(s));
        std::fclose(f);
    }
}

void printSteps()
{
    keepLog();
    std::fprintf(stderr, "\nwalk: seed %u, %d steps; the last ones:\n", g_seed, g_done);
    const int from = std::max(0, int(g_steps.size()) - 60);
    for (int i = from; i < g_steps.size(); ++i)
        std::fprintf(stderr, "  %5d %s\n", i + 1, qPrintable(g_steps[i]));
    std::fprintf(stderr, "walk: replay with  walk --seed %u --steps %d  (ZEL_WALK_VERBOSE=1 "
                         "prints every step)\n",
                 g_seed, g_done);
    std::fflush(stderr);
}

void fail(const QString& why)
{
    if (g_failure.isEmpty())
        g_failure = why;
    std::fprintf(stderr, "walk: FAILED: %s\n", qPrintable(why));
    printSteps();
    std::_Exit(1);
}

void onSignal(int sig)
{
    // Not async-signal-safe, but the process ends right after; the steps are what matters.
    std::fprintf(stderr, "walk: signal %d\n", sig);
    printSteps();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// Qt warnings that tell of a fault.
const char* const kFatalWarnings[] = {
    "does not belong to this view",
    "Recursive repaint detected",
    "deleted while",
    "QObject::~QObject: Timers cannot be stopped from another thread",
    "Cannot create children for a parent that is in a different thread",
};


QtMessageHandler g_previous = nullptr;

QStringList g_allowed; // warnings a search run passes over (--allow), to find the next fault

void onMessage(QtMsgType type, const QMessageLogContext& ctx, const QString& text)
{
    bool allowed = false;
    for (const QString& a : g_allowed)
        allowed = allowed || text.contains(a);
    for (const char* w : kFatalWarnings)
        if (!allowed && text.contains(QLatin1String(w)))
            fail(QStringLiteral("Qt warning: ") + text);
    if (type == QtFatalMsg)
        fail(QStringLiteral("Qt fatal: ") + text);
    if (qEnvironmentVariableIsSet("ZEL_WALK_VERBOSE") && g_previous)
        g_previous(type, ctx, text);
}

// Every dialog answered at random from its buttons; files from the folder, a new name or none.
class RandomDialogs : public Dialogs::Provider
{
public:
    int message(const Dialogs::MessageRequest& r) override
    {
        const int n = std::max<int>(1, int(r.buttons.size()));
        const int b = pick(n);
        g_said << r.text + u'|' + r.explanation;
        if (g_openEdit && g_openEdit->isEditing() && r.buttons.contains(QStringLiteral("Daten sichern")))
            fail(QStringLiteral("the question \"%1\" came while the value typed into a cell was still open")
                     .arg(r.text.left(80)));
        log(QStringLiteral("  message \"%1\" -> %2")
                .arg(r.text.left(80), r.buttons.isEmpty() ? QStringLiteral("OK") : r.buttons[b]));
        if (r.buttons.value(b) == QLatin1String("Ersetzen")) {
            static const QRegularExpression named(QStringLiteral("\"([^\"]+)\"|([^\\s\"]+\\.(txt|bin))"));
            bool any = false;
            for (const QString& t : { r.text, r.explanation }) {
                auto it = named.globalMatch(t);
                while (it.hasNext()) {
                    const auto m = it.next();
                    g_asked.insert(QFileInfo(m.captured(1).isEmpty() ? m.captured(2) : m.captured(1)).fileName());
                    any = true;
                }
            }
            g_askedAll = g_askedAll || !any;
        }
        return b;
    }
    QString openFile(const Dialogs::FileRequest& r) override
    {
        QString f;
        if (!chance(15)) {
            const QStringList all = WalkFiles::listFiles(g_folder);
            if (!all.isEmpty())
                f = all[pick(int(all.size()))];
        }
        log(QStringLiteral("  open \"%1\" -> %2").arg(r.title.left(60), f));
        return f;
    }
    QString saveFile(const Dialogs::FileRequest& r) override
    {
        QString f;
        const int c = pick(10);
        if (c < 5) {
            QString name = r.proposedName.isEmpty() ? QStringLiteral("neu.txt") : r.proposedName;
            name = QFileInfo(name).fileName();
            f = (r.folder.isEmpty() || !QFileInfo(r.folder).isDir() || !r.folder.startsWith(g_folder)
                     ? g_folder + QStringLiteral("/Listen")
                     : r.folder)
                + u'/' + name;
        } else if (c < 8) {
            f = g_folder + QStringLiteral("/Listen/walk-%1.txt").arg(pick(5));
        }
        log(QStringLiteral("  save \"%1\" -> %2").arg(r.title.left(60), f));
        if (f.isEmpty())
            return f;
        // The platform's dialog asks before it names an existing file, unless the caller asks
        // its own question (then the file is not the teacher's to replace by the pick alone).
        if (QFileInfo::exists(f)) {
            if (!r.confirmOverwrite)
                return f;
            const bool replace = chance(70);
            log(QStringLiteral("  the dialog asks \"%1 existiert bereits. Ersetzen?\" -> %2")
                    .arg(QFileInfo(f).fileName(), replace ? QStringLiteral("Ja") : QStringLiteral("Nein")));
            if (!replace)
                return {}; // the teacher leaves the dialog without a file
        }
        g_chosen.insert(QFileInfo(f).fileName());
        return f;
    }
    QString folder(const Dialogs::FileRequest& r) override
    {
        const QString f = chance(20) ? QString() : g_folder + QStringLiteral("/Listen");
        log(QStringLiteral("  folder \"%1\" -> %2").arg(r.title.left(60), f));
        return f;
    }
    bool pageSetup(QPrinter*) override
    {
        const bool ok = chance(50);
        log(QStringLiteral("  page set-up -> %1").arg(ok));
        return ok;
    }
    bool printDialog(QPrinter* printer) override
    {
        const bool ok = chance(50);
        if (ok && printer) {
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(g_folder + QStringLiteral("/walk-print.pdf"));
        }
        log(QStringLiteral("  printer -> %1").arg(ok));
        return ok;
    }
};

// Nothing is opened or started outside the program.
class QuietShell : public Shell::Provider
{
public:
    bool openDocument(const QString& p) override
    {
        log(QStringLiteral("  shell open ") + p);
        return true;
    }
    bool openUrl(const QString& u) override
    {
        log(QStringLiteral("  shell url ") + u);
        return true;
    }
    bool launch(const QString& p, const QStringList&) override
    {
        log(QStringLiteral("  shell launch ") + p);
        return true;
    }
};

const QStringList kTexts = {
    QStringLiteral("2"),     QStringLiteral("3-"),  QStringLiteral("E3+"), QStringLiteral("G5-"),
    QStringLiteral("14"),    QStringLiteral("7"),   QStringLiteral("abc"), QStringLiteral("1e300"),
    QStringLiteral("-5"),    QStringLiteral(";"),   QStringLiteral("a;b"), QStringLiteral("nb"),
    QStringLiteral("40:60"), QStringLiteral("0"),   QStringLiteral("99999999999"),
    QStringLiteral("12.08.2025"), QStringLiteral("Müller"), QStringLiteral("7,5"),
    QStringLiteral("NaN"), QStringLiteral("-9"), QStringLiteral("1.5"), QStringLiteral("16"),
    QStringLiteral("31.02.2025"), QStringLiteral("6.10.25"), QStringLiteral("inf"),
};

const Qt::Key kKeys[] = {Qt::Key_0,     Qt::Key_1,      Qt::Key_5,     Qt::Key_7,    Qt::Key_A,
                         Qt::Key_E,     Qt::Key_G,      Qt::Key_Plus,  Qt::Key_Minus, Qt::Key_Tab,
                         Qt::Key_Return, Qt::Key_Escape, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
                         Qt::Key_Down,  Qt::Key_Backspace, Qt::Key_Delete};

// Types text as key presses, umlauts and line ends included.
void typeText(QWidget* w, const QString& text)
{
    QPointer<QWidget> guard(w);
    for (QChar c : text) {
        if (!guard)
            return;
        if (c == u'\n')
            QTest::keyClick(guard, Qt::Key_Return);
        else if (c.unicode() < 128 && c.unicode() >= 32)
            QTest::keyClick(guard, char(c.unicode()));
        else {
            QTest::sendKeyEvent(QTest::Press, guard, Qt::Key_unknown, QString(c), Qt::NoModifier);
            if (guard)
                QTest::sendKeyEvent(QTest::Release, guard, Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
        }
    }
}

QString nameOf(QWidget* w)
{
    QString n = w->objectName();
    if (n.isEmpty())
        n = QString::fromLatin1(w->metaObject()->className());
    QWidget* top = w->window();
    return QString::fromLatin1(top->metaObject()->className()) + u'.' + n;
}

bool usable(QWidget* w)
{
    return w->isVisible() && w->isEnabled() && w->width() > 0 && w->height() > 0;
}

// Tooltips come after a pause of the pointer, which the walk has no sense of.
class NoToolTips : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::ToolTip; }
};

// In the order they were first shown (QApplication gives them by address, another order on
// every run).
QList<QWidget*> windows()
{
    QList<QWidget*> out;
    for (QWidget* w : WindowOrder::topLevels())
        if (w->isVisible() && !qobject_cast<QMenu*>(w) && w->isWindow()
            && w->windowType() != Qt::ToolTip)
            out << w;
    return out;
}

QList<QWidget*> controls(QWidget* window)
{
    QList<QWidget*> out;
    for (QWidget* c : window->findChildren<QWidget*>()) {
        if (!usable(c) || c->window() != window)
            continue;
        if (qobject_cast<QAbstractButton*>(c) || qobject_cast<QLineEdit*>(c)
            || qobject_cast<QTextEdit*>(c) || qobject_cast<QPlainTextEdit*>(c)
            || qobject_cast<QComboBox*>(c) || qobject_cast<QAbstractSlider*>(c)
            || qobject_cast<QTableWidget*>(c) || c->focusPolicy() != Qt::NoFocus
            || c->testAttribute(Qt::WA_Hover) || c->metaObject()->indexOfSignal("clicked()") >= 0
            || c->metaObject()->indexOfSignal("Action()") >= 0 // the picture buttons
            || c->metaObject()->indexOfMethod("MouseDownAt(int,int)") >= 0)
            out << c;
    }
    return out;
}

QPoint somewhere(QWidget* w)
{
    if (chance(60))
        return w->rect().center();
    return QPoint(pick(std::max(1, w->width())), pick(std::max(1, w->height())));
}

void actOn(QWidget* c)
{
    const QString n = nameOf(c);
    QPointer<QWidget> guard(c);
    if (auto* t = qobject_cast<QTableWidget*>(c)) {
        QWidget* vp = t->viewport();
        const QPoint p = somewhere(vp);
        const int a = pick(4);
        if (a == 0) {
            log(QStringLiteral("click %1 at %2,%3").arg(n).arg(p.x()).arg(p.y()));
            QTest::mouseClick(vp, Qt::LeftButton, {}, p);
        } else if (a == 1) {
            log(QStringLiteral("double-click %1 at %2,%3").arg(n).arg(p.x()).arg(p.y()));
            QTest::mouseDClick(vp, Qt::LeftButton, {}, p);
        } else if (a == 2) {
            const Qt::Key k = kKeys[pick(int(std::size(kKeys)))];
            log(QStringLiteral("key %1 on %2").arg(int(k)).arg(n));
            QWidget* f = QApplication::focusWidget();
            QTest::keyClick(f && f->window() == t->window() ? f : t, k);
        } else {
            const QString text = kTexts[pick(int(kTexts.size()))];
            log(QStringLiteral("type \"%1\" into %2").arg(text, n));
            QWidget* f = QApplication::focusWidget();
            typeText(f && f->window() == t->window() ? f : t, text);
        }
        return;
    }
    if (auto* e = qobject_cast<QLineEdit*>(c)) {
        const int a = pick(5);
        e->setFocus();
        if (a == 0) {
            log(QStringLiteral("clear %1").arg(n));
            e->selectAll();
            QTest::keyClick(e, Qt::Key_Delete);
        } else if (a == 1) {
            const QString text(300, QChar(u'x'));
            log(QStringLiteral("type 300 characters into %1").arg(n));
            typeText(e, text);
        } else {
            const QString text = kTexts[pick(int(kTexts.size()))];
            log(QStringLiteral("type \"%1\" into %2").arg(text, n));
            typeText(e, text);
        }
        if (guard && chance(50)) {
            const Qt::Key k = chance(50) ? Qt::Key_Tab : Qt::Key_Return;
            log(QStringLiteral("key %1 on %2").arg(int(k)).arg(n));
            QTest::keyClick(guard, k);
        }
        return;
    }
    if (qobject_cast<QTextEdit*>(c) || qobject_cast<QPlainTextEdit*>(c)) {
        const QString text = chance(20) ? QStringLiteral("Zeile\nzwei") : kTexts[pick(int(kTexts.size()))];
        log(QStringLiteral("type \"%1\" into %2").arg(text, n));
        c->setFocus();
        typeText(c, text);
        return;
    }
    if (auto* cb = qobject_cast<QComboBox*>(c)) {
        if (cb->count() > 0) {
            const int i = pick(cb->count());
            log(QStringLiteral("choose %1 in %2").arg(i).arg(n));
            cb->setCurrentIndex(i);
            if (guard)
                emit cb->activated(i);
        }
        return;
    }
    if (auto* s = qobject_cast<QAbstractSlider*>(c)) {
        const int v = s->minimum() + pick(std::max(1, s->maximum() - s->minimum() + 1));
        log(QStringLiteral("slide %1 to %2").arg(n).arg(v));
        s->setValue(v);
        return;
    }
    const QPoint p = somewhere(c);
    const int a = pick(10);
    if (a < 7) {
        log(QStringLiteral("click %1").arg(n));
        QTest::mouseClick(c, Qt::LeftButton, {}, p);
    } else if (a < 9) {
        log(QStringLiteral("double-click %1").arg(n));
        QTest::mouseDClick(c, Qt::LeftButton, {}, p);
    } else {
        const Qt::Key k = kKeys[pick(int(std::size(kKeys)))];
        log(QStringLiteral("key %1 on %2").arg(int(k)).arg(n));
        c->setFocus();
        QTest::keyClick(c, k);
    }
}

// Menu items that would end the walk.
bool ends(const QAction* a)
{
    const QString n = a->objectName();
    return n == QLatin1String("FileQuit");
}

void triggerMenuItem()
{
    QList<QAction*> items;
    for (QAction* a : MenuBar1::instance().allItems())
        if (a->isEnabled() && !a->isSeparator() && !a->menu() && !ends(a))
            items << a;
    if (items.isEmpty())
        return;
    QAction* a = items[pick(int(items.size()))];
    log(QStringLiteral("menu %1 \"%2\"").arg(a->objectName(), a->text()));
    a->trigger();
}

// An open popup menu: an item chosen, or the menu closed.
bool popupMenu()
{
    for (QWidget* w : WindowOrder::topLevels()) {
        auto* m = qobject_cast<QMenu*>(w);
        if (!m || !m->isVisible())
            continue;
        QList<QAction*> items;
        for (QAction* a : m->actions())
            if (a->isEnabled() && !a->isSeparator())
                items << a;
        if (items.isEmpty() || chance(20)) {
            log(QStringLiteral("close the popup menu"));
            m->hide();
        } else {
            QAction* a = items[pick(int(items.size()))];
            log(QStringLiteral("popup item \"%1\"").arg(a->text()));
            m->hide();
            a->trigger();
        }
        return true;
    }
    return false;
}

// The teacher types a value into a cell and, without Return, closes the window, presses its
// load button or quits the program. The value may not go without a word: after the action the
// window shows it, or a message was shown (the question before unsaved data is lost, or the
// cell's check refusing it). A cell is taken only where it holds a value and the typed one
// differs, so no check can give back its text unseen.
void openEdit()
{
    // The cells that hold a value, of every grid of the windows open.
    struct Cell {
        Grid* grid;
        int row, col;
    };
    QVector<Cell> cells;
    for (QWidget* w : windows())
        for (Grid* g : w->findChildren<Grid*>())
            if (usable(g) && g->window() == w)
                for (int r = 0; r < g->RowCount(); ++r)
                    for (int c = 1; c < g->ColumnCount(); ++c)
                        if (!g->isColumnHidden(c) && !g->Cell(r, c).trimmed().isEmpty())
                            cells.push_back({ g, r, c });
    if (cells.isEmpty())
        return;
    const Cell pick1 = cells[pick(int(cells.size()))];
    QPointer<Grid> g = pick1.grid;
    QWidget* window = g->window();
    const int row = pick1.row, col = pick1.col;
    const QString before = g->Cell(row, col).trimmed();
    const QModelIndex i = g->model()->index(row, col);
    g->scrollTo(i);
    log(QStringLiteral("open edit: click %1 cell %2,%3").arg(nameOf(g)).arg(row).arg(col));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
    if (!g || !g->isEditing() || g->editedCell() != QPoint(col, row))
        return;
    QString typed = QString::number(1 + pick(15));
    if (typed == before)
        typed = before == QLatin1String("1") ? QStringLiteral("2") : QStringLiteral("1");
    QLineEdit* ed = g->ActiveEditor();
    ed->selectAll();
    log(QStringLiteral("open edit: type \"%1\" over \"%2\"").arg(typed, before));
    typeText(ed, typed);
    if (!g || !g->isEditing() || g->ActiveEditor()->text() != typed)
        return;
    QPointer<QWidget> win = window;
    const qsizetype said = g_said.size();
    QWidget* load = window->findChild<QWidget*>(QStringLiteral("Import"));
    const int a = pick(load && usable(load) ? 3 : 2);
    if (a == 0) {
        log(QStringLiteral("open edit: close %1").arg(QString::fromLatin1(window->metaObject()->className())));
        g_openEdit = g;
        window->close();
    } else if (a == 1) {
        log(QStringLiteral("open edit: quit"));
        App::quit();
    } else {
        log(QStringLiteral("open edit: load button %1").arg(nameOf(load)));
        g_openEdit = g;
        QTest::mouseClick(load, Qt::LeftButton, {}, load->rect().center());
    }
    g_openEdit = nullptr;
    const bool shows = win && win->isVisible() && g
        && ((g->isEditing() && g->ActiveEditor()->text() == typed)
            || (row < g->RowCount() && col < g->ColumnCount() && g->Cell(row, col) == typed));
    if (!shows && g_said.size() == said)
        fail(QStringLiteral("the value \"%1\" typed into an open cell was dropped without a word").arg(typed));
}

void step()
{
    if (popupMenu())
        return;
    QList<QWidget*> wins = windows();
    if (wins.isEmpty()) {
        log(QStringLiteral("open the start window"));
        AppShell::Event_Open();
        return;
    }
    // A modal window takes every input, as for the user.
    QWidget* target = QApplication::activeModalWidget();
    if (!target)
        target = wins[pick(int(wins.size()))];
    const int a = pick(100);
    if (a < 8) {
        triggerMenuItem();
    } else if (a < 11) {
        const int wdt = 200 + pick(2361), hgt = 150 + pick(1251);
        log(QStringLiteral("resize %1 to %2x%3")
                .arg(QString::fromLatin1(target->metaObject()->className()))
                .arg(wdt)
                .arg(hgt));
        target->resize(wdt, hgt);
    } else if (a < 13 && !QApplication::activeModalWidget()) {
        log(QStringLiteral("close %1").arg(QString::fromLatin1(target->metaObject()->className())));
        target->close();
    } else if (a < 16 && !QApplication::activeModalWidget()) {
        openEdit();
    } else {
        const QList<QWidget*> cs = controls(target);
        if (cs.isEmpty())
            return;
        // A window of many fields (a course's 34 rows of names) would have its buttons, its
        // saves among them, hardly ever pressed: a third of the steps press one.
        QList<QWidget*> buttons;
        for (QWidget* c : cs)
            if (!qobject_cast<QLineEdit*>(c) && !qobject_cast<QTextEdit*>(c)
                && !qobject_cast<QPlainTextEdit*>(c) && !qobject_cast<QComboBox*>(c)
                && !qobject_cast<QAbstractSlider*>(c) && !qobject_cast<QTableWidget*>(c))
                buttons << c;
        if (!buttons.isEmpty() && chance(33))
            actOn(buttons[pick(int(buttons.size()))]);
        else
            actOn(cs[pick(int(cs.size()))]);
    }
}

void watchdog()
{
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        if (!g_inStep.load())
            continue;
        const qint64 started = g_stepStarted.load();
        if (QDateTime::currentMSecsSinceEpoch() - started > g_hangSeconds * 1000LL) {
            std::fprintf(stderr, "walk: FAILED: a step took more than %d s (an endless loop?)\n",
                         g_hangSeconds);
            printSteps();
            std::_Exit(2);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // One hash order on every run; the plain dispatcher, which tells when it is idle (after its
    // posted events, before its due timers would wait).
    QHashSeed::setDeterministicGlobalSeed();
    qputenv("QT_NO_GLIB", "1");
    int steps = 3000;
    int seconds = 0; // a guard: the walk ends early when it has taken this long
    for (int i = 1; i + 1 < argc; i += 2) {
        const QByteArray k = argv[i];
        const long v = std::strtol(argv[i + 1], nullptr, 10);
        if (k == "--seed")
            g_seed = quint32(v);
        else if (k == "--steps")
            steps = int(v);
        else if (k == "--seconds")
            seconds = int(v);
        else if (k == "--hang")
            g_hangSeconds = int(v);
        else if (k == "--allow")
            g_allowed << QString::fromLocal8Bit(argv[i + 1]);
    }
    g_rand.seed(g_seed);
    std::signal(SIGSEGV, onSignal);
    std::signal(SIGABRT, onSignal);
    std::signal(SIGFPE, onSignal);
    std::signal(SIGBUS, onSignal);

    // A folder path of one length on every machine (it shows in windows and messages).
    QTemporaryDir dir(QStringLiteral("/tmp/zel-walk-XXXXXX"));
    if (!dir.isValid())
        return 3;
    // The program folder lies in a folder of its own, so a write that escapes it is seen.
    g_folder = QDir(dir.path()).canonicalPath() + QStringLiteral("/Programm");
    QDir().mkpath(g_folder);
    // Home and temporary files inside the folder, so everything the program writes is seen.
    QDir().mkpath(g_folder + QStringLiteral("/home"));
    qputenv("HOME", (g_folder + QStringLiteral("/home")).toLocal8Bit());
    qputenv("TMPDIR", g_folder.toLocal8Bit());
    ProgramFolder::setPath(g_folder);
    WalkFiles::makeLists(g_folder);

    ZelApplication app(argc, argv);
    NoToolTips noToolTips;
    app.installEventFilter(&noToolTips);
    // A gesture Qt keys by time (a click after a double click selecting all, letters typed into
    // a view searching on) goes by what the steps did, never by their pace; the list browser's
    // type-ahead and its pauses in a long listing count steps, 60 ticks each.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(std::numeric_limits<int>::max());
    QGuiApplication::styleHints()->setKeyboardInputInterval(std::numeric_limits<int>::max());
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    DirViewList::tickCount = [] { return qint64(g_done) * 60; };
    const int pauseMs = qEnvironmentVariableIntValue("ZEL_WALK_PAUSE_MS");
    const WalkFiles::Snapshot outside = WalkFiles::snapshotOutside(g_folder);
    AppShell::startUp();
    g_previous = qInstallMessageHandler(onMessage);
    RandomDialogs dialogs;
    Dialogs::setProvider(&dialogs);
    QuietShell shell;
    Shell::setProvider(&shell);
    Clock::setNow(QDateTime(QDate(2025, 10, 14), QTime(10, 0)));
    app.setQuitOnLastWindowClosed(false);
    AppShell::prepare();
    AppShell::Event_Open();

    WalkOracle::Files files(g_folder);
    files.take();
    std::thread(watchdog).detach();
    QElapsedTimer clock;
    clock.start();
    int done = 0;
    bool capped = false; // the time guard ended the walk
    const auto over = [&] {
        capped = capped || (seconds > 0 && clock.elapsed() > seconds * 1000LL);
        return done >= steps || capped;
    };
    // The next step starts when an event loop is idle, the loop of a step's modal window (a
    // preview, a popup menu) too, so the walk goes on inside it, as the user does.
    int depth = 0;
    bool pending = false; // a step is posted
    std::function<void()> tick;
    tick = [&] {
        pending = false;
        if (over()) {
            QCoreApplication::exit(0);
            return;
        }
        g_done = ++done;
        g_stepStarted = QDateTime::currentMSecsSinceEpoch();
        ++depth;
        g_inStep = true;
        if (depth == 1) { // a step inside another's modal loop adds to what the outer step let
            g_asked.clear();
            g_chosen.clear();
            g_askedAll = false;
        }
        step();
        if (pauseMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
        QSet<QString> asked = g_asked;
        if (g_askedAll)
            for (const QString& f : WalkFiles::listFiles(g_folder))
                asked.insert(QFileInfo(f).fileName());
        const QStringList faults = files.check(asked, g_chosen);
        // The text files the step wrote (not the preferences each font pick writes).
        for (const QString& f : files.changed()) {
            const QString suffix = QFileInfo(f).suffix().toLower();
            if (suffix == QLatin1String("txt") || suffix == QLatin1String("bin"))
                log(QStringLiteral("  %1 %2")
                        .arg(QFileInfo::exists(f) ? QStringLiteral("wrote") : QStringLiteral("deleted"),
                            QDir(g_folder).relativeFilePath(f)));
        }
        if (!faults.isEmpty())
            fail(QStringLiteral("list file written wrong: ") + faults.join(QStringLiteral("; ")));
        // A search run (--allow "program-wide course", --allow "a window shows") notes such a
        // finding with the last steps and walks on.
        const auto finding = [&](const QString& what, const QStringList& found) {
            if (found.isEmpty())
                return;
            const QString why = what + found.join(QStringLiteral("; "));
            bool allowed = false;
            for (const QString& a : std::as_const(g_allowed))
                allowed = allowed || why.contains(a);
            if (!allowed)
                fail(why);
            static QHash<QString, QString> s_last; // each finding once, with the steps before it
            if (why != s_last.value(what))
                std::fprintf(stderr, "walk: found at step %d: %s\n  after: %s\n", done, qPrintable(why),
                    qPrintable(QStringList(g_steps.mid(std::max(0, int(g_steps.size()) - 6))).join(" | ")));
            s_last[what] = why;
        };
        finding(QStringLiteral("the program-wide course is not what its file holds: "),
            WalkOracle::currentCourseFaults());
        finding(QStringLiteral("a save rewrote what the step did not change: "), files.rewrites());
        finding(QStringLiteral("a window shows what its file does not hold: "),
            WalkWindows::faults() + WalkListWindows::faults());
        --depth;
        g_inStep = depth > 0;
        g_stepStarted = QDateTime::currentMSecsSinceEpoch();
    };
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
        &app, [&] {
            if (pending)
                return;
            pending = true;
            QMetaObject::invokeMethod(&app, tick, Qt::QueuedConnection);
        });
    // A quit step ends the loop it ran in, not the walk: keep going until the walk is done.
    while (!over())
        app.exec();

    const QStringList written = WalkFiles::changedOutside(outside, g_folder);
    if (!written.isEmpty())
        fail(QStringLiteral("files written outside the program folder: ") + written.join(", "));
    keepLog();
    if (capped)
        std::fprintf(stderr, "walk: the time guard (%d s) ended the walk after %d steps\n", seconds, done);
    std::fprintf(stderr, "walk: seed %u passed, %d steps in %lld s\n", g_seed, done,
                 clock.elapsed() / 1000);
    std::fflush(stderr);
    std::_Exit(0); // the windows' teardown is not part of the walk
}
