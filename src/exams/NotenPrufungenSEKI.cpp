// The SEK I examinations window: opening, closing, buttons, switch and the table's editing.
#include "exams/NotenPrufungenSEKI.h"

#include "app/App.h"
#include "app/WindowClose.h"
#include "exams/ExamForm.h"
#include "exams/ExamGrid.h"
#include "exams/ExamSave.h"
#include "exams/ExamWindow.h"

#include "controls/AutoButton.h"
#include "app/FileTypes.h"
#include "app/MenuBar1.h"
#include "app/WindowHelpers.h"
#include "controls/ListBoxHeader.h"
#include "controls/RemarkEditor.h"
#include "controls/ToggleSwitch.h"
#include "core/Errors.h"
#include "core/ExamList.h"
#include "core/Helpers.h"
#include "core/ValueKinds.h"
#include "core/globalsModule.h"
#include "platform/Dialogs.h"
#include "platform/EdgeLocks.h"
#include "platform/TextFuncs.h"
#include "platform/WindowRegistry.h"

#include <QCheckBox>
#include <QScopeGuard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace gm = globalsModule;

void registerWindow_NotenPrufungenSEKI()
{
    registerListWindow<NotenPrufungenSEKI>(QStringLiteral("NotenPrufungenSEKI"));
}

// The order matters: widgets exist only after setupUi, Listb_Open lays out the columns by the
// school form that ohneListe sets, and Event_Open reads a list into the finished grid, so it runs
// last.
NotenPrufungenSEKI::NotenPrufungenSEKI(const QString& liste)
    : QWidget(nullptr)
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Prüfungsergebnisse"));
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    auto* form = new QWidget(this);
    form->setObjectName(QStringLiteral("NotenPrufungenSEKIForm"));
    form->setGeometry(0, 0, NotenPrufungenSEKIUi::Width, NotenPrufungenSEKIUi::Height);
    ui.setupUi(form);
    EdgeLocks::apply(form);
    MenuBar1::instance().attach(this);
    // form->y() is read after the menu bar was attached, so the form keeps its full height below
    // whatever offset it has by then.
    resize(NotenPrufungenSEKIUi::Width, form->y() + NotenPrufungenSEKIUi::Height);

    ui.Listb->handTo(this);
    connect(ui.Ausg, &AutoButton::Action, this, [this] { Ausg_Action(); });
    connect(ui.BerechneG, &QPushButton::clicked, this, [this] { BerechneG_Action(); });
    connect(ui.AutoButton1, &AutoButton::Action, this, [this] { AutoButton1_Action(); });
    connect(ui.AutoButton2, &AutoButton::Action, this, [this] { AutoButton2_Action(); });
    connect(ui.Import, &AutoButton::Action, this, [this] { Import_Action(); });
    connect(ui.exportButton, &AutoButton::Action, this, [this] { export_Action(); });
    connect(ui.verschlu, &QCheckBox::toggled, this, [this] { verschlu_Action(); });
    ui.StaticText232->installEventFilter(this);
    connect(ui.StS, &ToggleSwitch::ValueChanged, this, [this] { StS_ValueChanged(); });
    ui.StS->installEventFilter(this);
    connect(ui.BerechneS, &QPushButton::clicked, this, [this] { BerechneS_Action(); });

    ohneListe();
    Listb_Open();
    ui.StS->Initialize(12, QString(), false, Qt::black, Qt::black);
    Event_Open(liste);
}

NotenPrufungenSEKI::~NotenPrufungenSEKI()
{
    // The widgets go after this window's own members: an edit still open then ends, and its end
    // must not reach them.
    if (ui.Listb)
        ui.Listb->onEditorClosed = nullptr;
}

// Puts the window in the state of holding no list: of the program-wide course only the school form
// survives, the other course fields go back to their defaults, and file, stamp and clipboard flag
// are cleared. isSts needs that one field for the first column layout.
void NotenPrufungenSEKI::ohneListe()
{
    // no course of its own yet, nor a file: the school form the program-wide course has
    m_shown = ShownCourse::nimmAktuellen();
    Kurs own;
    own.Schulform = m_shown.kurs.Schulform;
    m_shown.kurs = own;
    m_shown.hatKurs = false;
    m_shown.datei.clear();
    m_shown.gelesen = FileStamp();
    m_shown.ausZwischenablage = false;
}

