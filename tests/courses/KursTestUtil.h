#pragma once
// Shared set-up of the course editor tests: a fresh program folder, the start-up subject list,
// a course list of the fields and students a test sets, written and loaded when the window opens.
#include "courses/KursDaten.h"
#include "controls/PhotoWell.h"

#include "core/CourseLoad.h"
#include "core/globalsModule.h"
#include "platform/ChoiceButton.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QDir>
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
    // The students ("Name, Vorname;Klasse (Tutor);cell3;...") of the course list open() loads.
    void setStudents(const QStringList& lines)
    {
        m_students = lines;
        m_loaded = false;
    }
    // A Studienstufe course of n students with grades in cells 3 to 30.
    void setCourse(int n)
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
    // The course list of the header fields the test set and its students, written under the
    // name those fields give (in "Kurse") and loaded as the current course the way the program
    // loads a list: the header written here field by field, not by the writer the tests are about.
    void loadStudents()
    {
        const QString stage = !gm::stufe.isEmpty() ? gm::stufe : stageName(gm::StufeKurz);
        const QStringList header = { gm::Schulform, QString::number(gm::sem), stage, gm::KuA,
            QString::number(gm::KursNiveau),
            gm::Fachnam.isEmpty() ? gm::KursNam : gm::Fachnam + u' ' + gm::KursNr, gm::LehrerNam, QString::number(gm::WoSt),
            gm::StuPlan, QString::number(gm::KlausAnz), gm::GewKlaus1, gm::GewKlaus2,
            gm::GewichtLfkKl, gm::GewHj, gm::GewPrfg, gm::Thema, gm::WostSum,
            gm::ArtBerechn < 0 ? QString() : QString::number(gm::ArtBerechn), gm::schulekurz };
        const QString text = (QStringList { header.join(u';') } + m_students).join(u'\n') + u'\n';
        QString name = QStringLiteral("%1%2-%3 %4").arg(gm::StufeKurz).arg(gm::sem).arg(gm::KuA, gm::Fachkurz);
        if (!gm::KursNr.isEmpty())
            name += u' ' + gm::KursNr;
        name += QStringLiteral(" (%1).txt").arg(gm::Lehrerkurz.isEmpty() ? QStringLiteral("Xy") : gm::Lehrerkurz);
        QDir(dir()).mkpath(QStringLiteral("Kurse"));
        const QString file = writeFile(QStringLiteral("Kurse/") + name, text.toUtf8());
        ScriptedDialogs quiet;
        quiet.allowAnyMessage();
        ASSERT_TRUE(gm::LeseDaten(QStringLiteral("UTF-8"), file)) << qPrintable(text);
        m_loaded = true;
    }
    static QString stageName(const QString& code)
    {
        if (code == QLatin1String("S"))
            return QStringLiteral("Studienstufe");
        if (code == QLatin1String("VS"))
            return QStringLiteral("Vorstufe");
        if (code == QLatin1String("VJ"))
            return QStringLiteral("Vorbereitungsjahr");
        bool number = false;
        const int klasse = code.toInt(&number);
        return number && klasse >= 5 && klasse <= 10 ? QStringLiteral("Klasse %1").arg(klasse) : code;
    }
    KursDaten* open()
    {
        if (!m_students.isEmpty() && !m_loaded)
            loadStudents();
        auto* w = KursDaten::instance();
        w->show();
        QApplication::processEvents();
        return w;
    }

private:
    QStringList m_students;
    bool m_loaded = false;
};
