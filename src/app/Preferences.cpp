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

#include <iterator>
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

// The file there at start-up could not be read: it is kept, and the run's settings with it.
const QString kUnreadableKept = QStringLiteral(
    "Die Datei Zelmarant.pref konnte beim Start nicht gelesen werden und bleibt unverändert "
    "erhalten.");
const QString kChangesNotSaved = QStringLiteral(
    "Die geänderte Einstellung gilt bis zum Ende dieser Sitzung, wird aber nicht gespeichert. "
    "Damit Einstellungen wieder gespeichert werden, die Datei Zelmarant.pref löschen oder "
    "umbenennen (das Programm legt sie dann neu an) und das Programm neu starten.");

QString yesNo(bool on) { return on ? QStringLiteral("ja") : QStringLiteral("nein"); }

// The settings the writer writes, in its order: the key as written and the value now. A key
// read under another name (the older "Seitenformat") is the same setting.
struct Setting {
    const char* key;
    QString (*value)();
    bool pageSetup = false; // written only while a page set-up is stored
};

const Setting kSettings[] = {
    {"Update", [] { return yesNo(updatesuchen); }},
    {"Pref", [] { return yesNo(!pref); }},
    {"Druckfenster", [] { return yesNo(PrintSettings::druckfenster); }},
    {"PfadStandard", [] { return PfadStandard; }},
    {"PfadNotenSEKII", [] { return PfadNotenSEKII; }},
    {"Beginn4", [] { return QString::number(frueher); }},
    {"PfadNoten", [] { return PfadNoten; }},
    {"PfadPruefnoten", [] { return PfadPruefnoten; }},
    {"PfadKlausur", [] { return PfadKlausur; }},
    {"PfadHj", [] { return PfadHj; }},
    {"PfadAbitur", [] { return PfadAbitur; }},
    {"PfadFehlz", [] { return PfadFehlz; }},
    {"PfadKomp", [] { return PfadKomp; }},
    {"PfadPoP", [] { return PfadPoP; }},
    {"Font", [] { return PrintSettings::FontName; }},
    {"Size", [] { return QString::number(PrintSettings::FontSize); }},
    {"RaOben", [] { return QString::number(PrintSettings::RaOb); }},
    {"RaLinks", [] { return QString::number(PrintSettings::RaLi); }},
    {"Vorschau", [] { return PrintSettings::vorschau ? QStringLiteral("Ja") : QStringLiteral("Nein"); }},
    {"UpdateServer", [] { return UpdateServer; }},
    {"SeitenformatMac", [] { return PrintSettings::gThePrintSettings; }, true},
    {"SeitenformatWin", [] { return PrintSettings::SeitenformatWin; }, true},
};
constexpr int kSettingCount = int(std::size(kSettings));

// The setting a key names (lower case, without "#"), -1 for none.
int settingOf(const QString& name)
{
    const QString key = name == QLatin1String("seitenformat") ? QStringLiteral("seitenformatmac") : name;
    for (int i = 0; i < kSettingCount; ++i)
        if (key == QString::fromLatin1(kSettings[i].key).toLower())
            return i;
    return -1;
}

bool isWritten(int setting)
{
    return !kSettings[setting].pageSetup || !PrintSettings::gThePrintSettings.isEmpty();
}

// A value with a control character (a line end above all) cannot stand on its line as it is:
// the key then ends in "%" and the value's control characters and per cent signs are written
// as %XX. Every other value is written as it is.
bool needsEscape(const QString& v)
{
    for (QChar c : v)
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F))
            return true;
    return false;
}

QString escaped(const QString& v)
{
    QString out;
    for (QChar c : v) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c == u'%')
            out += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
        else if (c.unicode() >= 0x80 && c.unicode() <= 0x9F) // the reader takes no C1 control as it is
            out += QString::fromLatin1(QString(c).toUtf8().toPercentEncoding());
        else
            out += c;
    }
    return out;
}

QString unescaped(const QString& v)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(v.toUtf8()));
}

