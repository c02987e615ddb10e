// The half-year window: building, opening, the opening question, a new list from a course list,
// and closing.
#include "halfyear/NotenHalbjahr.h"

#include "app/App.h"
#include "classtests/GradeWindowFrame.h"
#include "controls/AutoButton.h"
#include "app/FileTypes.h"
#include "app/MenuBar1.h"
#include "app/WindowClose.h"
#include "app/WindowHelpers.h"
#include "controls/PhotoWell.h"
#include "core/CourseLoad.h"
#include "core/Errors.h"
#include "core/HalfYearList.h"
#include "core/ListDiff.h"
#include "core/Stufen.h"
#include "core/globalsModule.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include "platform/WindowRegistry.h"
#include "printing/Druckeinstellung.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <utility>

namespace gm = globalsModule;

void registerWindow_NotenHalbjahr()
{
    registerWindow<NotenHalbjahr>(QStringLiteral("NotenHalbjahr"));
}

NotenHalbjahr::NotenHalbjahr() : QWidget(nullptr)
{
    // The order matters: Layout makes m_form, setupUi fills it, and only then are there controls
    // for handGrid and connectControls to work on. Event_Open comes last because it already asks
    // its question and may fill the grid, all before the constructor returns.
    Layout();
    ui.setupUi(m_form);
    handGrid();
    connectControls();
    // The application's menu bar stands above the form.
    MenuBar1::instance().attach(this);
    // Taken after the menu bar is attached, so that the space above the form, m_form->y(), counts
    // towards the fixed height.
    setFixedSize(DesignWidth, m_form->y() + DesignHeight);
    Event_Open();
}

NotenHalbjahr::~NotenHalbjahr() = default;

void NotenHalbjahr::Layout()
{
    m_form = GradeWindowFrame::aufbauen(this, QStringLiteral("Noten des Halbjahres"), DesignWidth,
        DesignHeight, QStringLiteral("NotenHalbjahrForm"));
}

void NotenHalbjahr::connectControls()
{
    for (int i = 0; i < HalfYearList::Columns; ++i) {
        connect(ui.S[i], &QLineEdit::textChanged, this, [this, i] { S_TextChange(i); });
        // Percentages and written-test marks are saved with the list as well.
        // Results of other percentages do not stay beside them: the next run computes anew.
        connect(ui.p[i], &QLineEdit::textChanged, this, [this] {
            // Runs on setText as well as on typing, so filling in a list that was read also lands
            // here. That is why Datenlesen calls setSaved(true) after listeZeigen and not before.
            m_saved = false;
            ergebnisseLeeren();
        });
    }
    for (QCheckBox* b : ui.ImEx)
        connect(b, &QCheckBox::toggled, this, [this] { m_saved = false; });
    connect(ui.Berechne, &QPushButton::clicked, this, [this] { Berechne_Action(); });
    connect(ui.Prozent, &QPushButton::clicked, this, [this] { Prozent_Action(); });
    connect(ui.impor, &QPushButton::clicked, this, [this] { impor_Action(); });
    connect(ui.exportButton, &QToolButton::clicked, this, [this] { export_Action(); });
    connect(ui.Import, &QToolButton::clicked, this, [this] { Import_Action(); });
    connect(ui.SchBild, &PhotoWell::dropped, this,
            [this](const QString& path, const QImage& img) { SchBild_DropObject(path, img); });
    connect(ui.export2, &QToolButton::clicked, this, [this] { export2_Action(); });
    connect(ui.BevelButton1, &QToolButton::clicked, this, [this] { BevelButton1_Action(); });
    connect(ui.AutoButton2, &AutoButton::Action, this, [this] { AutoButton2_Action(); });
    connect(ui.AutoButton3, &AutoButton::Action, this, [this] { AutoButton3_Action(); });
    connect(ui.AutoButton4, &AutoButton::Action, this, [this] { AutoButton4_Action(); });
    connect(ui.Ausgang1, &AutoButton::Action, this, [this] { Ausgang1_Action(); });
}

// ---- opening ----------------------------------------------------------------------------

void NotenHalbjahr::Event_Open()
{
    // Marks the still empty window as saved, so that NeueListe, reached through Entscheide, finds
    // sicher() true. The second call takes the state afresh, also when the file dialog was
    // cancelled.
    setSaved(true);
    Entscheide();
    setSaved(true);
    WindowHelpers::WindowToCenter1(this);
    Druckeinstellung* palette = Druckeinstellung::instance();
    palette->show();
    Druckeinstellung::dock(this, 35);
    Druckeinstellung::follow(this, 35);
}

void NotenHalbjahr::Entscheide()
{
    const QString answer =
        Dialogs::ask(QStringLiteral("Soll eine Halbjahresliste geladen oder eine neu erstellt werden?"),
                     {}, {QStringLiteral("Laden"), QStringLiteral("Neue Liste")}, 0, 1);
    // The answer is compared by button text: any other answer than this label starts a new list,
    // so the label here and in the question must change together.
    if (answer != QLatin1String("Laden")) {
        NeueListe();
        return;
    }
    const QString start =
        gm::PfadHj.isEmpty() ? ProgramFolder::path() : QDir::fromNativeSeparators(gm::PfadHj);
    const QString file = Dialogs::openFile(QStringLiteral("Wählen Sie eine Datei"), start,
                                           FileTypes::Text().filter());
    if (file.isEmpty())
        return;
    // Only a list that was read is remembered; after a refused file the folder and name for the
    // next save stay as they were.
    if (Datenlesen(file))
        rememberList(file);
}

