// The form of the course editor: every control with its place, caption, font and tab order.
#include "courses/KursDaten.h"
#include "courses/PhotoWell.h"

#include "app/NamedPictures.h"
#include "controls/AutoButton.h"
#include "platform/ChoiceButton.h"
#include "platform/EdgeLocks.h"
#include "platform/FormFont.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace {

const char* kRed = "#ff0000";
const char* kBlue = "#0000ff";
const char* kBlack = "#000000";

// Typed texts go into ";"-separated lines: the fields refuse ";" and line ends.
QValidator* lineFieldValidator(QObject* parent)
{
    return new QRegularExpressionValidator(QRegularExpression("[^;\\r\\n]*"), parent);
}

void lockRightTop(QWidget* w) { EdgeLocks::set(w, false, true, true, false); }

} // namespace

void KursDaten::Layout()
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromUtf8("Kursdaten / Schülernamen"));
    resize(DesignWidth, DesignHeight);
    setMinimumSize(DesignWidth, DesignHeight);
    setMaximumSize(32000, DesignHeight);
    setFont(formFont());
    // The form's area below the menu bar; the form tables place the controls in it.
    m_form = new QWidget(this);
    m_form->setObjectName("KursDatenForm");
    m_form->setGeometry(0, 0, DesignWidth, DesignHeight);
}

QLabel* KursDaten::makeLabel(int index, const QString& text, int l, int t, int w, int h, int size,
                             const QString& color, Qt::Alignment align, bool wrap, int tab)
{
    auto* lb = new QLabel(text, m_form);
    if (index >= 0) {
        lb->setObjectName("st");
        lb->setProperty("Index", index);
        m_st[index] = lb;
    }
    lb->setProperty("TabIndex", tab);
    lb->setGeometry(l, t, w, h);
    if (size > 0)
        lb->setFont(formFont("System", size));
    lb->setStyleSheet(QString("color: %1;").arg(color));
    lb->setAlignment(align | (wrap ? Qt::AlignTop : Qt::AlignVCenter));
    lb->setWordWrap(wrap);
    lb->setTextInteractionFlags(Qt::NoTextInteraction);
    return lb;
}

QLineEdit* KursDaten::makeField(const QString& objName, int l, int t, int w, int h)
{
    auto* e = new QLineEdit(m_form);
    e->setObjectName(objName);
    e->setGeometry(l, t, w, h);
    e->setValidator(lineFieldValidator(e));
    return e;
}

ChoiceButton* KursDaten::makeChoice(const QString& objName, int l, int t, int w, int h)
{
    auto* b = new ChoiceButton(m_form);
    b->setObjectName(objName);
    b->setGeometry(l, t, w, h);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

void KursDaten::buildNameRow(int i)
{
    const int r = i % 20;
    const bool right = i >= 20;
    auto* n = makeField("nam", right ? 368 : 27, 136 + 24 * r, 114, 22);
    n->setProperty("Index", i);
    n->setProperty("TabIndex", i == 0 ? 9 : 2 * i + 10);
    // The left lock of the left block moves nothing; the rows move only by the rescaling.
    m_nam[i] = n;
    auto* v = makeField("vornam", right ? 485 : 145, 136 + 24 * r, 114, 22);
    v->setProperty("Index", i);
    v->setProperty("TabIndex", i == 0 ? 10 : 2 * i + 11);
    m_vornam[i] = v;
    n->installEventFilter(this);
    v->installEventFilter(this);
    connect(n, &QLineEdit::textChanged, this, [this] { rowTextChanged(); });
    connect(v, &QLineEdit::textChanged, this, [this] { rowTextChanged(); });
}

void KursDaten::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
    _CreateControls3();
    _CreateControls4();
    _CreateControls5();
    _CreateControls6();
    _CreateControls7();
}

void KursDaten::_CreateControls0()
{
    m_Fach2 = makeField("Fach2", 352, 49, 132, 22);
    makeLabel(0, "Stufe:", 242, 16, 40, 20, 0, kRed, Qt::AlignLeft, false, 2);
    makeLabel(1, "Fach:", 16, 51, 62, 20, 0, kRed, Qt::AlignRight, false, 3);
    m_LName = makeField("LName", 633, 49, 214, 22);
    makeLabel(2, QString::fromUtf8("Lehrer: Kürzel / Name"), 499, 47, 83, 27, 11, kRed, Qt::AlignLeft,
              true, 5);
    makeLabel(3, "Schulform:", 2, 16, 76, 20, 0, kRed, Qt::AlignRight, false, 7);
    makeLabel(4, "Name", 31, 115, 68, 17, 11, kBlue, Qt::AlignLeft, false, 8);
    buildNameRow(0);
    makeLabel(5, "Vorname", 145, 115, 68, 17, 11, kBlue, Qt::AlignLeft, false, 11);
    for (int i = 1; i <= 10; ++i)
        buildNameRow(i);
}

