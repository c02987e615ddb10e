// The written-Abitur window: opening, closing, buttons, the task choice and the grade table.
#include "exams/NotenschrAbitur.h"

#include "app/App.h"
#include "app/WindowClose.h"
#include "exams/ExamForm.h"
#include "exams/ExamSave.h"
#include "exams/ExamWindow.h"

#include "controls/AutoButton.h"
#include "app/FileTypes.h"
#include "app/WindowHelpers.h"
#include "controls/InfoWindow.h"
#include "controls/ListBoxHeader.h"
#include "controls/ToggleSwitch.h"
#include "core/ExamList.h"
#include "core/ValueKinds.h"
#include "core/globalsModule.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/EdgeLocks.h"
#include "platform/TextFuncs.h"
#include "platform/WindowRegistry.h"
#include "printing/Druckeinstellung.h"

#include <QScopeGuard>

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace gm = globalsModule;

namespace
{

// The piece is read as UTF-8 and compared without regard to case, so "Deu" also matches a task or
// subject written "DEUTSCH".
bool startsWith(const QString& text, const char* piece)
{
    return text.startsWith(QString::fromUtf8(piece), Qt::CaseInsensitive);
}

// Tasks in these languages carry no spelling deduction.
bool languageTask(const QString& task)
{
    // The first three characters decide, so "Englisch" and "Eng eA" count alike. "Tür" has to pass
    // through fromUtf8 below, as its ü takes two bytes in the source but one character in the
    // QString.
    static const char* codes[] = { "Deu", "Eng", "Fra", "Spa", "Rus", "Pol", "Chi", "Tür" };
    const QString s = task.left(3);
    for (const char* c : codes)
        if (tk::SameText(s, QString::fromUtf8(c)))
            return true;
    return false;
}

// Marks a scheme hands out to its groups before the last one takes the rest.
int schemeMarks(const QString& s)
{
    // d takes positions counted from 1 and gives 0 for a position past the end or one that holds
    // no digit, so the sums below need no length checks of their own.
    auto d = [&s](int pos) { return pos <= s.size() && s[pos - 1].isDigit() ? s[pos - 1].digitValue() : 0; };
    if (s.size() <= 1)
        return 0;
    // Two groups without brackets, such as "2+3": the first takes 2 marks and the second is left
    // the rest, so the result is 2.
    if (s.size() == 3 && s[1] == u'+')
        return d(1);
    // Traced for "1+(2+1)": position 1 holds 1 and position 4 holds 2, which gives 3; the last
    // group is not counted.
    if (s[0] != u'(')
        return d(1) + d(4);
    // Traced for "(2+1)+3": positions 2 and 4 give 2 + 1 = 3. With a bracket at the end, as in
    // "(2+1)+(3+1)", position 8 adds the first group of the second bracket, which gives 6.
    if (!s.endsWith(u')'))
        return d(2) + d(4);
    return d(2) + d(4) + d(8);
}

// The task fits the grade table: sub-task columns for each examiner and the scheme's groups.
bool passt(const AbiturAufgabe& a)
{
    // Both limits lead to the same width in SchemaEintragen: 8 sub-tasks in points need 2 * 8 + 7
    // = 23 columns, and 7 in units need 2 * 7 + 9 = 23, because units bring two sum columns along.
    const int most = a.notenModus() ? 8 : 7;
    // The scheme may hand out at most as many marks as there are sub-tasks. "(2+1)+3" hands out 3
    // before its last group, so a task with 2 sub-tasks is refused.
    return a.spalten >= 1 && a.spalten <= most && schemeMarks(a.schema) <= a.spalten;
}

} // namespace

void registerWindow_NotenschrAbitur()
{
    registerListWindow<NotenschrAbitur>(QStringLiteral("NotenschrAbitur"));
}

void AbiturGrid::setAbzug(int row, int points)
{
    // The deduction lives as a tag on the name cell, not as text, so it does not show up in what
    // tabelle() copies. The repaint is needed because the tag decides the colour and font of the
    // name.
    setCellTag(row, 0, points);
    viewport()->update();
}

// Returns true when the text has been drawn here and false to leave the cell to the grid. The name
// shows the deduction stored by setAbzug: 0 plain black, 1 green italic, 2 red bold.
bool AbiturGrid::CellTextPaint(QPainter& p, int row, int col, const QRect& r)
{
    if (cellType(row, col) == TypeCheckbox)
        return false; // the grid draws the box
    QFont f = font();
    QColor c = Qt::black;
    if (col == 0) {
        const int a = abzug(row);
        f.setBold(a == 2);
        f.setItalic(a == 1);
        c = a == 2 ? QColor(255, 0, 0) : a == 1 ? QColor(0, 255, 0) : QColor(Qt::black);
    }
    p.setPen(c);
    p.setFont(f);
    // The 6 taken off the width are the 3 pixels of margin on the left and right, so a long text
    // is shortened to exactly the space it is drawn in.
    p.drawText(r.adjusted(3, 0, -3, 0), Qt::AlignLeft | Qt::AlignVCenter,
        p.fontMetrics().elidedText(Cell(row, col), Qt::ElideRight, r.width() - 6));
    return true;
}

