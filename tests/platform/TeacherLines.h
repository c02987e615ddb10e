/*
 * Builds sample teachers' lists as text from a seeded generator and a fixed table of names and
 * words by language. A caller picks languages with languagesOf() and passes them with a Draw to
 * list(), which writes a header and fills up with lines of random shape. The caller owns the
 * generator, so a second list() with the same Draw goes on from where the first stopped. The
 * pointers from languagesOf() lead into the one static table of languages(), and list() relies on
 * German standing first among them.
 */
#pragma once
// Generated teachers' lists: course headers, pupils' lines, task names and topics, German with
// names of the languages teachers meet. The same seed gives the same lists on any machine.
#include <QString>
#include <QStringList>

#include <cstdint>

namespace TeacherLines {

// A small deterministic generator (no std:: distribution, whose results differ by library).
class Draw {
public:
    // Seed 0 gives the state 1, not 0, which the shifts in next() could never leave. The product
    // wraps at 32 bits, as unsigned arithmetic may.
    explicit Draw(std::uint32_t seed) : m_state(seed * 2654435761u + 1u) {}
    // One xorshift step, then the remainder by n: the result runs from 0 to n - 1, and n must not
    // be 0. From state 1 the three shifts give 8193, 8193 and 270369, so next(80) returns 49. An
    // added or dropped draw shifts the draws that follow it.
    std::uint32_t next(std::uint32_t n)
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state % n;
    }
    // N is deduced from the array's type, so this takes plain arrays only. The reference returned
    // points into that array.
    template <typename T, std::size_t N>
    const T& pick(const T (&list)[N])
    {
        return list[next(N)];
    }

private:
    std::uint32_t m_state;
};

// The names, subjects and topics of one language.
struct Language {
    // languagesOf() compares this with its own lists of names, so a language renamed only here
    // drops out of the result without an error.
    const char* name;
    QStringList surnames;
    QStringList firstNames;
    QStringList words; // subjects, tasks and topics in that language
};

