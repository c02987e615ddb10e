#include "app/Preferences.h"

#include "app/MenuBar1.h"
#include "app/PrintSettings.h"
#include "core/Errors.h"
#include "core/globalsModule.h"
#include "platform/Dialogs.h"
#include "platform/Encodings.h"
#include "platform/FileIO.h"
#include "platform/ProgramFolder.h"
#include "platform/TextFuncs.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

#include <limits>

namespace Preferences {

using namespace globalsModule;

QVector<directiveClass> gDirectives;
QString UpdateServer;

namespace {

// Set when the file that was there at start-up could not be read: the run then keeps its
// hands off it.
bool g_locked = false;

const QString kWriteProtected = QStringLiteral(
    "Die Datei Zelmarant.pref oder der Programmordner sind schreibgeschützt! Bitte Schreibschutz "
    "entfernen.");

void setCaption(QAction* a, const QString& text)
{
    if (a)
        a->setText(text);
}

void resetSettings()
{
    PrintSettings::resetStoredSettings();
    updatesuchen = false;
    UpdateServer.clear();
    pref = false;
    PfadStandard.clear();
    PfadNotenSEKII.clear();
    PfadNoten.clear();
    PfadPruefnoten.clear();
    PfadKlausur.clear();
    PfadHj.clear();
    PfadAbitur.clear();
    PfadFehlz.clear();
    PfadKomp.clear();
    PfadPoP.clear();
    frueher = 0;
    DBPfad.clear();
}

void apply(const directiveClass& d)
{
    const QString k = d.name;
    const QString& v = d.text;
    auto is = [&](const char* key) { return k.compare(QLatin1String(key), Qt::CaseInsensitive) == 0; };
    if (is("update"))
        updatesuchen = v.trimmed().compare(QLatin1String("ja"), Qt::CaseInsensitive) == 0;
    else if (is("updateserver"))
        UpdateServer = v;
    else if (is("pref"))
        pref = v.compare(QLatin1String("nein"), Qt::CaseInsensitive) == 0;
    else if (is("druckfenster")) {
        PrintSettings::druckfenster = v.compare(QLatin1String("ja"), Qt::CaseInsensitive) == 0;
        setCaption(Menu::EinstellungenStartDruckfensterzeigen(),
                   PrintSettings::druckfenster ? QStringLiteral("Start: Druckfenster zeigen")
                                         : QStringLiteral("Start: kein Druckfenster"));
    } else if (is("pfadstandard"))
        PfadStandard = v;
    else if (is("pfadnotensekii"))
        PfadNotenSEKII = v;
    else if (is("beginn4"))
        frueher = tk::ToInt(tk::Val(v));
    else if (is("pfadnoten"))
        PfadNoten = v;
    else if (is("pfadpruefnoten"))
        PfadPruefnoten = v;
    else if (is("pfadklausur"))
        PfadKlausur = v;
    else if (is("pfadhj"))
        PfadHj = v;
    else if (is("pfadabitur"))
        PfadAbitur = v;
    else if (is("pfadfehlz"))
        PfadFehlz = v;
    else if (is("pfadkomp"))
        PfadKomp = v;
    else if (is("pfadpop"))
        PfadPoP = v;
    else if (is("font")) {
        PrintSettings::FontName = v;
        setCaption(Menu::SchriftFonts(), v);
    } else if (is("size")) {
        PrintSettings::FontSize = PrintSettings::boundedSize(tk::Val(v));
        setCaption(Menu::Fontgroesse(), QStringLiteral("Größe ") + QString::number(PrintSettings::FontSize));
    } else if (is("raoben"))
        PrintSettings::RaOb = PrintSettings::boundedMargin(tk::Val(v));
    else if (is("ralinks"))
        PrintSettings::RaLi = PrintSettings::boundedMargin(tk::Val(v));
    else if (is("seitenformatmac") || is("seitenformat"))
        PrintSettings::gThePrintSettings = v;
    else if (is("seitenformatwin"))
        PrintSettings::SeitenformatWin = v;
}

// When no file could be read, the menu still names the settings in force.
void captionFromSettings()
{
    setCaption(Menu::EinstellungenStartDruckfensterzeigen(),
               PrintSettings::druckfenster ? QStringLiteral("Start: Druckfenster zeigen")
                                     : QStringLiteral("Start: kein Druckfenster"));
    setCaption(Menu::SchriftFonts(), PrintSettings::FontName);
    setCaption(Menu::Fontgroesse(), QStringLiteral("Größe ") + QString::number(PrintSettings::FontSize));
}

void restorePageSetup()
{
    if (PrintSettings::gThePrintSettings.isEmpty())
        return;
    const QPageLayout l = PrintSettings::storedPageLayout();
    if (l.isValid()) {
        const QRectF r = l.fullRect(QPageLayout::Point);
        setCaption(Menu::DruckPageSetup(), PrintSettings::pageFormatCaption(r.width(), r.height()));
    }
    if (PrintSettings::pageSetupChanged)
        PrintSettings::pageSetupChanged();
}

} // namespace

QString prefsFilePath() { return ProgramFolder::file(QStringLiteral("Zelmarant.pref")); }

bool prefsLocked() { return g_locked; }

void resetPrefsState()
{
    g_locked = false;
    gDirectives.clear();
}

QVector<directiveClass> parseDirectives(const QString& text)
{
    QVector<directiveClass> out;
    QStringList lines = FileIO::splitLines(text);
    // A final line end ends the last line; it does not start an empty one.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1Char('#'))) {
            const int p = line.indexOf(QLatin1Char(' '));
            if (p < 0)
                continue;
            directiveClass d;
            d.name = line.mid(1, p - 1).toLower();
            d.text = line.mid(p + 1);
            out << d;
        } else if (!out.isEmpty()) {
            out.last().text += line;
        }
    }
    return out;
}