NotenschrAbitur::NotenschrAbitur(const QString& liste)
    : QWidget(nullptr)
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Noteneingabe schriftliches Abitur - Tipp: Bewegen Sie sich mit "
                                  "den Pfeiltasten im der Liste"));
    resize(NotenschrAbiturUi::Width, NotenschrAbiturUi::Height);
    ui.setupUi(this);
    // the locks keep the distances of the form as created
    EdgeLocks::apply(this);
    setMinimumSize(0, 0);
    // The height can't grow past that of the form, while the width may; resizeEvent then attaches
    // the header to the grid again.
    setMaximumSize(32000, NotenschrAbiturUi::Height);

    ui.Listb->handTo(this);
    connect(ui.Berechne, &QPushButton::clicked, this, [this] { Berechne_Action(); });
    connect(ui.Berechne1, &QPushButton::clicked, this, [this] { Berechne1_Action(); });
    connect(ui.Uebertragen, &QPushButton::clicked, this, [this] { Uebertragen_Action(); });
    connect(ui.Ausgang1, &AutoButton::Action, this, [this] { Ausgang1_Action(); });
    connect(ui.Import, &AutoButton::Action, this, [this] { Import_Action(); });
    connect(ui.exportButton, &AutoButton::Action, this, [this] { export_Action(); });
    connect(ui.AutoButton3, &AutoButton::Action, this, [this] { AutoButton3_Action(); });
    connect(ui.AutoButton4, &AutoButton::Action, this, [this] { AutoButton4_Action(); });
    connect(ui.InfoKomp, &AutoButton::Action, this, [this] { InfoKomp_Action(); });
    connect(ui.InfoKomp11, &AutoButton::Action, this, [this] { InfoKomp11_Action(); });
    connect(ui.InfoKomp1, &AutoButton::Action, this, [this] { InfoKomp1_Action(); });
    connect(ui.InfoKomp12, &AutoButton::Action, this, [this] { InfoKomp12_Action(); });
    connect(ui.verschlu, &QCheckBox::toggled, this, [this] { verschlu_Action(); });
    connect(ui.PopupMenu3, &QComboBox::currentIndexChanged, this, [this](int chosen) {
        // a value still open is ended through its cell's check under the task it was typed
        // for; a refused one is named and that task stays chosen
        if (chosen != m_aufgabeGezeigt) {
            // The combo box has already switched when this runs, so the old task is put back
            // first: the cell check judges an open value by the chosen task. The blocker keeps
            // both index changes from entering this handler again, and it is gone before
            // PopupMenu3_Change runs once for the new task.
            const QSignalBlocker block(ui.PopupMenu3);
            ui.PopupMenu3->setCurrentIndex(m_aufgabeGezeigt);
            if (!App::endEdits({ ui.Listb }))
                return;
            ui.PopupMenu3->setCurrentIndex(chosen);
        }
        PopupMenu3_Change();
    });
    ui.StaticText232->installEventFilter(this);

    connect(ui.AutoButton1, &AutoButton::Action, this, [this] { AutoButton1_Action(); });
    connect(ui.AutoButton2, &AutoButton::Action, this, [this] { AutoButton2_Action(); });
    ui.Teilaufg->Initialize(12, QString(), false, Qt::black, Qt::black);

    // The columns have to be set up before Event_Open, which lays them out anew for the first task
    // and may read a list into them.
    Listb_Open();
    // This setting lasts only if Event_Open returns at once for lack of a folder; otherwise the
    // task choice made there decides whether the button shows.
    ui.Berechne->setVisible(!aufgabeText().isEmpty());
    Event_Open(liste);
}

NotenschrAbitur::~NotenschrAbitur()
{
    // The widgets go after this window's own members: an edit still open then ends, and its end
    // must not reach them.
    if (ui.Listb)
        ui.Listb->onEditorClosed = nullptr;
}

QString NotenschrAbitur::aufgabeText() const
{
    return ui.PopupMenu3->currentText();
}

// Gives the chosen task, or null when none is chosen or it was refused. m_aufgabeOk must be tested
// as well as the number, because a refused choice leaves z.AufgabeNr at the earlier task. Tasks
// count from 1. The pointer leads into z.aufgaben, so don't keep it across a new reading of the
// tasks.
const AbiturAufgabe* NotenschrAbitur::gewaehlt() const
{
    if (!m_aufgabeOk || z.AufgabeNr <= 0 || z.AufgabeNr > z.aufgaben.anzahl())
        return nullptr;
    return &z.aufgaben.aufgaben[z.AufgabeNr];
}

// ---- layout ---------------------------------------------------------------------------------

void NotenschrAbitur::setShownColumns(int n)
{
    // n counts columns from the left. With n = 13, columns 0 to 12 show, the rest up to the task
    // column get width 0 and are hidden, and the task column stays. m_shown is kept because the
    // arrow keys in Listb_CellKeyDown must stop at the same edge.
    m_shown = n;
    QStringList widths { QStringLiteral("175"), QStringLiteral("22") };
    // the pupil's task is always shown: it is what the save writes
    for (int c = 2; c < ColAufg; ++c)
        widths << (c < n ? QStringLiteral("*") : QStringLiteral("0"));
    widths << QStringLiteral("150");
    for (int c = 0; c < Columns; ++c)
        ui.Listb->setColumnHidden(c, c >= n && c != ColAufg);
    ui.Listb->setColumnWidths(widths.join(QLatin1Char(',')));
    // The header is attached again after the widths change, so that its captions stand over the
    // new columns.
    ui.ListBoxHeader2->Attach_to_Listbox(ui.Listb);
}

void NotenschrAbitur::Listb_Open()
{
    // the pupil's task follows the ticks
    for (int c = 0; c < Columns; ++c)
        ui.Listb->setColumnType(c, c >= 2 && c < ColAufg ? Grid::TypeEditable : Grid::TypeNormal);
    ui.Listb->setColumnType(1, Grid::TypeCheckbox);
    ui.ListBoxHeader2->Attach_to_Listbox(ui.Listb);
    for (int c = 0; c < 7; ++c)
        ui.ListBoxHeader2->Add_Header(QStringLiteral(" "));
    setShownColumns(Columns);
}

// ---- opening and closing ------------------------------------------------------------------

void NotenschrAbitur::Event_Open(const QString& liste)
{
    // Without a known folder nothing is read and the window stays with the empty layout from
    // Listb_Open; gm::start keeps its value too.
    if (!ExamWindow::folderKnown(gm::PfadAbitur))
        return;
    ui.Import->setEnabled(true);
    ui.Berechne->hide();
    setSaved(true);
    // The tasks come before the list. No subject is known yet at this point, so the choice of the
    // first task raises no message about a wrong subject.
    AufgabenListe();
    // While gm::start is set, no list is asked for or read. The flag is cleared further down, so
    // the next window opened does so.
    if (!gm::start) {
        const ExamWindow::Choice list = ExamWindow::listToOpen(liste,
            QStringLiteral("Wählen Sie eine Prüfungs-Kursliste"), gm::PfadAbitur);
        // a list handed over is read whatever course is loaded (what it cannot read it says)
        if (list.handedOver) {
            if (!list.file.isEmpty())
                Datenlesen(list.file);
        } else if (!list.file.isEmpty() && !Datenlesen(list.file)) {
            Dialogs::msgBox(QStringLiteral("Fehler ???"));
        }
    }
    // Choosing a task may have shown this button during the steps above, so it is hidden last; a
    // later choice of a fitting task can bring it back.
    ui.InfoKomp12->hide();
    gm::start = false;
    WindowHelpers::WindowToCenter(this);
}

