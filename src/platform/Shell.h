#pragma once
// Opening documents and addresses with the default program, launching programs.
#include <QString>
#include <QStringList>

namespace Shell {

class Provider {
public:
    virtual ~Provider() = default;
    virtual bool openDocument(const QString& path) = 0;  // a local file
    virtual bool openUrl(const QString& url) = 0;        // web or mailto: address
    virtual bool launch(const QString& program, const QStringList& args) = 0;
};

Provider& provider();
void setProvider(Provider* p); // nullptr restores the desktop provider

inline bool openDocument(const QString& path) { return provider().openDocument(path); }
inline bool openUrl(const QString& url) { return provider().openUrl(url); }
inline bool launch(const QString& program, const QStringList& args = {})
{
    return provider().launch(program, args);
}

} // namespace Shell
