// The school calendar window: the holiday list, the holiday panel and the holiday file.
#include "absences/DatenKalender.h"

#include "absences/CalendarTable.h"
#include "absences/HolidayFile.h"

#include "controls/ToggleSwitch.h"
#include "platform/Dialogs.h"

#include <QFrame>
#include <QLineEdit>
#include <QPainter>

// Replaces the lines, the stamp, the text form and the ok flag together from one read. Saving and
// deleting pass them back to HolidayFile as a set, so they must stem from the same read. The list
// is refilled even when the read failed.
void DatenKalender::ferienlistbox()
{
    const HolidayFile::Content c = HolidayFile::read();
    m_ferienOk = c.ok;
    m_feriendat = c.lines;
    m_ferienRead = c.stamp;
    m_ferienForm = c.form;
    if (c.ok && !c.note.isEmpty())
        Dialogs::msgBox(c.note);
    if (!c.ok)
        Dialogs::msgBox(QStringLiteral("Die Datei Ferien.txt kann nicht gelesen werden (keine "
                                       "UTF-8-Textdatei)."),
                        QStringLiteral("Die Ferientermine werden nicht angezeigt, und die Datei "
                                       "wird nicht verändert."));
    FerienEintragen();
}

// Rebuilds the list from m_feriendat alone. A row number is no line number of the file, which is
// why deleting identifies a period by its cells. The form gives the two date columns width 0, so
// year and name show while the dates stay readable through Cell.
void DatenKalender::FerienEintragen()
{
    ui.FerienList->DeleteAllRows();
    for (const auto& p : HolidayFile::listed(m_feriendat))
        ui.FerienList->AddRow(QStringList{p.first, p.last, p.year, p.name});
    ui.FerienList->clearSelection();
}

// Several rows can be selected; the first one fills the fields. m_ferienShown is taken after the
// three texts are set, so that it records the new period.
void DatenKalender::FerienList_Change()
{
    const QVector<int> rows = selectedRows(ui.FerienList);
    if (rows.isEmpty())
        return;
    const int r = rows.first();
    ui.FerienVon->setText(ui.FerienList->Cell(r, 0));
    ui.FerienBIs->setText(ui.FerienList->Cell(r, 1));
    ui.NamFerien->setText(ui.FerienList->Cell(r, 3));
    m_ferienShown = ferienTyped();
}

// Tints rows 0, 2, 4 and so on unless they are selected, and returns true just where it painted.
bool DatenKalender::FerienList_CellBackgroundPaint(QPainter& g, int row, int, const QRect& r)
{
    if (row % 2 == 0 && !ui.FerienList->selectionModel()->isRowSelected(row, QModelIndex())) {
        g.fillRect(r, QColor(255, 235, 232));
        return true;
    }
    return false;
}

namespace {

void reportWriteFailure(const FileIO::WriteResult& r)
{
    Dialogs::msgBox(QStringLiteral("Die Datei Ferien.txt konnte nicht gespeichert werden."),
                    r.message);
}

// The result is inverted: true means refused, and the caller returns at once.
bool refusedUnreadable(bool ok)
{
    if (!ok)
        Dialogs::msgBox(QStringLiteral("Die Datei Ferien.txt kann nicht gelesen werden und wird "
                                       "daher nicht verändert."));
    return !ok;
}

} // namespace

void DatenKalender::FerienSpeichern1_Action()
{
    if (refusedUnreadable(m_ferienOk))
        return;
    // The first and last day in the stored form, before the line is written.
    if (!typedDateOk(ui.FerienVon, false) || !typedDateOk(ui.FerienBIs))
        return;
    // The period from its earlier day, as a single entry is saved (the year is the first day's).
    QString first = ui.FerienVon->text();
    QString last = ui.FerienBIs->text();
    CalendarTable::orderDates(first, last);
    // The fields are rewritten before the save below, because the saved line is built from the
    // fields and not from these copies. With 20.12.2024 as first and 10.12.2024 as last day, the
    // two texts change places.
    if (first != ui.FerienVon->text()) {
        ui.FerienVon->setText(first);
        ui.FerienBIs->setText(last);
    }
    const std::optional<QStringList> lines = HolidayFile::toWrite(m_ferienRead, m_feriendat,
        HolidayFile::withSaved(m_feriendat, HolidayFile::fieldText(ui.NamFerien->text()),
            HolidayFile::fieldText(ui.FerienVon->text()), HolidayFile::fieldText(ui.FerienBIs->text())));
    if (!lines)
        return; // the file and the list stay as they are
    // Written in the form found at reading. The members below follow only after success, so that
    // they match the file.
    const FileIO::WriteResult r = HolidayFile::write(*lines, m_ferienForm);
    if (!r) {
        reportWriteFailure(r);
        ferienlistbox(); // the list shows what the file holds
        return;
    }
    m_feriendat = *lines;
    // The stamp comes from the bytes just written, so the next toWrite starts from this save and
    // not from the older read.
    m_ferienRead = FileStamp::ofBytes(HolidayFile::path(), r.written);
    m_ferienShown = ferienTyped();
    FerienEintragen();
}

void DatenKalender::FerienLoeschen1_Action()
{
    const QVector<int> rows = selectedRows(ui.FerienList);
    // The selection is tested first, so pressing the button with nothing selected shows no
    // message.
    if (rows.isEmpty() || refusedUnreadable(m_ferienOk))
        return;
    // One period goes per press, the first selected row, even if more rows are marked.
    const int row = rows.first();
    HolidayFile::Period p;
    p.first = ui.FerienList->Cell(row, 0);
    p.last = ui.FerienList->Cell(row, 1);
    p.year = ui.FerienList->Cell(row, 2);
    p.name = ui.FerienList->Cell(row, 3);
    const std::optional<QStringList> lines
        = HolidayFile::toWrite(m_ferienRead, m_feriendat, HolidayFile::withoutPeriod(m_feriendat, p));
    if (!lines)
        return;
    const FileIO::WriteResult r = HolidayFile::write(*lines, m_ferienForm);
    if (!r) {
        reportWriteFailure(r);
        ferienlistbox(); // the list shows what the file holds
        return;
    }
    m_feriendat = *lines;
    m_ferienRead = FileStamp::ofBytes(HolidayFile::path(), r.written);
    m_ferienShown = ferienTyped(); // the period the fields show may be gone, as asked
    FerienEintragen();
}

// The panel's visibility follows the switch, and the fields keep their texts while hidden.
void DatenKalender::class_iOS_Button1_ValueChanged(int index)
{
    ui.Rectangle1->setVisible(ui.class_iOS_Button1[index]->Value());
}
