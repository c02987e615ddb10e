/*
 * A month calendar dialog that gives the picked day as a number of seconds, or 0 when it was
 * cancelled. whichDate holds the shown month until a day is clicked; the handlers move it and call
 * update, which labels the 37 day buttons and lets FTage mark the holidays. GetDate runs the
 * dialog modally and returns the result, while openOn leaves it open and finishedPick reports the
 * result. Both ways end in release, so one calendar object serves one pick.
 */
#include "dates/Calendar.h"

#include "app/NamedPictures.h"
#include "core/FileStamp.h"
#include "dates/KalenderDat.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Encodings.h"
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
    // Without this the dialog could make the button its default and press it on Enter;
    // keyPressEvent handles that key for the focused button.
    setAutoDefault(false);
    setDefault(false);
}

void CalendarBevelButton::setPicture(const QPixmap& pic, const QString& name)
{
    m_picture = pic;
    // A null picture takes its name with it, so the name never outlasts the picture.
    m_pictureName = pic.isNull() ? QString() : name;
    QWidget::update();
}

void CalendarBevelButton::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Accepted here, the key does not travel on to the dialog, which could press its default
        // button instead.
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
    // The style draws the bare button without text and icon; the caption follows last, so the
    // picture cannot cover it.
    const QString caption = opt.text;
    opt.text.clear();
    opt.icon = QIcon();
    p.drawControl(QStyle::CE_PushButton, opt);
    if (!m_picture.isNull()) {
        // A narrow strip at the left edge, clear of the centred caption where there is room.
        const int textLeft = (width() - fontMetrics().horizontalAdvance(text())) / 2;
        // The strip takes the room left of the caption, at least 4 and at most a fifth of the
        // width. A button 40 by 30 with a caption 14 wide has textLeft 13, so 10 is cut to 8 and
        // the box is 8 by 22. The inner max keeps the upper bound from falling below 4, as
        // std::clamp requires.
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
bool isWeekendIndex(int i)
{
    // The grid has seven columns beginning with Sunday, so column 0 is Sunday and column 6
    // Saturday.
    return i % 7 == 0 || i % 7 == 6;
}
} // namespace


Calendar::Calendar()
    : QDialog(nullptr)
{
    ui.setupUi(this);
    connectControls();
    // Serves the modeless use only. GetDate reads the result and releases the calendar itself, and
    // a second release from here would follow the same pick.
    connect(this, &QDialog::finished, this, [this] {
        if (m_modal)
            return;
        const double r = result();
        release();
        emit finishedPick(r);
    });
    Event_Open();
}

// Digits gather in m_typedYear over several key presses, and another printable character empties
// it. In "19.10.2026" the dots drop "19" and "10"; the fourth digit of "2026" then selects the
// item, which reaches PopupYear_Change like a choice by hand.
bool Calendar::eventFilter(QObject* o, QEvent* e)
{
    // The year menu takes typed digits as a whole year: "19.10.2026" shows 2026, where the
    // menu's own search would stop at the first year beginning with "19".
    if (o == ui.PopupYear && e->type() == QEvent::KeyPress) {
        const QString t = static_cast<QKeyEvent*>(e)->text();
        if (t.isEmpty() || !t.at(0).isPrint() || t.at(0).isSpace())
            return QDialog::eventFilter(o, e); // arrows and Space work the menu as ever
        for (const QChar c : t) {
            if (c.isDigit() && c.unicode() < 128) {
                m_typedYear += c;
            } else {
                m_typedYear.clear();
                continue;
            }
            if (m_typedYear.size() == 4) {
                const int year = m_typedYear.toInt();
                // Emptied also for a year outside the menu, so the next digit starts a new one.
                m_typedYear.clear();
                if (year >= FirstYear && year <= LastYear)
                    ui.PopupYear->setCurrentIndex(year - FirstYear);
            }
        }
        return true;
    }
    // Digits left over from an unfinished year must not join those typed on a later visit.
    if (o == ui.PopupYear && e->type() == QEvent::FocusOut)
        m_typedYear.clear();
    return QDialog::eventFilter(o, e);
}

