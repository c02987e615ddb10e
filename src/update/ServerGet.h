#pragma once
// One GET of the update server that follows no redirect: a 3xx answer is returned as it came,
// so nothing but the configured server is ever asked. Otherwise as Http::get (time-out, size
// limit read as the body arrives, no user input during the wait).
#include "platform/Http.h"

namespace ServerGet {

Http::Result get(const QString& url, int timeoutMs, qint64 maxBytes);

} // namespace ServerGet
