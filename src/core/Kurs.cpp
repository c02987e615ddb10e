// The course value type, the header line's fields and the course rules shared by every window.
#include "core/Kurs.h"

#include "core/CourseFile.h"
#include "core/Helpers.h"
#include "core/Stufen.h"
#include "core/globalsModule.h"

#include "platform/FileIO.h"
#include "platform/TextFuncs.h"

#include <algorithm>
#include <limits>

namespace gm = globalsModule;

// Each character is replaced by one blank, so the length stays and a "\r\n" becomes two blanks.
QString zeilenfeld(const QString& text)
{
    QString s = text;
    s.replace(u';', u' ').replace(u'\r', u' ').replace(u'\n', u' ');
    return s;
}

// ---- header line --------------------------------------------------------------------------

Kopfzeile Kopfzeile::lies(const QString& line)
{
    // Fills the numbered fields only. m_rest stays empty, so text() on this result ends at field
    // 19 unless the caller passes rest(line) to setRest, as Kurs::kopfzeile does.
    Kopfzeile k;
    QStringList f(Gelesen + 2); // upper bound 28: at most 27 fields
    int n = 0;
    gm::zerlege(line, QStringLiteral(";"), f, n);
    for (int i = 1; i <= Gelesen; ++i)
        k.m_felder[std::size_t(i)] = i <= n ? f[i] : QString();
    k.m_anzahl = n;
    return k;
}

QString Kopfzeile::text() const
{
    QStringList parts;
    for (int i = 1; i <= Felder; ++i)
        parts << zeilenfeld(m_felder[std::size_t(i)]);
    for (const QString& r : m_rest)
        parts << zeilenfeld(r);
    return parts.join(u';');
}

QStringList Kopfzeile::rest(const QString& line)
{
    QString l = line;
    // A line end left on the last field would be turned into blanks by text() and grow the field
    // on a save.
    while (l.endsWith(u'\r') || l.endsWith(u'\n'))
        l.chop(1);
    const QStringList parts = l.split(u';');
    // The split counts from 0, so index 19 is field 20: a line of 21 fields gives its last two.
    return parts.size() > Felder ? parts.mid(Felder) : QStringList();
}

// ---- class field, timetable, photo key ----------------------------------------------------

KlassenFeld teileKlassenfeld(const QString& field)
{
    KlassenFeld k;
    const QString t = field.trimmed();
    const qsizetype open = t.indexOf(u'(');
    if (open < 0) {
        k.klasse = t;
        return k;
    }
    // Tells "7b ()" from "7b", which both have an empty tutor.
    k.mitTutor = true;
    k.klasse = t.left(open);
    const qsizetype close = t.indexOf(u')', open + 1);
    // Without a ")" the tutor runs to the end of the field.
    k.tutor = close >= 0 ? t.mid(open + 1, close - open - 1) : t.mid(open + 1);
    return k;
}

QString klassenfeld(const QString& klasse, const QString& tutor)
{
    return tutor.isEmpty() ? klasse : klasse + QStringLiteral(" (") + tutor + u')';
}

QString stundenText(int lessons)
{
    switch (lessons) {
    case 1:
        return QStringLiteral("1");
    case 2:
        return QStringLiteral("1/2");
    case 3:
        return QStringLiteral("1-3");
    default:
        return lessons >= 4 ? QStringLiteral("1-") + QString::number(lessons) : QString();
    }
}

QString stundenplanText(const QString& day1, const QString& day2, int lessons1, int lessons2)
{
    // The blank is written even without lessons, so a day alone reads "Mo "; stundenImFeld takes
    // that form as 0 lessons.
    QString t = day1 + u' ' + stundenText(lessons1);
    if (!day2.isEmpty())
        t += u',' + day2 + u' ' + stundenText(lessons2);
    return t;
}

