#pragma once
// The page set-up as one line of text (stored in the preferences file) and back.
// Form: "Paper=A4;Width=595;Height=842;Orientation=portrait;MarginLeft=2500;MarginTop=2500;
// MarginRight=2500;MarginBottom=2500" — page size in points, margins in whole 1/100 mm.
#include <QPageLayout>
#include <QRect>
#include <QString>

namespace PageSetupText {

QString toText(const QPageLayout& layout);
// An invalid layout for text that does not describe one.
QPageLayout fromText(const QString& text);

} // namespace PageSetupText
