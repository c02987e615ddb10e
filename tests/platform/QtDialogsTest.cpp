// The Qt dialogs behind the seam, run for real: the window they belong to may be deleted
// while they are open (a preview that deletes itself when it closes).
#include "platform/Dialogs.h"
#include "platform/QtDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPrinter>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

TEST(QtDialogs, AnOwnerWindowDeletedWhileTheDialogRunsLeavesTheDialogWhole)
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"message", [] { Dialogs::msgBox(QStringLiteral("Hinweis")); }},
        {"open file", [] { Dialogs::openFile(QStringLiteral("Kursliste")); }},
        {"folder", [] { Dialogs::selectFolder(QStringLiteral("Ordner")); }},
        {"printer", [&printer] { Dialogs::printDialog(&printer); }},
    };
    for (const auto& [name, open] : cases) {
        SCOPED_TRACE(name);
        QPointer<QWidget> owner = new QWidget(nullptr, Qt::Window);
        owner->setAttribute(Qt::WA_DeleteOnClose);
        owner->show();
        Dialogs::setParentWindow(owner);
        bool sawDialog = false;
        QPointer<QDialog> dialog;
        // inside the dialog's own event loop: the owner goes, then the dialog is answered
        QTimer::singleShot(0, [&] {
            dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            sawDialog = dialog != nullptr;
            delete owner.data();
            QTimer::singleShot(0, [&] {
                if (dialog)
                    dialog->reject();
            });
        });
        open();
        EXPECT_TRUE(sawDialog);
        EXPECT_TRUE(owner.isNull());
        Dialogs::setParentWindow(nullptr);
        QApplication::processEvents();
    }
}
