// The form of the change-log window.
#include "update/Textwindow1.h"

#include "app/AutoButton.h"
#include "app/NamedPictures.h"
#include "platform/EdgeLocks.h"

#include <QScrollBar>

namespace {

// The bar belongs to parent, which deletes it, and x and y count from parent's top left corner.
QScrollBar* scrollBar(QWidget* parent, const char* name, Qt::Orientation o, int x, int y, int w, int h)
{
    auto* b = new QScrollBar(o, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(x, y, w, h);
    // Of the range 0 to 100, five page steps of 20 cover the whole; twelve single steps reach 96
    // and the thirteenth is clamped to 100.
    b->setRange(0, 100);
    b->setValue(0);
    b->setSingleStep(8);
    b->setPageStep(20);
    b->setTracking(true);
    EdgeLocks::set(b, true, true, false, false);
    return b;
}

// Makes a button owned by parent, with its picture set first and its toggle state off.
AutoButton* pictureButton(QWidget* parent, const char* name, const QPixmap& picture, int x, int y,
                          int w, int h)
{
    auto* b = new AutoButton(parent);
    b->setBackdrop(picture); // before any other setting: the faces come from it
    b->setObjectName(QString::fromLatin1(name));
    b->ButtonType = 0;
    b->Toggle = false;
    b->toggleOn = false;
    b->setGeometry(x, y, w, h);
    // Without a focus policy a click on the button leaves the keyboard focus where it was, for
    // instance in the text view.
    b->setFocusPolicy(Qt::NoFocus);
    EdgeLocks::set(b, false, false, true, true);
    return b;
}

} // namespace

// Call this once per window: each call makes new children and overwrites the member pointers.
// TestDisplay has to be made before the two scroll bars, because it is their parent.
void Textwindow1Ui::setupUi(QWidget* w)
{
    // setWindowFlags replaces the whole set of flags, so each wanted title bar button is named. It
    // also hides a window that is already visible, so show the window afterwards.
    w->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                      | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                      | Qt::WindowCloseButtonHint);
    w->setWindowTitle(QStringLiteral(" "));
    w->resize(DesignWidth, DesignHeight);
    w->setMinimumSize(300, 300);
    w->setMaximumSize(32000, 32000);

    TestDisplay = new PagedTextView(w);
    TestDisplay->setObjectName(QStringLiteral("TestDisplay"));
    // At the design size the view ends at 12 + 747 = 759, above the buttons, which start at 778
    // and 784.
    TestDisplay->setGeometry(20, 12, 752, 747);
    TestDisplay->setFocusPolicy(Qt::StrongFocus);
    TestDisplay->setTabChangesFocus(false); // the view receives the Tab key
    EdgeLocks::set(TestDisplay, true, true, true, true);
    TestDisplay->Mode = 0;
    TestDisplay->PageWidth = 8.5;
    TestDisplay->PageHeight = 11;
    // With 1.0 on each side, the 8.5 by 11 page keeps a text area of 6.5 by 9.
    TestDisplay->LeftMargin = TestDisplay->RightMargin = 1.0;
    TestDisplay->TopMargin = TestDisplay->BottomMargin = 1.0;
    TestDisplay->DisplayAlignment = 1;
    TestDisplay->DefaultFont.clear();
    TestDisplay->DefaultFontSize = 14;
    TestDisplay->DefaultTabStop = 0.5;
    TestDisplay->setReadOnly(false);
    TestDisplay->ShowInvisibles = true;
    TestDisplay->ShowMarginGuides = true;
    TestDisplay->BackgroundColor = QColor(160, 173, 205);
    TestDisplay->BorderColor = QColor(160, 160, 160);
    TestDisplay->MarginGuideColor = QColor(202, 202, 202);

    // These positions count from the view, not the window: 436, 144 lies at 456, 156 in the window
    // while the view stands at 20, 12.
    VScrollbar = scrollBar(TestDisplay, "VScrollbar", Qt::Vertical, 436, 144, 16, 100);
    HScrollbar = scrollBar(TestDisplay, "HScrollbar", Qt::Horizontal, 263, 311, 161, 16);
    AutoButton1 = pictureButton(w, "AutoButton1", _x_Print(), 652, 778, 30, 27);
    Ausgang1 = pictureButton(w, "Ausgang1", _x_Exit1(), 741, 784, 29, 22);
}
