// The competency window: opening, course and folder, grid chooser, student list, level files
// and remarks (grid view in KompetenzenAnsicht.cpp, sheets in KompetenzenAusgabe.cpp).
#include "competencies/Kompetenzen.h"

#include "core/ListDiff.h"
#include "core/FileStamp.h"

#include "competencies/KompLibo.h"

#include "controls/AutoButton.h"
#include "app/MenuBar1.h"
#include "app/WindowClose.h"
#include "app/WindowHelpers.h"
#include "controls/RemarkEditor.h"
#include "controls/SelectCellLB.h"
#include "controls/splitters/imSplitter.h"
#include "core/CourseLoad.h"
#include "core/Errors.h"
#include "core/globalsModule.h"
#include "dates/KalenderDat.h"
#include "platform/ChoiceButton.h"
#include "platform/Dialogs.h"
#include "platform/EdgeLocks.h"
#include "platform/FileIO.h"
#include "platform/ProgramFolder.h"
#include "platform/TextFuncs.h"
#include "platform/WindowRegistry.h"
#include "printing/Druckeinstellung.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTextEdit>

void registerWindow_Kompetenzen()
{
    registerWindow<Kompetenzen>(QStringLiteral("Kompetenzen"));
}

namespace
{
// The save question names the student whose levels and remarks are at stake.
QString saveQuestion(const QString& student)
{
    if (student.trimmed().isEmpty())
        return QStringLiteral("Sollen die Kompetenzen gesichert werden?");
    return QStringLiteral("Sollen die Kompetenzen von „%1“ gesichert werden?").arg(student);
}
const QString kSaveExplanation = QStringLiteral("(Ungesicherte Eingaben gehen verloren.)");
const QString kNoSave = QStringLiteral("Nein, weiter");
const QString kSave = QStringLiteral("Sichern");

// A grid or level file (item: what its lines hold; use: whether the window writes it back):
// UTF-8, else an 8-bit code page with the message; UTF-16 is refused. False (with failText or
// the refusal shown) when there is no text to take.
bool readCompetencyFile(const QString& path, const QString& failText, QString& text,
    Encodings::ListText::Item item, Encodings::ListSource::Use use, QString* marks = nullptr,
    FileStamp* stamp = nullptr)
{
    bool ok = false;
    const QByteArray bytes = FileIO::readBytes(path, &ok);
    if (stamp) // the file as these bytes were read
        *stamp = ok ? FileStamp::ofBytes(path, bytes) : FileStamp();
    // The file name, the use and the kind of content are set up before the bytes are decoded.
    const Encodings::ListSource from(QFileInfo(path).fileName(), use, item);
    const Encodings::ListText t = ok ? Encodings::decodeList(bytes) : Encodings::ListText();
    if (!ok) {
        Dialogs::msgBox(failText, QDir::toNativeSeparators(path));
        return false;
    }
    const QString message = t.message();
    if (!message.isEmpty())
        Dialogs::msgBox(message, QDir::toNativeSeparators(path));
    // Checked after the message, so the user has been told; text and marks of the caller are still
    // untouched at this point.
    if (t.refused())
        return false;
    text = t.text;
    // the byte-order marks the text was read without: a save over it writes them again
    if (marks)
        *marks = QString(Encodings::leadingMarks(bytes), QChar(0xFEFF));
    return true;
}
// A level file's text as records: each level (category k, row i) by its place, the remarks
// as one; name gives how the question calls a level.
ListDiff::Saetze stufenSaetze(const QString& text, const std::function<QString(int, int)>& name)
{
    // The key holds the category and the position counted from 0, while name gets the row counted
    // from 1: "03" in category 2 gives "2.0" with "0" and "2.1" with "3". ausSaetze relies on this
    // form of key.
    const Stufen::Stand s = Stufen::parse(text);
    ListDiff::Saetze out;
    for (int k = 1; k <= 4; ++k)
        for (int i = 0; i < s.c[std::size_t(k)].size(); ++i)
            out << ListDiff::Satz { QStringLiteral("%1.%2").arg(k).arg(i), name(k, i + 1),
                QString(s.c[std::size_t(k)].at(i)), QStringLiteral("sie") };
    // The line ends are made equal here, so that remarks differing just in "\r\n" and "\n" do not
    // count as changed.
    out << ListDiff::Satz { QStringLiteral("z"), QStringLiteral("Bemerkungen"),
        QString(s.zusatztext).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), QStringLiteral("sie") };
    return out;
}

// The way back from stufenSaetze to level strings. The records may come in any order and with
// gaps; each key except "z" must be "k.i" with k from 1 to 4, because k is used as an index
// unchecked.
Stufen::Stand ausSaetze(const ListDiff::Saetze& saetze)
{
    Stufen::Stand s;
    for (const ListDiff::Satz& x : saetze) {
        if (x.key == QLatin1String("z")) {
            s.zusatztext = x.text;
            continue;
        }
        const int k = x.key.section(u'.', 0, 0).toInt(), i = x.key.section(u'.', 1).toInt();
        QString& c = s.c[std::size_t(k)];
        // A gap is filled with "0", not assessed: the key "2.3" on an empty string first makes
        // "0000" and then sets the fourth character. A record without text also counts as "0".
        if (c.size() <= i)
            c += QString(i + 1 - c.size(), u'0');
        c[i] = x.text.isEmpty() ? QChar(u'0') : x.text.at(0);
    }
    return s;
}
} // namespace

Kompetenzen::Kompetenzen()
    : QWidget(nullptr)
{
    // The handlers are connected before Event_Open fills the lists, because reading the grid and
    // the course relies on them. The height is taken after the menu bar is attached, since it adds
    // ui.form->y() to the design height.
    ui.setupUi(this);
    connectControls();
    EdgeLocks::apply(ui.form);
    MenuBar1::instance().attach(this);
    resize(KompetenzenUi::DesignWidth, ui.form->y() + KompetenzenUi::DesignHeight);
    Event_Open();
}

