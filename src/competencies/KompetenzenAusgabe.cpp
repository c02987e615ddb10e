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

// ---- sheets -----------------------------------------------------------------------------

bool Kompetenzen::issueDate(QString& date)
{
    date.clear();
    if (!ui.zeugnis1->isChecked())
        return true;
    const QString t = ui.Ausgabe->text();
    if (t.isEmpty()) {
        Dialogs::msgBox(QStringLiteral("Das Ausgabedatum des Zeugnisses fehlt. Bitte eintragen."));
        return false;
    }
    QDate d = Clock::parseDateText(t);
    if (!d.isValid())
        d = QDate::fromString(t, Clock::shortDateFormat());
    if (!d.isValid()) {
        Dialogs::msgBox(QStringLiteral("Zeugnisdatum nicht korrekt"));
        return false;
    }
    date = d.toString(Clock::shortDateFormat());
    return true;
}

bool Kompetenzen::printout(bool preview)
{
    QString date;
    if (!issueDate(date))
        return false;
    const int r = firstSelectedRow();
    if (preview && r < 0)
        return false;
    const QString surname = r >= 0 ? ui.SchuelerList->Cell(r, 0) : QString();
    const QString first = r >= 0 ? ui.SchuelerList->Cell(r, 1) : QString();
    const int sr = studentRow(r);
    const QString klass
        = sr > 0 && sr < m_kurs.SchDat.size() ? m_kurs.SchDat[sr].value(2) : QString();
    const bool fett = ui.fett->isChecked(), kurz = ui.kurz->isChecked();
    const QString titel = ui.titel->text();
    QPointer<Kompetenzen> self(this);
    Drucken::Printout routine
        = [self, surname, first, klass, date, fett, kurz, titel](PageSurface& g) {
              if (!self)
                  return;
              self->takeOverEditor();
              KompBogen b;
              b.raster = self->m_raster;
              self->KompAuswerten(b.stufen);
              b.zusatztext = self->m_zusatztext;
              b.name = first + u' ' + surname;
              b.klass = klass;
              b.ausgabe = date;
              b.titel = titel;
              b.fett = fett;
              b.kurz = kurz;
              b.bildOrdner = Raster::ordner();
              b.Schuelerkomp(g);
              self->m_raster.Kompetenzname = b.raster.Kompetenzname;
          };
    if (preview)
        Drucken::VorschauOhneWarten(routine, 2.0, this);
    else
        Drucken::Ausdruck(routine);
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