inline const QList<Language>& languages()
{
    // Filled on the first call and kept until the program ends, which keeps pointers to its
    // entries valid.
    static const QList<Language> all = [] {
        // "|" divides the entries, so no word may hold it. A longer or shorter list changes what a
        // seed yields, because draws are taken modulo the list's length.
        const auto l = [](const char* s) { return QString::fromUtf8(s).split(u'|'); };
        return QList<Language>{
            {"German", l("Müller|Schäfer|Weiß|Groß|Köhler|Jäger|Böhm|Krüger|Schröder|Günther|Öztürk|Meyer|Hoffmann|Schmitz|Wagner|Neumann|Fuß|Brückner|Mößner|Ehrhardt"),
             l("Jörg|Jürgen|Björn|Sören|Lea|Jana|Maximilian|Käthe|Günter|Anna|Lukas|Hannah|Jonas|Ömer|Ülkü|Bärbel|Till|Frauke|Tobias|Sophie"),
             l("Deutsch|Erdkunde|Geschichte|Mathematik|Physik|Chemie|Biologie|Sport|Kunst|Musik|Religion|Politik|Übung|Ärger|Öffentlichkeit|Gedichtanalyse|Erörterung|Bruchrechnung|Lösung|Größe|Maßeinheit|Fläche|Übersetzung|Aufsatz|Märchen|Gewässer|Straße|Prüfung|Klausur|Wärmelehre")},
            {"French", l("Lefèvre|Müller|Dubois|Gérard|Bélanger|Lemaître|Beaulieu|Français|Frère|Noël|Hélie|Besançon|Leroy|Rivière|Desprès"),
             l("Zoé|Hélène|Adèle|Anaïs|Loïc|René|Chloé|Joël|Célestine|Françoise|Gaëlle|Jérôme|Benoît|Maël|Élodie"),
             l("Compréhension|Grammaire: où/là|Vocabulaire «être»|Français|Lecture|Dictée|Poésie|Théâtre|Expression écrite|Le passé composé|Révision|Thème: la forêt|Répétition|Fête|Château")},
            {"Italian", l("Rossi|Esposito|Niccolò|Ferrari|Bellò|Colombo|Santoro|Mancò|D'Amico|Galli"),
             l("Niccolò|Lucía|Mattia|Giosuè|Pietro|Nicolò|Chiara|Tommaso|Martina|Francesca"),
             l("La città|Perché? Più tardi|Università|Libertà|Attività|Novità|Verità|caffè|lunedì|Però")},
            {"Spanish", l("Muñoz|Ibáñez|García|Martínez|Pérez|López|Sánchez|Gómez|Núñez|Fernández"),
             l("Inês|José|María|Sofía|Ángel|Lucía|Martín|Adrián|Begoña|Iñigo"),
             l("Español|Canción|Mañana|Año nuevo|Lección|Pronunciación|Comprensión|¿Qué tal?|¡Olé!|Niño")},
            {"Portuguese", l("Gonçalves|Conceição|Simões|Magalhães|Antunes|Araújo|Guimarães|Brandão|Falcão|Leão"),
             l("João|Inês|Conceição|Gonçalo|Tomás|Estêvão|Sebastião|Mónica|Vânia|Lúcia"),
             l("Português|Lição|Canção|Informação|Coração|Avó|Pão|Mãe")},
            {"Turkish", l("Öztürk|Yılmaz|Şahin|Çelik|Doğan|Aydın|Güneş|Kılıç|Yıldız|Özdemir"),
             l("Ayşe|Gülşen|Çağla|Ömer|Şükrü|İlker|Barış|Görkem|Tuğba|Ülkü"),
             l("Türkçe|Çalışma|Öğrenci|Gün|Şarkı")},
            {"Polish", l("Wałęsa|Świątek|Kowalczyk|Wiśniewski|Dąbrowski|Żółkiewski|Łukasik|Szymański|Woźniak|Kamiński"),
             l("Łucja|Michał|Małgorzata|Paweł|Wojciech|Zuzanna|Jędrzej|Bożena|Grażyna|Ścibor"),
             l("Język polski|Ćwiczenie|Wiersz|Łąka|Źródło|Żółw")},
            {"Czech", l("Dvořák|Novák|Nováková|Šťastný|Čech|Růžička|Kubíček|Procházka|Kučera|Černý"),
             l("Jiří|Věra|Antonín|Tomáš|Kateřina|Zdeněk|Radek|Šárka|Lucie|Ondřej"),
             l("Čeština|Úloha|Řeka|Příklad|Dějepis")},
            {"Slovak", l("Horváth|Kováč|Baláž|Šimko|Lukáč|Ďurica|Kollár|Ľupták|Mráz|Hudák"),
             l("Ľubomír|Ján|Ľudmila|Ďurko|Štefan|Mária|Juraj|Zuzana|Miroslav|Ĺudo"),
             l("Slovenčina|Úloha|Ďalší|Pieseň")},
            {"Hungarian", l("Szűcs|Kovács|Nagy|Tóth|Szabó|Horváth|Varga|Kiss|Molnár|Németh|Győri|Lőrinc"),
             l("Zsófia|Gergő|Ödön|Dóra|Lőrinc|Bence|Réka|Csaba|Ágnes|Zoltán"),
             l("Magyar|Nyelvtan|Kötelező|Fűzfa|Tükör")},
            {"Croatian", l("Horvat|Kovačević|Babić|Marić|Jurić|Novak|Knežević|Vuković|Đurić|Pavlović"),
             l("Ivana|Luka|Đurđa|Marija|Stjepan|Mateja|Željko|Nikša|Vesna|Matija"),
             l("Hrvatski|Zadaća|Čitanje|Pjesma")},
            {"Romanian", l("Popescu|Ionescu|Stănescu|Rădulescu|Dumitrescu|Căpraru|Munteanu|Bălan|Mureşan|Ţepeş"),
             l("Ioana|Andreea|Mihai|Ştefan|Cătălin|Răzvan|Irina|Bogdan|Mădălina|Dănuţ"),
             l("Română|Lectură|Ţara|Şcoală")},
        };
    }();
    return all;
}

// The languages whose letters a code page holds (German first).
inline QList<const Language*> languagesOf(const QString& encoding)
{
    static const QStringList windows1 = {"German", "French", "Italian", "Spanish", "Portuguese"};
    static const QStringList central = {"German", "Polish", "Czech", "Slovak", "Hungarian",
                                        "Croatian", "Romanian", "Turkish"};
    // Any name other than windows-1250 gets the western languages, "macintosh" included.
    const QStringList& names = encoding == QLatin1String("windows-1250") ? central : windows1;
    QList<const Language*> out;
    // The loop walks the table and not the names, so the table's order wins: windows-1250 gives
    // German, Turkish, Polish and so on, though Turkish is named last above.
    for (const Language& l : languages())
        if (names.contains(QLatin1String(l.name)))
            out << &l;
    return out;
}

