// The course list file's parsers: field splitter, file name, header line and student lines.
#include "core/Kurs.h"
#include "core/globalsModule.h"

#include "platform/TextFuncs.h"

#include <stdexcept>

namespace globalsModule {

namespace {
void splitInto(const QString& line, const QString& sep, QStringList& fields, int& count)
{
    count = 0;
    QStringList parts;
    // A line without the separator is one field, an empty line one empty field.
    if (sep.isEmpty())
        parts = {line};
    else
        parts = line.split(sep, Qt::KeepEmptyParts, Qt::CaseInsensitive);
    const int cap = int(fields.size()) - 2;
    count = std::max(0, std::min(int(parts.size()), cap));
    for (int i = 1; i <= count; ++i)
        fields[i] = parts[i - 1].trimmed();
    if (count > 0 && fields[count].isEmpty())
        --count;
}

} // namespace

void zerlege(const QString& line, const QString& sep, QStringList& fields, int& count)
{
    try {
        splitInto(line, sep, fields, count);
    } catch (...) {
        if (!HandleException(std::current_exception(), QStringLiteral("Datenlesen")))
            throw;
    }
}

void zerlege(const QString& line, const QString& sep, QStringList& fields, qint64& count)
{
    int n = 0;
    zerlege(line, sep, fields, n);
    count = n;
}

void LeseFachLehrer(const QString& name)
{
    const int dash = int(name.indexOf(u'-')); // 0-based, -1 when absent
    StufeKurz = dash > 0 ? name.left(dash - 1) : QString();
    Hj = (sem == 2 || sem == 4) ? 2 : 1;

    SEKI = false;
    vorstuf = false;
    VoJa = false;
    static const char* const classes[] = {"05", "06", "07", "08", "09", "10"};
    for (const char* c : classes) {
        if (tk::SameText(StufeKurz, QLatin1String(c))) {
            stufe = QStringLiteral("Klasse ") + QString::number(QString::fromLatin1(c).toInt());
            SEKI = true;
        }
    }
    if (tk::SameText(StufeKurz, QStringLiteral("VJ"))) {
        stufe = QStringLiteral("Vorbereitungsjahr");
        vorstuf = true;
        VoJa = true;
    } else if (tk::SameText(StufeKurz, QStringLiteral("VS"))) {
        stufe = QStringLiteral("Vorstufe");
        vorstuf = true;
    } else if (tk::SameText(StufeKurz, QStringLiteral("O"))) {
        stufe = QStringLiteral("Orientierungsphase");
        vorstuf = true;
    } else if (tk::SameText(StufeKurz, QStringLiteral("S"))) {
        stufe = QStringLiteral("Studienstufe");
    }

    const int open = int(name.indexOf(u'('));
    const int close = int(name.indexOf(u')'));
    if (open >= 0 && close >= 0)
        Lehrerkurz = close > open ? name.mid(open + 1, close - open - 1) : QString();

    pruefung = false;

    const int blank = int(name.indexOf(u' '));
    if (blank < 0)
        return;
    // Course number: from the fourth character after the blank up to "(" (or the extension).
    int end = open;
    if (end < 0) {
        end = int(name.lastIndexOf(u'.'));
        if (end <= blank)
            end = int(name.size());
    }
    KursNr = end > blank + 4 ? name.mid(blank + 4, end - blank - 4) : QString();
    Fachkurz = name.mid(blank + 1, 3);
    KursNiveau = 0;
    KuA = blank > dash ? name.mid(dash + 1, blank - dash - 1) : QString();

    static const struct {
        const char* kind;
        int level;
    } levels[] = {{"K1", 1}, {"P1", 1}, {"Krs", 2}, {"K2", 2}, {"Pro", 2}, {"P2", 2},
                  {"K3", 3}, {"K1-2", 3}, {"K1/2", 3}, {"P3", 3}};
    for (const auto& l : levels)
        if (tk::SameText(KuA, QLatin1String(l.kind)))
            KursNiveau = l.level;
}

void LeseKursdaten(const QString& header)
{
    if (header.trimmed().isEmpty())
        return;
    hjversetzt = false;
    const Kopfzeile f = Kopfzeile::lies(header);
    using F = KopfFeld;

    Schulform = f[F::Schulform];
    schulekurz = f[F::Schulkurz];
    hjversetzt = tk::SameText(schulekurz, QStringLiteral("VQR"));

    sem = tk::IVal(f[F::Semester]);
    if (sem == 0)
        sem = 1;
    else if (sem > 2 && SEKI)
        sem = 2;
    Hj = sem;

    pruefung = false;
    if (sem == 2
        && (tk::SameText(StufeKurz, QStringLiteral("10"))
            || tk::SameText(StufeKurz, QStringLiteral("09")))
        && !Fachkurz.isEmpty()) {
        for (int i = 1; i <= 7 && i < Faecher.size(); ++i)
            if (tk::SameText(Fachkurz, Faecher[i].left(3)))
                pruefung = true;
    }
    if (pruefung && tk::SameText(StufeKurz, QStringLiteral("09"))
        && !tk::SameText(Schulform, QStringLiteral("StS")))
        pruefung = false;

    if (KuA.isEmpty())
        KuA = f[F::Kursart];
    if (KursNiveau == 0)
        KursNiveau = tk::IVal(f[F::Niveau]);

    KursNam = f[F::Kursname];
    int n1 = int(KursNam.indexOf(u' '));
    if (n1 >= 0) {
        const int n2 = int(KursNam.indexOf(u' ', n1 + 1));
        if (n2 >= 0)
            n1 = n2;
        Fachnam = KursNam.left(n1).trimmed();
        KursNr = KursNam.mid(n1 + 1);
    } else {
        Fachnam = KursNam;
    }

    LehrerNam = f[F::Lehrer];
    WoSt = tk::IVal(f[F::Wochenstunden]);
    StuPlan = f[F::Stundenplan];
    GewKlaus1 = f[F::GewKlaus1];
    GewKlaus2 = f[F::GewKlaus2];
    GewichtLfkKl = f[F::GewichtLfkKl];
    GewHj = f[F::GewHj];
    GewPrfg = f[F::GewPrfg];
    Thema = f[F::Thema];
    WostSum = f[F::WostSum];
    ArtBerechn = f[F::Berechnung].isEmpty() ? -1 : tk::IVal(f[F::Berechnung]);
}

void LeseSchDaten(const QStringList& lines)
{
    QStringList f(32); // upper bound 31: the 30 fields a writer puts in a line
    for (int i = 1; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty())
            continue;
        if (i >= SchDat.size())
            throw std::out_of_range("Kursliste: mehr Schülerzeilen als die Tabelle fasst");
        int n = 0;
        zerlege(lines[i], QStringLiteral(";"), f, n);
        QStringList& row = SchDat[i];
        for (int k = 1; k <= n && k < row.size(); ++k)
            row[k] = f[k];
    }
}

QString HoleKlasse(const QString& classField)
{
    return teileKlassenfeld(classField).klasse;
}

QString HoleTutor(const QString& classField)
{
    const KlassenFeld k = teileKlassenfeld(classField);
    return k.mitTutor ? k.tutor : classField.trimmed();
}

void Stupl(const QString& day1, const QString& day2, int count1, int count2)
{
    StuPlan = stundenplanText(day1, day2, count1, count2);
}

} // namespace globalsModule
