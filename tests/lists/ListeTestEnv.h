#pragma once
// Shared set-up of the course-list tests: a fresh program folder, a stored page set-up, a fixed
// clock, courses put into the current course as a loaded list leaves them.
#include "lists/Liste.h"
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

    // Puts students ("Name, Vorname;Klasse (Tutor);cell3;...") into the current course.
    static void setStudents(const QStringList& lines)
    {
        for (int i = 0; i < lines.size(); ++i) {
            const QStringList f = lines[i].split(u';');
            QStringList& row = gm::SchDat[i + 1];
            for (int k = 1; k < gm::SchDatCols; ++k)
                row[k] = k - 1 < f.size() ? f[k - 1] : QString();
        }
        gm::KGroesse = int(lines.size());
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
    static void sekiCourse(int sem = 1)
    {
        gm::Schulform = "Gy";
        gm::SEKI = true;
        gm::sem = sem;
        gm::Hj = sem;
        gm::StufeKurz = "08";
        gm::stufe = "Klasse 8";
        gm::KuA = "K";
        gm::Fachnam = "Deutsch";
        gm::KursNam = "Deutsch 1";
        gm::LehrerNam = "Frau Abel";
        gm::Lehrerkurz = "Ab";
    }
    static void upperCourse(const QString& stufe, int sem, bool vorstuf)
    {
        gm::Schulform = "Gy";
        gm::SEKI = false;
        gm::sem = sem;
        gm::Hj = 2 - sem % 2;
        gm::StufeKurz = vorstuf ? "VS" : "S";
        gm::stufe = stufe;
        gm::vorstuf = vorstuf;
        gm::KuA = "P1";
        gm::Fachnam = "Biologie";
        gm::KursNam = "Biologie 2";
        gm::LehrerNam = "Herr Xylander";
        gm::Lehrerkurz = "Xy";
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
};
