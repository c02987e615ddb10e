// How well a reading's letters fit the words teachers' lists hold: a model of which letter
// follows which two (LetterTable.inc, made by scripts/letter_table.py from word lists of
// German and the languages of the names teachers meet), and costs for what no word holds
// (a sign inside a word, a capital after a small letter, a letter of no list, a control
// character).
#include "platform/ListTextParts.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Encodings::parts {

namespace {

#include "platform/LetterTable.inc"

constexpr int V = kLetterCount;

// how much a count of the shorter context weighs against the longer one
constexpr double kBackOff = 20.0;

// the costs of what no word of the lists holds (natural logarithms)
constexpr double kFloor = 9.0;          // at most this for a letter where the lists put none
constexpr double kOneLetterWord = 4.0;  // at most this for the end of a word of one letter
constexpr double kCapitalInWord = 8.0;  // a capital right after a small letter
constexpr double kCommonSign = 3.0;     // „ “ – … € ° and such
constexpr double kLessCommonSign = 6.0; // ‹ — ² ½ and such
constexpr double kRareSign = 11.0;      // © ¬ ˝ ¸ and such
constexpr double kSignInWord = 6.0;     // a sign between two letters
constexpr double kSignBesideLetter = 4.0; // ... or on the side of a word it does not stand on
constexpr double kNoCharacter = 30.0;   // an unmapped byte, a control or unassigned character
constexpr double kControl = 8.0;       // a control character written as UTF-8
constexpr double kNameLetter = 10.0;    // a letter names are written with that no list holds
constexpr double kOtherLetter = 14.0;   // another Latin letter no list holds
constexpr double kOwnScript = 3.0;      // a letter of another script among its own
constexpr double kGreekAlone = 6.0;     // a Greek or Cyrillic letter alone (α-Wert)
constexpr double kAlone = 20.0;         // a letter of another script alone
constexpr double kGreekBesideLatin = 6.0;  // Δt, a Cyrillic letter in a Latin word
constexpr double kBesideLatin = 30.0;   // a letter or sign of another script beside a Latin one
constexpr double kStrayMark = 25.0;     // a combining mark after no letter

struct Model {
    std::vector<float> pair;    // log P(c | b), [b * V + c]
    std::vector<float> backOff; // log of the share left to P(c | b) after a b, [a * V + b]
    QHash<unsigned, float> triple; // log P(c | a b) of the triples the lists hold
    int symbol[0x180] = {};     // the symbol of a folded letter below U+0180 (0: none)

    Model()
    {
        double total = 0;
        for (int c = 0; c < V; ++c)
            total += kOnes[c];
        std::vector<double> one(V), row(V, 0.0);
        for (int c = 0; c < V; ++c)
            one[c] = (kOnes[c] + 1.0) / (total + V);
        for (int b = 0; b < V; ++b)
            for (int c = 0; c < V; ++c)
                row[b] += kPairs[b * V + c];
        std::vector<double> p2(V * V);
        pair.resize(V * V);
        backOff.resize(V * V);
        for (int b = 0; b < V; ++b)
            for (int c = 0; c < V; ++c) {
                p2[b * V + c] = (kPairs[b * V + c] + kBackOff * one[c]) / (row[b] + kBackOff);
                pair[b * V + c] = float(std::log(p2[b * V + c]));
                backOff[b * V + c] = float(std::log(kBackOff / (kPairs[b * V + c] + kBackOff)));
            }
        triple.reserve(qsizetype(std::size(kTriples)));
        for (const auto& t : kTriples) {
            const unsigned c = t.key % V, ab = t.key / V, b = ab % V;
            const double p = (t.count + kBackOff * p2[b * V + c]) / (kPairs[ab] + kBackOff);
            triple.insert(t.key, float(std::log(p)));
        }
        for (int i = 1; i < V; ++i)
            if (kLetters[i] < 0x180)
                symbol[kLetters[i]] = i;
    }

