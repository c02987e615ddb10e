#pragma once
// The information window every help button opens: a dark panel with one text above "OK".
#include <QWidget>

class QLabel;
class QPushButton;

class MSG : public QWidget {
    Q_OBJECT
public:
    // The open window, or a new one (visible, empty text).
    static MSG* instance();
    static bool exists();
    // Sets the text and shows the window in front; returns it.
    static MSG* showText(const QString& text);

    QLabel* message = nullptr;
    QPushButton* PushClose = nullptr;

    void Show(); // non-modal; brings the window to the front
    // Text size of the message in the toolkit's points (screen pixels); 14 when created.
    void setTextSize(double size);
    double textSize() const;
    void PushClose_Action();
    bool PushClose_KeyDown(const QString& key);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    MSG();
    void Layout();
    void CreateControls();
};

void registerWindow_MSG();