void Calendar::connectControls()
{
    ui.PopupYear->installEventFilter(this);
    connect(ui.PopupYear, &QComboBox::currentIndexChanged, this, [this](int i) { PopupYear_Change(i); });
    for (int i = 0; i < int(ui.BevelButton1.size()); ++i)
        connect(ui.BevelButton1[i], &QPushButton::clicked, this, [this, i] { BevelButton1_Action(i); });
    for (int k = 0; k < int(ui.Mon.size()); ++k)
        connect(ui.Mon[k], &QPushButton::clicked, this, [this, k] { Mon_Action(k); });
    connect(ui.PushButton4, &QPushButton::clicked, this, [this] { PushButton4_Action(); });
    connect(ui.PrevYearButton, &QPushButton::clicked, this, [this] { PrevYearButton_Action(); });
    connect(ui.PreviousMonthButton, &QPushButton::clicked, this, [this] { PreviousMonthButton_Action(); });
    connect(ui.NextMonthButton, &QPushButton::clicked, this, [this] { NextMonthButton_Action(); });
    connect(ui.NextYearButton, &QPushButton::clicked, this, [this] { NextYearButton_Action(); });
}

void Calendar::Show()
{
    // A calendar that already holds a month comes to the front with it unchanged.
    if (!whichDate.isValid())
        openOn(Clock::now());
    show();
    raise();
}

void Calendar::Event_Open()
{
    // The signals are connected already, but whichDate has no valid date yet. Unblocked, the first
    // addItem would raise PopupYear_Change, and update would reach for month button -1.
    const QSignalBlocker block(ui.PopupYear);
    ui.PopupYear->clear();
    // The years run without a gap, so year minus FirstYear is the item's index; update and
    // eventFilter count on that.
    for (int y = FirstYear; y <= LastYear; ++y)
        ui.PopupYear->addItem(QString::number(y));
    abbr = false;
    LeseFerien();
}

// ---- running -------------------------------------------------------------------------------

void Calendar::start(const QDateTime& startDate)
{
    // A pick ends the calendar through release(), after its result was read.
    setAttribute(Qt::WA_DeleteOnClose, false);
    QDateTime d = startDate.date().isValid() ? startDate : Clock::now();
    // The calendar offers the years of its menu only.
    QDate day = d.date();
    // The month is kept when the year is moved into range: May of an earlier year opens as May of
    // FirstYear.
    if (day.year() < FirstYear)
        day = QDate(FirstYear, day.month(), 1);
    else if (day.year() > LastYear)
        day = QDate(LastYear, day.month(), 1);
    // Kept free of a time zone, so no day of a clock change makes it an invalid moment.
    whichDate = QDateTime(QDate(day.year(), day.month(), 1), d.time(), Qt::UTC);
    // Index of the shown month's button, March being 2; Mon_Action needs it to tell the old button
    // from the one just clicked.
    altMon = day.month() - 1;
    for (auto* m : ui.Mon)
        m->setChecked(false);
    removeMarks(); // a window already showing a month keeps no marks of it
    update();
}

// The calendar is already released when this returns, so the caller may use the number but not the
// object.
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
    forgetInstance(); // the next use makes a new calendar at once
    hide();
    // Not deleted at once, because release also runs inside this dialog's own finished signal.
    deleteLater();
}

double Calendar::result() const
{
    // whichDate still holds a valid month after a cancel, so the flag alone tells the two endings
    // apart.
    if (abbr)
        return 0;
    return KalenderDat::totalSeconds(whichDate);
}

void Calendar::reject()
{
    // Escape arrives here in Qt. Going through the cancel handler sets abbr; otherwise result
    // would report the first of the shown month as a pick.
    PushButton4_Action();
}

void Calendar::removeMarks()
{
    for (int i = 0; i <= 36; ++i) {
        if (!isWeekendIndex(i))
            ui.BevelButton1[i]->clearPicture();
    }
}

// Draws the month of whichDate, which must be valid and within the menu's years. It checks the
// month's button but unchecks none, so a caller that changes the month has to uncheck the old one.
void Calendar::update()
{
    const QDate first = whichDate.date();
    for (auto* m : ui.Mon)
        m->clearPicture();
    const int month = first.month();
    ui.Mon[month - 1]->setChecked(true);
    ui.Mon[month - 1]->setPicture(_x_rose(), QStringLiteral("rose.png"));
    // If the year differs from the menu's, this raises PopupYear_Change, which calls update again
    // from inside. The inner call finds the menu already on that year and goes no deeper.
    ui.PopupYear->setCurrentIndex(first.year() - FirstYear);

    const int n = first.daysInMonth();
    // dayOfWeek runs from Monday 1 to Sunday 7; w runs from Sunday 1 to Saturday 7, and button w -
    // 1 gets day 1. A month starting on Wednesday has w = 4, so button 3 shows 3 - 4 + 2 = 1. At
    // the latest, 31 days from a Saturday end at button 36.
    const int w = first.dayOfWeek() % 7 + 1;
    for (int j = 0; j <= 36; ++j) {
        const int d = j - w + 2;
        if (d >= 1 && d <= n) {
            ui.BevelButton1[j]->setText(QString::number(d));
            ui.BevelButton1[j]->setHidden(false);
        } else {
            ui.BevelButton1[j]->setHidden(true);
        }
    }
    // Comes last because FTage finds its buttons by the captions just set.
    FTage(whichDate);
}

