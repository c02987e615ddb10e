#pragma once
// A small reader of RTF documents into a Qt text document: groups, paragraphs, line breaks
// and tabs, bold, italic, underline, the font and colour tables, font sizes, \'hh and \uN
// characters, alignment, and the paper size and margins. Unknown control words and
// destinations are skipped. The input is untrusted: nesting deeper than MaxDepth, text past
// MaxText and line ends past MaxLineEnds are not read (what came before stays), and no
// input makes it fail.
#include <QByteArray>
#include <QString>

class QTextDocument;

namespace Rtf {

constexpr int MaxDepth = 64;
constexpr qsizetype MaxText = 1'000'000;  // characters put into the document
constexpr qsizetype MaxInput = 4 * 1024 * 1024; // characters of the source read
// Paragraph ends and line breaks put into the document: the layout's time grows with them,
// whatever their size.
constexpr int MaxLineEnds = 20'000;
// Largest font size taken (points): the layout's time per character grows with the size.
constexpr double MaxFontSize = 72;

// Page geometry in inches; a value below 0 is not set by the document.
struct PageGeometry {
    double width = -1, height = -1, left = -1, right = -1, top = -1, bottom = -1;
};

struct Result {
    bool rtf = false;  // the text was an RTF document (otherwise it was shown as plain text)
    bool cut = false;  // nesting or size limit reached: the rest was not read
    PageGeometry page;
};

// The text starts like an RTF document ("{\rtf", leading blanks allowed).
bool looksLikeRtf(const QString& text);

// Replaces doc's content with the document read from text, in the default font and size
// (points) where the document names none. Text that is no RTF document goes in as plain text.
Result read(const QString& text, QTextDocument* doc, const QString& defaultFont, double defaultSize);

} // namespace Rtf
