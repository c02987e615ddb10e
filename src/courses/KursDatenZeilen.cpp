// The student rows: filling from the window's course, reading back, sorting, class to tutor,
// and the questions before rows are read back.
#include "courses/KursDaten.h"

#include "courses/KursListe.h"

#include "core/globalsModule.h"
#include "platform/ChoiceButton.h"
#include "platform/Dialogs.h"

#include <QLineEdit>
#include <algorithm>

namespace {

constexpr int kFurther = 28; // cells 3 to 30

// The table keeps the shape of the program-wide one.
void shape(Kurs& k)
{
    k.SchDat.resize(globalsModule::SchDatRows);
    for (QStringList& row : k.SchDat)
        while (row.size() < globalsModule::SchDatCols)
            row << QString();
}

// Fields of a line after the thirtieth that hold something.
bool restHoldsSomething(const QString& line)
{
    const QStringList f = line.split(u';');
    for (int i = 30; i < f.size(); ++i)
        if (!f[i].trimmed().isEmpty())
            return true;
    return false;
}

// What a name cell holds after the first name ("Berg, Anna (Gast)": "(Gast)"); the fields do
// not show it.
QString namenszusatz(const QString& nameCell)
{
    const int comma = int(nameCell.indexOf(u','));
    if (comma < 0)
        return {};
    const QString first = nameCell.mid(comma + 1).trimmed();
    const int open = int(first.indexOf(u'('));
    return open >= 0 ? first.mid(open).trimmed() : QString();
}

// What a class cell holds after the tutor's ")" ("9a (Xy) Förder": " Förder"); the fields do
// not show it.
QString klassenzusatz(const QString& classCell)
{
    const int open = int(classCell.indexOf(u'('));
    const int close = open >= 0 ? int(classCell.indexOf(u')', open + 1)) : -1;
    return close >= 0 ? classCell.mid(close + 1).trimmed().isEmpty() ? QString() : classCell.mid(close + 1)
                      : QString();
}

// The class cell of the fields, with the addition the cell had: an emptied tutor stays as "()",
// so an addition in parentheses is not read as the tutor.
QString klassenzelle(const QString& klasse, const QString& tutor, const QString& zusatz)
{
    if (zusatz.isEmpty())
        return klassenfeld(klasse, tutor);
    return klasse + QStringLiteral(" (") + tutor + u')' + zusatz;
}

int filledCount(const QStringList& cells)
{
    return int(std::count_if(
        cells.begin(), cells.end(), [](const QString& c) { return !c.trimmed().isEmpty(); }));
}

bool holdsGrades(const KursZeile& z)
{
    return z.filled && (filledCount(z.further) > 0 || restHoldsSomething(z.roh));
}

} // namespace

void KursDaten::SchEintrag()
{
    for (int r = 0; r < Rows; ++r) {
        ui.nam[r]->clear();
        ui.vornam[r]->clear();
        ui.kls[r]->clear();
        ui.tut[r]->clear();
        m_zeilen[r] = KursZeile{};
    }
    const QVector<QStringList>& table = m_shown.kurs.SchDat;
    const int n = std::min({ m_shown.kurs.KGroesse, int(Rows), int(table.size()) - 1 });
    for (int i = 1; i <= n; ++i) {
        const int r = i - 1;
        const QString nameCell = table[i].value(1);
        const QString classCell = table[i].value(2);
        const int comma = nameCell.indexOf(',');
        if (comma >= 0) {
            ui.nam[r]->setText(nameCell.left(comma));
            QString first = nameCell.mid(comma + 1).trimmed();
            const int open = first.indexOf('(');
            if (open >= 0)
                first = first.left(open).trimmed();
            ui.vornam[r]->setText(first);
        } else {
            // Without a comma the whole cell is the surname, so the student is kept.
            ui.nam[r]->setText(nameCell);
        }
        const KlassenFeld k = teileKlassenfeld(classCell);
        ui.kls[r]->setText(k.klasse.trimmed());
        ui.tut[r]->setText(k.tutor.trimmed());
        KursZeile& z = m_zeilen[r];
        z.filled = true;
        z.nameCell = nameCell;
        z.classCell = classCell;
        z.further.clear();
        for (int c = 3; c <= 30; ++c)
            z.further << table[i].value(c);
        z.roh = m_roh.value(i);
        z.nam = ui.nam[r]->text();
        z.vornam = ui.vornam[r]->text();
        z.kls = ui.kls[r]->text();
        z.tut = ui.tut[r]->text();
    }
    m_kGroesse = std::max(0, n);
}

void KursDaten::SchLesen(QStringList& lines, const QVector<int>& ohneNoten)
{
    const Zeilen z = zeilenLesen(ohneNoten);
    lines << z.lines;
    zeilenUebernehmen(z);
}

