// The form of the course editor: every control with its place, caption, font and tab order.
#include "courses/KursDatenForm.h"
#include "controls/LineTextValidator.h"
#include "controls/PhotoWell.h"

#include "app/NamedPictures.h"
#include "controls/AutoButton.h"
#include "controls/FormParts.h"
#include "platform/ChoiceButton.h"
#include "platform/FormFont.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace {

// Red marks the captions of the course's header fields, blue the column headings of the student
// rows and the hint on the class, black the remaining captions at the right.
const char* kRed = "#ff0000";
const char* kBlue = "#0000ff";
const char* kBlack = "#000000";

// Holds a control at the right and top edges when the window is widened. It is const, so a
// variation such as kRightTop.size(11) leaves the shared style as it is for the next control.
const FormStyle kRightTop = FormStyle().lock(FormParts::Right | FormParts::Top);
// For controls from makeLabel, makeField and makeChoice, which take no lock; controls made through
// FormParts directly get kRightTop in their style instead.
void lockRightTop(QWidget* w)
{
    FormParts::lock(w, kRightTop);
}

} // namespace

// Sets up the window first, then the form, then the controls, because the make functions use
// `form` as parent and dereference nothing else. Qt's tab chain follows the order in which widgets
// are created, so the order of the CreateControls calls, and of the lines within them, is the
// order the Tab key takes. Run it once per window: a second call would build a second set of
// controls and point the members at it, while the first set stays a child of the window.
void KursDatenUi::setupUi(QWidget* window)
{
    // This replaces the whole set of flags and hides a window that is already visible, so it
    // belongs before the window is shown.
    window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    window->setWindowTitle(QString::fromUtf8("Kursdaten / Schülernamen"));
    window->resize(DesignWidth, DesignHeight);
    window->setMinimumSize(DesignWidth, DesignHeight);
    // Minimum and maximum height are both DesignHeight, so the user can change only the width,
    // from 1028 up. That is why the controls right of the student rows carry a lock to the right
    // edge.
    window->setMaximumSize(32000, DesignHeight);
    window->setFont(formFont());
    // The form's area below the menu bar; the form tables place the controls in it.
    form = new QWidget(window);
    form->setObjectName("KursDatenForm");
    form->setGeometry(0, 0, DesignWidth, DesignHeight);
    CreateControls0();
    CreateControls1();
    CreateControls2();
    CreateControls3();
    CreateControls4();
    CreateControls5();
    CreateControls6();
    CreateControls7();
}

// Builds a caption in one of two ways. With an index from 0 to 20 it is named "st", carries the
// index as a property and is kept in st[index], whose bounds are not checked. With -1 it gets no
// name and no slot, and the caller stores the pointer and sets the object name.
QLabel* KursDatenUi::makeLabel(int index, const QString& text, int l, int t, int w, int h, int size,
    const QString& color, Qt::Alignment align, bool wrap, int tab)
{
    // size 0: the window's font
    const FormStyle style = (size > 0 ? FormStyle().size(size) : FormStyle().keepFont())
                                .color(color)
                                .align(align)
                                .wrap(wrap);
    QLabel* lb = FormParts(form).label(form, index >= 0 ? "st" : "", text, { l, t, w, h }, style);
    if (index >= 0) {
        lb->setProperty("Index", index);
        st[index] = lb;
    }
    // Qt attaches no meaning to this property; it only records the number. Changing it does not
    // change where the Tab key goes.
    lb->setProperty("TabIndex", tab);
    return lb;
}

