/*
 * Hands documents and addresses to the desktop and starts programs as detached processes, unless
 * another provider has been set.
 */
#include "platform/Shell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace Shell {
namespace {

class DesktopProvider final : public Provider {
public:
    bool openDocument(const QString& path) override
    {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }
    bool openUrl(const QString& url) override { return QDesktopServices::openUrl(QUrl(url)); }
    bool launch(const QString& program, const QStringList& args) override
    {
        // True means the program was started; it runs on independently and its exit code is not
        // seen.
        return QProcess::startDetached(program, args);
    }
};

DesktopProvider g_desktop;
// Not owned: a provider set here must live until it is replaced.
Provider* g_current = nullptr;

} // namespace

Provider& provider() { return g_current ? *g_current : static_cast<Provider&>(g_desktop); }
void setProvider(Provider* p) { g_current = p; }

} // namespace Shell