Kompetenzen::~Kompetenzen()
{
    // The note editor is a shared window and not a child of this one, so this window withdraws its
    // event filter before it goes.
    if (m_editor)
        m_editor->removeEventFilter(this);
}

void Kompetenzen::connectControls()
{
    connect(ui.Auswaehlen, &QPushButton::clicked, this, [this] { Auswaehlen_Action(); });
    ui.SchuelerList->onBackground = [this](QPainter& p, int row, int col, const QRect& r) {
        return SchuelerList_CellBackgroundPaint(p, row, col, r);
    };
    ui.SchuelerList->onChange = [this] { SchuelerList_Change(); };
    connect(ui.Zusatz, &QPushButton::clicked, this, [this] { Zusatz_Action(); });
    connect(ui.AutoButton3, &AutoButton::Action, this, [this] { AutoButton3_Action(); });
    connect(ui.AutoButton2, &AutoButton::Action, this, [this] { AutoButton2_Action(); });
    connect(ui.AutoButton4, &AutoButton::Action, this, [this] { AutoButton4_Action(); });
    // The date field has no click signal of its own in use here; eventFilter opens the calendar on
    // a mouse press in it.
    ui.Ausgabe->installEventFilter(this);
    connect(ui.PopupMenu1, &ChoiceButton::itemChosen, this,
        [this](int, const QString& text) { PopupMenu1_Action(text); });
    connect(ui.Ausgang11, &AutoButton::Action, this, [this] { Ausgang11_Action(); });
    for (int i = 1; i <= 4; ++i) {
        KompLibo* lb = ui.Libo[std::size_t(i)];
        // i is captured by value, so each box passes on its own category number 1 to 4.
        lb->onCellClick = [this, i](int row, int col, const QPoint&) {
            Libo_CellClick(i, row, col);
            return false;
        };
        lb->onBackground = [this](QPainter& p, int row, int col, const QRect& r) {
            Libo_CellBackgroundPaint(p, row, col, r);
            return true;
        };
        lb->onText = [this, i](QPainter& p, int row, int col, const QRect& r) {
            Libo_CellTextPaint(i, p, row, col, r);
            return true;
        };
    }
    // Slot 0 is empty, so that a bar has the number of the box it resizes.
    imSplitter* bars[]
        = { nullptr, ui.imSplitter1, ui.imSplitter2, ui.imSplitter3, ui.imSplitter4 };
    for (int b = 1; b <= 4; ++b)
        connect(bars[b], &imSplitter::Open, this, [this, b] { splitterOpen(b); });
    Alpha_Open();
    ui.Alpha->onCellClick = [this](int row, int col, const QPoint&) {
        Alpha_CellClick(row, col);
        return false;
    };
    connect(ui.Import1, &AutoButton::Action, this, [this] { Import1_Action(); });
    connect(ui.SchSpeichern, &AutoButton::Action, this, [this] { SchSpeichern_Action(); });
    connect(ui.InfoKomp, &AutoButton::Action, this, [this] { InfoKomp_Action(); });
    connect(ui.Auswaehlen1, &QPushButton::clicked, this, [this] { Auswaehlen1_Action(); });
    connect(ui.Numm, &QCheckBox::toggled, this, [this] { Numm_Action(); });
}

// Each bar resizes the box before it and moves everything of the grid area after it.
void Kompetenzen::splitterOpen(int b)
{
    auto& L = ui.Libo;
    QVector<QWidget*> after;
    imSplitter* bar = nullptr;
    switch (b) {
    case 1:
        bar = ui.imSplitter1;
        after = { L[2], L[3], ui.imSplitter2, L[4], ui.imSplitter3, ui.imSplitter4, ui.Rectangle1 };
        break;
    case 2:
        bar = ui.imSplitter2;
        after = { L[3], L[4], ui.imSplitter3, ui.imSplitter4, ui.Rectangle1 };
        break;
    case 3:
        bar = ui.imSplitter3;
        after = { L[4], ui.imSplitter4, ui.Rectangle1 };
        break;
    default:
        bar = ui.imSplitter4;
        after = { ui.Rectangle1 };
        break;
    }
    bar->AddControl(L[std::size_t(b)], true);
    for (QWidget* w : after)
        bar->AddControlNoResize(w, false);
}

// ---- opening, course and folder ---------------------------------------------------------

void Kompetenzen::Event_Open()
{
    // The course comes first: Start sets m_shown and the folder for the level files, and the grids
    // are read afterwards. With 0 it takes a course already loaded and asks only when there is
    // none.
    Start(0);
    const QString folder = Raster::ordner();
    globalsModule::KompFolder = folder;
    ui.PopupMenu1->clearItems();
    if (QFileInfo(folder).isDir()) {
        m_KompFiles = Raster::HoleFiles(folder);
        for (const QString& f : m_KompFiles)
            ui.PopupMenu1->addItem(f);
        if (m_KompFiles.isEmpty()) {
            Dialogs::msgBox(QStringLiteral("Der Ordner mit Kompetenzrastern fehlt."));
            KompetenzEintrag();
        } else {
            // The first grid file is the preselection. Caption and m_KompetenzListe must name the
            // same file, because PopupMenu1_Action compares a new choice with the latter.
            ui.PopupMenu1->setCaption(m_KompFiles.first());
            m_KompetenzListe = m_KompFiles.first();
            KompetenzenLesen(m_KompetenzListe);
            KompetenzEintrag();
        }
    } else {
        Dialogs::msgBox(QStringLiteral("Der Ordner 'Kompetenzraster' existiert nicht. Bitte diesen "
                                       "Ordner in den Programmordner kopieren."));
    }
    WindowHelpers::WindowToCenter1(this);
    Druckeinstellung* palette = Druckeinstellung::instance();
    palette->show();
    Druckeinstellung::dock(this, 0);
    Druckeinstellung::follow(this, 0);
    // Set last, so that filling the window does not count as a change to be saved.
    m_saved = true;
}

