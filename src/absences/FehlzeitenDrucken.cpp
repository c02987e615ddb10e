/*
 * Prints absence letters for selected students of a course, or one form for the whole course, as a
 * preview or on paper. The window takes over the current course once and keeps it in m_shown; an
 * import replaces it. Each output button first checks its input, then hands a drawing callback to
 * Drucken, which calls Mitteilungen or Formular. For letters the order is selection, limits,
 * period, and only then the search for a student above the limits, since that search uses the
 * stored limits and the ordered dates. List rows lead back to their students through row tags,
 * which therefore have to survive sorting.
 */
#include "absences/FehlzeitenDrucken.h"

#include "absences/AbsenceDatabase.h"
#include "absences/LessonPages.h"
#include "app/App.h"
#include "app/WindowClose.h"
#include "app/WindowHelpers.h"
#include "controls/AutoButton.h"
#include "controls/ToggleSwitch.h"
#include "core/CourseFile.h"
#include "core/CourseLoad.h"
#include "core/ShownCourse.h"
#include "core/ValueKinds.h"
#include "core/globalsModule.h"
#include "dates/KalenderDat.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/TextFuncs.h"
#include "platform/WindowRegistry.h"
#include "printing/Druckeinstellung.h"
#include "printing/Drucken.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QToolButton>
#include <algorithm>

namespace gm = globalsModule;

// The name given here is the one closeEvent passes on, so the two strings have to stay alike.
void registerWindow_FehlzeitenDrucken()
{
    registerWindow<FehlzeitenDrucken>(QStringLiteral("FehlzeitenDrucken"));
}

FehlzeitenDrucken::FehlzeitenDrucken()
{
    // Closing deletes the object, so it has to be created with new, and no pointer to it may be
    // used after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    ui.setupUi(this);
    connect(ui.Import, &QToolButton::clicked, this, [this] { Import_Action(); });
    connect(ui.BevelButton1, &QToolButton::clicked, this, [this] { BevelButton1_Action(); });
    // A plain callback and not a signal, so it holds just one handler; a second assignment would
    // replace this one.
    ui.SchList->onHeaderPressed = [this](int c) {
        SchList_HeaderPressed(c);
        return true;
    };
    // Both switches share one handler. The loop index is captured by value, so each connection
    // keeps its own number.
    for (int i = 0; i < 2; ++i)
        connect(ui.dru[std::size_t(i)], &ToggleSwitch::ValueChanged, this,
                [this, i] { dru_ValueChanged(i); });
    connect(ui.AutoButton3, &AutoButton::Action, this, [this] { AutoButton3_Action(); });
    connect(ui.AutoButton2, &AutoButton::Action, this, [this] { AutoButton2_Action(); });
    connect(ui.AutoButton4, &AutoButton::Action, this, [this] { AutoButton4_Action(); });
    connect(ui.Ausgang11, &AutoButton::Action, this, [this] { Ausgang11_Action(); });
    // The two date fields have no click signal, so eventFilter watches their mouse presses.
    ui.Datum11->installEventFilter(this);
    ui.Datum21->installEventFilter(this);
    // Runs last, because it fills controls that setupUi has to have created.
    Event_Open();
}

FehlzeitenDrucken::~FehlzeitenDrucken() = default;

// ---- opening, course -------------------------------------------------------------------------

void FehlzeitenDrucken::Event_Open()
{
    // Loads a course only if none is loaded. The result is not looked at, because the size test on
    // the course taken below covers a failed load too.
    if (gm::KGroesse < 1)
        gm::LeseDaten(QStringLiteral("UTF-8"), QString());
    ui.Datum11->clear();
    if (ShownCourse genommen = ShownCourse::nimmAktuellen(); genommen.kurs.KGroesse > 0) {
        // The fill comes before the date, since the start of the half-year is worked out from the
        // course the window now holds. Without a course the start stays empty until an import
        // supplies it.
        fillFromCourse(std::move(genommen));
        ui.Datum11->setText(FehlzeitenReport::halfYearStart(course(), gm::Jahr, gm::frueher));
    }
    ui.Datum21->setText(Clock::dateText(Clock::today()));
    // The starting limits are shown as text; prepareRun reads them back from the fields, so a
    // typed change counts.
    ui.Fab->setText(QString::number(feab));
    ui.Uab->setText(QString::number(ueab));
    ui.Vab->setText(QString::number(Vsab));
    // The program's one connection: opened when closed, never replaced or closed here.
    if (!gm::TermineDB.isOpen())
        App::fehlok = AbsenceDatabase::openOrCreate(gm::TermineDB);
    // Without a connection the window stays filled, but it is neither centred nor given the print
    // settings palette.
    if (!gm::TermineDB.isOpen())
        return;
    WindowHelpers::WindowToCenter1(this);
    Druckeinstellung* palette = Druckeinstellung::instance();
    palette->show();
    Druckeinstellung::dock(this, 0);
    Druckeinstellung::follow(this, 0);
}

