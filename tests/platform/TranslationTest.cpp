#include "platform/Translation.h"
#include "support/QtPrinters.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QPushButton>
#include <gtest/gtest.h>

// Qt's standard buttons (and so its message, file and page set-up dialogs) speak German.
TEST(Translation, StandardButtonsSpeakGerman)
{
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
        EXPECT_EQ(box.button(c.button)->text().remove('&'), QString::fromUtf8(c.text));
    }
}