KursDaten::Zeilen KursDaten::zeilenLesen(const QVector<int>& ohneNoten) const
{
    Zeilen out;
    for (int r = 0; r < Rows; ++r) {
        const QString surname = ui.nam[r]->text().trimmed();
        if (surname.isEmpty())
            continue;
        // A row that now names another student goes without the cells it carried when the
        // teacher chose so.
        const KursZeile& was = ohneNoten.contains(r) ? KursZeile {} : m_zeilen[r];
        KursZeile z;
        z.filled = true;
        z.nam = ui.nam[r]->text();
        z.vornam = ui.vornam[r]->text();
        z.kls = ui.kls[r]->text();
        z.tut = ui.tut[r]->text();
        // A cell whose fields stay untouched is written as it was read (with what the fields
        // do not show: "Berg, Anna (Gast)", "Cem" without a comma).
        const bool sameName = was.filled && z.nam == was.nam && z.vornam == was.vornam;
        const bool sameClass = was.filled && z.kls == was.kls && z.tut == was.tut;
        // A corrected name keeps the addition that goes with the row's cells.
        QString vorname = z.vornam.trimmed();
        if (const QString zusatz = was.filled ? namenszusatz(was.nameCell) : QString();
            !zusatz.isEmpty() && !vorname.contains(u'('))
            vorname = vorname.isEmpty() ? zusatz : vorname + u' ' + zusatz;
        z.nameCell = sameName ? was.nameCell : zeilenfeld(surname + ", " + vorname);
        z.classCell = sameClass ? was.classCell
                                : zeilenfeld(klassenzelle(z.kls.trimmed(), z.tut,
                                      was.filled ? klassenzusatz(was.classCell) : QString()));
        z.further = was.filled ? was.further : QStringList();
        while (z.further.size() < kFurther)
            z.further << QString();
        z.roh = was.roh;
        if (out.rows.size() != r)
            out.moved = true;
        out.rows << z;
        // What the row did not change stays as the line was read.
        out.lines << KursListe::wieGelesen(QStringList { z.nameCell, z.classCell } + z.further, z.roh);
    }
    return out;
}

void KursDaten::tabelle(Kurs& k, const Zeilen& z)
{
    shape(k);
    for (int n = 1; n <= z.rows.size(); ++n) {
        const KursZeile& zeile = z.rows[n - 1];
        QStringList& row = k.SchDat[n];
        row[1] = zeile.nameCell;
        row[2] = zeile.classCell;
        for (int c = 3; c <= 30; ++c)
            row[c] = zeile.further[c - 3];
        row[31].clear();
    }
    k.KGroesse = int(z.rows.size());
}

void KursDaten::zeilenUebernehmen(const Zeilen& z)
{
    tabelle(m_shown.kurs, z);
    QStringList roh { m_roh.value(0) };
    for (const KursZeile& zeile : z.rows)
        roh << zeile.roh;
    m_roh = roh;
    if (z.moved) {
        SchEintrag();
    } else {
        // The rows stay; each kept row now carries what was written, a dropped row nothing.
        for (int r = 0; r < Rows; ++r)
            m_zeilen[r] = r < z.rows.size() ? z.rows[r] : KursZeile{};
        m_kGroesse = int(z.rows.size());
    }
}

// ---- what reading back would leave out or hand to another student -------------------------

QStringList KursDaten::ungeschriebeneZeilen() const
{
    QStringList named;
    auto q = [](const QString& t) { return QStringLiteral("\"") + t + QStringLiteral("\""); };
    for (int r = 0; r < Rows; ++r) {
        if (!ui.nam[r]->text().trimmed().isEmpty())
            continue;
        const KursZeile& z = m_zeilen[r];
        QStringList holds;
        if (z.filled && !z.nameCell.trimmed().isEmpty())
            holds << QStringLiteral("beim Laden ") + q(z.nameCell.trimmed());
        if (!ui.vornam[r]->text().trimmed().isEmpty())
            holds << QStringLiteral("Vorname ") + q(ui.vornam[r]->text().trimmed());
        if (!ui.kls[r]->text().trimmed().isEmpty())
            holds << QStringLiteral("Klasse ") + q(ui.kls[r]->text().trimmed());
        if (!ui.tut[r]->text().trimmed().isEmpty())
            holds << QStringLiteral("Tutor ") + q(ui.tut[r]->text().trimmed());
        const int cells = z.filled ? filledCount(z.further) : 0;
        if (cells > 0 || (z.filled && restHoldsSomething(z.roh)))
            holds << QStringLiteral("%1 weitere Einträge (Noten)").arg(std::max(cells, 1));
        if (!holds.isEmpty())
            named << QStringLiteral("Zeile %1: %2").arg(r + 1).arg(holds.join(QStringLiteral(", ")));
    }
    // Lines beyond the forty rows the window shows (a course has no named student there).
    const QVector<QStringList>& table = m_shown.kurs.SchDat;
    for (int i = Rows + 1; i <= m_shown.kurs.KGroesse && i < table.size(); ++i) {
        QStringList cells = table[i].mid(1, 30);
        if (filledCount(cells) > 0 || restHoldsSomething(m_roh.value(i))) {
            while (!cells.isEmpty() && cells.last().trimmed().isEmpty())
                cells.removeLast();
            named << QStringLiteral("Zeile %1 (im Fenster nicht gezeigt): %2")
                         .arg(i)
                         .arg(q(cells.join(u';')));
        }
    }
    return named;
}

