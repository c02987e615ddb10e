// The help boxes and the school-information box of the start window.
#include "start/StartDeps.h"
#include "start/Startfenster.h"

#include "platform/ProgramFolder.h"
#include "platform/Shell.h"

#include <QFileInfo>

namespace {
const QString EOL = QStringLiteral("\n");
// Shared by the long and the short search text, so both describe the search in the same words. The
// pieces of a literal are joined without a separator, so the blank at the end of a piece is part
// of the sentence.
const QString kSearchWhere = QStringLiteral(
    "Gesucht wird in dem Verzeichnis und allen seinen Unterordnern, dessen Pfad in 'Pfade zu den "
    "Listen' als Standardpfad eingetragen ist.");
const QString kSearchResave = QStringLiteral(
    "Wenn offensichtlich vorhandene Listen nicht angezeigt werden, versuchen Sie bitte den Pfad zu "
    "den Kurslisten neu zu sichern.");
} // namespace

// The long search text, with the paragraph on slow searches under Windows. EOL + EOL makes an
// empty line between paragraphs; pieces joined without EOL run on in the same line.
QString Startfenster::textListSearch()
{
    return EOL + kSearchWhere + EOL
        + QStringLiteral("Unter 'Windows' kann die Suche sehr lange dauern, wenn viele Verzeichnisse "
                         "durchsucht werden müssen.")
        + EOL + EOL
        + QStringLiteral("Brechen Sie dann die Suche mit 'ESC' ab und laden Sie die Liste direkt über "
                         "'Liste auswählen' ")
        + EOL + QStringLiteral("oder gehen Sie bitte über die Auswahl oben ('Zensuren und Versäumnisse').")
        + EOL + EOL + kSearchResave;
}

// The same advice without the Windows paragraph. A change to the way round a long search has to be
// made in both texts, as only the first and last paragraphs are shared.
QString Startfenster::textListSearchShort()
{
    return EOL + kSearchWhere + EOL + EOL
        + QStringLiteral("Sie können die Suche mit 'ESC' abbrechen und die Liste direkt über 'Liste "
                         "auswählen' laden ")
        + EOL + QStringLiteral("oder gehen Sie  über die Auswahl oben ('Zensuren und Versäumnisse').")
        + EOL + EOL + kSearchResave;
}

QString Startfenster::textSekIExams()
{
    return EOL
        + QStringLiteral("Für die Eingabe der Noten der mündlichen und schriftlichen Überprüfungen wird ")
        + QStringLiteral("eine Prüfungsnotenliste des Kurses benötigt, die von der Abteilungsleitung zur "
                         "Verfügung gestellt werden kann. Excel-Listen werden nicht benötigt.")
        + EOL + QStringLiteral("Der Name einer Prüfungsliste beginnt mit 'Pr-'.") + EOL + EOL
        + QStringLiteral("Wenn keine spezielle Prüfungsnotenliste vorliegt, kann auch eine Kursliste, wie "
                         "sie für das Programm 'Zelmarant' benutzt wird, ")
        + QStringLiteral("genommen werden. Das Programm macht daraus eine Prüfungsnotenliste.") + EOL
        + QStringLiteral("Schüler ohne Prüfung können dabei ignoriert werden.") + EOL + EOL
        + QStringLiteral("Bitte vor der Eingabe den Pfad zum Ordner mit den Prüfungslisten festlegen. ")
        + EOL
        + QStringLiteral("Im Hauptmenü unter 'Einstellungen' oder im Startfenster unter 'Pfade zu den "
                         "Listen'.");
}

// The prefix 'schrAbi-' is matched in the search by its first two letters. The closing advice on
// the folder and the task file appears again in textAbiturFolder, so both need the same wording
// when the file name changes.
QString Startfenster::textAbitur()
{
    return EOL
        + QStringLiteral("Für die Eingabe der Noten der schriftlichen Abiturprüfung durch den Referenten "
                         "wird ")
        + QStringLiteral("eine Prüfungsnotenliste benötigt, die von der Abteilungsleitung zur Verfügung "
                         "gestellt werden kann. ")
        + EOL
        + QStringLiteral("Der Name einer Prüfungsliste beginnt mit 'schrAbi-' und der Kursbezeichnung.")
        + EOL + EOL
        + QStringLiteral("Bitte vor der eingabe den Pfad zum Ordner mit den Prüfungslisten festlegen. ")
        + EOL + QStringLiteral("Im Hauptmenü unter 'Einstellungen' oder im Startfenster ")
        + QStringLiteral("unter 'Pfade zu den Listen'.") + EOL
        + QStringLiteral("In diesem Ordner muss sich auch die Textdatei 'Abituraufgaben 20XX.txt' "
                         "befinden.");
}

// The second message after a failed folder test for the written Abitur.
QString Startfenster::textAbiturFolder()
{
    // Shown by openFoundList after folderOk has refused the Abitur folder. It begins without the
    // empty first line that the help boxes have.
    return QStringLiteral("Bitte zuerst den Pfad zum Ordner mit den Prüfungslisten festlegen. ") + EOL
        + QStringLiteral("Im Hauptmenü unter 'Einstellungen' oder im Startfenster ")
        + QStringLiteral("unter 'Pfade zu den Listen'.") + EOL
        + QStringLiteral("In diesem Ordner muss sich auch die Textdatei ")
        + QStringLiteral("'Abituraufgaben 20XX.txt' befinden.");
}

bool Startfenster::InfoKomp_MouseDown(int, int)
{
    // The document is looked for in the program folder. Two failures are told apart: no such file
    // (a folder of that name counts as none), and a file that is there but could not be opened.
    const QString doc = ProgramFolder::file(QStringLiteral("InfoSchule.pdf"));
    if (QFileInfo(doc).isFile()) { // follows a link to its target
        if (!Shell::openDocument(doc))
            StartDeps::showInfo(QStringLiteral("Die Schulinformation (InfoSchule.pdf) konnte nicht geöffnet werden: "
                                               "Es ist kein Programm zum Anzeigen von PDF-Dateien eingerichtet."));
    } else
        StartDeps::showInfo(QStringLiteral("Es wurde keine Schulinformation (InfoSchule.pdf) gefunden."));
    return false;
}

// The names of the two search boxes differ by one digit: InfoKomp121 shows the long text,
// InfoKomp1211 the short one.
bool Startfenster::InfoKomp121_MouseDown(int, int)
{
    StartDeps::showInfo(textListSearch());
    return false;
}

// Like the other help handlers, it ignores the mouse position and returns false after showing its
// text.
bool Startfenster::InfoKomp11_MouseDown(int, int)
{
    StartDeps::showInfo(textSekIExams());
    return false;
}

// Shows the general Abitur help; it tests no folder, so the text appears whether or not a path is
// set.
bool Startfenster::InfoKomp1_MouseDown(int, int)
{
    StartDeps::showInfo(textAbitur());
    return false;
}

bool Startfenster::InfoKomp1211_MouseDown(int, int)
{
    StartDeps::showInfo(textListSearchShort());
    return false;
}
