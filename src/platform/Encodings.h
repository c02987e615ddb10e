#pragma once
// Text encodings by name: "UTF-8", "windows-1252", "macintosh", "windows-1250", "x-mac-ce".
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace Encodings {

QStringList names();
bool isSupported(const QString& name);
// Decoding/encoding with the named encoding; unknown names fall back to UTF-8.
QString decode(const QByteArray& bytes, const QString& name);
QByteArray encode(const QString& text, const QString& name);
// The named encoding holds every character of text (nothing would be replaced).
bool canEncode(const QString& text, const QString& name);
// The bytes are valid text in the named encoding (no broken or unmapped sequence, no NUL byte).
bool canDecode(const QByteArray& bytes, const QString& name);

// A list file's text: UTF-8 (with or without its byte-order marks) when the bytes are all
// valid UTF-8 and hold no chance pair: a character no code page gives whose bytes read in a
// code page fit clearly better there, either a letter, digit or mark of another script (or an
// unassigned or private-use one) standing beside a Latin letter whose bytes read as a letter
// beside punctuation (ß“ read as NKo) or, where the script is not Greek or Cyrillic, as letters
// alone (íšť read as Hangul; Δt is no chance pair), or a letter of Latin Extended-B or IPA
// whose bytes read as punctuation before a letter (Mac Roman »Ä read as Ȁ), or of Latin
// Extended Additional whose bytes read as á and further letters or punctuation (Windows "á»"
// before a no-break space read as Ỡ after a small letter; a Vietnamese letter that fits where
// it stands, as in Nguyễn, is none). Bytes all UTF-8
// with a chance pair are read wholly 8-bit when every character beyond ASCII is one no code
// page gives and a whole reading fits clearly better, else only their chance pairs are. Read
// as UTF-8, a text whose reading stays in doubt (such a character that reads better 8-bit,
// but not clearly) names the code page reading those characters best and the lines it gives
// otherwise. Else the bytes are
// read in the one 8-bit encoding of Windows Latin 1, Mac Roman and Windows Latin 2 (Central
// European) whose reading fits best: letters between letters, punctuation between blanks or
// digits (a no-break space or an apostrophe between letters too), quotes beside words, no
// symbol inside a word, no letter alone between blanks, no Windows Latin 1 word with its
// letters where that language puts none (Nováèek, Szûcs), no byte the encoding leaves
// unmapped; on a tie the reading with the characters lists usually hold, then (Windows Latin
// 1 or 2) the detector (uchardet). A valid UTF-8 sequence in such a file (a UTF-8 file with a
// stray byte) is kept unless its character does not belong where it stands (a letter of
// another script or a mark beside a Latin letter, a symbol inside a word) and its bytes read
// so fit better, its bytes read as punctuation before a letter (»Ä), or as letters that fit
// clearly better (Ĺž, not Ş), or it is a chance pair beside the characters as read. No
// reading keeps a chance pair, so a field of it written alone in UTF-8 reads back as read. A
// byte the encoding read leaves unmapped becomes "?" (never a control character)
// and is named. UTF-16 (its byte-order mark, or NUL bytes) is refused. The text never holds
// a U+FFFD the bytes lacked.
struct ListText {
    // Latin1: some bytes were not UTF-8 and were read in `encoding`.
    enum class Kind { Utf8, Latin1, Refused };
    QString text; // empty when refused
    Kind kind = Kind::Utf8;
    // Kind::Latin1 only: "windows-1252", "macintosh" or "windows-1250"; the lines (1-based)
    // holding bytes that are not UTF-8; the first field so read; whether other letters of the
    // file are UTF-8.
    QString encoding = {};
    QList<int> lines = {};
    QString firstName = {};
    bool partly = false;
    // Kind::Latin1: the next likeliest encoding whose reading differs ("UTF-8" for bytes that
    // are all valid UTF-8); Kind::Utf8: the code page reading best the characters whose UTF-8
    // reading is in doubt (another script's letter beside a Latin one, Mac Roman "»Ä" as "Ȁ");
    // and the first line
    // (1-based, 0: none) whose letters differ, as read and as that encoding would read it.
    QString otherEncoding = {};
    int otherLine = 0;
    QString lineAsRead = {};
    QString lineAsOther = {};
    // every line (up to ten) whose letters differ so, the first one as above
    struct OtherLine {
        int line;
        QString asRead;
        QString asOther;
    };
    QList<OtherLine> otherLines = {};
    // the further readings whose letters differ, likeliest first, with their lines (Kind::Utf8:
    // the whole 8-bit readings, whole)
    struct Further {
        QString encoding;
        QList<OtherLine> lines;
        bool whole;
    };
    QList<Further> furtherReadings = {};
    // Kind::Latin1: the bytes `encoding` leaves unmapped (read as "?"), and their lines.
    QByteArray unmapped = {};
    QList<int> unmappedLines = {};
    // Where the text came from (see ListSource): the file's name for the message, and
    // whether the reader writes the list back (else the message promises no save).
    QString fileName = {};
    bool saves = true;
    bool refused() const { return kind == Kind::Refused; }
    // The message for the user: "" for UTF-8, else what was done and why. fileName, when
    // given, names the file instead of the one of the source.
    QString message(const QString& fileName = {}) const;
    // " Als … gelesen hieße Zeile n "…" statt "…", …." ("" when no line differs)
    QString otherReading() const;
};
ListText decodeList(const QByteArray& bytes);
// Whether decodeList reads the bytes (after their byte-order marks) as UTF-8: they are all
// valid UTF-8 and hold no chance pair; with a picked 8-bit encoding of the rule, also no
// character no code page gives whose bytes fit as well read in that encoding (Ö“ in Windows
// Latin 1 is a Hebrew letter), but a letter names are written with that fits where it stands
// (Nguyễn, Ștefan) stays. No file is named by it.
bool readsAsUtf8(const QByteArray& bytes, const QString& picked = {});
// How many UTF-8 byte-order marks the bytes begin with (an editor may put a second before the
// first); decodeList reads the text without them.
qsizetype leadingMarks(const QByteArray& bytes);
// A text that is characters already (deciphered, or decoded in a picked encoding), as
// decodeList leaves UTF-8: every C1 control character (U+0080-U+009F) becomes "?", named with
// its line in unmapped and unmappedLines, and message() says so.
ListText withControlsNamed(const QString& text);

// Bytes read wholly in one 8-bit encoding of the rule that another one reads better: that
// encoding ("UTF-8" for a UTF-8 text with stray bytes; empty: none reads better) and the first
// line whose letters differ, both ways.
struct Mismatch {
    QString encoding = {};
    int line = 0;
    QString asPicked = {};
    QString asBetter = {};
};
Mismatch betterReading(const QByteArray& bytes, const QString& encoding);

// The name an encoding has in the messages ("Windows Latin 1", "Mac Roman", ...).
QString displayName(const QString& name);

// The first list text decoded on this thread while one lives (the innermost) carries its
// file name and whether the reader saves the list: a reader that hands the bytes to a
// format's parser names them so; a later list read in the same scope is not named by it.
class ListSource {
public:
    enum class Use { Saved, ReadOnly };
    ListSource(const QString& fileName, Use use);
    ~ListSource();
    ListSource(const ListSource&) = delete;
    ListSource& operator=(const ListSource&) = delete;

private:
    friend ListText decodeList(const QByteArray& bytes);
    QString m_fileName;
    bool m_saves;
    const ListSource* m_outer;
};

} // namespace Encodings