void KursDaten::_CreateControls1()
{
    for (int i = 11; i <= 25; ++i)
        buildNameRow(i);
}

void KursDaten::_CreateControls2()
{
    for (int i = 26; i <= 39; ++i)
        buildNameRow(i);
    m_LKuerzel = makeField("LKuerzel", 584, 49, 42, 22);
    makeLabel(13, "Kursnr.", 242, 85, 50, 20, 0, kRed, Qt::AlignLeft, false, 93);
}

void KursDaten::_CreateControls3()
{
    makeLabel(14, "Halbjahr/Semester:", 499, 16, 128, 20, 0, kRed, Qt::AlignLeft, false, 95);

    m_StaticText1 = makeLabel(-1, "Codierung:", 770, 506, 59, 20, 11, "#008080", Qt::AlignHCenter,
                              false, 96);
    m_StaticText1->setObjectName("StaticText1");
    const QFont bold = formFont("System", 11, true);
    m_StaticText1->setFont(bold);
    lockRightTop(m_StaticText1);

    m_export = new QToolButton(m_form);
    m_export->setObjectName("export");
    m_export->setIcon(QIcon(_x_txtout()));
    m_export->setIconSize(QSize(28, 32));
    m_export->setGeometry(898, 511, 32, 37);
    m_export->setFocusPolicy(Qt::NoFocus);
    lockRightTop(m_export);

    const QFont heading = formFont("System", 10, true, false, true);
    m_StaticText2 = makeLabel(-1, "Liste importieren", 722, 482, 131, 22, 0, kBlack, Qt::AlignLeft,
                              false, 99);
    m_StaticText2->setObjectName("StaticText2");
    m_StaticText2->setFont(heading);
    lockRightTop(m_StaticText2);

    m_Import1 = new QToolButton(m_form);
    m_Import1->setObjectName("Import1");
    m_Import1->setIcon(QIcon(_x_txtin()));
    m_Import1->setIconSize(QSize(28, 32));
    m_Import1->setGeometry(723, 511, 32, 37);
    m_Import1->setFocusPolicy(Qt::NoFocus);
    lockRightTop(m_Import1);

    m_StaticText3 = makeLabel(-1, "Liste sichern", 898, 484, 108, 16, 0, kBlack, Qt::AlignLeft,
                              false, 101);
    m_StaticText3->setObjectName("StaticText3");
    m_StaticText3->setFont(heading);
    lockRightTop(m_StaticText3);

    m_SchBild = new PhotoWell(m_form);
    m_SchBild->setObjectName("SchBild");
    m_SchBild->setGeometry(722, 136, 106, 118);
    m_SchBild->setToolTip(QString::fromUtf8(
        "Name des Schülers anklicken und dann sein Bild per 'drag and drop' im Fenster ablegen."));
    lockRightTop(m_SchBild);

    m_name = makeLabel(-1, "", 703, 256, 145, 20, 11, kBlack, Qt::AlignHCenter, false, 105);
    m_name->setObjectName("name");
    // Follows the well above it, so in a widened window it does not cover the student rows.
    lockRightTop(m_name);

    m_PushButton2 = new QPushButton("Bild speichern", m_form);
    m_PushButton2->setObjectName("PushButton2");
    m_PushButton2->setGeometry(717, 282, 122, 20);
    m_PushButton2->setFont(formFont("System", 11));
    m_PushButton2->setAutoDefault(false);
    lockRightTop(m_PushButton2);

    m_EditField1 = makeField("EditField1", 947, 526, 59, 22);
    m_EditField1->setText("UTF-8");
    m_EditField1->setReadOnly(true);
    lockRightTop(m_EditField1);

    makeLabel(15, "Kursart:", 31, 85, 50, 20, 0, kRed, Qt::AlignLeft, false, 112);
    m_Kursnr2 = makeField("Kursnr2", 412, 83, 72, 22);
    makeLabel(17, "oder:", 374, 85, 40, 20, 0, kRed, Qt::AlignLeft, false, 116);

    m_StaticText12 = makeLabel(-1, "Codierung:", 947, 503, 59, 20, 11, "#008080",
                               Qt::AlignHCenter, false, 117);
    m_StaticText12->setObjectName("StaticText12");
    m_StaticText12->setFont(bold);
    lockRightTop(m_StaticText12);

    makeLabel(18, QString::fromUtf8("oder:\nKürzel/Fach"), 242, 49, 71, 27, 11, kRed, Qt::AlignLeft,
              true, 119);
    m_Fach2kurz = makeField("Fach2kurz", 312, 49, 35, 22);
    m_Fach2kurz->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[\\p{L}\\p{N}]{0,3}"), m_Fach2kurz));
    m_Wostu = makeField("Wostu", 793, 16, 26, 22);
    m_Wostu->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]?"), m_Wostu));
    makeLabel(12, "Tage / Stunden", 878, 39, 108, 13, 11, kRed, Qt::AlignHCenter, false, 122);
    makeLabel(16, "Kursniveau:", 499, 85, 83, 20, 0, kRed, Qt::AlignLeft, false, 124);
}

