// The course editor: opening and filling, menus, key navigation, resizing, photos.
#include "courses/KursDaten.h"

#include "courses/KursFotos.h"
#include "courses/KursKern.h"
#include "courses/KursListe.h"
#include "courses/PhotoWell.h"

#include "core/globalsModule.h"
#include "dates/KalenderDat.h"
#include "app/MenuBar1.h"
#include "app/WindowHelpers.h"
#include "platform/ChoiceButton.h"
#include "platform/Dialogs.h"
#include "platform/EdgeLocks.h"
#include "platform/TextFuncs.h"
#include "platform/WindowRegistry.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

void registerWindow_KursDaten()
{
    WindowRegistry::add("KursDaten", {[]() -> QWidget* {
                                          auto* w = KursDaten::instance();
                                          w->show();
                                          w->raise();
                                          w->activateWindow();
                                          return w;
                                      },
                                      [] { return KursDaten::exists(); },
                                      {}});
}

KursDaten::KursDaten() : QWidget(nullptr)
{
    m_zeilen.resize(Rows);
    Layout();
    CreateControls();
    fillMenus();
    EdgeLocks::apply(m_form);
    // The application's menu bar stands above the form; the height stays fixed.
    setMaximumHeight(QWIDGETSIZE_MAX);
    MenuBar1::instance().attach(this);
    setFixedHeight(m_form->y() + DesignHeight);
    Event_Open();
}

KursDaten::~KursDaten() = default;

// ---- opening ----------------------------------------------------------------------------

namespace {

// The rows of the course beyond the window's forty that hold a student.
bool studentsBeyondRows()
{
    const int n = KursKern::kGroesse();
    for (int i = KursDaten::Rows + 1; i <= n && i <= KursKern::tableRows(); ++i)
        if (!KursKern::cell(i, 1).trimmed().isEmpty())
            return true;
    return false;
}

const char* kTooMany = "Dieser Kurs hat mehr als 40 Schüler. Das Fenster zeigt nur 40 Schüler; "
                       "damit kein Schüler verloren geht, wird der Kurs hier nicht bearbeitet.";

} // namespace

void KursDaten::Event_Open()
{
    if (KursKern::kGroesse() > 0) {
        if (studentsBeyondRows()) {
            Dialogs::msgBox(QString::fromUtf8(kTooMany));
        } else {
            Dateneintrag();
            SchEintrag();
            m_loadedPath = KursKern::kursDatei();
            rememberHeader();
        }
    }
    m_sicher = true;
    m_HinwKlasse->hide();
    m_Breite = width();
    m_Hoehe = m_form->height();
    KursKern::windowToCenter(this);
}

void KursDaten::Dateneintrag()
{
    const KursKern::Kopf k = KursKern::lies();
    StuplaEintrag();
    m_Wostu->setText(QString::number(k.WoSt));
    if (k.sem >= 0 && k.sem <= 4)
        m_Hj->setCaption(m_Hj->itemText(k.sem));
    else
        m_Hj->setCaption(QString::number(k.sem));
    m_KlassStuf->setCaption(m_KlassStuf->itemText(KursListe::stufeItem(k.StufeKurz)));
    m_LKuerzel->setText(k.Lehrerkurz);

    // Subject: the item with the course's short code, the one with its name among several.
    int match = 0;
    for (int i = 1; i <= 23 && i < m_Fach1->count(); ++i) {
        const QString item = m_Fach1->itemText(i);
        if (!k.Fachkurz.isEmpty() && tk::SameText(item.left(3), k.Fachkurz)) {
            if (match == 0 || !tk::SameText(m_Fach1->itemText(match).mid(5).trimmed(), k.Fachnam))
                match = i;
        }
    }
    if (match > 0) {
        m_Fach1->setCaption(m_Fach1->itemText(match));
    } else {
        m_Fach1->setCaption(m_Fach1->itemText(0));
        m_Fach2kurz->setText(k.Fachkurz);
        m_Fach2->setText(k.Fachnam);
    }

    if (k.KursNr.isEmpty()) {
        m_Kursnr1->setCaption(QString());
    } else if (const int nr = KursListe::kursNrItem(k.KursNr); nr > 0) {
        m_Kursnr1->setCaption(m_Kursnr1->itemText(nr));
    } else {
        m_Kursnr2->setText(k.KursNr);
    }

    const int kind = KursListe::kindItem(k.KuA);
    m_Kursart1->setCaption(kind > 0 ? m_Kursart1->itemText(kind) : k.KuA);

    m_Niveau1->setCaption(k.KursNiveau >= 1 && k.KursNiveau <= 3 ? m_Niveau1->itemText(k.KursNiveau)
                                                                 : QString());
    m_Schule->setText(k.schulekurz);
    m_LName->setText(k.LehrerNam);
    m_schulf->setCaption(k.Schulform);
    const bool show = m_KlassStuf->caption().left(4) == "Stud" || m_schulf->caption() == "StS";
    m_Niveau1->setVisible(show);
    m_st[13]->setVisible(show);
}