// The object name decides what may be typed: "nam" refuses only what the caller passes, any other
// name refuses the tab too. For "tut" with ")" the validator gets ")" and the tab. A validator
// checks what the user enters, not what code sets with setText.
QLineEdit* KursDatenUi::makeField(const QString& objName, int l, int t, int w, int h,
    const QString& alsoRefused)
{
    // The temporary byte array lives until the end of this statement, so the name pointer is valid
    // only during the call.
    QLineEdit* e = FormParts(form).field(
        form, objName.toLatin1().constData(), { l, t, w, h }, FormStyle().keepFont());
    // A tab (the cell separator of a spreadsheet paste) stands in no field; the surname splits at
    // it (KursDaten::nam_Komma).
    e->setValidator(lineTextValidator(e, objName == QLatin1String("nam") ? alsoRefused : alsoRefused + u'\t'));
    return e;
}

ChoiceButton* KursDatenUi::makeChoice(const QString& objName, int l, int t, int w, int h)
{
    // Without focus the menus are skipped by the Tab key, which therefore runs through the text
    // fields alone as far as these two kinds go.
    return FormParts(form).put(new ChoiceButton(form), objName.toLatin1().constData(),
        { l, t, w, h }, FormStyle().focus(Qt::NoFocus));
}

// Builds surname and first name of student i, 0 to 39. Rows 0 to 19 form the left block, 20 to 39
// the right one, 24 pixels apart: for i = 25, r is 5, the top is 136 + 120 = 256 and the surname
// starts at 368.
void KursDatenUi::buildNameRow(int i)
{
    const int r = i % 20;
    const bool right = i >= 20;
    // The name cell reads the surname up to its first comma: a comma typed or pasted here
    // hands what follows it to the first name (KursDaten::nam_Komma).
    auto* n = makeField("nam", right ? 368 : 27, 136 + 24 * r, 114, 22);
    n->setProperty("Index", i);
    // Row 0 has 9 and 10, because 11 belongs to the caption "Vorname" made right after it. From
    // row 1 the formula continues with 12 and 13, up to 88 and 89 for row 39.
    n->setProperty("TabIndex", i == 0 ? 9 : 2 * i + 10);
    // The left lock of the left block moves nothing; the rows move only by the rescaling.
    nam[i] = n;
    auto* v = makeField("vornam", right ? 485 : 145, 136 + 24 * r, 114, 22);
    v->setProperty("Index", i);
    v->setProperty("TabIndex", i == 0 ? 10 : 2 * i + 11);
    vornam[i] = v;
}

void KursDatenUi::CreateControls0()
{
    Fach2 = makeField("Fach2", 352, 49, 132, 22);
    makeLabel(0, "Stufe:", 242, 16, 40, 20, 0, kRed, Qt::AlignLeft, false, 2);
    makeLabel(1, "Fach:", 16, 51, 62, 20, 0, kRed, Qt::AlignRight, false, 3);
    LName = makeField("LName", 633, 49, 214, 22);
    makeLabel(2, QString::fromUtf8("Lehrer: Kürzel / Name"), 499, 47, 83, 27, 11, kRed, Qt::AlignLeft,
              true, 5);
    makeLabel(3, "Schulform:", 2, 16, 76, 20, 0, kRed, Qt::AlignRight, false, 7);
    makeLabel(4, "Name", 31, 115, 68, 17, 11, kBlue, Qt::AlignLeft, false, 8);
    // Row 0 is built apart from the loop so that the caption "Vorname" comes between it and row 1,
    // as in the numbering.
    buildNameRow(0);
    makeLabel(5, "Vorname", 145, 115, 68, 17, 11, kBlue, Qt::AlignLeft, false, 11);
    for (int i = 1; i <= 10; ++i)
        buildNameRow(i);
}

void KursDatenUi::CreateControls1()
{
    // Crosses from the left block to the right one at 20; buildNameRow picks the column, so only
    // the rising order of i matters here.
    for (int i = 11; i <= 25; ++i)
        buildNameRow(i);
}