bool extractDirectives(const QString& path)
{
    if (path.isEmpty())
        return false;
    bool ok = false;
    const Encodings::ListText text = FileIO::readListText(path, &ok);
    if (!ok || QFileInfo(path).isDir())
        return false;
    // not UTF-8: read as Windows Latin 1 (the next write is UTF-8); UTF-16 or binary: not read,
    // and like an unreadable file never written over in this session
    if (text.kind != Encodings::ListText::Kind::Utf8)
        Dialogs::msgBox(text.message(QFileInfo(path).fileName()));
    if (text.refused())
        return false;
    gDirectives += parseDirectives(text.text);
    return true;
}

QString prefsText()
{
    QStringList l;
    l << QStringLiteral("#Update ") + (updatesuchen ? QStringLiteral("ja") : QStringLiteral("nein"));
    l << QStringLiteral("#Pref ") + (pref ? QStringLiteral("nein") : QStringLiteral("ja"));
    l << QStringLiteral("#Druckfenster ")
            + (PrintSettings::druckfenster ? QStringLiteral("ja") : QStringLiteral("nein"));
    l << QStringLiteral("#PfadStandard ") + PfadStandard;
    l << QStringLiteral("#PfadNotenSEKII ") + PfadNotenSEKII;
    l << QStringLiteral("#Beginn4 ") + QString::number(frueher);
    l << QStringLiteral("#PfadNoten ") + PfadNoten;
    l << QStringLiteral("#PfadPruefnoten ") + PfadPruefnoten;
    l << QStringLiteral("#PfadKlausur ") + PfadKlausur;
    l << QStringLiteral("#PfadHj ") + PfadHj;
    l << QStringLiteral("#PfadAbitur ") + PfadAbitur;
    l << QStringLiteral("#PfadFehlz ") + PfadFehlz;
    l << QStringLiteral("#PfadKomp ") + PfadKomp;
    l << QStringLiteral("#PfadPoP ") + PfadPoP;
    l << QStringLiteral("#Font ") + PrintSettings::FontName;
    l << QStringLiteral("#Size ") + QString::number(PrintSettings::FontSize);
    l << QStringLiteral("#RaOben ") + QString::number(PrintSettings::RaOb);
    l << QStringLiteral("#RaLinks ") + QString::number(PrintSettings::RaLi);
    l << QStringLiteral("#Vorschau ") + (PrintSettings::vorschau ? QStringLiteral("Ja") : QStringLiteral("Nein"));
    l << QStringLiteral("#UpdateServer ") + UpdateServer;
    if (!PrintSettings::gThePrintSettings.isEmpty()) {
        l << QStringLiteral("#SeitenformatMac ") + PrintSettings::gThePrintSettings;
        l << QStringLiteral("#SeitenformatWin ") + PrintSettings::SeitenformatWin;
    }
    return l.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

bool writePrefsNow()
{
    PfadProgrammordner = ProgramFolder::path();
    ProgrammOrdner = PfadProgrammordner;
    if (g_locked) {
        Dialogs::msgBox(kWriteProtected);
        return false;
    }
    const FileIO::WriteResult r = FileIO::writeText(prefsFilePath(), prefsText(), QStringLiteral("UTF-8"));
    if (!r) {
        Dialogs::msgBox(kWriteProtected);
        return false;
    }
    return true;
}

void installPrefsWriter()
{
    setPrefsWriter([] { writePrefsNow(); });
}

void loadPrefs()
{
    installPrefsWriter();
    resetSettings();
    resetPrefsState();
    const QString file = prefsFilePath();
    PfadProgrammordner = ProgramFolder::path();
    if (!QFileInfo::exists(file)) {
        const QString folder = QDir::toNativeSeparators(ProgramFolder::path());
        PfadStandard = folder;
        PfadNoten = folder;
        PfadFehlz = folder;
        PfadHj = folder;
        PfadKlausur = folder;
        DBPfad = folder;
        prefspeichern(false);
        if (!QFileInfo::exists(file)) {
            captionFromSettings(); // not writable: the start values hold for this run
            return;
        }
    }
    if (!extractDirectives(file)) {
        g_locked = true;
        Dialogs::msgBox(QStringLiteral("Die Datei Zelmarant.pref konnte nicht gelesen werden."),
                        QStringLiteral("Das Programm arbeitet mit den Grundeinstellungen. Die Datei "
                                       "wird in dieser Sitzung nicht verändert."));
        captionFromSettings();
        return;
    }
    for (const directiveClass& d : gDirectives)
        apply(d);
    restorePageSetup();
}

} // namespace Preferences