void KursDaten::StuplaEintrag()
{
    const KursListe::Stundenplan s = KursListe::parseTimetable(KursKern::lies().StuPlan);
    if (s.day1.isEmpty()) {
        m_Stund1->clear();
        m_Stund2->clear();
        m_Tag1Menu->setCaption("Fr");
        m_Tag2Menu->setCaption("Mo");
        return;
    }
    // "So" and "Sa" have no item: they stay as they are written.
    auto dayCaption = [](ChoiceButton* b, const QString& day, int d) {
        b->setCaption(d >= 2 && d <= 6 ? b->itemText(d - 2) : day);
    };
    const int d1 = KalenderDat::tagnr(s.day1);
    if (d1 >= 1) {
        dayCaption(m_Tag1Menu, s.day1, d1);
        if (s.lessons1 >= 1)
            m_Stund1->setText(QString::number(s.lessons1));
        else
            m_Stund1->clear();
    } else {
        m_Tag1Menu->setCaption("Fr");
        m_Stund1->clear();
    }
    const int d2 = s.day2.isEmpty() ? 0 : KalenderDat::tagnr(s.day2);
    if (d2 >= 1) {
        dayCaption(m_Tag2Menu, s.day2, d2);
        if (s.lessons2 >= 1) {
            m_Stund2->setText(QString::number(s.lessons2));
            if (d2 < d1)
                Dialogs::msgBox("Bitte die Reihenfolge der Wochentage korrigieren.");
        } else {
            m_Stund2->clear();
        }
    } else {
        m_Tag2Menu->setCaption("Mo");
        m_Stund2->clear();
    }
}

// ---- what was loaded, for the values whose controls stay untouched ------------------------

QStringList KursDaten::headerState() const
{
    return {m_schulf->caption(),   m_KlassStuf->caption(), m_Hj->caption(),
            m_Fach1->caption(),    m_Fach2->text(),        m_Fach2kurz->text(),
            m_Kursart1->caption(), m_Kursnr1->caption(),   m_Kursnr2->text(),
            m_Tag1Menu->caption(), m_Tag2Menu->caption(),  m_Stund1->text(),
            m_Stund2->text(),      m_LKuerzel->text()};
}

void KursDaten::rememberHeader()
{
    const KursKern::Kopf k = KursKern::lies();
    m_geladen.valid = true;
    m_geladen.state = headerState();
    m_geladen.kursNr = k.KursNr;
    m_geladen.kuA = k.KuA;
    m_geladen.fachnam = k.Fachnam;
    m_geladen.fachkurz = k.Fachkurz;
    m_geladen.stuPlan = k.StuPlan;
    m_geladen.own = {QString::number(k.KlausAnz), k.GewKlaus1, k.GewKlaus2, k.GewichtLfkKl,
                     k.GewHj, k.GewPrfg, k.Thema, k.WostSum,
                     k.ArtBerechn < 0 ? QString() : QString::number(k.ArtBerechn)};
}

bool KursDaten::untouched(std::initializer_list<int> parts) const
{
    if (!m_geladen.valid)
        return false;
    const QStringList now = headerState();
    for (int p : parts)
        if (now.value(p) != m_geladen.state.value(p))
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
    fill(m_PopupMenu1, {"alphabetisch", "nach Klassen", "nach Tutor"});
    fill(m_schulf, {"", "Gy", "StS", "AGy"});
    fill(m_KlassStuf, {"", "5", "6", "7", "8", "9", "10", "Vorbereitungsjahr", "Vorstufe",
                       "Orientierungsphase", "Studienstufe"});
    QStringList subjects;
    for (int i = 0; i <= 23; ++i)
        subjects << KursKern::faecher(i);
    fill(m_Fach1, subjects);
    fill(m_Kursart1, {"", "Klassenkurs", "Klassenkurs I", "Klassenkurs II", "WP1", "WP2", "WP3",
                      "WP4", "WP5", "Krs", "K1", "K2", "K1/2", "Pro", "P1", "P2", "P1/2"});
    QStringList numbers{""};
    for (int i = 1; i <= 12; ++i)
        numbers << QString::number(i);
    fill(m_Kursnr1, numbers);
    fill(m_Hj, {"", "1", "2", "3", "4"});
    fill(m_Tag1Menu, {"Mo", "Di", "Mi", "Do", "Fr"});
    fill(m_Tag2Menu, {"Mo", "Di", "Mi", "Do", "Fr"});
    fill(m_Niveau1, {"", QString::fromUtf8("1 = erhöhtes Anforderungsniveau"),
                     "2 = grundl. Anforderungsniveau", "3 = 1/2 = binnendifferenzierter Kurs",
                     "0 = undifferenzierter Kurs"});
    fill(m_PopCode, {"UTF-8", "WindowsLatin2", "MacRoman"});

    connect(m_schulf, &ChoiceButton::itemChosen, this, [this] { schulf_Action(); });
    connect(m_PopupMenu1, &ChoiceButton::itemChosen, this, [this] { PopupMenu1_Action(); });
    for (ChoiceButton* b : {m_KlassStuf, m_Fach1, m_Kursart1, m_Kursnr1, m_Hj, m_Tag1Menu,
                            m_Tag2Menu, m_Niveau1})
        connect(b, &ChoiceButton::itemChosen, this, [this] { headerChanged(); });
}

