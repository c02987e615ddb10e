// The results of a row follow its entries: what an entry leaves no longer given goes, and comes
// back once the entries hold again what they held.
#include "reportgrades/ReportRules.h"

#include "reportgrades/GradeKinds.h"

#include "core/Gewichtung.h"
#include "core/Means.h"

#include <algorithm>

namespace
{

// The cells of a row the rules of a window read and write.
int zellenVon(const ColumnMap& m)
{
    int n = std::max({ m.year, m.exam, m.total });
    for (const HalfYearColumns& h : m.half)
        n = std::max(
            { n, h.S, h.M, h.grade, *std::max_element(h.written.begin(), h.written.end()) });
    return n + 1;
}

} // namespace

bool ReportRules::stilleGewichtung(int& written, int& oral) const
{
    const ZensurenDat::Gewichtung g = ZensurenDat::leseGewichtung(m_weights.gewicht);
    written = g.schriftlich;
    oral = g.muendlich;
    // Equal weights would leave a tie to the rounding: the oral grade decides.
    if (written == oral) {
        written -= 2;
        oral += 2;
    }
    return qint64(written) + oral == 100;
}

QString ReportRules::gewichteText() const
{
    return QStringList { m_weights.gewicht, m_weights.gewichtS, m_weights.gewichtS2,
        m_weights.Gewauf2 ? QStringLiteral("52") : QStringLiteral("50") }
        .join(QLatin1Char('|'));
}

void ReportRules::eintragGeaendert(int row, int col, const QString& before)
{
    zeileGeaendert(row, { { col, before } });
}

void ReportRules::zeileGeaendert(int row, const QHash<int, QString>& vorher)
{
    if (row < 0 || row >= m_table.rowCount())
        return;
    const int n = zellenVon(m_cols);
    QStringList vor, jetzt;
    for (int c = 0; c < n; ++c) {
        jetzt << m_table.text(row, c);
        vor << vorher.value(c, jetzt.last());
    }
    if (vor != jetzt)
        ergebnisseFolgen(row, vor, jetzt, vorher, *this);
    ergebnisseZurueck(row);
}

void ReportRules::gewichtungGeaendert(const Weightings& vorher)
{
    const ReportRules alt(m_table, m_cols, m_mode, vorher);
    const bool anders = alt.gewichteText() != gewichteText();
    const int n = zellenVon(m_cols);
    for (int row = 0; row < m_table.rowCount(); ++row) {
        if (anders) {
            QStringList zeile;
            for (int c = 0; c < n; ++c)
                zeile << m_table.text(row, c);
            ergebnisseFolgen(row, zeile, zeile, {}, alt);
        }
        ergebnisseZurueck(row);
    }
}

void ReportRules::nehmen(
    int row, int col, const QVector<int>& aus, const QStringList& vor, const QString& gewichte)
{
    if (QVector<GenommenesErgebnis>* g = m_table.genommen(row)) {
        GenommenesErgebnis e;
        e.col = col;
        e.text = m_table.text(row, col);
        e.aus = aus;
        for (int c : aus)
            e.werte << vor.value(c);
        e.gewichte = gewichte;
        g->append(e);
    }
    put(row, col, QString());
}

