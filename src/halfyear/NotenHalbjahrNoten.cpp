// The half-year grade: the percentage sum, the proposal in grade mode (SEK I) and in points mode.
#include "halfyear/NotenHalbjahr.h"

#include "classtests/NotenRechnung.h"
#include "core/GradeInput.h"
#include "core/Grades.h"
#include "core/Means.h"
#include "core/Sums.h"
#include "core/ValueKinds.h"
#include "core/globalsModule.h"
#include "platform/Dialogs.h"
#include "platform/TextFuncs.h"

#include <QLabel>
#include <QSet>
#include <QLineEdit>
#include <cmath>

namespace gm = globalsModule;

namespace {

// The whole part of a number read from a text, kept in a range whose products with weights
// of up to three digits, summed over fourteen columns, stay exact.
long long wholePart(const QString& text)
{
    return std::clamp<long long>(tk::ToLong(tk::Val(text)), -1000000000000LL, 1000000000000LL);
}

bool counts(const QString& cell) { return !cell.isEmpty() && !cell.startsWith(u'*'); }

// The weighted sum of a row: of every grade column with a percentage whose cell counts, the
// percentage's whole part times value(cell) into total and the percentage into used.
struct Weighted {
    long long total = 0;
    long long used = 0;
};
template <class Value>
Weighted weighted(const std::array<QLineEdit*, HalfYearList::Columns>& p, const Grid* t, int r,
                  Value value)
{
    Weighted w;
    for (int j = NotenHalbjahr::FirstGrade; j <= NotenHalbjahr::LastGrade; ++j) {
        const QString weight = p[j - NotenHalbjahr::FirstGrade]->text();
        const QString cell = t->Cell(r, j);
        if (weight.trimmed().isEmpty() || !counts(cell))
            continue;
        const long long pw = ValueKinds::prozent(weight).value_or(0);
        w.used += pw;
        w.total += pw * value(cell);
    }
    return w;
}

} // namespace

bool NotenHalbjahr::gradeOfKind(const QString& text, const CourseMode& mode)
{
    return ValueKinds::note(text, mode).has_value();
}

int NotenHalbjahr::prozente()
{
    int sum = 0;
    for (const QLineEdit* f : ui.p)
        sum = Sums::addCut(sum, tk::Val(f->text()));
    return sum;
}

bool NotenHalbjahr::prozenteGueltig(int sum)
{
    QStringList weights;
    for (const QLineEdit* f : ui.p)
        weights << f->text();
    const QStringList refused = NotenRechnung::ungueltigeProzente(weights, QStringLiteral("Spalte"));
    if (!refused.isEmpty()) {
        Dialogs::msgBox(QStringLiteral("Ungültige Prozentzahl bei ")
                        + refused.join(QStringLiteral(", ")) + QLatin1Char('.'));
        return false;
    }
    if (sum != 100) {
        Dialogs::msgBox(QStringLiteral("Summe der Prozentzahlen <> 100"));
        return false;
    }
    return true;
}

void NotenHalbjahr::ergebnisseLeeren()
{
    for (int r = 0; r < ui.ListBox1->RowCount(); ++r)
        setResult(r, {}, false);
}

void NotenHalbjahr::Prozent_Action()
{
    ui.Gesamt->setText(QString::number(prozente()));
}

void NotenHalbjahr::S_TextChange(int) { m_saved = false; }

void NotenHalbjahr::Berechne_Action()
{
    ui.S[9]->setFocus(Qt::OtherFocusReason);
    ui.ListBox1->commitEdit();
    // The results are no part of the list: the list is unsaved only where the grade check
    // wrote an entry anew.
    if (m_seki)
        Berechnung();
    else
        Berechnung2();
}