// ask = 1 forces the dialog for another course; 0 is used at opening. A course without students
// still gets its name shown, but no folder is looked for or created.
void Kompetenzen::Start(int ask)
{
    if (globalsModule::KGroesse == 0 || ask == 1) {
        // Needed because gesichert also sets m_saved when the user declines to save. If no other
        // course is loaded after that, the declined levels are still on screen, and m_saved has to
        // go back to false.
        bool dropped = false;
        if (ask == 1 && !m_saved && !gesichert(&dropped))
            return; // the chosen save failed: the course and its marks stay
        // the dialog starts in the folder of the lists of the course the window shows
        const QString file = m_shown.kurs.KGroesse > 0
            ? globalsModule::WaehleKursliste(m_shown.kurs.stufeSEKI())
            : globalsModule::WaehleKursliste();
        if (!file.isEmpty() && globalsModule::LeseDaten(QStringLiteral("UTF-8"), file)) {
            // The window works on its own copy of the course from here on. clearStudent must
            // follow, as the marks and the name shown still belong to the former course.
            m_shown = ShownCourse::nimmAktuellen();
            ui.Hj1->setText(m_shown.kurs.stufenName());
            clearStudent();
        } else if (ask == 1) {
            // nothing loaded: the window keeps its course, and levels not saved stay unsaved
            if (dropped)
                m_saved = false;
            return;
        } else {
            // Reached at opening when no list was chosen or read. The window then shows whatever
            // course is current, possibly an empty one.
            m_shown = ShownCourse::nimmAktuellen();
        }
    } else {
        m_shown = ShownCourse::nimmAktuellen();
    }
    ui.Kurs->setText(m_shown.kurs.KursNam);
    ui.Lehrername->setText(m_shown.kurs.LehrerNam);
    fillStudents();
    if (m_shown.kurs.KGroesse <= 0)
        return;
    settleFolder();
}

void Kompetenzen::fillStudents()
{
    // While the rows are replaced, m_busy keeps SchuelerList_Change from taking a passing
    // selection for the choice of a student.
    m_busy = true;
    ui.SchuelerList->DeleteAllRows();
    for (int i = 1; i <= m_shown.kurs.KGroesse && i < m_shown.kurs.SchDat.size(); ++i) {
        const QString name = m_shown.kurs.SchDat[i].value(1);
        if (name.trimmed().isEmpty())
            continue;
        // Names come as "surname, first name". Without a comma the whole text is the surname and
        // the first name stays empty.
        const int c = name.indexOf(u',');
        const QString surname = c < 0 ? name : name.left(c);
        const QString first = c < 0 ? QString() : name.mid(c + 1).trimmed();
        const int row = ui.SchuelerList->AddRow(QStringList { surname, first });
        // Entries without a name are skipped, so list rows and entries drift apart: if entry 3 is
        // blank, entry 4 stands in row 2. The tag keeps the entry's number, which studentRow reads
        // back.
        ui.SchuelerList->setRowTag(row, i);
    }
    m_chosenRow = -1;
    m_busy = false;
}

bool Kompetenzen::settleFolder()
{
    QString folder;
    const QString komp = globalsModule::PfadKomp;
    // An existing folder in PfadKomp is taken as it is. Otherwise a folder named after grade,
    // half-year, subject and teacher is used beside the folder or file in PfadNoten, or in the
    // program folder if that is empty too.
    if (!komp.isEmpty() && QFileInfo(komp).isDir()) {
        folder = QDir::cleanPath(QFileInfo(komp).absoluteFilePath());
    } else {
        const QString noten = globalsModule::PfadNoten;
        const QString base = noten.isEmpty()
            ? ProgramFolder::path()
            : QFileInfo(QDir::cleanPath(QDir::fromNativeSeparators(noten))).absolutePath();
        const QString name = FileIO::sanitizeFileName(QStringLiteral("Komp-")
            + m_shown.kurs.StufeKurz + QString::number(m_shown.kurs.Hj) + u' '
            + m_shown.kurs.Fachkurz + QStringLiteral(" (") + m_shown.kurs.Lehrerkurz + u')');
        folder = QDir(base).filePath(name);
        if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
            // An empty m_ordner makes later saves refuse with a message instead of writing
            // elsewhere. The global paths and the settings keep their former values.
            m_ordner.clear();
            Dialogs::msgBox(QStringLiteral("Der Ordner für die Kompetenzen konnte nicht angelegt "
                                           "werden."),
                QDir::toNativeSeparators(folder));
            return false;
        }
    }
    // The window's folder, the global paths and the stored settings are changed together, and only
    // once the folder exists.
    m_ordner = folder;
    globalsModule::OrdnSchKomp = folder;
    globalsModule::PfadKomp = QDir::toNativeSeparators(folder);
    globalsModule::prefspeichern(globalsModule::pref);
    return true;
}

// Nothing of the student shown before stays: marks, remarks, name.
void Kompetenzen::clearStudent()
{
    for (int i = 1; i <= 4; ++i)
        ui.Libo[std::size_t(i)]->clearMarks();
    m_zusatztext.clear();
    m_name1.clear();
    // The text last read goes as well; otherwise the next save could carry over parts of the
    // former student's file.
    setBasis({}, {});
    m_chosenRow = -1;
    ui.SchName->clear();
    if (RemarkEditor* ed = editor()) {
        // Emptying the field sends textChanged, which would mark the levels as unsaved; the flag
        // holds that off.
        m_fillingEditor = true;
        ed->ui.TextArea1->clear();
        m_fillingEditor = false;
    }
    m_saved = true;
}

