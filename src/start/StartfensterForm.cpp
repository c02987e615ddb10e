// The form of the start window: frame, then the 56 controls in their creation order.
#include "start/StartControls.h"
#include "start/StartDeps.h"
#include "start/Startfenster.h"

#include "controls/FormParts.h"
#include "platform/FormFont.h"
#include "platform/Grid.h"

#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QFont systemFont(int points = 0, bool bold = false, bool italic = false, bool underline = false)
{
    return formFont(QStringLiteral("System"), points, bold, italic, underline);
}

// The small system font: two sizes below the system font.
QFont smallSystemFont()
{
    QFont f = formFont();
    f.setPixelSize(f.pixelSize() - 2);
    return f;
}

// The installed font may be wider than the one the form was drawn with: a text gets a
// smaller size until each of its lines fits its control (a wrapping text: until it fits the
// control's height).
void fitText(QWidget* w, const QString& text, int room, int height = 0, bool wrap = false)
{
    QFont f = w->font();
    auto fits = [&] {
        const QFontMetrics fm(f);
        if (wrap)
            return fm.boundingRect(QRect(0, 0, room, 10000), Qt::TextWordWrap, text).height() <= height;
        for (const QString& line : text.split(QLatin1Char('\n')))
            if (fm.horizontalAdvance(line) > room)
                return false;
        return true;
    };
    while (f.pixelSize() > 8 && !fits())
        f.setPixelSize(f.pixelSize() - 1);
    w->setFont(f);
}

