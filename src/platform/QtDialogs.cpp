// The Qt dialogs behind the dialog seam.
#include "platform/QtDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QWindow>

namespace Dialogs {
namespace {

QPointer<QWidget> g_parent;

QWidget* ownerWindow()
{
    QWidget* w = g_parent ? g_parent.data() : QApplication::activeWindow();
    return w ? w->window() : nullptr;
}

// A dialog is never the child of a window: a window deleted while the dialog runs (a preview
// that deletes itself when it closes) would delete the dialog under its own exec(). It is an
// application-modal top-level window whose transient parent is the owner window; Qt keeps
// that link by a guarded pointer.
int run(QDialog& d)
{
    d.setWindowModality(Qt::ApplicationModal);
    QWidget* owner = ownerWindow();
    if (owner && owner->isVisible() && owner->windowHandle()) {
        d.winId();
        if (QWindow* h = d.windowHandle())
            h->setTransientParent(owner->windowHandle());
    }
    return d.exec();
}

// The file dates of a file dialog as every printout writes them (27.12.2026 14:05), whatever
// the system's language: the file model formats them by the system locale, not the dialog's.
class GermanDates final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override
    {
        constexpr int kModifiedColumn = 3;
        if (index.column() == kModifiedColumn && role == Qt::DisplayRole)
            if (auto* files = qobject_cast<QFileSystemModel*>(sourceModel())) {
                const QDateTime t = files->lastModified(mapToSource(index));
                return t.isValid() ? t.toString(QStringLiteral("dd.MM.yyyy HH:mm")) : QString();
            }
        return QIdentityProxyModel::data(index, role);
    }
};

// A file dialog in German: its dates and numbers as the program writes them.
void german(QFileDialog& d)
{
    d.setLocale(QLocale(QLocale::German, QLocale::Germany));
    d.setProxyModel(new GermanDates(&d));
}

class QtProvider final : public Provider {
public:
    int message(const MessageRequest& r) override
    {
        QMessageBox box;
        box.setWindowTitle(r.title.isEmpty() ? QStringLiteral("Zelmarant") : r.title);
        box.setText(r.text);
        box.setInformativeText(r.explanation);
        if (r.caution)
            box.setIcon(QMessageBox::Warning);
        QStringList caps = r.buttons.isEmpty() ? QStringList{QStringLiteral("OK")} : r.buttons;
        QList<QPushButton*> btns;
        for (int i = 0; i < caps.size(); ++i) {
            auto role = (i == r.cancelButton) ? QMessageBox::RejectRole : QMessageBox::AcceptRole;
            btns << box.addButton(caps[i], role);
        }
        if (r.defaultButton >= 0 && r.defaultButton < btns.size())
            box.setDefaultButton(btns[r.defaultButton]);
        if (r.cancelButton >= 0 && r.cancelButton < btns.size())
            box.setEscapeButton(btns[r.cancelButton]);
        run(box);
        int idx = btns.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
        return idx < 0 ? r.cancelButton : idx;
    }
    QString openFile(const FileRequest& r) override
    {
        QFileDialog d(nullptr, r.title, r.folder, r.filter);
        german(d);
        d.setAcceptMode(QFileDialog::AcceptOpen);
        d.setFileMode(QFileDialog::ExistingFile);
        if (run(d) != QDialog::Accepted || d.selectedFiles().isEmpty())
            return {};
        return d.selectedFiles().first();
    }
    QString saveFile(const FileRequest& r) override
    {
        QString start = r.folder;
        if (!r.proposedName.isEmpty())
            start = r.folder.isEmpty() ? r.proposedName : r.folder + QLatin1Char('/') + r.proposedName;
        QFileDialog d(nullptr, r.title, start, r.filter);
        german(d);
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setFileMode(QFileDialog::AnyFile);
        d.setOption(QFileDialog::DontConfirmOverwrite, !r.confirmOverwrite);
        if (run(d) != QDialog::Accepted || d.selectedFiles().isEmpty())
            return {};
        return d.selectedFiles().first();
    }
    QString folder(const FileRequest& r) override
    {
        QFileDialog d(nullptr, r.title, r.folder);
        german(d);
        d.setFileMode(QFileDialog::Directory);
        d.setOption(QFileDialog::ShowDirsOnly, true);
        if (!r.acceptCaption.isEmpty())
            d.setLabelText(QFileDialog::Accept, r.acceptCaption);
        if (run(d) != QDialog::Accepted || d.selectedFiles().isEmpty())
            return {};
        return d.selectedFiles().first();
    }
    bool pageSetup(QPrinter* printer) override
    {
        QPageSetupDialog d(printer, nullptr);
        return run(d) == QDialog::Accepted;
    }
    bool printDialog(QPrinter* printer) override
    {
        QPrintDialog d(printer, nullptr);
        // The PDF printer's file: proposed in the folder the caller names, not in the home
        // folder, under the name Qt proposes.
        const QString folder = printFileFolder();
        if (printer->outputFileName().isEmpty() && !folder.isEmpty() && QFileInfo(folder).isDir())
            if (auto* name = d.findChild<QLineEdit*>(QStringLiteral("filename"))) {
                QString file = QFileInfo(name->text()).fileName();
                if (file.isEmpty())
                    file = QStringLiteral("print.pdf");
                name->setText(QDir::toNativeSeparators(QDir(folder).filePath(file)));
            }
        return run(d) == QDialog::Accepted;
    }
};

QtProvider g_qt;

} // namespace

void useQtDialogs() { setDefaultProvider(&g_qt); }
void setParentWindow(QWidget* w) { g_parent = w; }

} // namespace Dialogs