void FehlzeitenDrucken::fillFromCourse(ShownCourse genommen)
{
    // The course is taken once here; the letters and the form are drawn from it.
    m_shown = std::move(genommen);
    // Refers to the member and not to the parameter, which has been moved from by now.
    const Kurs& k = m_shown.kurs;
    m_hj = LessonPages::halfYearOf(LessonPages::semesterOf(k));

    ui.Stufe1->setText(k.stufenCode() + QString::number(k.sem));
    ui.Kursart->setText(k.KuA);
    ui.Kursname->setText(k.KursNam);
    // The course name begins a blank after the course kind, which the form lets run into it.
    if (m_kursnameX < 0)
        m_kursnameX = ui.Kursname->x();
    // Works out where the course kind ends, including one blank. If the kind starts at 100 and its
    // text is 30 wide, the name must begin at 130 or later: a designed place of 120 gives way to
    // 130, one of 150 stays. m_kursnameX keeps the designed place from the first fill, so a short
    // kind after a long one moves the name back.
    const int after = k.KuA.isEmpty()
        ? 0
        : ui.Kursart->x() + ui.Kursart->contentsMargins().left()
            + ui.Kursart->fontMetrics().horizontalAdvance(k.KuA + QLatin1Char(' '));
    ui.Kursname->move(std::max(m_kursnameX, after), ui.Kursname->y());
    ui.lehrername->setText(k.LehrerNam);
    ui.SchList->DeleteAllRows();
    // A row's tag is its student's place among the course's student rows (0 the first).
    const QStringList names = FehlzeitenReport::studentNames(k);
    // i also counts the blank names that are skipped, so tag and row number can differ: with
    // "Muster, Anna", an empty name and "Probe, Jan", rows 0 and 1 get the tags 0 and 2.
    for (int i = 0; i < names.size(); ++i) {
        const QString& t = names[i];
        if (t.trimmed().isEmpty())
            continue;
        const qsizetype p = t.indexOf(u',');
        // "Muster, Anna" has its comma at 6 and becomes "Muster" and "Anna". A name without a
        // comma goes whole into the second column and leaves the first empty.
        const int r = ui.SchList->AddRow(p < 0 ? QString() : t.left(p));
        ui.SchList->setCell(r, 1, (p < 0 ? t : t.mid(p + 1)).trimmed());
        ui.SchList->setRowTag(r, i);
    }
    ui.SchList->clearSelection();
}

// Takes the name whole from the course, not from the two cells, where it is split. Student rows in
// SchDat start at 1, so tag 0 means row 1. A place outside 1 to KGroesse gives an empty name.
QString FehlzeitenDrucken::rowName(int row) const
{
    const Kurs& k = m_shown.kurs;
    const int i = ui.SchList->RowTag(row).toInt() + 1; // the student row
    return i >= 1 && i <= k.KGroesse ? k.SchDat.value(i).value(1) : QString();
}

// Finds the student as rowName does, but looks the tutor up by field 2 of the student row.
QString FehlzeitenDrucken::rowTutor(int row) const
{
    const Kurs& k = m_shown.kurs;
    const int i = ui.SchList->RowTag(row).toInt() + 1;
    return i >= 1 && i <= k.KGroesse ? gm::HoleTutor(k.SchDat.value(i).value(2)) : QString();
}

