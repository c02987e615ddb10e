#include "dates/Calendar.h"

#include "app/NamedPictures.h"
#include "dates/KalenderDat.h"
#include "platform/Clock.h"
#include "platform/FileIO.h"
#include "platform/FormFont.h"
#include "platform/ProgramFolder.h"
#include "platform/TextFuncs.h"
#include "platform/WindowRegistry.h"

#include <QButtonGroup>
#include <algorithm>
#include <array>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

// ---- CalendarBevelButton -------------------------------------------------------------------

CalendarBevelButton::CalendarBevelButton(int index, QWidget* parent)
    : QPushButton(parent)
    , m_index(index)
{
    setProperty("Index", index);
    setAutoDefault(false);
    setDefault(false);
}

void CalendarBevelButton::setPicture(const QPixmap& pic, const QString& name)
{
    m_picture = pic;
    m_pictureName = pic.isNull() ? QString() : name;
    QWidget::update();
}

void CalendarBevelButton::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        animateClick();
        return;
    }
    QPushButton::keyPressEvent(e);
}

void CalendarBevelButton::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QString caption = opt.text;
    opt.text.clear();
    opt.icon = QIcon();
    p.drawControl(QStyle::CE_PushButton, opt);
    if (!m_picture.isNull()) {
        // A narrow strip at the left edge, clear of the centred caption where there is room.
        const int textLeft = (width() - fontMetrics().horizontalAdvance(text())) / 2;
        const QSize box(std::clamp(textLeft - 3, 4, std::max(4, width() / 5)),
            std::max(1, height() - 8));
        const QPixmap pic = m_picture.width() > box.width() || m_picture.height() > box.height()
            ? m_picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation)
            : m_picture;
        p.drawPixmap(2, (height() - pic.height()) / 2, pic);
    }
    p.setPen(palette().color(QPalette::ButtonText));
    p.drawText(rect(), Qt::AlignCenter, caption);
}

// ---- Calendar ------------------------------------------------------------------------------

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

Calendar* Calendar::instance()
{
    if (!s_instance)
        s_instance = new Calendar;
    return s_instance;
}

bool Calendar::exists()
{
    return !s_instance.isNull();
}

Calendar::Calendar()
    : QDialog(nullptr)
{
    Layout();
    CreateControls();
    connect(this, &QDialog::finished, this, [this] {
        if (m_modal)
            return;
        const double r = result();
        release();
        emit finishedPick(r);
    });
    Event_Open();
}

