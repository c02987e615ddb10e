/*
 * Builds the surroundings the note tests share: one course, held both as a Place-like value and in
 * the program-wide globals, its list folder, and a counter for preference writes. The path helpers
 * spell out that same course, so a change to its values has to be repeated in them.
 */
#pragma once
#include "controls/NoteFiles.h"
#include "core/globalsModule.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>

// A program folder with a SEK I list folder "Listen/SEKI" and the course 09/1 Deu (Abc).
class NoteTest : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        globalsModule::resetAllForTests();
        QDir().mkpath(path("Listen/SEKI"));
        course.stufeKurz = "09";
        course.hj = 1;
        course.fachkurz = "Deu";
        course.lehrerkurz = "Abc";
        course.pfadNoten = path("Listen/SEKI");
        globalsModule::StufeKurz = "09";
        globalsModule::Hj = 1;
        globalsModule::Fachkurz = "Deu";
        globalsModule::Lehrerkurz = "Abc";
        globalsModule::PfadNoten = course.pfadNoten;
        // The callback captures this, so TearDown replaces it before the fixture object goes.
        globalsModule::setPrefsWriter([this] { ++prefsWritten; });
    }
    void TearDown() override
    {
        globalsModule::setPrefsWriter({});
        globalsModule::resetAllForTests();
        ProgramFolderTest::TearDown();
    }
    QString remarkDir() const { return path("Listen/Anm-091 Deu (Abc)"); }
    QString remark(const QString& ext) const { return remarkDir() + "/AnmDeu BergAnnaM." + ext; }
    bool exists(const QString& p) const { return QFile::exists(p); }
    // A file that cannot be opened gives the same empty array as an empty file; use exists() to
    // tell them apart.
    QByteArray bytes(const QString& p) const
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    NoteFiles::Course course;
    int prefsWritten = 0;
};
