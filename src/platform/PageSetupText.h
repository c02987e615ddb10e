#pragma once
// The page set-up as one line of text (stored in the preferences file) and back.
// Form: "size=A4;orient=portrait;margins=l,t,r,b" (margins in points).
#include <QPageLayout>
#include <QRect>
#include <QString>

namespace PageSetupText {

QString toText(const QPageLayout& layout);
// An invalid layout for text that does not describe one.
QPageLayout fromText(const QString& text);

} // namespace PageSetupText
