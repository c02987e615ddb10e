// The student rows: filling from the student table, reading back, sorting, class to tutor.
#include "courses/KursDaten.h"

#include "courses/KursKern.h"
#include "courses/KursListe.h"

#include "platform/ChoiceButton.h"

#include <QLineEdit>
#include <algorithm>

namespace {

constexpr int kFurther = 28; // cells 3 to 30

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
    const int n = std::min(KursKern::kGroesse(), int(Rows));
    for (int i = 1; i <= n; ++i) {
        const int r = i - 1;
        const QString nameCell = KursKern::cell(i, 1);
        const QString classCell = KursKern::cell(i, 2);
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
        for (int k = 3; k <= 30; ++k)
            z.further << KursKern::cell(i, k);
        z.nam = ui.nam[r]->text();
        z.vornam = ui.vornam[r]->text();
        z.kls = ui.kls[r]->text();
        z.tut = ui.tut[r]->text();
    }
    m_kGroesse = n;
}

void KursDaten::SchLesen(QStringList& lines)
{
    QVector<KursZeile> kept;
    bool moved = false;
    for (int r = 0; r < Rows; ++r) {
        const QString surname = ui.nam[r]->text().trimmed();
        if (surname.isEmpty())
            continue;
        const KursZeile& was = m_zeilen[r];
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
        if (kept.size() != r)
            moved = true;
        kept << z;
        lines << (QStringList{z.nameCell, z.classCell} + z.further).join(';');
    }
    for (int n = 1; n <= kept.size(); ++n) {
        const KursZeile& z = kept[n - 1];
        KursKern::setCell(n, 1, z.nameCell);
        KursKern::setCell(n, 2, z.classCell);
        for (int k = 3; k <= 30; ++k)
            KursKern::setCell(n, k, z.further[k - 3]);
        KursKern::setCell(n, 31, QString());
    }
    KursKern::setKGroesse(int(kept.size()));
    if (moved) {
        SchEintrag();
    } else {
        // The rows stay; each kept row now carries what was written, a dropped row nothing.
        for (int r = 0; r < Rows; ++r)
            m_zeilen[r] = r < kept.size() ? kept[r] : KursZeile{};
        m_kGroesse = int(kept.size());
    }
}

QString KursDaten::Umlaute(const QString& text) { return KursListe::umlaute(text); }

void KursDaten::Ordnen_Action()
{
    if (m_gesperrt)
        return;
    const KursKern::Ziel ziel(eigenerKurs());
    QStringList lines;
    SchLesen(lines);
    const KursListe::Order order = KursListe::orderOf(ui.PopupMenu1->caption());
    const int n = KursKern::kGroesse();
    struct Entry {
        QString key;
        QStringList cells; // 1 to 30
    };
    QVector<Entry> entries;
    for (int i = 1; i <= n; ++i) {
        Entry e;
        for (int k = 1; k <= 30; ++k)
            e.cells << KursKern::cell(i, k);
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
            KursKern::setCell(i, k, entries[i - 1].cells[k - 1]);
        KursKern::setCell(i, 31, QString());
    }
    SchEintrag();
}

void KursDaten::Ordnen1_Action()
{
    for (int r = 0; r < Rows; ++r) {
        ui.tut[r]->setText(ui.kls[r]->text());
        ui.kls[r]->setText(QString());
    }
}
