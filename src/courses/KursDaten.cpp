// The course editor: opening and filling, menus, key navigation, resizing, photos.
#include "courses/KursDaten.h"

#include "courses/KursKern.h"
#include "courses/KursListe.h"
#include "controls/PhotoWell.h"

#include "app/MenuBar1.h"
#include "controls/AutoButton.h"
#include "core/Stufen.h"
#include "core/CourseMode.h"
#include "core/CourseListFile.h"
#include "core/CurrentCourse.h"
#include "core/Helpers.h"
#include "core/Kurs.h"
#include "dates/KalenderDat.h"
#include "platform/ChoiceButton.h"
#include "platform/Dialogs.h"
#include "platform/EdgeLocks.h"
#include "platform/TextFuncs.h"
#include "platform/WindowRegistry.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QPushButton>
#include <QToolButton>

void registerWindow_KursDaten()
{
    registerWindow<KursDaten>(QStringLiteral("KursDaten"));
}


KursDaten::KursDaten() : QWidget(nullptr)
{
    m_zeilen.resize(Rows);
    ui.setupUi(this);
    fillMenus();
    connectControls();
    EdgeLocks::apply(ui.form);
    // The application's menu bar stands above the form; the height stays fixed.
    setMaximumHeight(QWIDGETSIZE_MAX);
    MenuBar1::instance().attach(this);
    setFixedHeight(ui.form->y() + DesignHeight);
    Event_Open();
}

KursDaten::~KursDaten() = default;

