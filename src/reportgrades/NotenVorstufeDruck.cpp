// The Vorstufe window's participant lists: the print driver and the drawing on the page surface.
#include "reportgrades/NotenVorstufe.h"

#include "reportgrades/SekiTeilnehmer.h"
#include "reportgrades/VorstufeTeilnehmer.h"

#include "core/SchoolYear.h"
#include "platform/Clock.h"
#include "printing/Drucken.h"

#include <QLineEdit>
#include <QRadioButton>

#include <cmath>

namespace {

// The drawing calls of the lists on the print helpers (which scale by Drucken::factor).
class DruckZeichner : public VorstufeTeilnehmer::Zeichner
{
public:
    explicit DruckZeichner(PageSurface& g) : m_g(g) { }

    // Sizes arrive in points and are scaled here: 10 points at a factor of 2 give a TextSize of
    // 20.
    void groesse(double points) override { m_g.TextSize = points * Drucken::factor; }
    void fett(bool on) override { m_g.Bold = on; }
    void links(const QString& text, double x, double y) override { SekiTeilnehmer::links(m_g, text, i(x), i(y)); }
    void mitte(const QString& text, double x1, double x2, double y) override
    {
        if (!text.isEmpty())
            SekiTeilnehmer::mitte(m_g, text, i(x1), i(x2), i(y));
    }
    void rechts(const QString& text, double x, double y) override
    {
        if (!text.isEmpty())
            SekiTeilnehmer::rechts(m_g, text, i(x), i(y));
    }
    void eingepasst(const QString& text, double x, double y, double width) override
    {
        // Shrinks from the current size; the size set next applies again.
        const double size = m_g.TextSize;
        Drucken::SpacePrinting1(m_g, i(x), i(y), i(width), text);
        m_g.TextSize = size;
    }
    void linie(double x1, double y1, double x2, double y2) override
    {
        Drucken::drawline1(m_g, i(x1), i(y1), i(x2), i(y2));
    }
    // The x argument is ignored because the helper sets its own. Taking 20 off cancels its offset:
    // for y = 700 it gets 680 and the text lands at 700.
    void zusatz(const QString& text, double, double y) override
    {
        // The helper places the extra text 20 below the y it gets, at the left margin + 40.
        Drucken::druckeZusatz(m_g, text, i(y) - 20);
    }
    void neueSeite() override { Drucken::neueSeite(m_g); }

private:
    // Rounds to the nearest whole unit, halves away from zero: 12.5 becomes 13, where a plain cast
    // would give 12.
    static int i(double v) { return int(std::lround(v)); }
    PageSurface& m_g;
};

} // namespace

// Prints or previews the list that the half-year switch selects. The open cell is committed first
// because the lists read their grades straight from the table. The choice is made once and
// captured by value, so the drawing callback keeps to it: 1 or 2 draws that half-year, 0 the year
// list.
void NotenVorstufe::Druck(bool preview)
{
    ui.Listb->commitEdit();
    const int hj = ui.Radio1[0]->isChecked() ? 1 : ui.Radio1[1]->isChecked() ? 2 : 0;
    Drucken::Druck(
        preview,
        [this, hj](PageSurface& g) {
            if (hj == 0)
                TeilnehmerMS12(g);
            else
                TeilnehmerMS(g, hj);
        },
        2.0, Drucken::Lage::Eingestellt, Drucken::pdfOrdner(m_shown));
}

namespace {

// Gathers everything the drawing needs into one plain structure, so the layout code touches
// neither controls nor course. Header texts come partly from the course and partly from the input
// fields; hj = 0 stands for the year list.
VorstufeTeilnehmer::Liste liste(const NotenVorstufeUi& ui, const Kurs& k, const QVector<int>& tags, int hj)
{
    VorstufeTeilnehmer::Liste l;
    l.hj = hj;
    // Read once, so school year and printed date belong to the same day even around midnight.
    const QDate today = Clock::today();
    l.schuljahr = SchoolYear::text(today);
    l.stufe = k.stufenName();
    l.stufeKurz = k.stufenCode();
    l.kuA = k.KuA;
    l.kursNam = k.KursNam;
    l.lehrer = k.LehrerNam;
    l.thema = ui.Thema1->text();
    // The year list shows the weekly lessons of the course's own half-year: with hj = 0 and sem =
    // 1 that is Wostu1, with sem = 2 Wostu2.
    if (hj == 1 || (hj == 0 && k.sem == 1))
        l.wostu = ui.Wostu1->text();
    else
        l.wostu = ui.Wostu2->text();
    l.datum = Clock::dateText(today); // German short form whatever the system's language
    l.gewicht = ui.gewicht->text();
    l.gewichtS = ui.gewichtS->text();
    l.gewichtS2 = ui.gewichtS2->text();
    l.zusatz = Drucken::Zusatztext;
    l.fs = PrintSettings::FontSize;
    // The left margin depends on the list's right edge, which differs between year and half-year
    // lists.
    l.links = SekiTeilnehmer::linkerRand(hj == 0 ? SekiTeilnehmer::JahrRechts : SekiTeilnehmer::HalbjahrRechts);
    l.oben = PrintSettings::RaOb;
    l.za = Drucken::ZA;
    l.seitenhoehe = Drucken::pageHeight();
    for (int r = 0; r < ui.Listb->rowCount(); ++r) {
        // A row without a tag gets -1 and so an empty student record; index 0 is refused too. Such
        // a row is still printed with its table texts.
        const int s = tags.value(r, -1);
        const QStringList student = s >= 1 && s < k.SchDat.size() ? k.SchDat[s] : QStringList();
        VorstufeTeilnehmer::Zeile z;
        z.name = VorstufeTeilnehmer::name(ui.Listb->text(r, 0), student);
        z.klasse = VorstufeTeilnehmer::klasse(student);
        // Column 0 is copied as well, so an index into zellen equals the table column.
        for (int c = 0; c < VorstufeTable::Cells; ++c)
            z.zellen << ui.Listb->text(r, c);
        l.zeilen.push_back(z);
    }
    return l;
}

} // namespace

// Any hj other than 2 draws the first half-year, so 0 does not give the year list here;
// TeilnehmerMS12() does that.
void NotenVorstufe::TeilnehmerMS(PageSurface& g, int hj)
{
    DruckZeichner z(g);
    VorstufeTeilnehmer::zeichne(z, liste(ui, m_shown.kurs, rowTags(), hj == 2 ? 2 : 1));
}

void NotenVorstufe::TeilnehmerMS12(PageSurface& g)
{
    DruckZeichner z(g);
    VorstufeTeilnehmer::zeichne(z, liste(ui, m_shown.kurs, rowTags(), 0));
}
