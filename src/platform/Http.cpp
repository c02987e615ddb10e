#include "platform/Http.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace Http {

Result get(const QString& url, int timeoutMs, qint64 maxBytes, Redirects redirects)
{
    Result r;
    QNetworkAccessManager nam;
    QNetworkRequest req{QUrl(url)};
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
    timer.start(timeoutMs);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (r.tooLarge) {
        reply->abort();
        r.timedOut = false;
        r.error = QStringLiteral("reply too large");
    } else if (r.timedOut && !reply->isFinished()) {
        reply->abort();
        r.body.clear();
        r.error = QStringLiteral("timeout");
    } else {
        r.timedOut = false;
        r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() == QNetworkReply::NoError || r.status > 0) {
            take();
            r.ok = !r.tooLarge;
            if (r.tooLarge)
                r.error = QStringLiteral("reply too large");
        } else {
            r.body.clear();
            r.error = reply->errorString();
        }
    }
    delete reply;
    return r;
}

} // namespace Http
