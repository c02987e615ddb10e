// The school calendar window: opening, half-year, the event list and its single entries.
#include "absences/DatenKalender.h"

#include "absences/AbsenceDatabase.h"
#include "absences/CalendarTable.h"
#include "absences/LessonPages.h"

#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/WindowClose.h"
#include "app/WindowHelpers.h"
#include "controls/AutoButton.h"
#include "controls/ToggleSwitch.h"
#include "core/Errors.h"
#include "core/SchoolYear.h"
#include "core/ValueKinds.h"
#include "core/globalsModule.h"
#include "dates/KalenderDat.h"
#include "platform/ChoiceButton.h"
#include "platform/Dialogs.h"
#include "platform/EdgeLocks.h"
#include "platform/FormFont.h"
#include "platform/WindowRegistry.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

namespace gm = globalsModule;

// Shows the school calendar's rows for one half-year and writes the user's edits back. The
// constructor wires the handlers, fills the choices and calls Event_Open, which sets m_hj and
// loads the list. From then on m_hj decides which rows TermineUpdate reads and which half-year a
// new or changed entry goes to. Selecting a row copies it into the entry fields and its number
// into Terminnr, which TerminSpeichern_Action uses to tell a change from a new row. m_ferienShown
// and m_terminShown remember the fields as last filled or stored, so that closing can ask about
// anything typed since.
void registerWindow_DatenKalender() { registerWindow<DatenKalender>(QStringLiteral("DatenKalender")); }

// The test needs exactly eight characters with ".0" at positions 5 and 6: "03.10.07" is cut into
// "03.10." and "07" and joined with "20" to "03.10.2007". "03.10.98" and "3.10.07" do not fit and
// come back as they are. ListBox1_Change sends the stored dates through here, so a widened year
// reaches the table once that entry is saved.
QString widenYear(const QString& date)
{
    if (date.size() == 8 && date.mid(5, 2) == QLatin1String(".0"))
        return date.left(6) + QStringLiteral("20") + date.right(2);
    return date;
}

// The steps depend on each other: setupUi creates the controls that all later lines use, and the
// choices must hold their items before Event_Open looks up the caption of the current half-year
// among them.
DatenKalender::DatenKalender() : QWidget(nullptr)
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Ferien, Feiertage und Schultermine im Halbjahr"));
    setFont(formFont());
    resize(DesignWidth, DesignHeight);
    setMinimumSize(804, 532);
    setMaximumSize(806, 32000);
    ui.setupUi(this);
    EdgeLocks::apply(this);
    MenuBar1::instance().attach(this);
    connectHandlers();

    // The controls' own opening steps, then the window's.
    ferienlistbox();
    for (ChoiceButton* b : {ui.Halbj, ui.Art1, ui.PopCode})
        b->clearItems();
    // The position of an item is the half-year minus 1; Event_Open and setHalfYear fetch the
    // caption with itemText(hj - 1), and Halbj_Action turns the caption back into the number.
    ui.Halbj->addItem(QStringLiteral("1"));
    ui.Halbj->addItem(QStringLiteral("2"));
    ui.Halbj->setCaption(ui.Halbj->itemText(0));
    // ListBox1_Change picks by position, 0 for "A" and 1 for "F", and the caption itself is stored
    // as the entry's kind, so neither order nor wording can change alone.
    ui.Art1->addItem(QStringLiteral("A"));
    ui.Art1->addItem(QStringLiteral("F"));
    ui.Art1->setCaption(ui.Art1->itemText(0));
    ui.PopCode->addItem(QStringLiteral("UTF-8"));
    ui.PopCode->addItem(QStringLiteral("WindowsLatin2"));
    ui.PopCode->addItem(QStringLiteral("MacRoman"));
    ui.PopCode->setCaption(ui.PopCode->itemText(0));
    ui.class_iOS_Button1[0]->Initialize(12, QStringLiteral("Ferientermine bearbeiten:"), false,
                                        QColor(0, 0, 255), Qt::black);
    Event_Open();
    // Taken after everything else has filled the fields, so that what the opening put there counts
    // as unchanged and closing an untouched window asks nothing.
    m_ferienShown = ferienTyped();
    m_terminShown = terminTyped();
}

DatenKalender::~DatenKalender() = default;