void KursDaten::_CreateControls4()
{
    makeLabel(11, "Tutor", 309, 115, 43, 17, 11, kBlue, Qt::AlignHCenter, false, 125);
    auto tutField = [this](int i) {
        const int r = i % 20;
        auto* e = makeField("tut", i >= 20 ? 648 : 309, i == 20 ? 135 : 136 + 24 * r, 43, 22);
        e->setProperty("Index", i);
        e->setProperty("TabIndex", i == 0 ? 126 : 130 + i);
        e->installEventFilter(this);
        connect(e, &QLineEdit::textChanged, this, [this] { rowTextChanged(); });
        m_tut[i] = e;
    };
    tutField(0);
    makeLabel(6, "Name", 370, 115, 68, 17, 11, kBlue, Qt::AlignLeft, false, 128);
    makeLabel(7, "Vorname", 484, 115, 68, 17, 11, kBlue, Qt::AlignLeft, false, 129);
    makeLabel(10, "Tutor", 648, 115, 43, 17, 11, kBlue, Qt::AlignHCenter, false, 130);
    for (int i = 1; i < Rows; ++i)
        tutField(i);
}

void KursDaten::_CreateControls5()
{
    makeLabel(8, "Klasse", 262, 115, 41, 17, 11, kBlue, Qt::AlignHCenter, false, 170);
    for (int i = 0; i < 20; ++i) {
        auto* e = makeField("kls", 262, 136 + 24 * i, 43, 22);
        e->setProperty("Index", i);
        e->setProperty("TabIndex", 171 + i);
        e->installEventFilter(this);
        connect(e, &QLineEdit::textChanged, this, [this] { rowTextChanged(); });
        m_kls[i] = e;
    }
}

void KursDaten::_CreateControls6()
{
    makeLabel(9, "Klasse", 602, 115, 41, 17, 11, kBlue, Qt::AlignHCenter, false, 191);
    for (int i = 20; i < Rows; ++i) {
        auto* e = makeField("kls", 602, 136 + 24 * (i - 20), 43, 22);
        e->setProperty("Index", i);
        e->setProperty("TabIndex", 172 + i);
        e->installEventFilter(this);
        connect(e, &QLineEdit::textChanged, this, [this] { rowTextChanged(); });
        m_kls[i] = e;
    }
}

