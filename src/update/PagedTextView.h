#pragma once
// The change log's rich-text view: the document laid out in pages of a set size and margins,
// shown one below the other, editable like any text field, printed page by page. After each
// page it draws on screen or in print it raises PostPageDraw.
#include "update/RtfReader.h"

#include <QColor>
#include <QImage>
#include <QTextEdit>
#include <functional>

class PageSurface;
class QPrinter;
class QScrollBar;

class PagedTextView : public QTextEdit {
    Q_OBJECT
public:
    explicit PagedTextView(QWidget* parent = nullptr);

    // View settings (lengths in inches).
    int Mode = 0; // 0: page view
    double PageWidth = 8.5, PageHeight = 11;
    double LeftMargin = 1, RightMargin = 1, TopMargin = 1, BottomMargin = 1;
    int DisplayAlignment = 1; // pages 0 left, 1 centred, 2 right
    QString DefaultFont;
    double DefaultFontSize = 14;
    double DefaultTabStop = 0.5;
    bool ShowInvisibles = true;
    bool ShowMarginGuides = true;
    QColor BackgroundColor = QColor(160, 173, 205);
    QColor BorderColor = QColor(160, 160, 160);
    QColor MarginGuideColor = QColor(202, 202, 202);

    // Events: the scroll bars the view takes as its own, and the hook after each page.
    std::function<QScrollBar*()> GetHorizontalScrollbar;
    std::function<QScrollBar*()> GetVerticalScrollbar;
    std::function<void()> OpenHandler;
    // surface: page units from the page's top-left corner; page: 0 for the first page
    std::function<void(PageSurface& g, int page, bool printing, double printScale)> PostPageDraw;

    // The opening: takes the scroll bars, raises Open and fits itself.
    void Open();
    // Replaces the whole content with the document read from the reply (RTF, else plain text).
    Rtf::Result setRTF(const QByteArray& reply);
    Rtf::Result setRTF(const QString& text);
    // Fits pages, scroll bars and display to the current size and redraws.
    void fitToSize();

    bool isPageViewMode() const { return Mode == 0; }
    double getDisplayScale() const { return 1.0; }
    // The geometry the document holds now (the settings, or what the loaded document sets).
    double getLeftMargin() const { return m_left; }
    double getTopMargin() const { return m_top; }
    double getMarginWidth() const { return m_width - m_left - m_right; }
    double getMarginHeight() const { return m_height - m_top - m_bottom; }
    double pageWidth() const { return m_width; }
    double pageHeight() const { return m_height; }
    int pageCount() const;

    // Prints pages first to last (1-based; -1 takes the printer's range, whose end is limited
    // to the document). False when nothing could be printed.
    bool print(QPrinter* printer, int first = -1, int last = -1);
    // Draws the content of one page in page units (72 per inch) from its top-left corner.
    void drawPageContent(QPainter* p, int page);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void applyGeometry();
    QImage m_device; // 72 dots per inch: the layout counts in page units
    double m_width = 8.5, m_height = 11, m_left = 1, m_right = 1, m_top = 1, m_bottom = 1;
};
