#pragma once
// The photo well of the windows with student photos: shows one picture centred and takes
// dropped picture files and dragged pictures.
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QStringList>

class PhotoWell : public QLabel {
    Q_OBJECT
public:
    explicit PhotoWell(QWidget* parent = nullptr);
    // The picture shown; a null image empties the well.
    void setPicture(const QImage& img);
    QImage picture() const;
    bool isEmpty() const;
    // A dropped picture file, or else the dropped picture, as thumbnail into the well.
    void takeDrop(const QString& path, const QImage& image);
    // Shows the photo of `key`, the key of names[own] (the students of the course,
    // "Surname, First"); empty when there is none, or when another of them would share the
    // file (the user is told then).
    void showPhoto(const QString& key, const QStringList& names, int own);
    // The row `own` of the last showPhoto; -1 before one and after showNoPhoto.
    int shownRow() const { return m_shownRow; }
    // Empties the well: no student's photo is shown.
    void showNoPhoto();
    // Saves the picture shown as the photo of `key`, the key of names[own] (else of the first
    // of names with that key); tells the user when
    // no student was chosen (a key of fewer than two characters), another of the students would
    // share the file (nothing is written), or the photo cannot be written. An empty well saves
    // nothing.
    void saveAsPhoto(const QString& key, const QStringList& names, int own);

    // Shows a student's name ("Surname, First name") whole in the label under a well: its font
    // shrinks from the label's own size until the name fits, the name also in the tool tip.
    static void showName(QLabel* label, const QString& name);
    // The same of a name in two fields; a field left empty is left out.
    static void showName(QLabel* label, const QString& surname, const QString& firstName);

signals:
    // A drop: the file path when the item carries a picture file, else "" and the picture.
    void dropped(const QString& path, const QImage& image);

protected:
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    int m_shownRow = -1;
};