void Calendar::setShownMonth(int year, int month)
{
    // Each month has a day 1, so no step gives an invalid date. setDate leaves the time of day
    // taken over in start, which goes into the result.
    whichDate.setDate(QDate(year, month, 1));
}

// ---- handlers ------------------------------------------------------------------------------

void Calendar::PopupYear_Change(int index)
{
    if (index < 0)
        return;
    removeMarks();
    const int year = tk::IVal(ui.PopupYear->itemText(index));
    setShownMonth(year, whichDate.date().month());
    update();
}

void Calendar::BevelButton1_Action(int index)
{
    const QDate first = whichDate.date();
    // Buttons outside the month are hidden, so the caption of a clicked one is a day of this
    // month.
    const int day = tk::IVal(ui.BevelButton1[index]->text());
    whichDate.setDate(QDate(first.year(), first.month(), 1).addDays(day - 1));
    done(QDialog::Accepted);
}

// The checked button that is not altMon is the new month. With March shown (altMon 2) and May
// clicked, button 2 is unchecked and button 4 sets month 5. A click on the shown month finds no
// new one; altMon stays and update checks the button again.
void Calendar::Mon_Action(int)
{
    removeMarks();
    int noted = -1;
    for (int i = 0; i < 12; ++i) {
        if (ui.Mon[i]->isChecked() && i != altMon) {
            setShownMonth(whichDate.date().year(), i + 1);
            noted = i;
        } else {
            ui.Mon[i]->setChecked(false);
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
    const int year = tk::IVal(ui.PopupYear->currentText()) - 1;
    if (year < FirstYear)
        return;
    // The changed year makes update move the menu, and PopupYear_Change then calls removeMarks, so
    // there is no call here.
    setShownMonth(year, whichDate.date().month());
    update();
}

void Calendar::NextYearButton_Action()
{
    const int year = tk::IVal(ui.PopupYear->currentText()) + 1;
    if (year > LastYear)
        return;
    setShownMonth(year, whichDate.date().month());
    update();
}

void Calendar::PreviousMonthButton_Action()
{
    stepMonth(-1);
}

void Calendar::NextMonthButton_Action()
{
    stepMonth(1);
}

void Calendar::stepMonth(int step)
{
    int i = 0;
    while (i < 12 && !ui.Mon[i]->isChecked())
        ++i;
    // With no month button checked, the month is taken from whichDate.
    if (i == 12)
        i = whichDate.date().month() - 1;
    const int year = whichDate.date().year();
    const int edge = step < 0 ? 0 : 11; // the month whose step turns the year
    // At either end of the offered years the method returns before it touches marks or buttons, so
    // the month stays as drawn.
    if (i == edge && (step < 0 ? year <= FirstYear : year >= LastYear))
        return;
    removeMarks();
    ui.Mon[i]->setChecked(false);
    // Adding 12 keeps the remainder from being negative: January back is (0 - 1 + 12) % 12 = 11,
    // December of the year before, and December forward is 24 % 12 = 0.
    const int to = (i + step + 12) % 12;
    setShownMonth(i == edge ? year + step : year, to + 1);
    ui.Mon[to]->setChecked(true);
    altMon = to;
    update();
}

// ---- holiday marks -------------------------------------------------------------------------

namespace
{
// Julian day numbers turn the offered years into one run of indexes, with 1 January of FirstYear
// as 0.
const qint64 kFirstDay = QDate(Calendar::FirstYear, 1, 1).toJulianDay();
const qint64 kLastDay = QDate(Calendar::LastYear, 12, 31).toJulianDay();
} // namespace

bool Calendar::isFerientag(const QDate& d) const
{
    if (!d.isValid() || d.toJulianDay() < kFirstDay || d.toJulianDay() > kLastDay)
        return false;
    const auto i = std::size_t(d.toJulianDay() - kFirstDay);
    // Without holiday data feriendat is empty, and the size test answers false before the vector
    // is read.
    return i < feriendat.size() && feriendat[i];
}

void Calendar::LeseFerien()
{
    // Emptied first, so a return further down leaves no holidays instead of earlier ones.
    feriendat.clear();
    const QString path = ProgramFolder::file(QStringLiteral("Ferien.txt"));
    if (!QFileInfo(path).isFile())
        return;
    bool ok = false;
    // The list-text rule: not UTF-8 is read as 8-bit text (the dates are plain digits).
    const Encodings::ListText list = FileIO::readListText(path, &ok);
    if (!ok || list.refused()) {
        // Said once for the file as it is, not at every date picked.
        static FileStamp told;
        // told is static and outlives the calendar, which is made anew after each pick; a file
        // changed since the last message is reported again.
        if (!told.isFile(path) || !told.unchanged()) {
            told = FileStamp::of(path);
            Dialogs::msgBox(ok ? QStringLiteral("Die Datei Ferien.txt kann nicht gelesen werden "
                                                "(keine UTF-8-Textdatei).")
                               : QStringLiteral("Die Datei Ferien.txt kann nicht gelesen werden."),
                            ok ? QStringLiteral("Der Kalender zeigt keine Ferientage. Bitte die "
                                                "Datei als UTF-8-Text speichern.")
                               : QStringLiteral("Der Kalender zeigt keine Ferientage."));
        }
        return;
    }
    const QString& text = list.text;
    // One flag per day of the years the calendar offers: however many periods the file
    // holds, the days are marked once and a month looks up its own days only.
    std::vector<bool> days(std::size_t(kLastDay - kFirstDay + 1), false);
    bool any = false;
    auto mark = [&](qint64 julian) {
        // Periods may reach beyond the offered years; such days are dropped here, which also keeps
        // the index inside the vector.
        if (julian >= kFirstDay && julian <= kLastDay) {
            days[std::size_t(julian - kFirstDay)] = true;
            any = true;
        }
    };
    for (const QString& line : FileIO::splitLines(text)) {
        QDate f = KalenderDat::readDate(tk::NthField(line, QStringLiteral(";"), 3).trimmed());
        if (!f.isValid())
            continue; // a text no date is read from marks nothing
        QDate t = KalenderDat::readDate(tk::NthField(line, QStringLiteral(";"), 4).trimmed());
        // The days of the period, dates compared as dates, from the earlier of the two; a
        // to-date that is missing or not a date gives the from-date alone. At most 60 further
        // days.
        if (t.isValid() && t < f)
            std::swap(f, t);
        // The from-date is marked here and the rest in the loop: 1 to 3 July marks the 1st here,
        // then the 2nd and 3rd.
        mark(f.toJulianDay());
        if (!t.isValid() || t <= f)
            continue;
        // A period of 100 days is cut to 61, the from-date and 60 more, so a mistyped year does
        // not mark months on end.
        const qint64 last = std::min(t.toJulianDay(), f.toJulianDay() + 60);
        for (qint64 j = f.toJulianDay() + 1; j <= last; ++j)
            mark(j);
    }
    if (any)
        feriendat = std::move(days);
}

CalendarBevelButton* Calendar::dayButton(int day) const
{
    const QString caption = QString::number(day);
    for (auto* b : ui.BevelButton1) {
        // A hidden button keeps the caption of an earlier month, so it must be skipped. isHidden
        // is the right test because start calls update before the dialog is shown, when isVisible
        // would be false for every button.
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

    for (const QString& h : holidays) {
        const QDate d = KalenderDat::readDate(h);
        if (!d.isValid() || d.month() != month)
            continue;
        if (auto* b = dayButton(d.day()))
            b->setPicture(_x_rosa(), QStringLiteral("rosa.png"));
    }
    // The holiday file was read when the window opened.
    const QDate first(year, month, 1);
    for (int day = 1; day <= first.daysInMonth(); ++day) {
        const QDate d(year, month, day);
        // Weekends get no mark from the holiday file. A weekday that also got a picture in the
        // loop above ends up with this one, since setPicture replaces it.
        if (d.dayOfWeek() >= 6 || !isFerientag(d))
            continue;
        if (auto* b = dayButton(day))
            b->setPicture(_x_gelb(), QStringLiteral("gelb.png"));
    }
}

void registerWindow_Calendar() { registerWindow<Calendar>(QStringLiteral("Calendar")); }
