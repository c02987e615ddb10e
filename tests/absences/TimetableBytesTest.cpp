// The timetable write-back keeps every byte of a UTF-8 list outside field 9, also those the
// list-text rule would not show as they are.
#include "AbsTestEnv.h"

#include "absences/TimetableFile.h"

TEST_F(AbsencesTest, TheWriteBackKeepsEveryOtherByteOfAUtf8List)
{
    const struct {
        const char* what;
        QByteArray before, after;
    } cases[] = {
        {"a control character in a student line",
         "a;b;c;d;e;f;g;h;Mo 1;j\nBerg,\xc2\x85 Anna;8a\n",
         "a;b;c;d;e;f;g;h;Di 1-3;j\nBerg,\xc2\x85 Anna;8a\n"},
        {"a control character in the header",
         "a;b\xc2\x9d;c;d;e;f;g;h;Mo 1\n", "a;b\xc2\x9d;c;d;e;f;g;h;Di 1-3\n"},
        {"two byte-order marks", "\xef\xbb\xbf\xef\xbb\xbfStS;b;c;d;e;f;g;h;Mo 1\n",
         "\xef\xbb\xbf\xef\xbb\xbfStS;b;c;d;e;f;g;h;Di 1-3\n"},
    };
    for (const auto& k : cases) {
        writeFile("Kurs.txt", k.before);
        EXPECT_EQ(TimetableFile::write(path("Kurs.txt"), "Di 1-3", FileStamp::of(path("Kurs.txt"))),
                  TimetableFile::Result::Written)
            << k.what;
        EXPECT_EQ(readFile("Kurs.txt"), k.after) << k.what;
    }
}
