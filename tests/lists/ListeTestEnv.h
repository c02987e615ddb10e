#pragma once
// Shared set-up of the course-list tests: a fresh program folder, a stored page set-up, a fixed
// clock, courses put into the current course as a loaded list leaves them.
#include "lists/Liste.h"
#include "core/CourseLoad.h"
#include "lists/ListeDrucke.h"

#include "platform/Clock.h"
#include "platform/PageSetupText.h"
#include "printing/Drucken.h"
#include "printing/PrintPreview.h"
#include "support/Shots.h"
#include "support/WindowTest.h"

#include <QApplication>
#include <QFile>
#include <QPrinter>

class ListeTest : public WindowTest<Liste>
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        PrintSettings::resetStoredSettings();
        Drucken::resetState();
        PrintSettings::gThePrintSettings = PageSetupText::toText(Drucken::defaultLayout());
        PrintSettings::RaLi = 0;
        PrintSettings::RaOb = 0;
        Clock::setNow(QDateTime(QDate(2021, 3, 15), QTime(9, 0)));
        Clock::setShortDateFormat(QStringLiteral("dd.MM.yyyy"));
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        Drucken::resetState();
    }
    // The preview closes, its hook goes, then the window.
    void closeWindow() override
    {
        PrintPreview::setShowHook(nullptr);
        if (auto* p = PrintPreview::current())
            p->close();
        WindowTest::closeWindow();
        QApplication::processEvents();
    }

    // Puts students ("Name, Vorname;Klasse (Tutor);cell3;...") into the current course: its list
    // is written with them and loaded.
    void setStudents(const QStringList& lines)
    {
        m_schueler = lines;
        laden();
    }
    // n students "Name01, Vorname01" ... with class field "8a (Tu1)".
    static QStringList students(int n)
    {
        QStringList l;
        for (int i = 1; i <= n; ++i)
            l << QStringLiteral("Name%1, Vorname%1;8%2 (Tu%3)")
                     .arg(i, 2, 10, QLatin1Char('0'))
                     .arg(QChar(u'a' + i % 3))
                     .arg(i % 4);
        return l;
    }
    // A SEK I course of class 8, half-year `sem`, taught by `lehrer`, loaded from its list.
    void sekiCourse(int sem = 1, const QString& lehrer = QStringLiteral("Frau Abel"))
    {
        m_datei = QStringLiteral("08%1-K Deu 1 (Ab).txt").arg(sem);
        m_kopf = QStringLiteral("Gy;%1;Klasse 8;K;0;Deutsch 1;%2;;;;;;;;;;;;").arg(sem).arg(lehrer);
        laden();
    }
    // An upper-school course of the stage `stufe` ("Vorstufe", "Studienstufe"), semester `sem`,
    // course `kurs` taught by `lehrer`, loaded from its list.
    void upperCourse(const QString& stufe, int sem, bool vorstuf, const QString& kurs = QStringLiteral("Biologie 2"),
        const QString& lehrer = QStringLiteral("Herr Xylander"))
    {
        m_datei = QStringLiteral("%1%2-P1 Bio 2 (Xy).txt").arg(vorstuf ? "VS" : "S").arg(sem);
        m_kopf = QStringLiteral("Gy;%1;%2;P1;1;%3;%4;;;;;;;;;;;;").arg(sem).arg(stufe, kurs, lehrer);
        laden();
    }
    QString fixture(const QString& name) { return copyFixture("lists/" + name, name); }
    static std::function<void(QPrinter*)> toPdf(const QString& file)
    {
        return [file](QPrinter* p) {
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(file);
        };
    }
    // A PDF under the shots folder when pictures are kept, else in the program folder.
    QString pdfPath(const QString& name)
    {
        QString p = shotPath("lists/" + name + ".pdf");
        if (p.isEmpty())
            p = path(name + ".pdf");
        QFile::remove(p);
        return p;
    }

private:
    // The list as the course's file holds it, loaded as the current course.
    void laden()
    {
        const QString datei = writeFile(QStringLiteral("Kurse/") + m_datei,
            (QStringList { m_kopf } + m_schueler).join(u'\n').append(u'\n').toUtf8());
        ASSERT_TRUE(gm::LeseDaten(QStringLiteral("UTF-8"), datei)) << m_datei.toStdString();
    }
    QString m_datei = QStringLiteral("Liste.txt");
    QString m_kopf;
    QStringList m_schueler;
};
