// The Blowfish decipher and the list encipherment on any bytes: damaged blocks are refused,
// enciphered texts come back.
#include "FuzzHarness.h"

#include "core/Blowfish.h"
#include "core/Cipher.h"

#include <stdexcept>

namespace {
// The pad rule cannot tell pad bytes from data that ends in 1 to 7 at a block end.
bool padAmbiguous(const QByteArray& b)
{
    if (b.isEmpty() || b.size() % 8 != 0)
        return false;
    const auto v = static_cast<unsigned char>(b.back());
    return v >= 1 && v <= 7;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::begin();
    const QByteArray in = fuzz::bytes(data, size);

    Blowfish bf;
    const QByteArray key = in.left(8);
    if (key.isEmpty()) {
        bool refused = false;
        try {
            bf.Key(key);
        } catch (const std::invalid_argument&) {
            refused = true;
        }
        fuzz::check(refused, "empty key taken");
        bf.Key("K7pw");
    } else {
        bf.Key(key);
    }

    QByteArray block = in;
    try {
        bf.Decrypt(block);
        fuzz::check(in.size() % 8 == 0, "a broken block size was deciphered");
        fuzz::check(block.size() <= in.size() && block.size() >= in.size() - 7,
                    "decipher changed the size by more than the pad");
    } catch (const std::invalid_argument&) {
        fuzz::check(in.size() % 8 != 0, "a whole block was refused");
    }

    QByteArray round = in;
    bf.Encrypt(round);
    fuzz::check(round.size() % 8 == 0 && round.size() >= in.size(), "cipher text size");
    bf.Decrypt(round);
    if (!padAmbiguous(in))
        fuzz::check(round == in, "encipher then decipher lost bytes");

    bool ok = true;
    globalsModule::EntschluesselnBytes(in, &ok);
    if (in.size() % 8 != 0)
        fuzz::check(!ok, "a broken file was deciphered");

    const QString text = fuzz::text(data, size);
    const QByteArray cipher = globalsModule::VerschluesselnBytes(text);
    const QString back = globalsModule::EntschluesselnBytes(cipher, &ok);
    // Any text comes back, also one whose last byte looks like a pad count.
    QString expected = text;
    globalsModule::reinerText(expected);
    fuzz::check(ok, "an enciphered text was refused");
    fuzz::check(back == expected, "an enciphered text came back changed");
    fuzz::check(fuzz::messages().isEmpty(), "the byte decipher showed a message");
    return 0;
}