// jetzt ends as what a proposal would now give: a result taken away counts, for what builds on
// it, as what its entries now give. alt holds the weightings vor was weighed with.
void ReportRules::ergebnisseFolgen(int row, const QStringList& vor, QStringList jetzt,
    const QHash<int, QString>& eingetragen, const ReportRules& alt)
{
    auto zaehlt = [this](const QStringList& zeile, int c) {
        return GradeKinds::zelle(zeile.value(c), m_mode).value_or(QString());
    };
    const QString alteGewichte = alt.gewichteText();
    int W = 0, O = 0, altW = 0, altO = 0;
    const bool mitGewichtung = stilleGewichtung(W, O);
    const bool altMitGewichtung = alt.stilleGewichtung(altW, altO);
    QVector<int> alle; // the cells of both half-years
    for (int h = 0; h < m_cols.halfYears; ++h) {
        const HalfYearColumns& c = m_cols.half[size_t(h)];
        QVector<int> quellen(c.written.begin(), c.written.end());
        alle << quellen << c.S << c.M << c.grade;
        // the written weights vor and jetzt are weighed with (none: they do not add up)
        const std::optional<std::array<int, 4>> altW4 = alt.stilleTeilgewichte(h);
        const std::optional<std::array<int, 4>> w4 = stilleTeilgewichte(h);
        {
            // the written mean the written grades gave
            auto mittel = [&](const QStringList& zeile, const std::optional<std::array<int, 4>>& w) {
                if (!w)
                    return QString();
                return ZensurenDat::BerechneNotenSumme4(zaehlt(zeile, c.written[0]),
                    zaehlt(zeile, c.written[1]), zaehlt(zeile, c.written[2]),
                    zaehlt(zeile, c.written[3]), (*w)[0], (*w)[1], (*w)[2], (*w)[3], m_mode);
            };
            const QString gab = mittel(vor, altW4);
            const QString gibt = mittel(jetzt, w4);
            if (!gab.isEmpty() && !eingetragen.contains(c.S) && m_table.text(row, c.S) == gab && gibt != gab) {
                nehmen(row, c.S, quellen, vor, alteGewichte);
                jetzt[c.S] = gibt;
            }
        }
        quellen << c.S << c.M;
        {
            // the half-year grade S and M gave
            auto note = [&](const QStringList& zeile, bool mit, int w, int o) {
                if (!mit)
                    return QString();
                return ZensurenDat::BerechneNotenSumme(
                    zaehlt(zeile, c.M), zaehlt(zeile, c.S), o, w, true, m_mode);
            };
            const QString gab = note(vor, altMitGewichtung, altW, altO);
            const QString gibt = note(jetzt, mitGewichtung, W, O);
            if (!gab.isEmpty() && !eingetragen.contains(c.grade) && m_table.text(row, c.grade) == gab
                && gibt != gab) {
                nehmen(row, c.grade, quellen, vor, alteGewichte);
                jetzt[c.grade] = gibt;
            }
        }
    }
    if (m_cols.year >= 0 && m_cols.halfYears == 2) {
        // the year grade any year rule gave, unless one that gave it still gives it
        // the year rules weighed as r weighs (one not adding up gives nothing)
        auto jahr = [&](const QStringList& zeile, int regel, const ReportRules& wie) {
            int w = 0, o = 0;
            const bool mitGew = wie.stilleGewichtung(w, o);
            const bool mitTeilgewichten = wie.stilleTeilgewichte(0) && wie.stilleTeilgewichte(1);
            MemoryGradeTable eine(1, int(zeile.size()));
            eine.setRow(0, zeile);
            eine.setText(0, m_cols.year, QString());
            ReportRules r(eine, m_cols, m_mode, wie.m_weights);
            switch (regel) {
            case 0:
                r.Uebertrag2_gesamt();
                break;
            case 1:
                r.Berechnung1_2(true);
                break;
            case 2:
                if (mitGew)
                    r.Berechnung12(true);
                break;
            case 3:
                if (mitGew && mitTeilgewichten)
                    r.Berechne12alles(true);
                break;
            default:
                if (mitGew && mitTeilgewichten)
                    r.Berechne12allesM2(true);
                break;
            }
            return eine.text(0, m_cols.year);
        };
        const QString steht = m_table.text(row, m_cols.year);
        bool gab = false, gibt = false;
        QString gibtJetzt;
        for (int regel = 0; regel < 5 && !steht.isEmpty(); ++regel) {
            if (jahr(vor, regel, alt) != steht)
                continue;
            const QString nun = jahr(jetzt, regel, *this);
            if (!gab)
                gibtJetzt = nun;
            gab = true;
            gibt = gibt || nun == steht;
        }
        if (gab && !gibt && !eingetragen.contains(m_cols.year)) {
            nehmen(row, m_cols.year, alle, vor, alteGewichte);
            jetzt[m_cols.year] = gibtJetzt;
        }
    }
    if (m_cols.total >= 0 && m_cols.exam >= 0 && m_cols.year >= 0) {
        // the total the year and exam grade gave
        auto gesamt = [&](const QStringList& zeile, const ReportRules& wie) {
            MemoryGradeTable eine(1, int(zeile.size()));
            eine.setRow(0, zeile);
            eine.setText(0, m_cols.total, QString());
            ReportRules(eine, m_cols, m_mode, wie.m_weights).BerechnungPrf(true);
            return eine.text(0, m_cols.total);
        };
        const QString gab = gesamt(vor, alt);
        if (!gab.isEmpty() && !eingetragen.contains(m_cols.total) && m_table.text(row, m_cols.total) == gab
            && gesamt(jetzt, *this) != gab)
            nehmen(row, m_cols.total, { m_cols.year, m_cols.exam }, vor, alteGewichte);
    }
}

void ReportRules::ergebnisseZurueck(int row)
{
    QVector<GenommenesErgebnis>* genommen = m_table.genommen(row);
    if (!genommen)
        return;
    const QString gewichte = gewichteText();
    // one back at a time: what builds on it may then come back too
    for (bool zurueck = true; zurueck;) {
        zurueck = false;
        for (qsizetype i = genommen->size() - 1; i >= 0; --i) {
            const GenommenesErgebnis e = genommen->at(i);
            QStringList nun;
            for (int c : e.aus)
                nun << m_table.text(row, c);
            if (nun != e.werte || e.gewichte != gewichte)
                continue;
            genommen->remove(i);
            if (!m_table.text(row, e.col).isEmpty())
                continue;
            put(row, e.col, e.text);
            zurueck = true;
            break;
        }
    }
}
