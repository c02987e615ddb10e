// The form of the folder window "Wo ist was?".
#include "start/Pfaddaten.h"

#include "app/NamedPictures.h"
#include "controls/AutoButton.h"
#include "controls/FormParts.h"
#include "platform/EdgeLocks.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace
{

const QColor kRed(255, 0, 0);
const QColor kDarkBlue(0, 64, 128);
const QColor kBlue(0, 0, 255);
const QColor kDarkRed(145, 4, 1);
const QColor kBlack(0, 0, 0);

// A caption of this form: wrapped, top left, bold at 11 unless told otherwise.
FormStyle caption(const QColor& color, bool bold = true, double size = 11)
{
    return FormStyle().size(size).bold(bold).ink(color).wrap();
}

// A path: a white text area at 11 without scroll bars; the tab key moves on.
QPlainTextEdit* pathArea(const FormParts& parts, QWidget* parent, const char* name, FormRect r)
{
    // The parent owns the area and deletes it with the window, so the pointers kept in PfaddatenUi
    // must not be deleted by hand.
    auto* t = new QPlainTextEdit(parent);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without this a pressed tab key would put a tab character into the path text.
    t->setTabChangesFocus(true);
    FormParts::setFont(t, FormStyle().size(11));
    return parts.put(t, name, r, FormStyle().paper(Qt::white));
}

} // namespace

