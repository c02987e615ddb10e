// The grade calculator: input normalising, weights, means, conversions, the two menus.
#include "lists/Notenrechner.h"
#include "core/ValueKinds.h"

#include "app/MenuBar1.h"
#include "core/GradeInput.h"
#include "core/Grades.h"
#include "core/Means.h"
#include "platform/ChoiceButton.h"
#include "platform/Dialogs.h"
#include "platform/TextFuncs.h"
#include "platform/WindowRegistry.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace zd = ZensurenDat;

// Turns up to five typed grades or points, with optional percent weights, into a plain and a
// weighted mean, above a fixed conversion table. How an entry is read depends on m_mode, which
// starts from the global course mode and is then changed by the two menus. Fields are normalised
// when they lose the focus, but PushButton1_Action checks them again before calculating, because
// unreadable text is left standing. It fills the converted values through umrechnung1 and
// umrechnung2 and adds up the sums itself. Both ways convert through wert, so the shown values and
// the sums agree.
const QColor Notenrechner::Hellblau(229, 252, 255);

void registerWindow_Window1()
{
    registerWindow<Notenrechner>(QStringLiteral("Window1"));
}

bool NotenTabelle::CellBackgroundPaint(QPainter& p, int row, int, const QRect& r)
{
    // A selected row is left to the grid's own painting, so its highlight is not covered.
    if (selectionModel() && selectionModel()->isRowSelected(row, QModelIndex()))
        return false;
    // The fill stops 3 pixels short of the right edge; the clamp to 0 keeps a column narrower than
    // that from giving a negative width. Row 2 is the points row that Event_Open fills.
    p.fillRect(QRect(r.x(), r.y(), std::max(0, r.width() - 3), r.height()),
        row == 2 ? Notenrechner::Hellblau : QColor(Qt::white));
    return true;
}

