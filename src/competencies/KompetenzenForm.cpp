// The form of the competency window: every control with its place, caption, font and order.
#include "competencies/KompetenzenForm.h"

#include "competencies/KompLibo.h"

#include "controls/AutoButton.h"
#include "app/NamedPictures.h"
#include "controls/FormParts.h"
#include "controls/SelectCellLB.h"
#include "controls/splitters/imSplitter.h"
#include "platform/ChoiceButton.h"
#include "platform/FormFont.h"
#include "platform/Grid.h"

#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace
{

// Short names for the edges a control is tied to; they are flags, combined with | into the locks
// argument.
enum Lock { L = FormParts::Left, T = FormParts::Top, R = FormParts::Right, B = FormParts::Bottom };

FormStyle locked(int locks)
{
    return FormStyle().lock(locks);
}

// A label of this form: the alignment as given.
FormStyle text(int locks, double size, bool bold, const QString& color, Qt::Alignment align,
    bool wrap = false, bool underline = false)
{
    return FormStyle()
        .lock(locks)
        .size(size)
        .bold(bold)
        .color(color)
        .align(align)
        .wrap(wrap)
        .underline(underline);
}

QFrame* rect(const FormParts& parts, QWidget* form, const char* name, FormRect r, int locks,
    const QString& color)
{
    // put comes first because the style sheet below reads the object name, which is handed over
    // here.
    auto* f = parts.put(new QFrame(form), name, r, locked(locks));
    f->setFrameShape(QFrame::NoFrame);
    f->setAutoFillBackground(true);
    // The rule is tied to this frame's name. A plain QFrame rule would also colour child widgets
    // that are frames, labels included.
    f->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; }").arg(f->objectName(), color));
    return f;
}

imSplitter* bar(const FormParts& parts, QWidget* form, const char* name, FormRect r)
{
    // The bars share one set of limits, so a change here affects all four.
    auto* s = parts.put(new imSplitter(form), name, r, locked(T | L));
    s->DockBeforeSize = 40;
    s->DockAfterSize = 40;
    s->MinBeforeArea = 20;
    s->MinAfterArea = 20;
    s->DoubleClickAction = 1;
    return s;
}

} // namespace

