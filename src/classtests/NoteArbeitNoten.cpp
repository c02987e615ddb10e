// The class-test window's grade scales, point thresholds and grading.
#include "classtests/NoteArbeit.h"

#include "classtests/NotenRechnung.h"
#include "classtests/NotenSkala.h"
#include "core/ValueKinds.h"
#include "core/globalsModule.h"
#include "platform/Dialogs.h"
#include "platform/TextFuncs.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

namespace gm = globalsModule;
namespace Spalte = NotenRechnung::Spalte;
using NotenSkala::Skala;

bool NoteArbeit::sekiKurs() const { return mode().grades(); }

bool NoteArbeit::stufenKurs() const { return mode().levelled(); }

bool NoteArbeit::egSkala() const
{
    // "Kurs I" ticked, or neither box: the E/G scale (the level the list is saved with then).
    const bool onlyII = ui.CheckBox2->isChecked() && !ui.CheckBox1->isChecked();
    return stufenKurs() && !onlyII;
}

// ---- scales -----------------------------------------------------------------------------

void NoteArbeit::ANoten()
{
    if (ui.RadioProzent->isChecked())
        return;
    const QStringList z = NotenSkala::stufenNamen(Skala::G, mode());
    for (int j = 0; j < z.size(); ++j)
        ui.Z[j]->setText(z[j]);
    for (int j = 16; j <= 18; ++j) {
        ui.Z[j]->hide();
        ui.N[j]->hide();
    }
    const QStringList e = NotenSkala::eckNamen(Skala::G, sekiKurs());
    for (int k = 0; k < e.size(); ++k)
        ui.st[15 + k]->setText(e[k]);
    ui.st[20]->hide();
    ui.E[5]->hide();
}

void NoteArbeit::BNoten()
{
    const QStringList z = NotenSkala::stufenNamen(Skala::EG, mode());
    for (int j = 0; j < z.size(); ++j)
        ui.Z[j]->setText(z[j]);
    for (int j = 16; j <= 18; ++j) {
        ui.Z[j]->show();
        ui.N[j]->show();
    }
    const QStringList e = NotenSkala::eckNamen(Skala::EG, sekiKurs());
    for (int k = 0; k < e.size(); ++k)
        ui.st[15 + k]->setText(e[k]);
    ui.st[20]->show();
    ui.E[5]->show();
}

void NoteArbeit::NNoten()
{
    for (int j = 16; j <= 18; ++j) {
        ui.N[j]->hide();
        ui.Z[j]->hide();
    }
    const QStringList z = NotenSkala::stufenNamen(Skala::Plain, mode());
    for (int j = 0; j < z.size(); ++j)
        ui.Z[j]->setText(z[j]);
    const QStringList e = NotenSkala::eckNamen(Skala::Plain, sekiKurs());
    for (int k = 0; k < e.size(); ++k)
        ui.st[15 + k]->setText(e[k]);
    ui.st[20]->hide();
    ui.E[5]->hide();
}

void NoteArbeit::CheckPruef()
{
    // Every step of the scale chosen is shown with its threshold once there are maxima;
    // the steps the scale does not have are hidden.
    const bool maxima = ui.RadioPunkte->isChecked() && tk::Val(ui.Gesamt->text()) > 0;
    int last = 15;
    if (stufenKurs() && ui.RadioPunkte->isChecked()) {
        if (!egSkala()) {
            ANoten();
        } else {
            BNoten();
            last = 18;
        }
    } else {
        NNoten();
    }
    for (int j = 0; j < NoteArbeitUi::Steps; ++j) {
        const bool on = maxima && j <= last;
        ui.N[j]->setVisible(on);
        ui.Z[j]->setVisible(on);
    }
    Punkteliste();
}

// ---- thresholds -------------------------------------------------------------------------

void NoteArbeit::Prozentzahlen(std::array<double, 7>& corners, QVector<double>& steps)
{
    AB1 = egSkala();
    NotenSkala::vervollstaendigen(corners, steps, AB1);
}

