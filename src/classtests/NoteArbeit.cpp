// The class-test window: building, opening, closing, moving, and a new list from a course list.
#include "classtests/NoteArbeit.h"

#include "core/ListDiff.h"

#include "app/App.h"
#include "classtests/GradeWindowFrame.h"
#include "controls/AutoButton.h"
#include "app/FileTypes.h"
#include "app/MenuBar1.h"
#include "app/ReplaceQuestion.h"
#include "app/WindowClose.h"
#include "app/WindowHelpers.h"
#include "controls/PhotoWell.h"
#include "core/CourseLoad.h"
#include "core/CurrentCourse.h"
#include "core/Errors.h"
#include "core/ListDiff.h"
#include "core/globalsModule.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include "platform/WindowRegistry.h"
#include "printing/Druckeinstellung.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace gm = globalsModule;

void registerWindow_NoteArbeit()
{
    registerWindow<NoteArbeit>(QStringLiteral("NoteArbeit"));
}

NoteArbeit::NoteArbeit()
    : QWidget(nullptr)
{
    Layout();
    ui.setupUi(m_form);
    handGrid();
    connectControls();
    connectDruck();
    // The application's menu bar stands above the form.
    MenuBar1::instance().attach(this);
    setFixedSize(DesignWidth, m_form->y() + DesignHeight);
    Event_Open();
}

NoteArbeit::~NoteArbeit() = default;

void NoteArbeit::Layout()
{
    m_form = GradeWindowFrame::aufbauen(this, QStringLiteral("Notenberechnung für Arbeiten, Test"),
        DesignWidth, DesignHeight, QStringLiteral("NoteArbeitForm"));
}

void NoteArbeit::connectControls()
{
    for (int i = 0; i < NoteArbeitUi::Tasks; ++i) {
        connect(ui.S[i], &QLineEdit::textChanged, this, [this, i] { S_TextChange(i); });
        connect(ui.pz[i], &QLineEdit::textChanged, this, [this, i] { pz_TextChange(i); });
    }
    connect(ui.Import1, &QPushButton::clicked, this, [this] { Import1_Action(); });
    connect(ui.exportButton, &QToolButton::clicked, this, [this] { export_Action(); });
    connect(ui.Import, &QToolButton::clicked, this, [this] { Import_Action(); });
    connect(ui.export2, &QToolButton::clicked, this, [this] { export2_Action(); });
    connect(ui.SchBild, &PhotoWell::dropped, this,
        [this](const QString& path, const QImage& img) { SchBild_DropObject(path, img); });
    connect(ui.Berechne, &QPushButton::clicked, this, [this] { Berechne_Action(); });
    connect(ui.Prozent, &QPushButton::clicked, this, [this] { Prozent_Action(); });
    connect(ui.BewSpeichern, &QToolButton::clicked, this, [this] { BewSpeichern_Action(); });
    connect(ui.BewLaden, &QToolButton::clicked, this, [this] { BewLaden_Action(); });
    connect(ui.PushButton1, &QToolButton::clicked, this, [this] { PushButton1_Action(); });
    ui.InfoKomp12->installEventFilter(this);
    connect(ui.CheckBox1, &QCheckBox::toggled, this, [this] { CheckPruef(); });
    connect(ui.CheckBox2, &QCheckBox::toggled, this, [this] { CheckPruef(); });
    // The level boxes and the corner values are saved with the list: the teacher's change of
    // one is unsaved data, a click on a level box only where it changed the level written.
    for (QCheckBox* b : { ui.CheckBox1, ui.CheckBox2 })
        connect(b, &QCheckBox::clicked, this, [this, b] {
            const bool kursI = ui.CheckBox1->isChecked(), kursII = ui.CheckBox2->isChecked();
            const QString vorher = b == ui.CheckBox1 ? niveauZuSchreiben(!kursI, kursII)
                                                     : niveauZuSchreiben(kursI, !kursII);
            if (niveauZuSchreiben(kursI, kursII) != vorher)
                m_saved = false;
        });
    for (QLineEdit* e : ui.E)
        connect(e, &QLineEdit::textEdited, this, [this] { m_saved = false; });
    connect(ui.RadioProzent, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RadioProzent_Action();
    });
    connect(ui.RadioPunkte, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RadioPunkte_Action();
    });
    for (QLabel* l : { ui.Label1, ui.Label2, ui.Label3, ui.Label4 })
        l->installEventFilter(this);
    // A click on a mode button ends a value still open as its caption does. The buttons take
    // no focus from the edit on a click, so the edit ends here and not by losing its focus.
    for (QRadioButton* b : { ui.RadioPunkte, ui.RadioProzent }) {
        b->setFocusPolicy(Qt::TabFocus);
        b->installEventFilter(this);
    }
    connect(ui.Ausgang11, &AutoButton::Action, this, [this] { Ausgang11_Action(); });
}

