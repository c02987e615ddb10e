/*
 * Shows a folder view in a single window and opens the course list that is double-clicked. The
 * path travels through globalsModule::showitem: Open scans from it, and the double-click handler
 * reads it again as the chosen item. The handler tests the file's content, derives the target
 * window from the file name, sets the program-wide list state and hands over to WindowRegistry
 * before it closes this window.
 */
#include "controls/WindowOrdner.h"

#include "app/FolderCheck.h"
#include "controls/DirViewList.h"
#include "core/globalsModule.h"
#include "platform/Dialogs.h"
#include "platform/EdgeLocks.h"
#include "platform/FileIO.h"
#include "platform/FormFont.h"
#include "platform/WindowRegistry.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {
// Becomes null by itself when the window is deleted. As closing deletes the window, the next
// instance() call builds a new one, which scans the folder afresh.
QPointer<WindowOrdner> g_browser;
}

WindowOrdner* WindowOrdner::instance()
{
    if (!g_browser) {
        g_browser = new WindowOrdner;
        g_browser->setAttribute(Qt::WA_DeleteOnClose);
        g_browser->show();
    }
    return g_browser;
}

bool WindowOrdner::exists() { return !g_browser.isNull(); }

WindowOrdner::WindowOrdner() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("WindowOrdner"));
    // The order matters: Open uses DirView1, which CreateControls makes.
    Layout();
    CreateControls();
    Open();
}

void WindowOrdner::Layout()
{
    setWindowTitle(QStringLiteral("Listenwahl"));
    resize(425, 548);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
}

