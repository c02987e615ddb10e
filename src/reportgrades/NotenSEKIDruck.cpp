// The SEK I window's printouts: the print and preview driver, the half-year and the year
// participant list, and the remarks of the course's students.
#include "reportgrades/NotenSEKI.h"

#include "reportgrades/SekiTeilnehmer.h"

#include "controls/RemarkFiles.h"
#include "core/Cipher.h"
#include "core/SchoolYear.h"
#include "core/globalsModule.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/FileIO.h"
#include "printing/Drucken.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>
#include <vector>

namespace gm = globalsModule;

// ---- participant lists -------------------------------------------------------------------

void NotenSEKI::Druck(bool preview)
{
    ui.Listb->commitEdit();
    // Radio1 is read on every pass: the preview is modal, so both passes draw the same list.
    Drucken::Druck(preview, [this](PageSurface& g) {
        if (ui.Radio1[0]->isChecked())
            TeilnehmerMS(g, 1);
        else if (ui.Radio1[1]->isChecked())
            TeilnehmerMS(g, 2);
        else
            TeilnehmerMS12(g);
    }, 2.0, Drucken::Lage::Eingestellt, Drucken::pdfOrdner(m_shown));
}

SekiTeilnehmer::Liste NotenSEKI::teilnehmerListe() const
{
    SekiTeilnehmer::Liste l;
    const QDate today = Clock::today();
    l.schuljahr = SchoolYear::text(today);
    l.stufeKurz = m_shown.kurs.stufenCode();
    l.kuA = m_shown.kurs.KuA;
    l.kursNam = m_shown.kurs.KursNam;
    l.lehrer = m_shown.kurs.LehrerNam;
    l.pruefung = m_shown.kurs.pruefung;
    l.datum = Clock::dateText(today); // German short form whatever the system's language
    l.zusatz = Drucken::Zusatztext;
    const SekiGrid* g = ui.Listb;
    for (int r = 0; r < g->rowCount(); ++r) {
        // The student line is the one the row was filled from, not the one after the row.
        const int s = g->studentRow(r);
        const QStringList student = s >= 1 && s < m_shown.kurs.SchDat.size() ? m_shown.kurs.SchDat[s] : QStringList();
        SekiTeilnehmer::Zeile z;
        z.name = SekiTeilnehmer::name(g->text(r, 0), student);
        z.klasse = SekiTeilnehmer::klasse(student);
        for (int c = 0; c < SekiTable::Cells; ++c)
            z.zellen << g->text(r, c);
        l.zeilen.push_back(z);
    }
    return l;
}

void NotenSEKI::TeilnehmerMS(PageSurface& g, int hj) { SekiTeilnehmer::halbjahr(g, teilnehmerListe(), hj); }

void NotenSEKI::TeilnehmerMS12(PageSurface& g) { SekiTeilnehmer::jahr(g, teilnehmerListe()); }

// ---- remarks -----------------------------------------------------------------------------

void NotenSEKI::PushButton2_Action()
{
    // nothing to ask before: the printer dialog that follows is where the print can stop
    DruckAnmerkungen();
}

namespace
{

constexpr int MaxDepth = 8; // folders below the remark folder that are looked into

} // namespace

void NotenSEKI::ScanDirs(const QString& path, int depth)
{
    const QFileInfo fi(path);
    if (!fi.isDir() || fi.isSymLink() || depth > MaxDepth)
        return;
    const QFileInfoList entries = QDir(path).entryInfoList(
        QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& e : entries) {
        if (e.isSymLink())
            continue;
        if (e.isDir())
            ScanDirs(e.absoluteFilePath(), depth + 1);
        else
            daten << e.absoluteFilePath();
    }
}

QString NotenSEKI::remarkTitle() const
{
    return QStringLiteral("Anmerkungen ") + m_shown.kurs.stufenName() + u'/' + QString::number(m_shown.kurs.Hj)
        + QStringLiteral(" - ") + m_shown.kurs.LehrerNam + QStringLiteral(" (") + ui.Kursart->text() + u' '
        + ui.Kursname->text() + u')';
}

RemarkFiles::Place NotenSEKI::remarkCourse() const
{
    const RemarkFiles::Place c = RemarkFiles::Place::of(m_shown.kurs, gm::PfadNoten);
    return c;
}