int Kompetenzen::studentRow(int listRow) const
{
    if (listRow < 0 || listRow >= ui.SchuelerList->RowCount())
        return -1;
    bool ok = false;
    // The tag was set in fillStudents; a row without a numeric tag gives -1, the same as a row
    // outside the list.
    const int r = ui.SchuelerList->RowTag(listRow).toInt(&ok);
    return ok ? r : -1;
}

// ---- grids ------------------------------------------------------------------------------

bool Kompetenzen::KompetenzenLesen(const QString& name)
{
    QString path = QDir(Raster::ordner()).filePath(name);
    // If the grid is not in the usual folder, the user may point to another one. That choice
    // serves this call alone and is not stored. When it fails too, m_raster keeps the grid read
    // before.
    if (!FileIO::isSafeFileName(name) || !QFileInfo(path).isFile()) {
        const QString chosen = Dialogs::selectFolder(
            QString(), QString(), QStringLiteral("Ordner 'Kompetenzraster'"));
        path = chosen.isEmpty() ? QString() : QDir(chosen).filePath(name);
        if (path.isEmpty() || !FileIO::isSafeFileName(name) || !QFileInfo(path).isFile()) {
            Dialogs::msgBox(QStringLiteral("Ordner 'Kompetenzraster' nicht gefunden."));
            return false;
        }
    }
    QString text;
    if (!readCompetencyFile(
            path, QStringLiteral("Das Kompetenzraster konnte nicht gelesen werden."), text,
            Encodings::ListText::Item::Competency, Encodings::ListSource::Use::ReadOnly))
        return false;
    const int hinweise = Raster::lies(m_raster, name, text);
    // setChecked sends toggled when the state changes, so Numm_Action runs from here as well;
    // m_raster is already filled by then.
    ui.Numm->setChecked(m_raster.Nummer);
    if (hinweise)
        Dialogs::msgBox(Raster::hinweisText(hinweise));
    return true;
}

void Kompetenzen::PopupMenu1_Action(const QString& caption)
{
    const QString before = m_KompetenzListe;
    if (!tk::SameText(caption, m_KompetenzListe)) {
        // Saving has to come before the new grid is read: the file name, the subject folder and
        // the rows counted as shown all come from m_raster, so a later save would go by the wrong
        // grid.
        if (!m_saved && !gesichert()) {
            ui.PopupMenu1->setCaption(before); // the chosen save failed: the grid stays
            return;
        }
        ui.PopupMenu1->setCaption(caption);
        m_KompetenzListe = caption;
        KompetenzenLesen(m_KompetenzListe);
        KompetenzEintrag();
    } else {
        ui.PopupMenu1->setCaption(caption);
    }
    const QString t = m_raster.Kompetenzname.trimmed();
    // With this "Überfachliche Kompetenzen" reads "Einschätzungsbogen für überfachliche
    // Kompetenzen".
    if (tk::SameText(t.left(4), QStringLiteral("Über")))
        m_raster.Kompetenzname = QStringLiteral("ü") + t.mid(1);
    ui.titel->setText(QStringLiteral("Einschätzungsbogen für ") + m_raster.Kompetenzname);
}

void Kompetenzen::Import1_Action()
{
    Start(1);
}

void Kompetenzen::AutoButton4_Action()
{
    Druckeinstellung::showOrFocus();
}

void Kompetenzen::Ausgang11_Action()
{
    close();
}

void Kompetenzen::moveEvent(QMoveEvent* e)
{
    QWidget::moveEvent(e);
    // exists is asked first, so that moving the window does not act on a palette that is not
    // there.
    if (Druckeinstellung::exists())
        Druckeinstellung::dock(this, 0);
}

// The form below the menu bar follows the window; its controls follow their edge locks.
void Kompetenzen::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (ui.form)
        ui.form->resize(width(), std::max(0, height() - ui.form->y()));
}

void Kompetenzen::closeEvent(QCloseEvent* e)
{
    App::closeIf(e, QStringLiteral("Kompetenzen"), [this] {
        // Remarks still standing in the open editor are fetched before the question, so that a
        // save includes them. The window is kept open only if the user chose to save and that
        // failed.
        takeOverEditor();
        return m_saved || gesichert();
    });
}

// True means the caller may go on: nothing was unsaved, the levels were saved, or the user gave
// them up. False means a chosen save failed, and the caller must leave student, grid and course as
// they are. dropped tells the second and third case apart for a caller that may still have to
// return.
bool Kompetenzen::gesichert(bool* dropped)
{
    if (dropped)
        *dropped = false;
    if (m_saved)
        return true;
    // Without a chosen student the question is asked in its general form.
    const QString student = m_chosenRow >= 0 && !m_name1.isEmpty() ? rowName(m_chosenRow) : QString();
    const QString answer
        = Dialogs::ask(saveQuestion(student), kSaveExplanation, { kNoSave, kSave }, 0, 1);
    if (answer == kSave) {
        takeOverEditor();
        if (!sichern(m_name1))
            return false;
    } else if (dropped) {
        *dropped = true;
    }
    // This also holds for levels given up: they no longer count as unsaved, although they are
    // still on screen until the caller replaces them.
    m_saved = true;
    return true;
}

// ---- student list -----------------------------------------------------------------------

int Kompetenzen::firstSelectedRow() const
{
    for (int r = 0; r < ui.SchuelerList->RowCount(); ++r) {
        const QTableWidgetItem* it = ui.SchuelerList->item(r, 0);
        // isRowSelected is true only if the whole row is selected; the second test also accepts a
        // row of which just the surname cell is.
        if (ui.SchuelerList->selectionModel()->isRowSelected(r, QModelIndex())
            || (it && it->isSelected()))
            return r;
    }
    return -1;
}

QString Kompetenzen::rowName(int r) const
{
    // Column 0 holds the surname and column 1 the first name; the result is "first name surname",
    // as it is shown and printed.
    return ui.SchuelerList->Cell(r, 1) + u' ' + ui.SchuelerList->Cell(r, 0);
}

