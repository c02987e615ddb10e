/*
 * Runs one GET to its end on the calling thread by spinning a local event loop over a network
 * manager that lives only for the call. Three things end the wait: the reply finishes, the
 * single-shot timer fires, or the collected body passes the limit. The lambdas only set flags in
 * the shared result and quit the loop; the code after the loop turns those flags into one outcome.
 */
#include "platform/Http.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace Http {

namespace {

// The network's failure in the teacher's words.
QString networkText(QNetworkReply::NetworkError e)
{
    // Reached only when no HTTP status came, so errors that stand for a status such as 404 need no
    // case here.
    switch (e) {
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("Der Server hat die Verbindung abgelehnt.");
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("Der Server hat die Verbindung beendet.");
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("Der Server wurde nicht gefunden.");
    case QNetworkReply::TimeoutError:
        return QStringLiteral("Der Server hat nicht rechtzeitig geantwortet.");
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("Die gesicherte Verbindung zum Server kam nicht zustande.");
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::UnknownNetworkError:
        return QStringLiteral("Es besteht keine Verbindung zum Netz.");
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::UnknownProxyError:
        return QStringLiteral("Der Proxy-Server ist nicht erreichbar.");
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::ProtocolInvalidOperationError:
        return QStringLiteral("Die Adresse des Servers ist ungültig.");
    default:
        return QStringLiteral("Die Verbindung zum Server ist fehlgeschlagen.");
    }
}

} // namespace

Result get(const QString& url, int timeoutMs, qint64 maxBytes, Redirects redirects)
{
    Result r;
    QNetworkAccessManager nam;
    QNetworkRequest req{QUrl(url)};
    // Following allows http to https but not https to http; otherwise a 302 comes back as status
    // 302 with ok set.
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                     redirects == Redirects::Follow ? QNetworkRequest::NoLessSafeRedirectPolicy
                                                    : QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = nam.get(req);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        r.timedOut = true;
        loop.quit();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // With maxBytes 10, a body of 10 bytes passes and one of 11 is dropped. The guard keeps later
    // chunks from refilling the cleared body.
    auto take = [&] {
        if (r.tooLarge)
            return;
        r.body += reply->readAll();
        if (maxBytes >= 0 && r.body.size() > maxBytes) {
            r.tooLarge = true;
            r.body.clear();
            loop.quit();
        }
    };
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, take);
    // Started once and not restarted by arriving data, so the limit covers the whole transfer.
    timer.start(timeoutMs);
    // A reply already finished would not signal again, and the loop would then wait for the timer.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (r.tooLarge) {
        reply->abort();
        r.timedOut = false;
        r.error = QStringLiteral("Die Antwort des Servers ist zu groß.");
    } else if (r.timedOut && !reply->isFinished()) {
        reply->abort();
        r.body.clear();
        r.error = QStringLiteral("Der Server hat nicht rechtzeitig geantwortet.");
    } else {
        // The reply may finish just as the timer fires; it then counts as answered.
        r.timedOut = false;
        r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() == QNetworkReply::NoError || r.status > 0) {
            // Fetches bytes still buffered, which can themselves pass the limit, so ok is set only
            // afterwards.
            take();
            r.ok = !r.tooLarge;
            if (r.tooLarge)
                r.error = QStringLiteral("Die Antwort des Servers ist zu groß.");
        } else {
            r.body.clear();
            r.error = networkText(reply->error());
        }
    }
    delete reply;
    return r;
}

} // namespace Http
