// The form of the class-test window: every control with its place, texts, font and colours,
// in creation order. Places are window coordinates; a control inside a box is placed relative
// to the box.
#include "classtests/LimitedField.h"
#include "classtests/NoteArbeit.h"

#include "controls/AutoButton.h"
#include "app/NamedPictures.h"
#include "controls/FormParts.h"
#include "controls/PhotoWell.h"
#include "platform/FormFont.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace
{

// The icon is a plain QLabel, which emits no clicked signal, so whoever uses it has to pick up the
// mouse press itself. The parent owns it. l and t are window coordinates even inside a box: 980,
// 250 in Rectangle3, which starts at 839, 202, lies at 141, 48 within that box.
QLabel* infoIcon(const FormParts& parts, QWidget* parent, const char* objName, int l, int t)
{
    auto* c = parts.put(new QLabel(parent), objName, { l, t, 20, 20 });
    // Keeping the aspect ratio means a picture that is not square leaves part of the 20 by 20 area
    // free instead of being stretched.
    c->setPixmap(_x_InfominiRot2().scaled(20, 20, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    c->setCursor(Qt::PointingHandCursor);
    return c;
}

// Left edges of the "%" labels behind the ten pz fields. The gaps after the fields vary from 4 to
// 10 pixels, so they are listed rather than computed: field 0 ends at 152 + 34 = 186 and its label
// starts at 192.
const int kUnitLeft[10] = { 192, 252, 311, 374, 430, 491, 556, 615, 672, 734 };
// The order is shared with kStepLabel and kStepField, so an entry added or moved here must be
// added or moved in both. Entries 0 to 11 are the E steps and 12 to 18 the G steps; the field
// colours below rely on that split.
const char* const kSteps[19] = { "E1+", "E1", "E1-", "E2+", "E2", "E2-", "E3+", "E3", "E3-", "E4+",
    "E4", "E4-", "G2+", "G2", "G2-", "G3-", "G4-", "G5-", "G6" };
// Window coordinates, like kStepField. Step 0 has its label from 13 to 36 and its field starting
// at 36; later pairs may overlap by a few pixels.
const int kStepLabel[19] = { 13, 63, 112, 166, 218, 268, 323, 375, 427, 482, 533, 583, 638, 690,
    740, 793, 846, 899, 952 };
const int kStepField[19] = { 36, 83, 136, 190, 238, 292, 347, 398, 451, 506, 554, 607, 662, 711,
    764, 817, 870, 923, 972 };

} // namespace

// Creates each control with its parent, object name and window rectangle and keeps the pointer in
// a member. Qt's parents own the widgets, so the members must not delete them. A box has to be
// created before the controls placed in it, and among siblings the creation order also sets the
// stacking and the default tab order.
void NoteArbeitUi::setupUi(QWidget* form)
{
    const FormParts parts(form);
    // Calling this pointer like an ordinary function works because rgb is a static member. It
    // yields the colour as text, which is why a named colour such as white can go through the same
    // style calls.
    const auto rgb = &FormParts::rgb;
    const QString blue = rgb(0, 0, 255);
    const QString red = rgb(255, 0, 0);
    const QString darkBlue = rgb(5, 17, 255);
    const QString boxRed = rgb(145, 4, 1);
    const QString white = QStringLiteral("white");

    // ---- results table ----
    ListBox1 = parts.put(new GradeGrid(form), "ListBox1", { 12, 63, 822, 522 });
    ListBox1->setColumnCount(NoteArbeit::Columns);
    // The widths line the columns up with the header controls above, which serve as headings. The
    // grid starts at 12, so the first 60 pixel column begins at 12 + 140 = 152, exactly where the
    // first task field stands. The fixed widths use 775 of the 822 pixels and leave 47 for the
    // last column.
    ListBox1->setColumnWidths(QStringLiteral("140,60,60,60,60,60,60,60,60,60,60,35,*"));
    ListBox1->setHasHeading(false);
    ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListBox1->setTextFont(QStringLiteral("System"), 14);
    ListBox1->setDefaultRowHeight(20);
    ListBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Without a horizontal bar the columns have to fit the width of the grid.
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox1->setShowGrid(false);
    ListBox1->setFrameShape(QFrame::NoFrame);
    // On macOS this keeps the system from drawing its focus ring around the table.
    ListBox1->setAttribute(Qt::WA_MacShowFocusRect, false);
    ListBox1->setDragEnabled(false);
    // A selected row gets no fill of the style's own: the cell painting draws every cell.
    QPalette pal = ListBox1->palette();
    pal.setColor(QPalette::Highlight, Qt::transparent);
    pal.setColor(QPalette::HighlightedText, Qt::black);
    // The colours were changed in a copy of the palette and take effect with this call.
    ListBox1->setPalette(pal);

    Berechne = parts.push(form, "Berechne", QStringLiteral("Noten berechnen"),
        { 678, 590, 131, 20 }, FormStyle().bold());

    // ---- course labels (top right) ----
    stufe1 = parts.label(form, "stufe1", {}, { 961, 66, 41, 17 }, FormStyle().color(blue));
    // An explicitly hidden child stays hidden when the window is shown, so this label, like
    // Kursart below, appears only after a show of its own.
    stufe1->hide();
    lehrername = parts.label(form, "lehrername", {}, { 847, 39, 154, 20 },
        FormStyle().color(blue).align(Qt::AlignRight));
    Kursname = parts.label(
        form, "Kursname", {}, { 876, 11, 125, 20 }, FormStyle().color(blue).align(Qt::AlignRight));
    Kursart = parts.label(form, "Kursart", {}, { 847, 11, 27, 20 }, FormStyle().color(blue));
    Kursart->hide();

    // ---- task header ----
    for (int i = 0; i < Tasks; ++i) {
        // The step of 60 matches the column width of the grid, so task 3 starts at 152 + 180 =
        // 332, above its own column.
        QLineEdit* s = parts.field(form, "S", { 152 + 60 * i, 16, i == 0 ? 56 : 53, 22 },
            FormStyle().size(11).color(rgb(179, 0, 0)).fill(white),
            new LimitedField(form, QStringLiteral("."), 11));
        // All task fields share the object name "S", so the Index property is what tells them
        // apart. The same holds for pz, Z, N, E and st.
        s->setProperty("Index", i);
        S[i] = s;
    }
    for (int i = 0; i < Tasks; ++i) {
        QLineEdit* p = parts.field(form, "pz", { 152 + 60 * i, 38, 34, 22 },
            FormStyle().color(rgb(0, 0, 128)).fill(white),
            new LimitedField(form, QStringLiteral("[0-9]"), 3));
        p->setProperty("Index", i);
        pz[i] = p;
    }
    // These labels take the st slots from 0 up to Tasks - 1. Slots 10 to 21 belong to other
    // captions and kUnitLeft has ten entries, so Tasks must not exceed 10.
    for (int i = 0; i < Tasks; ++i) {
        st[i] = parts.label(
            form, "st", QStringLiteral("%"), { kUnitLeft[i], 39, i == 0 ? 17 : 14, 20 });
    }
    // The slot number identifies the caption and does not follow the creation order. It becomes
    // the Index property at the end of the method, so renumbering a slot changes what code reading
    // Index sees.
    st[12] = parts.label(
        form, "st", QStringLiteral("Aufgaben"), { 152, 3, 85, 12 }, FormStyle().size(9).color(red));
    st[21] = parts.label(form, "st", QStringLiteral("Arbeit\nNr."), { 751, 13, 45, 27 },
        FormStyle().size(11).color(darkBlue).align(Qt::AlignHCenter).wrap());
    ArbeitNr = parts.field(
        form, "ArbeitNr", { 798, 16, 31, 22 }, FormStyle().color(rgb(128, 128, 128)).fill(white));
    st[13] = parts.label(form, "st", QStringLiteral("Punkte"), { 751, 44, 39, 17 },
        FormStyle().size(11).color(red).align(Qt::AlignHCenter));
    st[10] = parts.label(form, "st", QStringLiteral("Note"), { 793, 44, 35, 17 },
        FormStyle().size(11).color(red).align(Qt::AlignHCenter));

    // ---- top left ----
    GSListe = parts.label(form, "GSListe", QStringLiteral("StS"), { 12, 11, 30, 20 });
    CheckBox1 = parts.check(
        form, "CheckBox1", QStringLiteral("Kurs I"), { 48, 10, 60, 20 }, FormStyle().keepFont());
    CheckBox2 = parts.check(
        form, "CheckBox2", QStringLiteral(" II"), { 111, 10, 36, 20 }, FormStyle().keepFont());
    Gesamt = parts.label(form, "Gesamt", QStringLiteral("0"), { 28, 35, 32, 20 },
        FormStyle().bold().color(rgb(0, 64, 128)).align(Qt::AlignRight));
    Prozent = parts.push(
        form, "Prozent", QStringLiteral("% ?"), { 71, 35, 76, 20 }, FormStyle().size(12));

    // ---- student picture ----
    SchBild = parts.put(new PhotoWell(form), "SchBild", { 844, 64, 106, 118 });
    SchBild->setToolTip(QStringLiteral(
        "Name des Schülers anklicken und dann sein Bild per 'drag and drop' im Fenster ablegen."));
    StaticText7
        = parts.label(form, "StaticText7", QStringLiteral("Bild sichern"), { 954, 114, 40, 23 },
            FormStyle().size(9).bold().color(rgb(0, 128, 0)).align(Qt::AlignHCenter).wrap());
    export2 = parts.iconButton(form, "export2", _x_txtout(), { 956, 142, 30, 32 });
    name = parts.label(form, "name", {}, { 847, 183, 151, 15 }, FormStyle().size(11));

    // ---- assessment texts ----
    BewertTexte = parts.bevel(form, "BewertTexte", QStringLiteral("Bewertungstexte"),
        { 840, 400, 143, 24 }, FormStyle().size(12));
    BewertTexte->setIcon(QIcon(_x_ArrowButtonRmin()));
    BewertTexte->setLayoutDirection(Qt::RightToLeft); // icon at the right end
    // A tool button that has an icon shows just the icon by default, so the caption needs this
    // style.
    BewertTexte->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    StaticText41 = parts.label(form, "StaticText41",
        QStringLiteral("Daten aus  \nden Bewer-\ntungstexten"), { 851, 428, 60, 38 },
        FormStyle().size(10).color(darkBlue).align(Qt::AlignRight).wrap());
    PushButton2 = parts.push(form, "PushButton2", QStringLiteral("importieren"),
        { 919, 436, 82, 20 }, FormStyle().size(11));

    // ---- test list ----
    Import = parts.iconButton(form, "Import", _x_txtin(), { 852, 550, 29, 32 });
    StaticText5 = parts.label(form, "StaticText5", QStringLiteral("Liste\nladen"),
        { 888, 545, 31, 24 }, FormStyle().size(9).bold().color(blue).wrap());
    StaticText9
        = parts.label(form, "StaticText9", QStringLiteral("Liste\nsichern"), { 888, 570, 34, 25 },
            FormStyle().size(9).bold().color(rgb(0, 117, 0)).align(Qt::AlignRight).wrap());
    // The member cannot be called export, a C++ keyword, but the object name is. A lookup by name
    // has to use "export".
    exportButton = parts.iconButton(form, "export", _x_txtout(), { 925, 557, 29, 32 });

    // ---- bottom row ----
    StaticText4 = parts.label(form, "StaticText4", QStringLiteral("Neue Arbeit:"),
        { 12, 592, 79, 16 }, FormStyle().size(11).bold().color(darkBlue));
    Import1 = parts.push(form, "Import1", QStringLiteral("Erster Namensimport aus Kursliste"),
        { 90, 590, 261, 20 }, FormStyle().bold());
    // The warning label is a child of this box, so showing or hiding the box does the same to the
    // text.
    Rectangle1 = parts.box(form, "Rectangle1", { 385, 589, 275, 23 }, rgb(220, 58, 62), true);

    // ---- warning text ----
    StaticText11 = parts.label(Rectangle1, "StaticText11",
        QStringLiteral("Achtung! Nur ganze Punkte eingeben."), { 403, 586, 241, 23 },
        FormStyle().size(12).bold().color(rgb(255, 255, 255)).align(Qt::AlignHCenter));
    // The label leaves its ground to the box, whose red makes the white text readable.
    StaticText11->setAttribute(Qt::WA_TranslucentBackground);

    // ---- grade-step row ----
    Rectangle2 = parts.box(form, "Rectangle2", { 0, 619, 1014, 26 }, rgb(255, 255, 181), false);
    for (int i = 0; i < Steps; ++i) {
        // The last label is narrower so that it ends at 952 + 19 = 971, just before its field at
        // 972. With the usual 23 pixels it would reach into the field.
        QLabel* z = parts.label(Rectangle2, "Z", QString::fromLatin1(kSteps[i]),
            { kStepLabel[i], 621, i == 18 ? 19 : 23, 20 },
            FormStyle().size(11).color(rgb(0, 0, 0)).align(Qt::AlignHCenter));
        z->setProperty("Index", i);
        Z[i] = z;
        QLineEdit* n = parts.field(Rectangle2, "N", { kStepField[i], 621, i == 18 ? 31 : 29, 22 },
            FormStyle()
                .color(i <= 11 ? rgb(0, 0, 128) : rgb(255, 0, 0))
                .fill(white)
                .align(Qt::AlignHCenter));
        n->setProperty("Index", i);
        N[i] = n;
    }

    // ---- corner-value box ----
    Rectangle3 = parts.box(form, "Rectangle3", { 839, 202, 168, 193 }, rgb(255, 255, 181), false);
    st[14] = parts.label(Rectangle3, "st", QStringLiteral("Eingabe der Ergebnisse als"),
        { 842, 205, 161, 16 },
        FormStyle().size(11).bold().color(boxRed).align(Qt::AlignHCenter).wrap());
    // RadioPunkte and RadioProzent exclude each other because they have the same parent. Moving
    // one of them to another parent would let both be checked.
    RadioPunkte
        = parts.radio(Rectangle3, "RadioPunkte", {}, { 845, 224, 20, 20 }, FormStyle().size(11));
    Label1 = parts.label(Rectangle3, "Label1", QStringLiteral("Bewertungs-\npunkte"),
        { 868, 222, 70, 28 }, FormStyle().size(10).wrap());
    // Despite its name this button stands for entry as "Notenpunkte", as the caption in Label2
    // says.
    RadioProzent = parts.radio(Rectangle3, "RadioProzent", QStringLiteral("Noten"),
        { 936, 224, 20, 20 }, FormStyle().size(11));
    Label2 = parts.label(Rectangle3, "Label2", QStringLiteral("Noten-\npunkte"),
        { 961, 220, 44, 29 }, FormStyle().size(11).wrap());
    st[11] = parts.label(Rectangle3, "st",
        QStringLiteral("Notenvorgaben in % der erreichbaren Bew.punkte"), { 844, 247, 134, 27 },
        FormStyle().size(10).bold().color(boxRed).wrap());
    InfoKomp12 = infoIcon(parts, Rectangle3, "InfoKomp12", 980, 250);
    // The index runs down the left column and then down the right one, so k = 3 is "E4-" at 965,
    // 276. eckwerte() reads the fields in this order and eckwerteAus() fills them in it, so
    // reordering the captions alone would put the values of existing files under the wrong steps.
    const int cornerLeft[6] = { 881, 881, 881, 965, 965, 965 };
    const int cornerTop[6] = { 276, 299, 322, 276, 299, 322 };
    const int captionLeft[6] = { 843, 843, 843, 927, 927, 927 };
    const int captionTop[6] = { 276, 300, 323, 277, 300, 323 };
    const char* const captions[6] = { "E1- =", "E2- =", "E3- =", "E4- =", "G2- =", "G5- =" };
    for (int k = 0; k < Corners; ++k) {
        // The six captions fill slots 15 to 20. A seventh would replace the "Arbeit Nr." label in
        // slot 21 and read past the four place tables.
        st[15 + k] = parts.label(Rectangle3, "st", QString::fromLatin1(captions[k]),
            { captionLeft[k], captionTop[k], k == 0 ? 35 : 34, k == 0 ? 22 : 20 });
        QLineEdit* e = parts.field(Rectangle3, "E", { cornerLeft[k], cornerTop[k], 40, 22 },
            FormStyle().color(rgb(0, 0, 0)).fill(white));
        e->setProperty("Index", k);
        // The validator acts on typing. Values that eckwerteAus() puts in with setText are not
        // checked by it.
        e->setValidator(lineTextValidator(e));
        E[k] = e;
    }
    StaticText8 = parts.label(Rectangle3, "StaticText8",
        QStringLiteral("Übernahme: 'Bewert.pnkte' anklicken"), { 841, 348, 165, 12 },
        FormStyle().size(9).color(rgb(210, 6, 11)).align(Qt::AlignHCenter));
    BewSpeichern = parts.bevel(Rectangle3, "BewSpeichern", QStringLiteral("Sichern"),
        { 847, 364, 54, 24 }, FormStyle().size(11));
    // The help text in InfoKomp12_MouseDown quotes this caption, so the two have to change
    // together.
    PushButton1 = parts.bevel(Rectangle3, "PushButton1", QStringLiteral("-"), { 915, 364, 23, 24 });
    BewLaden = parts.bevel(Rectangle3, "BewLaden", QStringLiteral("Laden"), { 951, 364, 47, 24 },
        FormStyle().size(11));

    // ---- help icon of the assessment texts ----
    InfoKomp121 = infoIcon(parts, form, "InfoKomp121", 986, 403);

    // ---- print panel ----
    Rectangle4 = parts.box(form, "Rectangle4", { 840, 470, 168, 76 }, rgb(204, 255, 204), false);
    StaticText42 = parts.label(Rectangle4, "StaticText42", QStringLiteral("Zeigen/Drucken"),
        { 844, 473, 95, 14 }, FormStyle().size(11).bold().color(rgb(0, 84, 0)));
    // The group box gives the two print choices a parent of their own, which makes them a separate
    // exclusive pair.
    GroupBox1 = parts.put(new QGroupBox(Rectangle4), "GroupBox1", { 842, 491, 124, 50 });
    // The numbers run against the position: RadioButton2 is the upper one, beside
    // "Ergebnisübersicht", and RadioButton1 the lower one, beside "Bewertungsbögen".
    RadioButton2
        = parts.radio(GroupBox1, "RadioButton2", {}, { 846, 493, 20, 20 }, FormStyle().size(11));
    RadioButton1
        = parts.radio(GroupBox1, "RadioButton1", {}, { 846, 516, 20, 20 }, FormStyle().size(11));
    // Label3 and Label4 belong to Rectangle4 though they lie over the group box. Being created
    // after it, they are stacked above it and stay visible.
    Label3 = parts.label(Rectangle4, "Label3", QStringLiteral("Ergebnisübersicht"),
        { 865, 492, 99, 20 }, FormStyle().size(11));
    Label4 = parts.label(Rectangle4, "Label4", QStringLiteral("Bewertungsbögen"),
        { 866, 515, 99, 20 }, FormStyle().size(11));
    AutoButton2
        = parts.pictureButton(Rectangle4, "AutoButton2", _x_Screen1(), { 973, 472, 28, 25 });
    AutoButton3
        = parts.pictureButton(Rectangle4, "AutoButton3", _x_applications(), { 981, 499, 17, 17 });
    AutoButton3->setToolTip(QStringLiteral("Druckeinstellungen zeigen"));
    AutoButton1 = parts.pictureButton(Rectangle4, "AutoButton1", _x_Print(), { 973, 517, 30, 27 });

    // ---- exit ----
    Ausgang11 = parts.pictureButton(form, "Ausgang11", _x_Exit1(), { 971, 565, 29, 22 });

    // The slots were filled in scattered order, so they are numbered here in one pass. An unused
    // slot has to be null before setupUi runs, since the test below is what skips it.
    for (int k = 0; k < 22; ++k) {
        if (st[k])
            st[k]->setProperty("Index", k);
    }
}