QStringList Kompetenzen::othersName1(int exceptRow) const
{
    // Handed to Stufen::finde with the name searched for, so that it knows the names of the other
    // students in the course.
    QStringList l;
    for (int r = 0; r < ui.SchuelerList->RowCount(); ++r)
        if (r != exceptRow)
            l << Stufen::name1(ui.SchuelerList->Cell(r, 0), ui.SchuelerList->Cell(r, 1));
    return l;
}

QStringList Kompetenzen::sharingFile(int listRow) const
{
    QStringList names;
    if (listRow < 0 || listRow >= ui.SchuelerList->RowCount())
        return names;
    // Compared is the form the file name is built from, not the name as displayed, and without
    // regard to case: two names differing only in capitals would meet in one file where the file
    // system ignores case.
    const QString own
        = Stufen::name1(ui.SchuelerList->Cell(listRow, 0), ui.SchuelerList->Cell(listRow, 1));
    for (int r = 0; r < ui.SchuelerList->RowCount(); ++r)
        if (r != listRow
            && Stufen::name1(ui.SchuelerList->Cell(r, 0), ui.SchuelerList->Cell(r, 1))
                    .compare(own, Qt::CaseInsensitive)
                == 0)
            names << rowName(r);
    return names;
}

// True means the file belongs to more than one student and must be neither read nor written. The
// message builds the file name from m_name1, so m_name1 has to be the name of listRow when this is
// called.
bool Kompetenzen::tellSharedFile(int listRow) const
{
    const QStringList others = sharingFile(listRow);
    if (others.isEmpty())
        return false;
    QStringList quoted;
    for (const QString& n : QStringList { rowName(listRow) } + others)
        quoted << QStringLiteral("„") + n + QStringLiteral("“");
    // The last name is set apart for the "und": three students read as „A“, „B“ und „C“.
    const QString last = quoted.takeLast();
    Dialogs::msgBox(QStringLiteral("Die Kompetenzen von %1 und %2 kämen in dieselbe Datei „%3“.")
                        .arg(quoted.join(QStringLiteral(", ")), last,
                            Stufen::fileName(m_raster.KompArt, m_name1)),
        QStringLiteral("Sie werden weder gelesen noch gesichert. Bitte die Namen in der "
                       "Kursliste unterscheiden."));
    return true;
}

void Kompetenzen::SchuelerList_Change()
{
    if (m_busy)
        return;
    const int r = firstSelectedRow();
    if (r < 0)
        return; // nothing selected: the chosen student stays
    // Editor text and the save still belong to the former student, so both come before m_chosenRow
    // and m_name1 change.
    takeOverEditor();
    if (!m_saved && !gesichert()) {
        // The chosen save failed: back to the student whose levels are shown.
        m_busy = true;
        // Putting the selection back triggers this handler again; m_busy makes that call return at
        // once.
        ui.SchuelerList->clearSelection();
        if (m_chosenRow >= 0)
            ui.SchuelerList->selectRow(m_chosenRow);
        m_busy = false;
        return;
    }
    // Set before the file is read, because KompetenzSchLesen leaves this row out of the other
    // students' names and KompDaten takes the title of the editor from it.
    m_chosenRow = r;
    m_name1 = Stufen::name1(ui.SchuelerList->Cell(r, 0), ui.SchuelerList->Cell(r, 1));
    ui.SchName->setText(rowName(r));
    // KompDaten sets marks but removes none, so the boxes are emptied first. This also leaves them
    // empty for a student without a file.
    for (int i = 1; i <= 4; ++i)
        ui.Libo[std::size_t(i)]->clearMarks();
    m_zusatztext.clear();
    setBasis({}, {});
    // A file that another student's name also gives is nobody's: it is not shown.
    if (!tellSharedFile(r))
        KompetenzSchLesen(m_name1);
    // The editor is filled again even if no file was read, so that it does not keep the former
    // student's remarks. Without remarks it is hidden.
    if (RemarkEditor* ed = editor()) {
        m_fillingEditor = true;
        ed->ui.TextArea1->setPlainText(m_zusatztext);
        m_fillingEditor = false;
        ed->setVisible(!m_zusatztext.isEmpty());
    }
    // Reading a file is no change by the user, so the new student starts as saved.
    m_saved = true;
}

bool Kompetenzen::SchuelerList_CellBackgroundPaint(QPainter& p, int row, int, const QRect& r)
{
    const bool selected = ui.SchuelerList->selectionModel()->isRowSelected(row, QModelIndex());
    if (selected)
        return false; // the list's selection colour
    p.fillRect(r, row % 2 == 0 ? QColor(255, 235, 232) : QColor(255, 255, 255));
    return true;
}

void Kompetenzen::Auswaehlen_Action()
{
    if (ui.SchuelerList->RowCount() == 0)
        return;
    // With all rows selected, firstSelectedRow gives row 0, so the levels shown are then those of
    // the first student.
    ui.SchuelerList->selectAll();
}

void Kompetenzen::Alpha_Open()
{
    ui.Alpha->DeleteAllRows();
    QStringList a, b;
    // Two rows of thirteen letters: 65 is "A" and 78 is "N". Alpha_CellClick reckons with the same
    // start values.
    for (int c = 0; c < 13; ++c) {
        a << QString(QChar(65 + c));
        b << QString(QChar(78 + c));
    }
    ui.Alpha->AddRow(a);
    ui.Alpha->AddRow(b);
}

void Kompetenzen::Alpha_CellClick(int row, int col)
{
    if (col < 0 || col > 12)
        return;
    // Row 1, column 2 gives 78 + 2 = 80, the letter "P".
    LocateSchueler(QString(QChar((row == 0 ? 65 : 78) + col)));
}

