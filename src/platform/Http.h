#pragma once
// One synchronous GET with a time-out. The nested event loop excludes user input.
#include <QByteArray>
#include <QString>

namespace Http {

struct Result {
    bool ok = false;      // a response arrived (any status)
    bool timedOut = false;
    int status = 0;       // HTTP status code, 0 when none
    QByteArray body;
    QString error;        // network error text when !ok
    bool tooLarge = false; // the body passed maxBytes: the reply was aborted (ok is false)
};

// Follow: redirects that are no less safe are followed; None: a 3xx answer is returned as it
// came, so nothing but the server asked is ever reached.
enum class Redirects { Follow, None };

// maxBytes < 0: no limit. The body is read as it arrives, so a reply past the limit is
// aborted before it is held whole.
Result get(const QString& url, int timeoutMs = 5000, qint64 maxBytes = -1,
           Redirects redirects = Redirects::Follow);

} // namespace Http