void KursDatenUi::CreateControls2()
{
    // Completes the rows: 0, 1 to 10, 11 to 25 and 26 to 39. KursDaten::hatSchueler reads nam[r]
    // for all Rows without a null check, so no index may be left out.
    for (int i = 26; i <= 39; ++i)
        buildNameRow(i);
    // Created after the last student row, so by creation order Tab reaches it there, although it
    // stands in the head beside LName.
    LKuerzel = makeField("LKuerzel", 584, 49, 42, 22);
    makeLabel(13, "Kursnr.", 242, 85, 50, 20, 0, kRed, Qt::AlignLeft, false, 93);
}

void KursDatenUi::CreateControls3()
{
    const FormParts parts(form);
    makeLabel(14, "Halbjahr/Semester:", 499, 16, 128, 20, 0, kRed, Qt::AlignLeft, false, 95);

    StaticText1
        = makeLabel(-1, "Codierung:", 770, 506, 59, 20, 11, "#008080", Qt::AlignHCenter, false, 96);
    StaticText1->setObjectName("StaticText1");
    const QFont bold = formFont("System", 11, true);
    // Replaces the font makeLabel gave the caption, so it has to come after that call.
    StaticText1->setFont(bold);
    lockRightTop(StaticText1);

    export_ = parts.bevel(form, "export", {}, { 898, 511, 32, 37 }, kRightTop.keepFont());
    export_->setIcon(QIcon(_x_txtout()));
    export_->setIconSize(QSize(28, 32));

    const QFont heading = formFont("System", 10, true, false, true);
    StaticText2 = makeLabel(
        -1, "Liste importieren", 722, 482, 131, 22, 0, kBlack, Qt::AlignLeft, false, 99);
    StaticText2->setObjectName("StaticText2");
    StaticText2->setFont(heading);
    lockRightTop(StaticText2);

    Import1 = parts.bevel(form, "Import1", {}, { 723, 511, 32, 37 }, kRightTop.keepFont());
    Import1->setIcon(QIcon(_x_txtin()));
    Import1->setIconSize(QSize(28, 32));

    StaticText3
        = makeLabel(-1, "Liste sichern", 898, 484, 108, 16, 0, kBlack, Qt::AlignLeft, false, 101);
    StaticText3->setObjectName("StaticText3");
    StaticText3->setFont(heading);
    lockRightTop(StaticText3);

    SchBild = parts.put(new PhotoWell(form), "SchBild", { 722, 136, 106, 118 }, kRightTop);
    SchBild->setToolTip(QString::fromUtf8(
        "Name des Schülers anklicken und dann sein Bild per 'drag and drop' im Fenster ablegen."));

    // Starts empty and is centred under the photo well: its middle is at 775.5, that of the well
    // at 775.
    name = makeLabel(-1, "", 703, 256, 145, 20, 11, kBlack, Qt::AlignHCenter, false, 105);
    name->setObjectName("name");
    // Follows the well above it, so in a widened window it does not cover the student rows.
    lockRightTop(name);

    PushButton2 = parts.push(
        form, "PushButton2", "Bild speichern", { 717, 282, 122, 20 }, kRightTop.size(11));

    EditField1 = makeField("EditField1", 947, 526, 59, 22);
    EditField1->setText("UTF-8");
    // The user can select the text but not edit it. The encoding for an import comes from PopCode,
    // not from here.
    EditField1->setReadOnly(true);
    lockRightTop(EditField1);

    makeLabel(15, "Kursart:", 31, 85, 50, 20, 0, kRed, Qt::AlignLeft, false, 112);
    // KursDaten::kursAusFormular takes this text only when the menu Kursnr1 has an empty caption.
    Kursnr2 = makeField("Kursnr2", 412, 83, 72, 22);
    makeLabel(17, "oder:", 374, 85, 40, 20, 0, kRed, Qt::AlignLeft, false, 116);

    StaticText12 = makeLabel(
        -1, "Codierung:", 947, 503, 59, 20, 11, "#008080", Qt::AlignHCenter, false, 117);
    StaticText12->setObjectName("StaticText12");
    StaticText12->setFont(bold);
    lockRightTop(StaticText12);

    makeLabel(18, QString::fromUtf8("oder:\nKürzel/Fach"), 242, 49, 71, 27, 11, kRed, Qt::AlignLeft,
              true, 119);
    Fach2kurz = makeField("Fach2kurz", 312, 49, 35, 22);
    // Replaces the validator from makeField. It admits up to three letters or digits, umlauts
    // included: "Ma1" passes, "Ma-" does not. Three is also the length kursAusFormular cuts from
    // the caption of Fach1 for the same value.
    Fach2kurz->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[\\p{L}\\p{N}]{0,3}"), Fach2kurz));
    Wostu = makeField("Wostu", 793, 16, 26, 22);
    // One digit or nothing, so the weekly hours entered here stay between 0 and 9.
    Wostu->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]?"), Wostu));
    makeLabel(12, "Tage / Stunden", 878, 39, 108, 13, 11, kRed, Qt::AlignHCenter, false, 122);
    makeLabel(16, "Kursniveau:", 499, 85, 83, 20, 0, kRed, Qt::AlignLeft, false, 124);
}

