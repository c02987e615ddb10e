// The preferences file "Zelmarant.pref" read at start-up (loadPrefs / extractDirectives).
#include "FuzzHarness.h"

#include "app/Preferences.h"
#include "app/PrintSettings.h"
#include "core/globalsModule.h"
#include "platform/Encodings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::begin();
    using namespace globalsModule;
    const QByteArray content = fuzz::bytes(data, size);
    const QString path = Preferences::prefsFilePath();
    // loadPrefs takes no path, so the input has to lie where prefsFilePath points.
    fuzz::writeFile(path, content);

    Preferences::loadPrefs();
    fuzz::noUnexpectedError();
    // UTF-16 or binary bytes are refused and the file is left alone; other bytes are read
    const Encodings::ListText decoded = Encodings::decodeList(content);
    // The lock must agree with the decoder both ways: set for refused bytes, clear for readable
    // ones.
    fuzz::check(Preferences::prefsLocked() == decoded.refused(),
                "a readable preferences file was taken as unreadable, or a refused one written");
    fuzz::check(fuzz::readFile(path) == content, "reading rewrote the preferences file");
    fuzz::check(fuzz::dialogsOtherThanMessages() == 0, "reading opened a dialog");
    // Runs on whatever page set-up the loaded preferences left; its result is not compared.
    PrintSettings::storedPageLayout();

    const QString text = decoded.text;
    const QVector<directiveClass> d = Preferences::parseDirectives(text);
    QString server;
    // No break on a match, so a later entry replaces an earlier one: of two server entries the
    // second counts, and without one the expected address is empty.
    for (const directiveClass& x : Preferences::gDirectives)
        if (x.name == QLatin1String("updateserver"))
            server = x.text;
    fuzz::check(Preferences::UpdateServer == server, "the server address is not the file's last one");
    // Three number signs allow at most three settings.
    fuzz::check(d.size() <= text.count(u'#'), "more settings than number signs");
    for (const directiveClass& x : d)
        fuzz::check(!x.name.contains(u' '), "a setting name with a blank");

    // Clears what loadPrefs stored, so the count compared below comes from extractDirectives
    // alone. That call must succeed exactly when the decoder did not refuse the bytes.
    Preferences::resetPrefsState();
    fuzz::check(Preferences::extractDirectives(path) != decoded.refused(), "a readable file was not read");
    fuzz::check(Preferences::gDirectives.size() == d.size(), "file and text give other settings");
    fuzz::check(!text.contains(QChar(0xFFFD)), "a replacement character the file lacked");
    Preferences::resetPrefsState();
    return 0;
}
