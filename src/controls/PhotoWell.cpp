/*
 * Shows a picture in a label and turns drags from outside into a signal. A drop does not change
 * the well: dropEvent emits dropped, and the picture appears once takeDrop or setPicture is
 * called. Photos of students go through KursFotos by a key made from the name, and loading and
 * saving both stop when two students would share a file. The row shown is kept apart from the
 * picture, so setPicture leaves it alone.
 */
#include "controls/PhotoWell.h"

#include "app/FileTypes.h"
#include "app/WindowHelpers.h"
#include "controls/KursFotos.h"
#include "core/Kurs.h"
#include "platform/Dialogs.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QMimeData>
#include <QPixmap>
#include <QUrl>

namespace {

// The first local picture file among the dragged URLs wins; web addresses and other files are
// passed over, and an empty string means there is none.
QString pictureFile(const QMimeData* m)
{
    if (!m || !m->hasUrls())
        return {};
    for (const QUrl& u : m->urls()) {
        if (u.isLocalFile() && FileTypes::isPictureFile(u.toLocalFile()))
            return u.toLocalFile();
    }
    return {};
}

bool acceptable(const QMimeData* m)
{
    return m && (!pictureFile(m).isEmpty() || m->hasImage());
}

} // namespace

void PhotoWell::showName(QLabel* label, const QString& name)
{
    // The label's size before the first name shrank it.
    const char* own = "photoNameSize";
    QFont f = label->font();
    const bool pixels = f.pixelSize() > 0;
    // Stored once per label, so each name starts from the full size: a 12 point label shrunk to 9
    // for a long name tries 12 again for the next.
    if (!label->property(own).isValid())
        label->setProperty(own, pixels ? double(f.pixelSize()) : f.pointSizeF());
    const double size = label->property(own).toDouble();
    QString text;
    for (const QChar c : name.trimmed())
        if (!c.isNonCharacter() && c.category() != QChar::Other_Control)
            text += c;
    const int room = label->contentsRect().width();
    // Steps down by 0.5 to 6 at the least. A name too wide even at 6 is still set at that size,
    // and the tool tip holds it in full.
    for (double s = size; s >= 6; s -= 0.5) {
        if (pixels)
            f.setPixelSize(int(s));
        else
            f.setPointSizeF(s);
        if (QFontMetrics(f).horizontalAdvance(text) <= room)
            break;
    }
    label->setFont(f);
    label->setText(text);
    label->setToolTip(text);
}

void PhotoWell::showName(QLabel* label, const QString& surname, const QString& firstName)
{
    QStringList parts { surname.trimmed(), firstName.trimmed() };
    // A null QString equals an empty one, so this drops blank fields and no stray comma is left.
    parts.removeAll(QString());
    showName(label, parts.join(QStringLiteral(", ")));
}

PhotoWell::PhotoWell(QWidget* parent) : QLabel(parent)
{
    setAcceptDrops(true);
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
}

void PhotoWell::showNoPhoto()
{
    clear();
    m_shownRow = -1;
}

QImage PhotoWell::picture() const { return pixmap().toImage(); }
bool PhotoWell::isEmpty() const { return pixmap().isNull(); }

void PhotoWell::setPicture(const QImage& img)
{
    if (img.isNull())
        clear();
    else
        setPixmap(QPixmap::fromImage(img));
    update();
}

void PhotoWell::takeDrop(const QString& path, const QImage& image)
{
    if (!path.isEmpty())
        setPicture(KursFotos::thumbnail(QImage(path)));
    else if (!image.isNull())
        setPicture(KursFotos::thumbnail(image));
}

void PhotoWell::showPhoto(const QString& key, const QStringList& names, int own)
{
    // Set before the check for a shared file, so shownRow names the chosen student even when the
    // well stays empty.
    m_shownRow = own;
    if (KursFotos::tellSharedFile(key, names, own)) {
        setPicture({});
        return;
    }
    WindowHelpers::SchuelerBild(this, key);
}

void PhotoWell::saveAsPhoto(const QString& key, const QStringList& names, int own)
{
    if (isEmpty())
        return;
    if (key.size() < 2) {
        Dialogs::msgBox(QStringLiteral(
            "Bitte klicken Sie zuerst den Namen des Schülers an, dessen Bild gespeichert werden soll."));
        return;
    }
    if (own < 0 || own >= names.size() || BildSchluessel(names[own]) != key)
        own = KursFotos::rowOf(key, names); // the names changed since the key was taken
    if (KursFotos::tellSharedFile(key, names, own))
        return;
    const QString err = KursFotos::save(key, picture());
    if (!err.isEmpty())
        Dialogs::msgBox(QStringLiteral("Das Bild konnte nicht gespeichert werden."), err);
}

void PhotoWell::dragEnterEvent(QDragEnterEvent* e)
{
    if (acceptable(e->mimeData()))
        e->acceptProposedAction();
    else
        e->ignore();
}

void PhotoWell::dragMoveEvent(QDragMoveEvent* e)
{
    if (acceptable(e->mimeData()))
        e->acceptProposedAction();
    else
        e->ignore();
}

void PhotoWell::dropEvent(QDropEvent* e)
{
    const QMimeData* m = e->mimeData();
    const QString file = pictureFile(m);
    // An item can carry both a file and a picture; the file is preferred and the picture is then
    // left unread.
    if (!file.isEmpty()) {
        emit dropped(file, {});
    } else if (m && m->hasImage()) {
        emit dropped({}, qvariant_cast<QImage>(m->imageData()));
    } else {
        e->ignore();
        return;
    }
    e->acceptProposedAction();
}