void NotenschrAbitur::Ausgang1_Action()
{
    // the close question and the save happen in closeEvent, for the close box as well
    close();
}

void NotenschrAbitur::closeEvent(QCloseEvent* e)
{
    // at a quit the question names the window by its list
    setWindowFilePath(m_pfad);
    ExamWindow::closeIf(
        e, QStringLiteral("NotenschrAbitur"), ui.Listb, [this] { return sicher(); },
        [this] { return Sichern(); }, [this] { return ungesichert(); });
}

// Compares nothing itself: it hands over the state kept in m_stand together with the present one
// and the field names, and the shared exam code names what differs.
QStringList NotenschrAbitur::ungesichert() const
{
    return ExamWindow::ungesichert(m_stand, stand(), AbiturListe::felder(), stamp());
}

void NotenschrAbitur::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (ui.ListBoxHeader2)
        ui.ListBoxHeader2->Attach_to_Listbox(ui.Listb);
}

bool NotenschrAbitur::eventFilter(QObject* o, QEvent* e)
{
    // The key is offered to the caption's check box first, and the event then takes its normal way
    // through the base class whatever came of it.
    ExamForm::captionKey(o, e, ui.StaticText232, ui.verschlu);
    return QWidget::eventFilter(o, e);
}

// ---- buttons ------------------------------------------------------------------------------

void NotenschrAbitur::Import_Action()
{
    LadeListe();
}
void NotenschrAbitur::export_Action()
{
    Sichern();
}
void NotenschrAbitur::verschlu_Action()
{
    m_saved = false; // the save writes the other form; ticked back, what it read
}
void NotenschrAbitur::AutoButton3_Action()
{
    Druckeinstellung::toggle();
}

// Ticks the pupils who have neither a tick nor a task, so a pupil who names another task is left
// alone. The names of those who thereby got the chosen task are collected for the question.
void NotenschrAbitur::AutoButton4_Action()
{
    // An open edit is ended first, so that the cells hold what was typed before a possible save.
    ui.Listb->commitEdit();
    QStringList assigned; // pupils whose task field now holds the chosen task
    for (int r = 0; r < ui.Listb->RowCount(); ++r)
        if (!ui.Listb->CellCheck(r, ColA) && ui.Listb->Cell(r, ColAufg).isEmpty()) {
            ui.Listb->setCellCheck(r, ColA, true);
            // aufgabeFuerHaken gives false when no task is chosen. The tick is set all the same,
            // but the pupil is not listed.
            if (aufgabeFuerHaken(r, true))
                assigned << ui.Listb->Cell(r, ColName);
        }
    ui.Listb->viewport()->update();
    // without a chosen task the ticks change nothing a save writes: nothing to ask
    if (assigned.isEmpty())
        return;
    m_saved = false; // the ticks decide the task fields the next save writes
    const QString a = Dialogs::ask(QStringLiteral("Sollen die Zuordnungen sofort gesichert werden?"),
        QStringLiteral("Der Aufgabe „%1“ neu zugeordnet: %2.")
            .arg(aufgabeText(), assigned.join(QStringLiteral(", "))),
        { QStringLiteral("Nein, weiter"), QStringLiteral("Sichern") }, 0, 1);
    // Any other answer leaves the ticks and tasks in place as unsaved changes.
    if (a == QLatin1String("Sichern"))
        Sichern();
}

void NotenschrAbitur::InfoKomp_Action()
{
    InfoWindow::showText(QStringLiteral(
        "\nWenn bei Referent und Korreferent das selbe Endergebnis eingetragen ist, werden die "
        "Teilergebnisse des Referenten in die Spalten des Korreferenten übertragen.\nIn Deutsch "
        "und Mathematik wird außerdem das Ergebnis von Referent und Korreferent vorne in die "
        "jeweilige Hauptergebnisspalte übertragen."));
}

void NotenschrAbitur::InfoKomp11_Action()
{
    InfoWindow::showText(QStringLiteral(
        "\nWenn für die Abituraufgabe ein festes Bewertungsschema mit den Gewichtungen der "
        "Teilaufgaben vorliegt, kann damit die Endpunktzahl für die Aufgabe berechnet werden. Für "
        "viele zentrale Fächer ist ein Bewertungsschema von der Behörde festgelegt, (zu finden im "
        "Download).\nStehen in einem Fach mehrere Aufgaben zur Wahl, dann kennzeichnen Sie bitte "
        "die Schüler in der Spalte 'A', die eine bestimmte Aufgabe behandelt haben.\nIn Deutsch "
        "und Mathematik tragen Sie bitte nur die Endergebnisse in der zur Aufgabe gehörigen "
        "Spalten ein. Mit 'Noten übertragen' können Sie in Deutsch das Ergebnis vorne in die "
        "Hauptergebnisspalten übernehmen.\n\nSie können die Datei 'Abituraufgaben ")
        + QString::number(Clock::today().year())
        + QStringLiteral("' mit den Bewertungen auch mit eigenen Schemata für weitere Fächer "
                         "ergänzen, um so eine gleiche Bewertung aller Schüler im Fach zu "
                         "erreichen."));
}

void NotenschrAbitur::InfoKomp1_Action()
{
    InfoWindow::showText(QStringLiteral(
        "\nDas Programm macht nur einen rechnerischen Notenvorschlag. Bitte beachten Sie bei der "
        "Bestimmung der Endnote auch die Ausführungen in den Abiturrichtlinien."));
}

void NotenschrAbitur::InfoKomp12_Action()
{
    InfoWindow::showText(QStringLiteral(
        "\nWenn im Kurs mehrere Aufgaben zur Wahl stehen, wird beim Schüler die bearbeitete "
        "Aufgabe angegeben.\nIm Protokoll mit den Teilaufgaben steht jede Aufgabe auf einem "
        "eigenen Blatt, mit ihren Teilaufgaben und ihrer Gewichtung und den Schülern, die sie "
        "bearbeitet haben."));
}

// ---- the task file and the task choice ----------------------------------------------------