int NotenSEKI::remarkRow(const QString& file) const
{
    const QFileInfo fi(file);
    const RemarkFiles::Place c = remarkCourse();
    if (!fi.dir().dirName().endsWith(u'(' + RemarkFiles::safePart(c.lehrerkurz) + u')', Qt::CaseInsensitive))
        return -1;
    const QString fileName = fi.fileName();
    if (!fileName.startsWith(QStringLiteral("Anm") + RemarkFiles::safePart(c.fachkurz), Qt::CaseInsensitive))
        return -1;
    const int blank = fileName.indexOf(u' ');
    if (blank < 0)
        return -1;
    const QString part = fileName.mid(blank + 1);
    for (int r = 0; r < ui.Listb->rowCount(); ++r) {
        QString surname, firstName;
        RemarkFiles::splitName(ui.Listb->text(r, 0), surname, firstName);
        const QString stem = RemarkFiles::studentKey(surname, firstName);
        if (stem.isEmpty() || part.size() <= stem.size() + 1)
            continue;
        // The stem, a dot and an extension: "MeierAnn" is not "MeierAnna".
        if (part.left(stem.size() + 1).compare(stem + u'.', Qt::CaseInsensitive) == 0
            && !part.mid(stem.size() + 1).contains(u'.'))
            return r;
    }
    return -1;
}

QString NotenSEKI::remarkText()
{
    QString text;
    bool first = true;
    const RemarkFiles::Place c = remarkCourse();
    QStringList shared; // students whose file another student of the course shares
    for (const QString& file : daten) {
        const int row = remarkRow(file);
        if (row < 0)
            continue;
        // One file for two students: its text is neither's, so it is printed under no name.
        QString surname, firstName;
        RemarkFiles::splitName(ui.Listb->text(row, 0), surname, firstName);
        const QStringList others = RemarkFiles::sharingFile(c, surname, firstName);
        if (!others.isEmpty()) {
            for (const QString& n : QStringList { surname.trimmed() + QStringLiteral(", ") + firstName.trimmed() } + others)
                if (!shared.contains(n))
                    shared << n;
            continue;
        }
        QString block = (first ? QString() : QStringLiteral("\n")) + ui.Listb->text(row, 0) + u':';
        if (file.endsWith(QStringLiteral(".bin"), Qt::CaseInsensitive)) {
            bool ok = true;
            const QString t = gm::Entschluesseln(file, &ok); // reports a damaged file itself
            if (!ok)
                continue;
            block += t;
        } else if (file.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive)) {
            bool ok = false;
            // the printout saves nothing: a reading is named by the remark's line
            const Encodings::ListSource from(QFileInfo(file).fileName(), Encodings::ListSource::Use::ReadOnly,
                Encodings::ListText::Item::Remarks);
            const Encodings::ListText decoded = FileIO::readListText(file, &ok);
            if (!ok) {
                Dialogs::msgBox(QStringLiteral("Die Datei \"%1\" konnte nicht gelesen werden.")
                                    .arg(QDir::toNativeSeparators(file)));
                continue;
            }
            // Text that is not UTF-8 is read by the one list-text rule, and the teacher told.
            const QString note = decoded.message(QFileInfo(file).fileName());
            if (!note.isEmpty())
                Dialogs::msgBox(note);
            if (decoded.refused())
                continue;
            QString t = decoded.text;
            if (t.startsWith(QChar(0xFEFF)))
                t.remove(0, 1);
            t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
            if (t.endsWith(u'\n'))
                t.chop(1);
            for (const QString& line : t.split(u'\n'))
                block += u'\n' + line;
        }
        first = false;
        text += QStringLiteral("\n\n") + block;
    }
    if (!shared.isEmpty()) {
        QStringList quoted;
        for (const QString& n : shared)
            quoted << QStringLiteral("„") + n + QStringLiteral("“");
        Dialogs::msgBox(QStringLiteral("Die Anmerkungen von %1 werden nicht gedruckt, weil sich Schüler "
                                       "des Kurses eine Datei teilen.")
                            .arg(quoted.join(QStringLiteral(", "))),
            QStringLiteral("Bitte die Namen in der Kursliste unterscheiden."));
    }
    return text;
}

void NotenSEKI::DruckAnmerkungen()
{
    ui.Listb->commitEdit();
    daten.clear();
    const QString folder = RemarkFiles::remarkFolder(remarkCourse());
    // Without a remark file there is nothing to print: no printer dialog, and the teacher is told.
    if (QFileInfo(folder).isDir())
        ScanDirs(folder, 0);
    if (daten.isEmpty()) {
        Dialogs::msgBox(QStringLiteral("Zu den Schülern des Kurses gibt es keine Anmerkungen."),
            QDir::toNativeSeparators(folder));
        return;
    }
    // Read here, not through the note editor's reader: the encipher setting stays as it is.
    const QString text = remarkText();
    const QString title = remarkTitle();
    Drucken::Ausdruck([text, title](PageSurface& g) { Anmerkungen(g, title, text); },
                      Drucken::Lage::Eingestellt, Drucken::pdfOrdner(m_shown));
}

