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

// maxBytes < 0: no limit. The body is read as it arrives, so a reply past the limit is
// aborted before it is held whole.
Result get(const QString& url, int timeoutMs = 5000, qint64 maxBytes = -1);

} // namespace Http