void Kompetenzen::LocateSchueler(const QString& letter)
{
    Grid* list = ui.SchuelerList;
    // The marks of the letter chosen before are removed first. The selection is not touched, so
    // looking for a letter does not change the student.
    for (int r = 0; r < list->RowCount(); ++r)
        list->setCellBold(r, 0, false);
    bool first = true;
    for (int j = 0; j < list->RowCount(); ++j) {
        const QString s = list->Cell(j, 0);
        if (!s.isEmpty() && tk::SameText(s.left(1), letter)) {
            list->setCellBold(j, 0, true);
            if (first) {
                first = false;
                // Two rows stay visible above the first match: for row 10 the list starts at row
                // 8, and for rows 0 to 2 at the top.
                list->scrollTo(
                    list->model()->index(std::max(0, j - 2), 0), QAbstractItemView::PositionAtTop);
            }
        }
    }
}

// ---- level files ------------------------------------------------------------------------

bool Kompetenzen::sichern(const QString& n1)
{
    // From here the function returns true only if the file holds what it should. Each refusal
    // before the write leaves both the file and m_saved as they were, so the levels can be saved
    // again later.
    if (n1.isEmpty()) {
        if (m_saved)
            return true; // nothing marked, nothing to keep
        // the levels belong to nobody yet: they stay on screen, still unsaved
        Dialogs::msgBox(QStringLiteral("Es ist kein Schüler gewählt. Die Kompetenzen wurden "
                                       "nicht gesichert."),
            QStringLiteral("Bitte zuerst einen Schüler in der Liste wählen."));
        return false;
    }
    // The check goes by m_chosenRow and so applies only when n1 is the student shown.
    if (n1 == m_name1 && tellSharedFile(m_chosenRow))
        return false; // it would overwrite another student's levels
    if (m_ordner.isEmpty() || !QFileInfo(m_ordner).isDir()) {
        Dialogs::msgBox(QStringLiteral("Die Kompetenzen konnten nicht gesichert werden: der "
                                       "Ordner für die Kompetenzen fehlt."),
            QDir::toNativeSeparators(m_ordner));
        return false;
    }
    // The path is built in the same way as in zielDatei. The two have to agree, because it is
    // compared as text with m_basisZiel below.
    const QString sub = QDir(m_ordner).filePath(
        Stufen::subjectFolderName(m_raster.KompArt, m_shown.kurs.Fachkurz));
    if (!QFileInfo(sub).isDir() && !QDir().mkpath(sub)) {
        Dialogs::msgBox(QStringLiteral("Die Kompetenzen konnten nicht gesichert werden: der "
                                       "Ordner konnte nicht angelegt werden."),
            QDir::toNativeSeparators(sub));
        return false;
    }
    const QString name = Stufen::fileName(m_raster.KompArt, n1);
    if (!FileIO::isSafeFileName(name))
        return false;
    const QString path = QDir(sub).filePath(name);
    // nothing changed since the file was read: it stays as it is, byte for byte
    if (m_saved && n1 == m_name1 && m_gelesen.isFile(path) && m_gelesen.unchanged())
        return true;
    // If the text last read belongs to this target, it is updated, which keeps what the window
    // does not show. Any other target gets a text formed from the window alone.
    const bool overBasis = path == m_basisZiel;
    const QString text = overBasis ? saveText() : Stufen::format(fresh());
    QString schreiben = zuSchreiben(path);
    // over the file changed since it was read: named what the other side changed; "Beides
    // behalten" writes the levels and remarks changed here onto the file as it is now
    const bool bekannt = overBasis && n1 == m_name1;
    // Names a level in the question by the text of its competency, cut to 40 characters with "…",
    // or by its numbers such as "Kompetenz 2.3" if the grid has no text there.
    const auto kompName = [&](int k, int row) {
        const QString komp = m_raster.komp(k, row).simplified();
        return komp.isEmpty() ? QStringLiteral("Kompetenz %1.%2").arg(k).arg(row)
                              : QStringLiteral("Kompetenz „%1“").arg(komp.size() > 40 ? komp.left(40) + u'…' : komp);
    };
    // Filled by jetzt as a side effect and read again further down when both sides are joined.
    // They hold the file as it is at the moment of the save, not as it was when the student was
    // chosen.
    QString jetztMarks, jetztText;
    const auto jetzt = [&]() -> std::optional<ListDiff::Saetze> {
        bool ok = false;
        const QByteArray bytes = FileIO::readBytes(path, &ok);
        const Encodings::ListText t = ok ? Encodings::decodeList(bytes) : Encodings::ListText();
        // A file that cannot be read or decoded gives no records, so there is nothing to compare
        // single levels with.
        if (!ok || t.refused())
            return std::nullopt;
        jetztText = t.text;
        jetztMarks = QString(Encodings::leadingMarks(bytes), QChar(0xFEFF));
        return stufenSaetze(jetztText, kompName);
    };
    // Compares three states: the text read earlier, the file now and the text to be written. For a
    // name other than the student shown an empty stamp is passed, since m_gelesen says nothing
    // about that file.
    const std::optional<ListDiff::SaetzeWahl> wahl = ListDiff::saetzeUeber(path,
        n1 == m_name1 ? m_gelesen : FileStamp(), SaveCheck::Target::Named, stufenSaetze(m_basis, kompName), jetzt,
        stufenSaetze(text, kompName),
        [&] { return ListDiff::textAenderungen(std::nullopt, path, schreiben, true); },
        QStringLiteral("die Kompetenzen"), bekannt);
    // No choice means that nothing is written, and the levels stay unsaved.
    if (!wahl)
        return false;
    const bool beide = wahl->zusammen;
    QString geschrieben = text;
    if (beide) {
        // The joined records are put into the file's present text, not into the one read earlier;
        // otherwise what the other side changed outside the levels and remarks would be lost. The
        // byte-order marks are those of the present file too.
        geschrieben = Stufen::update(jetztText, ausSaetze(wahl->saetze));
        schreiben = jetztMarks + geschrieben;
    }
    const FileIO::WriteResult res = FileIO::writeText(path, schreiben);
    if (!res) {
        Dialogs::msgBox(QStringLiteral("Die Kompetenzen konnten nicht gesichert werden."),
            QDir::toNativeSeparators(path) + QStringLiteral("\n") + res.message);
        return false;
    }
    if (n1 == m_name1) {
        // The stamp is made from the bytes just written, so the next save does not take this one
        // for a change from outside.
        m_gelesen = FileStamp::ofBytes(path, res.written);
        // The text written becomes the new basis, together with the marks that really stand in
        // front of it: those of the joined file, those read before, or none for a newly formed
        // text.
        setBasis(path, geschrieben, beide ? jetztMarks : overBasis ? m_basisMarks : QString());
        if (beide) {
            // the window shows the file as written
            const Stufen::Stand s = Stufen::parse(geschrieben);
            m_zusatztext = s.zusatztext;
            KompDaten(s.c);
        }
    }
    m_saved = true;
    return true;
}

