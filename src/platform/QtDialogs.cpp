// The Qt dialogs behind the dialog seam.
#include "platform/QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace Dialogs {
namespace {

QPointer<QWidget> g_parent;

QWidget* parentWidget() { return g_parent ? g_parent.data() : QApplication::activeWindow(); }

class QtProvider final : public Provider {
public:
    int message(const MessageRequest& r) override
    {
        QMessageBox box(parentWidget());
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
        box.exec();
        int idx = btns.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
        return idx < 0 ? r.cancelButton : idx;
    }
    QString openFile(const FileRequest& r) override
    {
        return QFileDialog::getOpenFileName(parentWidget(), r.title, r.folder, r.filter);
    }
    QString saveFile(const FileRequest& r) override
    {
        QString start = r.folder;
        if (!r.proposedName.isEmpty())
            start = r.folder.isEmpty() ? r.proposedName : r.folder + QLatin1Char('/') + r.proposedName;
        return QFileDialog::getSaveFileName(parentWidget(), r.title, start, r.filter);
    }
    QString folder(const FileRequest& r) override
    {
        QFileDialog d(parentWidget(), r.title, r.folder);
        d.setFileMode(QFileDialog::Directory);
        d.setOption(QFileDialog::ShowDirsOnly, true);
        if (!r.acceptCaption.isEmpty())
            d.setLabelText(QFileDialog::Accept, r.acceptCaption);
        if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
            return {};
        return d.selectedFiles().first();
    }
    bool pageSetup(QPrinter* printer) override
    {
        QPageSetupDialog d(printer, parentWidget());
        return d.exec() == QDialog::Accepted;
    }
    bool printDialog(QPrinter* printer) override
    {
        QPrintDialog d(printer, parentWidget());
        return d.exec() == QDialog::Accepted;
    }
};

QtProvider g_qt;

} // namespace

void useQtDialogs() { setDefaultProvider(&g_qt); }
void setParentWindow(QWidget* w) { g_parent = w; }

} // namespace Dialogs
