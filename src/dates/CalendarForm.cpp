// The form of the month calendar.
#include "dates/Calendar.h"

#include "app/NamedPictures.h"
#include "controls/FormParts.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>

namespace
{

const char* const kMonths[]
    = { "Jan", "Feb", "Mär", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez" };
const char* const kDays[] = { "So", "Mo", "Di", "Mi", "Do", "Fr", "Sa" };
// The gaps are 30 to 32 pixels, so the lefts stand in a table instead of being computed in steps
// of 31 like the day buttons.
const int kCaptionLeft[] = { 24, 55, 86, 117, 149, 179, 210 };

bool isWeekendIndex(int i)
{
    // Column 0 is Sunday and column 6 Saturday; index 13, for example, gives 13 % 7 = 6, a
    // Saturday.
    return i % 7 == 0 || i % 7 == 6;
}

// Sunday red, Saturday dark red above the days and red below them, the others blue.
QColor captionColor(int i)
{
    const int col = i % 7;
    if (col == 0 || (col == 6 && i >= 7))
        return QColor(0xFF, 0x00, 0x02);
    if (col == 6)
        return QColor(0xD2, 0x06, 0x0B);
    return QColor(0x05, 0x11, 0xFF);
}

} // namespace

// Fills the struct's plain pointers, which own nothing, so they must not be used once the window
// is deleted.
void CalendarUi::setupUi(QDialog* window)
{
    window->setWindowTitle(QStringLiteral("Datum wählen"));
    // With CustomizeWindowHint only the hints named here apply, so the title bar gets no close
    // button.
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setFixedSize(263, 393);
    window->setModal(true);
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, QColor(0xFF, 0xF7, 0xD3));
    window->setPalette(pal);
    window->setAutoFillBackground(true);

    // The form's Geneva and SmallSystem faces are the System font.
    const FormParts parts(window);
    const FormStyle geneva;
    const FormStyle genevaBold = geneva.bold();
    const FormStyle small = FormStyle().size(11).bold();

    PopupYear = parts.combo(window, "PopupYear", { 96, 19, 73, 20 }, geneva.focus(Qt::StrongFocus));

    // Day buttons take the focus by Tab only; arrows move between them, Space or Return picks.
    const FormStyle tabbed = genevaBold.focus(Qt::TabFocus);
    auto* dayGroup = new QButtonGroup(window);
    // The group ties each button to its index as id; it must not enforce a single checked button.
    dayGroup->setExclusive(false);
    // A month of 31 days that starts on a Saturday fills indexes 6 to 36, so 37 buttons are enough
    // for any month.
    for (int i = 0; i <= 36; ++i) {
        auto* b = new CalendarBevelButton(i, window);
        if (isWeekendIndex(i))
            b->setPicture(_x_rosa(), QStringLiteral("rosa.png"));
        // Index 17 is column 3, row 2, which puts it at 24 + 93 = 117 and 136 + 46 = 182.
        parts.push(window, "BevelButton1", QStringLiteral("1"),
            { 24 + 31 * (i % 7), 136 + 23 * (i / 7), 30, 24 }, tabbed, b);
        dayGroup->addButton(b, i);
        BevelButton1[i] = b;
    }
    // Indexes 0 to 6 go above the days and 7 to 13 below; the last day row ends at 251 + 24 = 275,
    // just short of 276.
    const auto caption = [&](int i) {
        const int col = i % 7;
        StaticText1[i] = parts.label(window, "StaticText1", QString::fromLatin1(kDays[col]),
            { kCaptionLeft[col], i < 7 ? 113 : 276, 30, 20 },
            genevaBold.align(Qt::AlignCenter).ink(captionColor(i)));
        StaticText1[i]->setProperty("Index", i);
    };
    for (int i = 0; i <= 6; ++i)
        caption(i);
    for (int k = 0; k < 12; ++k) {
        Mon[k] = new CalendarBevelButton(k, window);
        // The captions need fromUtf8 because of the umlaut in "Mär"; the plain ASCII day names do
        // without it.
        parts.push(window, "Mon", QString::fromUtf8(kMonths[k]),
            { 22 + 37 * (k % 6), 51 + 25 * (k / 6), 36, 24 }, tabbed, Mon[k]);
        // Checkable, so a month can stay pressed; no group joins these buttons here, so checking
        // one does not release another.
        Mon[k]->setCheckable(true);
    }
    for (int i = 7; i <= 13; ++i)
        caption(i);

    // Index 0 is also that of the first day and first month button, so Index() alone does not tell
    // them apart.
    PushButton4 = new CalendarBevelButton(0, window);
    parts.push(window, "PushButton4", QStringLiteral("kein Datum"), { 83, 311, 99, 24 },
        small.focus(Qt::NoFocus), PushButton4);

    const FormStyle step = small.focus(Qt::NoFocus);
    PrevYearButton
        = parts.push(window, "PrevYearButton", QStringLiteral("<<"), { 55, 352, 34, 20 }, step);
    PreviousMonthButton
        = parts.push(window, "PreviousMonthButton", QStringLiteral("<"), { 95, 352, 30, 20 }, step);
    NextMonthButton
        = parts.push(window, "NextMonthButton", QStringLiteral(">"), { 144, 352, 30, 20 }, step);
    NextYearButton
        = parts.push(window, "NextYearButton", QStringLiteral(">>"), { 180, 352, 34, 20 }, step);

    // Keyboard order: year, month, day.
    QWidget* prev = PopupYear;
    // Each call links just one pair, so prev has to move along to form a single chain.
    for (auto* m : Mon) {
        QWidget::setTabOrder(prev, m);
        prev = m;
    }
    for (auto* d : BevelButton1) {
        QWidget::setTabOrder(prev, d);
        prev = d;
    }
}
