#pragma once
// The preferences file "Zelmarant.pref" in the program folder: one line per setting, a number
// sign, the key, a blank and the value (a key ending in "%": the value is written escaped). The folder globals themselves are in core/globalsModule.h.

#include <QString>
#include <QVector>

class directiveClass {
public:
    QString name; // key without "#", lower case
    QString text; // value (everything after the first blank)
};

namespace Preferences {

extern QVector<directiveClass> gDirectives;

// Scheme and host of the maker's web server ("#UpdateServer"); empty: no update requests.
extern QString UpdateServer;

// Reads the preferences file (creating it with the defaults when missing), applies every
// setting and captions the menu items that show settings. Called first at start-up.
void loadPrefs();

// Appends one record per directive line of the file to gDirectives. False when path is empty
// or the file cannot be read.
bool extractDirectives(const QString& path);

// Splits preferences text into directive records (the part of extractDirectives after reading).
QVector<directiveClass> parseDirectives(const QString& text);

// The complete file text for the current settings. Without a file read, the writer's lines
// in its order (LF line ends). After a file was read, that file with each setting's line
// replaced where the setting changed: unknown keys, order, line ends and the spelling of values
// that give the same setting stay; a setting the file lacked follows the one before it in the
// writer's order; an older "#Seitenformat" becomes "#SeitenformatMac"; the page lines go when
// no page set-up is stored. A value with a control character (a line end) is written after
// its key and "%" with those characters and "%" as %XX, so no value starts a line.
QString prefsText();

// A folder whose path holds a line end is refused where it is chosen, with this message.
bool holdsLineEnd(const QString& path);
QString lineEndFolderText();

// The writer registered with setPrefsWriter: rewrites the whole file. Shows the
// write-protection message and writes nothing when that fails (or when the file that was
// there at start-up could not be read, so the teacher's file is kept). Returns true on success.
bool writePrefsNow();

// Full path of the preferences file.
QString prefsFilePath();

// True when this run treats the preferences file as write-protected.
bool prefsLocked();

// Registers writePrefsNow as the writer behind prefspeichern (done by loadPrefs as well).
void installPrefsWriter();

// Test hook: forget the state of the last reading (lock, directives).
void resetPrefsState();

} // namespace Preferences