void NoteArbeit::Punkteliste()
{
    NotenSkala::Ecken c {};
    // A corner value typed with a decimal comma is that number, not its whole part. A text
    // that is no number is named and completed as a missing value is, never read as the
    // number it starts with.
    QStringList refused;
    for (int i = 0; i < 6; ++i) {
        const QString t = ui.E[i]->text().trimmed();
        const std::optional<double> v = ValueKinds::zahl(t);
        if (!t.isEmpty() && !v)
            refused << QStringLiteral("„") + t.left(20) + QStringLiteral("“");
        c[i] = v.value_or(0.0);
    }
    // Corner values that are still the defaults of the other shape give way to the defaults
    // of this one (a course's scale chosen after the fields were first completed).
    if (egSkala() != AB1) {
        NotenSkala::Ecken other {};
        QVector<double> widths(10, 0.0);
        NotenSkala::vervollstaendigen(other, widths, !egSkala());
        bool defaults = true;
        for (int i = 0; i < 6 && defaults; ++i)
            defaults = ui.E[i]->text() == NotenSkala::zahlText(other[i]);
        if (defaults)
            c = {};
    }
    Prozentzahlen(c, Proz);
    QStringList written;
    for (int i = 0; i < 6; ++i) {
        ui.E[i]->setText(NotenSkala::zahlText(c[i]));
        written << ui.E[i]->text();
    }
    if (!refused.isEmpty())
        Dialogs::msgBox(QStringLiteral("Ungültige Eckwerte: ") + refused.join(QStringLiteral(", ")),
            QStringLiteral("Sie sind keine Zahlen und wurden wie fehlende Eckwerte berechnet."));
    m_schwellenSumme = tk::IVal(ui.Gesamt->text());
    const QStringList n = NotenSkala::schwellen(c, Proz, m_schwellenSumme, AB1);
    for (int j = 0; j < n.size(); ++j)
        ui.N[j]->setText(n[j]);

    // Odd corner values are used as they are; the teacher is told once per set of values.
    if (ui.RadioPunkte->isChecked() && NotenSkala::negativeBreite(Proz, AB1)) {
        const QString key = written.join(u';');
        if (key != m_gewarnt) {
            m_gewarnt = key;
            Dialogs::msgBox(
                QStringLiteral("Achtung! Die Eckwerte fallen nicht von oben nach unten: "
                               "mindestens ein Notenbereich hat eine negative Breite."),
                QStringLiteral("Bitte die Eckwerte prüfen."));
        }
    } else {
        m_gewarnt.clear();
    }
}

// ---- grading ----------------------------------------------------------------------------

namespace
{

// The table's rows as the grading takes them: the texts as they stand, the marks as the last
// grading left them.
QVector<NotenRechnung::Zeile> rowsOf(const Grid* t, const QVector<NotenRechnung::Zeile>& ergebnis)
{
    QVector<NotenRechnung::Zeile> rows;
    for (int r = 0; r < t->RowCount(); ++r) {
        NotenRechnung::Zeile z;
        z.name = t->Cell(r, Spalte::Name);
        for (int c = Spalte::ErsteAufgabe; c <= Spalte::LetzteAufgabe; ++c)
            z.tasks << t->Cell(r, c);
        z.total = t->Cell(r, Spalte::Summe);
        z.grade = t->Cell(r, Spalte::Note);
        z.marked = ergebnis.value(r).marked;
        rows << z;
    }
    return rows;
}

void writeBack(Grid* t, const QVector<NotenRechnung::Zeile>& rows)
{
    for (int r = 0; r < rows.size() && r < t->RowCount(); ++r) {
        for (int c = Spalte::ErsteAufgabe; c <= Spalte::LetzteAufgabe; ++c) {
            const QString task = rows[r].tasks.value(Spalte::aufgabenIndex(c));
            if (t->Cell(r, c) != task)
                t->setCell(r, c, task);
        }
        t->setCell(r, Spalte::Summe, rows[r].total);
        t->setCell(r, Spalte::Note, rows[r].grade);
        // A grade from part of the weights is marked in the grade column itself.
        t->setCellBold(r, Spalte::Summe, false);
        t->setCellBold(r, Spalte::Note, rows[r].marked);
    }
    t->viewport()->update();
}

void showMessages(const QStringList& messages)
{
    for (const QString& m : messages)
        Dialogs::msgBox(m);
}

// The rows hold the same cells as a save writes and a load reads them: the marks are no part
// of the list, and a field is read trimmed (the grade "2 " a grading writes reads back as "2").
bool gleicheZellen(const QVector<NotenRechnung::Zeile>& a, const QVector<NotenRechnung::Zeile>& b)
{
    auto same = [](const QString& x, const QString& y) { return x.trimmed() == y.trimmed(); };
    if (a.size() != b.size())
        return false;
    for (int r = 0; r < a.size(); ++r) {
        if (!same(a[r].name, b[r].name) || !same(a[r].total, b[r].total)
            || !same(a[r].grade, b[r].grade) || a[r].tasks.size() != b[r].tasks.size())
            return false;
        for (int i = 0; i < a[r].tasks.size(); ++i)
            if (!same(a[r].tasks[i], b[r].tasks[i]))
                return false;
    }
    return true;
}

} // namespace

void NoteArbeit::Berechne_Action()
{
    const int sum = prozente();
    ui.Gesamt->setText(QString::number(sum));
    ui.S[9]->setFocus(Qt::OtherFocusReason);
    // The list is unsaved only where the grading changed a cell the save writes.
    const QVector<NotenRechnung::Zeile> vorher = zeilen();
    if (ui.RadioProzent->isChecked()) {
        Berechnung();
    } else {
        // The thresholds must belong to the maxima now in the task row.
        if (sum <= 0) {
            Dialogs::msgBox(QStringLiteral("Es sind keine Höchstpunkte eingetragen. Bitte zuerst "
                                           "die Höchstpunkte der Aufgaben eingeben."));
            return;
        }
        if (m_schwellenSumme != sum) {
            Dialogs::msgBox(QStringLiteral("Die Punktgrenzen passen nicht zur Summe der "
                                           "Höchstpunkte. Bitte zuerst 'Summe?' anklicken."));
            return;
        }
        PunkteNoten();
    }
    if (!gleicheZellen(vorher, zeilen()))
        m_saved = false;
}

