/*
 * Builds fonts for form controls from a name, a size and style flags, and sets them on widgets.
 */
#include "platform/FormFont.h"

#include "platform/PageSurface.h"

#include <QWidget>

QFont formFont(const QString& name, double size, bool bold, bool italic, bool underline)
{
    QFont f(MapFontName(name));
    // Rounded to whole pixels: 9.75 becomes 10.
    f.setPixelSize(size > 0 ? int(size + 0.5) : 12);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

void setFormFont(QWidget* w, const QString& name, double size, bool bold, bool italic,
                 bool underline)
{
    w->setFont(formFont(name, size, bold, italic, underline));
}