void DatenKalender::connectHandlers()
{
    ui.ListBox1->onBackground = [this](QPainter& g, int r, int c, const QRect& rc) {
        return ListBox1_CellBackgroundPaint(g, r, c, rc);
    };
    ui.FerienList->onBackground = [this](QPainter& g, int r, int c, const QRect& rc) {
        return FerienList_CellBackgroundPaint(g, r, c, rc);
    };
    ui.ListBox1->onChange = [this] { ListBox1_Change(); };
    ui.FerienList->onChange = [this] { FerienList_Change(); };
    connect(ui.FerienEintrag, &QPushButton::clicked, this, [this] { FerienEintrag_Action(); });
    connect(ui.FeierEintrag, &QPushButton::clicked, this, [this] { FeierEintrag_Action(); });
    connect(ui.TerminNeu, &QPushButton::clicked, this, [this] { TerminNeu_Action(); });
    connect(ui.TerminLoesch, &QToolButton::clicked, this, [this] { TerminLoesch_Action(); });
    connect(ui.TerminSpeichern, &QToolButton::clicked, this, [this] { TerminSpeichern_Action(); });
    connect(ui.AnderesSpeichern, &QToolButton::clicked, this,
            [this] { AnderesSpeichern_Action(); });
    connect(ui.AnderesLaden2, &QToolButton::clicked, this, [this] { AnderesLaden2_Action(); });
    // Only the user's change is stored; filling the field at opening rewrites nothing.
    connect(ui.frueh, &QLineEdit::textEdited, this, [this] { frueh_TextChange(); });
    connect(ui.Halbj, &ChoiceButton::itemChosen, this, [this] { Halbj_Action(); });
    connect(ui.FerienSpeichern1, &QToolButton::clicked, this,
            [this] { FerienSpeichern1_Action(); });
    connect(ui.FerienLoeschen1, &QToolButton::clicked, this, [this] { FerienLoeschen1_Action(); });
    connect(ui.class_iOS_Button1[0], &ToggleSwitch::ValueChanged, this,
            [this] { class_iOS_Button1_ValueChanged(0); });
    connect(ui.Ausgang1, &AutoButton::Action, this, [this] { Ausgang1_Action(); });
    // The filter sees a mouse press in a date field before the field does; eventFilter starts the
    // date picker from it.
    for (QLineEdit* f : {ui.Datum1, ui.Datum2, ui.FerienVon, ui.FerienBIs})
        f->installEventFilter(this);
    ui.Textdaten->installEventFilter(this);
    // A typed date is written in the one stored form as soon as it is read.
    for (QLineEdit* f : {ui.Datum1, ui.Datum2, ui.FerienVon, ui.FerienBIs})
        connect(f, &QLineEdit::editingFinished, this, [f] {
            // A text that is no date stays as typed, without a message; for the entry fields
            // typedDateOk reports it on saving. The comparison avoids a needless setText, which
            // would move the cursor and drop the field's undo history.
            const auto d = ValueKinds::datum(f->text());
            if (d && f->text() != *d)
                f->setText(*d);
        });
}

// ---- opening --------------------------------------------------------------------------------

void DatenKalender::Event_Open()
{
    ui.Rectangle1->hide();
    // The school year whose public holidays the window enters (a printout's heading is none).
    ui.Schuljahr2->setText(SchoolYear::text(QDate(gm::Jahr, 8, 1)));
    // m_hj has to be set before TermineUpdate below, which reads the rows of that half-year.
    m_hj = LessonPages::halfYearOf(gm::Hj);
    ui.Halbj->setCaption(ui.Halbj->itemText(m_hj - 1));
    // The setting is kept in days and as a negative number, the field shows whole weeks: -21
    // appears as 3. frueh_TextChange does the reverse.
    ui.frueh->setText(QString::number(std::abs(gm::frueher) / 7));
    // Without a database the window still opens, but with an empty event list and without being
    // centred.
    if (connection()) {
        TermineUpdate();
        WindowHelpers::WindowToCenter(this);
    }
}

// An open database is used as it is, and App::fehlok then keeps its earlier value; only an attempt
// to open it here sets the flag.
bool DatenKalender::connection()
{
    if (gm::TermineDB.isOpen())
        return true;
    App::fehlok = AbsenceDatabase::openOrCreate(gm::TermineDB);
    return App::fehlok;
}

// Any value other than 1 and 2 is dropped before anything changes, so m_hj, the caption and the
// list stay in step. Halbj_Action relies on this, since toInt gives 0 for a caption that is no
// number.
void DatenKalender::setHalfYear(int hj)
{
    if (hj != 1 && hj != 2)
        return;
    m_hj = hj;
    ui.Halbj->setCaption(ui.Halbj->itemText(hj - 1));
    TermineUpdate();
}

void DatenKalender::Halbj_Action() { setHalfYear(ui.Halbj->caption().toInt()); }

