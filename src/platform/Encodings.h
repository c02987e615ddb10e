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

// A list file's text. Each reading the bytes could have (UTF-8, a byte that starts no UTF-8
// sequence read in the best code page; Windows Latin 1, Windows Latin 2, Mac Roman wholly) is
// scored as a whole by how well its letters fit the words teachers' lists hold (German, and
// the names of the languages teachers meet); the best is read, and where readings that give
// other letters score close, the first of UTF-8, Windows Latin 1, Mac Roman, Windows Latin 2.
// A field (between ";", tabs and line ends) that a code page reads clearly better alone is
// read so, so a field written alone reads back as read. The message names every line (up to
// ten) a reading scoring close would change, and a letter of another script beside a Latin
// one. A byte the encoding read leaves unmapped becomes "?" (never a control character) and
// is named. UTF-16 (its byte-order mark, or NUL bytes) is refused. The text never holds a
// U+FFFD the bytes lacked.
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
    // the text is a settings file: the message names the setting's line, and says that
    // nothing was saved
    bool settings = false;
    // What a line of the file holds, for the message: a student's name (the first field read
    // 8-bit is named), or a setting, a snippet, a holiday period, a line of an assessment
    // text, of a student's remarks or topic, of a competency grid, of a student's competency levels,
    // of a list template, an Abitur task or the corner-value line (its line is named).
    enum class Item {
        Name,
        Setting,
        Snippet,
        Holiday,
        Assessment,
        Remarks,
        Topic,
        Competency,
        Levels,
        Template,
        AbiturTask,
        CornerValues
    };
    Item item = Item::Name;
    // Kind::Latin1: the line of the first field so read
    QString firstLine = {};
    bool refused() const { return kind == Kind::Refused; }
    // The message for the user: "" for UTF-8, else what was done and why. fileName, when
    // given, names the file instead of the one of the source.
    QString message(const QString& fileName = {}) const;
    // " Als … gelesen hieße Zeile n "…" statt "…", …." ("" when no line differs)
    QString otherReading() const;
};
ListText decodeList(const QByteArray& bytes);
// Whether decodeList reads the bytes (after their byte-order marks) as UTF-8; with a picked
// 8-bit encoding, also whether UTF-8 fits better than the pick's reading. No file is named.
bool readsAsUtf8(const QByteArray& bytes, const QString& picked = {});
// How many UTF-8 byte-order marks the bytes begin with (an editor may put a second before the
// first); decodeList reads the text without them.
qsizetype leadingMarks(const QByteArray& bytes);
// A text that is characters already (deciphered, or decoded in a picked encoding), as
// decodeList leaves UTF-8: every C1 control character (U+0080-U+009F) becomes "?", named with
// its line in unmapped and unmappedLines, and message() says so.
ListText withControlsNamed(const QString& text);

// Bytes read wholly in one 8-bit encoding of the rule that another reading fits as well or
// better: that reading ("UTF-8" for UTF-8, or a UTF-8 text with stray bytes; empty: none),
// whether it fits clearly better, and every line (up to ten) whose letters differ, both ways
// (the first also in line, asPicked, asBetter); and the further readings that score close to
// the pick's or better and give other letters again, each with its lines as it reads them.
struct Mismatch {
    QString encoding = {};
    int line = 0;
    QString asPicked = {};
    QString asBetter = {};
    bool clearly = false;
    struct Line {
        int line;
        QString asPicked;
        QString asBetter;
    };
    QList<Line> lines = {};
    struct Further {
        QString encoding;
        QList<Line> lines;
    };
    QList<Further> further = {};
};
Mismatch betterReading(const QByteArray& bytes, const QString& encoding);

// The name an encoding has in the messages ("Windows Latin 1", "Mac Roman", ...).
QString displayName(const QString& name);

// The first list text decoded on this thread while one lives (the innermost) carries its
// file name and whether the reader saves the list: a reader that hands the bytes to a
// format's parser names them so; a later list read in the same scope is not named by it.
class ListSource {
public:
    // Settings: a settings file, read only (its message names settings, not names)
    enum class Use { Saved, ReadOnly, Settings };
    ListSource(const QString& fileName, Use use);
    // a file whose lines hold item (Use::Settings: ListText::Item::Setting)
    ListSource(const QString& fileName, Use use, ListText::Item item);
    ~ListSource();
    ListSource(const ListSource&) = delete;
    ListSource& operator=(const ListSource&) = delete;

private:
    friend ListText decodeList(const QByteArray& bytes);
    // a text named by the innermost source that named none yet
    static ListText taken();
    QString m_fileName;
    bool m_saves;
    bool m_settings;
    ListText::Item m_item;
    const ListSource* m_outer;
};

} // namespace Encodings