void KursDatenUi::CreateControls4()
{
    makeLabel(11, "Tutor", 309, 115, 43, 17, 11, kBlue, Qt::AlignHCenter, false, 125);
    // The tutor fields are made as a column of their own after all names, so Tab runs down the
    // column instead of along a student's row.
    auto tutField = [this](int i) {
        const int r = i % 20;
        // The class cell reads the tutor up to its first ")".
        auto* e = makeField("tut", i >= 20 ? 648 : 309, i == 20 ? 135 : 136 + 24 * r, 43, 22,
            QStringLiteral(")"));
        e->setProperty("Index", i);
        // Rows 1 to 39 get 131 to 169, which leaves 128 to 130 to the captions made after row 0
        // and ends just before the caption "Klasse" with 170.
        e->setProperty("TabIndex", i == 0 ? 126 : 130 + i);
        tut[i] = e;
    };
    tutField(0);
    makeLabel(6, "Name", 370, 115, 68, 17, 11, kBlue, Qt::AlignLeft, false, 128);
    makeLabel(7, "Vorname", 484, 115, 68, 17, 11, kBlue, Qt::AlignLeft, false, 129);
    makeLabel(10, "Tutor", 648, 115, 43, 17, 11, kBlue, Qt::AlignHCenter, false, 130);
    for (int i = 1; i < Rows; ++i)
        tutField(i);
}

void KursDatenUi::CreateControls5()
{
    makeLabel(8, "Klasse", 262, 115, 41, 17, 11, kBlue, Qt::AlignHCenter, false, 170);
    // The 20 is the same block size as in buildNameRow; this loop and the one in CreateControls6
    // together fill kls once for each of the Rows.
    for (int i = 0; i < 20; ++i) {
        // The class cell reads the class up to its first "(".
        auto* e = makeField("kls", 262, 136 + 24 * i, 43, 22, QStringLiteral("("));
        e->setProperty("Index", i);
        e->setProperty("TabIndex", 171 + i);
        kls[i] = e;
    }
}

void KursDatenUi::CreateControls6()
{
    makeLabel(9, "Klasse", 602, 115, 41, 17, 11, kBlue, Qt::AlignHCenter, false, 191);
    for (int i = 20; i < Rows; ++i) {
        auto* e = makeField("kls", 602, 136 + 24 * (i - 20), 43, 22, QStringLiteral("("));
        e->setProperty("Index", i);
        // One more than in the left block, since its fields end at 190 and the caption above took
        // 191: row 20 gets 192.
        e->setProperty("TabIndex", 172 + i);
        kls[i] = e;
    }
}

