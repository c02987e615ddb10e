// The absence entry's timetable write-back into a course list file: any list in, and only
// field 9 of its header changes (plain form; the enciphered form when the first byte is odd); a
// list in an 8-bit encoding comes back in UTF-8.
#include "FuzzHarness.h"

#include "absences/TimetableFile.h"
#include "core/Cipher.h"
#include "platform/Encodings.h"
#include "platform/PickedEncoding.h"

#include <QStringDecoder>

namespace {

QString firstLine(const QString& t, QString* rest)
{
    qsizetype end = t.indexOf(u'\n');
    const qsizetype cr = t.indexOf(u'\r');
    if (cr >= 0 && (end < 0 || cr < end))
        end = cr;
    *rest = end < 0 ? QString() : t.mid(end);
    return end < 0 ? t : t.left(end);
}

void sameButField9(const QString& before, const QString& after, const QString& plan)
{
    QString restBefore, restAfter;
    const QStringList a = firstLine(before, &restBefore).split(u';');
    const QStringList b = firstLine(after, &restAfter).split(u';');
    fuzz::check(restBefore == restAfter, "a line after the header changed");
    fuzz::check(a.size() == b.size(), "the header lost or gained fields");
    for (int i = 0; i < a.size(); ++i)
        fuzz::check(i == 8 ? b[i] == plan : a[i] == b[i], "a header field other than 9 changed");
}

// The list read as the window reads it, then the timetable written into it.
TimetableFile::Result readAndWrite(const QString& file, const QString& plan)
{
    TimetableFile::Liste l;
    const TimetableFile::Result r = TimetableFile::lies(file, l);
    return r == TimetableFile::Result::Written ? TimetableFile::write(file, plan, l.datei.stamp) : r;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::begin();
    if (size == 0)
        return 0;
    const bool enciphered = data[0] % 2 == 1;
    const QByteArray content = fuzz::bytes(data + 1, size - 1);
    const QString plan = QStringLiteral("Mo 1/2,Do 1-3");
    if (!enciphered) {
        const QString file = fuzz::file(QStringLiteral("Kurs.txt"));
        fuzz::writeFile(file, content);
        const auto r = readAndWrite(file, plan);
        fuzz::noUnexpectedError();
        const QByteArray after = fuzz::readFile(file);
        if (r != TimetableFile::Result::Written) {
            fuzz::check(after == content, "a refused list was changed");
            return 0;
        }
        // A list in an 8-bit encoding is written in UTF-8, as the course-list reader read it:
        // only field 9 of that text changes.
        if (Encodings::decodeList(content).kind != Encodings::ListText::Kind::Utf8) {
            const QString read = PickedEncoding::decode(content, QStringLiteral("UTF-8")).text;
            fuzz::check(Encodings::decodeList(after).kind == Encodings::ListText::Kind::Utf8,
                        "an 8-bit list was not written in UTF-8");
            sameButField9(read, QString::fromUtf8(after), plan);
            return 0;
        }
        QByteArray body = content;
        if (body.startsWith("\xef\xbb\xbf")) {
            fuzz::check(after.startsWith("\xef\xbb\xbf"), "the byte-order mark was lost");
            body.remove(0, 3);
        }
        const QByteArray written = after.startsWith("\xef\xbb\xbf") && content.startsWith("\xef\xbb\xbf")
            ? after.mid(3)
            : after;
        // a further byte-order mark is a character of the list, kept as every other
        const auto utf8 = [](const QByteArray& b) {
            QStringDecoder d(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom);
            const QString text = d(b);
            return text;
        };
        sameButField9(utf8(body), utf8(written), plan);
        return 0;
    }
    const QString file = fuzz::file(QStringLiteral("Kurs.bin"));
    const QString text = fuzz::text(data + 1, size - 1);
    fuzz::check(bool(globalsModule::verschluesseln(text, file)), "no enciphered list");
    bool ok = false;
    const QString before = globalsModule::Entschluesseln(file, &ok);
    fuzz::check(ok, "an enciphered list does not decipher");
    const auto r = readAndWrite(file, plan);
    fuzz::noUnexpectedError();
    const QString after = globalsModule::Entschluesseln(file, &ok);
    fuzz::check(ok, "the written list does not decipher");
    if (r != TimetableFile::Result::Written) {
        fuzz::check(after == before, "a refused list was changed");
        return 0;
    }
    QString cleanedBefore = before;
    sameButField9(cleanedBefore, after, plan);
    return 0;
}