// One list of `lines` lines: a course header, then pupils' lines, task names or topics,
// German with now and then a name or word of another language of `langs`; quotes and dashes
// as Windows and Mac texts write them.
inline QString list(Draw& d, const QList<const Language*>& langs, int lines)
{
    static const char* const kinds[] = {"Gy", "Ge", "Rs"};
    static const char* const teachers[] = {"Frau Müller", "Herr Weiß", "Frau Köhler", "Herr Groß",
                                           "Frau Schäfer", "Herr Meyer"};
    static const char* const punctuation[] = {"–", "„", "“", "…", "’", "«", "»", "—", "‚", "‘"};
    // langs must hold at least one language, and its first is taken for German without a check.
    const Language& german = *langs.first();
    const auto from = [&](const QStringList& l) { return l[int(d.next(std::uint32_t(l.size())))]; };
    // Two draws in three give German outright; the third picks from all of langs, German among
    // them. With five languages a foreign one comes up in 1/3 * 4/5 = 4/15 of the calls.
    const auto language = [&]() -> const Language& {
        return d.next(3) == 0 ? *langs[int(d.next(std::uint32_t(langs.size())))] : german;
    };
    QStringList out;
    // Gives for instance "Gy;042;K;Deutsch 2;Frau Müller;3;Mo 1/2"; the number after the fixed 0
    // runs from 10 to 89. arg() with several texts fills the places in one pass, so a percent sign
    // in a drawn word would not be read as a place.
    out << QStringLiteral("%1;0%2;K;%3 %4;%5;%6;Mo 1/2")
               .arg(QString::fromLatin1(d.pick(kinds)), QString::number(10 + d.next(80)),
                   from(language().words), QString::number(1 + d.next(4)),
                   QString::fromUtf8(d.pick(teachers)), QString::number(1 + d.next(6)));
    // Each pass adds exactly one line, and the header counts too: with lines at 1 or less the
    // header stands alone.
    while (out.size() < lines) {
        const Language& l = language();
        // Two of the four values lead to a pupil, so about half the lines are pupils, a quarter
        // tasks and a quarter topics.
        switch (d.next(4)) {
        case 0:
        case 1: // a pupil
            // Such as "Dubois, Zoé;7b (Sc)": class 5 to 12 with a letter a to d, then the first
            // two letters of a German surname even when the pupil's name is foreign.
            out << QStringLiteral("%1, %2;%3%4 (%5)")
                       .arg(from(l.surnames), from(l.firstNames), QString::number(5 + d.next(8)),
                           QChar(u'a' + char16_t(d.next(4))), from(german.surnames).left(2));
            break;
        case 2: // a task
            out << QStringLiteral("Aufgabe %1;%2;%3")
                       .arg(QString::number(1 + d.next(9)), from(l.words), QString::number(d.next(16)));
            break;
        default: { // a topic, with the punctuation around it
            // Drawn before the shape is known, so the sign uses up a draw even where the last
            // shape leaves it out.
            const QString p = QString::fromUtf8(d.pick(punctuation));
            const QString w = from(l.words);
            switch (d.next(4)) {
            case 0:
                out << QStringLiteral("Thema: %1 %2 %3").arg(w, p, from(german.words));
                break;
            case 1:
                // The same sign stands on both sides, as in "Thema;„Übung„", not an opening and a
                // closing one.
                out << QStringLiteral("Thema;%1%2%3").arg(p, w, p);
                break;
            case 2:
                // Here the sign touches the word and the separator follows at once, as in
                // "Übung…;Jörg".
                out << QStringLiteral("%1%2;%3").arg(w, p, from(l.firstNames));
                break;
            default:
                out << QStringLiteral("%1 %2").arg(from(german.words), w);
                break;
            }
        }
        }
    }
    // The last line ends with a line feed too, so a list of three lines holds three of them.
    return out.join(u'\n') + u'\n';
}

} // namespace TeacherLines
