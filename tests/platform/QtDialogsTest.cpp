// The Qt dialogs behind the seam, run for real: the window they belong to may be deleted
// while they are open (a preview that deletes itself when it closes).
#include "platform/Dialogs.h"
#include "platform/QtDialogs.h"
#include "support/RealDialogs.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPrinter>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QTreeView>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

TEST(QtDialogs, AnOwnerWindowDeletedWhileTheDialogRunsLeavesTheDialogWhole)
{
    const RealDialogs real;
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

// The file dialogs write a file's date as every printout does, whatever the system's language
// (the tests run under the C locale, which writes "27 Dec 2026").
TEST(QtDialogs, FileDialogsShowDatesAsDayMonthYear)
{
    const RealDialogs real;
    QTemporaryDir dir;
    const QDateTime stamp(QDate(2026, 12, 27), QTime(14, 5));
    QFile file(dir.filePath(QStringLiteral("Kurs.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.flush();
    ASSERT_TRUE(file.setFileTime(stamp, QFileDevice::FileModificationTime));
    file.close();
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Ordner")));

    const QString d = dir.path();
    const std::tuple<const char*, QString, std::function<void()>> cases[] = {
        {"open file", QStringLiteral("Kurs.txt"), [d] { Dialogs::openFile(QStringLiteral("Kursliste"), d); }},
        {"save file", QStringLiteral("Kurs.txt"),
         [d] { Dialogs::saveFile(QStringLiteral("Sichern"), QStringLiteral("Neu.txt"), d); }},
        {"folder", QStringLiteral("Ordner"), [d] { Dialogs::selectFolder(QStringLiteral("Ordner"), d); }},
    };
    for (const auto& [name, row, open] : cases) {
        SCOPED_TRACE(name);
        QString shown;
        QTimer::singleShot(0, [&, row = row] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QTreeView* view = dialog ? dialog->findChild<QTreeView*>() : nullptr;
            // the file model reads the folder in its own thread
            for (int k = 0; view && k < 500 && shown.isEmpty(); ++k) {
                QApplication::processEvents();
                const QAbstractItemModel* m = view->model();
                const QModelIndex root = view->rootIndex();
                for (int r = 0; r < m->rowCount(root); ++r)
                    if (m->index(r, 0, root).data().toString() == row)
                        shown = m->index(r, 3, root).data().toString();
                QThread::msleep(5);
            }
            if (dialog)
                dialog->reject();
        });
        open();
        const QDateTime when = QFileInfo(dir.filePath(row)).lastModified();
        EXPECT_EQ(shown, when.toString(QStringLiteral("dd.MM.yyyy HH:mm")));
        if (row == QLatin1String("Kurs.txt")) {
            EXPECT_EQ(shown, QStringLiteral("27.12.2026 14:05"));
        }
    }
}

// The PDF printer's file is proposed in the folder the caller names, under Qt's name; without a
// folder it stays Qt's proposal.
TEST(QtDialogs, ThePrinterDialogProposesItsFileInTheFolderGiven)
{
    const RealDialogs real;
    QTemporaryDir lists;
    ASSERT_TRUE(lists.isValid());
    for (const QString& folder : { lists.path(), QString() }) {
        QPrinter printer(QPrinter::ScreenResolution);
        QString proposed;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename")))
                proposed = name->text();
            dialog->reject();
        });
        Dialogs::printDialog(&printer, folder);
        if (folder.isEmpty())
            EXPECT_FALSE(proposed.startsWith(lists.path())) << qPrintable(proposed);
        else
            EXPECT_EQ(QFileInfo(proposed).absolutePath(), QFileInfo(folder).absoluteFilePath())
                << qPrintable(proposed);
        EXPECT_TRUE(Dialogs::printFileFolder().isEmpty());
    }
}
