#pragma once
// The report-grade rules of the SEK I, Vorstufe and Studienstufe windows: the grade and
// weighting checks, the half-year and year proposals, the SEK I total with the examination
// and the two commands "Notenvorschlag" (fill mode) and "Kontrolle" (check mode).
//
// A window builds one ReportRules per command from its grade table, its column map, the
// mode of its own course and the texts of its weighting fields, then calls Vorschlag or
// Kontrolle. Fill mode writes the computed grades; check mode fills only empty result cells
// and marks an entered grade bold when the computed one is lower, italic when it is higher.
// Messages and the date question go through Dialogs; today's month comes from Clock.
#include "core/CourseMode.h"
#include "reportgrades/GradeTable.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

enum class ReportWindow { SEKI, Vorstufe, Studienstufe };

// Columns of one half-year in a window's grade table.
struct HalfYearColumns {
    std::array<int, 4> written {}; // s1 to s4
    int S = -1; // written part
    int M = -1; // oral grade
    int grade = -1; // half-year grade (the total in the Studienstufe)
};

struct ColumnMap {
    ReportWindow window = ReportWindow::SEKI;
    int name = 0;
    std::array<HalfYearColumns, 2> half {};
    int halfYears = 2; // 1 in the Studienstufe (one semester)
    int year = -1; // year grade
    int exam = -1; // SEK I examination grade
    int total = -1; // SEK I total grade

    static ColumnMap forSEKI(); // 26 columns: ... 23 "Jahr", 24 "Prüfng", 25 "gesamt"
    static ColumnMap forVorstufe(); // 24 columns: ... 23 "Jahr"
    static ColumnMap forStudienstufe(); // 12 columns: 5-8 "schr 1-4", 9 "S", 10 "M", 11 "Ges."
};

// The texts and switch of the window's weighting fields, read at the start of every run.
struct Weightings {
    QString gewicht = QStringLiteral("40:60"); // written : oral
    QString gewichtS; // written weights of half-year 1
    QString gewichtS2; // written weights of half-year 2
    bool Gewauf2 = false; // half-year 2 : half-year 1 as 52 : 48
};

// What the window's entry target and source boxes select.
enum class Target { None, Hj1, Hj2, Jahr };
enum class YearSource { None, gleichHj2, ausHj, ausHj12, ausallem, ausallem1 };
struct Choice {
    Target target = Target::None;
    bool ausTeilnoten = false; // half-year grade from S and M alone
    YearSource year = YearSource::None;
};

enum class Outcome {
    Computed, // a rule ran (it may have stopped at a weighting message)
    Cancelled, // the date question was answered "Abbruch"
    NoSource, // "Bitte die Art der Berechnung wählen." was shown
    Nothing, // nothing selected that computes
};

class ReportRules
{
public:
    ReportRules(GradeTable& table, const ColumnMap& columns, const CourseMode& mode,
        const Weightings& weightings);

    // The commands. focusGewicht runs after the checks (the window moves the focus there).
    // The fill command marks the window unsaved unless the date question was cancelled.
    Outcome Vorschlag(const Choice& choice, const std::function<void()>& focusGewicht = {});
    Outcome Kontrolle(const Choice& choice, const std::function<void()>& focusGewicht = {});

    // Steps of the commands, each usable on its own.
    void PruefeNoten();
    // The grade check, then the weight check of each half-year whose written weighting the
    // rule the choice runs reads (none for a rule from S and M or from the half-year grades).
    void Notenkontrolle(const Choice& choice);
    std::array<bool, 2> gewogeneHalbjahre(const Choice& choice) const;
    // The second half-year has begun by today's month (and the course's shift).
    bool secondHalfYearBegun() const;
    // Asks before half-year 1 grades are computed in the second half-year; false on "Abbruch".
    bool confirmFirstHalfYear();

    // Half-year rules; half is 0 or 1.
    void BerechnungAlles(int half, bool fill);
    void BerechnungTeiln(int half, bool fill);
    // A grade cell as the computations count it: its value when of its kind in the course's
    // mode, "" (not counted) otherwise.
    QString counted(int row, int col) const;
    void Berechnung1alles(bool fill) { BerechnungAlles(0, fill); }
    void Berechnung2alles(bool fill) { BerechnungAlles(1, fill); }
    void Berechnung1Teiln(bool fill) { BerechnungTeiln(0, fill); }
    void Berechnung2Teiln(bool fill) { BerechnungTeiln(1, fill); }