void NotenschrAbitur::AufgabenListe()
{
    QString message;
    // The year is the current one, the same that InfoKomp11_Action puts into the file name it
    // tells the user.
    z.aufgaben.lies(gm::PfadAbitur, Clock::today().year(), &message);
    if (!message.isEmpty())
        Dialogs::msgBox(message); // without tasks, or with the tasks read as Latin 1
    {
        // Clearing and filling the box would each report an index change and run the handler on a
        // half-filled list. With signals blocked the change is handled once, by the call below.
        const QSignalBlocker block(ui.PopupMenu3);
        ui.PopupMenu3->clear();
        ui.PopupMenu3->addItems(z.aufgaben.namen());
        ui.PopupMenu3->setCurrentIndex(0);
    }
    PopupMenu3_Change();
}

// Runs for each task choice, by the user or after the tasks are read. It checks the task against
// the list's subject and the size of the table, then either lays the table out through
// SchemaEintragen or falls back to the seven fixed columns.
void NotenschrAbitur::PopupMenu3_Change()
{
    // Remembered so that the combo box handler can return to this task if an open value is
    // refused.
    m_aufgabeGezeigt = ui.PopupMenu3->currentIndex();
    const QString task = aufgabeText();
    const QString fachname = z.liste.kopf[1];
    const QString kurz = z.liste.fachKurz();
    // The word looked for in the task name is normally the subject itself, but for some subjects
    // the short form used in task names: a list with the code "Spn" wants a task containing
    // "Span.".
    QString word = fachname;
    if (startsWith(fachname, "Politik"))
        word = QStringLiteral("PGW");
    else if (tk::SameText(kurz, QStringLiteral("Spn")))
        word = QStringLiteral("Span.");
    else if (tk::SameText(kurz, QStringLiteral("Frn")))
        word = QStringLiteral("Franz.");
    // Cleared for each choice so that a task does not inherit it from the one before. It decides
    // whether bewerte takes the sum of units out of 120 or out of 100.
    z.eA = false;
    // before a list is read the word is empty: nothing to compare with
    if (!task.isEmpty() && !word.isEmpty() && !task.contains(word, Qt::CaseInsensitive))
        Dialogs::msgBox(QStringLiteral("Die Liste ist nicht für das Fach vorgesehen."));
    if (task.contains(QStringLiteral("eA"), Qt::CaseInsensitive))
        z.eA = true;

    // False until the task has passed the check, as gewaehlt, the ticks and the layout below go by
    // it.
    m_aufgabeOk = false;
    const int k = aufgabeIndex(task);
    if (!task.isEmpty() && k > 0) {
        const AbiturAufgabe& a = z.aufgaben.aufgaben[k];
        const int most = a.notenModus() ? 8 : 7;
        if (!passt(a)) {
            // refused: laid out as with no task, so nothing lands in the task column
            Dialogs::msgBox(QStringLiteral("Die Aufgabe \"%1\" passt nicht in die Tabelle: sie hat "
                                           "%2 Teilaufgaben (mindestens 1, höchstens %3) oder ein "
                                           "Schema mit mehr Teilaufgaben.")
                                .arg(task)
                                .arg(a.spalten)
                                .arg(most));
        } else {
            m_aufgabeOk = true;
        }
    }
    if (m_aufgabeOk) {
        ui.TextProtokoll->show();
        ui.Teilaufg->show();
        ui.TextTeilaufg->show();
        SchemaEintragen();
        // a Deutsch task has no weights to compute with
        ui.Berechne->setVisible(!startsWith(task, "Deutsch"));
        if (!startsWith(fachname, "Deu"))
            ui.InfoKomp12->show();
        ui.TextAbzug->setVisible(!languageTask(task));
    } else {
        ui.InfoKomp12->hide();
        ui.TextProtokoll->hide();
        ui.Teilaufg->hide();
        ui.TextTeilaufg->hide();
        ui.Berechne->hide();
        // Columns 0 to 6 are left: name, tick and the results. SchemaEintragen does not run here,
        // so z.AufgabeNr still holds the earlier task.
        setShownColumns(7);
        ui.ListBoxHeader2->Remove_Header(0);
        z.Notenpunkte = true;
    }
    ui.Listb->viewport()->update();
}

// Gives the task's number counted from 1, or -1 if no task has that name; callers test for greater
// than 0.
int NotenschrAbitur::aufgabeIndex(const QString& name) const
{
    // of equal names the last one
    int found = -1;
    for (int i = 1; i <= z.aufgaben.anzahl(); ++i)
        if (tk::SameText(z.aufgaben.aufgaben[i].name, name))
            found = i;
    return found;
}

// Gives a flat list with two captions per heading, one over each examiner's column, so the order
// has to match the column pairs from column 7 on. Tasks marked in units get two more for the sums.
QStringList NotenschrAbitur::captions(const AbiturAufgabe& a, const QString& task)
{
    const bool split = startsWith(task, "Mathem") || startsWith(task, "Deutsch");
    const QStringList& headings = a.ueberschriften;
    QStringList c;
    // a single heading gets no captions
    if (headings.size() >= 2) {
        for (int j = 0; j < headings.size(); ++j) {
            const QString& t = headings[j];
            const bool last = j == headings.size() - 1;
            if (t.endsWith(QStringLiteral("))"))) {
                // The closing bracket moves over to the second column, followed by a plus if more
                // headings come. The headings "a)" and "b)" become "a", "   ) +", "b", "   )".
                c << t.left(t.size() - 2)
                  << (last ? QStringLiteral("   ))") : QStringLiteral("   )) +"));
            } else if (t.endsWith(QLatin1Char(')'))) {
                c << t.left(t.size() - 1)
                  << (last ? QStringLiteral("   )") : QStringLiteral("   ) +"));
            } else if (split) {
                // In Mathematik and Deutsch the heading is spread over its two columns at the
                // first blank: "I Analysis" gives "I" and "Analysis". Without a blank the first
                // column stays empty and the text goes over the second.
                const qsizetype blank = t.indexOf(QLatin1Char(' '));
                if (blank < 0)
                    c << QString() << t;
                else
                    c << t.left(blank) << t.mid(blank + 1);
            } else {
                c << t << QStringLiteral(" ");
            }
        }
    }
    if (!a.notenModus())
        c << QStringLiteral("Summe") << QStringLiteral("Summe");
    return c;
}

