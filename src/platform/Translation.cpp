/*
 * Sets the default locale and installs Qt's German texts on the application.
 */
#include "platform/Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Translation {

void useGermanLocale() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

QString qtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

bool installQtGerman()
{
    auto* app = QCoreApplication::instance();
    if (!app)
        return false;
    static QTranslator* qtGerman = nullptr;
    // Set only after a successful load, so a failed call can be repeated and a later one does not
    // install a second translator.
    if (qtGerman)
        return true;
    auto* t = new QTranslator(app);
    if (!t->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                 QStringLiteral("_"), qtTranslationsFolder())) {
        qWarning("Qt's German translation (qtbase_de.qm) not found in %s",
                 qUtf8Printable(qtTranslationsFolder()));
        delete t;
        return false;
    }
    // Installing does not take ownership; the translator is deleted with the application, its
    // parent.
    QCoreApplication::installTranslator(t);
    qtGerman = t;
    return true;
}

} // namespace Translation
