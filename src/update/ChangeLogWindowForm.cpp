// The form of the change-log window.
#include "update/ChangeLogWindow.h"

#include "controls/AutoButton.h"
#include "app/NamedPictures.h"
#include "controls/FormParts.h"

#include <QScrollBar>

namespace {

QScrollBar* scrollBar(QWidget* parent, const char* name, Qt::Orientation o, FormRect r)
{
    // placed on the view, in its coordinates
    auto* b = FormParts(parent).put(
        new QScrollBar(o, parent), name, r, FormStyle().lock(FormParts::Left | FormParts::Top));
    // These values hold only until the view takes the bar over in its Open: Qt then copies the
    // range, steps and position of the bar it replaces onto this one.
    b->setRange(0, 100);
    b->setValue(0);
    b->setSingleStep(8);
    b->setPageStep(20);
    b->setTracking(true);
    return b;
}

} // namespace

void ChangeLogWindowUi::setupUi(QWidget* w)
{
    w->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                      | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                      | Qt::WindowCloseButtonHint);
    w->setWindowTitle(QStringLiteral(" "));
    w->resize(DesignWidth, DesignHeight);
    w->setMinimumSize(300, 300);
    w->setMaximumSize(32000, 32000);

    const FormParts parts(w);
    TestDisplay = parts.put(new PagedTextView(w), "TestDisplay", { 20, 12, 752, 747 },
        FormStyle()
            .focus(Qt::StrongFocus)
            .lock(FormParts::Left | FormParts::Top | FormParts::Right | FormParts::Bottom));
    TestDisplay->setTabChangesFocus(false); // the view receives the Tab key
    // Mode 0 is the page view; with another value the page footer would be missing on screen.
    TestDisplay->Mode = 0;
    TestDisplay->PageWidth = 8.5;
    TestDisplay->PageHeight = 11;
    // Margins and page size are fallbacks: a loaded document that sets its own usable values
    // overrides them. Together they leave a text area of 6.5 by 9 inches.
    TestDisplay->LeftMargin = TestDisplay->RightMargin = 1.0;
    TestDisplay->TopMargin = TestDisplay->BottomMargin = 1.0;
    TestDisplay->DisplayAlignment = 1;
    // With no family name here, text without a font of its own gets only a size and falls back to
    // the document's default font.
    TestDisplay->DefaultFont.clear();
    TestDisplay->DefaultFontSize = 14;
    TestDisplay->DefaultTabStop = 0.5;
    TestDisplay->setReadOnly(false);
    TestDisplay->ShowInvisibles = true;
    TestDisplay->ShowMarginGuides = true;
    TestDisplay->BackgroundColor = QColor(160, 173, 205);
    TestDisplay->BorderColor = QColor(160, 160, 160);
    TestDisplay->MarginGuideColor = QColor(202, 202, 202);

    // The bars are children of the view, so the view has to exist before this call.
    VScrollbar = scrollBar(TestDisplay, "VScrollbar", Qt::Vertical, { 436, 144, 16, 100 });
    HScrollbar = scrollBar(TestDisplay, "HScrollbar", Qt::Horizontal, { 263, 311, 161, 16 });
    // Locking only right and bottom makes both buttons follow the window's lower right corner
    // without changing size.
    const FormStyle corner = FormStyle().lock(FormParts::Right | FormParts::Bottom);
    AutoButton1 = parts.pictureButton(w, "AutoButton1", _x_Print(), { 652, 778, 30, 27 }, corner);
    Ausgang1 = parts.pictureButton(w, "Ausgang1", _x_Exit1(), { 741, 784, 29, 22 }, corner);
}
