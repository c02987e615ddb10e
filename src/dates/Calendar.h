#pragma once
// The month calendar: one month on 37 day buttons under a year menu and twelve month buttons.
// Used as the date picker of text fields (KalenderDat::datum) and as the help menu's calendar:
//   auto* c = Calendar::instance();
//   c->setWindowTitle("Kalender"); c->ui.PushButton4->setText("Ausgang");
//   double s = c->GetDate(Clock::now());   // modal; the window is gone afterwards
#include "platform/SingleInstance.h"

#include <QDateTime>
#include <QDialog>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <array>
#include <vector>

class QComboBox;
class QLabel;

// A bevel button: a picture at the left edge, the caption centred over the whole button.
class CalendarBevelButton : public QPushButton
{
    Q_OBJECT
public:
    CalendarBevelButton(int index, QWidget* parent);
    int Index() const { return m_index; }
    // The picture shown; name tells which one ("rosa.png", ...; "" for none).
    void setPicture(const QPixmap& pic, const QString& name);
    void clearPicture() { setPicture(QPixmap(), QString()); }
    QString pictureName() const { return m_pictureName; }
    QPixmap picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override; // Return or Enter picks, like Space

private:
    int m_index;
    QPixmap m_picture;
    QString m_pictureName;
};

// The controls of the calendar, under their given names.
struct CalendarUi {
    QComboBox* PopupYear = nullptr;
    std::array<CalendarBevelButton*, 37> BevelButton1 {};
    std::array<QLabel*, 14> StaticText1 {};
    std::array<CalendarBevelButton*, 12> Mon {};
    CalendarBevelButton* PushButton4 = nullptr;
    QPushButton* PrevYearButton = nullptr;
    QPushButton* PreviousMonthButton = nullptr;
    QPushButton* NextMonthButton = nullptr;
    QPushButton* NextYearButton = nullptr;

    void setupUi(QDialog* window);
};

// The one window comes from instance() (title "Datum wählen", "kein Datum"); a pick or
// "kein Datum" ends it.
class Calendar : public QDialog, public SingleInstance<Calendar>
{
    Q_OBJECT
public:
    Calendar();

    // Shows the window modally on the month of start and returns the clicked day as whole
    // seconds since 1904 (see KalenderDat::totalSeconds), or 0 when the window was left with
    // PushButton4 (or Esc). The window is closed and deleted when it returns.
    double GetDate(const QDateTime& start);
    // Shows the month of start without waiting (for tests and screenshots); a day click or
    // PushButton4 closes the window and emits finishedPick with the GetDate result.
    void openOn(const QDateTime& start);

    // Without a month shown yet, shows today's month without waiting; shows and raises.
    void Show();

    CalendarUi ui;

    // State.
    QDateTime whichDate;
    bool abbr = false;
    int altMon = 0;
    // The days of the holiday file's periods, one flag per day from 1 January of FirstYear.
    std::vector<bool> feriendat;
    bool isFerientag(const QDate& d) const;
    // Reads the holiday file beside the program into feriendat (the opening does it).
    void LeseFerien();

    static constexpr int FirstYear = 1904;
    static constexpr int LastYear = 2039;

signals:
    void finishedPick(double result);

protected:
    void reject() override; // Esc: as PushButton4
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void connectControls();
    void Event_Open();

    void PopupYear_Change(int index);
    void BevelButton1_Action(int index);
    void Mon_Action(int index);
    void PushButton4_Action();
    void PrevYearButton_Action();
    void PreviousMonthButton_Action();
    void NextMonthButton_Action();
    void NextYearButton_Action();

    void start(const QDateTime& start);
    void update();
    void removeMarks();
    void FTage(const QDateTime& shown);
    double result() const;
    void release();
    void setShownMonth(int year, int month);
    // One month back (-1) or on (+1) from the month pressed, over the turn of the year.
    void stepMonth(int step);
    CalendarBevelButton* dayButton(int day) const; // the shown button with that caption

    bool m_modal = false;
    QString m_typedYear; // digits typed into the year menu since the last year or other key
};

// Registers "Calendar" with the window registry: open shows the calendar on today's month
// without waiting (a day click or PushButton4 closes it).
void registerWindow_Calendar();
