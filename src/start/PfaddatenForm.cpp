// The form of the folder window "Wo ist was?".
#include "start/Pfaddaten.h"

#include "controls/AutoButton.h"
#include "app/NamedPictures.h"
#include "platform/EdgeLocks.h"
#include "platform/FormFont.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QColor kRed(255, 0, 0);
const QColor kDarkBlue(0, 64, 128);
const QColor kBlue(0, 0, 255);
const QColor kDarkRed(145, 4, 1);
const QColor kBlack(0, 0, 0);

QFont systemFont(int size, bool bold = false)
{
    return formFont(QStringLiteral("System"), size, bold);
}

} // namespace

void PfaddatenUi::setupUi(QWidget* window)
{
    window->setWindowTitle(QStringLiteral("Wo ist was?"));
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    window->resize(829, 703);
    window->setMinimumSize(64, 64);
    window->setMaximumSize(32000, 32000);

    auto label = [this, window](int i, int x, int y, int w, int h, const QString& text, const QColor& c,
                        bool bold = true, int size = 11) {
        auto* l = new QLabel(text, window);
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
    auto field = [window](const char* name, int x, int y, int w, int h) {
        auto* t = new QPlainTextEdit(window);
        t->setObjectName(QLatin1String(name));
        t->setGeometry(x, y, w, h);
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->setTabChangesFocus(true);
        t->setFont(systemFont(11));
        QPalette p = t->palette();
        p.setColor(QPalette::Base, Qt::white);
        t->setPalette(p);
        return t;
    };
    auto button = [window](const char* name, int x, int y) {
        auto* b = new QPushButton(QStringLiteral("Auswahl"), window);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(x, y, 73, 20);
        b->setFont(systemFont(0));
        b->setAutoDefault(false);
        b->setDefault(false);
        return b;
    };

    label(0, 35, 14, 113, 39, QStringLiteral("Pfad zum Ordner der SEK I-Notenlisten"), kRed);
    PfadNoten1 = field("PfadNoten1", 280, 16, 528, 40);
    AuswahlNoten = button("AuswahlNoten", 191, 20);
    label(6, 35, 68, 107, 71, QStringLiteral("SEK I: Pfad zum Ordner mit den Kompetenz-\nangaben"), kDarkBlue);
    PfadKomp1 = field("PfadKomp1", 280, 76, 529, 40);
    AuswKomp = button("AuswKomp", 191, 79);
    label(5, 35, 139, 107, 49, QStringLiteral("SEK I: Pfad zum Ordner mit den Prüfungsnoten"), kDarkBlue);
    PfadPoP1 = field("PfadPoP1", 280, 140, 529, 40);
    AuswKomp1 = button("AuswKomp1", 191, 143);
    label(4, 280, 200, 524, 25,
          QStringLiteral("StS: Im Ordner mit den Prüfungsnoten wird i.d.R. auch der Ordner für die "
                         "PoP-Themen angelegt."),
          kDarkRed, false);
    label(10, 35, 208, 107, 49, QStringLiteral("SEK I: Pfad zum Ordner mit den PoP-Themen"), kDarkBlue);
    PfadPoP11 = field("PfadPoP11", 280, 216, 529, 40);
    AuswKomp11 = button("AuswKomp11", 191, 219);
    label(12, 35, 285, 113, 39, QStringLiteral("Pfad zum Ordner der Notenlisten Oberstufe"), kBlue);
    PfadNoten11 = field("PfadNoten11", 280, 290, 528, 40);
    AuswahlNoten2 = button("AuswahlNoten2", 191, 294);
    label(11, 35, 336, 107, 49, QStringLiteral("Pfad zum Ordner mit den Listen des schriftl. Abiturs"), kBlue);
    PfadPoP111 = field("PfadPoP111", 280, 344, 529, 40);
    AuswKomp111 = button("AuswKomp111", 191, 347);
    label(9, 32, 406, 120, 53, QStringLiteral("Pfad zum Ordner mit den schriftlichen Arbeiten"), kDarkRed);
    PfadKlausur1 = field("PfadKlausur1", 280, 414, 528, 40);
    AuswKlausur = button("AuswKlausur", 191, 417);
    label(8, 35, 462, 102, 57, QStringLiteral("Pfad zum Ordner mit den Halbjahreslisten"), kDarkRed);
    PfadHj1 = field("PfadHj1", 280, 470, 529, 40);
    AuswHJ = button("AuswHJ", 191, 473);
    label(7, 32, 519, 113, 56, QStringLiteral("Pfad zum Ordner mit den Fehlzeiten-\nlisten"), kDarkRed);
    PfadFehlz1 = field("PfadFehlz1", 280, 526, 529, 40);
    AuswFehlz = button("AuswFehlz", 191, 529);
    label(3, 32, 570, 93, 19, QStringLiteral("Listensuche"), kRed);
    PfadStandard1 = field("PfadStandard1", 280, 587, 528, 52);
    AuswahlNoten1 = button("AuswahlNoten1", 191, 590);
    label(13, 32, 601, 216, 43,
          QStringLiteral("Zusätzlicher Pfad zu\n einem übergeordneten Ordner für die Suche nach Listen. "),
          kBlack, true, 10);

    CheckBox1 = new QCheckBox(QStringLiteral("ohne Ausnahme"), window);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(35, 656, 133, 20);
    CheckBox1->setFont(systemFont(11, true));
    EdgeLocks::set(CheckBox1, true, true, false, false);

    label(2, 208, 656, 551, 55,
          QStringLiteral("Zuerst den Haken setzen, dann eine 'Auswahl' treffen. (Verhindert, dass die "
                         "Pfade im Startmenü verändert werden können. Zugriff nur noch über die "
                         "Menüleiste in 'Einstellungen')."),
          kBlack);

    Ausgang11 = new AutoButton(window);
    Ausgang11->setObjectName(QStringLiteral("Ausgang11"));
    Ausgang11->setBackdrop(_x_Exit1());
    Ausgang11->setGeometry(790, 661, 29, 22);
    EdgeLocks::set(Ausgang11, false, false, true, true);

    EdgeLocks::apply(window);
}