void NotenschrAbitur::SchemaEintragen()
{
    const QString task = aufgabeText();
    const int found = aufgabeIndex(task);
    if (found > 0)
        z.AufgabeNr = found;
    // If the name was not found, the earlier number is kept while it still fits the tasks.
    // Otherwise it falls to 0, the entry in front of the first task.
    if (z.AufgabeNr < 0 || z.AufgabeNr > z.aufgaben.anzahl())
        z.AufgabeNr = 0;
    const AbiturAufgabe& a = z.aufgaben.aufgaben[z.AufgabeNr];
    z.Notenpunkte = a.notenModus();
    const int n = a.spalten;
    // Seven fixed columns come first, then a pair per sub-task, then in units mode the two sums.
    // With 3 sub-tasks in units that is 15 columns: 7 to 12 for the sub-tasks, 13 and 14 for the
    // sums.
    if (found > 0)
        setShownColumns(z.Notenpunkte ? 2 * n + 7 : 2 * n + 9);
    ui.Uebertragen->setText(
        z.Notenpunkte ? QStringLiteral("Noten übertragen") : QStringLiteral("Punkte übertragen"));
    ListBoxHeader1* h = ui.ListBoxHeader2;
    h->Remove_Header(0);
    // Seven blanks stand over the fixed columns, so that the first caption falls on the first
    // sub-task column.
    for (int c = 0; c < 7; ++c)
        h->Add_Header(QStringLiteral(" "));
    for (const QString& c : captions(a, task))
        h->Add_Header(c);
    // a list read keeps its pupils' tasks: only a task chosen gives one to those naming none
    hakenFuerAufgabe(!m_liestListe && (startsWith(task, "Mathem") || startsWith(task, "Deutsch")));
    // The weights of the earlier task go first, so a Deutsch task, which reads none, does not keep
    // them. An error in the weights is told but leaves the task chosen.
    z.Gew = {};
    if (!startsWith(task, "Deutsch")) {
        const QString error = AbiturRules::LeseGewichte(a.gewicht1, a.gewicht2, a.gewicht3, z.Gew);
        if (!error.isEmpty())
            Dialogs::msgBox(error);
    }
}

QString NotenschrAbitur::aufgabeGelesen(int row) const
{
    // The row's tag is the pupil's index in the list read, so the lookup does not depend on the
    // row number. An index outside the list gives an empty task.
    const int i = ui.Listb->RowTag(row).toInt();
    return i >= 0 && i < z.liste.schueler.size() ? z.liste.schueler[i].aufgabe() : QString();
}

// Makes the task cell follow a tick and returns whether its text changed. Take a pupil read with
// task A while B is chosen: ticking writes B and remembers A, and unticking brings A back. A pupil
// read with B itself has nothing earlier, so unticking empties the cell.
bool NotenschrAbitur::aufgabeFuerHaken(int row, bool tick)
{
    // the task field follows the tick only while a task is chosen
    if (!m_aufgabeOk)
        return false;
    AbiturGrid* g = ui.Listb;
    const QString task = aufgabeText();
    const QString now = g->Cell(row, ColAufg);
    QString then = now;
    if (tick) {
        // Ticking replaces whatever task stood there, while unticking touches the cell only if it
        // names the chosen task.
        then = task;
    } else if (tk::SameText(now, task)) {
        // take removes the remembered task, so it serves a single untick. Without one, the task
        // from the list read counts.
        const QString before = m_vorHaken.contains(row) ? m_vorHaken.take(row) : aufgabeGelesen(row);
        then = tk::SameText(before, task) ? QString() : before;
    }
    if (then == now)
        return false;
    // Stored only after the text was found to change: ticking a pupil who already has this task
    // must not overwrite the remembered one.
    if (tick)
        m_vorHaken.insert(row, now);
    g->setCell(row, ColAufg, then);
    return true;
}

// Sets the whole tick column anew for the chosen task: a tick goes to pupils who name it and, with
// alle, to those who name none. Under a refused task the condition gives no ticks.
void NotenschrAbitur::hakenFuerAufgabe(bool alle)
{
    AbiturGrid* g = ui.Listb;
    const QString task = aufgabeText();
    bool filled = false;
    for (int r = 0; r < g->RowCount(); ++r) {
        // a task a tick gave stays the pupil's when another task is chosen: the all-tick takes
        // only pupils who still name none
        const QString has = g->Cell(r, ColAufg);
        const bool tick = m_aufgabeOk && (tk::SameText(has, task) || (alle && has.isEmpty()));
        g->setCellCheck(r, ColA, tick);
        if (tick && aufgabeFuerHaken(r, true))
            filled = filled || has.isEmpty();
    }
    // the save writes the task the column now shows
    if (filled)
        m_saved = false;
    g->viewport()->update();
}

// ---- computing ----------------------------------------------------------------------------

AbiturRules::Tabelle NotenschrAbitur::tabelle() const
{
    // The rules work on this copy of the cell texts, so the grid does not change until zurueck
    // writes the results back.
    AbiturRules::Tabelle t;
    for (int r = 0; r < ui.Listb->RowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < Columns; ++c)
            row << ui.Listb->Cell(r, c);
        t.addRow(row);
    }
    return t;
}

bool NotenschrAbitur::zurueck(const AbiturRules::Tabelle& t)
{
    // Starts at column 2: names and ticks are not results and stay as they are. Comparing before
    // writing lets the callers mark the list unsaved only after a real change.
    bool changed = false;
    for (int r = 0; r < t.cells.size(); ++r)
        for (int c = 2; c < Columns; ++c)
            if (ui.Listb->Cell(r, c) != t.cell(r, c)) {
                ui.Listb->setCell(r, c, t.cell(r, c));
                changed = true;
            }
    ui.Listb->viewport()->update();
    return changed;
}

void NotenschrAbitur::Berechne1_Action()
{
    ui.Listb->commitEdit();
    AbiturRules::Tabelle t = tabelle();
    const QStringList messages = AbiturRules::kombiniere(t);
    // unsaved only when a cell changed
    if (zurueck(t))
        m_saved = false;
    // The messages come after the cells are written, so the user sees the results they speak of.
    for (const QString& m : messages)
        Dialogs::msgBox(m);
}