void FehlzeitenDrucken::Import_Action()
{
    // The dialog starts in the folder of the lists of the course the window shows.
    const QString file = m_shown.kurs.KGroesse > 0 ? gm::WaehleKursliste(m_shown.kurs.stufeSEKI())
                                                   : gm::WaehleKursliste();
    // A cancelled dialog returns an empty name, and the test stops before LeseDaten is called.
    // Either way the window keeps its present course.
    if (file.isEmpty() || !gm::LeseDaten(QStringLiteral("UTF-8"), file))
        return;
    ShownCourse genommen = ShownCourse::nimmAktuellen();
    // A file that yields no students leaves the shown course in place, because m_shown is replaced
    // only in fillFromCourse.
    if (genommen.kurs.KGroesse <= 0)
        return;
    fillFromCourse(std::move(genommen));
    // A window opened without a course has no start of the period yet: the course gives it.
    if (ui.Datum11->text().trimmed().isEmpty())
        ui.Datum11->setText(FehlzeitenReport::halfYearStart(course(), gm::Jahr, gm::frueher));
}

// ---- selection -------------------------------------------------------------------------------

void FehlzeitenDrucken::SchList_HeaderPressed(int)
{
    // The pressed column plays no part: a press on either heading sorts by the same key, made from
    // both name cells.
    Grid* g = ui.SchList;
    // Holds all that belongs to a row. The tag has to travel with the names, otherwise rowName
    // would return another student after sorting.
    struct Row {
        QString a, b, key;
        QVariant tag;
    };
    QVector<Row> rows;
    for (int r = 0; r < g->RowCount(); ++r)
        rows.append({g->Cell(r, 0), g->Cell(r, 1),
                     FehlzeitenReport::sortKey(g->Cell(r, 0), g->Cell(r, 1)), g->RowTag(r)});
    // Ignores case, and rows with equal keys keep the order they had.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& x, const Row& y) {
        return QString::compare(x.key, y.key, Qt::CaseInsensitive) < 0;
    });
    // A selection belongs to row positions, not to students. Kept through the sort, it would mark
    // whoever moved into those rows, and they would get the letters.
    g->clearSelection();
    for (int r = 0; r < rows.size(); ++r) {
        g->setCell(r, 0, rows[r].a);
        g->setCell(r, 1, rows[r].b);
        g->setRowTag(r, rows[r].tag);
    }
}

// Select adds to what is already marked, and Rows widens the index in column 0 to the entire row,
// which isRowSelected needs later on.
void FehlzeitenDrucken::BevelButton1_Action()
{
    for (int r = 0; r < ui.SchList->RowCount(); ++r)
        ui.SchList->selectionModel()->select(ui.SchList->model()->index(r, 0),
                                             QItemSelectionModel::Select
                                                 | QItemSelectionModel::Rows);
}

// Makes the two switches exclusive: the one just used ends up on and the other off. Switching off
// the active one therefore turns it on again, so a kind of output remains chosen.
void FehlzeitenDrucken::dru_ValueChanged(int index)
{
    for (int i = 0; i < 2; ++i)
        ui.dru[std::size_t(i)]->setValue(i == index);
}

bool FehlzeitenDrucken::SchVorwahl()
{
    if (ui.SchList->selectionModel()->hasSelection())
        return true;
    Dialogs::msgBox(QStringLiteral("Es sind keine Schüler ausgewählt"));
    return false;
}

// The calendar gets the field first, then the press goes on to the normal handling. The cast holds
// because only the two line edits pass the test. Dates typed by keyboard do not come through here
// and are checked in periodValid.
bool FehlzeitenDrucken::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress && (o == ui.Datum11 || o == ui.Datum21))
        KalenderDat::datum(static_cast<QLineEdit*>(o));
    return QWidget::eventFilter(o, e);
}

// ---- output ----------------------------------------------------------------------------------