QString lineFor(int setting)
{
    const QString key = QString::fromLatin1(kSettings[setting].key);
    const QString v = kSettings[setting].value();
    if (needsEscape(v))
        return QLatin1Char('#') + key + QStringLiteral("% ") + escaped(v);
    return QLatin1Char('#') + key + QLatin1Char(' ') + v;
}

// One line of the file as read, with its own line end.
struct FileLine {
    QString text;
    QString end; // "\n", "\r\n", "\r", or "" for a last line without one
    int record = -1; // the directive this line starts or continues (index into gDirectives)
    bool starts = false;
};

// What was read of the file, so that a write keeps what it does not change: unknown keys,
// the order of the lines, their line ends, spellings of values that give the same setting.
struct ReadFile {
    bool read = false;
    bool bom = false;
    QString end = QStringLiteral("\n"); // for lines the file did not have
    QVector<FileLine> lines;
    QVector<QString> gave; // per directive: its setting's value right after it was applied
};
ReadFile g_read;

struct Parsed {
    QVector<directiveClass> records;
    QVector<FileLine> lines;
};

Parsed parse(const QString& text, int firstRecord)
{
    Parsed p;
    int i = 0;
    while (i < text.size()) {
        FileLine l;
        int j = i;
        while (j < text.size() && text[j] != u'\n' && text[j] != u'\r')
            ++j;
        l.text = text.mid(i, j - i);
        if (j < text.size()) {
            const bool crlf = text[j] == u'\r' && j + 1 < text.size() && text[j + 1] == u'\n';
            l.end = text.mid(j, crlf ? 2 : 1);
        }
        i = j + l.end.size();
        p.lines << l;
    }
    QVector<bool> escapedText;
    for (FileLine& line : p.lines) {
        if (line.text.startsWith(QLatin1Char('#'))) {
            const int b = line.text.indexOf(QLatin1Char(' '));
            if (b < 0)
                continue; // skipped; what follows still continues the directive before
            directiveClass d;
            d.name = line.text.mid(1, b - 1).toLower();
            d.text = line.text.mid(b + 1);
            const bool esc = d.name.endsWith(QLatin1Char('%'));
            if (esc)
                d.name.chop(1);
            p.records << d;
            escapedText << esc;
            line.record = firstRecord + int(p.records.size()) - 1;
            line.starts = true;
        } else if (!p.records.isEmpty()) {
            p.records.last().text += line.text;
            line.record = firstRecord + int(p.records.size()) - 1;
        }
    }
    for (int r = 0; r < p.records.size(); ++r)
        if (escapedText[r])
            p.records[r].text = unescaped(p.records[r].text);
    return p;
}

// The file as it is to be written now: the lines read, each setting's line replaced where its
// value changed, settings the file lacked after the setting before them in the writer's order.
QString fileText()
{
    QStringList canonical;
    if (!g_read.read) {
        for (int s = 0; s < kSettingCount; ++s)
            if (isWritten(s))
                canonical << lineFor(s);
        return canonical.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }
    const int records = int(gDirectives.size());
    QVector<int> settingOfRecord(records, -1);
    QVector<int> live(kSettingCount, -1);
    for (int r = 0; r < records; ++r) {
        settingOfRecord[r] = settingOf(gDirectives[r].name);
        if (settingOfRecord[r] >= 0)
            live[settingOfRecord[r]] = r;
    }
    // Settings without a line: after the line of the nearest setting before them that stays.
    QVector<QVector<int>> after(records);
    QVector<int> front;
    for (int s = 0; s < kSettingCount; ++s) {
        if (live[s] >= 0 || !isWritten(s))
            continue;
        int anchor = -1;
        for (int p = s - 1; p >= 0 && anchor < 0; --p)
            if (live[p] >= 0 && isWritten(p))
                anchor = live[p];
        (anchor < 0 ? front : after[anchor]) << s;
    }

    QVector<FileLine> out;
    auto insert = [&](const QVector<int>& settings) {
        for (int s : settings)
            out << FileLine{lineFor(s), g_read.end};
    };
    QVector<bool> rewritten(records, false);
    QVector<bool> dropped(records, false);
    static const QVector<int> kNone;
    const QVector<int>* pending = &front; // goes in before the next directive line
    for (const FileLine& l : g_read.lines) {
        if (l.starts) {
            insert(*pending);
            pending = &kNone;
        }
        const int r = l.record;
        const int s = r >= 0 ? settingOfRecord[r] : -1;
        if (s >= 0 && l.starts) {
            if (!isWritten(s)) {
                dropped[r] = true;
                continue;
            }
            if (r == live[s]) {
                pending = &after[r];
                const bool same = g_read.gave.value(r) == kSettings[s].value()
                    && gDirectives[r].name != QLatin1String("seitenformat");
                if (!same) {
                    rewritten[r] = true;
                    out << FileLine{lineFor(s), l.end};
                    continue;
                }
            }
        } else if (r >= 0 && (rewritten[r] || dropped[r])) {
            continue; // a continuation of a line written anew or left out
        }
        out << l;
    }
    insert(*pending);

    QString text = g_read.bom ? QStringLiteral("\uFEFF") : QString();
    for (int i = 0; i < out.size(); ++i) {
        text += out[i].text;
        text += out[i].end.isEmpty() && i + 1 < out.size() ? g_read.end : out[i].end;
    }
    return text;
}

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
    g_read = ReadFile();
}