QColor rgb(unsigned v)
{
    return QColor((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

} // namespace

void StartfensterUi::setupUi(QWidget* window)
{
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    window->setWindowTitle(QStringLiteral("Was ist wo?"));
    window->setMinimumSize(64, 64);
    window->resize(872, 541); // fixed once the menu bar is attached
    createButtonColumnAndGradeEntry(window);
    createListSearchAndExams(window);
}

namespace {

// The start window's own parts: texts shrink until they fit the installed font, labels are
// top-aligned unless wrapped and let the mouse through, bevels are the window's own class.
struct FormBuilder {
    QWidget* window;
    FormParts parts { window };

    QPushButton* push(QWidget* parent, const char* name, const QString& text, int l, int t, int w,
                      int h, const QFont& f = systemFont())
    {
        auto* b = new QPushButton(text, parent);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        b->setDefault(false);
        b->setFont(f);
        b->setFocusPolicy(Qt::StrongFocus);
        fitText(b, text, w - 12);
        parts.place(b, { l, t, w, h });
        return b;
    }

    QLabel* label(QWidget* parent, const char* name, const QString& text, int l, int t, int w, int h,
                  const QFont& f, unsigned color, Qt::Alignment align, bool wrap = false)
    {
        auto* lb = new QLabel(text, parent);
        lb->setObjectName(QString::fromLatin1(name));
        lb->setFont(f);
        QPalette pal = lb->palette();
        pal.setColor(QPalette::WindowText, rgb(color));
        pal.setColor(QPalette::Disabled, QPalette::WindowText, rgb(color));
        lb->setPalette(pal);
        lb->setAlignment(align | (wrap ? Qt::AlignVCenter : Qt::AlignTop));
        lb->setWordWrap(wrap);
        lb->setTextInteractionFlags(Qt::NoTextInteraction);
        lb->setAttribute(Qt::WA_TransparentForMouseEvents);
        fitText(lb, text, w, h, wrap);
        parts.place(lb, { l, t, w, h });
        return lb;
    }

    StartBevelButton* bevel(QWidget* parent, const char* name, const QString& text, int l, int t,
                            int w, const QFont& f, unsigned color, Qt::Alignment align,
                            const QPixmap& icon = {})
    {
        auto* b = new StartBevelButton(text, parent);
        b->setObjectName(QString::fromLatin1(name));
        if (!icon.isNull())
            b->setPicture(icon);
        b->setFont(f);
        b->setCaptionColor(rgb(color));
        b->setCaptionAlignment(align);
        fitText(b, text, w - 12 - (icon.isNull() ? 0 : 26));
        parts.place(b, { l, t, w, 24 });
        return b;
    }

    StartRect* rect(QWidget* parent, const char* name, int l, int t, int w, int h, unsigned fill,
                    int border, unsigned tl, unsigned br)
    {
        auto* r = new StartRect(parent, rgb(fill), border, rgb(tl), rgb(br));
        r->setObjectName(QString::fromLatin1(name));
        parts.place(r, { l, t, w, h });
        return r;
    }

    StartCanvas* canvas(QWidget* parent, const char* name, const QPixmap& pic, int l, int t, int w,
                        int h)
    {
        auto* c = new StartCanvas(parent, pic);
        c->setObjectName(QString::fromLatin1(name));
        parts.place(c, { l, t, w, h });
        return c;
    }

    Grid* list(QWidget* parent, const char* name, int l, int t, int w, int h)
    {
        auto* g = new Grid(parent);
        g->setObjectName(QString::fromLatin1(name));
        g->setFont(systemFont());
        g->setColumnCount(2);
        g->setHasHeading(true);
        g->setHeading(0, QString());
        g->setHeading(1, QStringLiteral(" "));
        g->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        g->horizontalHeader()->setSectionsClickable(false);
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        g->setFocusPolicy(Qt::StrongFocus);
        parts.place(g, { l, t, w, h });
        g->setColumnWidths(QStringLiteral("0,*"));
        return g;
    }

    QLineEdit* field(QWidget* parent, const char* name, int l, int t, int w)
    {
        auto* e = new QLineEdit(parent);
        e->setObjectName(QString::fromLatin1(name));
        e->setFont(systemFont());
        QPalette pal = e->palette();
        pal.setColor(QPalette::Text, Qt::black);
        pal.setColor(QPalette::Base, Qt::white);
        e->setPalette(pal);
        e->setFocusPolicy(Qt::StrongFocus);
        parts.place(e, { l, t, w, 22 });
        return e;
    }
};

} // namespace

void StartfensterUi::createButtonColumnAndGradeEntry(QWidget* window)
{
    FormBuilder fb{window};
    QWidget* win = window;

    // Button column.
    BerProgn = fb.push(win, "BerProgn", QStringLiteral("Noten sammeln"), 647, 173, 207, 24);
    EingabVers = fb.push(win, "EingabVers", QStringLiteral("Versäumnisse eingeben"), 647, 374, 207, 24);
    ZensImport = fb.push(win, "ZensImport", QStringLiteral("Arbeiten auswerten"), 647, 105, 207, 24);
    Label2 = fb.label(win, "Label2", QStringLiteral("Arbeiten, Klausuren, Tests:"), 639, 84, 207, 20,
                        systemFont(0, true), 0x910401, Qt::AlignLeft);
    Mitteilng = fb.bevel(win, "Mitteilng", QStringLiteral("  Vordruck Telefonkette"), 647, 260, 207,
                           systemFont(), 0x000000, Qt::AlignLeft, StartDeps::printMini());
    Label3 = fb.label(win, "Label3", QStringLiteral("Notenverwaltung während des Halbjahres/Jahres:"),
                        639, 133, 198, 40, systemFont(), 0x0511FF, Qt::AlignLeft, true);
    Label6 = fb.label(win, "Label6", QStringLiteral("Schülerlisten:"), 637, 202, 183, 20,
                        systemFont(0, true), 0x800000, Qt::AlignLeft);
    DruPrognose1 = fb.bevel(win, "DruPrognose1", QStringLiteral("  Schülerlisten"), 647, 228, 207,
                              systemFont(), 0x000000, Qt::AlignLeft, StartDeps::printMini());
    Label7 = fb.label(win, "Label7", QStringLiteral("Fehlzeitenverwaltung:"), 637, 351, 189, 20,
                        systemFont(0, true), 0x910401, Qt::AlignLeft);
    DruSpiegel1 = fb.bevel(win, "DruSpiegel1", QStringLiteral("  Fehlzeitenreport"), 647, 436, 207,
                             systemFont(), 0x000000, Qt::AlignLeft, StartDeps::printMini());
    EingabVers1 = fb.push(win, "EingabVers1", QStringLiteral("Halbjahreskalender bearbeiten"), 647,
                            404, 207, 24, smallSystemFont());
    Bearbeiten = fb.push(win, "Bearbeiten", QStringLiteral("Kursliste bearbeiten"), 647, 58, 207, 24);
    QFont italicSmall = smallSystemFont();
    italicSmall.setItalic(true);
    BerProgn11 = fb.push(win, "BerProgn11", QStringLiteral("Pfade zu den Listen"), 647, 13, 207, 24,
                           italicSmall);

    // Bottom bar: the warning and "Neu".
    Rectangle1 = fb.rect(win, "Rectangle1", 105, 475, 617, 48, 0xD2060B, 1, 0x000000, 0x000000);
    Label10 = fb.label(Rectangle1, "Label10",
                         QStringLiteral("Achtung! Wenn Sie nach Ihren Eingaben das Programm für eine "
                                        "Neueingabe bereit machen wollen, ohne es zu beenden, dann "
                                        "klicken Sie auf \"Neu\"."),
                         112, 477, 590, 42, systemFont(14, true), 0xFFFFFF, Qt::AlignHCenter, true);
    Rectangle2 = fb.rect(win, "Rectangle2", 774, 475, 81, 48, 0xFFFFFF, 5, 0x00FF00, 0x00FF00);
    PushButton1 = fb.push(Rectangle2, "PushButton1", QStringLiteral("Neu"), 785, 488, 57, 20);

    // Grade-entry area.
    Rectangle4 = fb.rect(win, "Rectangle4", 20, 14, 594, 282, 0xFFFAF5, 2, 0xFF0000, 0xFF0000);
    Label8 = fb.label(Rectangle4, "Label8", QStringLiteral("Sekundarstufe I"), 66, 65, 168, 20,
                        systemFont(16, true), 0x0000FF, Qt::AlignHCenter);
    Label1 = fb.label(Rectangle4, "Label1", QStringLiteral("Zensureneingabe zu den Zeugnissen"), 173,
                        22, 304, 24, systemFont(16, true, false, true), 0x000000, Qt::AlignHCenter);
    Label9 = fb.label(Rectangle4, "Label9", QStringLiteral("Oberstufe"), 429, 65, 115, 20,
                        systemFont(16, true), 0xBA060B, Qt::AlignHCenter);
    DruKompetnz13 = fb.bevel(Rectangle4, "DruKompetnz13", QStringLiteral("Studienstufe"), 393, 97,
                               187, systemFont(0, true), 0x000000, Qt::AlignHCenter);
    Rectangle3 = fb.rect(Rectangle4, "Rectangle3", 283, 53, 63, 114, 0xFFFF98, 2, 0xD2060B, 0xD2060B);
    InfoKomp = fb.canvas(Rectangle3, "InfoKomp", StartDeps::infominiRot2(), 305, 135, 20, 20);
    Label12 = fb.label(Rectangle3, "Label12",
                         QStringLiteral("Infor-\nmation\nzur Noten-\neingabe"), 286, 60, 57, 71,
                         systemFont(11, true), 0xD2060B, Qt::AlignHCenter);
    DruSEKIlang = fb.bevel(Rectangle4, "DruSEKIlang", QStringLiteral("Klasse 5 - 10"), 60, 97, 180,
                             systemFont(0, true), 0x000000, Qt::AlignHCenter);

    // List-search area.
    Rectangle6 = fb.rect(Rectangle4, "Rectangle6", 24, 178, 585, 114, 0xFFFFBF, 0, 0xFFFFBF, 0xFFFFBF);
    Listbox1 = fb.list(Rectangle6, "Listbox1", 358, 186, 240, 94);
    L_Name1 = fb.field(Rectangle6, "L_Name1", 280, 194, 41);
    Label22 = fb.label(Rectangle6, "Label22", QStringLiteral("Ihr Kürzel:"), 201, 196, 74, 20,
                         systemFont(0, true), 0x000000, Qt::AlignLeft);
}

void StartfensterUi::createListSearchAndExams(QWidget* window)
{
    FormBuilder fb{window};
    QWidget* win = window;

    Label24 = fb.label(Rectangle6, "Label24", QStringLiteral("Kurslistensuche"), 41, 185, 126, 23,
                         systemFont(0, true, false, true), 0xE80000, Qt::AlignLeft);
    SuchListe1 = fb.bevel(Rectangle6, "SuchListe1", QStringLiteral("Liste auswählen"), 37, 247, 122,
                            systemFont(), 0xFF0000, Qt::AlignHCenter);
    SuchListe1->setBackground(Qt::white);
    InfoKomp121 = fb.canvas(Rectangle6, "InfoKomp121", StartDeps::infominiRot2(), 322, 230, 20, 20);
    SuchListe = fb.bevel(Rectangle6, "SuchListe", QStringLiteral("Listen suchen"), 201, 228, 109,
                           systemFont(), 0xFF0000, Qt::AlignHCenter);
    SuchListe->setBackground(Qt::white);
    SuchListe->setFocusPolicy(Qt::ClickFocus);
    Label18 = fb.label(Rectangle6, "Label18", QStringLiteral("Auswahl (Doppelklick):"), 201, 260,
                         159, 21, systemFont(0, true), 0x000000, Qt::AlignLeft);
    DruKompetnz1312 = fb.bevel(Rectangle4, "DruKompetnz1312", QStringLiteral("Vorstufe"), 393, 133,
                                 187, systemFont(0, true), 0x000000, Qt::AlignHCenter);

    // Examination area.
    Rectangle5 = fb.rect(win, "Rectangle5", 20, 308, 594, 156, 0xF3FFFF, 2, 0x0000FF, 0x0000FF);
    InfoKomp1 = fb.canvas(Rectangle5, "InfoKomp1", StartDeps::infominiRot2(), 574, 318, 20, 20);
    InfoKomp11 = fb.canvas(Rectangle5, "InfoKomp11", StartDeps::infominiRot2(), 33, 318, 20, 20);
    Label13 = fb.label(Rectangle5, "Label13", QStringLiteral("Oberstufe"), 457, 317, 105, 20,
                         systemFont(14, true), 0xBA060B, Qt::AlignRight);
    Label14 = fb.label(Rectangle5, "Label14", QStringLiteral("Klasse 9/10"), 65, 317, 89, 20,
                         systemFont(14, true), 0x0511FF, Qt::AlignLeft);
    Label15 = fb.label(Rectangle5, "Label15", QStringLiteral("Zensureneingabe in Prüfungslisten"),
                         164, 313, 304, 22, systemFont(14, true, false, true), 0x000000,
                         Qt::AlignHCenter);
    DruKompetnz131 = fb.bevel(Rectangle5, "DruKompetnz131", QStringLiteral("schriftliches Abitur"),
                                437, 356, 157, systemFont(), 0x000000, Qt::AlignHCenter);
    Label25 = fb.label(Rectangle5, "Label25", QStringLiteral("Ihr Kürzel"), 289, 436, 89, 21,
                         systemFont(0, true), 0x000000, Qt::AlignHCenter);
    // The field above reaches two pixels into the label: the caption starts below it.
    Label25->setContentsMargins(0, 3, 0, 0);
    L_NamePr2 = fb.field(Rectangle5, "L_NamePr2", 307, 416, 55);
    SuchPrSEKI = fb.bevel(Rectangle5, "SuchPrSEKI", QStringLiteral("Listen suchen"), 192, 416, 103,
                            systemFont(), 0x0000FF, Qt::AlignHCenter);
    SuchPrAbi = fb.bevel(Rectangle5, "SuchPrAbi", QStringLiteral("Listen suchen"), 374, 416, 104,
                           systemFont(), 0xBB0401, Qt::AlignHCenter);
    Listbox2 = fb.list(Rectangle5, "Listbox2", 242, 340, 183, 70);
    DruKompetnz1311 = fb.bevel(Rectangle5, "DruKompetnz1311",
                                 QStringLiteral("schr./mündl. Prüfungen"), 40, 356, 190, systemFont(),
                                 0x000000, Qt::AlignHCenter);
    Label26 = fb.label(Rectangle5, "Label26", QStringLiteral("Auswahl mit Doppelklick"), 58, 382,
                         152, 21, systemFont(10), 0x000000, Qt::AlignHCenter);
    Label27 = fb.label(Rectangle5, "Label27", QStringLiteral("Auswahl mit Doppelklick"), 437, 382,
                         137, 21, systemFont(10), 0x000000, Qt::AlignHCenter);

    // Rest of the button column and the bottom bar.
    Label19 = fb.label(win, "Label19", QStringLiteral("Kompetenzen:"), 637, 291, 183, 20,
                         systemFont(0, true), 0x0000FF, Qt::AlignLeft);
    DruKompetnz11 = fb.bevel(win, "DruKompetnz11", QStringLiteral("Kompetenzen eingeben"), 647, 315,
                               207, systemFont(), 0x000000, Qt::AlignHCenter);
    InfoKomp1211 = fb.canvas(win, "InfoKomp1211", StartDeps::hinweis(), 734, 487, 28, 22);
    auto* sep = new QFrame(win);
    sep->setObjectName(QStringLiteral("Separator1"));
    sep->setFrameShape(QFrame::HLine);
    sep->setFrameShadow(QFrame::Sunken);
    fb.parts.place(sep, { 639, 45, 218, 4 });
    Separator1 = sep;
    PushButton2 = fb.push(win, "PushButton2", QStringLiteral("Ende"), 20, 487, 57, 20);

    // Keyboard order: the column's push buttons, "Neu", the two areas, "Ende".
    const QList<QWidget*> order{BerProgn,   EingabVers, ZensImport, EingabVers1,
                                Bearbeiten, BerProgn11, PushButton1, Listbox1,
                                L_Name1,    L_NamePr2,  Listbox2,    PushButton2};
    for (int i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}
