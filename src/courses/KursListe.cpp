/*
 * Translates between the menu captions, the stored codes and the menu items of a course, and
 * builds sort keys, file names and list lines. The functions keep no state and work on their
 * arguments and fixed tables alone. Item numbers count from 1, so 0 is free to mean that nothing
 * fits. For a list line, gelesen takes it apart and wieGelesen writes changed fields back over it.
 */
#include "courses/KursListe.h"

#include "core/Kurs.h"
#include "core/Stufen.h"
#include "platform/TextFuncs.h"

#include <algorithm>

namespace KursListe {

namespace {

// The four stages after the classes, as the class-level menu names them.
QStringList levels() { return Stufen::namen().mid(6); }

} // namespace

Stufe stufeAus(const QString& caption)
{
    Stufe s;
    const int lv = levels().indexOf(caption);
    if (lv >= 0) {
        // levels() leaves out the first six names, so its index is moved up by six to fit the full
        // code table.
        s.kurz = Stufen::codes()[6 + lv];
        s.text = caption;
        s.seki = false;
        return s;
    }
    // One-digit classes get a leading zero: "7" gives "07", "10" stays, and an empty caption gives
    // an empty code.
    s.kurz = caption.size() == 1 ? "0" + caption : caption;
    s.text = "Klasse " + caption;
    s.seki = true;
    return s;
}

int stufeItem(const QString& stufeKurz)
{
    for (int i = 0; i < Stufen::codes().size(); ++i)
        if (tk::SameText(Stufen::codes()[i], stufeKurz))
            return i + 1;
    return 0;
}

int stufeItemAusKopf(const QString& feld)
{
    const QString f = feld.trimmed();
    if (f.isEmpty())
        return 0;
    // the one reading of header field 3, as every window takes the stage
    const std::optional<KursStufe> s = Stufen::ausKopffeld(f, 1, 0);
    return s ? stufeItem(s->stufeKurz) : 0;
}

QString kindCode(const QString& caption)
{
    if (caption.startsWith("Klas", Qt::CaseInsensitive)) {
        // "II" is tested first because it also ends in "I"; the other way round "Klassenkurs II"
        // would become K1.
        if (caption.endsWith("II", Qt::CaseInsensitive))
            return "K2";
        if (caption.endsWith("I", Qt::CaseInsensitive))
            return "K1";
        return "K";
    }
    if (caption.endsWith("1/2"))
        return caption.left(caption.size() - 3) + "3";
    return caption;
}

int kindItem(const QString& kuA)
{
    static const QStringList codes = {"K",  "K1", "K2",  "WP1", "WP2", "WP3", "WP4", "WP5",
                                      "Krs", "K1", "K2", "K3",  "Pro", "P1",  "P2",  "P3"};
    static const QStringList items = {"Klassenkurs", "Klassenkurs I", "Klassenkurs II"};
    // The long forms name their own items; every other code the item that saves it, the
    // short kinds ("K1") before the class-course forms that save the same code.
    const int longForm = items.indexOf(kuA);
    if (longForm >= 0)
        return longForm + 1;
    if (tk::SameText(kuA, "K1/2"))
        return 12;
    if (tk::SameText(kuA, "P1/2"))
        return 16;
    // Searched from the end because K1 and K2 occur twice: "K1" is found at index 9 and gives item
    // 10, not item 2.
    for (int i = codes.size() - 1; i >= 0; --i)
        if (tk::SameText(codes[i], kuA))
            return i + 1;
    return 0;
}

int kursNrItem(const QString& kursNr)
{
    if (kursNr.isEmpty())
        return 0;
    // isDigit also accepts digits of other scripts, so the second test limits the number to 0 to
    // 9.
    for (QChar c : kursNr)
        if (!c.isDigit() || c.unicode() > 127)
            return 0;
    const int v = kursNr.toInt();
    return v >= 1 && v <= 12 ? v : 0;
}

QString fileName(const QString& stufeKurz, int sem, const QString& kuA, const QString& fachkurz,
                 const QString& kursNr, const QString& lehrerkurz)
{
    // Stage "07", semester 1, kind "K1", subject "Ma", no number and teacher "Xy" give "071-K1 Ma
    // (Xy).txt".
    QString n = stufeKurz + QString::number(sem) + "-" + kuA + " " + fachkurz;
    if (!kursNr.isEmpty())
        n += " " + kursNr;
    return n + " (" + lehrerkurz + ").txt";
}

QString umlaute(const QString& text)
{
    static const std::pair<const char*, const char*> steps[] = {
        {"Ä", "Ae"}, {"Ö", "Oe"}, {"Ü", "Ue"}, {"ä", "ae"}, {"ö", "oe"},
        {"ü", "ue"}, {"v. ", ""}, {"v.", ""},  {"v.d. ", ""}, {"v.d.", ""}};
    QString s = text;
    for (const auto& [from, to] : steps) {
        const QString f = QString::fromUtf8(from);
        // One replacement per step: "Müller-Lübke" becomes "Mueller-Lübke".
        const int p = s.indexOf(f, 0, Qt::CaseSensitive);
        if (p >= 0)
            s.replace(p, f.size(), QString::fromUtf8(to));
    }
    return s;
}

Order orderOf(const QString& caption)
{
    if (caption.startsWith("nach Klass"))
        return Order::Klasse;
    if (caption.startsWith("nach Tutor"))
        return Order::Tutor;
    return Order::Name;
}

QString comparisonText(const QString& line, Order order)
{
    // Only the first five characters are folded; the whole line follows after "&" and decides
    // between equal keys. "Müller, Anna;7a" sorted by name gives "Muelle&Müller, Anna;7a".
    const QString key = umlaute(line.left(5));
    // Field 2 as written holds no outer blanks, so the trimming split leaves it as it is.
    const KlassenFeld k = teileKlassenfeld(tk::NthField(line, ";", 2));
    switch (order) {
    case Order::Name:
        return key + "&" + line;
    case Order::Klasse:
        return k.klasse + key + "&" + line;
    case Order::Tutor:
        // The blank puts students without a tutor before those whose tutor begins with a letter.
        return (k.mitTutor ? k.tutor : QStringLiteral(" ")) + key + "&" + line;
    }
    return line;
}

// ---- writing over what was read ----------------------------------------------------------

QStringList gelesen(const QString& line)
{
    const QStringList f = line.split(u';');
    QStringList cells;
    // The result has exactly 30 cells, whatever the length of the line, so callers can index it
    // without a check.
    for (int i = 0; i < 30; ++i)
        cells << (i < f.size() ? f[i].trimmed() : QString());
    return cells;
}

QString wieGelesen(const QStringList& neu, const QString& alt)
{
    if (alt.isEmpty())
        return neu.join(u';');
    const QStringList was = alt.split(u';');
    // Starts from the whole old line, so fields beyond neu survive. Old "Berg ;7a;;x" with new
    // "Berg" and "7b" gives "Berg ;7b;;x": the blank after Berg stays because the trimmed texts
    // are equal.
    QStringList out = was;
    for (int i = 0; i < neu.size(); ++i) {
        if (i >= out.size())
            out << neu[i];
        else if (out[i].trimmed() != neu[i].trimmed())
            out[i] = neu[i];
    }
    // Only empty fields added here are taken off; empty fields the old line ended with stay.
    while (out.size() > was.size() && out.last().isEmpty())
        out.removeLast();
    return out.join(u';');
}

namespace {

// A name as its spelling counts: lower case, umlauts written out (ä = ae, ß = ss), without
// blanks and hyphens.
QString folded(const QString& text)
{
    QString s;
    for (QChar c : text.toLower()) {
        if (c == u'ä')
            s += QStringLiteral("ae");
        else if (c == u'ö')
            s += QStringLiteral("oe");
        else if (c == u'ü')
            s += QStringLiteral("ue");
        else if (c == u'ß')
            s += QStringLiteral("ss");
        else if (!c.isSpace() && c != u'-' && c != QChar(0x2010) && c != QChar(0x2011))
            s += c;
    }
    return s;
}

} // namespace

bool gleicherSchueler(const QString& nam1, const QString& vornam1, const QString& nam2,
    const QString& vornam2)
{
    // Surname and first name are compared separately, so swapped names count as another student.
    return folded(nam1) == folded(nam2) && folded(vornam1) == folded(vornam2);
}

} // namespace KursListe