void KursDaten::schulf_Action()
{
    const QString level = m_KlassStuf->caption();
    const int v = tk::IVal(level);
    const bool show = (m_schulf->caption() == "StS" && v > 6 && v < 11) || level.left(4) == "Stud";
    m_Niveau1->setVisible(show);
    m_st[13]->setVisible(show);
    headerChanged();
}

void KursDaten::PopupMenu1_Action()
{
    m_HinwKlasse->setVisible(m_PopupMenu1->caption().left(8) == "nach Kla");
}

void KursDaten::headerChanged() { m_sicher = false; }
void KursDaten::rowTextChanged() { m_sicher = false; }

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
        m_vornam[k]->setFocus(Qt::OtherFocusReason);
    } else if (key == Qt::Key_Down) {
        const int t = k == Rows - 1 ? 0 : k + 1;
        m_nam[t]->setFocus(Qt::OtherFocusReason);
        showRowPhoto(t);
    } else if (key == Qt::Key_Up || key == Qt::Key_Left) {
        const int t = k == 0 ? lastStudentRow() : k - 1;
        m_nam[t]->setFocus(Qt::OtherFocusReason);
        showRowPhoto(t);
    }
    return false;
}

bool KursDaten::vornam_KeyDown(int k, int key)
{
    if (key == Qt::Key_Left)
        m_nam[k]->setFocus(Qt::OtherFocusReason);
    if (key == Qt::Key_Right || key == Qt::Key_Down) {
        const int t = k == Rows - 1 ? 0 : k + 1;
        m_nam[t]->setFocus(Qt::OtherFocusReason);
        showRowPhoto(t);
    } else if (key == Qt::Key_Up) {
        const int t = k == 0 ? lastStudentRow() : k - 1;
        m_vornam[t]->setFocus(Qt::OtherFocusReason);
        showRowPhoto(t);
    }
    return false;
}

bool KursDaten::klsTut_KeyDown(int k, int key)
{
    const int next = k == Rows - 1 ? 0 : k + 1;
    if (key == Qt::Key_Left)
        m_nam[k]->setFocus(Qt::OtherFocusReason);
    if (key == Qt::Key_Right || isTab(key))
        m_nam[next]->setFocus(Qt::OtherFocusReason);
    if (key == Qt::Key_Down)
        m_vornam[next]->setFocus(Qt::OtherFocusReason);
    if (key == Qt::Key_Up)
        m_vornam[k == 0 ? Rows - 1 : k - 1]->setFocus(Qt::OtherFocusReason);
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
    if (m_form)
        m_form->resize(width(), DesignHeight);
    Event_Resized();
}

void KursDaten::Event_Resized()
{
    if (m_Breite <= 300 || width() == m_Breite)
        return;
    const float f = float(double(width() - 300) / double(m_Breite - 300));
    for (int r = 0; r < Rows; ++r)
        for (QLineEdit* e : {m_tut[r], m_nam[r], m_vornam[r], m_kls[r]})
            e->setGeometry(e->x(), e->y(), int(double(e->width()) * double(f)), e->height());
    for (int r = 0; r < Rows; ++r)
        for (QLineEdit* e : {m_tut[r], m_nam[r], m_vornam[r], m_kls[r]})
            e->move(int(double(e->x()) * double(f)), e->y());
    for (int k = 4; k <= 11; ++k)
        m_st[k]->move(int(double(m_st[k]->x()) * double(f)), m_st[k]->y());
    m_Breite = width();
}

// ---- photos -----------------------------------------------------------------------------

QString KursDaten::photoKey(int row) const
{
    return KursListe::photoKey(m_nam[row]->text(), m_vornam[row]->text());
}

void KursDaten::showRowPhoto(int row)
{
    m_name->setText(photoKey(row));
    globalsModule::SchuelerBild(m_SchBild, m_name->text());
}

void KursDaten::SchBild_DropObject(const QString& path, const QImage& image)
{
    if (!path.isEmpty())
        m_SchBild->setPicture(KursFotos::thumbnail(QImage(path)));
    else if (!image.isNull())
        m_SchBild->setPicture(KursFotos::thumbnail(image));
}

void KursDaten::PushButton2_Action()
{
    if (m_SchBild->isEmpty())
        return;
    const QString key = m_name->text();
    if (key.size() < 2) {
        Dialogs::msgBox(QString::fromUtf8(
            "Bitte klicken Sie zuerst den Namen des Schülers an, dessen Bild gespeichert werden soll."));
        return;
    }
    const QString err = KursFotos::save(key, m_SchBild->picture());
    if (!err.isEmpty())
        Dialogs::msgBox("Das Bild konnte nicht gespeichert werden.", err);
}
