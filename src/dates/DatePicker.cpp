/*
 * Lets the user pick a date for a text field: the field's date, or now if it holds none, sets the
 * month shown, and the modal result replaces or clears the text.
 */
#include "dates/Calendar.h"
#include "dates/KalenderDat.h"
#include "platform/Clock.h"

#include <QLineEdit>

namespace KalenderDat
{

void datum(QLineEdit* field)
{
    if (!field)
        return;
    QDateTime d = Clock::now();
    if (!field->text().isEmpty()) {
        const QDate read = readDate(field->text());
        if (read.isValid())
            d = QDateTime(read, QTime(0, 0));
    }
    Calendar* cal = Calendar::instance();
    cal->setWindowTitle(QStringLiteral("Datum wählen"));
    cal->ui.PushButton4->setText(QStringLiteral("kein Datum"));
    const QDateTime picked = fromTotalSeconds(cal->GetDate(d));
    // GetDate's 0 for no date converts to 1 January 1904, hence the test on the year.
    if (picked.date().year() < 1905)
        field->clear();
    else
        field->setText(dateText(picked.date()));
}

} // namespace KalenderDat