void DatenKalender::Ausgang1_Action() { close(); }

// ---- closing ----------------------------------------------------------------------------------

DatenKalender::Typed DatenKalender::ferienTyped() const
{
    return {ui.NamFerien->text().trimmed(), ui.FerienVon->text().trimmed(),
            ui.FerienBIs->text().trimmed()};
}

DatenKalender::Typed DatenKalender::terminTyped() const
{
    return {ui.Textdaten->toPlainText().trimmed(), ui.Datum1->text().trimmed(),
            ui.Datum2->text().trimmed()};
}

namespace {

// Builds the bracket after an entry's name in the closing question: " (23.12.2024 - 06.01.2025)"
// for two different days, " (01.05.2025)" when only one is given or both are the same, and nothing
// when both are empty. The leading blank belongs to the result, because the callers put it
// directly after the closing quotation mark.
QString daysText(const QString& first, const QString& last)
{
    if (first.isEmpty() && last.isEmpty())
        return {};
    if (first.isEmpty() || last.isEmpty() || first == last)
        return QStringLiteral(" (%1)").arg(first.isEmpty() ? last : first);
    return QStringLiteral(" (%1 - %2)").arg(first, last);
}

// The answer is compared by its text, so the literal here must match the button's caption exactly;
// with a different wording the function would return true for a cancelled dialog too.
bool closeAnyway(const QString& what, const QString& button, const QString& where)
{
    return Dialogs::ask(QStringLiteral("%1 ist nicht gesichert.").arg(what),
                        QStringLiteral("Nur „%1“ trägt ihn %2 ein. Soll das Fenster trotzdem "
                                       "geschlossen werden?")
                            .arg(button, where),
                        {QStringLiteral("Schließen"), QStringLiteral("Abbrechen")}, 1, 1)
        != QLatin1String("Abbrechen");
}

} // namespace

// Holiday fields and entry fields are checked one after the other, and cancelling the first
// question skips the second. Each question comes only if the fields hold something and differ from
// what was last filled or stored.
bool DatenKalender::typedMayGo()
{
    const Typed f = ferienTyped();
    bool listed = false;
    // A period that already stands in the holiday file with the same name and days is not lost by
    // closing, even if the fields differ from m_ferienShown, so it raises no question.
    for (const auto& p : HolidayFile::listed(m_feriendat))
        listed = listed
            || (p.name.trimmed() == f.text && p.first.trimmed() == f.first
                && p.last.trimmed() == f.last);
    if (!f.empty() && !(f == m_ferienShown) && !listed
        && !closeAnyway(QStringLiteral("Der Ferientermin „%1“%2").arg(f.text, daysText(f.first, f.last)),
                        QStringLiteral("Ferientermin sichern"), QStringLiteral("in die Ferienliste")))
        return false;
    const Typed t = terminTyped();
    return t.empty() || t == m_terminShown
        || closeAnyway(QStringLiteral("Der Termin „%1“%2").arg(t.text, daysText(t.first, t.last)),
                       QStringLiteral("Text / Termin sichern"), QStringLiteral("in den Kalender"));
}

void DatenKalender::closeEvent(QCloseEvent* e)
{
    // The check is passed as a callable, not as a result, so that App::closeIf decides whether and
    // when the questions are put.
    App::closeIf(e, QStringLiteral("DatenKalender"), [this] { return typedMayGo(); });
}

// ---- event list -----------------------------------------------------------------------------

void DatenKalender::TermineUpdate()
{
    // A failed query gives no rows, so the list is then empty without a message.
    const auto entries = CalendarTable::halfYearEntries(gm::TermineDB, m_hj);
    ui.ListBox1->DeleteAllRows();
    for (const auto& e : entries) {
        const int r = ui.ListBox1->AddRow(QString::number(e.number));
        ui.ListBox1->setCell(r, 1, e.kind);
        ui.ListBox1->setCell(r, 2, e.text);
        ui.ListBox1->setCell(r, 3, e.first);
        ui.ListBox1->setCell(r, 4, e.last);
        // The tag carries the entry's number; ListBox1_Change and TerminLoesch_Action take it from
        // there and not from the text of the first column.
        ui.ListBox1->setRowTag(r, e.number);
    }
    ui.ListBox1->clearSelection();
}

QVector<int> DatenKalender::selectedRows(const Grid* g) const
{
    QVector<int> rows;
    // Goes through the rows from top to bottom, so the result is in list order whatever order the
    // user clicked in. FerienEintrag_Action enters the periods in this order.
    for (int r = 0; r < g->rowCount(); ++r)
        if (g->selectionModel()->isRowSelected(r, QModelIndex()))
            rows << r;
    return rows;
}

