#pragma once
// The current course as one comparable value, a known course to start each input from, and
// the promise every course list reader keeps: a refused list leaves the course as it was and
// says why; a loaded one fits the student table.
#include "FuzzHarness.h"

#include "core/CoreEvents.h"
#include "core/CurrentCourse.h"
#include "core/globalsModule.h"

#include <QObject>

namespace course {

inline QStringList snapshot()
{
    using namespace globalsModule;
    QStringList s;
    auto b = [](bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); };
    auto n = [](qint64 v) { return QString::number(v); };
    s << Schulform << n(sem) << n(Hj) << StufeKurz << stufe << b(SEKI) << b(VoJa) << b(vorstuf)
      << KuA << n(KursNiveau) << KursNam << Fachnam << Fachkurz << KursNr << LehrerNam
      << Lehrerkurz << n(WoSt) << StuPlan << n(KlausAnz) << n(KlausAnz2) << GewKlaus1
      << GewKlaus2 << GewichtLfkKl << GewHj << GewPrfg << Thema << WostSum << n(WostSum1)
      << n(WostSum2) << n(ArtBerechn) << schulekurz << b(hjversetzt) << b(pruefung) << Tutor
      << n(KGroesse) << CurrentCourse::datei() << HjDateiname << KlausurDateiname.join(u'|')
      << pfad << PfadNoten << PfadNotenSEKII
      << b(CurrentCourse::verschluesselt()) << b(clip)
      << b(CurrentCourse::herkunft() == CurrentCourse::Herkunft::Zwischenablage);
    s << n(SchDat.size());
    for (const QStringList& row : SchDat)
        s << row.join(u'\x1f');
    return s;
}

// A loaded course that differs from the start values everywhere a reader writes.
inline void setSentinel()
{
    using namespace globalsModule;
    resetAllForTests();
    Schulform = QStringLiteral("Gym");
    sem = 2;
    Hj = 2;
    StufeKurz = QStringLiteral("S");
    stufe = QStringLiteral("Studienstufe");
    KuA = QStringLiteral("K1");
    KursNiveau = 1;
    KursNam = QStringLiteral("Biologie Sentinel 1");
    Fachnam = QStringLiteral("Biologie");
    Fachkurz = QStringLiteral("Bio");
    KursNr = QStringLiteral("1");
    LehrerNam = QStringLiteral("Sentinel");
    Lehrerkurz = QStringLiteral("Snt");
    WoSt = 4;
    StuPlan = QStringLiteral("Mo 1/2");
    Thema = QStringLiteral("Sentinel");
    ArtBerechn = 2;
    KGroesse = 3;
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c < SchDatCols; ++c)
            SchDat[r][c] = QLatin1Char('S') + QString::number(r) + QLatin1Char('.')
                         + QString::number(c);
    pfad = QStringLiteral("/sentinel/S-K1 Bio1 (Snt).txt");
    PfadNoten = QStringLiteral("/sentinel/seki");
    PfadNotenSEKII = QStringLiteral("/sentinel/sekii");
}

// Counts the courseLoaded notifications.
inline int& loads()
{
    static int count = 0;
    static bool connected = false;
    if (!connected) {
        connected = true;
        QObject::connect(&CoreEvents::instance(), &CoreEvents::courseLoaded, [] { ++count; });
    }
    return count;
}

// The outcome of one reading that started from setSentinel() with snapshot `before`.
inline void checkOutcome(bool loaded, const QStringList& before, int loadsBefore,
                         bool mustExplain, const char* reader)
{
    using namespace globalsModule;
    fuzz::noUnexpectedError();
    const QString r = QString::fromLatin1(reader);
    fuzz::note(r + (loaded ? QStringLiteral(": loaded %1 students").arg(KGroesse)
                           : QStringLiteral(": refused")));
    if (!loaded) {
        if (snapshot() != before)
            fuzz::fail(r + QStringLiteral(": a refused list changed the current course"));
        if (loads() != loadsBefore)
            fuzz::fail(r + QStringLiteral(": a refused list was announced as loaded"));
        if (mustExplain && fuzz::messages().isEmpty())
            fuzz::fail(r + QStringLiteral(": refused without a message"));
        return;
    }
    if (KGroesse < 0 || KGroesse > MaxStudents)
        fuzz::fail(r + QStringLiteral(": student count %1 outside the table").arg(KGroesse));
    if (SchDat.size() != SchDatRows)
        fuzz::fail(r + QStringLiteral(": student table has %1 rows").arg(SchDat.size()));
    // A row holds the table's columns; fields a line held after them are kept behind them.
    for (const QStringList& row : SchDat)
        if (row.size() < SchDatCols)
            fuzz::fail(r + QStringLiteral(": a student row has %1 columns").arg(row.size()));
    // No student of the course before survives in a row the new list did not fill.
    for (int i = KGroesse + 1; i < SchDatRows; ++i) {
        const QString old = QLatin1Char('S') + QString::number(i) + QLatin1Char('.');
        for (int c = 1; c < SchDatCols; ++c)
            if (SchDat[i][c].startsWith(old))
                fuzz::fail(r + QStringLiteral(": row %1 still holds the old course").arg(i));
    }
}

} // namespace course