// Goes by the school form in m_shown, not by the switch, so it can answer in the constructor
// before Event_Open sets the switch.
bool NotenPrufungenSEKI::isSts() const
{
    return CourseMode::stadtteilschule(m_shown.kurs.Schulform);
}

// ---- layout ---------------------------------------------------------------------------------

void NotenPrufungenSEKI::setShownColumns(int n)
{
    // setWidths fills up to this count, so it has to be set before the widths are.
    m_shownColumns = n;
    for (int c = 0; c < Columns; ++c)
        ui.Listb->setColumnHidden(c, c >= n);
}

void NotenPrufungenSEKI::setWidths(const QString& widths)
{
    // the grid holds all columns: the shown ones without a width share the rest, the hidden
    // ones get none
    m_widths = widths;
    // With nine columns shown, "180,8," gives 180 and 8, then seven "*" and a "0" for each hidden
    // column. SkipEmptyParts drops the empty piece after the last comma, which would otherwise
    // count as a width. A list longer than the shown columns loses its tail.
    QStringList parts = widths.split(QLatin1Char(','), Qt::SkipEmptyParts);
    while (parts.size() < m_shownColumns)
        parts << QStringLiteral("*");
    while (parts.size() > m_shownColumns)
        parts.removeLast();
    while (parts.size() < Columns)
        parts << QStringLiteral("0");
    ui.Listb->setColumnWidths(parts.join(QLatin1Char(',')));
}

void NotenPrufungenSEKI::Listb_Open()
{
    for (int c = 0; c < Columns; ++c) {
        // Column 0 opens the topic on a click, and 6 and 7 hold the two marks, which
        // Listb_CellClick toggles without an editor, so these stay TypeNormal.
        const bool editable = c == 2 || c == 3 || c == 4 || c == 5 || c >= 8;
        ui.Listb->setColumnType(c, editable ? Grid::TypeEditable : Grid::TypeNormal);
    }
    setShownColumns(9);
    setWidths(isSts() ? QStringLiteral("180,8,2,") : QStringLiteral("180,8,"));
    HeaderNormal();
}

void NotenPrufungenSEKI::HeaderNormal()
{
    ListBoxHeader1* h = ui.ListBoxHeader2;
    h->Attach_to_Listbox(ui.Listb);
    const bool sts = isSts();
    // Captions are added in column order, so a column with nothing to name still gets a blank one;
    // without it the later captions would stand over the wrong columns.
    h->Add_Header(QStringLiteral("Name"));
    h->Add_Header(QStringLiteral(" "));
    h->Add_Header(sts ? QStringLiteral(" ") : QStringLiteral("vorl.Jahresn."));
    h->Add_Header(QStringLiteral("schriftl."));
    h->Add_Header(QStringLiteral("mündlich"));
    h->Add_Header(QStringLiteral("Endnote"));
    h->Add_Header(sts ? QStringLiteral("Ziel ESA") : QStringLiteral(" "));
    h->Add_Header(QStringLiteral("Ziel MSA"));
    h->Add_Header(sts ? QStringLiteral("PoP-Note") : QStringLiteral(" "));
}

void NotenPrufungenSEKI::HeaderDeutsch()
{
    HeaderNormal();
    ListBoxHeader1* h = ui.ListBoxHeader2;
    h->Add_Header(QStringLiteral("I. Lesekomp."), 9);
    h->Add_Header(QStringLiteral("I. E1"), 10);
    h->Add_Header(QStringLiteral("II. Sprache"), 11);
    h->Add_Header(QStringLiteral("III. Schr.komp."), 12);
}

void NotenPrufungenSEKI::HeaderMathe()
{
    HeaderNormal();
    ListBoxHeader1* h = ui.ListBoxHeader2;
    for (const char* t : { "I. ohne TR", "II. Raum", "III. Funkt.", "IV. Zufall" })
        h->Add_Header(QString::fromLatin1(t));
}

// ---- opening and closing ------------------------------------------------------------------

