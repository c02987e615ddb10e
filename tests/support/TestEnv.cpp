/*
 * Gives each test a temporary program folder and helpers that fill it and read it back. SetUp()
 * points ProgramFolder at it; TearDown() clears that path and the clock settings, so they do not
 * carry over into the next test.
 */
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifndef ZEL_FIXTURES
#define ZEL_FIXTURES ""
#endif

QString fixturePath(const QString& name)
{
    // The environment variable wins over the compiled-in path; set but empty, it counts as unset.
    const QByteArray env = qgetenv("ZEL_FIXTURES");
    const QString base = env.isEmpty() ? QStringLiteral(ZEL_FIXTURES) : QString::fromLocal8Bit(env);
    return base + "/" + name;
}

void ProgramFolderTest::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    ProgramFolder::setPath(m_dir.path());
}

void ProgramFolderTest::TearDown()
{
    ProgramFolder::setPath({});
    Clock::setNow({});
    Clock::setShortDateFormat({});
}

QString ProgramFolderTest::copyFixture(const QString& name, const QString& dest)
{
    const QString target = path(dest.isEmpty() ? name : dest);
    QDir().mkpath(QFileInfo(target).absolutePath());
    // QFile::copy() does not overwrite, so an earlier copy has to go first.
    QFile::remove(target);
    EXPECT_TRUE(QFile::copy(fixturePath(name), target)) << name.toStdString();
    // The copy takes over the source's permissions; a read-only fixture would otherwise stay
    // unwritable for the test.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    return target;
}

QString ProgramFolderTest::writeFile(const QString& name, const QByteArray& data)
{
    const QString target = path(name);
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile f(target);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
    return target;
}

QByteArray ProgramFolderTest::readFile(const QString& name) const
{
    QFile f(path(name));
    // A file that cannot be opened reads the same as an empty one.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}