QVector<directiveClass> parseDirectives(const QString& text)
{
    return parse(text, 0).records;
}

bool extractDirectives(const QString& path)
{
    if (path.isEmpty())
        return false;
    bool ok = false;
    // a settings file: its message names the setting's line and saves nothing
    const Encodings::ListSource source(QFileInfo(path).fileName(), Encodings::ListSource::Use::Settings);
    const Encodings::ListText text = FileIO::readListText(path, &ok);
    if (!ok || QFileInfo(path).isDir())
        return false;
    // not UTF-8: read as Windows Latin 1 (the next write is UTF-8); UTF-16 or binary: not read,
    // and like an unreadable file never written over in this session
    const QString note = text.message(QFileInfo(path).fileName());
    if (!note.isEmpty()) // also a control character written as UTF-8, read as "?"
        Dialogs::msgBox(note);
    if (text.refused())
        return false;
    const Parsed p = parse(text.text, int(gDirectives.size()));
    gDirectives += p.records;
    g_read.read = true;
    g_read.bom = FileIO::readBytes(path).startsWith("\xEF\xBB\xBF");
    g_read.lines = p.lines;
    g_read.end = QStringLiteral("\n");
    for (const FileLine& l : p.lines) {
        if (!l.end.isEmpty()) {
            g_read.end = l.end;
            break;
        }
    }
    g_read.gave.resize(gDirectives.size());
    return true;
}

QString prefsText() { return fileText(); }

bool holdsLineEnd(const QString& path)
{
    return path.contains(QLatin1Char('\n')) || path.contains(QLatin1Char('\r'));
}

QString lineEndFolderText()
{
    return QStringLiteral("Der Pfad des gewählten Ordners enthält einen Zeilenumbruch und kann nicht "
                          "gespeichert werden. Bitte einen anderen Ordner wählen.");
}

bool writePrefsNow()
{
    PfadProgrammordner = ProgramFolder::path();
    ProgrammOrdner = PfadProgrammordner;
    if (g_locked) {
        Dialogs::msgBox(kUnreadableKept, kChangesNotSaved);
        return false;
    }
    const FileIO::WriteResult r = FileIO::writeText(prefsFilePath(), prefsText(), QStringLiteral("UTF-8"));
    if (!r) {
        // a full disk or a failing device is no write protection
        const bool other = r.cause == FileIO::Cause::DiskFull || r.cause == FileIO::Cause::InUse
            || r.cause == FileIO::Cause::Other;
        Dialogs::msgBox(!other ? kWriteProtected
                            : QStringLiteral("Die Einstellungen konnten nicht in Zelmarant.pref "
                                             "gespeichert werden."),
                        r.message);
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
    g_read.gave.resize(gDirectives.size());
    for (int r = 0; r < gDirectives.size(); ++r) {
        apply(gDirectives[r]);
        const int s = settingOf(gDirectives[r].name);
        if (s >= 0)
            g_read.gave[r] = kSettings[s].value();
    }
    restorePageSetup();
}

} // namespace Preferences