bool FehlzeitenDrucken::prepareRun()
{
    // Each limit is a count of its kind; an empty field is none (0). What is none is named.
    const struct {
        QLineEdit* field;
        QLabel* label;
        long long* limit;
    } limits[] = {{ui.Fab, ui.StaticText6, &FDrab},
                  {ui.Uab, ui.StaticText7, &UDrab},
                  {ui.Vab, ui.StaticText8, &VDrab}};
    // Limits are stored one by one, so a wrong second field leaves the first already taken over.
    // The caller stops on false, and the next run reads all the fields again.
    for (const auto& l : limits) {
        const QString typed = l.field->text().trimmed();
        const auto n = typed.isEmpty() ? std::optional<int>(0) : ValueKinds::fehlzeiten(typed);
        if (!n) {
            // Long input is cut to 40 characters and an ellipsis to keep the message readable.
            const QString shown = typed.size() > 40 ? typed.left(40) + QChar(0x2026) : typed;
            // Turns the label into a name for the message: line breaks and repeated blanks become
            // single blanks, and a closing ">" goes, so a label like "Stunden >" is named
            // "Stunden".
            QString name = l.label->text().simplified();
            while (name.endsWith(u'>') || name.endsWith(u' '))
                name.chop(1);
            Dialogs::msgBox(QStringLiteral("Grenze „%1“: \"%2\" ist keine ganze Zahl von 0 bis 9999.")
                                .arg(name, shown),
                            QStringLiteral("Es wurde kein Brief erstellt."));
            return false;
        }
        *l.limit = *n;
    }
    return true;
}

// Draws the letters in the list's present order, so a sort by heading also orders the pages. The
// period arrives as arguments, while the selection and the three limits are read when the drawing
// runs.
void FehlzeitenDrucken::Mitteilungen(PageSurface& g, const QString& von, const QString& bis)
{
    const QString zusatz = Drucken::Zusatztext;
    const QString today = Clock::dateText(Clock::today());
    const FehlzeitenReport::ReportCourse c = course();
    // Every letter names the lessons of the course's half-year, whatever the period.
    const int lessons = FehlzeitenReport::courseLessons(gm::TermineDB, c, gm::Jahr, gm::frueher);
    int letters = 0;
    for (int r = 0; r < ui.SchList->RowCount(); ++r) {
        if (!ui.SchList->selectionModel()->isRowSelected(r, QModelIndex()))
            continue;
        const QString name = rowName(r);
        // Students not above the limits are passed over before a page is begun, so they leave no
        // empty sheet.
        if (!FehlzeitenReport::PruefeZahlen(gm::TermineDB, name, FDrab, UDrab, VDrab, von, bis))
            continue;
        // The break comes before each letter except the first: three letters make two breaks, and
        // no blank page stands at the start or the end.
        if (++letters > 1)
            Drucken::neueSeite(g);
        // A fresh copy for each letter, so the tutor set for one student does not carry over to
        // the next.
        FehlzeitenReport::ReportCourse letter = c;
        letter.tutor = rowTutor(r); // the student's, from the class field
        FehlzeitenReport::DruckeReport(g, gm::TermineDB, letter, Drucken::pageHeight(), name, zusatz,
                                       von, bis, today, lessons);
    }
}

// Needs neither selection nor limits, because the form covers the course as a whole.
void FehlzeitenDrucken::Formular(PageSurface& g, const QString& von, const QString& bis)
{
    FehlzeitenReport::DruckeFormular(g, gm::TermineDB, course(), von, bis, Drucken::Zusatztext,
                                     Drucken::pageWidth(), Drucken::pageHeight(), gm::Jahr,
                                     gm::frueher);
}

namespace {

QString shortened(const QString& t) { return t.size() > 40 ? t.left(40) + QChar(0x2026) : t; }

} // namespace

// Checks the start before the end and stops at the first field that is no date. An empty field
// gets the caller's message alone, a wrong one also the text typed. On success both fields hold
// the form that ValueKinds::datum returned, in the order of time.
std::optional<FehlzeitenDrucken::Period> FehlzeitenDrucken::periodValid(const QString& message)
{
    for (QLineEdit* f : {ui.Datum11, ui.Datum21}) {
        const QString typed = f->text().trimmed();
        const auto d = ValueKinds::datum(typed);
        if (!d) {
            Dialogs::msgBox(message, typed.isEmpty()
                                         ? QString()
                                         : QStringLiteral("\"%1\" ist kein Datum (TT.MM.JJJJ).")
                                               .arg(shortened(typed)));
            return std::nullopt;
        }
        if (f->text() != *d)
            f->setText(*d);
    }
    // A period typed the wrong way round runs from the earlier day to the later one.
    if (KalenderDat::readDate(ui.Datum21->text()) < KalenderDat::readDate(ui.Datum11->text())) {
        // The comparison above uses dates, because texts would mislead: "02.09.2024" sorts before
        // "10.08.2024" although it is the later day. The first text is saved before its field is
        // overwritten.
        const QString first = ui.Datum21->text();
        ui.Datum21->setText(ui.Datum11->text());
        ui.Datum11->setText(first);
    }
    // Read from the fields again, so the period includes the changes made above.
    return Period{ui.Datum11->text(), ui.Datum21->text()};
}