QVector<NotenRechnung::Zeile> NoteArbeit::zeilen()
{
    ui.ListBox1->commitEdit();
    return zeilenJetzt();
}

QVector<NotenRechnung::Zeile> NoteArbeit::zeilenJetzt() const { return rowsOf(ui.ListBox1, m_ergebnis.zeilen); }

bool NoteArbeit::benotet() const
{
    return m_ergebnis.benotet && gleicheZellen(zeilenJetzt(), m_ergebnis.zeilen);
}

void NoteArbeit::ergebnisDerZeile(int row)
{
    if (row < 0 || row >= m_ergebnis.zeilen.size() || row >= ui.ListBox1->RowCount())
        return;
    const NotenRechnung::Zeile& kept = m_ergebnis.zeilen[row];
    const NotenRechnung::Zeile now = zeilenJetzt().value(row);
    bool asGraded = now.tasks.size() == kept.tasks.size();
    for (int i = 0; asGraded && i < kept.tasks.size(); ++i)
        asGraded = now.tasks[i].trimmed() == kept.tasks[i].trimmed();
    Grid* t = ui.ListBox1;
    t->setCell(row, Spalte::Summe, asGraded ? kept.total : QString());
    t->setCell(row, Spalte::Note, asGraded ? kept.grade : QString());
    t->setCellBold(row, Spalte::Note, asGraded && kept.marked);
    t->viewport()->update();
}

QStringList NoteArbeit::stufenFelder() const
{
    QStringList labels;
    for (int j = 0; j < (egSkala() ? NoteArbeitUi::Steps : 16); ++j)
        labels << ui.Z[j]->text();
    return labels;
}

QStringList NoteArbeit::schwellenFelder() const
{
    QStringList thresholds;
    for (int j = 0; j < (egSkala() ? NoteArbeitUi::Steps : 16); ++j)
        thresholds << ui.N[j]->text();
    return thresholds;
}

NoteArbeit::Vorgaben NoteArbeit::vorgaben() const
{
    Vorgaben v;
    for (int k = 0; k < NoteArbeitUi::Tasks; ++k) {
        v.aufgaben << ui.S[k]->text();
        v.maxima << ui.pz[k]->text();
    }
    v.stufen = stufenFelder();
    v.schwellen = schwellenFelder();
    return v;
}

void NoteArbeit::festhalten(const QVector<NotenRechnung::Zeile>& rows, bool benotet)
{
    festhalten(rows, benotet, vorgaben());
}

void NoteArbeit::festhalten(const QVector<NotenRechnung::Zeile>& rows, bool benotet, const Vorgaben& v)
{
    m_ergebnis.zeilen = rows;
    m_ergebnis.benotet = benotet;
    m_ergebnis.punkte = ui.RadioPunkte->isChecked();
    m_ergebnis.aufgaben = v.aufgaben;
    m_ergebnis.maxima = v.maxima;
    m_ergebnis.stufen = m_ergebnis.punkte ? v.stufen : QStringList();
    m_ergebnis.schwellen = m_ergebnis.punkte ? v.schwellen : QStringList();
}

void NoteArbeit::PunkteNoten()
{
    // The steps of the scale chosen, no hidden one of the other scale.
    const Vorgaben v = vorgaben();
    QVector<NotenRechnung::Zeile> rows = rowsOf(ui.ListBox1, m_ergebnis.zeilen);
    // A comma ends the run at that row: the rows after it keep the results of another run.
    const bool stopped = std::any_of(rows.cbegin(), rows.cend(), [](const NotenRechnung::Zeile& z) {
        return std::any_of(z.tasks.cbegin(), z.tasks.cend(), [](const QString& t) { return t.contains(u','); });
    });
    const QStringList messages = NotenRechnung::punkteNoten(rows, v.maxima, v.schwellen, v.stufen);
    festhalten(rows, !stopped, v);
    writeBack(ui.ListBox1, m_ergebnis.zeilen);
    showMessages(messages);
}

void NoteArbeit::Berechnung()
{
    const int sum = prozente();
    const Vorgaben v = vorgaben();
    QVector<NotenRechnung::Zeile> rows = rowsOf(ui.ListBox1, m_ergebnis.zeilen);
    const QStringList messages = NotenRechnung::gewichtet(rows, v.maxima, mode());
    if (sum == 100 && NotenRechnung::ungueltigeProzente(v.maxima, {}).isEmpty()) {
        festhalten(rows, true, v);
        writeBack(ui.ListBox1, m_ergebnis.zeilen);
    }
    showMessages(messages);
}
