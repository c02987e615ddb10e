#include "app/Preferences.h"

#include "app/MenuBar1.h"
#include "app/PrintSettings.h"
#include "platform/Dialogs.h"
#include "platform/Encodings.h"
#include "platform/FileIO.h"
#include "platform/ProgramFolder.h"
#include "platform/TextFuncs.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

#include <limits>

namespace globalsModule {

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
    Drucken::resetStoredSettings();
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
        Drucken::druckfenster = v.compare(QLatin1String("ja"), Qt::CaseInsensitive) == 0;
        setCaption(Menu::EinstellungenStartDruckfensterzeigen(),
                   Drucken::druckfenster ? QStringLiteral("Start: Druckfenster zeigen")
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
        Drucken::FontName = v;
        setCaption(Menu::SchriftFonts(), v);
    } else if (is("size")) {
        Drucken::FontSize = Drucken::boundedSize(tk::Val(v));
        setCaption(Menu::Fontgroesse(), QStringLiteral("Größe ") + QString::number(Drucken::FontSize));
    } else if (is("raoben"))
        Drucken::RaOb = Drucken::boundedMargin(tk::Val(v));
    else if (is("ralinks"))
        Drucken::RaLi = Drucken::boundedMargin(tk::Val(v));
    else if (is("seitenformatmac") || is("seitenformat"))
        Drucken::gThePrintSettings = v;
    else if (is("seitenformatwin"))
        Drucken::SeitenformatWin = v;
}

// When no file could be read, the menu still names the settings in force.
void captionFromSettings()
{
    setCaption(Menu::EinstellungenStartDruckfensterzeigen(),
               Drucken::druckfenster ? QStringLiteral("Start: Druckfenster zeigen")
                                     : QStringLiteral("Start: kein Druckfenster"));
    setCaption(Menu::SchriftFonts(), Drucken::FontName);
    setCaption(Menu::Fontgroesse(), QStringLiteral("Größe ") + QString::number(Drucken::FontSize));
}

void restorePageSetup()
{
    if (Drucken::gThePrintSettings.isEmpty())
        return;
    const QPageLayout l = Drucken::storedPageLayout();
    if (l.isValid()) {
        const QRectF r = l.fullRect(QPageLayout::Point);
        setCaption(Menu::DruckPageSetup(), Drucken::pageFormatCaption(r.width(), r.height()));
    }
    if (Drucken::pageSetupChanged)
        Drucken::pageSetupChanged();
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
    // not UTF-8: read as Windows Latin 1 (the next write is UTF-8); UTF-16 or binary: nothing
    // read, the start goes on with the start values
    if (text.kind != Encodings::ListText::Kind::Utf8)
        Dialogs::msgBox(text.message(QFileInfo(path).fileName()));
    gDirectives += parseDirectives(text.text);
    return true;
}

QString prefsText()
{
    QStringList l;
    l << QStringLiteral("#Update ") + (updatesuchen ? QStringLiteral("ja") : QStringLiteral("nein"));
    l << QStringLiteral("#Pref ") + (pref ? QStringLiteral("nein") : QStringLiteral("ja"));
    l << QStringLiteral("#Druckfenster ")
            + (Drucken::druckfenster ? QStringLiteral("ja") : QStringLiteral("nein"));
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
    l << QStringLiteral("#Font ") + Drucken::FontName;
    l << QStringLiteral("#Size ") + QString::number(Drucken::FontSize);
    l << QStringLiteral("#RaOben ") + QString::number(Drucken::RaOb);
    l << QStringLiteral("#RaLinks ") + QString::number(Drucken::RaLi);
    l << QStringLiteral("#Vorschau ") + (Drucken::vorschau ? QStringLiteral("Ja") : QStringLiteral("Nein"));
    l << QStringLiteral("#UpdateServer ") + UpdateServer;
    if (!Drucken::gThePrintSettings.isEmpty()) {
        l << QStringLiteral("#SeitenformatMac ") + Drucken::gThePrintSettings;
        l << QStringLiteral("#SeitenformatWin ") + Drucken::SeitenformatWin;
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

} // namespace globalsModule
