#pragma once
// Shared set-up of the course editor tests: a fresh program folder, the start-up subject list,
// a course put into the current course as a loaded list would leave it.
#include "courses/KursDaten.h"
#include "controls/PhotoWell.h"

#include "core/globalsModule.h"
#include "platform/ChoiceButton.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace gm = globalsModule;

// Types text as key presses, umlauts included.
inline void type(QWidget* w, const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(w, char(c.unicode()));
        else {
            QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

inline QStringList startSubjects()
{
    QStringList f(26);
    const QStringList s = {"Deu: Deutsch", "Mat: Mathematik", "Eng: Englisch",
                           QString::fromUtf8("Frz: Französisch"), "Spa: Spanisch", "Lat: Latein",
                           "Rus: Russisch", "Kun: Bildende Kunst", "Mus: Musik", "The: Theater",
                           "PGW: Politik/Gesellschaft/Wirtschaft", "Ges: Gesellschaft",
                           "Geo: Geografie", "Ges: Geschichte", "Rel: Religion",
                           "Phi: Philosophie", "Wir: Wirtschaft", "Bio: Biologie", "Che: Chemie",
                           "Phy: Physik", "Inf: Informatik", "Spo: Sport", "Sem: Seminar"};
    for (int i = 0; i < s.size(); ++i)
        f[i + 1] = s[i];
    return f;
}

class KursTest : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        gm::resetAllForTests();
        gm::KursAusKursliste = false;
        gm::Faecher = startSubjects();
    }
    void TearDown() override
    {
        delete KursDaten::existing();
        gm::resetAllForTests();
        ProgramFolderTest::TearDown();
    }
    // Puts students ("Name, Vorname;Klasse (Tutor);cell3;...") into the current course.
    static void setStudents(const QStringList& lines)
    {
        for (int i = 0; i < lines.size(); ++i) {
            const QStringList f = lines[i].split(';');
            QStringList& row = gm::SchDat[i + 1];
            for (int k = 1; k < gm::SchDatCols; ++k)
                row[k] = k - 1 < f.size() ? f[k - 1] : QString();
        }
        gm::KGroesse = int(lines.size());
        gm::KursAusKursliste = true; // as a course list leaves the table
    }
    // A Studienstufe course of n students with grades in cells 3 to 30.
    static void setCourse(int n)
    {
        gm::Schulform = "Gy";
        gm::sem = 3;
        gm::StufeKurz = "S";
        gm::stufe = "Studienstufe";
        gm::KuA = "P1";
        gm::KursNiveau = 1;
        gm::Fachnam = "Biologie";
        gm::Fachkurz = "Bio";
        gm::KursNr = "";
        gm::KursNam = "Biologie ";
        gm::LehrerNam = "Frau Xylander";
        gm::Lehrerkurz = "Xy";
        gm::WoSt = 4;
        gm::StuPlan = "Mo 1/2,Do 1/2";
        gm::schulekurz = "GyN";
        QStringList lines;
        for (int i = 1; i <= n; ++i) {
            QStringList f = {QString("Schüler%1, Vorname%1").arg(i, 2, 10, QChar('0')),
                             QString("S%1 (Tu%2)").arg(i % 3).arg(i % 4)};
            for (int k = 3; k <= 30; ++k)
                f << QString("c%1_%2").arg(i).arg(k);
            lines << f.join(';');
        }
        setStudents(lines);
    }
    // Copies tests/fixtures/courses/<name> into the program folder.
    QString fixture(const QString& name)
    {
        const QString target = path(name);
        QFile::remove(target);
        EXPECT_TRUE(QFile::copy(QStringLiteral(ZEL_FIXTURES) + "/courses/" + name, target)) << qPrintable(name);
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        return target;
    }
    KursDaten* open()
    {
        // A course set up here stands for a course list read with the header it would write.
        if (gm::KursAusKursliste && gm::KopfzeileGelesen.isEmpty())
            gm::KopfzeileGelesen = Kurs::fromGlobals().kopfzeile().text();
        auto* w = KursDaten::instance();
        w->show();
        QApplication::processEvents();
        return w;
    }
};