// Finds the task a row is judged by: the pupil's own if it is known and fits the table, otherwise
// the chosen one, otherwise none. With task 2 chosen, a pupil naming task 5 is checked against the
// sub-tasks and weights of 5. The result holds copies, so it stands apart from z.Gew and z.eA.
ZeilenAufgabe NotenschrAbitur::aufgabeVon(int row) const
{
    ZeilenAufgabe t;
    const QString own = ui.Listb->Cell(row, ColAufg);
    int k = own.isEmpty() ? -1 : aufgabeIndex(own);
    if (k <= 0 || !passt(z.aufgaben.aufgaben[k]))
        k = gewaehlt() ? z.AufgabeNr : 0;
    if (k <= 0)
        return t;
    t.nr = k;
    t.aufgabe = z.aufgaben.aufgaben[k];
    t.eA = t.aufgabe.name.contains(QStringLiteral("eA"), Qt::CaseInsensitive);
    // the weights as far as they read: an error in them is told when the task is chosen
    if (!startsWith(t.aufgabe.name, "Deutsch"))
        AbiturRules::LeseGewichte(t.aufgabe.gewicht1, t.aufgabe.gewicht2, t.aufgabe.gewicht3, t.gew);
    return t;
}

void NotenschrAbitur::Uebertragen_Action()
{
    ui.Listb->commitEdit();
    AbiturRules::Tabelle t = tabelle();
    QVector<ZeilenAufgabe> tasks;
    // One entry per row, in row order, because the two callbacks below look their task up by row
    // number.
    for (int r = 0; r < ui.Listb->RowCount(); ++r)
        tasks << aufgabeVon(r);
    const QStringList messages = AbiturRules::uebertrage(
        t, z.liste.fachKurz(),
        [&tasks](int row) {
            // A row without a task reports no sub-task columns, and sums are reported only for
            // tasks marked in units.
            const ZeilenAufgabe& a = tasks[row];
            return AbiturRules::Teilspalten { a.nr > 0 ? a.aufgabe.spalten : 0,
                a.nr > 0 && !a.aufgabe.notenModus() };
        },
        [&tasks](int row, int col, const QString& text) { return refused(tasks[row], col, text); });
    // The old texts of the cells about to change are gathered before zurueck overwrites them;
    // ergebnisseFolgen needs them to know which results they gave.
    QVector<QHash<int, QString>> vorher(t.cells.size());
    for (int r = 0; r < t.cells.size(); ++r)
        for (int c = 2; c < Columns; ++c)
            if (ui.Listb->Cell(r, c) != t.cell(r, c))
                vorher[r].insert(c, ui.Listb->Cell(r, c));
    if (zurueck(t))
        m_saved = false;
    // what the cells written anew gave before goes, as after an entry
    for (int r = 0; r < vorher.size(); ++r)
        if (!vorher[r].isEmpty())
            ergebnisseFolgen(r, vorher[r]);
    for (const QString& m : messages)
        Dialogs::msgBox(m);
}

// Works out the marking of one examiner, e = 0 for the first and 1 for the second. Three outcomes:
// gelesen with a result, leer when a points cell is empty, or neither when nothing was entered or
// a value is wrong. Cells come through zelle, so an earlier state of a row can be valued too.
// Mode, weights and eA come from z, so a must be the chosen task.
NotenschrAbitur::Bewertung NotenschrAbitur::bewerte(const AbiturAufgabe& a, int e,
    const std::function<QString(int col)>& zelle, const QString& name, bool melden) const
{
    Bewertung b;
    const int n = a.spalten;
    const QString who = e == 0 ? QStringLiteral("Erstkorrektur") : QStringLiteral("Zweitkorrektur");
    // an examiner without any sub-task result keeps the marking (typed, or read)
    bool any = false;
    // The examiners' columns alternate: sub-task 3 of the second examiner lies at ColSub + 2 * 2 +
    // 1 = ColSub + 5.
    for (int i = 1; i <= n && !any; ++i)
        any = !zelle(ColSub + 2 * (i - 1) + e).trimmed().isEmpty();
    if (!any)
        return b;
    AbiturRules::Noten note;
    note.clear();
    // Filled from index 1 to match the sub-task numbers; passt allows at most 8, so 11 places are
    // enough.
    QVector<int> marks(11);
    qint64 units = 0; // in thousandths: a sum on a threshold is that threshold
    for (int i = 1; i <= n; ++i) {
        const QString text = zelle(ColSub + 2 * (i - 1) + e);
        const QString where = QString::number(i) + QStringLiteral(" bei ") + name;
        if (z.Notenpunkte) {
            // In points each sub-task needs a value, so a single empty one ends the valuation, and
            // Berechne_Action then clears the marking.
            if (text.isEmpty()) {
                b.leer = true;
                return b;
            }
            const std::optional<int> v = ValueKinds::punkte(text);
            if (!v) {
                if (melden)
                    Dialogs::msgBox(who + QStringLiteral(": Note ") + where + QStringLiteral(" falsch."));
                return b;
            }
            marks[i] = *v;
        } else {
            // an empty cell counts no units; anything else is a number up to the maximum
            if (text.trimmed().isEmpty())
                continue;
            const std::optional<double> u = ValueKinds::zahl(text);
            // The maximum of sub-task i is its weight, the same figure refused checks an entry
            // against.
            const int most = z.Gew(1, 1, i);
            if (!u || *u < 0 || *u > most) {
                const QString why = !u ? QStringLiteral(" falsch.")
                    : *u < 0           ? QStringLiteral(" < 0")
                                       : QStringLiteral(" > ") + QString::number(most);
                if (melden)
                    Dialogs::msgBox(QStringLiteral("Fehler %1: BWE ").arg(who) + where + why);
                return b;
            }
            // Summing doubles could leave a total a hair below a threshold. As whole thousandths,
            // 33.3 + 33.3 + 33.4 is exactly 100000.
            units += std::llround(*u * 1000);
        }
    }
    b.gelesen = true;
    if (z.Notenpunkte) {
        AbiturRules::Noteberechnen1(a.schema, n, marks, note);
        b.note = QString::number(qint64(AbiturRules::BerechneNote(note, z.Gew)));
    } else {
        b.summe = AbiturRules::einheitenText(units);
        // The units are in thousandths, so the full 120 or 100 appear as 120000 or 100000: 60
        // units give a share of 0.5 with eA and 0.6 without. A negative result means no points and
        // leaves the marking empty.
        const int p = AbiturRules::HoleEndergMathe1(double(units) / (z.eA ? 120000.0 : 100000.0));
        b.note = p < 0 ? QString() : QString::number(p);
    }
    return b;
}