void NotenPrufungenSEKI::Event_Open(const QString& liste)
{
    if (!ExamWindow::folderKnown(gm::PfadPruefnoten))
        return;
    if (isSts() && gm::PfadPoP.isEmpty()) {
        Dialogs::msgBox(QStringLiteral(
            "Der Pfad zum Ordner mit den PoP-Themen ist noch nicht festgelegt. Bitte legen Sie den "
            "Pfad in 'Einstellungen - Pfadeinstellungen' fest."));
        return;
    }
    ui.Import->setEnabled(true);
    ui.BerechneG->setEnabled(false);
    setSaved(true);

    const ExamWindow::Choice list = ExamWindow::listToOpen(liste,
        QStringLiteral("Wählen Sie eine Prüfungsnotenliste"), gm::PfadPruefnoten);
    const QString& file = list.file;
    // A list handed over leaves the folder settings as they are; only a picked one moves them to
    // its folder. listToOpen has already told of a missing path, and a cancelled dialog needs no
    // message.
    if (list.handedOver) {
        if (!file.isEmpty())
            Datenlesen(file);
    } else {
        if (!file.isEmpty()) {
            if (!Datenlesen(file))
                Dialogs::msgBox(QStringLiteral("Fehler ???"));
            const QString folder = QFileInfo(file).absolutePath();
            gm::PfadPruefnoten = QDir::toNativeSeparators(folder);
            // Asked again after the reading, because the check at the top went by the school form
            // set before any list was read. The folder "PoP-Themen" beside the list is taken if it
            // exists and made if not; when it cannot be made, both settings stay empty or
            // unchanged and openTopic tells the user on use.
            if (isSts() && gm::PfadPoP.isEmpty()) {
                const QString pop = QDir(folder).filePath(QStringLiteral("PoP-Themen"));
                if (QFileInfo(pop).isDir() || QDir().mkpath(pop)) {
                    gm::PoPFolder = pop;
                    gm::PfadPoP = QDir::toNativeSeparators(pop);
                }
            }
            gm::prefspeichern(false);
        }
    }
    if (isSts()) {
        ui.StS->setValue(true);
    } else {
        ui.StaticText21122->hide();
        ui.StS->setValue(false);
    }
    WindowHelpers::WindowToCenter(this);
}

void NotenPrufungenSEKI::Ausg_Action()
{
    // the close question and the save happen in closeEvent, for the close box as well
    close();
}

void NotenPrufungenSEKI::closeEvent(QCloseEvent* e)
{
    // at a quit the question names the window by its list
    setWindowFilePath(m_pfad);
    ExamWindow::closeIf(
        e, QStringLiteral("NotenPrufungenSEKI"), ui.Listb, [this] { return sicher(); },
        [this] { return Sichern(); }, [this] { return ungesichert(); });
}

QStringList NotenPrufungenSEKI::ungesichert() const
{
    return ExamWindow::ungesichert(m_stand, stand(), ExamList::felder(), stamp());
}

// The form fills what lies below its own top edge, and the header is attached anew to follow the
// grid's new size. The null checks cover a resize that arrives before setupUi has made the
// widgets.
void NotenPrufungenSEKI::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (ui.form)
        ui.form->resize(width(), height() - ui.form->y());
    if (ui.ListBoxHeader2)
        ui.ListBoxHeader2->Attach_to_Listbox(ui.Listb);
}