QVector<int> KursDaten::andereSchueler() const
{
    QVector<int> rows;
    for (int r = 0; r < Rows; ++r) {
        const KursZeile& z = m_zeilen[r];
        if (ui.nam[r]->text().trimmed().isEmpty() || !holdsGrades(z))
            continue;
        if (!KursListe::gleicherSchueler(z.nam, z.vornam, ui.nam[r]->text(), ui.vornam[r]->text()))
            rows << r;
    }
    return rows;
}

bool KursDaten::zeilenWeglassen(bool fuerSicherung)
{
    const QStringList dropped = ungeschriebeneZeilen();
    if (dropped.isEmpty())
        return true;
    const QString go = fuerSicherung ? QStringLiteral("Ohne diese Zeilen sichern")
                                     : QStringLiteral("Ohne diese Zeilen ordnen");
    const QString a = Dialogs::ask(
        QStringLiteral("Diese Zeilen stehen ohne Nachnamen und %1: %2.")
            .arg(fuerSicherung ? QStringLiteral("werden nicht gesichert")
                               : QStringLiteral("fallen beim Ordnen weg"),
                dropped.join(QStringLiteral("; "))),
        QStringLiteral("Ein Schüler braucht einen Nachnamen. Mit \"Abbrechen\" bleibt alles, "
                       "wie es ist."),
        { go, QStringLiteral("Abbrechen") }, 1, 1);
    return a == go;
}

bool KursDaten::andereSchuelerFragen(QVector<int>& ohneNoten)
{
    ohneNoten.clear();
    const QVector<int> andere = andereSchueler();
    if (andere.isEmpty())
        return true;
    QStringList named;
    for (int r : andere)
        named << QStringLiteral("Zeile %1: \"%2\" ist jetzt \"%3\"")
                     .arg(r + 1)
                     .arg(m_zeilen[r].nameCell.trimmed(),
                         ui.nam[r]->text().trimmed() + QStringLiteral(", ")
                             + ui.vornam[r]->text().trimmed());
    const QString keep = QStringLiteral("Noten behalten");
    const QString drop = QStringLiteral("Noten löschen");
    const QString a = Dialogs::ask(
        QStringLiteral("In diesen Zeilen steht jetzt ein anderer Schüler als der, dessen "
                       "Noten sie tragen: %1.")
            .arg(named.join(QStringLiteral("; "))),
        QStringLiteral("Sollen die Noten und übrigen Einträge des früheren Schülers bei der "
                       "Zeile bleiben oder gelöscht werden? Mit \"Abbrechen\" bleibt alles, "
                       "wie es ist."),
        { keep, drop, QStringLiteral("Abbrechen") }, 2, 2);
    if (a == drop)
        ohneNoten = andere;
    return a == keep || a == drop;
}

// ---- sorting ------------------------------------------------------------------------------

QString KursDaten::Umlaute(const QString& text) { return KursListe::umlaute(text); }

// Sorting moves the rows in the window, each with the student it was filled with, so a save
// still asks about a row that now names another student; neither the window's course nor the
// program-wide one changes before a save.
void KursDaten::Ordnen_Action()
{
    if (m_gesperrt || !zeilenWeglassen(false))
        return;
    const KursListe::Order order = KursListe::orderOf(ui.PopupMenu1->caption());
    struct Entry {
        QString key;
        QString nam, vornam, kls, tut;
        KursZeile zeile;
    };
    QVector<Entry> entries;
    for (int r = 0; r < Rows; ++r) {
        if (ui.nam[r]->text().trimmed().isEmpty())
            continue;
        Entry e { {}, ui.nam[r]->text(), ui.vornam[r]->text(), ui.kls[r]->text(),
            ui.tut[r]->text(), m_zeilen[r] };
        // The key comes from the line as the row shows it ("Meier, Anna;7a (Mü)"), also
        // where an untouched row keeps its cells in another spelling ("Meier,Anna;7a(Mü)").
        QStringList shown { zeilenfeld(e.nam.trimmed() + ", " + e.vornam.trimmed()),
            zeilenfeld(klassenfeld(e.kls.trimmed(), e.tut)) };
        shown << (e.zeile.filled ? e.zeile.further : QStringList(kFurther));
        e.key = KursListe::comparisonText(shown.join(u';'), order);
        entries << e;
    }
    std::stable_sort(entries.begin(), entries.end(),
        [](const Entry& a, const Entry& b) { return a.key < b.key; });
    for (int r = 0; r < Rows; ++r) {
        const Entry e = r < entries.size() ? entries[r] : Entry {};
        ui.nam[r]->setText(e.nam);
        ui.vornam[r]->setText(e.vornam);
        ui.kls[r]->setText(e.kls);
        ui.tut[r]->setText(e.tut);
        m_zeilen[r] = e.zeile;
    }
    m_kGroesse = int(entries.size());
    rowTextChanged();
}

void KursDaten::Ordnen1_Action()
{
    for (int r = 0; r < Rows; ++r) {
        ui.tut[r]->setText(ui.kls[r]->text());
        ui.kls[r]->setText(QString());
    }
}