Notenrechner::Notenrechner()
    : QWidget(nullptr)
{
    ui.setupUi(this);
    MenuBar1::instance().attach(this);
    // The form's y is read after the menu bar is attached, so a form that has been moved down
    // still fits into the window at its full height.
    setFixedSize(NotenrechnerUi::DesignWidth, ui.form->y() + NotenrechnerUi::DesignHeight);
    // Must be set before schulf_Open and KlassStuf_Open, which take their captions from it.
    m_mode = CourseMode::fromGlobals(); // the calculator's own from here on
    schulf_Open();
    KlassStuf_Open();
    for (int i = 0; i < 5; ++i) {
        // The grade fields report a lost focus only through eventFilter; without this line their
        // entries would never be normalised on leaving.
        ui.NotenFeld[i]->installEventFilter(this);
        connect(ui.Gewicht[i], &QLineEdit::textChanged, this, [this, i] { Gewicht_TextChange(i); });
    }
    for (int i = 1; i <= 4; ++i)
        connect(ui.Ergaenze[i], &QPushButton::clicked, this, [this, i] { Ergaenze_Action(i); });
    connect(ui.PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(ui.PushButton2, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
    connect(ui.PushButton3, &QPushButton::clicked, this, [this] { PushButton3_Action(); });
    connect(ui.PushButton4, &QPushButton::clicked, this, [this] { PushButton4_Action(); });
    connect(ui.PushButton5, &QPushButton::clicked, this, [this] { PushButton5_Action(); });
    connect(ui.schulf, &ChoiceButton::itemChosen, this, [this](int r) { schulf_Action(r); });
    connect(ui.KlassStuf, &ChoiceButton::itemChosen, this, [this](int r) { KlassStuf_Action(r); });
    Event_Open();
}

Notenrechner::~Notenrechner() = default;

bool Notenrechner::eventFilter(QObject* o, QEvent* e)
{
    // The filter only listens: the event still goes on to the field, which needs it for its own
    // focus handling.
    if (e->type() == QEvent::FocusOut) {
        for (int i = 0; i < 5; ++i)
            if (o == ui.NotenFeld[i])
                NotenFeld_LostFocus(i);
    }
    return QWidget::eventFilter(o, e);
}

void Notenrechner::Event_Open()
{
    // The 16 grades run from worst to best, so the index is also the number of points: "6" is 0,
    // "4" is 5 and "1+" is 15. The loops below rely on this order.
    const QStringList grades
        = QStringLiteral("6;5-;5;5+;4-;4;4+;3-;3;3+;2-;2;2+;1-;1;1+").split(u';');
    NotenTabelle* t = ui.Listbox1;
    t->DeleteAllRows();
    t->setCell(t->AddRow(), 0, QStringLiteral("G-Note"));
    for (int c = 1; c <= 16; ++c)
        t->setCell(0, c, QStringLiteral("G") + grades[c - 1]);
    t->setCell(t->AddRow(), 0, QStringLiteral("E-Note"));
    // The E grades begin at "4-" (index 4) in column 14 and end at "1+" (index 15) in column 25.
    // Column 14 also holds "G1-" and 13 points, so E4- and G1- stand for the same value.
    for (int c = 14; c <= 25; ++c)
        t->setCell(1, c, QStringLiteral("E") + grades[c - 10]);
    t->setCell(t->AddRow(), 0, QStringLiteral("Punkte"));
    for (int c = 1; c <= 25; ++c)
        t->setCell(2, c, QString::number(c - 1));
    t->setCell(t->AddRow(), 0, QStringLiteral("Note"));
    for (int c = 1; c <= 16; ++c)
        t->setCell(3, c, grades[c - 1]);
    ui.Ergebnis->setFocus();
}

// ---- input -----------------------------------------------------------------------------------

namespace
{

// Points as a points list holds them: 0 to 15, "nb" (not assessed) or "*"; nb and * count 0.
std::optional<QString> punkteEintrag(const QString& text)
{
    // The entry comes back in one spelling: a number is written anew from its value, surrounding
    // blanks are dropped, and every accepted form of "nb" becomes lower case. Nothing is returned
    // for other text, which callers take as "not an entry".
    const QString t = text.trimmed();
    if (const std::optional<int> p = ValueKinds::punkte(t))
        return QString::number(*p);
    if (tk::SameText(t, QStringLiteral("nb")))
        return QStringLiteral("nb");
    if (t == QLatin1String("*"))
        return t;
    return std::nullopt;
}

} // namespace

void Notenrechner::NotenFeld_LostFocus(int index)
{
    QLineEdit* f = ui.NotenFeld[index];
    // a grade or points only as their kind takes them; anything else stays as typed and the
    // count names it
    if (!m_mode.grades()) {
        if (const std::optional<QString> p = punkteEintrag(f->text()))
            f->setText(*p);
        return;
    }
    if (const std::optional<QString> g = ValueKinds::note(f->text(), m_mode))
        f->setText(*g);
}

void Notenrechner::Gewicht_TextChange(int index)
{
    // A corrected text set here fires textChanged again and re-enters this handler; the comparison
    // ends that as soon as the text needs no more correction. The cursor goes to the end because
    // setting a text may move it.
    QLineEdit* f = ui.Gewicht[index];
    const QString t = zd::korrekteZahl(f->text());
    if (t != f->text())
        f->setText(t);
    f->setCursorPosition(int(f->text().size()));
}

void Notenrechner::PushButton2_Action()
{
    for (QLineEdit* f : ui.Gewicht)
        f->clear();
}

void Notenrechner::Ergaenze_Action(int index)
{
    // Only the weights before this position count. With 30 and 25 in the first two fields, index 2
    // gets 45 and the fields after it are emptied, so that the weights add up to exactly 100.
    qint64 s = 0;
    for (int j = 0; j < index; ++j)
        s += tk::IVal(ui.Gewicht[j]->text());
    // A sum of at least 1 keeps the filled-in rest at 99 or less, which fits the two digits a
    // weight field accepts.
    if (s > 0 && s < 100) {
        ui.Gewicht[index]->setText(QString::number(100 - s));
        for (int j = index + 1; j < 5; ++j)
            ui.Gewicht[j]->clear();
        return;
    }
    if (s > 100)
        Dialogs::msgBox(QStringLiteral("Summe der Werte > 100."));
    else if (s == 100)
        Dialogs::msgBox(QStringLiteral("Summe der Werte beträgt bereits 100."));
    else
        Dialogs::msgBox(QStringLiteral("Es fehlt eine Gewichtung."));
}

// ---- means -----------------------------------------------------------------------------------

zd::Wert Notenrechner::wert(const QString& grade) const
{
    // Grades may carry a level, which the result reports along with the value; points have none,
    // so the flag is fixed to false.
    if (m_mode.grades())
        return zd::WertSEKI(grade, m_mode);
    return { zd::WertSEKII(grade, m_mode), false };
}

void Notenrechner::PushButton1_Action()
{
    // One filled weight field is enough to switch to the weighted calculation, even if it holds 0.
    // From then on each filled grade needs a weight of its own.
    gewichtung = false;
    for (QLineEdit* f : ui.Gewicht)
        gewichtung = gewichtung || !f->text().isEmpty();
    // Without weights the weighted row has no meaning, so values of an earlier weighted
    // calculation are removed.
    if (!gewichtung) {
        for (QLineEdit* f : ui.umrgew)
            f->clear();
        for (QLineEdit* f : { ui.Ergebnis13, ui.Ergebnis111, ui.Ergebnis121, ui.Ergebnis14 })
            f->clear();
    }
    // n counts the filled fields, so gaps between them do not matter: grades in fields 1, 3 and 5
    // land in note[1] to note[3]. Index 0 stays unused, which is why both lists have six members
    // for five fields.
    int n = 0;
    for (int i = 0; i < 5; ++i) {
        // An empty grade is skipped before its weight is looked at, so a weight standing under it
        // neither counts nor raises a message.
        const QString t = ui.NotenFeld[i]->text();
        if (t.isEmpty())
            continue;
        // a grade of the course's kind, as typed; nothing else is counted
        const bool isGrade = m_mode.grades() ? ValueKinds::note(t, m_mode).has_value()
                                             : punkteEintrag(t).has_value();
        if (!isGrade) {
            Dialogs::msgBox(QStringLiteral("Fehlerhafte Note bei der %1. Note: „%2“.").arg(i + 1).arg(t),
                QStringLiteral("Es wird nichts berechnet."));
            return;
        }
        ++n;
        note[n] = t;
        if (gewichtung) {
            if (ui.Gewicht[i]->text().isEmpty()) {
                Dialogs::msgBox(QStringLiteral("Es fehlt die Gewichtung der %1. Note").arg(i + 1));
                return;
            }
            const std::optional<int> g = ValueKinds::prozent(ui.Gewicht[i]->text());
            if (!g) {
                Dialogs::msgBox(QStringLiteral("Fehlerhafte Gewichtung der %1. Note: „%2“.")
                                    .arg(i + 1)
                                    .arg(ui.Gewicht[i]->text()),
                    QStringLiteral("Eine Gewichtung ist eine ganze Zahl von 0 bis 100. Es wird "
                                   "nichts berechnet."));
                return;
            }
            gew[n] = *g;
        } else {
            gew[n] = 0;
        }
    }
    // Reached only when every filled grade, and every weight needed, was accepted; the returns
    // above leave the result fields without new values.
    umrechnung1();

    // The sums; a SEK I result reads back with a level in a course with levels or when one of
    // these grades gave one, whatever its place.
    qint64 weighted = 0, plain = 0;
    // Summed over the filled grades only and used for the closing message; the division itself is
    // by 100.
    qint64 weightSum = 0;
    bool levelled = m_mode.SEKI && m_mode.levelled();
    for (int k = 1; k <= n; ++k) {
        const zd::Wert w = wert(note[k]);
        const qint64 v = w.value;
        if (m_mode.SEKI)
            levelled = levelled || w.levelled;
        weighted += v * gew[k];
        plain += v;
        weightSum += gew[k];
    }
    // Rounds sum divided by count and writes the result in the kind of the course. With values 11,
    // 8 and 9 weighted 50, 30 and 20, the weighted call gets 970 and 100, the plain one 28 and 3.
    auto grade = [&](qint64 sum, qint64 count) {
        const int x = int(zd::gerundet(sum, count));
        return m_mode.grades() ? zd::ZahlNote(zd::codNoteAus25(x, levelled), false, m_mode)
                               : QString::number(x);
    };

    if (gewichtung) {
        umrechnung2();
        ui.Ergebnis13->setText(QString::number(weighted));
        ui.Ergebnis111->setText(QStringLiteral("100"));
        // With no grade entered a division by n would be a division by zero, so mean and result
        // are emptied and only the sums show 0.
        if (n > 0) {
            ui.Ergebnis121->setText(QString::number(weighted / 100.0));
            ui.Ergebnis14->setText(grade(weighted, 100));
        } else {
            ui.Ergebnis121->clear();
            ui.Ergebnis14->clear();
        }
    }
    ui.Ergebnis1->setText(QString::number(plain));
    ui.Ergebnis11->setText(QString::number(n));
    if (n > 0) {
        ui.Ergebnis12->setText(QString::number(double(plain) / n));
        ui.Ergebnis->setText(grade(plain, n));
    } else {
        // no grade, no mean
        ui.Ergebnis12->clear();
        ui.Ergebnis->clear();
    }
    // Comes after the fields are filled, so the result stays visible behind the message. Weights
    // of 50 and 30 report 80 %, while the weighted sum was still divided by 100.
    if (gewichtung && n > 0 && weightSum != 100)
        Dialogs::msgBox(QStringLiteral("Die Gewichtungen der Noten ergeben zusammen %1 % und nicht "
                                       "100 %. Das gewichtete Ergebnis ist durch 100 geteilt.")
                            .arg(weightSum));
}

// ---- conversions -----------------------------------------------------------------------------

void Notenrechner::umrechnung1()
{
    for (int i = 0; i < 5; ++i)
        if (!ui.NotenFeld[i]->text().isEmpty())
            ui.Umr[i]->setText(QString::number(wert(ui.NotenFeld[i]->text()).value));
}

void Notenrechner::umrechnung2()
{
    // Value times weight for each filled grade, for example 11 * 30 = 330; the factors are widened
    // first so that the product is formed in 64 bits.
    for (int i = 0; i < 5; ++i)
        if (!ui.NotenFeld[i]->text().isEmpty())
            ui.umrgew[i]->setText(QString::number(qint64(wert(ui.NotenFeld[i]->text()).value)
                * qint64(tk::IVal(ui.Gewicht[i]->text()))));
}

void Notenrechner::PushButton3_Action()
{
    umrechnung1();
}

void Notenrechner::PushButton4_Action()
{
    umrechnung2();
}

void Notenrechner::PushButton5_Action()
{
    // The weights and the two menus are kept, so another set of grades can be calculated the same
    // way; PushButton2_Action empties the weights.
    for (int i = 0; i < 5; ++i) {
        ui.umrgew[i]->clear();
        ui.Umr[i]->clear();
        ui.NotenFeld[i]->clear();
    }
    for (QLineEdit* f : { ui.Ergebnis13, ui.Ergebnis111, ui.Ergebnis121, ui.Ergebnis, ui.Ergebnis14,
             ui.Ergebnis12, ui.Ergebnis1, ui.Ergebnis11 })
        f->clear();
}

// ---- school form and level -------------------------------------------------------------------

void Notenrechner::schulf_Open()
{
    // The row numbers matter: row 0 is the blank choice, 1 is "Gy" and 2 is "StS", and the
    // captions below are fetched by these numbers.
    ui.schulf->clearItems();
    for (const char* r : { "", "Gy", "StS" })
        ui.schulf->addItem(QString::fromLatin1(r));
    if (m_mode.stadtteilschule())
        ui.schulf->setCaption(ui.schulf->itemText(2));
    else if (m_mode.Schulform == QLatin1String("Gy"))
        ui.schulf->setCaption(ui.schulf->itemText(1));
    else
        ui.schulf->setCaption(QString());
}

void Notenrechner::KlassStuf_Open()
{
    ui.KlassStuf->clearItems();
    for (const char* r : { "", "5", "6", "7", "8", "9", "10", "Oberstufe" })
        ui.KlassStuf->addItem(QString::fromLatin1(r));
    // Rows 1 to 6 hold the levels 5 to 10, hence the offset of 4: level 7 is row 3.
    const int level = tk::IVal(m_mode.StufeKurz);
    const int row = level - 4;
    // a stage without a row shows no level
    ui.KlassStuf->setCaption(
        level != 0 && row >= 1 && row <= 6 ? ui.KlassStuf->itemText(row) : QString());
}

namespace
{

QString levelCode(const QString& caption)
{
    // One-digit levels get a leading zero, so "5" becomes "05" while "10" stays.
    return caption.size() == 1 ? QStringLiteral("0") + caption : caption;
}

} // namespace

void Notenrechner::schulf_Action(int row)
{
    const QString c = ui.schulf->itemText(row);
    ui.schulf->setCaption(c);
    const QString level = ui.KlassStuf->caption();
    if (!level.isEmpty()) {
        if (level.at(0).isDigit()) {
            m_mode.StufeKurz = levelCode(level);
            m_mode.SEKI = true;
        } else {
            m_mode.SEKI = false;
        }
    }
    // The blank row matches neither test, so the school form used so far stays in force.
    if (c == QLatin1String("StS"))
        m_mode.Schulform = QStringLiteral("StS");
    else if (c == QLatin1String("Gy"))
        m_mode.Schulform = QStringLiteral("Gy");
}

void Notenrechner::KlassStuf_Action(int row)
{
    const QString c = ui.KlassStuf->itemText(row);
    ui.KlassStuf->setCaption(c);
    // The school form is taken from the other menu's caption; everything but "StS", including an
    // empty caption, counts as "Gy" here.
    if (ui.schulf->caption() == QLatin1String("StS")) {
        m_mode.Schulform = QStringLiteral("StS");
    } else {
        m_mode.Schulform = QStringLiteral("Gy");
    }
    // a stage chosen here is no Vorbereitungsjahr any more
    if (!c.isEmpty())
        m_mode.VoJa = false;
    if (!c.isEmpty() && c.at(0).isDigit()) {
        m_mode.StufeKurz = levelCode(c);
        m_mode.SEKI = true;
    } else {
        // "Oberstufe" leaves "O" as the short level, and the blank row leaves it empty.
        m_mode.SEKI = false;
        m_mode.StufeKurz = c.left(1);
    }
}
