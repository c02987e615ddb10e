#pragma once
// A small reader of RTF documents into a Qt text document: groups, paragraphs, line breaks
// and tabs, bold, italic, underline, the font and colour tables, font sizes, \'hh and \uN
// characters, alignment, and the paper size and margins. Unknown control words and
// destinations are skipped. The input is untrusted: nesting deeper than MaxDepth, text past
// MaxText and line ends past MaxLineEnds are not read (what came before stays), and no
// input makes it fail. boundPages then cuts what would take more than MaxPages pages.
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

// Pages a document is laid out in, about (boundPages): the layout's time grows with them, and a
// small page or a large type makes many pages of little text.
constexpr int MaxPages = 400;
// Characters between two places a line may break (a word): the line breaking's time grows
// with the square of a word's length.
constexpr int MaxWord = 2000;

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

// Cuts doc where its layout in a text area of width x height points would pass about maxPages
// pages, estimated from the size of every character and line (on the safe side: each
// character an em wide), or where a word grows past MaxWord characters. True when it cut.
bool boundPages(QTextDocument* doc, double width, double height, int maxPages = MaxPages);

} // namespace Rtf