// The state of the window alone, without anything from the file read before. Levels that the grid
// cannot show are missing here; stufen adds the file's strings to the reckoning.
Stufen::Stand Kompetenzen::fresh() const
{
    Stufen::Stand s;
    KompAuswerten(s.c);
    s.zusatztext = m_zusatztext;
    return s;
}

// Joins the marks on screen with the level strings of the text last read. Stufen::merge learns
// which rows have a competency and how many levels the box shows, since an empty box says nothing
// about a row or level that the window does not offer.
std::array<QString, 5> Kompetenzen::stufen() const
{
    std::array<QString, 5> c;
    KompAuswerten(c);
    Stufen::Lage lage;
    const Stufen::Stand alt = Stufen::parse(m_basis, &lage);
    // Only the categories present in the basis are merged; for the others the string from the
    // screen stands as it is.
    for (int k = 1; k <= std::min(lage.felder, 4); ++k) {
        std::array<bool, 9> shown {};
        for (int row = 1; row <= 8; ++row)
            shown[std::size_t(row)] = !m_raster.komp(k, row).isEmpty();
        c[std::size_t(k)] = Stufen::merge(
            alt.c[std::size_t(k)], c[std::size_t(k)], shown, ui.Libo[std::size_t(k)]->levels());
    }
    return c;
}

// Writes levels and remarks into the text last read instead of forming a new one, so a file that
// was only opened keeps its own shape as far as possible.
QString Kompetenzen::saveText() const
{
    Stufen::Stand s = fresh();
    s.c = stufen();
    return Stufen::update(m_basis, s);
}

// What a save to ziel would write if the file there has not changed meanwhile, including the
// leading marks. Besides sichern, Auswaehlen1_Action uses it to find out whether a chosen file
// makes a difference.
QString Kompetenzen::zuSchreiben(const QString& ziel) const
{
    return ziel == m_basisZiel ? m_basisMarks + saveText() : Stufen::format(fresh());
}

// Target, text and marks belong together and are therefore changed only as a set. Called with
// empty texts it means that no file has been read.
void Kompetenzen::setBasis(const QString& ziel, const QString& text, const QString& marks)
{
    m_basisZiel = ziel;
    m_basis = text;
    m_basisMarks = marks;
}

// Gives the path without creating a folder or checking the file. It is empty when there is no
// folder or no student.
QString Kompetenzen::zielDatei(const QString& n1) const
{
    if (m_ordner.isEmpty() || n1.isEmpty())
        return {};
    const QString sub = QDir(m_ordner).filePath(
        Stufen::subjectFolderName(m_raster.KompArt, m_shown.kurs.Fachkurz));
    return QDir(sub).filePath(Stufen::fileName(m_raster.KompArt, n1));
}

void Kompetenzen::KompetenzSchLesen(const QString& n1)
{
    const QString target = zielDatei(n1);
    // The state of the save target is noted even if no file is found, so that a file appearing
    // there later is noticed at the save.
    m_gelesen = target.isEmpty() ? FileStamp() : FileStamp::of(target);
    setBasis({}, {});
    const QString path = Stufen::finde(
        m_ordner, m_raster.KompArt, m_shown.kurs.Fachkurz, n1, othersName1(m_chosenRow));
    if (path.isEmpty())
        return;
    QString text, marks;
    FileStamp read;
    if (!readCompetencyFile(path,
            QStringLiteral("Die Kompetenzen des Schülers konnten nicht gelesen werden."), text,
            Encodings::ListText::Item::Levels, Encodings::ListSource::Use::Saved, &marks, &read)) {
        m_gelesen = FileStamp(); // not read: a save over it asks first
        return;
    }
    m_gelesen = read;
    // The basis is tied to the save target, even if finde gave a file in another place. The next
    // save then carries its content over to the target, while m_gelesen still describes the file
    // that was read.
    setBasis(target, text, marks);
    const Stufen::Stand s = Stufen::parse(text);
    m_zusatztext = s.zusatztext;
    KompDaten(s.c);
}