QStringList stundenplanRest(const QString& text)
{
    QStringList rest;
    int eintrag = 0, feld = 0;
    for (const QString& teil : text.split(u',')) {
        // Blank fields use up a place among the five but are no entry. "Mo 1,,Di 2,Mi 3" leaves
        // "Mi 3"; "Mo 1,,,,,Di 2" leaves "Di 2", which stands in field 6 although it is only the
        // second entry.
        ++feld;
        // a blank entry is none; leseStundenplan takes the first two entries of the first five
        // fields, every other entry is the rest
        if (teil.trimmed().isEmpty() || (feld <= 5 && ++eintrag <= 2))
            continue;
        rest << teil;
    }
    return rest;
}

int stundenImFeld(const QString& field)
{
    // the day alone ("Mo ", as an empty lesson field is written) holds no lesson
    if (field.mid(2).trimmed().isEmpty())
        return 0;
    // Tested before the "-", so a field holding both counts as 2 lessons.
    if (field.contains(u'/'))
        return 2;
    const int p = int(field.indexOf(u'-')) + 1; // 1-based, 0 when absent
    if (p == 0)
        return 1;
    // Characters 4 to p - 1: none when the "-" stands among the first four.
    const qint64 a = p > 4 ? tk::IVal(field.mid(3, p - 4)) : 0;
    // "Di 10-12" has p 6, a 10 and b 12, which makes 3 lessons. "Mo 5-3" gives -1: a reversed
    // range is not raised to 0.
    const qint64 b = tk::IVal(field.mid(p));
    // The difference is formed in 64 bits and clamped, so huge numbers in the text cannot wrap
    // around in the int result.
    return int(std::clamp<qint64>(b - a + 1, std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()));
}

Stundenplan leseStundenplan(const QString& text)
{
    Stundenplan s;
    QStringList f(7); // at most five fields
    int n = 0;
    gm::zerlege(text, QStringLiteral(","), f, n);
    for (int i = 1; i <= n; ++i) {
        if (f[i].isEmpty())
            continue;
        // Counts on past the second entry although only two are stored, so a value above 2 tells
        // the caller that the text holds more days than tag1 and tag2 show.
        ++s.eintraege;
        if (s.eintraege == 1) {
            s.tag1 = f[i].left(2);
            s.feld1 = f[i];
            s.stunden1 = stundenImFeld(f[i]);
        } else if (s.eintraege == 2) {
            s.tag2 = f[i].left(2);
            s.feld2 = f[i];
            s.stunden2 = stundenImFeld(f[i]);
        }
    }
    return s;
}

QString BildSchluessel(const QString& surname, const QString& firstName)
{
    // "Muster" and "Anna" join to "MusterAnn" before the file-name step. "Annika" gives the same
    // text, so the key does not tell such students apart.
    return FileIO::sanitizeFileName(surname.trimmed() + firstName.trimmed().left(3));
}

QString BildSchluessel(const QString& studentName)
{
    // Only the first comma splits; the blank after it is trimmed by the overload called.
    const int comma = int(studentName.indexOf(u','));
    return comma >= 0 ? BildSchluessel(studentName.left(comma), studentName.mid(comma + 1))
                      : BildSchluessel(studentName, QString());
}

// ---- the course value ---------------------------------------------------------------------