    // Year rules (SEK I and Vorstufe).
    void Uebertrag2_gesamt();
    void Berechnung1_2(bool fill);
    void Berechnung12(bool fill);
    void Berechne12alles(bool fill);
    void Berechne12allesM2(bool fill);
    // SEK I total from the year grade and the examination grade.
    void BerechnungPrf(bool fill);

    // A cell of row changed from before (typed or imported): as zeileGeaendert with that cell.
    void eintragGeaendert(int row, int col, const QString& before);
    // Cells of row entered anew, with the texts they held in vorher (by column): each result the row's entries
    // gave before and no longer give goes, in the order they build on one another: the
    // written mean S of a half-year from its written grades, the half-year grade (the
    // Studienstufe's total) from S and M, the year grade by any year rule that gave it, the SEK I
    // total from the year and exam grade. A result the entries did not give (typed by hand),
    // or still give, stays. What goes is kept with the table (GradeTable::genommen): once the
    // cells it was computed from hold again what they held, under the same weightings, an empty
    // cell gets it back, and what builds on it follows. Says nothing: a weighting that does not
    // add up leaves the results it weighs as they stand.
    void zeileGeaendert(int row, const QHash<int, QString>& vorher);
    // The teacher changed a weighting from vorher to the rules' own: in every row the results
    // vorher gave and these weightings no longer give go (a weighting that does not add up gives
    // none), as zeileGeaendert takes them, and those taken under these weightings come back.
    void gewichtungGeaendert(const Weightings& vorher);
    // The weightings as a result taken away keeps them.
    QString gewichteText() const;

    // Result entry of one computed text into a cell, in fill or check mode.
    void EintrKontrolleErg(const QString& computed, int row, int col, bool fill);
    // The whole number a check compares (the levelled 25-point scale in SEK I).
    int comparisonValue(const QString& text) const;
    // The examination grade's value: negative for a levelled grade, which also sets *levelled.
    static int wert(const QString& text, const CourseMode& mode, bool* levelled = nullptr);

private:
    // The written weights of a half-year without a word; none when they do not add up.
    std::optional<std::array<int, 4>> stilleTeilgewichte(int half) const;
    // The written:oral weights with the equal-weights shift, without a word; false when they
    // do not add up.
    bool stilleGewichtung(int& written, int& oral) const;
    // The steps of zeileGeaendert: results of row that no longer follow vor -> jetzt go (a
    // cell eingetragen names was entered, not computed: it stays), and the results taken away
    // whose cells hold again what they held come back.
    // alt: the rules with the weightings vor was weighed with (*this for an entry).
    void ergebnisseFolgen(int row, const QStringList& vor, QStringList jetzt,
        const QHash<int, QString>& eingetragen, const ReportRules& alt);
    void ergebnisseZurueck(int row);
    void nehmen(int row, int col, const QVector<int>& aus, const QStringList& vor, const QString& gewichte);
    // Reads gewicht with the equal-weights shift and checks it; false stops the rule.
    bool writtenOral(int& written, int& oral) const;
    // The written weight list of both half-years ("25" each for an empty field); false when a
    // weighting fails its check.
    bool writtenWeightList(QStringList& weights) const;
    // Sets a cell's text and marks the window unsaved when the text changes.
    void put(int row, int col, const QString& text);
    void clearMarks(int row, int col);
    void yearEntry(const QString& computed, int row, bool fill, bool trim);
    void halfYearWeights(int& h2, int& h1) const;
    void checkColumns(QVector<int>& columns) const;
    // A checked column as the teacher reads it in a message ("schr 2 (1. Hj)", "Jahr").
    QString columnName(int col) const;
    Outcome runYear(YearSource source, bool fill);
    Outcome runStudienstufe(
        const Choice& choice, bool fill, const std::function<void()>& focusGewicht);

    GradeTable& m_table;
    ColumnMap m_cols;
    CourseMode m_mode;
    Weightings m_weights;
};