    double next(int a, int b, int c) const
    {
        const unsigned key = unsigned((a * V + b) * V + c);
        const auto t = triple.constFind(key);
        const double p = t != triple.cend() ? double(*t) : backOff[a * V + b] + pair[b * V + c];
        // a word of one letter: the lists hold none, texts do (à, é, "ä1", J. Müller)
        if (a == 0 && b != 0 && c == 0)
            return std::max(p, -kOneLetterWord);
        return std::max(p, -kFloor);
    }
};

const Model& model()
{
    static const Model m;
    return m;
}

char32_t folded(char32_t c)
{
    switch (c) {
    case 0x218: case 0x219: return 0x15F; // Ș ș as Ş ş
    case 0x21A: case 0x21B: return 0x163; // Ț ț as Ţ ţ
    case 0x130: return u'i';              // İ
    default: return QChar::toLower(c);
    }
}

// Romanian, Pinyin, Vietnamese and Azerbaijani letters, the capital ẞ
bool nameLetter(char32_t c)
{
    return (c >= 0x1CD && c <= 0x1DC) || c == 0x1A0 || c == 0x1A1 || c == 0x1AF || c == 0x1B0
        || c == 0x18F || c == 0x259 || c == 0x1E6 || c == 0x1E7 || c == 0x1F4 || c == 0x1F5
        || (c >= 0x1EA0 && c <= 0x1EF9) || c == 0x1E9E;
}

bool latinLetter(char32_t c)
{
    return c != 0 && QChar::isLetter(c) && QChar::script(c) == QChar::Script_Latin;
}

double signCost(char32_t c)
{
    static const QStringView common(u"–„“”‚‘’«»…·€°§\u00A0"), lessCommon(u"‹›—•²³½¼¾×¡¿£");
    if (c < 0x10000 && common.contains(QChar(char16_t(c))))
        return kCommonSign;
    if (c < 0x10000 && lessCommon.contains(QChar(char16_t(c))))
        return kLessCommonSign;
    return kRareSign;
}

// a sign that stands before a word, or after one
bool opening(char32_t c)
{
    return c < 0x10000 && QStringView(u"„‚«»‹›“‘¿¡\u00A0–—").contains(QChar(char16_t(c)));
}
bool closing(char32_t c)
{
    return c < 0x10000 && QStringView(u"“”’‘«»›‹…\u00A0–—²³°").contains(QChar(char16_t(c)));
}

// what a letter of another script beside a Latin letter costs: Greek and Cyrillic letters
// stand beside Latin ones in formulas and names
double besideLatin(char32_t c)
{
    const QChar::Script script = QChar::script(c);
    return (script == QChar::Script_Greek || script == QChar::Script_Cyrillic) && QChar::isLetter(c)
        ? kGreekBesideLatin
        : kBesideLatin;
}

// a sign that may stand between two letters
bool signInWords(char32_t c)
{
    return c == u'’' || c == u'·' || c == u'–' || c == 0xA0 || c == u'‑';
}

char32_t at(const QString& text, qsizetype p)
{
    if (p < 0 || p >= text.size())
        return 0;
    const QChar c = text[p];
    if (c.isHighSurrogate() && p + 1 < text.size() && text[p + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(c, text[p + 1]);
    if (c.isLowSurrogate() && p > 0 && text[p - 1].isHighSurrogate())
        return QChar::surrogateToUcs4(text[p - 1], c);
    return c.unicode();
}

} // namespace

bool listLetter(char32_t c)
{
    const char32_t f = folded(c);
    return QChar::isLetter(c) && f < 0x180 && model().symbol[f] > 0;
}

bool strangeLatin(char32_t c)
{
    // the Latin blocks names are written with: Basic Latin to Latin Extended-B and Latin
    // Extended Additional
    const bool nameBlock = c < 0x250 || (c >= 0x1E00 && c <= 0x1EFF);
    return latinLetter(c) && !nameBlock && !nameLetter(c);
}

bool foreignBesideLatin(char32_t prev, char32_t c, char32_t next)
{
    const QChar::Script script = QChar::script(c);
    const QChar::Category k = QChar::category(c);
    const bool noCharacter = k == QChar::Other_NotAssigned || k == QChar::Other_PrivateUse;
    const bool foreign = noCharacter
        || (script != QChar::Script_Latin && script != QChar::Script_Common
            && script != QChar::Script_Inherited);
    return foreign && (latinLetter(prev) || latinLetter(next));
}

double letterScore(const QString& text, const std::vector<bool>& from)
{
    const Model& m = model();
    double score = 0;
    int a = 0, b = 0;          // the last two symbols (0: no letter)
    bool fromA = false, fromB = false;
    // a run of what is no letter, not yet taken: whether its first character is marked (then
    // the word's end it makes counts), and whether any is
    bool gap = false, gapFirst = false, fromGap = false;
    const auto take = [&](int c, bool own, bool context) {
        if (own || fromA || fromB)
            score += m.next(a, b, c);
        a = b;
        fromA = fromB;
        b = c;
        fromB = context;
    };
    const auto endGap = [&] {
        if (gap && b != 0)
            take(0, gapFirst, fromGap);
        else if (gap && fromGap)
            fromB = true;
        gap = gapFirst = fromGap = false;
    };
    const auto letter = [&](int c, bool marked) {
        endGap();
        take(c, marked, marked);
    };
    const auto noLetter = [&](bool marked) {
        if (!gap)
            gapFirst = marked;
        gap = true;
        fromGap = fromGap || marked;
    };
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const bool marked = from[size_t(i)];
        const QChar q = text[i];
        const char16_t u = q.unicode();
        if (u < 0x80 && !marked) { // ASCII, the same in every reading
            if ((u | 0x20) >= u'a' && (u | 0x20) <= u'z') {
                letter((u | 0x20) - u'a' + 1, false);
            } else if (u == u';' || u == u'\t' || u == u'\n' || u == u'\r') {
                // a field scores the same wherever it stands
                noLetter(false);
                endGap();
                a = b = 0;
                fromA = fromB = false;
            } else {
                noLetter(false);
            }
            continue;
        }
        char32_t c = u;
        qsizetype width = 1;
        if (q.isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(q, text[i + 1]);
            width = 2;
        }
        const bool any = marked || (width == 2 && from[size_t(i + 1)]);
        if (QChar::isLetter(c)) {
            const char32_t f = folded(c);
            const int s = f < 0x180 ? m.symbol[f] : 0;
            // a capital after a small letter, or between a letter and a small one (VÏra)
            if (any && QChar::isUpper(c) && i > 0 && QChar::isLetter(at(text, i - 1))
                && (QChar::isLower(at(text, i - 1)) || QChar::isLower(at(text, i + width))))
                score -= kCapitalInWord;
            if (s > 0) {
                letter(s, any);
            } else {
                if (any) {
                    const char32_t prev = at(text, i - 1), next = at(text, i + width);
                    const QChar::Script script = QChar::script(c);
                    if (latinLetter(c))
                        score -= nameLetter(c) ? kNameLetter : kOtherLetter;
                    else if (foreignBesideLatin(prev, c, next))
                        score -= besideLatin(c);
                    else if ((prev != 0 && QChar::script(prev) == script)
                        || (next != 0 && QChar::script(next) == script))
                        score -= kOwnScript;
                    else
                        score -= script == QChar::Script_Greek || script == QChar::Script_Cyrillic
                            ? kGreekAlone
                            : kAlone;
                }
                noLetter(any);
            }
        } else if (QChar::isMark(c)) {
            // a combining accent belongs to the letter before it
            if (any && foreignBesideLatin(at(text, i - 1), c, at(text, i + width)))
                score -= besideLatin(c);
            else if (any && !(i > 0 && QChar::isLetter(at(text, i - 1))))
                score -= kStrayMark;
        } else if (QChar::category(c) == QChar::Other_Format || isControl(u)
            || ((c == u'’' || c == u'\'') && i > 0 && QChar::isLetter(at(text, i - 1))
                && QChar::isLetter(at(text, i + width)))) {
            // an invisible sign (a zero-width space, a soft hyphen, a byte-order mark, a control
            // character written as UTF-8, which the 8-bit tables leave unmapped), or an
            // apostrophe inside a word: the word goes on
            if (any)
                score -= isControl(u) ? kControl
                    : c == u'’' || c == u'\'' ? kCommonSign
                                              : kLessCommonSign;
        } else {
            if (any) {
                const QChar::Category k = QChar::category(c);
                if (q.isNull() || k == QChar::Other_NotAssigned || k == QChar::Other_PrivateUse)
                    score -= kNoCharacter;
                else if (foreignBesideLatin(at(text, i - 1), c, at(text, i + width)))
                    score -= besideLatin(c);
                else
                    score -= signCost(c);
                const bool left = i > 0 && QChar::isLetter(at(text, i - 1));
                const bool right = QChar::isLetter(at(text, i + width));
                if (!signInWords(c) && left && right)
                    score -= kSignInWord;
                else if ((left && !closing(c)) || (right && !opening(c)))
                    score -= kSignBesideLetter;
            }
            noLetter(any);
        }
        i += width - 1;
    }
    if (!gap)
        noLetter(false);
    endGap();
    return score;
}

} // namespace Encodings::parts
