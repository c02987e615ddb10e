#pragma once
// Qt's own German texts (standard buttons, file, page set-up and printer dialogs).
#include <QString>

namespace Translation {

// Loads Qt's German translation (qtbase_de) from Qt's translation folder and installs it on the
// application; call once, after the application object exists and before any window. False,
// with a warning, when the translation is not installed.
bool installQtGerman();

// Makes German (Germany) the default locale, so dates, numbers and Qt's dialogs take the
// German forms whatever the system's locale; call first thing at start-up.
void useGermanLocale();

// The folder the translation is loaded from.
QString qtTranslationsFolder();

} // namespace Translation