bool DatenKalender::ListBox1_CellBackgroundPaint(QPainter& g, int row, int, const QRect& r)
{
    // Tints rows 0, 2, 4 and so on, but leaves out selected ones, because true tells the list that
    // the background is done and the selection colour would not be drawn.
    if (row % 2 == 0 && !ui.ListBox1->selectionModel()->isRowSelected(row, QModelIndex())) {
        g.fillRect(r, QColor(240, 255, 240));
        return true;
    }
    return false; // the list draws white or the selection
}

void DatenKalender::ListBox1_Change()
{
    const QVector<int> rows = selectedRows(ui.ListBox1);
    // Losing the selection keeps the entry fields as they are. TermineUpdate clears the selection
    // after each reload, and the text just saved should stay visible.
    if (rows.isEmpty())
        return;
    // With several rows selected the fields show the topmost one, while TerminLoesch_Action
    // deletes them all.
    const int r = rows.first();
    Grid* l = ui.ListBox1;
    ui.Terminnr->setText(QString::number(l->RowTag(r).toLongLong()));
    ui.Art1->setCaption(ui.Art1->itemText(l->Cell(r, 1) == QLatin1String("A") ? 0 : 1));
    ui.Textdaten->setPlainText(l->Cell(r, 2));
    ui.Datum1->setText(widenYear(l->Cell(r, 3)));
    ui.Datum2->setText(widenYear(l->Cell(r, 4)));
    // Remembered after all fields are set, so an entry that was only looked at does not count as
    // typed.
    m_terminShown = terminTyped();
}

// ---- single entries -------------------------------------------------------------------------

void DatenKalender::TerminNeu_Action()
{
    // An empty Terminnr reads as 0 on saving, which makes the next save a new row instead of a
    // change to the entry shown before.
    ui.Terminnr->clear();
    ui.Textdaten->clear();
    ui.Datum1->clear();
    ui.Datum2->clear();
    m_terminShown = terminTyped();
}

namespace {

// An entry's text goes into ";"-separated lines of the export: no ";" and no line end.
QString entryText(const QString& typed)
{
    QString t = typed;
    // The pair must be replaced before its single characters, otherwise one line end would become
    // two blanks. "Wandertag;\r\nKlasse 7" becomes "Wandertag Klasse 7".
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    t.replace(QChar(0x2029), QLatin1Char(' '));
    t.remove(QLatin1Char(';'));
    return t;
}

} // namespace

// On true the field itself holds either nothing or the date in its stored form, so the caller can
// read the text straight from the field. Blanks alone count as empty and are cleared away. On
// false the field keeps what was typed, for the user to correct.
bool DatenKalender::typedDateOk(QLineEdit* field, bool mayBeEmpty)
{
    const QString typed = field->text().trimmed();
    if (typed.isEmpty() && mayBeEmpty) {
        field->clear();
        return true;
    }
    const auto d = ValueKinds::datum(typed);
    if (!d) {
        // Only the message is shortened, to 40 characters and an ellipsis, so that a long pasted
        // text does not blow up the dialog.
        const QString shown = typed.size() > 40 ? typed.left(40) + QChar(0x2026) : typed;
        Dialogs::msgBox(QStringLiteral("\"%1\" ist kein Datum.").arg(shown),
                        QStringLiteral("Bitte das Datum in der Form TT.MM.JJJJ eingeben."));
        return false;
    }
    if (field->text() != *d)
        field->setText(*d);
    return true;
}

void DatenKalender::TerminSpeichern_Action()
{
    if (!typedDateOk(ui.Datum1) || !typedDateOk(ui.Datum2))
        return; // nothing is stored under a text that is no date
    QString first = ui.Datum1->text();
    QString last = ui.Datum2->text();
    // Works on copies: the table gets the days in order, while the fields keep them as typed.
    // m_terminShown is compared with the fields, so the swap does not look like an unsaved change.
    CalendarTable::orderDates(first, last);
    // The key filter on Textdaten stops only typed line ends and semicolons; pasted ones are
    // removed here. The cleaned text goes back into the field so that it shows what is stored.
    const QString text = entryText(ui.Textdaten->toPlainText());
    if (text != ui.Textdaten->toPlainText())
        ui.Textdaten->setPlainText(text);
    const qint64 number = ui.Terminnr->text().trimmed().toLongLong();
    const auto o = CalendarTable::saveEntry(gm::TermineDB, number, m_hj, ui.Art1->caption(), text,
                                            first, last);
    CalendarTable::report(o);
    if (o.ok())
        m_terminShown = terminTyped();
    // The entry's number no longer exists and nothing was written, so the list is not reloaded.
    // Any other result, a database error included, reads it again.
    if (o.kind == CalendarTable::Outcome::NotFound)
        return;
    TermineUpdate();
}

