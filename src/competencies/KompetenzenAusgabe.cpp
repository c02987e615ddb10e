// The competency window's sheet commands: issue date, preview, print and the level info.
#include "competencies/Kompetenzen.h"

#include "competencies/KompBogen.h"
#include "competencies/KompLibo.h"

#include "controls/InfoWindow.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "printing/Drucken.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRegularExpression>

// ---- sheets -----------------------------------------------------------------------------

bool Kompetenzen::issueDate(QString& date)
{
    date.clear();
    if (!ui.zeugnis1->isChecked())
        return true;
    QString t = ui.Ausgabe->text();
    if (t.isEmpty()) {
        Dialogs::msgBox(QStringLiteral("Das Ausgabedatum des Zeugnisses fehlt. Bitte eintragen."));
        return false;
    }
    // German short form whatever the system's locale: d.m.yyyy, or d.m.yy for 20yy; the
    // field also takes "/" or "-" between the parts
    t.replace(u'/', u'.').replace(u'-', u'.');
    QDate d = Clock::parseDateText(t);
    if (!d.isValid()) {
        static const QRegularExpression shortYear(
            QStringLiteral("^\\s*(\\d{1,2})\\.(\\d{1,2})\\.(\\d{2})\\s*$"));
        const QRegularExpressionMatch m = shortYear.match(t);
        if (m.hasMatch())
            d = QDate(2000 + m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    }
    if (!d.isValid()) {
        Dialogs::msgBox(QStringLiteral("Zeugnisdatum nicht korrekt"));
        return false;
    }
    date = Clock::dateText(d);
    return true;
}

bool Kompetenzen::printout(bool preview)
{
    QString date;
    if (!issueDate(date))
        return false;
    // The student whose levels the window shows (the list's selection may have been cleared).
    const int r = m_chosenRow >= 0 && m_chosenRow < ui.SchuelerList->RowCount() ? m_chosenRow : -1;
    if (preview && r < 0)
        return false;
    const QString surname = r >= 0 ? ui.SchuelerList->Cell(r, 0) : QString();
    const QString first = r >= 0 ? ui.SchuelerList->Cell(r, 1) : QString();
    const int sr = studentRow(r);
    const QString klass
        = sr > 0 && sr < m_shown.kurs.SchDat.size() ? m_shown.kurs.SchDat[sr].value(2) : QString();
    // The sheet is taken whole now: the preview's print button prints exactly the sheet it
    // shows, whatever student the window shows by then.
    takeOverEditor();
    KompBogen b;
    b.raster = m_raster;
    b.stufen = stufen(); // the summary level of a cross-subject grid as the file holds it
    b.zusatztext = m_zusatztext;
    b.name = first + u' ' + surname;
    b.klass = klass;
    b.ausgabe = date;
    b.titel = ui.titel->text();
    b.fett = ui.fett->isChecked();
    b.kurz = ui.kurz->isChecked();
    b.bildOrdner = Raster::ordner();
    QPointer<Kompetenzen> self(this);
    Drucken::Printout routine = [self, b](PageSurface& g) {
        KompBogen sheet = b;
        sheet.Schuelerkomp(g);
        if (self)
            self->m_raster.Kompetenzname = sheet.raster.Kompetenzname;
    };
    if (preview)
        Drucken::VorschauOhneWarten(routine, 2.0, this, Drucken::Lage::Eingestellt, Drucken::pdfOrdner(m_shown));
    else
        Drucken::Ausdruck(routine, Drucken::Lage::Eingestellt, Drucken::pdfOrdner(m_shown));
    return true;
}

void Kompetenzen::AutoButton3_Action()
{
    printout(true);
}

void Kompetenzen::AutoButton2_Action()
{
    printout(false);
}

QString Kompetenzen::infoText()
{
    return QStringList { QString(),
        QStringLiteral("Die Kompetenzen sind aufsteigend mit  den Ausprägungen:"),
        QStringLiteral(" 1 = sehr schwach, 2 = schwach, 3 = mittel, 4 = stark, 5 = sehr stark"),
        QStringLiteral("zu lesen."), QString(),
        QStringLiteral("Es können eigene Kompetenzraster angelegt werden."),
        QStringLiteral("Siehe dazu das Merkblatt 'Info Kompetenzraster'") }
        .join(u'\n');
}

void Kompetenzen::InfoKomp_Action()
{
    InfoWindow::showText(infoText());
}