Kurs Kurs::fromGlobals()
{
    // Copies field by field, as toGlobals does in the other direction. A member added to Kurs has
    // to appear in both, or a round trip through the globals loses it.
    Kurs k;
    k.Schulform = gm::Schulform;
    k.sem = gm::sem;
    k.Hj = gm::Hj;
    k.StufeKurz = gm::StufeKurz;
    k.stufe = gm::stufe;
    k.SEKI = gm::SEKI;
    k.VoJa = gm::VoJa;
    k.vorstuf = gm::vorstuf;
    k.KuA = gm::KuA;
    k.KursNiveau = gm::KursNiveau;
    k.KursNam = gm::KursNam;
    k.Fachnam = gm::Fachnam;
    k.Fachkurz = gm::Fachkurz;
    k.KursNr = gm::KursNr;
    k.LehrerNam = gm::LehrerNam;
    k.Lehrerkurz = gm::Lehrerkurz;
    k.WoSt = gm::WoSt;
    k.StuPlan = gm::StuPlan;
    k.KlausAnz = gm::KlausAnz;
    k.KlausAnz2 = gm::KlausAnz2;
    k.GewKlaus1 = gm::GewKlaus1;
    k.GewKlaus2 = gm::GewKlaus2;
    k.GewichtLfkKl = gm::GewichtLfkKl;
    k.GewHj = gm::GewHj;
    k.GewPrfg = gm::GewPrfg;
    k.Thema = gm::Thema;
    k.WostSum = gm::WostSum;
    k.ArtBerechn = gm::ArtBerechn;
    k.schulekurz = gm::schulekurz;
    k.hjversetzt = gm::hjversetzt;
    k.pruefung = gm::pruefung;
    k.SchDat = gm::SchDat;
    k.KGroesse = gm::KGroesse;
    k.KopfzeileGelesen = gm::KopfzeileGelesen;
    k.ZeilenGelesen = gm::ZeilenGelesen;
    k.ZeilenendeGelesen = gm::ZeilenendeGelesen;
    k.ListeUnvollstaendig = gm::ListeUnvollstaendig;
    // Globals that hold no header line read are no course list.
    k.ausKursliste = gm::KursAusKursliste && !gm::KopfzeileGelesen.isEmpty();
    return k;
}

void Kurs::toGlobals() const
{
    gm::Schulform = Schulform;
    gm::sem = sem;
    gm::Hj = Hj;
    gm::StufeKurz = StufeKurz;
    gm::stufe = stufe;
    gm::SEKI = SEKI;
    gm::VoJa = VoJa;
    gm::vorstuf = vorstuf;
    gm::KuA = KuA;
    gm::KursNiveau = KursNiveau;
    gm::KursNam = KursNam;
    gm::Fachnam = Fachnam;
    gm::Fachkurz = Fachkurz;
    gm::KursNr = KursNr;
    gm::LehrerNam = LehrerNam;
    gm::Lehrerkurz = Lehrerkurz;
    gm::WoSt = WoSt;
    gm::StuPlan = StuPlan;
    gm::KlausAnz = KlausAnz;
    gm::KlausAnz2 = KlausAnz2;
    gm::GewKlaus1 = GewKlaus1;
    gm::GewKlaus2 = GewKlaus2;
    gm::GewichtLfkKl = GewichtLfkKl;
    gm::GewHj = GewHj;
    gm::GewPrfg = GewPrfg;
    gm::Thema = Thema;
    gm::WostSum = WostSum;
    gm::ArtBerechn = ArtBerechn;
    gm::schulekurz = schulekurz;
    gm::hjversetzt = hjversetzt;
    gm::pruefung = pruefung;
    // The table keeps its shape whatever a copy holds.
    QVector<QStringList> table = SchDat;
    // Rows are cut or added to the fixed number, while columns are only filled up: a row that is
    // too long keeps its extra fields. The work is done on a copy, as this method is const.
    table.resize(gm::SchDatRows);
    for (QStringList& row : table)
        while (row.size() < gm::SchDatCols)
            row << QString();
    gm::SchDat = table;
    gm::KGroesse = KGroesse;
    gm::KopfzeileGelesen = KopfzeileGelesen;
    gm::ZeilenGelesen = ZeilenGelesen;
    gm::ZeilenendeGelesen = ZeilenendeGelesen;
    gm::ListeUnvollstaendig = ListeUnvollstaendig;
    gm::KursAusKursliste = ausKursliste;
}

Kurs Kurs::leer()
{
    // The other members keep their defaults, among them sem 0 and ArtBerechn -1, which kopfzeile
    // writes as an empty field.
    Kurs k;
    k.SchDat = QVector<QStringList>(gm::SchDatRows, QStringList(gm::SchDatCols));
    return k;
}

