// Generated teachers' lists in every code page, read with every pick: each line reads back as
// written, or the message shows it as written (another reading of that line).
#include "TeacherLines.h"

#include "platform/Encodings.h"
#include "platform/PickedEncoding.h"

#include <gtest/gtest.h>

#include <iostream>

namespace {

struct Figures {
    int lines = 0;
    int exact = 0;
    int named = 0;
    int told = 0; // lists read with a message
    QStringList silent; // read otherwise without a word: "line as written -> as read"
};

// The lines of one list read as `read` with the message `message`.
void count(Figures& f, const QString& written, const QString& read, const QString& message)
{
    f.told += !message.isEmpty();
    const QStringList a = written.split(u'\n');
    const QStringList b = read.split(u'\n');
    for (qsizetype i = 0; i + 1 < a.size(); ++i) {
        ++f.lines;
        const QString got = i < b.size() ? b[i] : QString();
        if (got == a[i])
            ++f.exact;
        else if (message.contains(u'"' + a[i] + u'"'))
            ++f.named;
        else if (f.silent.size() < 5)
            f.silent << a[i] + QStringLiteral("  ->  ") + got;
    }
}

// Every line of a list can be written in the encoding; a line that cannot is left out.
QString writable(const QString& text, const QString& encoding)
{
    QStringList kept;
    for (const QString& line : text.split(u'\n'))
        if (Encodings::canEncode(line, encoding))
            kept << line;
    return kept.join(u'\n');
}

} // namespace

TEST(ListTextCorpus, EveryLineReadsBackOrIsNamed)
{
    const QString encodings[] = {QStringLiteral("windows-1252"), QStringLiteral("windows-1250"),
                                 QStringLiteral("macintosh"), QStringLiteral("UTF-8")};
    const char* const picks[] = {"", "UTF-8", "WindowsLatin1", "WindowsLatin2", "MacRoman"};
    constexpr int kLists = 400;
    constexpr int kLines = 8;
    for (const QString& encoding : encodings) {
        TeacherLines::Draw d(encoding == QLatin1String("UTF-8") ? 5u : std::uint32_t(encoding.size()) * 7u
                + std::uint32_t(encoding.back().unicode()));
        const QList<const TeacherLines::Language*> langs = TeacherLines::languagesOf(
            encoding == QLatin1String("UTF-8") ? QStringLiteral("windows-1250") : encoding);
        QList<QString> lists;
        for (int k = 0; k < kLists; ++k) {
            QList<const TeacherLines::Language*> all = langs;
            if (encoding == QLatin1String("UTF-8")) // every language at once
                all = TeacherLines::languagesOf(QStringLiteral("windows-1252")) + langs.mid(1);
            lists << writable(TeacherLines::list(d, all, kLines), encoding);
        }
        for (const char* pick : picks) {
            SCOPED_TRACE(encoding.toStdString() + " / pick \"" + pick + "\"");
            Figures f;
            for (const QString& text : lists) {
                const QByteArray bytes = Encodings::encode(text, encoding);
                if (!*pick) {
                    const Encodings::ListText t = Encodings::decodeList(bytes);
                    count(f, text, t.text, t.message());
                } else {
                    const PickedEncoding::Text t =
                        PickedEncoding::decode(bytes, QString::fromLatin1(pick));
                    count(f, text, t.text, t.message(QStringLiteral("a.txt"), QString::fromLatin1(pick)));
                }
            }
            std::cout << "corpus " << encoding.toStdString() << " pick \"" << pick << "\": "
                      << f.lines << " lines, " << f.exact << " exact, " << f.named << " named, "
                      << (f.lines - f.exact - f.named) << " silent\n";
            for (const QString& s : f.silent)
                std::cout << "    " << s.toStdString() << "\n";
            // under a pick the file is not written in too: a reading close to another's
            // (Giosuè in Windows Latin 1 is Giosuč in Windows Latin 2) is named
            EXPECT_EQ(f.lines - f.exact - f.named, 0);
            // a UTF-8 list is read as written without a word
            if (encoding == QLatin1String("UTF-8") && (!*pick || !qstrcmp(pick, "UTF-8"))) {
                EXPECT_EQ(f.told, 0);
            }
        }
    }
}
