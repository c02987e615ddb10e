#pragma once
// Per-test environment: a fresh temporary program folder, fixture copies, shell recorder.
#include "platform/Clock.h"
#include "platform/ProgramFolder.h"
#include "platform/Shell.h"
#include "support/QtPrinters.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Records shell calls instead of opening anything; installs itself while alive.
class RecordingShell : public Shell::Provider {
public:
    RecordingShell() { Shell::setProvider(this); }
    ~RecordingShell() override { Shell::setProvider(nullptr); }
    bool openDocument(const QString& path) override
    {
        calls << "open:" + path;
        return result;
    }
    bool openUrl(const QString& url) override
    {
        calls << "url:" + url;
        return result;
    }
    bool launch(const QString& program, const QStringList& args) override
    {
        calls << "launch:" + program + (args.isEmpty() ? QString() : " " + args.join(' '));
        return result;
    }
    QStringList calls;
    bool result = true;
};

// Base fixture: every test gets its own program folder.
class ProgramFolderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    QString dir() const { return m_dir.path(); }
    QString path(const QString& name) const { return m_dir.path() + "/" + name; }
    // Copies tests/fixtures/<name> to <program folder>/<dest> (dest defaults to name).
    QString copyFixture(const QString& name, const QString& dest = {});
    // Writes a file in the program folder (parents created).
    QString writeFile(const QString& name, const QByteArray& data);
    QByteArray readFile(const QString& name) const;

private:
    QTemporaryDir m_dir;
};

// Absolute path of a fixture in the source tree.
QString fixturePath(const QString& name);
