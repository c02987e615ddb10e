/*
 * Shows the window in which the user picks the program's folders, one row of label, button and
 * text field for each path. The paths live in globalsModule, and Event_Open() copies them into the
 * fields of a new window. A button's handler calls choose() with a number, OrdnerSuchen() asks for
 * the folder, stores it under that number and has the settings saved, and choose() then refreshes
 * the field. The numbers tie three places together: the handlers, the switch in OrdnerSuchen() and
 * the table in choose().
 */
#include "app/Pfaddaten.h"

#include "app/NamedPictures.h"
#include "app/WindowHelpers.h"
#include "core/globalsModule.h"
#include "platform/Dialogs.h"
#include "platform/EdgeLocks.h"
#include "platform/FormFont.h"
#include "platform/SingleInstance.h"
#include "platform/WindowRegistry.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

using Instance = SingleInstance<Pfaddaten>;

const QColor kRed(255, 0, 0);
const QColor kDarkBlue(0, 64, 128);
const QColor kBlue(0, 0, 255);
const QColor kDarkRed(145, 4, 1);
const QColor kBlack(0, 0, 0);

QFont systemFont(int size, bool bold = false)
{
    return formFont(QStringLiteral("System"), size, bold);
}

// Gives the path of the PoP-Themen folder inside the given one and creates it when it is not
// there. "D:/Noten" gives "D:\Noten\PoP-Themen" on Windows.
QString childPoP(const QString& folder)
{
    const QString child = QDir(folder).filePath(QStringLiteral("PoP-Themen"));
    if (!QFileInfo(child).isDir())
        QDir().mkdir(child);
    return QDir::toNativeSeparators(child);
}

} // namespace

Pfaddaten* Pfaddaten::instance()
{
    // Asked before instance(), since afterwards a window exists in either case. Only a new window
    // is filled from the globals; one already there keeps what its fields show.
    const bool fresh = !Instance::exists();
    Pfaddaten* w = Instance::instance();
    if (fresh)
        w->Event_Open();
    return w;
}

bool Pfaddaten::exists() { return Instance::exists(); }

Pfaddaten::Pfaddaten() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("Pfaddaten"));
    buildForm();
}