bool NoteArbeit::eventFilter(QObject* o, QEvent* e)
{
    // the mode buttons: a refused value is named and the mode stays
    if ((o == ui.RadioPunkte || o == ui.RadioProzent)
        && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick))
        return !App::endEdits({ ui.ListBox1 });
    // A click on the caption beside a radio button selects that button.
    if (e->type() == QEvent::MouseButtonPress) {
        // the mode switch with a value still open: ended through its cell's check first, a
        // refused one named and the mode kept
        if (o == ui.Label1) {
            if (App::endEdits({ ui.ListBox1 }))
                ui.RadioPunkte->setChecked(true);
        } else if (o == ui.Label2) {
            if (App::endEdits({ ui.ListBox1 }))
                ui.RadioProzent->setChecked(true);
        } else if (o == ui.Label3) {
            ui.RadioButton2->setChecked(true);
        } else if (o == ui.Label4) {
            ui.RadioButton1->setChecked(true);
        } else if (o == ui.InfoKomp12) {
            InfoKomp12_MouseDown();
        }
    }
    return QWidget::eventFilter(o, e);
}

// ---- opening ----------------------------------------------------------------------------

void NoteArbeit::Event_Open()
{
    ui.RadioPunkte->setChecked(true);
    setSaved(true); // the fresh window holds nothing to lose
    takeCourseHeader();

    const bool search
        = gm::KGroesse != 0 && !gm::PfadKlausur.isEmpty() && !s_gemerkt.liste.isEmpty();
    if (search) {
        const QFileInfo folder(QDir::fromNativeSeparators(gm::PfadKlausur));
        if (folder.isDir()) {
            const QDir dir(folder.absoluteFilePath());
            auto present = [&dir](const QString& name) {
                return !name.isEmpty() && QFileInfo(dir.filePath(name)).isFile();
            };
            if (present(s_gemerkt.liste) && s_gemerkt.fuerDenKurs()) {
                Datenlesen(dir.filePath(s_gemerkt.liste));
            } else if (CurrentCourse::herkunft() == CurrentCourse::Herkunft::Datei) {
                // The list with the highest test number named after the course's file (a
                // clipboard list or a names-only course has none of its own).
                for (int n = 4; n >= 1; --n) {
                    const QString name = gm::KlausurDateiname.value(n);
                    if (present(name)) {
                        s_gemerkt.liste = name;
                        Datenlesen(dir.filePath(name));
                        break;
                    }
                }
            }
        }
    } else {
        const QString answer = Dialogs::ask(
            QStringLiteral(
                "Soll eine  Liste mit einer Arbeit geladen oder eine neu erstellt werden?"),
            {}, { QStringLiteral("Laden"), QStringLiteral("Neue Liste") }, 0, 1);
        if (answer == QLatin1String("Laden")) {
            const QString start = gm::PfadKlausur.isEmpty()
                ? ProgramFolder::path()
                : QDir::fromNativeSeparators(gm::PfadKlausur);
            const QString file
                = Dialogs::openFile(QStringLiteral("Wählen Sie eine Liste mit einer Arbeit"), start,
                    FileTypes::Text().filter());
            if (!file.isEmpty()) {
                const QFileInfo fi(file);
                if (!fi.fileName().startsWith(QLatin1Char('A'), Qt::CaseInsensitive))
                    Dialogs::msgBox(QStringLiteral(
                        "Die Liste scheint nicht für eine Arbeit vorgesehen zu sein."));
                if (Datenlesen(fi.absoluteFilePath()))
                    merken(fi);
            }
        } else {
            NeueListe();
        }
    }

    setSaved(true);
    WindowHelpers::WindowToCenter1(this);
    Druckeinstellung* palette = Druckeinstellung::instance();
    palette->show();
    Druckeinstellung::dock(this, 35);
    Druckeinstellung::follow(this, 35);
}

namespace
{
// The remembered list is the program run's: it starts anew with the globals.
const bool s_vergessenMitDenGlobalen = (gm::resetWith([] { NoteArbeit::vergessen(); }), true);
} // namespace

NoteArbeit::Gemerkt NoteArbeit::s_gemerkt;

