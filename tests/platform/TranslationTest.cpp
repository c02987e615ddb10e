/*
 * Checks that Qt's own button texts appear in German once Translation::installQtGerman() has run.
 * One test builds button boxes directly; the other opens the program's save dialog, reads its
 * texts from a timer while it is open, and then closes it.
 */
#include "platform/Dialogs.h"
#include "platform/Translation.h"
#include "support/QtPrinters.h"
#include "support/RealDialogs.h"
#include "support/Shots.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

// Qt's standard buttons (and so its message, file and page set-up dialogs) speak German.
TEST(Translation, StandardButtonsSpeakGerman)
{
    // Without the file the installation below has nothing to load, so the test stops here.
    ASSERT_TRUE(QFileInfo(Translation::qtTranslationsFolder() + "/qtbase_de.qm").isFile())
        << "qt6-translations-l10n is named in the install step";
    ASSERT_TRUE(Translation::installQtGerman());
    EXPECT_TRUE(Translation::installQtGerman()) << "a second call keeps the one translation";
    const struct {
        QDialogButtonBox::StandardButton button;
        const char* text;
    } cases[] = {{QDialogButtonBox::Cancel, "Abbrechen"},
                 {QDialogButtonBox::Save, "Speichern"},
                 {QDialogButtonBox::Open, "Öffnen"},
                 {QDialogButtonBox::Yes, "Ja"},
                 {QDialogButtonBox::No, "Nein"}};
    for (const auto& c : cases) {
        QDialogButtonBox box(c.button);
        // "&" marks the shortcut letter in a button's text and would spoil the comparison.
        EXPECT_EQ(box.button(c.button)->text().remove('&'), QString::fromUtf8(c.text));
    }
}

// The save dialog the program shows through the dialog seam, in German.
TEST(Translation, SaveDialogSpeaksGerman)
{
    const RealDialogs real;
    // Asked for again so that this test also works when run alone.
    ASSERT_TRUE(Translation::installQtGerman());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList texts;
    bool seen = false;
    // Set before saveFile(), which does not return while the dialog is open; the timer then fires
    // in the dialog's event loop.
    QTimer::singleShot(200, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d)
            return;
        seen = true;
        // Searches the children at any depth.
        for (auto* b : d->findChildren<QPushButton*>())
            texts << b->text().remove('&');
        for (auto* l : d->findChildren<QLabel*>())
            texts << l->text().remove('&');
        // EXPECT and not ASSERT: a failing ASSERT would leave the lambda before reject() and the
        // dialog would stay open.
        EXPECT_TRUE(saveShot(d->grab(), "platform/save-dialog-de.png"));
        d->reject();
    });
    const QString chosen = Dialogs::saveFile("Kursliste sichern", "Kurs.txt", dir.path(),
                                             "Kurslisten (*.txt)");
    // A rejected dialog yields no path.
    EXPECT_TRUE(chosen.isEmpty());
    ASSERT_TRUE(seen) << "no save dialog was shown";
    EXPECT_TRUE(texts.contains("Speichern")) << texts.join(" | ").toStdString();
    EXPECT_TRUE(texts.contains("Abbrechen")) << texts.join(" | ").toStdString();
    EXPECT_FALSE(texts.contains("Cancel")) << texts.join(" | ").toStdString();
}