// Creates the controls and fills the member pointers, which are null until then. The widgets
// belong to their Qt parents, so the struct deletes nothing. In Qt, creation order also sets the
// default tab order and which of two overlapping siblings lies on top, so moving a block can
// change both.
void KompetenzenUi::setupUi(QWidget* window)
{
    // The maximize hint is left out, so the window offers no maximize button. Changing the flags
    // of a visible window would hide it, so they are set before it is shown.
    window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window->setWindowTitle(QStringLiteral("Kompetenzen der Schüler"));
    window->resize(DesignWidth, DesignHeight);
    window->setMinimumSize(64, 64);
    window->setMaximumSize(32000, 32000);
    window->setFont(formFont());
    // The places below are coordinates in this 1219 x 723 area, not in the window.
    form = new QWidget(window);
    form->setObjectName(QStringLiteral("KompetenzenForm"));
    form->setGeometry(0, 0, DesignWidth, DesignHeight);
    QWidget* f = form;
    const FormParts parts(f);
    const QString red = QStringLiteral("#d2060b");

    st[66] = parts.label(f, "st", QStringLiteral("sichern"), { 955, 698, 47, 15 },
        text(B | R, 11, true, {}, Qt::AlignCenter));
    // Three labels share the object name "st"; the Index property tells them apart and equals the
    // slot in the array. The other slots stay null.
    st[66]->setProperty("Index", 66);
    Auswaehlen = parts.push(f, "Auswaehlen", QStringLiteral("Alle auswählen"),
        { 207, 630, 147, 20 }, FormStyle().lock(T | L).size(0));
    StaticText25 = parts.label(f, "StaticText25", QStringLiteral("Liste\nladen"),
        { 365, 637, 49, 26 }, text(T | L, 11, false, {}, Qt::AlignCenter));
    Kurs = parts.field(f, "Kurs", { 455, 627, 80, 22 }, FormStyle().lock(T | L).size(11));
    Hj1 = parts.field(f, "Hj1", { 538, 627, 64, 22 }, FormStyle().lock(T | L).size(11));

    SchuelerList = new Grid(f);
    parts.put(SchuelerList, "SchuelerList", { 17, 628, 181, 84 }, locked(T | L | B));
    // The column order matters: printout reads the surname from column 0 and the first name from
    // column 1.
    SchuelerList->setColumnCount(2);
    SchuelerList->setHasHeading(true);
    SchuelerList->setHeading(0, QStringLiteral("Name"));
    SchuelerList->setHeading(1, QStringLiteral("Vorname"));
    SchuelerList->setColumnWidths(QStringLiteral("90,*"));
    SchuelerList->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several students can be selected at once. A printed sheet goes by m_chosenRow instead, the
    // student whose levels are shown.
    SchuelerList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    SchuelerList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    SchuelerList->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    SchuelerList->setEditTriggers(QAbstractItemView::NoEditTriggers);

    Lehrername
        = parts.field(f, "Lehrername", { 455, 651, 147, 22 }, FormStyle().lock(T | L).size(11));
    StaticText11 = parts.label(f, "StaticText11", QStringLiteral("Kompe-\ntenz-\nraster"),
        { 495, 677, 54, 47 }, text(B | R, 11, true, red, Qt::AlignCenter));
    Kom[3] = parts.label(f, "Kom", {}, { 788, 40, 184, 20 },
        text(T | L, 11, false, QStringLiteral("#910401"), Qt::AlignLeft | Qt::AlignVCenter, false,
            true));
    Kom[3]->setProperty("Index", 3);
    Zusatz = parts.push(f, "Zusatz", QStringLiteral("Anmerkungen"), { 816, 655, 106, 20 },
        FormStyle().lock(B | R).size(11));
    st[67] = parts.label(f, "st",
        QStringLiteral("Sichern der Anmerkungen nur bei im Hintergrund geöffnetem "
                       "Textfenster."),
        { 807, 683, 129, 37 },
        text(B | R, 9, false, QStringLiteral("#ff0000"), Qt::AlignCenter, true));
    st[67]->setProperty("Index", 67);
    fett = parts.check(
        f, "fett", QStringLiteral("fett"), { 1125, 696, 43, 20 }, FormStyle().lock(B | R).size(11));
    kurz = parts.check(
        f, "kurz", QStringLiteral("kurz"), { 1073, 696, 47, 20 }, FormStyle().lock(B | R).size(11));
    // The short form is the default; printout passes this box and "fett" on to the sheet.
    kurz->setChecked(true);
    // AutoButton3_Action opens the preview; the action of AutoButton2 below prints directly. Both
    // go through printout.
    AutoButton3
        = parts.pictureButton(f, "AutoButton3", _x_Screen1(), { 1033, 688, 28, 26 }, locked(B | R));
    AutoButton2
        = parts.pictureButton(f, "AutoButton2", _x_Print(), { 1031, 657, 30, 27 }, locked(B | R));
    AutoButton4 = parts.pictureButton(
        f, "AutoButton4", _x_applications(), { 1184, 657, 17, 17 }, locked(B | R));
    // While this box is ticked, issueDate demands a valid date in Ausgabe and no sheet is made
    // without one. Unticked, the field is ignored and the sheet gets an empty date.
    zeugnis1 = parts.check(f, "zeugnis1", QStringLiteral("Anlage Zeugn."), { 1073, 631, 99, 20 },
        FormStyle().lock(B | R).size(11));
    // The pattern has to accept every stage of typing, so each part may be empty or short, and
    // "99.99.9999" passes as well. issueDate does the real check: it turns "/" and "-" into dots
    // and reads "1-2-24" as 1 February 2024.
    Ausgabe = parts.field(f, "Ausgabe", { 1073, 655, 94, 22 }, FormStyle().lock(B | R).size(0));
    // Digits with separators as the form's "99/99/9999" mask allowed; the date is checked
    // when a sheet is made.
    Ausgabe->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\d{0,2}([./-]\\d{0,2}([./-]\\d{0,4})?)?")), Ausgabe));
    st[68] = parts.label(f, "st", QStringLiteral("Zeugnisausgabe"), { 1074, 679, 93, 14 },
        text(B | R, 11, false, QStringLiteral("#ff0000"), Qt::AlignCenter));
    st[68]->setProperty("Index", 68);
    Rectangle2
        = rect(parts, f, "Rectangle2", { 548, 681, 219, 34 }, B | R, QStringLiteral("#dc3a3e"));
    // Being a child of Rectangle2, the button moves with that frame and gets no locks of its own,
    // so the frame must exist first. Its place is written like the others: 555, 686 is 7 pixels
    // right of and 5 below the frame's corner at 548, 681.
    PopupMenu1 = parts.put(new ChoiceButton(Rectangle2), "PopupMenu1", { 555, 686, 205, 22 });
    Ausgang11
        = parts.pictureButton(f, "Ausgang11", _x_Exit1(), { 1179, 686, 29, 22 }, locked(B | R));

    // Slot 0 is a filler, as the boxes count from 1. Each box is 283 wide and leaves room for a
    // bar: box 1 ends at 20 + 283 = 303, where imSplitter1 starts, and box 2 follows at 317.
    const int liboLeft[5] = { 0, 20, 317, 613, 910 };
    const int liboTop[5] = { 0, 35, 35, 35, 34 };
    for (int i = 1; i <= 4; ++i) {
        // The number i is the box's identity throughout: constructor argument, Index property,
        // slot in Libo and category number in KompRaster::komp.
        auto* lb = new KompLibo(i, f);
        parts.put(lb, "Libo", { liboLeft[i], liboTop[i], 283, 585 }, locked(T | L));
        lb->setProperty("Index", i);
        // The heading is row 0 of the grid itself, painted by Libo_CellTextPaint, so the built-in
        // header is turned off.
        lb->setHasHeading(false);
        // Qt's own minimum section size could be wider than a level column, so it is lowered
        // before the levels are set.
        lb->horizontalHeader()->setMinimumSectionSize(1);
        // Matches the default SkalaAnz of 5; KompetenzEintrag replaces it with the level count of
        // the grid in use.
        lb->setLevels(5);
        // Nine rows of 65 pixels make 585, exactly the height of the box. That is why both scroll
        // bars can stay off; a taller row or a tenth one would be cut off.
        lb->setDefaultRowHeight(65);
        lb->setSelectionMode(QAbstractItemView::SingleSelection);
        lb->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        lb->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        lb->setFrameShape(QFrame::NoFrame);
        lb->setGridStyle(Qt::DotLine);
        lb->setFont(formFont("System", 11));
        lb->setEditTriggers(QAbstractItemView::NoEditTriggers);
        Libo[std::size_t(i)] = lb;
    }
    StaticText111 = parts.label(f, "StaticText111", QStringLiteral("Kompetenzeinschätzungen:"),
        { 348, 12, 189, 18 }, text(T | L, 0, true, red, Qt::AlignLeft | Qt::AlignVCenter));
    SchName = parts.label(f, "SchName", {}, { 544, 12, 418, 18 },
        text(T | L, 0, true, red, Qt::AlignLeft | Qt::AlignVCenter));
    // The bars stand in the gaps to the right of the boxes, so their places depend on liboLeft:
    // box 3 ends at 613 + 283 = 896 and imSplitter3 starts at 897.
    imSplitter1 = bar(parts, f, "imSplitter1", { 303, 33, 10, 590 });
    imSplitter3 = bar(parts, f, "imSplitter3", { 897, 34, 10, 588 });
    Rectangle1
        = rect(parts, f, "Rectangle1", { 1205, 32, 3, 576 }, T | L, QStringLiteral("#e8e8e8"));
    imSplitter2 = bar(parts, f, "imSplitter2", { 601, 35, 10, 587 });
    imSplitter4 = bar(parts, f, "imSplitter4", { 1192, 34, 10, 590 });

    Alpha = new SelectCellLB(f);
    parts.put(Alpha, "Alpha", { 207, 682, 199, 30 }, locked(T | L));
    Alpha->setColumnCount(13);
    Alpha->setHasHeading(false);
    Alpha->horizontalHeader()->setMinimumSectionSize(1); // 13 columns share 199 pixels
    Alpha->setColumnWidths(QStringLiteral("*,*,*,*,*,*,*,*,*,*,*,*,*"));
    // Two rows of 14 pixels fit into the height of 30; with more rows the vertical scroll bar
    // appears.
    Alpha->setDefaultRowHeight(14);
    Alpha->setSelectionMode(QAbstractItemView::NoSelection);
    Alpha->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Alpha->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Alpha->setFont(formFont("System", 11, true));
    Alpha->setEditTriggers(QAbstractItemView::NoEditTriggers);

    Import1 = parts.pictureButton(f, "Import1", _x_txtin(), { 413, 633, 29, 32 }, locked(T | L));
    SchSpeichern
        = parts.pictureButton(f, "SchSpeichern", _x_txtout(), { 963, 662, 29, 32 }, locked(T | L));
    InfoKomp = parts.pictureButton(
        f, "InfoKomp", _x_InfominiRot2(), { 475, 690, 17, 20 }, locked(B | R));
    // printout takes the sheet's title from this field.
    titel = parts.field(f, "titel", { 658, 627, 314, 22 }, FormStyle().lock(T | L | R).size(11));
    StaticText5211 = parts.label(f, "StaticText5211", QStringLiteral("Über-\nschrift"),
        { 614, 625, 32, 31 }, text(T | L, 9, true, {}, Qt::AlignLeft | Qt::AlignTop));
    Auswaehlen1 = parts.push(f, "Auswaehlen1", QStringLiteral("Schülerkomp. laden"),
        { 207, 656, 147, 20 }, FormStyle().lock(T | L).size(11));
    // Numm_Action copies the state of this box into m_raster.Nummer.
    Numm = parts.check(f, "Numm", QStringLiteral("mit Nummerierung"), { 623, 657, 131, 16 },
        FormStyle().lock(T | L | B).size(11));
    // Read-only continuation of the title, set flush against it: titel ends at 658 + 314 = 972. A
    // change to one place needs the other adjusted.
    titel1 = parts.field(f, "titel1", { 972, 627, 88, 22 }, FormStyle().lock(T | L | R).size(11));
    titel1->setText(QStringLiteral("für ... (Name)"));
    titel1->setReadOnly(true);
}
