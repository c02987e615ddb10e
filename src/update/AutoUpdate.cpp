#include "update/AutoUpdate.h"

#include "update/AboutWindow.h"
#include "platform/Http.h"
#include "update/ChangeLogWindow.h"

#include "app/App.h"
#include "app/Preferences.h"
#include "core/globalsModule.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Encodings.h"
#include "platform/WindowRegistry.h"

#include <QApplication>
#include <QStringDecoder>
#include <QUrl>

namespace {

void showStartWindow() { WindowRegistry::open(QStringLiteral("Startfenster")); }

// The about box's close brings up the start window. With no about box open the start window
// comes up directly, as the close of a box made only to be closed would bring it.
void closeAboutBox()
{
    if (AboutWindow* a = AboutWindow::existing())
        a->close();
    else
        showStartWindow();
}

// Dates are read in the fixed form day.month.year, never by the regional settings.
QDate readDate(const QString& text) { return Clock::parseDateText(text.trimmed()); }

} // namespace

QString AutoUpdate::noServerText()
{
    return QStringLiteral("Es ist kein Server für die Updatesuche eingestellt.");
}

QString AutoUpdate::ParseKey(const QString& key, const QString& indexText)
{
    const QString open = QLatin1Char('<') + key + QLatin1Char('>');
    const QString close = QStringLiteral("</") + key + QLatin1Char('>');
    const qsizetype a = indexText.indexOf(open, 0, Qt::CaseInsensitive);
    const qsizetype b = indexText.indexOf(close, 0, Qt::CaseInsensitive);
    if (a < 0 || b < 0)
        return {};
    const qsizetype from = a + open.size();
    if (b < from)
        return {};
    return indexText.mid(from, b - from);
}

QString AutoUpdate::address(const QString& path)
{
    QString server = Preferences::UpdateServer.trimmed();
    while (server.endsWith(QLatin1Char('/')))
        server.chop(1);
    if (server.isEmpty())
        return {};
    const QUrl url(server + path, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    return url.toString();
}

QByteArray AutoUpdate::fetch(const QString& path, qint64 maxBytes)
{
    const QString url = address(path);
    if (url.isEmpty())
        return {};
    // a redirect is not followed: its 3xx answer fails like any other that is not 2xx
    const Http::Result r = Http::get(url, TimeoutSeconds * 1000, maxBytes, Http::Redirects::None);
    if (!r.ok || r.status < 200 || r.status > 299)
        return {};
    return r.body;
}

QString AutoUpdate::replyText(const QByteArray& body)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(body);
    if (!utf8.hasError())
        return text;
    return Encodings::decode(body, QStringLiteral("windows-1252"));
}

void AutoUpdate::CheckVersion()
{
    using globalsModule::start;
    const QDate own = readDate(VersionDatum);
    if (!own.isValid())
        return;
    if (address(IndexPath).isEmpty()) {
        // no server set: nothing to check, and nothing to say at start-up
        if (start) {
            start = false;
            closeAboutBox();
            showStartWindow();
        } else {
            Dialogs::msgBox(noServerText());
            closeAboutBox();
        }
        return;
    }
    const QString index = replyText(fetch(IndexPath, MaxIndexBytes));
    UpdateVersion = ParseKey(QStringLiteral("version13"), index);
    const QDate offered = readDate(UpdateVersion);
    if (!offered.isValid()) {
        Dialogs::msgBox(QStringLiteral("Kein Zugriff auf Information über Updates."));
        closeAboutBox();
        return;
    }
    if (offered <= own) {
        if (start) {
            start = false;
            closeAboutBox();
            showStartWindow();
        } else {
            Dialogs::msgBox(QStringLiteral("Sie benutzen die aktuelle Version."));
            closeAboutBox();
        }
        return;
    }
    UpdateName = ParseKey(QStringLiteral("name13"), index);
    UpdateDescription = ParseKey(QStringLiteral("description13"), index);
    // This build reads the download entry of the builds without their own key.
    UpdateURL = ParseKey(QStringLiteral("url13"), index);
    const QString text = UpdateName + QLatin1Char('\n') + QStringLiteral("Neue Version vom ")
        + UpdateVersion.trimmed() + QLatin1Char(':') + QStringLiteral("\n\n") + UpdateDescription;
    const QString pressed = Dialogs::ask(text, {}, {QStringLiteral("Laden"), QStringLiteral("Abbruch")}, 0, 1);
    if (pressed != QLatin1String("Laden")) {
        closeAboutBox();
        return;
    }
    AboutWindow* about = AboutWindow::accessor();
    about->ui.Canvas1->setVisible(true);
    start = false;
}

void AutoUpdate::CheckVersion1(QWidget*)
{
    if (address(ChangeLogPath).isEmpty()) {
        Dialogs::msgBox(noServerText());
        return;
    }
    const QByteArray reply = fetch(ChangeLogPath, MaxChangeLogBytes);
    if (reply.isEmpty()) {
        Dialogs::msgBox(QStringLiteral("Kein Zugriff auf das Internet"));
        return;
    }
    ChangeLogWindow* w = ChangeLogWindow::accessor();
    w->ui.TestDisplay->setRTF(reply);
    w->setWindowTitle(QStringLiteral("Letzte Änderungen"));
    w->show();
    w->raise();
    w->activateWindow();
}

void AutoUpdate::SucheUpdate()
{
    try {
        AutoUpdate checker;
        checker.CheckVersion();
        return;
    } catch (const std::exception& e) {
        App::Event_UnhandledException(e);
    } catch (...) {
        App::Event_UnhandledException(std::current_exception());
    }
    // An unexpected failure still ends with the start window in front.
    showStartWindow();
}

void registerUpdateModule()
{
    App::setUpdateCheck(
        [] {
            AutoUpdate checker;
            checker.CheckVersion();
        },
        [] {
            AutoUpdate checker;
            checker.CheckVersion1(QApplication::activeWindow());
        });
    App::setStartupUpdateCheck([] { AutoUpdate::SucheUpdate(); });
}