void KursDaten::connectControls()
{
    for (int r = 0; r < Rows; ++r) {
        for (QLineEdit* e : { ui.nam[r], ui.vornam[r], ui.kls[r], ui.tut[r] }) {
            e->installEventFilter(this);
            connect(e, &QLineEdit::textChanged, this, [this] { rowTextChanged(); });
        }
        connect(ui.nam[r], &QLineEdit::textEdited, this, [this, r] { nam_Komma(r); });
    }
    // Header fields: what differs from the state as read or saved is unsaved data.
    for (QLineEdit* e : { ui.Fach2, ui.LName, ui.LKuerzel, ui.Kursnr2, ui.Fach2kurz, ui.Wostu,
             ui.Schule, ui.Stund1, ui.Stund2 })
        connect(e, &QLineEdit::textChanged, this, [this] { headerChanged(); });

    connect(ui.export_, &QToolButton::clicked, this, [this] { export_Action(); });
    connect(ui.Import1, &QToolButton::clicked, this, [this] { Import1_Action(); });
    connect(ui.PushButton2, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
    connect(ui.Ordnen, &QPushButton::clicked, this, [this] { Ordnen_Action(); });
    connect(ui.Ordnen1, &QPushButton::clicked, this, [this] { Ordnen1_Action(); });
    connect(ui.Ausgang11, &AutoButton::Action, this, [this] { Ausgang11_Action(); });
    connect(ui.SchBild, &PhotoWell::dropped, this,
        [this](const QString& path, const QImage& img) { SchBild_DropObject(path, img); });
}

// ---- opening ----------------------------------------------------------------------------

void KursDaten::Event_Open()
{
    // Only a course list is a course the editor edits: a table filled from a list of another
    // kind (a half-year or class-test list: names only) opens an empty form, and so does a
    // course cleared ("Neu"). A course list of a header alone shows its course, as its import
    // does.
    const Kurs aktuell = Kurs::fromGlobals();
    const bool geladen = aktuell.KGroesse > 0
        || CurrentCourse::herkunft() != CurrentCourse::Herkunft::Keine;
    if (geladen && aktuell.ausKursliste) {
        if (aktuell.zuVieleSchueler())
            refuseTooMany();
        else
            takeCourse({}, {});
    }
    m_zustand = zustand();
    m_saved = true;
    ui.HinwKlasse->hide();
    m_Breite = width();
    m_Hoehe = ui.form->height();
    KursKern::windowToCenter(this);
}

// The window holds forty students: a larger course is not taken in, and until a course it can
// show is filled in, neither sorting nor saving writes the rows anywhere.
void KursDaten::refuseTooMany()
{
    Dialogs::msgBox(Kurs::zuVieleSchuelerText());
    m_shown = ShownCourse {};
    m_roh.clear();
    m_gesperrt = true;
    ui.export_->setEnabled(false);
    ui.Ordnen->setEnabled(false);
}

// Takes the program-wide course as the window's own, with the lines of its file as read (roh:
// given by the import; otherwise read again while the file is what the loader read), and
// shows it.
void KursDaten::takeCourse(const QStringList& roh, const QString& zeilenende)
{
    m_shown = ShownCourse::nimmAktuellen();
    // The number the list's file name gives stands between blanks; a list without one
    // leaves only a blank.
    m_shown.kurs.KursNr = m_shown.kurs.KursNr.trimmed();
    m_shown.datei = KursKern::vorhandeneDatei(m_shown.datei);
    zeigeKurs(roh, zeilenende);
}

// Shows the window's course with the lines of its file as read (roh; "": read again while the
// file is what the window read).
void KursDaten::zeigeKurs(const QStringList& roh, const QString& zeilenende)
{
    m_roh = roh;
    m_zeilenende = zeilenende;
    if (m_roh.isEmpty() && !m_shown.datei.isEmpty() && m_shown.gelesen.isFile(m_shown.datei)
        && m_shown.gelesen.unchanged()) {
        const CourseList::Datei d
            = CourseList::leseDatei(m_shown.datei, m_shown.codierung, m_shown.kurs);
        if (d.gelesen) {
            m_roh = d.zeilen;
            m_zeilenende = d.zeilenende;
        }
    }
    // A line stands for its student only while it reads as the student's cells do: a student
    // another window changed meanwhile is written from the cells.
    const QVector<QStringList>& table = m_shown.kurs.SchDat;
    for (int i = 1; i < m_roh.size(); ++i) {
        QStringList cells;
        for (int c = 1; c <= 30; ++c)
            cells << (i < table.size() ? table[i].value(c).trimmed() : QString());
        if (i > m_shown.kurs.KGroesse || KursListe::gelesen(m_roh[i]) != cells)
            m_roh[i].clear();
    }
    fillFromCourse();
}

// Shows the window's course.
void KursDaten::fillFromCourse()
{
    Dateneintrag();
    SchEintrag();
    m_zustand = zustand();
    m_saved = true;
    m_gesperrt = false;
    ui.export_->setEnabled(true);
    ui.Ordnen->setEnabled(true);
}

void KursDaten::Dateneintrag()
{
    const Kurs& k = m_shown.kurs;
    StuplaEintrag();
    ui.Wostu->setText(QString::number(k.WoSt));
    if (k.sem >= 0 && k.sem <= 4)
        ui.Hj->setCaption(ui.Hj->itemText(k.sem));
    else
        ui.Hj->setCaption(QString::number(k.sem));
    // A name without a stage (a clipboard list, "Mathe 8a.txt") leaves the header's.
    const Kopfzeile gelesen = Kopfzeile::lies(k.KopfzeileGelesen);
    const bool kopf = !k.KopfzeileGelesen.trimmed().isEmpty();
    int stufe = KursListe::stufeItem(k.StufeKurz);
    if (stufe == 0 && k.StufeKurz.isEmpty())
        stufe = KursListe::stufeItemAusKopf(gelesen[KopfFeld::Stufe]);
    ui.KlassStuf->setCaption(ui.KlassStuf->itemText(stufe));
    ui.LKuerzel->setText(k.Lehrerkurz);

    // Subject: the item with the course's short code, the one with its name among several.
    // A course whose name gave no short code: the code of its subject's name.
    const QString kurz
        = k.Fachkurz.isEmpty() ? globalsModule::FachkuerzelZumNamen(k.Fachnam) : k.Fachkurz;
    int match = 0;
    for (int i = 1; i <= 23 && i < ui.Fach1->count(); ++i) {
        const QString item = ui.Fach1->itemText(i);
        if (!kurz.isEmpty() && tk::SameText(item.left(3), kurz)
            && (match == 0
                || !tk::SameText(ui.Fach1->itemText(match).mid(5).trimmed(), k.Fachnam)))
            match = i;
    }
    if (match > 0) {
        ui.Fach1->setCaption(ui.Fach1->itemText(match));
    } else {
        ui.Fach1->setCaption(ui.Fach1->itemText(0));
        ui.Fach2kurz->setText(k.Fachkurz);
        ui.Fach2->setText(k.Fachnam);
    }

    if (k.KursNr.isEmpty()) {
        ui.Kursnr1->setCaption(QString());
    } else if (const int nr = KursListe::kursNrItem(k.KursNr); nr > 0) {
        ui.Kursnr1->setCaption(ui.Kursnr1->itemText(nr));
    } else {
        ui.Kursnr2->setText(k.KursNr);
    }

    const int kind = KursListe::kindItem(k.KuA);
    ui.Kursart1->setCaption(kind > 0 ? ui.Kursart1->itemText(kind) : k.KuA);

    // The level the file holds, not the one the reader derives from the kind in its name.
    const int niveau = kopf ? tk::IVal(gelesen[KopfFeld::Niveau]) : k.KursNiveau;
    ui.Niveau1->setCaption(niveau >= 1 && niveau <= 3 ? ui.Niveau1->itemText(niveau) : QString());
    ui.Schule->setText(k.schulekurz);
    ui.LName->setText(k.LehrerNam);
    ui.schulf->setCaption(k.Schulform);
    const bool show = ui.KlassStuf->caption().left(4) == "Stud" || CourseMode::stadtteilschule(ui.schulf->caption());
    ui.Niveau1->setVisible(show);
    ui.st[13]->setVisible(show);
    m_schulfGezeigt = ui.schulf->caption();
    m_stufeGezeigt = ui.KlassStuf->caption();
}

void KursDaten::StuplaEintrag()
{
    const Stundenplan s = leseStundenplan(m_shown.kurs.StuPlan);
    if (s.eintraege == 0) {
        ui.Stund1->clear();
        ui.Stund2->clear();
        ui.Tag1Menu->setCaption("Fr");
        ui.Tag2Menu->setCaption("Mo");
        return;
    }
    // "So" and "Sa" have no item: they stay as they are written.
    auto dayCaption = [](ChoiceButton* b, const QString& day, int d) {
        b->setCaption(d >= 2 && d <= 6 ? b->itemText(d - 2) : day);
    };
    const int d1 = KalenderDat::tagnr(s.tag1);
    if (d1 >= 1) {
        dayCaption(ui.Tag1Menu, s.tag1, d1);
        if (s.stunden1 >= 1)
            ui.Stund1->setText(QString::number(s.stunden1));
        else
            ui.Stund1->clear();
    } else {
        ui.Tag1Menu->setCaption("Fr");
        ui.Stund1->clear();
    }
    const int d2 = s.tag2.isEmpty() ? 0 : KalenderDat::tagnr(s.tag2);
    if (d2 >= 1) {
        dayCaption(ui.Tag2Menu, s.tag2, d2);
        if (s.stunden2 >= 1) {
            ui.Stund2->setText(QString::number(s.stunden2));
            if (d2 < d1)
                Dialogs::msgBox("Bitte die Reihenfolge der Wochentage korrigieren.");
        } else {
            ui.Stund2->clear();
        }
    } else {
        ui.Tag2Menu->setCaption("Mo");
        ui.Stund2->clear();
    }
}

// ---- what was loaded, for the values whose controls stay untouched ------------------------

QStringList KursDaten::headerState() const
{
    // A field the save does not read is none: the typed subject beside a subject chosen in the
    // menu, the typed number ("oder:") beside a number chosen.
    const bool fachGewaehlt = !ui.Fach1->caption().left(3).isEmpty();
    const bool nrGewaehlt = !ui.Kursnr1->caption().isEmpty();
    const auto feld = [](bool ungelesen, const QLineEdit* e) {
        return ungelesen ? QString() : e->text();
    };
    return { ui.schulf->caption(), ui.KlassStuf->caption(), ui.Hj->caption(), ui.Fach1->caption(),
        feld(fachGewaehlt, ui.Fach2), feld(fachGewaehlt, ui.Fach2kurz), ui.Kursart1->caption(),
        ui.Kursnr1->caption(), feld(nrGewaehlt, ui.Kursnr2), ui.Tag1Menu->caption(),
        ui.Tag2Menu->caption(), ui.Stund1->text(), ui.Stund2->text(), ui.LKuerzel->text(), ui.Niveau1->caption(), ui.LName->text(),
        ui.Wostu->text(), ui.Schule->text(),
        ui.Niveau1->isHidden() ? QStringLiteral("verborgen") : QStringLiteral("gezeigt") };
}

QStringList KursDaten::zustand() const
{
    QStringList s = headerState();
    for (int r = 0; r < Rows; ++r) {
        const KursZeile& z = m_zeilen[r];
        s << ui.nam[r]->text() << ui.vornam[r]->text() << ui.kls[r]->text() << ui.tut[r]->text()
          << (z.filled ? (QStringList { z.nameCell, z.classCell } + z.further).join(u'\x1f')
                       : QString());
    }
    return s;
}


bool KursDaten::untouched(const QVector<int>& parts) const
{
    if (!m_shown.hatKurs)
        return false;
    const QStringList now = headerState();
    for (int p : parts)
        if (now.value(p) != m_zustand.value(p))
            return false;
    return true;
}

// ---- menus ------------------------------------------------------------------------------

void KursDaten::fillMenus()
{
    auto fill = [](ChoiceButton* b, const QStringList& items) {
        b->clearItems();
        for (const QString& s : items)
            b->addItem(s);
        b->setCaption(b->itemText(0));
    };
    fill(ui.PopupMenu1, { "alphabetisch", "nach Klassen", "nach Tutor" });
    fill(ui.schulf, { "", "Gy", "StS", "AGy" });
    // the stages in the order of their codes (KursListe::stufeItem), the classes by number
    fill(ui.KlassStuf, QStringList { "", "5", "6", "7", "8", "9", "10" } + Stufen::namen().mid(6));
    QStringList subjects;
    for (int i = 0; i <= 23; ++i)
        subjects << KursKern::faecher(i);
    fill(ui.Fach1, subjects);
    fill(ui.Kursart1,
        { "", "Klassenkurs", "Klassenkurs I", "Klassenkurs II", "WP1", "WP2", "WP3", "WP4", "WP5",
            "Krs", "K1", "K2", "K1/2", "Pro", "P1", "P2", "P1/2" });
    QStringList numbers{""};
    for (int i = 1; i <= 12; ++i)
        numbers << QString::number(i);
    fill(ui.Kursnr1, numbers);
    fill(ui.Hj, { "", "1", "2", "3", "4" });
    fill(ui.Tag1Menu, { "Mo", "Di", "Mi", "Do", "Fr" });
    fill(ui.Tag2Menu, { "Mo", "Di", "Mi", "Do", "Fr" });
    fill(ui.Niveau1,
        { "", QString::fromUtf8("1 = erhöhtes Anforderungsniveau"),
            "2 = grundl. Anforderungsniveau", "3 = 1/2 = binnendifferenzierter Kurs",
            "0 = undifferenzierter Kurs" });
    fill(ui.PopCode, { "UTF-8", "WindowsLatin2", "MacRoman" });

    connect(ui.schulf, &ChoiceButton::itemChosen, this, [this] { schulf_Action(); });
    connect(ui.KlassStuf, &ChoiceButton::itemChosen, this, [this] { KlassStuf_Action(); });
    connect(ui.PopupMenu1, &ChoiceButton::itemChosen, this, [this] { PopupMenu1_Action(); });
    for (ChoiceButton* b : { ui.Fach1, ui.Kursart1, ui.Kursnr1, ui.Hj, ui.Tag1Menu,
             ui.Tag2Menu, ui.Niveau1 })
        connect(b, &ChoiceButton::itemChosen, this, [this] { headerChanged(); });
}

// A choice of the item shown already changes nothing.
void KursDaten::schulf_Action()
{
    if (ui.schulf->caption() == m_schulfGezeigt)
        return;
    m_schulfGezeigt = ui.schulf->caption();
    niveauRegel();
    headerChanged();
}

void KursDaten::KlassStuf_Action()
{
    if (ui.KlassStuf->caption() == m_stufeGezeigt)
        return;
    m_stufeGezeigt = ui.KlassStuf->caption();
    niveauRegel();
    headerChanged();
}

void KursDaten::niveauRegel()
{
    const QString level = ui.KlassStuf->caption();
    const int v = tk::IVal(level);
    const bool show = (CourseMode::stadtteilschule(ui.schulf->caption()) && v > 6 && v < 11) || level.left(4) == "Stud";
    ui.Niveau1->setVisible(show);
    ui.st[13]->setVisible(show);
}

void KursDaten::PopupMenu1_Action()
{
    ui.HinwKlasse->setVisible(ui.PopupMenu1->caption().left(8) == "nach Kla");
}

// Unsaved is what differs from the window as filled or last saved.
void KursDaten::headerChanged() { m_saved = zustand() == m_zustand; }
void KursDaten::rowTextChanged()
{
    m_saved = zustand() == m_zustand;
    // The name under the photo follows a correction of the student shown.
    const int row = ui.SchBild->shownRow();
    if (row >= 0 && row < Rows)
        PhotoWell::showName(ui.name, ui.nam[row]->text(), ui.vornam[row]->text());
}

// "Surname, First name" typed or pasted into a surname, or two spreadsheet cells ("Meier\tAnna"):
// the first name goes on in its field. A paste of more cells is not taken.
void KursDaten::nam_Komma(int row)
{
    QLineEdit* n = ui.nam[row];
    static const QRegularExpression trenner(QStringLiteral("[,\t]"));
    const int comma = int(n->text().indexOf(trenner));
    if (comma < 0)
        return;
    const QString rest = n->text().mid(comma + 1).trimmed();
    if (rest.contains(u'\t')) {
        n->undo();
        Dialogs::msgBox(QStringLiteral("Der eingefügte Text wurde nicht übernommen: ein Tabulator "
                                       "kann im Vornamen nicht stehen."));
        return;
    }
    n->setText(n->text().left(comma));
    QLineEdit* v = ui.vornam[row];
    if (!rest.isEmpty())
        v->setText(rest);
    v->setFocus(Qt::OtherFocusReason);
    v->end(false);
}

// ---- keys and clicks in the student rows --------------------------------------------------

namespace {

bool isTab(int key) { return key == Qt::Key_Tab || key == Qt::Key_Backtab; }

} // namespace

int KursDaten::lastStudentRow() const
{
    // The course's last student; without one among the forty rows, the last row.
    return m_kGroesse >= 1 && m_kGroesse <= Rows ? m_kGroesse - 1 : Rows - 1;
}

// The handlers look at the key being pressed, not at what the keyboard holds: a release lost
// to another window would leave a key "down" and move the focus at every later key.
bool KursDaten::nam_KeyDown(int k, int key)
{
    if (key == Qt::Key_Right || isTab(key)) {
        ui.vornam[k]->setFocus(Qt::OtherFocusReason);
    } else if (key == Qt::Key_Down) {
        const int t = k == Rows - 1 ? 0 : k + 1;
        ui.nam[t]->setFocus(Qt::OtherFocusReason);
        showRowPhoto(t);
    } else if (key == Qt::Key_Up || key == Qt::Key_Left) {
        const int t = k == 0 ? lastStudentRow() : k - 1;
        ui.nam[t]->setFocus(Qt::OtherFocusReason);
        showRowPhoto(t);
    }
    return false;
}

bool KursDaten::vornam_KeyDown(int k, int key)
{
    if (key == Qt::Key_Left)
        ui.nam[k]->setFocus(Qt::OtherFocusReason);
    if (key == Qt::Key_Right || key == Qt::Key_Down) {
        const int t = k == Rows - 1 ? 0 : k + 1;
        ui.nam[t]->setFocus(Qt::OtherFocusReason);
        showRowPhoto(t);
    } else if (key == Qt::Key_Up) {
        const int t = k == 0 ? lastStudentRow() : k - 1;
        ui.vornam[t]->setFocus(Qt::OtherFocusReason);
        showRowPhoto(t);
    }
    return false;
}

bool KursDaten::klsTut_KeyDown(int k, int key)
{
    const int next = k == Rows - 1 ? 0 : k + 1;
    if (key == Qt::Key_Left)
        ui.nam[k]->setFocus(Qt::OtherFocusReason);
    if (key == Qt::Key_Right || isTab(key))
        ui.nam[next]->setFocus(Qt::OtherFocusReason);
    if (key == Qt::Key_Down)
        ui.vornam[next]->setFocus(Qt::OtherFocusReason);
    if (key == Qt::Key_Up)
        ui.vornam[k == 0 ? Rows - 1 : k - 1]->setFocus(Qt::OtherFocusReason);
    return false;
}

bool KursDaten::eventFilter(QObject* o, QEvent* e)
{
    auto* field = qobject_cast<QLineEdit*>(o);
    if (!field || field->property("Index").isNull())
        return QWidget::eventFilter(o, e);
    const int row = field->property("Index").toInt();
    const QString set = field->objectName();
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        const bool tab = isTab(key);
        if (set == "nam")
            nam_KeyDown(row, key);
        else if (set == "vornam")
            vornam_KeyDown(row, key);
        else
            klsTut_KeyDown(row, key);
        // The handlers leave every key to the field; a Tab that moved the focus here is
        // done, so the focus chain does not move it once more.
        if (tab && set != "vornam")
            return true;
    } else if (e->type() == QEvent::MouseButtonPress && set == "nam") {
        showRowPhoto(row);
    }
    return QWidget::eventFilter(o, e);
}