void DatenKalender::TerminLoesch_Action()
{
    QVector<qint64> numbers;
    for (int r : selectedRows(ui.ListBox1))
        numbers << ui.ListBox1->RowTag(r).toLongLong();
    const auto o = CalendarTable::deleteEntries(gm::TermineDB, numbers);
    CalendarTable::report(o);
    if (o.ok())
        m_terminShown = terminTyped(); // the entry the fields show may be gone, as asked
    TermineUpdate();
}

// ---- holidays and public holidays into the calendar ------------------------------------------

void DatenKalender::FerienEintrag_Action()
{
    // Only half-year 1 asks for the summer holidays. The flag falls as soon as one selected period
    // with valid dates has a name beginning with "Som", in any case; with nothing selected the
    // reminder appears too.
    bool summerMissing = m_hj == 1;
    QVector<CalendarTable::Period> periods;
    QStringList noDates;
    for (int r : selectedRows(ui.FerienList)) {
        CalendarTable::Period p;
        p.name = ui.FerienList->Cell(r, 3);
        // The file's dates in the stored form; a period whose dates are none is not entered.
        const auto first = ValueKinds::datum(ui.FerienList->Cell(r, 0));
        const QString lastText = ui.FerienList->Cell(r, 1).trimmed();
        // An empty last day is allowed and means a single day, so it must not go through the date
        // check. A last day that is filled but no date gives nullopt and the period is refused.
        const auto last = lastText.isEmpty() ? std::optional<QString>(QString())
                                             : ValueKinds::datum(lastText);
        if (!first || !last) {
            noDates << QStringLiteral("%1 %2 (%3 - %4)")
                           .arg(p.name, ui.FerienList->Cell(r, 2), ui.FerienList->Cell(r, 0),
                                ui.FerienList->Cell(r, 1));
            // Skipping here also passes over the summer test below, so summer holidays without a
            // valid date still bring up the reminder.
            continue;
        }
        p.first = *first;
        p.last = *last;
        CalendarTable::orderDates(p.first, p.last); // a line saved with its days the wrong way
        if (m_hj == 1 && p.name.left(3).compare(QLatin1String("Som"), Qt::CaseInsensitive) == 0)
            summerMissing = false;
        periods << p;
    }
    if (!noDates.isEmpty())
        Dialogs::msgBox(QStringLiteral("Diese Ferien haben kein gültiges Datum und wurden nicht "
                                       "eingetragen: %1")
                            .arg(noDates.join(QStringLiteral("; "))),
                        QStringLiteral("Bitte die Daten in der Form TT.MM.JJJJ speichern."));
    CalendarTable::report(CalendarTable::enterHolidays(gm::TermineDB, m_hj, periods));
    if (summerMissing)
        Dialogs::msgBox(QStringLiteral("Bitte auch die Sommerferien eintragen lassen. Das "
                                       "Programm benötigt diese Angabe für den Beginn des "
                                       "Kalenders."));
    TermineUpdate();
}

void DatenKalender::FeierEintrag_Action()
{
    CalendarTable::report(CalendarTable::enterPublicHolidays(gm::TermineDB, m_hj, gm::Jahr));
    TermineUpdate();
}

// ---- lesson start of semester 4 ----------------------------------------------------------------

void DatenKalender::frueh_TextChange()
{
    // toInt gives 0 for an empty field or a text that is no number, so clearing the field stores
    // 0. This runs on each edit: typing 12 first stores -7, then -84.
    const int weeks = ui.frueh->text().trimmed().toInt();
    gm::frueher = -7 * weeks;
    gm::prefspeichern(false);
}

// ---- date pickers and typed texts ----------------------------------------------------------------

bool DatenKalender::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress) {
        for (QLineEdit* f : {ui.Datum1, ui.Datum2, ui.FerienVon, ui.FerienBIs})
            if (o == f) {
                KalenderDat::datum(f);
                // False lets the press go on to the field, so it still gets the click as usual.
                return false;
            }
    }
    // Swallows Return, Enter and any key that types a semicolon, since an entry must stay one line
    // with no separator in it. Testing the key's text and not its code covers every keyboard
    // layout.
    if (o == ui.Textdaten && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter
            || k->text().contains(QLatin1Char(';')))
            return true;
    }
    return QWidget::eventFilter(o, e);
}
