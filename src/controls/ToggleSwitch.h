#pragma once
// Drawn two-state switch: a square box or a circular radio picture followed by a one-line
// caption. A click flips the value and raises ValueChanged; setting the value by code does not.
#include <QColor>
#include <QString>
#include <QWidget>

class PageSurface;

class ToggleSwitch : public QWidget {
    Q_OBJECT
public:
    explicit ToggleSwitch(QWidget* parent = nullptr);

    // text size (> 0: bold at that size), caption, circular look, colour off, colour on.
    void Initialize(int textSize, const QString& caption, bool radio, const QColor& colorOff,
                    const QColor& colorOn);
    bool Value() const { return xValue; }
    void setValue(bool v); // repaints at once when it changes; no event
    void Change(bool v);   // stores and marks for a later repaint; no event

    bool radio() const { return xradio; }
    QString caption() const { return xcaption; }
    int textSize() const { return xtext; }
    QColor colorOn() const { return xcolor; }
    QColor colorOff() const { return colorstart; }

    // Draws the switch (the paint event uses it; tests use a recording surface).
    void paintOn(PageSurface& g);
    int repaintCount() const { return m_repaints; }
    int updateRequests() const { return m_updates; }

signals:
    void Open();
    void ValueChanged();

protected:
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool xValue = false;
    QString xcaption;
    bool xradio = false;
    int xtext = 0;
    QColor xcolor = Qt::black;
    QColor colorstart = Qt::black;
    bool m_opened = false;
    int m_repaints = 0;
    int m_updates = 0;
};