// Applies the same test as Mitteilungen and stops at the first hit, so that no print run starts
// without a page to draw. It relies on prepareRun having stored the limits and on periodValid
// having ordered the dates.
bool FehlzeitenDrucken::lettersToMake(const Period& p)
{
    for (int r = 0; r < ui.SchList->RowCount(); ++r)
        if (ui.SchList->selectionModel()->isRowSelected(r, QModelIndex())
            && FehlzeitenReport::PruefeZahlen(gm::TermineDB, rowName(r), FDrab, UDrab, VDrab,
                                              p.von, p.bis))
            return true;
    // The limits are exclusive: with a limit of 10, the message speaks of more than 10. The
    // numbers fill %3 to %5 in the order of the arg calls.
    Dialogs::msgBox(QStringLiteral("Keiner der ausgewählten Schüler hat vom %1 bis %2 mehr als %3 "
                                   "Fehlstunden, mehr als %4 unentschuldigte Stunden oder mehr als "
                                   "%5 Verspätungen.")
                        .arg(p.von, p.bis)
                        .arg(FDrab)
                        .arg(UDrab)
                        .arg(VDrab),
                    QStringLiteral("Es wurde kein Brief erstellt."));
    return false;
}

void FehlzeitenDrucken::AutoButton3_Action()
{
    // The checks go from cheap to costly; the database is asked last, once the input is known to
    // be usable.
    if (ui.dru[0]->Value()) {
        if (!SchVorwahl() || !prepareRun())
            return;
        const auto p = periodValid(QStringLiteral("Bitte den Zeitbereich des Reports eingrenzen."));
        if (!p || !lettersToMake(*p))
            return;
        // p is captured by value, because the preview does not wait and may draw after this method
        // has returned, when a reference to the local would be gone.
        Drucken::VorschauOhneWarten([this, p](PageSurface& g) { Mitteilungen(g, p->von, p->bis); },
                                    1.75, this, Drucken::Lage::Eingestellt, Drucken::pdfOrdner(m_shown));
    } else if (ui.dru[1]->Value()) {
        const auto p = periodValid(QStringLiteral("Bitte den Zeitbereich der Übersicht eingrenzen."));
        if (!p)
            return;
        // the form is laid out across the sheet
        Drucken::VorschauOhneWarten([this, p](PageSurface& g) { Formular(g, p->von, p->bis); },
                                    1.75, this, Drucken::Lage::Quer, Drucken::pdfOrdner(m_shown));
    }
}

// Runs the same checks in the same order as the preview in AutoButton3_Action, so both accept the
// same input; a change to one belongs in the other as well.
void FehlzeitenDrucken::AutoButton2_Action()
{
    if (ui.dru[0]->Value()) {
        if (!SchVorwahl() || !prepareRun())
            return;
        const auto p = periodValid(QStringLiteral("Bitte den Zeitbereich des Reports eingrenzen."));
        if (!p || !lettersToMake(*p))
            return;
        Drucken::Ausdruck([this, p](PageSurface& g) { Mitteilungen(g, p->von, p->bis); },
                          Drucken::Lage::Eingestellt, Drucken::pdfOrdner(m_shown));
    } else if (ui.dru[1]->Value()) {
        const auto p = periodValid(QStringLiteral("Bitte den Zeitbereich der Übersicht eingrenzen."));
        if (!p)
            return;
        // Landscape as in the preview, so that paper and screen show the same layout.
        Drucken::Ausdruck([this, p](PageSurface& g) { Formular(g, p->von, p->bis); },
                          Drucken::Lage::Quer, Drucken::pdfOrdner(m_shown));
    }
}

void FehlzeitenDrucken::AutoButton4_Action() { Druckeinstellung::showOrFocus(); }

// close() leads through closeEvent, so the button and the window frame end the window in the same
// way.
void FehlzeitenDrucken::Ausgang11_Action() { close(); }

void FehlzeitenDrucken::closeEvent(QCloseEvent* e)
{
    // The shared connection stays open for the other absence windows.
    App::closeIf(e, QStringLiteral("FehlzeitenDrucken"), [] { return true; });
}