void NoteArbeit::arbeitGemerkt()
{
    s_gemerkt.bei = ShownCourse::stand();
}

bool NoteArbeit::Gemerkt::fuerDenKurs() const
{
    return bei != 0 && bei == ShownCourse::stand();
}

void NoteArbeit::vergessen() { s_gemerkt = {}; }

void NoteArbeit::takeCourseHeader()
{
    m_shown = ShownCourse::nimmAktuellen();
}

// ---- closing ----------------------------------------------------------------------------

QStringList NoteArbeit::ungesichert() const
{
    QStringList out;
    if (!m_liste.stamp().isSet())
        out << QStringLiteral("Die Liste steht noch in keiner Datei.");
    if (!m_stand.isEmpty())
        out << ListDiff::eigeneAenderungen(m_stand.split(u'\n'), stand().split(u'\n'), TestList::felder());
    if (m_liste.stamp().isSet() && !m_liste.stamp().unchanged())
        out << QStringLiteral("Die Datei wurde seitdem in einem anderen Fenster oder Programm geändert.");
    return out;
}

bool NoteArbeit::saveCheck()
{
    // a quit names the window by its list
    setWindowFilePath(m_liste.stamp().path());
    return App::mayClose({ ui.ListBox1 }, [this] { return sicher(); }, [this] { return Sichern(); },
        [this] { return ungesichert(); });
}

bool NoteArbeit::askBeforeReplacing()
{
    return App::mayReplace({ ui.ListBox1 }, [this] { return sicher(); },
        QStringLiteral("Die Daten im Fenster sind nicht gesichert. Soll die Liste trotzdem ersetzt "
                       "werden?"),
        QStringLiteral("Nicht gesicherte Daten gehen verloren."), [this] { return Sichern(); },
        [this] { return ungesichert(); });
}

void NoteArbeit::closeEvent(QCloseEvent* e)
{
    App::closeIf(e, QStringLiteral("Noten - Arbeit"), [this] { return saveCheck(); });
}

void NoteArbeit::Ausgang11_Action()
{
    // The course counts as unloaded only when the window really went, and only while it is
    // still this window's: another window's course stays.
    const bool own = m_shown.istAktuell();
    if (close() && own)
        CurrentCourse::leeren();
}

// ---- a new list from a course list --------------------------------------------------------

void NoteArbeit::Import1_Action()
{
    NeueListe();
}

void NoteArbeit::NeueListe()
{
    if (!askBeforeReplacing())
        return;
    // the dialog starts in the folder of the lists of the course the window shows
    const QString file = m_shown.kurs.KGroesse > 0 ? gm::WaehleKursliste(m_shown.kurs.stufeSEKI())
                                                   : gm::WaehleKursliste();
    if (file.isEmpty() || !gm::LeseDaten(QStringLiteral("UTF-8"), file))
        return;
    // A course without students leaves the window as it was.
    ShownCourse loaded = ShownCourse::nimmAktuellen();
    if (loaded.kurs.KGroesse <= 0)
        return;
    m_shown = std::move(loaded);
    const Kurs& kurs = m_shown.kurs;
    for (int k = 0; k < NoteArbeitUi::Tasks; ++k) {
        ui.S[k]->clear();
        ui.pz[k]->clear();
    }
    s_gemerkt.liste = gm::KlausurDateiname.value(1);
    arbeitGemerkt();
    ui.stufe1->setText(kurs.stufe);
    ui.Kursart->setText(kurs.KuA);
    ui.Kursname->setText(kurs.KursNam);
    ui.lehrername->setText(kurs.LehrerNam);

    Grid* t = ui.ListBox1;
    t->DeleteAllRows();
    m_ergebnis = {};
    const int last = std::min(kurs.KGroesse, int(kurs.SchDat.size()) - 1);
    for (int i = 1; i <= last; ++i) {
        const QString student = kurs.SchDat[i].value(1);
        if (student.trimmed().isEmpty())
            continue;
        const int r = t->AddRow(student);
        t->setRowTag(r, i);
        // The grade column is set by grading only.
        for (int c = NotenRechnung::Spalte::Name; c <= NotenRechnung::Spalte::Summe; ++c)
            t->setCellType(r, c, Grid::TypeEditable);
    }
    showNoStudent();
    ui.Berechne->setEnabled(true);
    // A new list, read from no file: the first save asks before it replaces one.
    m_liste.vergessen();
    m_niveauGelesen.reset();
    SchulformUndNiveau();
    CheckPruef(); // the scale and its labels of the course taken
    setSaved(true);
}