// Values both examiners' sub-tasks for each ticked pupil by the chosen task and writes the
// marking, in units mode the sum as well. Unticked rows are not touched.
void NotenschrAbitur::Berechne_Action()
{
    ui.Listb->commitEdit();
    AbiturGrid* g = ui.Listb;
    const AbiturAufgabe* a = gewaehlt();
    bool any = false;
    for (int r = 0; r < g->RowCount(); ++r)
        any = any || g->CellCheck(r, ColA);
    if (!any) {
        Dialogs::msgBox(
            QStringLiteral("Es sind keine Schüler für diese Aufgabe gekennzeichnet (Spalte 'A' )."));
        return;
    }
    if (!a)
        return;
    // The texts are kept so that the end can tell whether anything changed; computing the same
    // results again leaves the list saved.
    const QVector<QStringList> before = tabelle().cells;
    for (int r = 0; r < g->RowCount(); ++r) {
        if (!g->CellCheck(r, ColA))
            continue;
        for (int e = 0; e < 2; ++e) {
            const Bewertung b = bewerte(*a, e, [g, r](int c) { return g->Cell(r, c); }, g->Cell(r, ColName), true);
            // If a value is wrong, neither branch applies: bewerte has named the pupil and the old
            // marking stays.
            if (b.gelesen) {
                // In points mode summe stays null, as those tasks have no sum columns to write to.
                if (!b.summe.isNull())
                    g->setCell(r, 2 * a->spalten + 7 + e, b.summe);
                g->setCell(r, e == 0 ? ColRef : ColKorr, b.note);
            } else if (b.leer) {
                // an examiner who left a sub-task empty has no marking yet
                g->setCell(r, e == 0 ? ColRef : ColKorr, QString());
            }
        }
    }
    // unsaved only when a cell changed
    if (tabelle().cells != before)
        m_saved = false;
    g->viewport()->update();
}

// ---- the table ----------------------------------------------------------------------------

bool NotenschrAbitur::Listb_CellClick(int row, int col)
{
    AbiturGrid* g = ui.Listb;
    g->commitEdit();
    const QString task = aufgabeText();
    // unsaved by what the click changes: the deduction or the tick (and the task with it); a
    // click that opens a cell changes nothing yet
    if (col == ColName) {
        if (!languageTask(task)) {
            // Clicks on the name go round through 0, 1, 2 and back to 0; setAbzug repaints the
            // name in the new colour.
            g->setAbzug(row, (g->abzug(row) + 1) % 3);
            m_saved = false;
        }
    } else if (col == ColA) {
        // the grid flips the box after the click
        aufgabeFuerHaken(row, !g->CellCheck(row, ColA));
        m_saved = false;
    }
    return false;
}

bool NotenschrAbitur::Listb_CellKeyDown(int row, int col, int key)
{
    AbiturGrid* g = ui.Listb;
    // The target is limited to m_shown columns, so the keys do not lead into hidden ones.
    // Returning false leaves the key to the grid.
    const ExamGrid::Target to = g->keyTarget(row, col, key, m_shown);
    if (!to.moves())
        return false;
    if (to.col == ColA)
        g->commitEdit(); // the check-box cell has no editor
    else
        g->EditCell(to.row, to.col);
    return true;
}

void NotenschrAbitur::Listb_CellTextChange(int, int)
{
    m_saved = false;
}

void NotenschrAbitur::ergebnisseFolgen(int row, int col, const QString& before)
{
    ergebnisseFolgen(row, { { col, before } });
}

// Keeps computed results true to the entries behind them. It takes out a marking, sum, difference,
// flag or final points that the old entries gave and the new ones would not, and puts them back
// when the old entries return. vorher holds the earlier texts of the changed columns; the grid
// must already hold the new ones.
void NotenschrAbitur::ergebnisseFolgen(int row, const QHash<int, QString>& vorher)
{
    AbiturGrid* g = ui.Listb;
    QStringList vor, jetzt;
    // Two pictures of the row are built: jetzt as it stands, and vor with the earlier texts put in
    // for the changed columns.
    for (int c = 0; c < Columns; ++c) {
        jetzt << g->Cell(row, c);
        vor << vorher.value(c, jetzt.last());
    }
    QVector<Genommen>& genommen = m_genommen[row];
    // Empties a result cell but notes its text, the columns it came from and what these held
    // before, which is what the loop at the end needs to bring it back.
    auto nehmen = [&](int c, const QVector<int>& aus) {
        Genommen n { c, aus, {}, g->Cell(row, c) };
        for (int q : aus)
            n.werte << vor.value(q);
        genommen << n;
        g->setCell(row, c, QString());
        m_saved = false;
    };
    const AbiturAufgabe* a = gewaehlt();
    // Only a ticked row under a chosen task can hold results from Berechne_Action, so the sub-task
    // part is skipped otherwise.
    for (int e = 0; e < 2 && vor != jetzt && a && g->CellCheck(row, ColA); ++e) {
        // the marking and sum the examiner's sub-task results gave
        bool geaendert = false;
        for (int i = 0; i < a->spalten; ++i)
            geaendert = geaendert || vor[ColSub + 2 * i + e] != jetzt[ColSub + 2 * i + e];
        if (!geaendert)
            continue;
        QVector<int> aus;
        for (int i = 0; i < a->spalten; ++i)
            aus << ColSub + 2 * i + e;
        // Both states are valued without messages: the user only changed a cell and has not asked
        // for a computation.
        const Bewertung gab = bewerte(*a, e, [&vor](int c) { return vor.value(c); }, QString(), false);
        const Bewertung gibt = bewerte(*a, e, [&jetzt](int c) { return jetzt.value(c); }, QString(), false);
        const int note = e == 0 ? ColRef : ColKorr;
        const int summe = 2 * a->spalten + 7 + e;
        // Emptied only if the cell still shows what the old entries gave. If they added up to 40
        // and now to 45, a "40" goes, while a different figure typed in by hand stays.
        if (gab.gelesen && !gab.summe.isNull() && g->Cell(row, summe) == gab.summe && gibt.summe != gab.summe)
            nehmen(summe, aus);
        if (gab.gelesen && !gab.note.isEmpty() && g->Cell(row, note) == gab.note && gibt.note != gab.note) {
            nehmen(note, aus);
            // The cell is empty now, but the comparison below goes on with the marking the new
            // entries would give, so the combined results go only if that marking would change
            // them.
            jetzt[note] = gibt.note;
        }
    }
    if (vor[ColRef] != jetzt[ColRef] || vor[ColKorr] != jetzt[ColKorr]) {
        // the difference, flag and final points the two markings gave
        auto kombiniert = [](QStringList zeile) {
            // The three results are cleared first, so that kombiniere forms them from the two
            // markings alone and not from what already stands there.
            for (int c : { ColAbw, ColDritt, ColVorsitz })
                zeile[c] = QString();
            AbiturRules::Tabelle t;
            t.addRow(zeile);
            AbiturRules::kombiniere(t);
            return t.cells.first();
        };
        const QStringList gab = kombiniert(vor), gibt = kombiniert(jetzt);
        for (int c : { ColAbw, ColDritt, ColVorsitz })
            if (!gab.value(c).isEmpty() && g->Cell(row, c) == gab.value(c) && gibt.value(c) != gab.value(c))
                nehmen(c, { ColRef, ColKorr });
    }
    // entries typed back give back what they took, and what builds on it follows
    for (bool zurueck = true; zurueck;) {
        zurueck = false;
        for (qsizetype i = genommen.size() - 1; i >= 0; --i) {
            // A copy, since the entry is removed from the list before its text is used.
            const Genommen n = genommen.at(i);
            QStringList nun;
            for (int q : n.aus)
                nun << g->Cell(row, q);
            if (nun != n.werte)
                continue;
            genommen.remove(i);
            // A cell that has been filled since keeps its new content, and the remembered text is
            // dropped.
            if (!g->Cell(row, n.col).isEmpty())
                continue;
            g->setCell(row, n.col, n.text);
            m_saved = false;
            zurueck = true;
            break;
        }
    }
}