Kurs Kurs::nurNamen(const NamenKopf& kopf)
{
    Kurs k = leer();
    k.Schulform = kopf.schulform;
    k.setzeStufe(kopf.stufe);
    k.KuA = kopf.kuA;
    // Has to come before the lookup in the next step, which reads the Fachnam set here.
    k.setzeKursname(kopf.kursNam);
    k.Fachkurz = gm::FachkuerzelZumNamen(k.Fachnam);
    k.LehrerNam = kopf.lehrerNam;
    return k;
}

void Kurs::setzeKursname(const QString& name)
{
    KursNam = name;
    int n1 = int(name.indexOf(u' '));
    if (n1 < 0) {
        Fachnam = name;
        return;
    }
    const int n2 = int(name.indexOf(u' ', n1 + 1));
    // "Mathe LK 2" has blanks at 5 and 8 and gives the subject "Mathe LK" and number "2"; "Mathe
    // 2" has only the first and gives "Mathe" and "2".
    if (n2 >= 0)
        n1 = n2;
    Fachnam = name.left(n1).trimmed();
    KursNr = name.mid(n1 + 1);
}

void Kurs::setzeStufe(const KursStufe& s)
{
    StufeKurz = s.stufeKurz;
    stufe = s.stufe;
    sem = s.sem;
    Hj = s.hj;
    SEKI = s.seki;
    VoJa = s.voJa;
    vorstuf = s.vorstuf;
}

KursStufe Kurs::kursStufe() const
{
    return KursStufe { StufeKurz, stufe, sem, Hj, SEKI, VoJa, vorstuf };
}

QString Kurs::stufeFeld(const QString& gelesen, const QString& kurz, int sem, const QString& sonst)
{
    const QString f = gelesen.trimmed();
    // An empty course will do here, since only the stage text of the result is used, not its
    // semester or half-year.
    const std::optional<KursStufe> s = Kurs().stufeAusFeld(f);
    // A field that names a stage but is not the stage's own text is a short form. "081" with kurz
    // "08" and sem 2 gives "082"; "Klasse 8" equals the stage text, so sonst is returned.
    const bool kurzform = s && f.compare(s->stufe, Qt::CaseInsensitive) != 0;
    if (kurzform && !kurz.isEmpty())
        return kurz + QString::number(sem);
    return sonst;
}

std::optional<KursStufe> Kurs::stufeAusFeld(const QString& feld3) const
{
    return Stufen::ausKopffeld(feld3, sem, Hj);
}

namespace
{
QString genannteStufe(const Kurs& k, const QString& field)
{
    const std::optional<KursStufe> s = k.stufeAusFeld(field);
    return s ? s->stufeKurz : QString();
}
} // namespace

QString Kurs::stufenCode() const
{
    if (!StufeKurz.isEmpty())
        return StufeKurz;
    // A course without a header line read yields an empty field 3 here.
    return genannteStufe(*this, Kopfzeile::lies(KopfzeileGelesen)[KopfFeld::Stufe]);
}

QString Kurs::stufenName() const
{
    if (!stufe.isEmpty())
        return stufe;
    return Stufen::name(stufenCode());
}

bool Kurs::stufeSEKI() const
{
    // The code decides over the stored flag wherever there is one; stufeVoJa and stufeVorstufe
    // follow the same order.
    const QString code = stufenCode();
    return code.isEmpty() ? SEKI : Stufen::seki(code);
}

bool Kurs::stufeVoJa() const
{
    const QString code = stufenCode();
    return code.isEmpty() ? VoJa : Stufen::voJa(code);
}

bool Kurs::stufeVorstufe() const
{
    const QString code = stufenCode();
    return code.isEmpty() ? vorstuf : Stufen::vorstufe(code);
}

QString Kurs::fachkuerzel() const
{
    if (!StufeKurz.isEmpty())
        return Fachkurz;
    // Reached only without StufeKurz. An empty lookup result falls back to Fachkurz, so a code
    // already known is not lost.
    const QString code = gm::FachkuerzelZumNamen(Fachnam);
    return code.isEmpty() ? Fachkurz : code;
}

