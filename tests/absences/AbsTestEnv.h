#pragma once
// Shared set-up of the school calendar tests: a fresh program folder with the absence database
// opened as start-up opens it, the school year 2025/2026, and helpers on table Termine.
#include "absences/DatenKalender.h"

#include "absences/AbsenceDatabase.h"
#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/Preferences.h"
#include "platform/Database.h"
#include "support/WindowTest.h"

#include <QApplication>
#include <QProcess>
#include <QTest>

// One row of Termine as text: "number|half-year|kind|text|first|last" (NULL as "~").
inline QString rowText(const QVariantList& r)
{
    QStringList f;
    for (const QVariant& v : r)
        f << (v.isNull() ? QStringLiteral("~") : v.toString());
    return f.join(u'|');
}

// The text of a printed PDF, page by page as pdftotext lays it out ("" when it cannot be read).
inline QString pdfText(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The size of a PDF's first page as pdfinfo gives it ("595 x 842 pts (A4)").
inline QString pdfPageSize(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        return {};
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        if (l.startsWith(QLatin1String("Page size:")))
            return l.mid(10).trimmed();
    return {};
}

class AbsencesTest : public WindowTest<DatenKalender> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        Preferences::resetPrefsState();
        MenuBar1::reset();
        gm::Schuljahr = QStringLiteral("2025/2026");
        gm::Jahr = 2025;
        Clock::setNow(QDateTime(QDate(2025, 10, 6), QTime(9, 0)));
        ScriptedDialogs quiet;
        ASSERT_TRUE(AbsenceDatabase::openOrCreate(gm::TermineDB));
        App::fehlok = true;
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        MenuBar1::reset();
    }

    static Database& db() { return gm::TermineDB; }

    // Adds rows "number|half-year|kind|text|first|last" ("~" for NULL).
    static void addRows(const QStringList& rows)
    {
        for (const QString& r : rows) {
            const QStringList f = r.split(u'|');
            QVariantList v;
            for (int i = 0; i < 6; ++i) {
                const QString s = f.value(i);
                if (s == QLatin1String("~"))
                    v << QVariant();
                else if (i < 2)
                    v << s.toLongLong();
                else
                    v << s;
            }
            ASSERT_TRUE(db().exec("INSERT INTO Termine (TerminNummer, Semester, TerminArt, "
                                  "TerminText, TerminDat1, TerminDat2) VALUES (?1,?2,?3,?4,?5,?6)",
                                  v))
                << db().error().toStdString();
        }
    }
    // Every row in stored order, as rowText gives them.
    static QStringList rows()
    {
        QStringList out;
        for (const auto& r : db().query("SELECT TerminNummer, Semester, TerminArt, TerminText, "
                                        "TerminDat1, TerminDat2 FROM Termine ORDER BY rowid"))
            out << rowText(r);
        return out;
    }
    // Makes every insert of a row with this text fail.
    static void failInsertOf(const QString& text)
    {
        ASSERT_TRUE(db().exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Termine WHEN "
                                             "NEW.TerminText = '%1' BEGIN SELECT RAISE(ABORT, "
                                             "'kein Platz fuer %1'); END")
                                  .arg(text)));
    }
};