namespace
{

// One line of text with its baseline at y (page units), squeezed into width and moved onto the
// sheet when it would stand above or below it.
void remarkLine(PageSurface& g, const QString& line, double x, double y, double width)
{
    if (line.isEmpty())
        return;
    const double f = Drucken::factor > 0 ? Drucken::factor : 1.0;
    const double ascent = g.TextAscent();
    const double descent = std::max(0.0, g.TextHeight() - ascent);
    double by = y * f;
    if (by + descent > g.Height())
        by = g.Height() - descent;
    if (by - ascent < 0)
        by = ascent;
    g.DrawString(line, x * f, by, std::max(1.0, width * f), true);
}

void remarkRule(PageSurface& g, double x1, double x2, double y)
{
    const double f = Drucken::factor > 0 ? Drucken::factor : 1.0;
    g.DrawLine(x1 * f, y * f, x2 * f, y * f);
}

} // namespace

// Laid out for A4 portrait from the left margin: on a smaller sheet the distances and the
// largest text size shrink with it, the rules end before the right edge whatever the margin,
// and the text breaks onto a further page (title, "Seite n", rule) above the page's foot.
void NotenSEKI::Anmerkungen(PageSurface& g, const QString& title, const QString& text)
{
    Drucken::factor = 1;
    Drucken::Texteigenschaft(g);
    const double f = Drucken::factor;
    const double W = Drucken::pageWidth();
    const double H = Drucken::pageHeight();
    const double sx = std::clamp(W / 595.0, 0.01, 1.0);
    const double sy = std::clamp(H / 842.0, 0.01, 1.0);
    const int fs = std::max(1, std::min(PrintSettings::FontSize, int(72 * std::min(sx, sy))));
    const double h = fs + 2;
    const double x0 = std::clamp(double(PrintSettings::RaLi), 0.0, W / 4);
    const double inset = 45 * sx;
    const double left = x0 + inset;
    const double right = std::max(left + 1, std::min(x0 + 550 * sx, W - inset));
    const double x = left + 2 * sx;
    const double width = std::max(1.0, right - 13 * sx - x);
    const double bottom = 700 * sy;
    g.TextSize = fs * f;
    const double lh = g.TextHeight() / f;
    const double ascent = g.TextAscent() / f;
    const double descent = std::max(0.0, lh - ascent);

    g.Bold = true;
    remarkLine(g, title, x, 20 * sy + h, right - x);
    g.Bold = false;
    remarkRule(g, left, right, 20 * sy + h + 2);
    double y = 20 * sy + 2 * h + 10 * sy;

    // The text's paragraphs as they are drawn, broken at the width.
    std::vector<QStringList> paras;
    const QString t = Drucken::prepareText(text);
    if (!t.isEmpty())
        for (const QString& para : t.split(u'\n'))
            paras.push_back(g.WrapLines(para, width * f));
    auto heading = [&](size_t i) { return !paras[i].isEmpty() && paras[i].last().endsWith(u':'); };

    int page = 1;
    bool fresh = false; // on a page of its own, nothing drawn on it yet
    const double top = std::max(45 * sy, 20 * sy + h); // the title line of a further page
    const double further = top + 2 + std::max(20 * sy, ascent + 4); // its first text line
    // Lines a further page holds: a paragraph of more is broken between its lines.
    const int holds = std::max(1, int((bottom - descent - further) / lh) + 1);
    auto newPage = [&] {
        if (page == 1) {
            g.TextSize = 9 * f;
            const QString s = QStringLiteral("Seite 1");
            remarkLine(g, s, right - 20 * sx - g.StringWidth(s) / f, 730 * sy, right - x);
            g.TextSize = fs * f;
        }
        ++page;
        g.NextPage();
        const QString s = QStringLiteral("Seite ") + QString::number(page);
        const double sw = g.StringWidth(s) / f;
        remarkLine(g, title, x, top, std::max(1.0, right - 20 * sx - sw - 5 * sx - x));
        remarkLine(g, s, std::max(x, right - 20 * sx - sw), top, right - x);
        remarkRule(g, left, right, top + 2);
        y = further;
        fresh = true;
    };
    for (size_t i = 0; i < paras.size(); ++i) {
        // A paragraph goes to the next page whole when it fits there; a name line ending in
        // ":" goes on with its text.
        int need = int(paras[i].size());
        if (heading(i) && i + 1 < paras.size())
            need += std::min(int(paras[i + 1].size()), holds - need);
        if (need > holds)
            need = 1;
        if (!fresh && y + (std::max(1, need) - 1) * lh + descent > bottom)
            newPage();
        for (const QString& line : paras[i]) {
            if (!fresh && y + descent > bottom)
                newPage();
            remarkLine(g, line, x, y, width);
            y += lh;
            fresh = false;
        }
    }
}