void NotenHalbjahr::Berechnung()
{
    Grid* t = ui.ListBox1;
    const int sum = prozente();

    // Every entry normalised, each faulty one named once; a row with one gets no result.
    QVector<bool> faulty(t->RowCount(), false);
    QSet<QPair<int, int>> named;
    for (int r = 0; r < t->RowCount(); ++r) {
        for (int c = FirstGrade; c <= LastGrade; ++c) {
            QString text = t->Cell(r, c);
            bool valid = true;
            ZensurenDat::NoteKorrekt(text, valid);
            if (text != t->Cell(r, c)) {
                t->setCell(r, c, text);
                m_saved = false;
            }
            // A level in a course without levels is no grade of this list.
            const QString g = text.trimmed();
            if (valid && !m_mode.levelled() && !g.isEmpty()
                && (g.startsWith(u'E', Qt::CaseInsensitive) || g.startsWith(u'G', Qt::CaseInsensitive)))
                valid = false;
            if (!valid) {
                faulty[r] = true;
                named.insert({ r, c });
                Dialogs::msgBox(QStringLiteral("Fehlerhafte Note bei ") + t->Cell(r, NameColumn));
            }
        }
    }
    // A list of a course with levels needs a level on every grade, whatever the row.
    const bool levelledList = m_mode.levelled();
    if (levelledList) {
        for (int r = 0; r < t->RowCount(); ++r) {
            for (int c = FirstGrade; c <= LastGrade; ++c) {
                if (named.contains({ r, c }) || !ZensurenDat::OhneNiveau(t->Cell(r, c)))
                    continue;
                // A row this pass names gets no result either.
                faulty[r] = true;
                Dialogs::msgBox(QStringLiteral("Fehlerhafte Note in Zeile ") + QString::number(r + 1));
            }
        }
    }
    if (!prozenteGueltig(sum)) {
        ergebnisseLeeren();
        return;
    }
    const bool gradeTexts = tk::Val(ui.stufe1->text().left(2)) > 0;
    for (int r = 0; r < t->RowCount(); ++r) {
        const auto [total, used] = weighted(ui.p, t, r, [&](const QString& cell) {
            return (long long)ZensurenDat::WertSEKI(cell, m_mode).value;
        });
        if (used == 0 || faulty[r]) {
            setResult(r, {}, false);
            continue;
        }
        const long long value = ZensurenDat::gerundet(total, used < 100 ? used : 100);
        const QString code = ZensurenDat::codNoteAus25(int(std::clamp(value, -1000000LL, 1000000LL)),
                                                       levelledList);
        setResult(r, gradeTexts ? ZensurenDat::ZahlNote(code, false, m_mode) : code, used < 100);
    }
}

namespace {

// An entry that counts but is not of its kind: points 0 to 15 (a Vorbereitungsjahr list: a
// grade of its mode); "nb" and "kB" count 0, a cell of blanks only counts 0.
bool faultyPoints(const QString& cell, const CourseMode& mode)
{
    const QString t = cell.trimmed();
    if (!counts(cell) || t.isEmpty() || t.compare(QLatin1String("nb"), Qt::CaseInsensitive) == 0
        || t.compare(QLatin1String("kB"), Qt::CaseInsensitive) == 0)
        return false;
    return mode.VoJa ? !NotenHalbjahr::gradeOfKind(t, mode)
                     : !ValueKinds::punkte(t).has_value();
}

} // namespace

void NotenHalbjahr::Berechnung2()
{
    Grid* t = ui.ListBox1;
    const int sum = prozente();
    // Points outside 0 to 15 are named as faulty grades are; such a row gets no result.
    QVector<bool> faulty(t->RowCount(), false);
    for (int r = 0; r < t->RowCount(); ++r) {
        for (int c = FirstGrade; c <= LastGrade; ++c) {
            if (faultyPoints(t->Cell(r, c), m_mode)) {
                faulty[r] = true;
                Dialogs::msgBox(QStringLiteral("Fehlerhafte Note bei ") + t->Cell(r, NameColumn));
            }
        }
    }
    if (!prozenteGueltig(sum)) {
        ergebnisseLeeren();
        return;
    }
    for (int r = 0; r < t->RowCount(); ++r) {
        const auto [total, used] = weighted(ui.p, t, r, wholePart);
        if (!faulty[r] && total > 0 && used > 0) {
            setResult(r, QString::number(ZensurenDat::gerundet(total, used < 100 ? used : 100)),
                used < 100);
        } else {
            setResult(r, {}, false);
        }
    }
}
