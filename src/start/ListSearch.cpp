// The list search by teacher abbreviation and the double-clicks on found lists.
#include "start/StartDeps.h"
#include "start/Startfenster.h"

#include "core/FileStamp.h"
#include "core/globalsModule.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/ProgramFolder.h"
#include "platform/WindowRegistry.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

namespace {

// The plain comparison comes first and settles most names cheaply. Otherwise both sides are
// brought to the same form: an "ü" stored as "u" plus a combining mark then matches an "ü" typed
// as one character.
bool containsFolded(const QString& text, const QString& part)
{
    if (text.contains(part, Qt::CaseInsensitive))
        return true;
    // Names stored decomposed (or composed) still match what was typed.
    for (auto form : {QString::NormalizationForm_C, QString::NormalizationForm_D}) {
        if (text.normalized(form).contains(part.normalized(form), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool startsWith(const QString& s, const char* prefix)
{
    return s.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
}

// Kind 1 is what the exclusions leave: "Mathe 7b" fits, while names beginning with A, H, P or "sc"
// do not. "Pr-5" fits kind 2 and "schrAbi-Ma" kind 3. Letter case does not matter, and an unknown
// kind fits nothing.
bool kindFits(const QString& name, int kind)
{
    switch (kind) {
    case 1:
        return !startsWith(name, "A") && !startsWith(name, "H") && !startsWith(name, "P")
            && !startsWith(name, "sc");
    case 2:
        return startsWith(name, "P");
    case 3:
        return startsWith(name, "sc");
    default:
        return false;
    }
}

} // namespace

// Runs in two passes: ScanDirs first collects every file below the root in Daten, then the loop
// filters the paths into the grid. Daten must already have its first cell, which is written
// without a size check.
void Startfenster::Listensuche(const QString& kuerzel, Grid* lb, int kind)
{
    if (kuerzel.isEmpty()) {
        Dialogs::msgBox(QStringLiteral("Bitte das Kürzel eingeben"));
        return;
    }
    QString root = globalsModule::PfadStandard;
    if (root.isEmpty())
        root = QFileInfo(ProgramFolder::path()).absolutePath();

    for (int r = 0; r < 2 && r < Daten.size(); ++r)
        for (int c = 0; c < 3 && c < Daten[r].size(); ++c)
            Daten[r][c].clear();
    // Daten[0][0] holds the number of files found, as text; the files stand in rows 1 to that
    // number, path in column 1. Rows left from an earlier search lie above the count and are not
    // read.
    Daten[0][0] = QStringLiteral("0");

    lb->DeleteAllRows();
    lb->setHeading(1, (kind == 1 ? QStringLiteral("Kurslisten: ") : QStringLiteral("Prüf.listen: "))
                          + kuerzel);

    // The parentheses keep short abbreviations apart: "(Mu)" is not found in "(Mul)". The pattern
    // is tested against the whole path, so a folder named with it brings in its files too.
    const QString pattern = QLatin1Char('(') + kuerzel + QLatin1Char(')');
    const QFileInfo rootInfo(root);
    if (rootInfo.exists()) {
        // The set belongs to one search. If it kept its entries, the next search would take the
        // root for already entered and find nothing.
        m_enteredFolders.clear();
        ScanDirs(rootInfo.absoluteFilePath());
        m_enteredFolders.clear();
    }
    const int count = Daten[0][0].toInt();
    if (count <= 0) {
        Dialogs::msgBox(QStringLiteral("Keine Kursliste gefunden. "));
        return;
    }
    // A file reached under several names (links) is listed once, under the first name that
    // passes the tests.
    m_listedFiles.clear();
    for (int j = 1; j <= count && j < Daten.size(); ++j) {
        const QString path = Daten[j].value(1);
        const QString name = QFileInfo(path).fileName();
        // Drops names with a dot or underscore among the first five characters, which includes
        // hidden files and short names: "Ma1.txt" goes, "Mathe.txt" stays.
        if (name.left(5).contains(QLatin1Char('.')) || name.left(5).contains(QLatin1Char('_')))
            continue;
        if (!containsFolded(path, pattern))
            continue;
        if (!kindFits(name, kind))
            continue;
        bool listed = false;
        for (int r = 0; r < lb->RowCount() && !listed; ++r)
            listed = lb->Cell(r, 0).compare(path, Qt::CaseInsensitive) == 0
                && lb->Cell(r, 1).compare(name, Qt::CaseInsensitive) == 0;
        // The target is empty when the file has gone since the scan; then only the comparison with
        // the grid rows decides.
        const QString target = QFileInfo(path).canonicalFilePath();
        if (!listed && !target.isEmpty())
            listed = m_listedFiles.contains(target);
        if (!listed) {
            lb->AddRow(QStringList{path, name});
            m_listedFiles.insert(target);
        }
    }
    m_listedFiles.clear();
}

void Startfenster::ScanDirs(const QString& path)
{
    const QFileInfo here(path);
    if (!here.isDir())
        return;
    // Each folder is entered once, whatever link leads to it.
    const QString canonical = here.canonicalFilePath();
    if (canonical.isEmpty() || m_enteredFolders.contains(canonical))
        return;
    // Entered before the recursion below, or a link back to a parent folder would lead round
    // without end.
    m_enteredFolders.insert(canonical);

    // Hidden and system entries are included. The order is the one the file system gives, so the
    // rows are not sorted by name.
    const QStringList names = QDir(path).entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QString& name : names) {
        const QString full = path.endsWith(QLatin1Char('/')) ? path + name : path + QLatin1Char('/') + name;
        const QFileInfo entry(full); // follows links
        if (entry.isDir()) {
            ScanDirs(full);
        } else if (entry.isFile()) {
            const int sum = Daten[0][0].toInt() + 1;
            Daten[0][0] = QString::number(sum);
            const int oldRows = int(Daten.size());
            // For the third file sum is 3: Daten grows to five rows and the path goes to row 3,
            // leaving one spare row. New rows get their four cells at once because they are
            // indexed directly.
            Daten.resize(sum + 2);
            for (int r = oldRows; r < Daten.size(); ++r)
                Daten[r] = QStringList(4, QString());
            Daten[sum][1] = full;
        }
    }
}

void Startfenster::SuchListe_Action()
{
    if (StartDeps::folderOk(globalsModule::PfadStandard))
        Listensuche(ui.L_Name1->text().trimmed(), ui.Listbox1, 1);
}

// Shares its input field and Listbox2 with SuchPrAbi_Action, so each of the two searches replaces
// the other's rows.
void Startfenster::SuchPrSEKI_Action()
{
    if (StartDeps::folderOk(globalsModule::PfadStandard))
        Listensuche(ui.L_NamePr2->text().trimmed(), ui.Listbox2, 2);
}

void Startfenster::SuchPrAbi_Action()
{
    if (StartDeps::folderOk(globalsModule::PfadStandard))
        Listensuche(ui.L_NamePr2->text().trimmed(), ui.Listbox2, 3);
}

void Startfenster::SuchListe1_Action()
{
    StartDeps::showListBrowser(globalsModule::PfadStandard);
}

void Startfenster::openFoundList(const QString& window, const QString& path, const QString& folder,
                                 bool abiturMessage)
{
    // The tests run before anything is opened: the window must be ready, the file still there and
    // the folder usable. The first failure ends the call.
    if (!WindowRegistry::readyForList(window))
        return;
    // a list gone since the search is said so, and nothing changes
    if (!QFileInfo::exists(path)) {
        Dialogs::msgBox(SaveCheck::listGoneText(path));
        return;
    }
    if (!StartDeps::folderOk(folder)) {
        if (abiturMessage)
            Dialogs::msgBox(textAbiturFolder());
        return;
    }
    // When openFile returns false, the window is still opened by its name.
    if (!WindowRegistry::openFile(window, path))
        WindowRegistry::open(window);
}

void Startfenster::Listbox1_DoubleClick()
{
    const int row = ui.Listbox1->ListIndex();
    if (row < 0)
        return;
    const QString path = ui.Listbox1->Cell(row, 0);
    // the window of the stage the list has, as its load reads it
    const QString window = StartDeps::windowForList(path);
    // Every window other than NotenSEKI is tested against the SEK II folder.
    const bool seki = window == QLatin1String("NotenSEKI");
    openFoundList(window, path, seki ? globalsModule::PfadNoten : globalsModule::PfadNotenSEKII,
                  false);
}

void Startfenster::Listbox2_DoubleClick()
{
    const int row = ui.Listbox2->ListIndex();
    if (row < 0)
        return;
    const QString name = ui.Listbox2->Cell(row, 1);
    const QString path = ui.Listbox2->Cell(row, 0);
    // Listbox2 may hold either kind of exam list, so the name decides: the fourth character is a
    // digit in "Pr-5" and an "r" in "schrAbi-". The length test guards the index.
    if (name.size() >= 4 && name[3].isDigit())
        openFoundList(QStringLiteral("NotenPrufungenSEKI"), path, globalsModule::PfadPruefnoten,
                      false);
    else
        openFoundList(QStringLiteral("NotenschrAbitur"), path, globalsModule::PfadAbitur, true);
}