void NotenHalbjahr::rememberList(const QString& file)
{
    const QFileInfo fi(file);
    // Folder and name are kept apart and Sichern joins them again: /a/b/H-1.txt gives /a/b and
    // H-1.txt. The save takes its name from m_hjDateiname, not from the program-wide HjDateiname.
    gm::PfadHj = QDir::toNativeSeparators(fi.absolutePath());
    gm::HjDateiname = fi.fileName();
    m_hjDateiname = fi.fileName();
    gm::prefspeichern(gm::pref);
}

// ---- a new list from a course list --------------------------------------------------------

void NotenHalbjahr::BevelButton1_Action() { NeueListe(); }

void NotenHalbjahr::NeueListe()
{
    // Unsaved grades are not replaced unasked.
    if (!askBeforeReplacing())
        return;
    // the dialog starts in the folder of the lists of the kind the window shows
    const QString file = ui.ListBox1->RowCount() > 0 ? gm::WaehleKursliste(m_seki) : gm::WaehleKursliste();
    // With no file chosen, LeseDaten is not called at all, so the program-wide course is not
    // touched.
    if (file.isEmpty() || !gm::LeseDaten(QStringLiteral("UTF-8"), file))
        return;
    // A course without students leaves the window as it was.
    ShownCourse loaded = ShownCourse::nimmAktuellen();
    if (loaded.kurs.KGroesse <= 0)
        return;
    // showCourse reads m_shown, so the course has to be in place before it runs; until here it was
    // only a local.
    m_shown = std::move(loaded);
    const Kurs& k = m_shown.kurs;
    showCourse();

    Grid* t = ui.ListBox1;
    t->DeleteAllRows();
    m_markiert.clear();
    // Students start at index 1, and the smaller limit wins: KGroesse 30 with 26 entries in SchDat
    // gives 25, so the loop never reads past the end.
    const int last = std::min(k.KGroesse, int(k.SchDat.size()) - 1);
    for (int i = 1; i <= last; ++i) {
        const QString student = k.SchDat[i].value(1).trimmed();
        if (student.isEmpty())
            continue;
        const int r = t->AddRow(student);
        // The tag keeps the student's place in the course, which differs from the row once a
        // nameless entry is skipped: with entry 2 empty, entries 1 and 3 become rows 0 and 1 with
        // tags 1 and 3.
        t->setRowTag(r, i);
        // The result column lies beyond LastGrade and is left out, as the computation fills it.
        for (int c = NameColumn; c <= LastGrade; ++c)
            t->setCellType(r, c, Grid::TypeEditable);
    }
    showNoStudent();
    ui.Berechne->setEnabled(true);
    m_hjDateiname = gm::HjDateiname;
    // A new list, read from no file: a save asks before it replaces one of that name.
    m_liste.vergessen();
    m_artGelesen.reset();
    // Comes last because it stores the text of liste(), which depends on the labels, the rows and
    // the m_artGelesen just reset; a new list takes its grade kind from m_seki.
    setSaved(true);
}

void NotenHalbjahr::showCourse()
{
    const Kurs& k = m_shown.kurs;
    // The level code as every list of the course writes it; the mode follows from it as when
    // the list is read back.
    const QString stufeKurz = k.stufenCode();
    // These labels are more than display: liste() reads the header of the saved file back from
    // them, including the teacher's short form where it stands in for a missing name.
    ui.schulform1->setText(k.Schulform);
    ui.stufe1->setText(stufeKurz + QString::number(k.sem));
    ui.Kursart->setText(k.KuA);
    ui.Kursname->setText(k.KursNam);
    ui.lehrername->setText(k.LehrerNam.isEmpty() ? k.Lehrerkurz : k.LehrerNam);

    const bool seki = Stufen::halbjahrSeki(stufeKurz);
    const bool voJa = Stufen::halbjahrVoJa(stufeKurz);
    if (!seki) {
        ui.StaticText113->setText(voJa ? QStringLiteral("Bitte Noten eingeben.")
                                       : QStringLiteral("Bitte Punkte eingeben."));
    }
    // The course's mode is the base and the level code then overrides its fields; assigned later,
    // it would wipe them out.
    m_mode = m_shown.mode();
    m_mode.SEKI = seki;
    m_mode.VoJa = voJa;
    m_mode.StufeKurz = stufeKurz;
    m_seki = seki;
    ui.Rectangle3->setVisible(!seki);
}

// ---- closing ----------------------------------------------------------------------------

QStringList NotenHalbjahr::ungesichert() const
{
    QStringList out;
    if (!m_liste.stamp().isSet())
        out << QStringLiteral("Die Liste steht noch in keiner Datei.");
    // m_stand was written with the same line break it is split at here, so both sides compare line
    // by line. It is empty after setSaved(false), and then no changes can be listed.
    if (!m_stand.isEmpty())
        out << ListDiff::eigeneAenderungen(
            m_stand.split(u'\n'), stand().split(u'\n'), HalfYearList::felder(liste()));
    if (m_liste.stamp().isSet() && !m_liste.stamp().unchanged())
        out << QStringLiteral("Die Datei wurde seitdem in einem anderen Fenster oder Programm geändert.");
    return out;
}

bool NotenHalbjahr::saveCheck()
{
    // a quit names the window by its list
    setWindowFilePath(m_liste.stamp().path());
    // The checks are handed over as functions, so each gives the state at the time it is called,
    // not the state now.
    return App::mayClose({ ui.ListBox1 }, [this] { return sicher(); }, [this] { return Sichern(); },
        [this] { return ungesichert(); });
}

void NotenHalbjahr::closeEvent(QCloseEvent* e)
{
    App::closeIf(e, QStringLiteral("Halbjahresnoten"), [this] { return saveCheck(); });
}

// Goes through closeEvent, so this button asks the same question as closing the window itself.
void NotenHalbjahr::Ausgang1_Action() { close(); }
