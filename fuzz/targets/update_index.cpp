// The update index as it comes from the server: its text and the values of its tags.
#include "FuzzHarness.h"

#include "platform/Clock.h"
#include "update/AutoUpdate.h"

#include <QRegularExpression>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::begin();
    // The bytes pass through replyText first, so ParseKey is tried on the decoded text rather than
    // on raw input.
    const QString text = AutoUpdate::replyText(fuzz::bytes(data, size));
    for (const char* key : {"version13", "name13", "description13", "url13", "url14"}) {
        const QString k = QString::fromLatin1(key);
        const QString value = AutoUpdate::ParseKey(k, text);
        fuzz::check(value.size() <= text.size(), "a value longer than the index");
        // An empty value is not looked up, so a missing tag and an empty one count alike. The tags
        // match in any case.
        if (!value.isEmpty())
            fuzz::check(text.contains(QLatin1Char('<') + k + QLatin1Char('>') + value + QStringLiteral("</") + k
                                          + QLatin1Char('>'),
                                      Qt::CaseInsensitive),
                        "a value that does not stand between its tags");
        static const QRegularExpression form(QStringLiteral("^\\d{1,2}\\.\\d{1,2}\\.\\d{4}$"));
        const QDate d = Clock::parseDateText(value.trimmed());
        // The check runs one way: a value read as a date must look like 1.12.2024, but a value of
        // that form, such as 99.99.2024, may still be no date.
        fuzz::check(!d.isValid() || form.match(value.trimmed()).hasMatch(),
                    "a date read in another form than day.month.year");
    }
    fuzz::check(AutoUpdate::ParseKey(QStringLiteral("version13"), QString()).isEmpty(),
                "a value in an empty index");
    fuzz::noUnexpectedError();
    return 0;
}
