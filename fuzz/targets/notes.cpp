// The remark and topic files of the note editor (RemarkFiles::readNote): the input as a plain
// file, as the bytes of an enciphered file and as a text enciphered under the list key. The
// first line of the input is also used as a student name and the second as course parts, to
// hold the file names to one folder.
#include "FuzzHarness.h"

#include "controls/RemarkFiles.h"
#include "core/Cipher.h"
#include "platform/Encodings.h"
#include "core/globalsModule.h"

#include <QDir>
#include <QFileInfo>

namespace {
using RemarkFiles::Kind;

// Tells whether a text's bytes fill whole 8-byte blocks and end in a value from 1 to 7, an ending
// that can be taken for a padding count. 16 bytes ending in 0x03 give true; 15 bytes, an empty
// text or a last byte of 0x08 give false. The caller then leaves out the comparison after the
// round trip.
bool padAmbiguous(const QByteArray& b)
{
    if (b.isEmpty() || b.size() % 8 != 0)
        return false;
    const auto v = static_cast<unsigned char>(b.back());
    return v >= 1 && v <= 7;
}

// The note files of a name stay inside their folder.
void checkNames(const QString& name, const RemarkFiles::Place& c)
{
    QString surname, first;
    RemarkFiles::splitName(name, surname, first);
    const QString key = RemarkFiles::studentKey(surname, first);
    // The folder name depends on the course parts alone, so it is checked before a name without a
    // key ends the function.
    const QString folderName = RemarkFiles::remarkFolderName(c);
    fuzz::check(!folderName.contains(u'/') && !folderName.contains(u'\\'),
                "a remark folder name with a separator");
    if (key.isEmpty())
        return;
    const QString base = fuzz::folder() + QStringLiteral("/notes");
    for (Kind k : {Kind::Remark, Kind::Topic}) {
        for (const QString& n : {RemarkFiles::plainFileName(k, c, key),
                                 RemarkFiles::cipherFileName(k, c, key)}) {
            fuzz::check(!n.contains(u'/') && !n.contains(u'\\') && n != QLatin1String("..")
                            && n != QLatin1String("."),
                        "a note file name that leaves its folder");
            // Works on the path alone, so neither file has to exist.
            fuzz::check(QFileInfo(QDir(base).filePath(n)).absolutePath() == base,
                        "a note file outside its folder");
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::begin();
    const QByteArray content = fuzz::bytes(data, size);
    const QString text = fuzz::text(data, size);

    // Fixed course parts keep the folders and file names of the read tests the same for every
    // input; parts taken from the input serve only the name checks at the end.
    RemarkFiles::Place c;
    c.stufeKurz = QStringLiteral("07");
    c.hj = 1;
    c.fachkurz = QStringLiteral("Bio");
    c.lehrerkurz = QStringLiteral("Mü");
    // Cutting the last two characters, "/x", turns the file path into the path of its folder.
    c.pfadNoten = fuzz::file(QStringLiteral("SEKI/Listen/x")).chopped(2);
    QDir().mkpath(c.pfadNoten);
    const QString student = QStringLiteral("Muster, Anna");
    // The first name keeps the blank after the comma of "Muster, Anna". The key must equal the one
    // readNote gets from the whole name, or the files written below would not be found.
    const QString key = RemarkFiles::studentKey(QStringLiteral("Muster"), QStringLiteral(" Anna"));

    const QString remarks = RemarkFiles::remarkFolder(c);
    const QString topics = fuzz::file(QStringLiteral("PoP/x")).chopped(2);
    // Both folders are emptied and made anew, since one process runs many inputs and a note left
    // by an earlier one could be read instead.
    fuzz::remove(remarks);
    fuzz::remove(topics);
    QDir().mkpath(remarks);
    QDir().mkpath(topics);
    globalsModule::PfadPoP = topics;

    for (Kind kind : {Kind::Remark, Kind::Topic}) {
        const QDir dir(kind == Kind::Remark ? remarks : topics);
        const QString plain = dir.filePath(RemarkFiles::plainFileName(kind, c, key));
        const QString cipher = dir.filePath(RemarkFiles::cipherFileName(kind, c, key));

        // Plain form.
        fuzz::begin();
        fuzz::writeFile(plain, content);
        // Set to the opposite of what a plain note must leave behind, so the check below proves
        // that readNote cleared it.
        globalsModule::verschluesseltAnm = true;
        bool unreadable = false;
        const auto p = RemarkFiles::readNote(kind, student, c, &unreadable);
        if (Encodings::decodeList(content).refused()) {
            fuzz::check(!p && unreadable && !fuzz::messages().isEmpty(),
                        "a UTF-16 note not refused with a message");
        } else {
            fuzz::check(p.has_value(), "a readable plain note was not read");
            fuzz::check(!globalsModule::verschluesseltAnm, "plain note left the cipher flag");
            // fromUtf8 also gives U+FFFD for malformed bytes, so this decides only for content
            // that is valid UTF-8 without that character.
            fuzz::check(!p->contains(QChar(0xFFFD)) || QString::fromUtf8(content).contains(QChar(0xFFFD)),
                        "a replacement character the file did not hold");
        }
        fuzz::check(fuzz::readFile(plain) == content, "reading changed the note file");
        // The plain file has to go before the enciphered one is written, so that the next read can
        // only find the latter.
        fuzz::remove(plain);

        // Enciphered form, any bytes.
        fuzz::begin();
        fuzz::writeFile(cipher, content);
        globalsModule::verschluesseltAnm = true;
        const auto b = RemarkFiles::readNote(kind, student, c);
        fuzz::noUnexpectedError();
        // Arbitrary bytes may be read or refused. A refusal needs a message, except for an empty
        // file.
        if (!b)
            fuzz::check(!fuzz::messages().isEmpty() || content.isEmpty(),
                        "a damaged note refused without a message");
        fuzz::check(globalsModule::verschluesseltAnm, "enciphered note cleared the cipher flag");
        fuzz::check(fuzz::readFile(cipher) == content, "reading changed the note file");

        // Enciphered form of the text.
        fuzz::begin();
        fuzz::writeFile(cipher, globalsModule::VerschluesselnBytes(text));
        const auto e = RemarkFiles::readNote(kind, student, c);
        if (!padAmbiguous(text.toUtf8())) {
            QString expected = text;
            // a byte-order mark at the start of the deciphered bytes is not part of the text
            if (expected.startsWith(QChar(0xFEFF)))
                expected.remove(0, 1);
            // Applied after the mark is gone, as the last step of building the expected text; it
            // changes the string in place.
            globalsModule::reinerText(expected);
            fuzz::check(e.has_value(), "an enciphered note was not read");
            fuzz::check(*e == expected, "an enciphered note came back changed");
        }
        fuzz::remove(cipher);
    }

    const QStringList lines = text.split(u'\n');
    // The copy keeps the half-year and folder of the fixed place. Missing lines or parts become
    // empty strings through value(), so an input of one line tests empty course parts.
    RemarkFiles::Place named = c;
    const QStringList parts = lines.value(1).split(u';');
    named.stufeKurz = parts.value(0);
    named.fachkurz = parts.value(1);
    named.lehrerkurz = parts.value(2);
    checkNames(lines.value(0), named);
    checkNames(lines.value(0), c);
    return 0;
}