void KursDaten::_CreateControls7()
{
    m_Ordnen = new QPushButton("Liste ordnen", m_form);
    m_Ordnen->setObjectName("Ordnen");
    m_Ordnen->setGeometry(712, 361, 131, 20);
    m_Ordnen->setAutoDefault(false);
    lockRightTop(m_Ordnen);

    m_Rectangle1 = new QFrame(m_form);
    m_Rectangle1->setObjectName("Rectangle1");
    m_Rectangle1->setGeometry(859, 138, 152, 312);
    m_Rectangle1->setStyleSheet("QFrame#Rectangle1 { background: rgb(255,255,181); "
                                "border: 1px solid black; }");
    lockRightTop(m_Rectangle1);
    m_Label1 = new QLabel(m_Rectangle1);
    m_Label1->setObjectName("Label1");
    m_Label1->setGeometry(863 - 859, 151 - 138, 144, 281);
    m_Label1->setText(QString::fromUtf8(
        "Die Änderung von Schülernamen führt dazu, dass die Daten dieser Schüler (Noten!) nicht "
        "mehr von anderen Programmen gelesen werden können.\n"
        "Bitte ändern Sie deshalb Schülernamen nur in Absprache mit der Abteilungsleitung.\n"
        "Ändern Sie auch nicht den vorgegebenen Namen der Liste; auch dieser enthält "
        "Informationen, die die Programme benötigen."));
    m_Label1->setFont(formFont("System", 12));
    m_Label1->setWordWrap(true);
    m_Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_Label1->setStyleSheet("color: rgb(210,6,11); background: transparent;");

    makeLabel(19, "Schule (Kurzbezeichnung)", 863, 90, 153, 17, 11, kRed, Qt::AlignHCenter, false,
              216);
    m_Schule = makeField("Schule", 896, 66, 80, 22);
    m_Stund1 = makeField("Stund1", 900, 16, 19, 22);
    m_Stund2 = makeField("Stund2", 992, 16, 19, 22);
    makeLabel(20, "Wochenstunden:", 694, 18, 96, 20, 11, kRed, Qt::AlignRight, false, 225);

    m_PopupMenu1 = makeChoice("PopupMenu1", 714, 400, 129, 22);
    lockRightTop(m_PopupMenu1);
    m_schulf = makeChoice("schulf", 90, 15, 143, 22);
    m_KlassStuf = makeChoice("KlassStuf", 312, 15, 169, 22);
    m_Fach1 = makeChoice("Fach1", 90, 49, 143, 22);
    m_Kursart1 = makeChoice("Kursart1", 90, 84, 143, 22);
    m_Kursnr1 = makeChoice("Kursnr1", 312, 83, 56, 22);
    m_Hj = makeChoice("Hj", 633, 15, 56, 22);
    m_Tag1Menu = makeChoice("Tag1Menu", 838, 15, 56, 22);
    m_Tag2Menu = makeChoice("Tag2Menu", 931, 15, 56, 22);
    m_Niveau1 = makeChoice("Niveau1", 584, 83, 263, 22);
    m_PopCode = makeChoice("PopCode", 770, 526, 94, 22);
    // Follows its caption "Codierung:", so in a widened window it does not cover the rows.
    lockRightTop(m_PopCode);

    m_HinwKlasse = makeLabel(-1, "Die Klasse muss mit der Klassenstufe (5,6,7,...) beginnen.", 717,
                             427, 123, 39, 10, kBlue, Qt::AlignHCenter, true, 237);
    m_HinwKlasse->setObjectName("HinwKlasse");
    lockRightTop(m_HinwKlasse);

    m_Ausgang11 = new AutoButton(m_form);
    m_Ausgang11->setObjectName("Ausgang11");
    m_Ausgang11->setBackdrop(_x_Exit1());
    m_Ausgang11->Toggle = false;
    m_Ausgang11->toggleOn = false;
    m_Ausgang11->ButtonType = 0;
    m_Ausgang11->setGeometry(978, 595, 29, 22);
    m_Ausgang11->setFocusPolicy(Qt::NoFocus);
    EdgeLocks::set(m_Ausgang11, false, false, true, true);
    connect(m_Ausgang11, &AutoButton::Action, this, [this] { Ausgang11_Action(); });

    m_Ordnen1 = new QPushButton("Klasse --> Tutor", m_form);
    m_Ordnen1->setObjectName("Ordnen1");
    m_Ordnen1->setGeometry(722, 593, 147, 20);
    m_Ordnen1->setAutoDefault(false);
    lockRightTop(m_Ordnen1);

    m_StaticText121 = makeLabel(-1, "Korrektur:", 722, 570, 71, 20, 11, kBlack, Qt::AlignHCenter,
                                false, 240);
    m_StaticText121->setObjectName("StaticText121");
    m_StaticText121->setFont(formFont("System", 11, true));
    lockRightTop(m_StaticText121);

    // Header fields: every edit is unsaved data.
    for (QLineEdit* e : {m_Fach2, m_LName, m_LKuerzel, m_Kursnr2, m_Fach2kurz, m_Wostu, m_Schule,
                         m_Stund1, m_Stund2})
        connect(e, &QLineEdit::textChanged, this, [this] { headerChanged(); });

    connect(m_export, &QToolButton::clicked, this, [this] { export_Action(); });
    connect(m_Import1, &QToolButton::clicked, this, [this] { Import1_Action(); });
    connect(m_PushButton2, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
    connect(m_Ordnen, &QPushButton::clicked, this, [this] { Ordnen_Action(); });
    connect(m_Ordnen1, &QPushButton::clicked, this, [this] { Ordnen1_Action(); });
    connect(m_SchBild, &PhotoWell::dropped, this,
            [this](const QString& path, const QImage& img) { SchBild_DropObject(path, img); });
}