// ---- resizing ---------------------------------------------------------------------------

void KursDaten::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (ui.form)
        ui.form->resize(width(), DesignHeight);
    Event_Resized();
}

void KursDaten::Event_Resized()
{
    if (m_Breite <= 300 || width() == m_Breite)
        return;
    const float f = float(double(width() - 300) / double(m_Breite - 300));
    for (int r = 0; r < Rows; ++r)
        for (QLineEdit* e : { ui.tut[r], ui.nam[r], ui.vornam[r], ui.kls[r] })
            e->setGeometry(e->x(), e->y(), int(double(e->width()) * double(f)), e->height());
    for (int r = 0; r < Rows; ++r)
        for (QLineEdit* e : { ui.tut[r], ui.nam[r], ui.vornam[r], ui.kls[r] })
            e->move(int(double(e->x()) * double(f)), e->y());
    for (int k = 4; k <= 11; ++k)
        ui.st[k]->move(int(double(ui.st[k]->x()) * double(f)), ui.st[k]->y());
    m_Breite = width();
}

// ---- photos -----------------------------------------------------------------------------

QString KursDaten::photoKey(int row) const
{
    return BildSchluessel(ui.nam[row]->text(), ui.vornam[row]->text());
}

QStringList KursDaten::photoNames() const
{
    QStringList names;
    for (int r = 0; r < Rows; ++r)
        names << ui.nam[r]->text().trimmed() + QStringLiteral(", ")
                + ui.vornam[r]->text().trimmed();
    return names;
}

void KursDaten::showRowPhoto(int row)
{
    PhotoWell::showName(ui.name, ui.nam[row]->text(), ui.vornam[row]->text());
    ui.SchBild->showPhoto(photoKey(row), photoNames(), row);
}

void KursDaten::SchBild_DropObject(const QString& path, const QImage& image)
{
    ui.SchBild->takeDrop(path, image);
}

void KursDaten::PushButton2_Action()
{
    const int row = ui.SchBild->shownRow();
    ui.SchBild->saveAsPhoto(row >= 0 && row < Rows ? photoKey(row) : QString(), photoNames(), row);
}