void KursDatenUi::CreateControls7()
{
    const FormParts parts(form);
    Ordnen
        = parts.push(form, "Ordnen", "Liste ordnen", { 712, 361, 131, 20 }, kRightTop.keepFont());

    Rectangle1 = parts.box(
        form, "Rectangle1", { 859, 138, 152, 312 }, FormParts::rgb(255, 255, 181), true, kRightTop);
    // The box is the parent, so the text moves with it and needs no lock. Its place is given in
    // the form's coordinates like the others, 4 right of and 13 below the corner of the box. The
    // transparent fill lets the colour of the box show through.
    Label1 = parts.label(Rectangle1, "Label1",
        QString::fromUtf8(
            "Die Änderung von Schülernamen führt dazu, dass die Daten dieser Schüler (Noten!) "
            "nicht "
            "mehr von anderen Programmen gelesen werden können.\n"
            "Bitte ändern Sie deshalb Schülernamen nur in Absprache mit der Abteilungsleitung.\n"
            "Ändern Sie auch nicht den vorgegebenen Namen der Liste; auch dieser enthält "
            "Informationen, die die Programme benötigen."),
        { 863, 151, 144, 281 },
        FormStyle()
            .size(12)
            .color(FormParts::rgb(210, 6, 11))
            .fill("transparent")
            .align(Qt::AlignHCenter)
            .wrap());

    makeLabel(19, "Schule (Kurzbezeichnung)", 863, 90, 153, 17, 11, kRed, Qt::AlignHCenter, false,
              216);
    Schule = makeField("Schule", 896, 66, 80, 22);
    Stund1 = makeField("Stund1", 900, 16, 19, 22);
    Stund2 = makeField("Stund2", 992, 16, 19, 22);
    // The last index st has room for; a further numbered caption needs a larger array in the
    // header.
    makeLabel(20, "Wochenstunden:", 694, 18, 96, 20, 11, kRed, Qt::AlignRight, false, 225);

    PopupMenu1 = makeChoice("PopupMenu1", 714, 400, 129, 22);
    lockRightTop(PopupMenu1);
    schulf = makeChoice("schulf", 90, 15, 143, 22);
    KlassStuf = makeChoice("KlassStuf", 312, 15, 169, 22);
    Fach1 = makeChoice("Fach1", 90, 49, 143, 22);
    Kursart1 = makeChoice("Kursart1", 90, 84, 143, 22);
    Kursnr1 = makeChoice("Kursnr1", 312, 83, 56, 22);
    Hj = makeChoice("Hj", 633, 15, 56, 22);
    Tag1Menu = makeChoice("Tag1Menu", 838, 15, 56, 22);
    Tag2Menu = makeChoice("Tag2Menu", 931, 15, 56, 22);
    Niveau1 = makeChoice("Niveau1", 584, 83, 263, 22);
    // Import1_Action passes the caption of this menu on as the encoding in which the list is read.
    PopCode = makeChoice("PopCode", 770, 526, 94, 22);
    // Follows its caption "Codierung:", so in a widened window it does not cover the rows.
    lockRightTop(PopCode);

    HinwKlasse = makeLabel(-1, "Die Klasse muss mit der Klassenstufe (5,6,7,...) beginnen.", 717,
        427, 123, 39, 10, kBlue, Qt::AlignHCenter, true, 237);
    HinwKlasse->setObjectName("HinwKlasse");
    lockRightTop(HinwKlasse);

    // Has a style of its own because it keeps its distance to the bottom edge, where kRightTop
    // would hold it to the top.
    Ausgang11 = parts.pictureButton(form, "Ausgang11", _x_Exit1(), { 978, 595, 29, 22 },
        FormStyle().lock(FormParts::Right | FormParts::Bottom));

    Ordnen1 = parts.push(
        form, "Ordnen1", "Klasse --> Tutor", { 722, 593, 147, 20 }, kRightTop.keepFont());

    StaticText121
        = makeLabel(-1, "Korrektur:", 722, 570, 71, 20, 11, kBlack, Qt::AlignHCenter, false, 240);
    StaticText121->setObjectName("StaticText121");
    StaticText121->setFont(formFont("System", 11, true));
    lockRightTop(StaticText121);
}
