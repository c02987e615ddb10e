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
    Kurs& kurs = m_shown.kurs;
    shape(kurs);
    QVector<KursZeile> kept;
    bool moved = false;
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
        const bool same = was.filled && z.nam == was.nam && z.vornam == was.vornam
                          && z.kls == was.kls && z.tut == was.tut;
        if (same) {
            // An untouched row is written as it was read.
            z.nameCell = was.nameCell;
            z.classCell = was.classCell;
        } else {
            z.nameCell = zeilenfeld(surname + ", " + z.vornam.trimmed());
            z.classCell = zeilenfeld(klassenfeld(z.kls.trimmed(), z.tut));
        }
        z.further = was.filled ? was.further : QStringList();
        while (z.further.size() < kFurther)
            z.further << QString();
        z.roh = was.roh;
        if (kept.size() != r)
            moved = true;
        kept << z;
        // What the row did not change stays as the line was read.
        lines << KursListe::wieGelesen(QStringList { z.nameCell, z.classCell } + z.further, z.roh);
    }
    QStringList roh { m_roh.value(0) };
    for (int n = 1; n <= kept.size(); ++n) {
        const KursZeile& z = kept[n - 1];
        QStringList& row = kurs.SchDat[n];
        row[1] = z.nameCell;
        row[2] = z.classCell;
        for (int c = 3; c <= 30; ++c)
            row[c] = z.further[c - 3];
        row[31].clear();
        roh << z.roh;
    }
    kurs.KGroesse = int(kept.size());
    m_roh = roh;
    if (moved) {
        SchEintrag();
    } else {
        // The rows stay; each kept row now carries what was written, a dropped row nothing.
        for (int r = 0; r < Rows; ++r)
            m_zeilen[r] = r < kept.size() ? kept[r] : KursZeile{};
        m_kGroesse = int(kept.size());
    }
    inAktuellen(kurs, false);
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

bool KursDaten::zeilenPruefen(bool fuerSicherung, QVector<int>& ohneNoten)
{
    ohneNoten.clear();
    const QString abbrechen = QStringLiteral("Abbrechen");
    const QStringList dropped = ungeschriebeneZeilen();
    if (!dropped.isEmpty()) {
        const QString go = fuerSicherung ? QStringLiteral("Ohne diese Zeilen sichern")
                                         : QStringLiteral("Ohne diese Zeilen ordnen");
        const QString a = Dialogs::ask(
            QStringLiteral("Diese Zeilen stehen ohne Nachnamen und %1: %2.")
                .arg(fuerSicherung ? QStringLiteral("werden nicht gesichert")
                                   : QStringLiteral("fallen beim Ordnen weg"),
                    dropped.join(QStringLiteral("; "))),
            QStringLiteral("Ein Schüler braucht einen Nachnamen. Mit \"Abbrechen\" bleibt alles, "
                           "wie es ist."),
            { go, abbrechen }, 1, 1);
        if (a != go)
            return false;
    }
    const QVector<int> andere = andereSchueler();
    if (!andere.isEmpty()) {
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
            { keep, drop, abbrechen }, 2, 2);
        if (a == drop)
            ohneNoten = andere;
        else if (a != keep)
            return false;
    }
    return true;
}

// ---- sorting ------------------------------------------------------------------------------

QString KursDaten::Umlaute(const QString& text) { return KursListe::umlaute(text); }

void KursDaten::Ordnen_Action()
{
    if (m_gesperrt)
        return;
    QVector<int> ohneNoten;
    if (!zeilenPruefen(false, ohneNoten))
        return;
    QStringList lines;
    SchLesen(lines, ohneNoten);
    const KursListe::Order order = KursListe::orderOf(ui.PopupMenu1->caption());
    Kurs& kurs = m_shown.kurs;
    const int n = kurs.KGroesse;
    struct Entry {
        QString key;
        QStringList cells; // 1 to 30
        QString roh;
    };
    QVector<Entry> entries;
    for (int i = 1; i <= n; ++i) {
        Entry e;
        for (int k = 1; k <= 30; ++k)
            e.cells << kurs.SchDat[i].value(k);
        e.roh = m_roh.value(i);
        // The key comes from the line as the row shows it ("Meier, Anna;7a (Mü)"), also
        // where an untouched row keeps its cells in another spelling ("Meier,Anna;7a(Mü)").
        const KursZeile& z = m_zeilen[i - 1];
        QStringList shown = e.cells;
        shown[0] = zeilenfeld(z.nam.trimmed() + ", " + z.vornam.trimmed());
        shown[1] = zeilenfeld(klassenfeld(z.kls.trimmed(), z.tut));
        e.key = KursListe::comparisonText(shown.join(';'), order);
        entries << e;
    }
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.key < b.key; });
    // Every column of a row takes the field of the student stored there.
    for (int i = 1; i <= n; ++i) {
        for (int k = 1; k <= 30; ++k)
            kurs.SchDat[i][k] = entries[i - 1].cells[k - 1];
        kurs.SchDat[i][31].clear();
        m_roh[i] = entries[i - 1].roh;
    }
    SchEintrag();
    inAktuellen(kurs, false);
}

void KursDaten::Ordnen1_Action()
{
    for (int r = 0; r < Rows; ++r) {
        ui.tut[r]->setText(ui.kls[r]->text());
        ui.kls[r]->setText(QString());
    }
}