void WindowOrdner::CreateControls()
{
    PushButton1 = new QPushButton(QStringLiteral("Schließen"), this);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setGeometry(286, 517, 95, 20);
    PushButton1->setAutoDefault(false);
    setFormFont(PushButton1, QStringLiteral("System"), 0);
    EdgeLocks::set(PushButton1, true, false, false, true);
    connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });

    Label1 = new QLabel(QStringLiteral("Auswahl durch Doppelklick"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(22, 516, 230, 20);
    setFormFont(Label1, QStringLiteral("System"), 11, true);
    QPalette lp = Label1->palette();
    lp.setColor(QPalette::WindowText, QColor(0xD2, 0x06, 0x0B));
    Label1->setPalette(lp);
    EdgeLocks::set(Label1, true, false, false, true);

    DirView1 = new DirViewList(this);
    DirView1->setObjectName(QStringLiteral("DirView1"));
    DirView1->setGeometry(10, 1, 405, 503);
    setFormFont(DirView1, QStringLiteral("System"), 12);
    DirView1->displayFinderIcons = true;
    DirView1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    EdgeLocks::set(DirView1, true, true, true, true);
    connect(DirView1, &DirViewList::DoubleClickEvent, this, [this] { DirView1_DoubleClick(); });

    setTabOrder(PushButton1, DirView1);
    // Comes after the geometry and the locks of all three controls are set.
    EdgeLocks::apply(this);
}

void WindowOrdner::Open() { DirView1->scanDir(globalsModule::showitem); }

void WindowOrdner::Show()
{
    show();
    raise();
    activateWindow();
}

void WindowOrdner::PushButton1_Action() { close(); }

// The first match decides: "07b Mathe.txt" gives NotenSEKI, "s2 Mathe.txt" gives NotenStudienst,
// and "7b Mathe.txt", with one leading digit, falls through to NotenVorstufe.
QString WindowOrdner::targetWindowFor(const QString& fileName)
{
    if (fileName.size() >= 2 && fileName[0].isDigit() && fileName[1].isDigit())
        return QStringLiteral("NotenSEKI");
    if (fileName.startsWith(QLatin1Char('S'), Qt::CaseInsensitive))
        return QStringLiteral("NotenStudienst");
    return QStringLiteral("NotenVorstufe");
}

// Name tests come first, so a file with another suffix or a listed prefix is turned down without
// being read. What remains must be readable, not empty, and have a header line with enough
// semicolons.
bool WindowOrdner::isCourseList(const QString& path)
{
    const QFileInfo fi(path);
    if (!fi.isFile())
        return false;
    const QString name = fi.fileName();
    const QString suffix = fi.suffix().toLower();
    if (suffix != QLatin1String("txt") && suffix != QLatin1String("bin"))
        return false;
    // Test, half-year and exam lists are named after their course list with a prefix.
    static const QStringList prefixes = {QStringLiteral("A1-"), QStringLiteral("A2-"),
                                         QStringLiteral("A3-"), QStringLiteral("A4-"),
                                         QStringLiteral("H-"),  QStringLiteral("Pr-"),
                                         QStringLiteral("schrAbi-")};
    // The prefix test is case-sensitive, unlike the suffix test above, which works on lower case.
    for (const QString& p : prefixes)
        if (name.startsWith(p))
            return false;
    bool ok = false;
    const QByteArray data = FileIO::readBytes(path, &ok);
    if (!ok || data.isEmpty())
        return false;
    QString text;
    if (suffix == QLatin1String("bin")) {
        bool dec = false;
        // An exception and a cleared dec flag count alike: the file is not a course list, and the
        // user gets the caller's message.
        try {
            text = globalsModule::EntschluesselnBytes(data, &dec);
        } catch (...) {
            return false;
        }
        if (!dec)
            return false;
    } else {
        // The header test needs the first line only, so 4096 bytes of a plain file are enough; an
        // enciphered file is deciphered whole.
        text = QString::fromUtf8(data.left(4096));
    }
    // Trimming drops blank lines ahead of the header, and value(0) gives an empty string when
    // there is no line. "a;b;c;d" has three semicolons and passes, "a;b;c" has two and fails.
    const QString header = FileIO::splitLines(text.trimmed()).value(0);
    return header.count(QLatin1Char(';')) >= 3;
}

void WindowOrdner::DirView1_DoubleClick()
{
    const QString item = globalsModule::showitem;
    const QFileInfo fi(item);
    if (item.isEmpty() || fi.isDir()) {
        Dialogs::msgBox(QStringLiteral("Bitte eine Kursliste wählen."));
        return;
    }
    if (!isCourseList(item)) {
        Dialogs::msgBox(QStringLiteral("Diese Datei ist keine Kursliste. Bitte eine Kursliste wählen."));
        return;
    }
    const QString name = fi.fileName();
    const QString window = targetWindowFor(name);
    // Must stay ahead of the assignments below: when the target is not ready, the program-wide
    // state is unchanged and this window stays open for another choice.
    if (!WindowRegistry::readyForList(window))
        return;
    const bool seki = window == QLatin1String("NotenSEKI");
    globalsModule::KGroesse = 0;
    globalsModule::absfile = QDir::toNativeSeparators(fi.absoluteFilePath());
    globalsModule::SEKI = seki;
    const QString path = globalsModule::absfile;
    // The folder checked is the one that belongs to the kind of list just chosen. If the target
    // does not take the file, it is opened without one.
    if (globalsModule::PruefePfad(seki ? globalsModule::PfadNoten : globalsModule::PfadNotenSEKII)) {
        if (!WindowRegistry::openFile(window, path))
            WindowRegistry::open(window);
    }
    // Reached also when the path check fails, so the browser closes either way.
    close();
}

void registerWindow_WindowOrdner()
{
    // The opener brings an existing window to the front instead of making a second one; the query
    // beside it only looks at the pointer and creates nothing.
    WindowRegistry::add(QStringLiteral("WindowOrdner"),
                        {[]() -> QWidget* {
                             WindowOrdner* w = WindowOrdner::instance();
                             w->Show();
                             return w;
                         },
                         [] { return WindowOrdner::exists(); }, {}});
}
