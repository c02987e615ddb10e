// The change log as it comes from the server: read into the change-log view.
#include "FuzzHarness.h"

#include "update/PagedTextView.h"
#include "platform/Encodings.h"
#include "update/RtfReader.h"

#include <QStringDecoder>
#include <QTextBoundaryFinder>
#include <QTextDocument>

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::begin();
    static PagedTextView* view = new PagedTextView;
    const QByteArray reply = fuzz::bytes(data, size);
    const Rtf::Result r = view->setRTF(reply);
    // A plain reply is also cut where one word grows past the word bound. A word runs from one
    // place a line may break to the next, as the layout breaks lines: a blank or a tab before a
    // control character (which belongs to the character before it) is no such place.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString shown = utf8.decode(reply);
    if (utf8.hasError())
        shown = Encodings::decode(reply, QStringLiteral("windows-1252"));
    qsizetype longest = 0, last = 0;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, shown);
    for (qsizetype at = breaks.toNextBoundary(); at >= 0; at = breaks.toNextBoundary()) {
        longest = std::max(longest, at - last);
        last = at;
    }
    fuzz::check(!r.cut || r.rtf || view->document()->characterCount() > Rtf::MaxText
                    || view->document()->toPlainText().count(u'\n') >= Rtf::MaxLineEnds
                    || longest >= Rtf::MaxWord,
                "cut without a limit reached");
    fuzz::noUnexpectedError();
    fuzz::check(fuzz::messages().isEmpty() && fuzz::dialogsOtherThanMessages() == 0,
                "reading the change log asked something");
    fuzz::check(view->document()->characterCount() <= Rtf::MaxText + 2, "more text than the limit");
    fuzz::check(view->pageCount() >= 1, "no page");
    fuzz::check(view->getMarginWidth() > 0 && view->getMarginHeight() > 0, "no text area on the page");
    fuzz::check(view->pageWidth() >= 1 && view->pageWidth() <= 60, "page width out of range");
    fuzz::note(QStringLiteral("rtf %1 cut %2 pages %3").arg(r.rtf).arg(r.cut).arg(view->pageCount()));
    return 0;
}