// Builds the rows from top to bottom at fixed coordinates (left, top, width, height). The pointers
// of PfaddatenUi are null until this has run, so the fields can be filled only afterwards.
void PfaddatenUi::setupUi(QWidget* window)
{
    window->setWindowTitle(QStringLiteral("Wo ist was?"));
    // Qt::CustomizeWindowHint drops the default title bar set, so just the parts named here
    // appear: title, close and minimise, but no maximise button.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    // The coordinates below are laid out for this size; for example, the first path area ends at
    // 280 + 528 = 808, about 20 short of the right edge.
    window->resize(829, 703);
    window->setMinimumSize(64, 64);
    window->setMaximumSize(32000, 32000);

    const FormParts parts(window);
    const QString pick = QStringLiteral("Auswahl");
    // Label1 is filled in the order of the rows, not of its index. Member 1 gets no label and
    // stays null, so a loop over the array has to test each pointer.
    Label1[0]
        = parts.label(window, "Label1_0", QStringLiteral("Pfad zum Ordner der SEK I-Notenlisten"),
            { 35, 14, 113, 39 }, caption(kRed));
    PfadNoten1 = pathArea(parts, window, "PfadNoten1", { 280, 16, 528, 40 });
    AuswahlNoten = parts.push(window, "AuswahlNoten", pick, { 191, 20, 73, 20 });
    // The hyphen and the line break are part of the text: the word is split by hand for a width of
    // 107 and would stay split in a wider label.
    Label1[6] = parts.label(window, "Label1_6",
        QStringLiteral("SEK I: Pfad zum Ordner mit den Kompetenz-\nangaben"), { 35, 68, 107, 71 },
        caption(kDarkBlue));
    PfadKomp1 = pathArea(parts, window, "PfadKomp1", { 280, 76, 529, 40 });
    AuswKomp = parts.push(window, "AuswKomp", pick, { 191, 79, 73, 20 });
    Label1[5] = parts.label(window, "Label1_5",
        QStringLiteral("SEK I: Pfad zum Ordner mit den Prüfungsnoten"), { 35, 139, 107, 49 },
        caption(kDarkBlue));
    // From here on the member names do not tell the subject of a row: PfadPoP1 and AuswKomp1 serve
    // the exam grades, PfadPoP11 and AuswKomp11 the PoP topics. Go by the caption and the shared
    // height on the form when wiring a button to its field.
    PfadPoP1 = pathArea(parts, window, "PfadPoP1", { 280, 140, 529, 40 });
    AuswKomp1 = parts.push(window, "AuswKomp1", pick, { 191, 143, 73, 20 });
    Label1[4] = parts.label(window, "Label1_4",
        QStringLiteral("StS: Im Ordner mit den Prüfungsnoten wird i.d.R. auch der Ordner für die "
                       "PoP-Themen angelegt."),
        { 280, 200, 524, 25 }, caption(kDarkRed, false));
    Label1[10] = parts.label(window, "Label1_10",
        QStringLiteral("SEK I: Pfad zum Ordner mit den PoP-Themen"), { 35, 208, 107, 49 },
        caption(kDarkBlue));
    PfadPoP11 = pathArea(parts, window, "PfadPoP11", { 280, 216, 529, 40 });
    AuswKomp11 = parts.push(window, "AuswKomp11", pick, { 191, 219, 73, 20 });
    Label1[12] = parts.label(window, "Label1_12",
        QStringLiteral("Pfad zum Ordner der Notenlisten Oberstufe"), { 35, 285, 113, 39 },
        caption(kBlue));
    PfadNoten11 = pathArea(parts, window, "PfadNoten11", { 280, 290, 528, 40 });
    AuswahlNoten2 = parts.push(window, "AuswahlNoten2", pick, { 191, 294, 73, 20 });
    Label1[11] = parts.label(window, "Label1_11",
        QStringLiteral("Pfad zum Ordner mit den Listen des schriftl. Abiturs"),
        { 35, 336, 107, 49 }, caption(kBlue));
    PfadPoP111 = pathArea(parts, window, "PfadPoP111", { 280, 344, 529, 40 });
    AuswKomp111 = parts.push(window, "AuswKomp111", pick, { 191, 347, 73, 20 });
    Label1[9] = parts.label(window, "Label1_9",
        QStringLiteral("Pfad zum Ordner mit den schriftlichen Arbeiten"), { 32, 406, 120, 53 },
        caption(kDarkRed));
    PfadKlausur1 = pathArea(parts, window, "PfadKlausur1", { 280, 414, 528, 40 });
    AuswKlausur = parts.push(window, "AuswKlausur", pick, { 191, 417, 73, 20 });
    Label1[8] = parts.label(window, "Label1_8",
        QStringLiteral("Pfad zum Ordner mit den Halbjahreslisten"), { 35, 462, 102, 57 },
        caption(kDarkRed));
    PfadHj1 = pathArea(parts, window, "PfadHj1", { 280, 470, 529, 40 });
    AuswHJ = parts.push(window, "AuswHJ", pick, { 191, 473, 73, 20 });
    Label1[7] = parts.label(window, "Label1_7",
        QStringLiteral("Pfad zum Ordner mit den Fehlzeiten-\nlisten"), { 32, 519, 113, 56 },
        caption(kDarkRed));
    PfadFehlz1 = pathArea(parts, window, "PfadFehlz1", { 280, 526, 529, 40 });
    AuswFehlz = parts.push(window, "AuswFehlz", pick, { 191, 529, 73, 20 });
    Label1[3] = parts.label(
        window, "Label1_3", QStringLiteral("Listensuche"), { 32, 570, 93, 19 }, caption(kRed));
    // The search folder is the one row with a taller area, 52 instead of 40, and its button is
    // AuswahlNoten1, not to be confused with AuswahlNoten in the first row.
    PfadStandard1 = pathArea(parts, window, "PfadStandard1", { 280, 587, 528, 52 });
    AuswahlNoten1 = parts.push(window, "AuswahlNoten1", pick, { 191, 590, 73, 20 });
    Label1[13] = parts.label(window, "Label1_13",
        QStringLiteral(
            "Zusätzlicher Pfad zu\n einem übergeordneten Ordner für die Suche nach Listen. "),
        { 32, 601, 216, 43 }, caption(kBlack, true, 10));

    // Locked to the left and top, the box keeps its place when the window is resized, while the
    // exit button below follows the lower right corner.
    CheckBox1 = parts.check(window, "CheckBox1", QStringLiteral("ohne Ausnahme"),
        { 35, 656, 133, 20 }, FormStyle().size(11).bold().lock(FormParts::Left | FormParts::Top));

    // The effect promised here shows in the start window: its updateButtons() keeps the button to
    // this window disabled while m_prefLocked is set.
    Label1[2] = parts.label(window, "Label1_2",
        QStringLiteral(
            "Zuerst den Haken setzen, dann eine 'Auswahl' treffen. (Verhindert, dass die "
            "Pfade im Startmenü verändert werden können. Zugriff nur noch über die "
            "Menüleiste in 'Einstellungen')."),
        { 208, 656, 551, 55 }, caption(kBlack));

    Ausgang11 = parts.pictureButton(window, "Ausgang11", _x_Exit1(), { 790, 661, 29, 22 },
        FormStyle().lock(FormParts::Right | FormParts::Bottom));

    // Comes last, when the window has its design size and the controls stand in it with their
    // locks, because the call is handed nothing but the window.
    EdgeLocks::apply(window);
}