void Calendar::Layout()
{
    setWindowTitle(QStringLiteral("Datum wählen"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(263, 393);
    setModal(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xFF, 0xF7, 0xD3));
    setPalette(pal);
    setAutoFillBackground(true);
}

void Calendar::CreateControls()
{
    const QFont geneva = formFont(QStringLiteral("Geneva"));
    const QFont genevaBold = formFont(QStringLiteral("Geneva"), 0, true);
    const QFont small = formFont(QStringLiteral("SmallSystem"), 11, true);

    m_PopupYear = new QComboBox(this);
    m_PopupYear->setObjectName(QStringLiteral("PopupYear"));
    m_PopupYear->setGeometry(96, 19, 73, 20);
    m_PopupYear->setFont(geneva);
    m_PopupYear->setFocusPolicy(Qt::StrongFocus);
    connect(
        m_PopupYear, &QComboBox::currentIndexChanged, this, [this](int i) { PopupYear_Change(i); });

    // Day buttons take the focus by Tab only; arrows move between them, Space or Return picks.
    auto* dayGroup = new QButtonGroup(this);
    dayGroup->setExclusive(false);
    auto makeDay = [&](int i) {
        auto* b = new CalendarBevelButton(i, this);
        b->setObjectName(QStringLiteral("BevelButton1"));
        if (isWeekendIndex(i))
            b->setPicture(_x_rosa(), QStringLiteral("rosa.png"));
        b->setText(QStringLiteral("1"));
        b->setFont(genevaBold);
        b->setGeometry(24 + 31 * (i % 7), 136 + 23 * (i / 7), 30, 24);
        b->setFocusPolicy(Qt::TabFocus);
        dayGroup->addButton(b, i);
        connect(b, &QPushButton::clicked, this, [this, i] { BevelButton1_Action(i); });
        m_BevelButton1[i] = b;
    };
    auto makeCaption = [&](int i) {
        const int col = i % 7;
        auto* l = new QLabel(QString::fromLatin1(kDays[col]), this);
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
        m_StaticText1[i] = l;
    };

    for (int i = 0; i <= 36; ++i)
        makeDay(i);
    for (int i = 0; i <= 6; ++i)
        makeCaption(i);
    for (int k = 0; k < 12; ++k) {
        auto* b = new CalendarBevelButton(k, this);
        b->setObjectName(QStringLiteral("Mon"));
        b->setText(QString::fromUtf8(kMonths[k]));
        b->setFont(genevaBold);
        b->setCheckable(true);
        b->setGeometry(22 + 37 * (k % 6), 51 + 25 * (k / 6), 36, 24);
        b->setFocusPolicy(Qt::TabFocus);
        connect(b, &QPushButton::clicked, this, [this, k] { Mon_Action(k); });
        m_Mon[k] = b;
    }
    for (int i = 7; i <= 13; ++i)
        makeCaption(i);

    m_PushButton4 = new CalendarBevelButton(0, this);
    m_PushButton4->setObjectName(QStringLiteral("PushButton4"));
    m_PushButton4->setText(QStringLiteral("kein Datum"));
    m_PushButton4->setFont(small);
    m_PushButton4->setGeometry(83, 311, 99, 24);
    m_PushButton4->setFocusPolicy(Qt::NoFocus);
    connect(m_PushButton4, &QPushButton::clicked, this, [this] { PushButton4_Action(); });

    auto makeStep
        = [&](const char* name, const QString& text, int x, int w, void (Calendar::*handler)()) {
              auto* b = new QPushButton(text, this);
              b->setObjectName(QLatin1String(name));
              b->setGeometry(x, 352, w, 20);
              b->setFont(small);
              b->setAutoDefault(false);
              b->setDefault(false);
              b->setFocusPolicy(Qt::NoFocus);
              connect(b, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
              return b;
          };
    m_PrevYearButton = makeStep(
        "PrevYearButton", QStringLiteral("<<"), 55, 34, &Calendar::PrevYearButton_Action);
    m_PreviousMonthButton = makeStep(
        "PreviousMonthButton", QStringLiteral("<"), 95, 30, &Calendar::PreviousMonthButton_Action);
    m_NextMonthButton = makeStep(
        "NextMonthButton", QStringLiteral(">"), 144, 30, &Calendar::NextMonthButton_Action);
    m_NextYearButton = makeStep(
        "NextYearButton", QStringLiteral(">>"), 180, 34, &Calendar::NextYearButton_Action);

    // Keyboard order: year, month, day.
    QWidget* prev = m_PopupYear;
    for (auto* m : m_Mon) {
        setTabOrder(prev, m);
        prev = m;
    }
    for (auto* d : m_BevelButton1) {
        setTabOrder(prev, d);
        prev = d;
    }
}

CalendarBevelButton* Calendar::BevelButton1(int index) const
{
    return index >= 0 && index <= 36 ? m_BevelButton1[index] : nullptr;
}

QLabel* Calendar::StaticText1(int index) const
{
    return index >= 0 && index <= 13 ? m_StaticText1[index] : nullptr;
}

CalendarBevelButton* Calendar::Mon(int index) const
{
    return index >= 0 && index <= 11 ? m_Mon[index] : nullptr;
}

void Calendar::Event_Open()
{
    const QSignalBlocker block(m_PopupYear);
    m_PopupYear->clear();
    for (int y = FirstYear; y <= LastYear; ++y)
        m_PopupYear->addItem(QString::number(y));
    abbr = false;
    LeseFerien();
}

// ---- running -------------------------------------------------------------------------------

void Calendar::start(const QDateTime& startDate)
{
    QDateTime d = startDate.date().isValid() ? startDate : Clock::now();
    // The calendar offers the years of its menu only.
    QDate day = d.date();
    if (day.year() < FirstYear)
        day = QDate(FirstYear, day.month(), 1);
    else if (day.year() > LastYear)
        day = QDate(LastYear, day.month(), 1);
    // Kept free of a time zone, so no day of a clock change makes it an invalid moment.
    whichDate = QDateTime(QDate(day.year(), day.month(), 1), d.time(), Qt::UTC);
    altMon = day.month() - 1;
    for (auto* m : m_Mon)
        m->setChecked(false);
    removeMarks(); // a window already showing a month keeps no marks of it
    update();
}

double Calendar::GetDate(const QDateTime& startDate)
{
    start(startDate);
    m_modal = true;
    exec();
    m_modal = false;
    const double r = result();
    release();
    return r;
}

void Calendar::openOn(const QDateTime& startDate)
{
    start(startDate);
    show();
}

void Calendar::release()
{
    if (s_instance == this)
        s_instance = nullptr;
    hide();
    deleteLater();
}

double Calendar::result() const
{
    if (abbr)
        return 0;
    return KalenderDat::totalSeconds(whichDate);
}

void Calendar::reject()
{
    PushButton4_Action();
}

void Calendar::removeMarks()
{
    for (int i = 0; i <= 36; ++i) {
        if (!isWeekendIndex(i))
            m_BevelButton1[i]->clearPicture();
    }
}

void Calendar::update()
{
    const QDate first = whichDate.date();
    for (auto* m : m_Mon)
        m->clearPicture();
    const int month = first.month();
    m_Mon[month - 1]->setChecked(true);
    m_Mon[month - 1]->setPicture(_x_rose(), QStringLiteral("rose.png"));
    m_PopupYear->setCurrentIndex(first.year() - FirstYear);

    const int n = first.daysInMonth();
    const int w = first.dayOfWeek() % 7 + 1;
    for (int j = 0; j <= 36; ++j) {
        const int d = j - w + 2;
        if (d >= 1 && d <= n) {
            m_BevelButton1[j]->setText(QString::number(d));
            m_BevelButton1[j]->setHidden(false);
        } else {
            m_BevelButton1[j]->setHidden(true);
        }
    }
    FTage(whichDate);
}

void Calendar::setShownMonth(int year, int month)
{
    whichDate.setDate(QDate(year, month, 1));
}

// ---- handlers ------------------------------------------------------------------------------

void Calendar::PopupYear_Change(int index)
{
    if (index < 0)
        return;
    removeMarks();
    const int year = tk::IVal(m_PopupYear->itemText(index));
    setShownMonth(year, whichDate.date().month());
    update();
}

void Calendar::BevelButton1_Action(int index)
{
    const QDate first = whichDate.date();
    const int day = tk::IVal(m_BevelButton1[index]->text());
    whichDate.setDate(QDate(first.year(), first.month(), 1).addDays(day - 1));
    done(QDialog::Accepted);
}

void Calendar::Mon_Action(int)
{
    removeMarks();
    int noted = -1;
    for (int i = 0; i < 12; ++i) {
        if (m_Mon[i]->isChecked() && i != altMon) {
            setShownMonth(whichDate.date().year(), i + 1);
            noted = i;
        } else {
            m_Mon[i]->setChecked(false);
        }
    }
    if (noted >= 0)
        altMon = noted;
    update();
}

void Calendar::PushButton4_Action()
{
    abbr = true;
    done(QDialog::Rejected);
}

void Calendar::PrevYearButton_Action()
{
    const int year = tk::IVal(m_PopupYear->currentText()) - 1;
    if (year < FirstYear)
        return;
    setShownMonth(year, whichDate.date().month());
    update();
}

void Calendar::NextYearButton_Action()
{
    const int year = tk::IVal(m_PopupYear->currentText()) + 1;
    if (year > LastYear)
        return;
    setShownMonth(year, whichDate.date().month());
    update();
}

void Calendar::PreviousMonthButton_Action()
{
    int i = 0;
    while (i < 12 && !m_Mon[i]->isChecked())
        ++i;
    if (i == 12)
        i = whichDate.date().month() - 1;
    const int year = whichDate.date().year();
    if (i == 0 && year <= FirstYear)
        return;
    removeMarks();
    m_Mon[i]->setChecked(false);
    const int to = i == 0 ? 11 : i - 1;
    setShownMonth(i == 0 ? year - 1 : year, to + 1);
    m_Mon[to]->setChecked(true);
    altMon = to;
    update();
}

void Calendar::NextMonthButton_Action()
{
    int i = 0;
    while (i < 12 && !m_Mon[i]->isChecked())
        ++i;
    if (i == 12)
        i = whichDate.date().month() - 1;
    const int year = whichDate.date().year();
    if (i == 11 && year >= LastYear)
        return;
    removeMarks();
    m_Mon[i]->setChecked(false);
    const int to = i == 11 ? 0 : i + 1;
    setShownMonth(i == 11 ? year + 1 : year, to + 1);
    m_Mon[to]->setChecked(true);
    altMon = to;
    update();
}

// ---- holiday marks -------------------------------------------------------------------------

void Calendar::LeseFerien()
{
    feriendat.clear();
    const QString path = ProgramFolder::file(QStringLiteral("Ferien.txt"));
    if (!QFileInfo(path).isFile())
        return;
    bool ok = false;
    const QString text = FileIO::readText(path, QStringLiteral("UTF-8"), &ok);
    if (!ok)
        return;
    for (const QString& line : FileIO::splitLines(text)) {
        const QString from = tk::NthField(line, QStringLiteral(";"), 3).trimmed();
        const QString to = tk::NthField(line, QStringLiteral(";"), 4).trimmed();
        const QDate f = KalenderDat::readDate(from);
        if (!f.isValid()) {
            feriendat << from;
            continue;
        }
        feriendat << KalenderDat::dateText(f);
        const QDate t = KalenderDat::readDate(to);
        // The days of the period, dates compared as dates; a to-date that is missing, not a
        // date or before the from-date gives the from-date alone. At most 60 further days.
        if (!t.isValid() || t <= f)
            continue;
        QDate d = f;
        for (int added = 0; d != t && added < 60; ++added) {
            d = d.addDays(1);
            feriendat << KalenderDat::dateText(d);
        }
    }
}

CalendarBevelButton* Calendar::dayButton(int day) const
{
    const QString caption = QString::number(day);
    for (auto* b : m_BevelButton1) {
        if (!b->isHidden() && b->text() == caption)
            return b;
    }
    return nullptr;
}

void Calendar::FTage(const QDateTime& shown)
{
    const int year = shown.date().year();
    const int month = shown.date().month();
    const QStringList holidays = KalenderDat::Feiertage(year);
    LeseFerien();

    for (const QString& h : holidays) {
        const QDate d = KalenderDat::readDate(h);
        if (!d.isValid() || d.month() != month)
            continue;
        if (auto* b = dayButton(d.day()))
            b->setPicture(_x_rosa(), QStringLiteral("rosa.png"));
    }
    // A date of the list is a date text ("dd.mm.yyyy") or a text no date is read from, so only
    // entries ending in the shown month and year are read.
    const QString monthAndYear = KalenderDat::dateText(QDate(year, month, 1)).mid(2);
    std::array<CalendarBevelButton*, 32> byDay{};
    for (int day = 1; day <= 31; ++day)
        byDay[day] = dayButton(day);
    for (const QString& entry : feriendat) {
        if (!entry.endsWith(monthAndYear))
            continue;
        const QDate d = KalenderDat::readDate(entry);
        if (!d.isValid() || d.dayOfWeek() >= 6 || d.month() != month || d.year() != year)
            continue;
        if (auto* b = byDay[d.day()])
            b->setPicture(_x_gelb(), QStringLiteral("gelb.png"));
    }
}

void registerWindow_Calendar()
{
    WindowRegistry::add(QStringLiteral("Calendar"),
        { []() -> QWidget* {
             const bool fresh = !Calendar::exists();
             Calendar* c = Calendar::instance();
             if (fresh)
                 c->openOn(Clock::now());
             c->show();
             c->raise();
             return c;
         },
            [] { return Calendar::exists(); }, {} });
}
