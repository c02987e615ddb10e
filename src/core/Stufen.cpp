/*
 * Turns stage codes and header fields into a KursStufe. codes() and namen() are parallel lists,
 * and the predicates test ranges of positions in them, so reordering or inserting an entry changes
 * what seki, vorstufe, voJa and the header readers answer. ausCode fills the common part; each
 * header reader splits its field into code and digits, calls ausCode and then adjusts what its
 * kind of list reads differently.
 */
#include "core/Stufen.h"

#include "platform/TextFuncs.h"

namespace Stufen
{

const QStringList& codes()
{
    static const QStringList c = { "05", "06", "07", "08", "09", "10", "VJ", "VS", "O", "S" };
    return c;
}

const QStringList& namen()
{
    static const QStringList n = { "Klasse 5", "Klasse 6", "Klasse 7", "Klasse 8", "Klasse 9", "Klasse 10",
        "Vorbereitungsjahr", "Vorstufe", "Orientierungsphase", "Studienstufe" };
    return n;
}

namespace
{
int index(const QString& code)
{
    for (int i = 0; i < codes().size(); ++i)
        if (tk::SameText(code, codes()[i]))
            return i;
    return -1;
}
} // namespace

bool bekannt(const QString& code) { return index(code) >= 0; }

bool seki(const QString& code)
{
    const int i = index(code);
    return i >= 0 && i <= 5;
}

bool vorstufe(const QString& code)
{
    const int i = index(code);
    return i >= 6 && i <= 8;
}

bool voJa(const QString& code) { return index(code) == 6; }

QString name(const QString& code)
{
    const int i = index(code);
    return i >= 0 ? namen()[i] : QString();
}

QString mitSemester(const QString& code, int sem) { return code + QString::number(sem); }

std::optional<Art> art(const QString& code)
{
    if (seki(code))
        return Art::SekI;
    if (vorstufe(code))
        return Art::Vorstufe;
    if (bekannt(code))
        return Art::Studienstufe;
    return std::nullopt;
}

KursStufe ausCode(const QString& code, int sem, int hj)
{
    KursStufe s;
    s.stufeKurz = code;
    s.stufe = name(code);
    s.sem = sem;
    s.hj = hj;
    s.seki = seki(code);
    s.voJa = voJa(code);
    s.vorstuf = vorstufe(code);
    return s;
}

std::optional<KursStufe> ausKopffeld(const QString& feld3, int sem, int hj)
{
    const QString f = feld3.trimmed();
    // The code is taken from codes(), so "vj2" yields "VJ"; the two list readers further down keep
    // the spelling of the field.
    const auto von = [sem, hj](int i) { return ausCode(codes()[i], sem, hj); };
    for (int i = 0; i < namen().size(); ++i) {
        if (i <= 5)
            continue; // a class's name is read below, by its number
        if (f.compare(namen()[i], Qt::CaseInsensitive) == 0)
            return von(i);
    }
    const auto klasse = [&von](int level) -> std::optional<KursStufe> {
        if (level < 5 || level > 10)
            return std::nullopt;
        return von(level - 5);
    };
    if (f.startsWith(QLatin1String("Klasse "), Qt::CaseInsensitive)) {
        const QString n = f.mid(7).trimmed();
        const int level = tk::IVal(n);
        // Writing the number back and comparing refuses spellings that merely read as the same
        // number: for "Klasse 09" the 9 gives "9", which differs from "09".
        if (n != QString::number(level))
            return std::nullopt;
        return klasse(level);
    }
    // a code is always followed by its semester
    qsizetype ziffern = 0;
    while (ziffern < f.size() && f[f.size() - 1 - ziffern].isDigit())
        ++ziffern;
    if (ziffern == 0)
        return std::nullopt;
    // "091" is cut to "09", which gives level 9 and index 4; "10" alone has no semester and gives
    // nullopt.
    if (ziffern == f.size()) // a SEK I class: "05" to "10" before the semester ("091")
        return f.size() > 2 ? klasse(tk::IVal(f.left(2))) : std::nullopt;
    const int i = index(f.left(f.size() - ziffern));
    // Also refuses the -1 of an unknown code; "S3" leaves "S", index 9, and passes.
    if (i < 6)
        return std::nullopt;
    return von(i);
}

KursStufe ausTestliste(const QString& feld2)
{
    const QChar last = feld2.isEmpty() ? QChar() : feld2.back();
    const int digit = (last >= u'0' && last <= u'9') ? last.unicode() - '0' : 0;
    // The last character is dropped even when it is no digit: "VS2" gives "VS" with sem 2 and hj
    // 2, "VSx" gives "VS" with 1 and 0.
    KursStufe s = ausCode(feld2.left(feld2.size() - 1), 1, 0);
    if (digit != 0) {
        s.sem = digit;
        s.hj = digit % 2 == 1 ? 1 : 2;
    }
    return s;
}

bool halbjahrSeki(const QString& code) { return !code.isEmpty() && code[0] >= u'0' && code[0] <= u'9'; }

bool halbjahrVoJa(const QString& code)
{
    return !halbjahrSeki(code) && code.left(2).compare(QLatin1String("VJ"), Qt::CaseInsensitive) == 0;
}

KursStufe ausHalbjahresliste(const QString& feld2)
{
    const QChar last = feld2.isEmpty() ? QChar() : feld2.back();
    const int digit = (last >= u'0' && last <= u'9') ? last.unicode() - '0' : 0;
    const int sem = digit == 0 ? 1 : digit;
    KursStufe s = ausCode(feld2.left(feld2.size() - 1), sem, sem % 2 == 1 ? 1 : 2);
    // Overrides what ausCode took from the table: "112" has the unknown code "11" and so no name,
    // yet stufe becomes "112" and seki true. vorstuf keeps the table's answer.
    s.stufe = feld2;
    s.seki = halbjahrSeki(s.stufeKurz);
    s.voJa = halbjahrVoJa(s.stufeKurz);
    return s;
}

} // namespace Stufen
