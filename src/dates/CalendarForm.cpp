// The form of the month calendar.
#include "dates/Calendar.h"

#include "app/NamedPictures.h"
#include "platform/FormFont.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>

namespace
{

const char* const kMonths[]
    = { "Jan", "Feb", "Mär", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez" };
const char* const kDays[] = { "So", "Mo", "Di", "Mi", "Do", "Fr", "Sa" };
const int kCaptionLeft[] = { 24, 55, 86, 117, 149, 179, 210 };

bool isWeekendIndex(int i)
{
    return i % 7 == 0 || i % 7 == 6;
}

} // namespace

void CalendarUi::setupUi(QDialog* window)
{
    window->setWindowTitle(QStringLiteral("Datum wählen"));
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setFixedSize(263, 393);
    window->setModal(true);
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, QColor(0xFF, 0xF7, 0xD3));
    window->setPalette(pal);
    window->setAutoFillBackground(true);

    const QFont geneva = formFont(QStringLiteral("Geneva"));
    const QFont genevaBold = formFont(QStringLiteral("Geneva"), 0, true);
    const QFont small = formFont(QStringLiteral("SmallSystem"), 11, true);

    PopupYear = new QComboBox(window);
    PopupYear->setObjectName(QStringLiteral("PopupYear"));
    PopupYear->setGeometry(96, 19, 73, 20);
    PopupYear->setFont(geneva);
    PopupYear->setFocusPolicy(Qt::StrongFocus);

    // Day buttons take the focus by Tab only; arrows move between them, Space or Return picks.
    auto* dayGroup = new QButtonGroup(window);
    dayGroup->setExclusive(false);
    auto makeDay = [&](int i) {
        auto* b = new CalendarBevelButton(i, window);
        b->setObjectName(QStringLiteral("BevelButton1"));
        if (isWeekendIndex(i))
            b->setPicture(_x_rosa(), QStringLiteral("rosa.png"));
        b->setText(QStringLiteral("1"));
        b->setFont(genevaBold);
        b->setGeometry(24 + 31 * (i % 7), 136 + 23 * (i / 7), 30, 24);
        b->setFocusPolicy(Qt::TabFocus);
        dayGroup->addButton(b, i);
        BevelButton1[i] = b;
    };
    auto makeCaption = [&](int i) {
        const int col = i % 7;
        auto* l = new QLabel(QString::fromLatin1(kDays[col]), window);
        l->setObjectName(QStringLiteral("StaticText1"));
        l->setProperty("Index", i);
        l->setGeometry(kCaptionLeft[col], i < 7 ? 113 : 276, 30, 20);
        l->setFont(genevaBold);
        l->setAlignment(Qt::AlignCenter);
        QColor c(0x05, 0x11, 0xFF);
        if (col == 0 || (col == 6 && i >= 7))
            c = QColor(0xFF, 0x00, 0x02);
        else if (col == 6)
            c = QColor(0xD2, 0x06, 0x0B);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, c);
        l->setPalette(pal);
        StaticText1[i] = l;
    };

    for (int i = 0; i <= 36; ++i)
        makeDay(i);
    for (int i = 0; i <= 6; ++i)
        makeCaption(i);
    for (int k = 0; k < 12; ++k) {
        auto* b = new CalendarBevelButton(k, window);
        b->setObjectName(QStringLiteral("Mon"));
        b->setText(QString::fromUtf8(kMonths[k]));
        b->setFont(genevaBold);
        b->setCheckable(true);
        b->setGeometry(22 + 37 * (k % 6), 51 + 25 * (k / 6), 36, 24);
        b->setFocusPolicy(Qt::TabFocus);
        Mon[k] = b;
    }
    for (int i = 7; i <= 13; ++i)
        makeCaption(i);

    PushButton4 = new CalendarBevelButton(0, window);
    PushButton4->setObjectName(QStringLiteral("PushButton4"));
    PushButton4->setText(QStringLiteral("kein Datum"));
    PushButton4->setFont(small);
    PushButton4->setGeometry(83, 311, 99, 24);
    PushButton4->setFocusPolicy(Qt::NoFocus);

    auto makeStep = [&](const char* name, const QString& text, int x, int w) {
        auto* b = new QPushButton(text, window);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(x, 352, w, 20);
        b->setFont(small);
        b->setAutoDefault(false);
        b->setDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    PrevYearButton = makeStep("PrevYearButton", QStringLiteral("<<"), 55, 34);
    PreviousMonthButton = makeStep("PreviousMonthButton", QStringLiteral("<"), 95, 30);
    NextMonthButton = makeStep("NextMonthButton", QStringLiteral(">"), 144, 30);
    NextYearButton = makeStep("NextYearButton", QStringLiteral(">>"), 180, 34);

    // Keyboard order: year, month, day.
    QWidget* prev = PopupYear;
    for (auto* m : Mon) {
        QWidget::setTabOrder(prev, m);
        prev = m;
    }
    for (auto* d : BevelButton1) {
        QWidget::setTabOrder(prev, d);
        prev = d;
    }
}