// A true result swallows the release, so the switch does not turn while endEdits reports a refused
// entry; on false the release goes on to the switch.
bool NotenPrufungenSEKI::eventFilter(QObject* o, QEvent* e)
{
    // the school-form switch (it turns on the release): a grade still open is ended under the
    // school form it was typed for; a refused one is named and the switch stays
    if (o == ui.StS && e->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
        return !App::endEdits({ ui.Listb });
    ExamForm::captionKey(o, e, ui.StaticText232, ui.verschlu);
    return QWidget::eventFilter(o, e);
}

// ---- buttons ------------------------------------------------------------------------------

void NotenPrufungenSEKI::AutoButton1_Action()
{
    Druck(true);
}
void NotenPrufungenSEKI::AutoButton2_Action()
{
    Druck(false);
}
void NotenPrufungenSEKI::Import_Action()
{
    LadeListe();
}
void NotenPrufungenSEKI::export_Action()
{
    Sichern();
}
void NotenPrufungenSEKI::verschlu_Action()
{
    m_saved = false; // the save writes the other form; ticked back, what it read
}

void NotenPrufungenSEKI::StS_ValueChanged()
{
    // the list's own school form, saved with it; the program-wide course stays as loaded.
    // Switched off, a list read with another school form than the Stadtteilschule's has its own
    // back.
    const bool sts = ui.StS->Value();
    // m_geladenSchulform is the form the list was read with. If it is blank or itself a
    // Stadtteilschule form, there is nothing to go back to and switching off gives "Gy".
    const bool eigene = !m_geladenSchulform.trimmed().isEmpty()
        && !CourseMode::stadtteilschule(m_geladenSchulform);
    m_shown.kurs.Schulform = sts ? QStringLiteral("StS")
        : eigene                 ? m_geladenSchulform
                                 : QStringLiteral("Gy");
    // away from the Stadtteilschule every row is under "Ziel MSA", as the list reads back
    ExamGrid* g = ui.Listb;
    // Marks are kept by the row's tag, not its position, so putting them back does not rest on the
    // row order. A row with "x" under ESA is stored as ("x", ""), shows ("", "x") while the switch
    // is off and gets ("x", "") back; a row without a stored pair keeps its cells.
    for (int r = 0; r < g->RowCount(); ++r) {
        const int tag = g->RowTag(r).toInt();
        if (sts) {
            if (m_stsMarks.contains(tag)) {
                g->setCell(r, ColEsa, m_stsMarks[tag].first);
                g->setCell(r, ColMsa, m_stsMarks[tag].second);
            }
        } else {
            m_stsMarks[tag] = { g->Cell(r, ColEsa), g->Cell(r, ColMsa) };
            g->setCell(r, ColEsa, QString());
            g->setCell(r, ColMsa, QStringLiteral("x"));
        }
    }
    if (sts)
        m_stsMarks.clear();
    g->viewport()->update();
    m_saved = false;
}

// ---- grade rules --------------------------------------------------------------------------

ExamRules::Levels NotenPrufungenSEKI::levels() const
{
    ExamRules::Levels l;
    l.eg = m_EG;
    l.stsSwitch = ui.StS->Value();
    l.msaGy = m_MSAGy;
    l.schoolForm = m_shown.kurs.Schulform;
    l.stufeKurz = m_shown.kurs.StufeKurz;
    return l;
}

CourseMode NotenPrufungenSEKI::mode() const
{
    CourseMode m = m_shown.mode();
    m.SEKI = true;
    return m;
}

CourseMode NotenPrufungenSEKI::gradeMode() const
{
    // a Gymnasium list with the MSA has E and G levels as a Stadtteilschule has
    CourseMode m = mode();
    // Works on a copy, so the shown course keeps its own form and class. Class "6" becomes "10"
    // here, while "9" stays "9". This mode decides both which grades Listb_CellLostFocus takes and
    // which kind notenArt describes.
    if (m_MSAGy) {
        m.Schulform = QStringLiteral("StS");
        if (tk::Val(m.StufeKurz.left(2)) <= 6)
            m.StufeKurz = QStringLiteral("10");
    }
    return m;
}

QString NotenPrufungenSEKI::NotePruefung(const QString& written, const QString& oral) const
{
    return ExamRules::NotePruefung(written, oral, levels());
}

// Recalculates the exam grade of each row from the written and the oral grade. No other column is
// derived from the exam grade, so unlike BerechneS_Action this needs no follow-up through
// eintragGeaendert.
void NotenPrufungenSEKI::BerechneG_Action()
{
    ui.Listb->commitEdit();
    // levelled grades need the class number: without it "E3" would count as no grade
    if (m_EG && tk::IVal(m_shown.kurs.StufeKurz) <= 0) {
        Dialogs::msgBox(QStringLiteral("Die Klassenstufe der Liste (\"%1\") enthält keine "
                                       "Klassennummer. Die Endnoten werden nicht berechnet.")
                            .arg(m_shown.kurs.stufe));
        return;
    }
    // a row whose grades give no exam grade keeps the one it holds (typed or imported), named
    QStringList kept;
    bool changed = false;
    for (int r = 0; r < ui.Listb->RowCount(); ++r) {
        const QString grade = NotePruefung(ui.Listb->Cell(r, ColWritten), ui.Listb->Cell(r, ColOral));
        if (grade.isEmpty()) {
            if (!ui.Listb->Cell(r, ColExam).isEmpty())
                kept << ui.Listb->Cell(r, ColName);
            continue;
        }
        // An equal result is skipped, so a second run over unchanged grades does not mark the list
        // unsaved.
        if (grade == ui.Listb->Cell(r, ColExam))
            continue;
        ui.Listb->setCell(r, ColExam, grade);
        changed = true;
    }
    if (changed)
        m_saved = false;
    ui.Listb->viewport()->update();
    if (!kept.isEmpty())
        Dialogs::msgBox(QStringLiteral("Aus der schriftlichen und der mündlichen Note ergibt sich "
                                       "keine Endnote bei: ")
                + kept.join(QStringLiteral(", ")),
            QStringLiteral("Die Endnote bleibt bei ihnen unverändert."));
}

// Turns the task points of the rows marked "x" under MSA into written grades; for a course whose
// subject is None the loop does not run. A row keeps its written grade if an area is refused, the
// total is not above 0 or the total gives no grade.
void NotenPrufungenSEKI::BerechneS_Action()
{
    using ExamRules::Subject;
    ui.Listb->commitEdit();
    ExamGrid* g = ui.Listb;
    const Subject s = ExamRules::subjectOf(m_shown.kurs.KursNam);
    QStringList noGrade;
    bool changed = false;
    for (int r = 0; r < g->RowCount() && s != Subject::None; ++r) {
        if (!tk::SameText(g->Cell(r, ColMsa), QStringLiteral("x")))
            continue;
        // Summed as whole thousandths, since binary fractions do not add up exactly: 12.1 and 7.4
        // become 12100 + 7400 = 19500, which is 19.5 again.
        qint64 thousandths = 0; // a sum on a band's edge is that edge
        bool refused = false;
        for (int a = 0; a < 4; ++a) {
            QString t = g->Cell(r, ColPoints + a);
            if (t.isEmpty())
                continue;
            // task points are 0 up to the area's maximum; what is not is named and the row
            // keeps its written grade
            const int cap = ExamRules::taskCap(s, a);
            const std::optional<double> v = ValueKinds::aufgabenpunkte(t, cap);
            if (!v) {
                punkteAbgelehnt(r, a, t);
                refused = true;
                // Goes on with the other areas instead of stopping, so each wrong entry of the row
                // is named in one run.
                continue;
            }
            // The first comma is stored as a point, "7,5" as "7.5". That counts as a change even
            // if the row gets no new grade.
            const qsizetype comma = t.indexOf(QLatin1Char(','));
            if (comma >= 0) {
                t[comma] = QLatin1Char('.');
                g->setCell(r, ColPoints + a, t);
                changed = true;
            }
            thousandths += std::llround(*v * 1000);
        }
        const double total = double(thousandths) / 1000;
        if (refused || total <= 0)
            continue;
        const QString grade = noteAusPunkten(s, thousandths);
        if (grade.isEmpty()) {
            noGrade << g->Cell(r, ColName) + QStringLiteral(" (%1 Punkte)").arg(total);
        } else if (grade != g->Cell(r, ColWritten)) {
            // Read before setCell replaces it, because eintragGeaendert compares the two and takes
            // away an exam grade that rested on the old one.
            const QString before = g->Cell(r, ColWritten);
            g->setCell(r, ColWritten, grade);
            eintragGeaendert(r, ColWritten, before);
            changed = true;
        }
    }
    if (!noGrade.isEmpty())
        Dialogs::msgBox(QStringLiteral("Aus der Punktsumme ergibt sich keine Note bei: ")
                + noGrade.join(QStringLiteral(", ")),
            QStringLiteral("Die schriftliche Note bleibt bei ihnen unverändert. Bitte "
                           "prüfen Sie die Punkte."));
    // unsaved only when a cell changed
    if (changed)
        m_saved = false;
    g->viewport()->update();
}

// Both callers rule out the subject None, so whatever is not Mathematics is graded as German.
// Mathematics is looked up by the total turned into a whole number, German by the total with its
// fraction.
QString NotenPrufungenSEKI::noteAusPunkten(ExamRules::Subject s, qint64 thousandths)
{
    const double total = double(thousandths) / 1000;
    if (total <= 0)
        return {};
    return s == ExamRules::Subject::Mathematics ? ExamRules::HoleEndergMathe(tk::ToInt(total))
                                                : ExamRules::HoleEndergDeu(total);
}

// Tells which written grade the row's points would give if the cell at col held text, without
// touching the table. eintragGeaendert asks it with the former and the present text of one cell
// and compares. A refused entry in one area, or a row without the MSA mark, gives an empty answer:
// no grade follows.
QString NotenPrufungenSEKI::punkteNote(int row, int col, const QString& text) const
{
    const ExamRules::Subject s = ExamRules::subjectOf(m_shown.kurs.KursNam);
    if (s == ExamRules::Subject::None || !tk::SameText(ui.Listb->Cell(row, ColMsa), QStringLiteral("x")))
        return {};
    qint64 thousandths = 0;
    for (int a = 0; a < 4; ++a) {
        const QString t = ColPoints + a == col ? text : ui.Listb->Cell(row, ColPoints + a);
        if (t.isEmpty())
            continue;
        const std::optional<double> v = ValueKinds::aufgabenpunkte(t, ExamRules::taskCap(s, a));
        if (!v)
            return {};
        thousandths += std::llround(*v * 1000);
    }
    return noteAusPunkten(s, thousandths);
}

// The order matters: eintragGeaendert puts the former text at place 0 (written) or 1 (oral), or at
// col - ColPoints for an area, and later compares the whole list.
QStringList NotenPrufungenSEKI::eintraegeFuer(int row, int result) const
{
    QStringList t;
    if (result == ColExam)
        t << ui.Listb->Cell(row, ColWritten) << ui.Listb->Cell(row, ColOral);
    else
        for (int a = 0; a < 4; ++a)
            t << ui.Listb->Cell(row, ColPoints + a);
    return t;
}

// Keeps derived grades in step with a changed entry; the cell must already hold its new text. A
// grade that still equals what the old entries gave is emptied and stored with those entries,
// while a different one typed by hand stays. Say 3 and 2 gave the exam grade: changing the 3 so
// that another grade results empties it, and typing 3 again brings it back. m_saved is not touched
// here.
void NotenPrufungenSEKI::eintragGeaendert(int row, int col, const QString& before)
{
    ExamGrid* g = ui.Listb;
    const QString now = g->Cell(row, col);
    if (now == before)
        return;
    // entries typed back give back the result they took
    QVector<Genommen>& taken = m_genommen[row];
    // Newest first; counting down also keeps the index right after remove. A record whose entries
    // match is dropped even if the result cell has been filled since, and that newer value stays.
    for (qsizetype i = taken.size() - 1; i >= 0; --i) {
        const Genommen t = taken[i];
        if (eintraegeFuer(row, t.col) != t.aus)
            continue;
        taken.remove(i);
        if (!g->Cell(row, t.col).isEmpty())
            continue;
        g->setCell(row, t.col, t.ergebnis);
        // A written grade put back can bring back its exam grade in turn. That record has the
        // written grade among its entries, so it could not match while the cell was empty; the
        // empty text passed as before stands for that state.
        if (t.col == ColWritten)
            eintragGeaendert(row, ColWritten, QString());
        return;
    }
    if (col == ColWritten || col == ColOral) {
        // the exam grade the two grades gave goes once they give another (or none)
        const QString written = g->Cell(row, ColWritten);
        const QString oral = g->Cell(row, ColOral);
        // Rebuilds the grade from before the change: the changed cell goes in with its old text,
        // the other one as it stands.
        const QString gave = col == ColWritten ? NotePruefung(before, oral) : NotePruefung(written, before);
        if (!gave.isEmpty() && g->Cell(row, ColExam) == gave && NotePruefung(written, oral) != gave) {
            QStringList aus = eintraegeFuer(row, ColExam);
            aus[col == ColWritten ? 0 : 1] = before;
            m_genommen[row] << Genommen { ColExam, aus, gave };
            g->setCell(row, ColExam, QString());
        }
    } else if (col >= ColPoints && col < ColPoints + 4) {
        // the written grade the task points gave goes once they give another (or none), and
        // the exam grade with it
        const QString gave = punkteNote(row, col, before);
        const QString written = g->Cell(row, ColWritten);
        if (!gave.isEmpty() && written == gave && punkteNote(row, col, now) != gave) {
            QStringList aus = eintraegeFuer(row, ColWritten);
            aus[col - ColPoints] = before;
            m_genommen[row] << Genommen { ColWritten, aus, gave };
            g->setCell(row, ColWritten, QString());
            // The emptied written grade is itself a changed entry, so the method runs once more to
            // take the exam grade. It ends there, since nothing is derived from the exam grade.
            eintragGeaendert(row, ColWritten, written);
        }
    }
}

// ---- the table ----------------------------------------------------------------------------

bool NotenPrufungenSEKI::Listb_CellClick(int row, int col)
{
    ExamGrid* g = ui.Listb;
    if (col == ColEsa || col == ColMsa) {
        g->commitEdit();
        // away from the Stadtteilschule the reader puts every row under "Ziel MSA": the marks stay
        if (!isSts())
            return false;
        // A click on an empty cell marks it and clears the other, a click on "x" takes the mark
        // away, so clicking leaves a row with one goal or none. Other text is left alone.
        const int other = col == ColEsa ? ColMsa : ColEsa;
        const QString t = g->Cell(row, col);
        if (t.isEmpty()) {
            g->setCell(row, col, QStringLiteral("x"));
            g->setCell(row, other, QString());
            m_saved = false;
        } else if (tk::SameText(t, QStringLiteral("x"))) {
            g->setCell(row, col, QString());
            m_saved = false;
        }
        g->viewport()->update();
    } else if (col == ColName) {
        openTopic(row);
    }
    return false;
}

void NotenPrufungenSEKI::openTopic(int row)
{
    if (!isSts())
        return;
    // Checked here too, since the switch can turn a list into a Stadtteilschule one after
    // Event_Open looked at the setting.
    if (gm::PfadPoP.isEmpty()) {
        Dialogs::msgBox(QStringLiteral(
            "Der Pfad zum Ordner mit den PoP-Themen ist noch nicht festgelegt. Bitte legen Sie den "
            "Pfad in 'Einstellungen - Pfadeinstellungen' fest."));
        return;
    }
    const QString name = ui.Listb->Cell(row, ColName);
    // A topic's file is named after the student alone; the course's names tell two students
    // whose topic would be one file.
    const RemarkFiles::Place c =
        RemarkFiles::Place::of(m_shown.kurs, gm::PfadNoten.isEmpty() ? gm::PfadPruefnoten : gm::PfadNoten);
    RemarkEditor::instance()->openNote({ RemarkFiles::Kind::Topic, name, c });
}

bool NotenPrufungenSEKI::Listb_CellKeyDown(int row, int col, int key)
{
    // The grid also holds hidden columns, so keyTarget is told how many are shown.
    const ExamGrid::Target to = ui.Listb->keyTarget(row, col, key, m_shownColumns);
    if (!to.moves())
        return false;
    // the editor moves; the key is done with it
    ui.Listb->EditCell(to.row, to.col);
    return true;
}

void NotenPrufungenSEKI::Listb_CellTextChange(int, int)
{
    // Listb_CellLostFocus does not set this itself, and an entry it refuses and puts back does not
    // make the list count as saved again.
    m_saved = false;
}

void NotenPrufungenSEKI::Listb_CellLostFocus(int row, int col)
{
    ExamGrid* g = ui.Listb;
    QString t = g->Cell(row, col);
    const QString clean = ExamList::field(t);
    if (clean != t) {
        t = clean;
        g->setCell(row, col, t);
    }
    // what the entry changed takes the results it gave away (a refused entry gave nothing)
    const QString before = g->textBefore();
    // Runs at each way out, the early return for an emptied cell included, and so compares before
    // with what the cell holds in the end.
    const auto folgen = qScopeGuard([this, row, col, before] { eintragGeaendert(row, col, before); });
    if (t.isEmpty())
        return;
    if ((col >= ColYear && col <= ColExam) || col == ColPop) {
        // a grade of the list's kind, as written; anything else is refused and the cell gets
        // back what it held
        std::optional<QString> grade = ValueKinds::note(t, gradeMode());
        // the exam grade has no tendency, as the exam grade rule forms it
        if (grade && col == ColExam && grade->size() > 1)
            grade = ExamRules::ohneTendenz(*grade);
        g->setCell(row, col, grade ? *grade : g->textBefore());
        if (!grade)
            Dialogs::msgBox(QStringLiteral("Ungültige Eingabe"),
                refusedEntry(g->Cell(row, ColName), spalte(col), t, notenArt()));
    } else if (col >= ColPoints && col < ColPoints + 4
        && ExamRules::subjectOf(m_shown.kurs.KursNam) != ExamRules::Subject::None) {
        // task points: 0 up to the area's maximum
        const ExamRules::Subject s = ExamRules::subjectOf(m_shown.kurs.KursNam);
        const int a = col - ColPoints;
        if (!ValueKinds::aufgabenpunkte(t, ExamRules::taskCap(s, a))) {
            g->setCell(row, col, g->textBefore());
            punkteAbgelehnt(row, a, t);
        }
    } else if (col == ColEsa || col == ColMsa) {
        if (isSts()) {
            if (!tk::SameText(t, QStringLiteral("x")))
                g->setCell(row, col, QString());
        } else {
            // every row is under "Ziel MSA", as the list reads back
            g->setCell(row, col, col == ColEsa ? QString() : QStringLiteral("x"));
        }
    }
    g->viewport()->update();
}

QString NotenPrufungenSEKI::spalte(int col) const
{
    // The grade columns have fixed names because HeaderNormal leaves some captions blank, such as
    // that of the year's grade in a Stadtteilschule. Another column goes by its caption; index 6
    // with a blank one becomes "Spalte 7".
    switch (col) {
    case ColYear: return QStringLiteral("vorl.Jahresn.");
    case ColWritten: return QStringLiteral("schriftl.");
    case ColOral: return QStringLiteral("mündlich");
    case ColExam: return QStringLiteral("Endnote");
    case ColPop: return QStringLiteral("PoP-Note");
    default: break;
    }
    const QString caption = ui.ListBoxHeader2->headers().value(col).trimmed();
    return caption.isEmpty() ? QStringLiteral("Spalte %1").arg(col + 1) : caption;
}

QString NotenPrufungenSEKI::notenArt() const
{
    if (gradeMode().levelled())
        return QStringLiteral("Die Spalte nimmt Noten mit dem Niveau davor (E1 bis E6, G1 bis G6, "
                              "mit + oder -), „nb“, „kB“ oder „*“.");
    return QStringLiteral("Die Spalte nimmt Noten von 1 bis 6 (mit + oder -), „nb“, „kB“ oder „*“.");
}

QString NotenPrufungenSEKI::punkteArt(int area) const
{
    const ExamRules::Subject s = ExamRules::subjectOf(m_shown.kurs.KursNam);
    return QStringLiteral("Die Spalte nimmt Punkte von 0 bis %1.").arg(ExamRules::taskCap(s, area));
}

// Expects a text that aufgabenpunkte has refused, because the last case rests on it: a number not
// below 0 must then be over the maximum. With a maximum of 20, "abc" gives the invalid message,
// "-1" the negative one and "25" the cap message.
void NotenPrufungenSEKI::punkteAbgelehnt(int row, int a, const QString& t) const
{
    const ExamRules::Subject s = ExamRules::subjectOf(m_shown.kurs.KursNam);
    const std::optional<double> n = ValueKinds::zahl(t);
    Dialogs::msgBox(!n ? ExamRules::invalidMessage(s, a)
            : *n < 0   ? ExamRules::negativeMessage(s, a)
                       : ExamRules::capMessage(s, a),
        refusedEntry(ui.Listb->Cell(row, ColName), spalte(ColPoints + a), t, punkteArt(a)));
}

bool NotenPrufungenSEKI::Listb_CellBackgroundPaint(QPainter& p, int row, int col, const QRect& r)
{
    // Columns without a case, and column 8 away from the Stadtteilschule, pass on the default
    // QColor, which Qt counts as invalid; paintBackground decides how they look.
    QColor colour;
    switch (col) {
    case 1:
        colour = QColor(232, 234, 236);
        break;
    case 2:
        colour = Qt::white;
        break;
    case 3:
        colour = QColor(255, 250, 234);
        break;
    case 4:
        colour = QColor(255, 255, 220);
        break;
    case 5:
        colour = QColor(190, 252, 229);
        break;
    case 6:
    case 7:
        colour = Qt::white;
        break;
    case 8:
        if (isSts())
            colour = QColor(255, 179, 167);
        break;
    default:
        break;
    }
    ui.Listb->paintBackground(p, row, r, colour);
    return true;
}