void Pfaddaten::buildForm()
{
    setWindowTitle(QStringLiteral("Wo ist was?"));
    // With CustomizeWindowHint the title bar gets just the parts named here, so there is no
    // maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    resize(829, 703);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);

    // The number i is the position in Label1 and part of the object name, not the order on the
    // form. No label takes number 1, so that element is not assigned here.
    auto label = [this](int i, int x, int y, int w, int h, const QString& text, const QColor& c,
                        bool bold = true, int size = 11) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QStringLiteral("Label1_%1").arg(i));
        l->setGeometry(x, y, w, h);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setFont(systemFont(size, bold));
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, c);
        l->setPalette(p);
        Label1[size_t(i)] = l;
        return l;
    };
    auto field = [this](const char* name, int x, int y, int w, int h) {
        auto* t = new QPlainTextEdit(this);
        t->setObjectName(QLatin1String(name));
        t->setGeometry(x, y, w, h);
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Tab moves on to the next widget; a plain text edit would otherwise insert a tab
        // character into the path.
        t->setTabChangesFocus(true);
        t->setFont(systemFont(11));
        QPalette p = t->palette();
        p.setColor(QPalette::Base, Qt::white);
        t->setPalette(p);
        return t;
    };
    // The handler is a member function pointer, so one helper can wire every selection button to
    // its own method.
    auto button = [this](const char* name, int x, int y, void (Pfaddaten::*handler)()) {
        auto* b = new QPushButton(QStringLiteral("Auswahl"), this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(x, y, 73, 20);
        b->setFont(systemFont(0));
        b->setAutoDefault(false);
        b->setDefault(false);
        connect(b, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
        return b;
    };

    label(0, 35, 14, 113, 39, QStringLiteral("Pfad zum Ordner der SEK I-Notenlisten"), kRed);
    PfadNoten1 = field("PfadNoten1", 280, 16, 528, 40);
    AuswahlNoten = button("AuswahlNoten", 191, 20, &Pfaddaten::AuswahlNoten_Action);
    label(6, 35, 68, 107, 71, QStringLiteral("SEK I: Pfad zum Ordner mit den Kompetenz-\nangaben"), kDarkBlue);
    PfadKomp1 = field("PfadKomp1", 280, 76, 529, 40);
    AuswKomp = button("AuswKomp", 191, 79, &Pfaddaten::AuswKomp_Action);
    label(5, 35, 139, 107, 49, QStringLiteral("SEK I: Pfad zum Ordner mit den Prüfungsnoten"), kDarkBlue);
    PfadPoP1 = field("PfadPoP1", 280, 140, 529, 40);
    AuswKomp1 = button("AuswKomp1", 191, 143, &Pfaddaten::AuswKomp1_Action);
    label(4, 280, 200, 524, 25,
          QStringLiteral("StS: Im Ordner mit den Prüfungsnoten wird i.d.R. auch der Ordner für die "
                         "PoP-Themen angelegt."),
          kDarkRed, false);
    label(10, 35, 208, 107, 49, QStringLiteral("SEK I: Pfad zum Ordner mit den PoP-Themen"), kDarkBlue);
    PfadPoP11 = field("PfadPoP11", 280, 216, 529, 40);
    AuswKomp11 = button("AuswKomp11", 191, 219, &Pfaddaten::AuswKomp11_Action);
    label(12, 35, 285, 113, 39, QStringLiteral("Pfad zum Ordner der Notenlisten Oberstufe"), kBlue);
    PfadNoten11 = field("PfadNoten11", 280, 290, 528, 40);
    AuswahlNoten2 = button("AuswahlNoten2", 191, 294, &Pfaddaten::AuswahlNoten2_Action);
    label(11, 35, 336, 107, 49, QStringLiteral("Pfad zum Ordner mit den Listen des schriftl. Abiturs"), kBlue);
    PfadPoP111 = field("PfadPoP111", 280, 344, 529, 40);
    AuswKomp111 = button("AuswKomp111", 191, 347, &Pfaddaten::AuswKomp111_Action);
    label(9, 32, 406, 120, 53, QStringLiteral("Pfad zum Ordner mit den schriftlichen Arbeiten"), kDarkRed);
    PfadKlausur1 = field("PfadKlausur1", 280, 414, 528, 40);
    AuswKlausur = button("AuswKlausur", 191, 417, &Pfaddaten::AuswKlausur_Action);
    label(8, 35, 462, 102, 57, QStringLiteral("Pfad zum Ordner mit den Halbjahreslisten"), kDarkRed);
    PfadHj1 = field("PfadHj1", 280, 470, 529, 40);
    AuswHJ = button("AuswHJ", 191, 473, &Pfaddaten::AuswHJ_Action);
    label(7, 32, 519, 113, 56, QStringLiteral("Pfad zum Ordner mit den Fehlzeiten-\nlisten"), kDarkRed);
    PfadFehlz1 = field("PfadFehlz1", 280, 526, 529, 40);
    AuswFehlz = button("AuswFehlz", 191, 529, &Pfaddaten::AuswFehlz_Action);
    label(3, 32, 570, 93, 19, QStringLiteral("Listensuche"), kRed);
    PfadStandard1 = field("PfadStandard1", 280, 587, 528, 52);
    AuswahlNoten1 = button("AuswahlNoten1", 191, 590, &Pfaddaten::AuswahlNoten1_Action);
    label(13, 32, 601, 216, 43,
          QStringLiteral("Zusätzlicher Pfad zu\n einem übergeordneten Ordner für die Suche nach Listen. "),
          kBlack, true, 10);

    CheckBox1 = new QCheckBox(QStringLiteral("ohne Ausnahme"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(35, 656, 133, 20);
    CheckBox1->setFont(systemFont(11, true));
    EdgeLocks::set(CheckBox1, true, true, false, false);

    label(2, 208, 656, 551, 55,
          QStringLiteral("Zuerst den Haken setzen, dann eine 'Auswahl' treffen. (Verhindert, dass die "
                         "Pfade im Startmenü verändert werden können. Zugriff nur noch über die "
                         "Menüleiste in 'Einstellungen')."),
          kBlack);

    Ausgang11 = new QToolButton(this);
    Ausgang11->setObjectName(QStringLiteral("Ausgang11"));
    Ausgang11->setGeometry(790, 661, 29, 22);
    Ausgang11->setAutoRaise(true);
    Ausgang11->setIcon(_x_Exit1());
    Ausgang11->setIconSize(QSize(29, 22));
    Ausgang11->setToolTip(QString());
    EdgeLocks::set(Ausgang11, false, false, true, true);
    connect(Ausgang11, &QToolButton::clicked, this, [this] { Ausgang11_Action(); });

    EdgeLocks::apply(this);
}

// Needs the widgets that buildForm() creates. Some names differ between field and global:
// PfadNoten11 shows PfadNotenSEKII, PfadPoP1 shows PfadPruefnoten, PfadPoP11 shows PfadPoP and
// PfadPoP111 shows PfadAbitur.
void Pfaddaten::Event_Open()
{
    using namespace globalsModule;
    PfadStandard1->setPlainText(PfadStandard);
    // OrdnerSuchen() writes the box back to pref, so without this line the first folder chosen
    // would switch a set pref off.
    CheckBox1->setChecked(pref);
    PfadNoten1->setPlainText(PfadNoten);
    PfadNoten11->setPlainText(PfadNotenSEKII);
    PfadKlausur1->setPlainText(PfadKlausur);
    PfadFehlz1->setPlainText(PfadFehlz);
    PfadHj1->setPlainText(PfadHj);
    PfadKomp1->setPlainText(PfadKomp);
    PfadPoP1->setPlainText(PfadPruefnoten);
    PfadPoP11->setPlainText(PfadPoP);
    PfadPoP111->setPlainText(PfadAbitur);
    WindowToCenter(this);
}

// Returns the folder picked in the dialog, which for index 9 need not be the path that was stored.
// The index has to match the table in choose(); 3 belongs to no path.
QString Pfaddaten::OrdnerSuchen(int index)
{
    using namespace globalsModule;
    const QString path = Dialogs::selectFolder(QString(), QString(), QStringLiteral("Auswählen"));
    // Without a folder nothing changes: no path, no pref and no save.
    if (path.isEmpty())
        return {};
    switch (index) {
    case 0: PfadStandard = path; break;
    case 1: PfadNoten = path; break;
    case 2: PfadNotenSEKII = path; break;
    case 4: PfadKlausur = path; break;
    case 5: PfadHj = path; break;
    case 6: PfadKomp = path; break;
    case 7: PfadFehlz = path; break;
    case 10: PfadAbitur = path; break;
    case 8:
        PfadPruefnoten = path;
        // A PoP folder already set is left alone. When there is none, picking "D:/Noten" for index
        // 8 also sets PfadPoP to its PoP-Themen subfolder. That field is updated here because
        // choose() refreshes just the field of the button pressed.
        if (PfadPoP.isEmpty()) {
            PfadPoP = childPoP(path);
            PfadPoP11->setPlainText(PfadPoP);
        }
        break;
    case 9:
        // A folder that already bears the name, in upper or lower case, is taken as it is.
        // Otherwise picking "D:/Noten/PoP-Themen" would lead to a second PoP-Themen folder inside
        // the first.
        if (QDir(path).dirName().compare(QLatin1String("PoP-Themen"), Qt::CaseInsensitive) == 0)
            PfadPoP = path;
        else
            PfadPoP = childPoP(path);
        break;
    default: break;
    }
    // The box reaches pref only here, together with a chosen folder, which is why the label beside
    // it tells the user to tick it first. The settings file holds the opposite word: a ticked box
    // is written as "Pref nein".
    pref = CheckBox1->isChecked();
    prefspeichern(false);
    return path;
}

void Pfaddaten::choose(int index, QPlainTextEdit* field)
{
    using namespace globalsModule;
    if (OrdnerSuchen(index).isEmpty())
        return;
    // The position in this table is the index used in OrdnerSuchen(), and the null pointer keeps
    // place 3 free so that the later ones stay in step.
    const QString* values[] = {&PfadStandard, &PfadNoten, &PfadNotenSEKII, nullptr, &PfadKlausur,
                               &PfadHj, &PfadKomp, &PfadFehlz, &PfadPruefnoten, &PfadPoP, &PfadAbitur};
    // The field shows the stored global and not the returned folder, since index 9 may have added
    // PoP-Themen to it.
    if (index >= 0 && index <= 10 && values[index])
        field->setPlainText(*values[index]);
}

// The numbers in the handler names are not the indexes: AuswahlNoten1 uses 0, AuswahlNoten uses 1
// and AuswahlNoten2 uses 2. A new button needs its index in both the switch and the table.
void Pfaddaten::AuswahlNoten_Action() { choose(1, PfadNoten1); }
void Pfaddaten::AuswKlausur_Action() { choose(4, PfadKlausur1); }
void Pfaddaten::AuswHJ_Action() { choose(5, PfadHj1); }
void Pfaddaten::AuswFehlz_Action() { choose(7, PfadFehlz1); }
void Pfaddaten::AuswKomp_Action() { choose(6, PfadKomp1); }
void Pfaddaten::AuswahlNoten1_Action() { choose(0, PfadStandard1); }
void Pfaddaten::AuswKomp1_Action() { choose(8, PfadPoP1); }
void Pfaddaten::AuswKomp11_Action() { choose(9, PfadPoP11); }
void Pfaddaten::AuswKomp111_Action() { choose(10, PfadPoP111); }
void Pfaddaten::AuswahlNoten2_Action() { choose(2, PfadNoten11); }
// Closing saves nothing, as each chosen folder was handed on for saving at once.
void Pfaddaten::Ausgang11_Action() { close(); }

// Registers the window under its name with one callback that opens it and brings it to the front
// and one that tells whether it exists. The second asks exists() because instance() would create
// the window just to answer.
void registerWindow_Pfaddaten()
{
    WindowRegistry::add(QStringLiteral("Pfaddaten"),
                        {[]() -> QWidget* {
                             Pfaddaten* w = Pfaddaten::instance();
                             w->show();
                             w->raise();
                             w->activateWindow();
                             return w;
                         },
                         [] { return Pfaddaten::exists(); },
                         {}});
}