// Runs when an entry ends: it tidies the text, checks it against the row's task, and restores the
// old text if it is refused.
void NotenschrAbitur::Listb_CellLostFocus(int row, int col)
{
    AbiturGrid* g = ui.Listb;
    // what the entry changed takes the results it gave away (a refused entry gave nothing)
    const QString before = g->textBefore();
    // The guard runs on each way out below, when the cell has its final text. An emptied cell
    // therefore takes its results away too, and a refused one, being back at the old text, takes
    // none. The old text is copied into it early, before later steps can touch the edit.
    const auto folgen = qScopeGuard([this, row, col, before] { ergebnisseFolgen(row, col, before); });
    QString t = g->Cell(row, col);
    const QString clean = ExamList::field(t);
    if (clean != t) {
        t = clean;
        g->setCell(row, col, t);
    }
    if (t.isEmpty())
        return;
    // a refused entry gives the cell back what it held
    const ZeilenAufgabe a = aufgabeVon(row);
    const QString why = refused(a, col, t);
    // Null means accepted, so the test is on isNull; the reason goes into the message.
    if (!why.isNull()) {
        g->setCell(row, col, g->textBefore());
        Dialogs::msgBox(QStringLiteral("Ungültige Eingabe"),
            refusedEntry(g->Cell(row, ColName), spalte(a, col), t, why));
    }
    g->viewport()->update();
}

// Names a column for the message on a refused entry. With col = ColSub + 3 the number is 3 / 2 + 1
// = 2, hence "Teilaufgabe 2" and the heading. Columns past the row's sub-tasks are sums.
QString NotenschrAbitur::spalte(const ZeilenAufgabe& a, int col) const
{
    const QString heading = ui.Listb->heading(col);
    if (col < ColSub)
        return heading;
    const int n = a.nr > 0 ? a.aufgabe.spalten : 0;
    return (col < ColSub + 2 * n ? QStringLiteral("Teilaufgabe %1 ").arg((col - ColSub) / 2 + 1)
                                 : QStringLiteral("Summe "))
        + heading;
}

// Gives the reason an entry is not allowed, or a null string if it is. It goes by the task handed
// in and not by the chosen one, so rows with different tasks can be checked together, as
// Uebertragen_Action does.
QString NotenschrAbitur::refused(const ZeilenAufgabe& a, int col, const QString& t)
{
    if (t.isEmpty())
        return {};
    if (col == ColRef || col == ColKorr || col == ColVorsitz)
        return ValueKinds::punkte(t) ? QString() : QStringLiteral("Erlaubt sind 0 bis 15 Punkte.");
    // Without a task there are no maxima to check against, so sub-task entries pass; columns
    // before them not handled above pass too.
    if (a.nr <= 0 || col < ColSub)
        return {};
    const int n = a.aufgabe.spalten;
    const bool punkte = a.aufgabe.notenModus();
    if (col < ColSub + 2 * n) {
        // a sub-task: points 0 to 15, or units up to its maximum
        if (punkte)
            return ValueKinds::punkte(t) ? QString() : QStringLiteral("Erlaubt sind 0 bis 15 Punkte.");
        // Both columns of a pair lead to the same sub-task: ColSub + 4 and ColSub + 5 give 3,
        // whose weight is the maximum.
        const int most = a.gew(1, 1, (col - ColSub) / 2 + 1);
        const std::optional<double> u = ValueKinds::zahl(t);
        return u && *u >= 0 && *u <= most
            ? QString()
            : QStringLiteral("Erlaubt sind 0 bis %1 BWE.").arg(most);
    }
    if (!punkte && col < ColSub + 2 * n + 2) {
        // the sums of the units
        const int most = a.eA ? 120 : 100;
        const std::optional<double> u = ValueKinds::zahl(t);
        return u && *u >= 0 && *u <= most
            ? QString()
            : QStringLiteral("Erlaubt sind 0 bis %1 BWE.").arg(most);
    }
    return {};
}

bool NotenschrAbitur::Listb_CellBackgroundPaint(QPainter& p, int row, int col, const QRect& r)
{
    // For the sub-task columns and those after them the colour stays invalid, the state of a
    // default QColor, and paintBackground is called with it as it is.
    QColor colour;
    switch (col) {
    case 1: colour = QColor(232, 234, 236); break;
    case 2:
    case 3: colour = QColor(255, 255, 220); break;
    case 4:
    case 5: colour = Qt::white; break;
    case 6: colour = QColor(190, 252, 229); break;
    default: break;
    }
    ui.Listb->paintBackground(p, row, r, colour);
    return true;
}