void Kompetenzen::KompDaten(const std::array<QString, 5>& c)
{
    const int r = m_chosenRow >= 0 ? m_chosenRow : firstSelectedRow();
    const QString name = r >= 0 ? rowName(r) : QString();
    RemarkEditor* ed = editor();
    // The editor is opened unasked only when there are remarks to show. If it already shows this
    // window's note, the text is replaced in place, also by an empty one.
    if (!ed && !globalsModule::windowisopen && !m_zusatztext.isEmpty()) {
        putEditor(QStringLiteral("Zusatztext: ") + name, m_zusatztext, true);
        RemarkEditor::instance()->Show();
    } else if (ed) {
        // m_editorTitle changes together with the window title, since editor() recognises the note
        // by comparing the two.
        m_editorTitle = QStringLiteral("Zusatztext: ") + name;
        m_fillingEditor = true;
        ed->setWindowTitle(m_editorTitle);
        ed->ui.TextArea1->setPlainText(m_zusatztext);
        m_fillingEditor = false;
    } else if (globalsModule::windowisopen && RemarkEditor::exists() && !m_zusatztext.isEmpty()) {
        // the note editor shows another window's note: it now shows these remarks
        putEditor(QStringLiteral("Zusatztext: ") + name, m_zusatztext, true);
        RemarkEditor::instance()->Show();
    }
    // The first box stands for all four; they are expected to show the same number of levels.
    const int anz = ui.Libo[1]->levels();
    bool beyond = false;
    for (int k = 1; k <= 4; ++k) {
        for (int i = 1; i <= 8; ++i) {
            const QString& levels = c[std::size_t(k)];
            const QChar ch = i <= levels.size() ? levels.at(i - 1) : QChar();
            // "1" to "9" are levels; "0", another character or a string that is too short count as
            // not assessed.
            const int v = ch >= u'1' && ch <= u'9' ? ch.unicode() - u'0' : 0;
            if (v <= 0)
                continue;
            if (v > anz) {
                // Noted here and told once after the loops, however many levels are affected.
                beyond = true;
                continue;
            }
            ui.Libo[std::size_t(k)]->setMark(i, v, true);
        }
    }
    if (beyond)
        Dialogs::msgBox(QStringLiteral("Die Datei enthält Ausprägungen, die das Kompetenzraster "
                                       "nicht hat; sie werden nicht angezeigt."));
}

void Kompetenzen::SchSpeichern_Action()
{
    // Remarks in the open editor reach m_zusatztext only here, so this must come before the save.
    takeOverEditor();
    sichern(m_name1);
}

// ---- remarks ----------------------------------------------------------------------------

RemarkEditor* Kompetenzen::editor() const
{
    // Gives the editor only while it shows this window's note. Callers may therefore read or fill
    // it without touching a note that another window has put there since.
    if (!m_editor || !RemarkEditor::exists())
        return nullptr;
    if (m_editor->windowTitle() != m_editorTitle)
        return nullptr; // another window's note is in it now
    return m_editor;
}

void Kompetenzen::putEditor(const QString& title, const QString& text, bool hideSave)
{
    RemarkEditor* ed = RemarkEditor::instance();
    // The filter and the connection are made once for each editor object. If the same one is used
    // again, both are still in place and a second connection is avoided.
    if (ed != m_editor) {
        if (m_editor)
            m_editor->removeEventFilter(this);
        m_editor = ed;
        ed->installEventFilter(this);
        connect(ed->ui.TextArea1, &QTextEdit::textChanged, this, [this] {
            if (!m_fillingEditor && editor())
                m_saved = false;
        });
    }
    // The title is noted before the note is put in, and the flag covers the filling, so that only
    // typing by the user sets m_saved to false.
    m_editorTitle = title;
    m_fillingEditor = true;
    ed->putNote(title, text);
    m_fillingEditor = false;
    if (hideSave)
        ed->ui.PushButton1->hide();
}

void Kompetenzen::takeOverEditor()
{
    // Without an editor showing this window's note, m_zusatztext stays as it is.
    if (RemarkEditor* ed = editor())
        m_zusatztext = ed->ui.TextArea1->toPlainText();
}

void Kompetenzen::setRemarks(const QString& text)
{
    // Changes neither m_saved nor the editor. If the editor shows this window's note, the next
    // takeOverEditor replaces this text with the editor's.
    m_zusatztext = text;
}

bool Kompetenzen::eventFilter(QObject* o, QEvent* e)
{
    // The type first: the editor's last events come while it is destroyed, when it may no
    // longer be taken as a note editor.
    if (e->type() == QEvent::Close && o == m_editor)
        takeOverEditor(); // typed remarks reach the next save
    // The event is passed on all the same, so the field still reacts to the click in its usual
    // way.
    if (o == ui.Ausgabe && e->type() == QEvent::MouseButtonPress)
        KalenderDat::datum(ui.Ausgabe);
    return QWidget::eventFilter(o, e);
}

void Kompetenzen::Zusatz_Action()
{
    // putEditor makes the editor this window's under this title; what is typed then comes back
    // through takeOverEditor.
    putEditor(QStringLiteral("Anmerkung: "), m_zusatztext, true);
    RemarkEditor* ed = RemarkEditor::instance();
    ed->ui.CheckBox1->hide();
    ed->Show();
}

void Kompetenzen::Auswaehlen1_Action()
{
    const QString path
        = Dialogs::openFile(QStringLiteral("Wählen Sie den Kompetenztext des Schülers"),
            QDir::fromNativeSeparators(globalsModule::PfadKomp),
            QStringLiteral("Textdateien (*.txt *.text *.asc *.ascii *.bin);;Alle Dateien (*)"));
    if (path.isEmpty())
        return;
    QString text, marks;
    if (!readCompetencyFile(
            path, QStringLiteral("Die Datei konnte nicht gelesen werden."), text,
            Encodings::ListText::Item::Levels, Encodings::ListSource::Use::ReadOnly, &marks))
        return;
    // The chosen file serves as a source for the student shown and is not written itself: the
    // basis below is tied to the student's own target. m_gelesen stays, so the save still checks
    // that target against the state last seen.
    const Stufen::Stand s = Stufen::parse(text);
    // Unsaved only where the save now writes other than before.
    const QString ziel = zielDatei(m_name1);
    // Has to be taken before the basis, remarks and marks are replaced, as it is made from all
    // three.
    const QString vorher = zuSchreiben(ziel);
    setBasis(ziel, text, marks);
    m_zusatztext = s.zusatztext;
    // The former marks have to go first, since KompDaten only adds the levels of the chosen file.
    for (int i = 1; i <= 4; ++i)
        ui.Libo[std::size_t(i)]->clearMarks();
    KompDaten(s.c);
    // Changes m_saved in one direction only: if the text is the same, levels that were unsaved
    // before stay unsaved.
    if (zuSchreiben(ziel) != vorher)
        m_saved = false;
}