QString Kurs::stufeFeld(int sem) const
{
    // The parameter sem hides the member of that name; genannteStufe still works with the member.
    const QString gelesen = Kopfzeile::lies(KopfzeileGelesen)[KopfFeld::Stufe];
    const QString kurz = StufeKurz.isEmpty() ? genannteStufe(*this, gelesen) : StufeKurz;
    // what the header held is kept where it names the course's stage; other text gives way to
    // the stage the course has
    if (!gelesen.trimmed().isEmpty()
        && (StufeKurz.isEmpty() || tk::SameText(genannteStufe(*this, gelesen), StufeKurz)))
        return stufeFeld(gelesen, kurz, sem, gelesen);
    // Reached when the header is blank or names another stage. With StufeKurz "08" and sem 2, a
    // header "Klasse 7" gives "082", while "Klasse 8" was returned as read above.
    return StufeKurz.isEmpty() ? QString() : StufeKurz + QString::number(sem);
}

Kopfzeile Kurs::kopfzeile() const
{
    // Values go in raw; text() is what replaces ";" and line ends, so the line has to be built
    // through it and not by joining fields directly.
    Kopfzeile k;
    k[KopfFeld::Schulform] = Schulform;
    k[KopfFeld::Semester] = QString::number(sem);
    k[KopfFeld::Stufe] = stufe;
    k[KopfFeld::Kursart] = KuA;
    k[KopfFeld::Niveau] = QString::number(KursNiveau);
    k[KopfFeld::Kursname] = KursNam;
    k[KopfFeld::Lehrer] = LehrerNam;
    k[KopfFeld::Wochenstunden] = QString::number(WoSt);
    k[KopfFeld::Stundenplan] = StuPlan;
    // The reader does not take field 10 into the course; a course read keeps what it had.
    k[KopfFeld::Klausuren] = KopfzeileGelesen.trimmed().isEmpty()
        ? QString::number(KlausAnz)
        : Kopfzeile::lies(KopfzeileGelesen)[KopfFeld::Klausuren];
    k[KopfFeld::GewKlaus1] = GewKlaus1;
    k[KopfFeld::GewKlaus2] = GewKlaus2;
    k[KopfFeld::GewichtLfkKl] = GewichtLfkKl;
    k[KopfFeld::GewHj] = GewHj;
    k[KopfFeld::GewPrfg] = GewPrfg;
    k[KopfFeld::Thema] = Thema;
    k[KopfFeld::WostSum] = WostSum;
    // A negative mode means the list brought none, and it is written as an empty field rather than
    // as "-1".
    k[KopfFeld::Berechnung] = ArtBerechn < 0 ? QString() : QString::number(ArtBerechn);
    k[KopfFeld::Schulkurz] = schulekurz;
    // Carries fields 20 and on from the line read to the line written; without it a save would
    // drop them.
    k.setRest(Kopfzeile::rest(KopfzeileGelesen));
    return k;
}

QString Kurs::kursnameFeld() const
{
    return Fachnam + u' ' + KursNr;
}

bool Kurs::zuVieleSchueler() const
{
    // Starts at row 41, as row 0 is unused. The loop is bounded by KGroesse and by the table's
    // size, so a count larger than the table reads no row outside it. Rows with a blank field 1 do
    // not count.
    for (int i = EditorZeilen + 1; i <= KGroesse && i < SchDat.size(); ++i)
        if (!SchDat[i].value(1).trimmed().isEmpty())
            return true;
    return false;
}

QString Kurs::zuVieleSchuelerText()
{
    // The number 40 is spelled out in the text and does not follow EditorZeilen, so the two have
    // to be changed together.
    return QStringLiteral("Dieser Kurs hat mehr als 40 Schüler. Das Fenster zeigt nur 40 Schüler; "
                          "damit kein Schüler verloren geht, wird der Kurs hier nicht bearbeitet.");
}
