/*
 * Describes one course twice, as the Place that tests pass into calls and as the matching
 * globalsModule values, so code that reads either one works on the same course.
 */
#pragma once
// Fixture of the remark file tests.
#include "controls/RemarkFiles.h"
#include "support/ProgramStateTest.h"

#include <QDir>
#include <QFile>

// A program folder with a SEK I list folder "Listen/SEKI" and the course 09/1 Deu (Abc).
class NoteTest : public ProgramStateTest {
protected:
    void SetUp() override
    {
        ProgramStateTest::SetUp();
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
        countPrefsWrites();
    }
    // The folder lies beside SEKI, not inside it. Its 091 is stufeKurz "09" followed by hj 1,
    // written out here, so a changed course in SetUp needs the same change here.
    QString remarkDir() const { return path("Listen/Anm-091 Deu (Abc)"); }
    QString remark(const QString& ext) const { return remarkDir() + "/AnmDeu BergAnnaM." + ext; }
    bool exists(const QString& p) const { return QFile::exists(p); }
    QByteArray bytes(const QString& p) const
    {
        QFile f(p);
        // An unopenable file gives the same empty array as an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    RemarkFiles::Place course;
};
