/*
 * Lets the user pick a course list from a folder tree and hands it to the report window that fits.
 * A double click first passes isCourseList, which looks at suffix, name prefix and header line;
 * targetWindowOf then maps the kind of list to a window name, and WindowRegistry opens the file
 * there. Both steps get the header through kopfzeileVon, which reads the file anew each time.
 */
#include "controls/ListBrowser.h"
#include "core/CourseList.h"
#include "platform/Encodings.h"

#include "app/FolderCheck.h"
#include "app/MenuBar1.h"
#include "controls/DirViewList.h"
#include "core/Cipher.h"
#include "core/globalsModule.h"
#include "platform/Dialogs.h"
#include "platform/EdgeLocks.h"
#include "platform/FileIO.h"
#include "platform/FormFont.h"
#include "platform/WindowRegistry.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

ListBrowser::ListBrowser(const QString& folder) : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("WindowOrdner"));
    ui.setupUi(this);
    m_menuBar = MenuBar1::instance().attach(this);
    connect(ui.PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    ui.DirView1->onDoubleClick = [this](int, int) { DirView1_DoubleClick(); };
    Open(folder);
}

void ListBrowser::Open(const QString& folder) { ui.DirView1->scanDir(folder); }

void ListBrowser::Show()
{
    show();
    raise();
    activateWindow();
}

void ListBrowser::PushButton1_Action() { close(); }

QString ListBrowser::targetWindowFor(const QString& fileName, const QString& kopfzeile)
{
    switch (CourseList::artDerListe(fileName, kopfzeile)) {
    case CourseList::Art::SekI:
        return QStringLiteral("NotenSEKI");
    case CourseList::Art::Studienstufe:
        return QStringLiteral("NotenStudienst");
    // Leaves the switch for the return below, which thus also answers for any value without a
    // case.
    case CourseList::Art::Vorstufe:
        break;
    }
    return QStringLiteral("NotenVorstufe");
}

QString ListBrowser::targetWindowOf(const QString& path)
{
    // A header that cannot be read is passed as empty text, so only the file name can then decide.
    return targetWindowFor(QFileInfo(path).fileName(), kopfzeileVon(path).value_or(QString()));
}

std::optional<QString> ListBrowser::kopfzeileVon(const QString& path)
{
    const QFileInfo fi(path);
    if (!fi.isFile())
        return std::nullopt;
    const QString suffix = fi.suffix().toLower();
    bool ok = false;
    const QByteArray data = FileIO::readBytes(path, &ok);
    if (!ok || data.isEmpty())
        return std::nullopt;
    QString text;
    if (suffix == QLatin1String("bin")) {
        bool dec = false;
        // An exception and a dec left false mean the same here: the file is not readable as a
        // list, and the browser goes on.
        try {
            text = globalsModule::EntschluesselnBytes(data, &dec);
        } catch (...) {
            return std::nullopt;
        }
        if (!dec)
            return std::nullopt;
    } else {
        // the one list-text rule (a UTF-16 file is no course list the windows read); the look
        // writes nothing back
        const Encodings::ListSource from(fi.fileName(), Encodings::ListSource::Use::ReadOnly);
        // Only the first line is wanted, so the first 4096 bytes are decoded; a longer first line
        // comes back cut.
        const Encodings::ListText decoded = Encodings::decodeList(data.left(4096));
        if (decoded.refused())
            return std::nullopt;
        text = decoded.text;
    }
    // Trimming first drops leading blank lines, so the header is the first line with text. A file
    // of blanks gives an empty string, not nullopt.
    return FileIO::splitLines(text.trimmed()).value(0);
}

bool ListBrowser::isCourseList(const QString& path)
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
    // Refused before the file is opened: "H-10a.txt" ends here whatever its header holds.
    for (const QString& p : prefixes)
        if (name.startsWith(p))
            return false;
    const std::optional<QString> header = kopfzeileVon(path);
    // Three separators mean at least four fields: "a;b;c;d" passes, "a;b;c" does not.
    return header && header->count(QLatin1Char(';')) >= 3;
}

void ListBrowser::DirView1_DoubleClick()
{
    const QString item = ui.DirView1->item();
    const QFileInfo fi(item);
    if (item.isEmpty() || fi.isDir()) {
        Dialogs::msgBox(QStringLiteral("Bitte eine Kursliste wählen."));
        return;
    }
    if (!isCourseList(item)) {
        Dialogs::msgBox(QStringLiteral("Diese Datei ist keine Kursliste. Bitte eine Kursliste wählen."));
        return;
    }
    const QString window = targetWindowOf(item);
    // Returns before close(), so the browser stays open for another choice.
    if (!WindowRegistry::readyForList(window))
        return;
    const bool seki = window == QLatin1String("NotenSEKI");
    const QString path = QDir::toNativeSeparators(fi.absoluteFilePath());
    // The folder tested depends on the window: PfadNoten for "NotenSEKI", PfadNotenSEKII for the
    // other two.
    if (FolderCheck::PruefePfad(seki ? globalsModule::PfadNoten : globalsModule::PfadNotenSEKII)) {
        // If the file is not taken, the window is still opened, without the list.
        if (!WindowRegistry::openFile(window, path))
            WindowRegistry::open(window);
    }
    // Reached whether or not the folder test succeeded.
    close();
}

void registerWindow_WindowOrdner() { registerListWindow<ListBrowser>(QStringLiteral("WindowOrdner")); }
