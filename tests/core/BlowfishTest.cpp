/*
 * Checks the Blowfish class against published vectors, its own self test and OpenSSL, and pins
 * down the pad rule of the list files. Key must come first, as it fills the P and S tables that
 * Encrypt and Decrypt work with; both then change the byte array in place. A short last group is
 * filled with bytes that hold the pad count, while a full one gets no pad. Decrypt therefore has
 * to judge by the last byte alone, and several tests mark out where that judgement cuts real data.
 */
#include "core/Blowfish.h"

#include <openssl/blowfish.h>

#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <iostream>
#include <stdexcept>

namespace {
QByteArray hex(const char* h)
{
    return QByteArray::fromHex(h);
}

// OpenSSL's BF-ECB with the list files' pad rule around it.
QByteArray opensslEncrypt(const QByteArray& key, QByteArray data)
{
    BF_KEY k;
    BF_set_key(&k, int(key.size()), reinterpret_cast<const unsigned char*>(key.constData()));
    // Thirteen bytes gain three bytes of value 3. A multiple of 8 gains nothing, unlike the usual
    // PKCS padding, which would add a whole group; OpenSSL's own padding would thus give other
    // sizes.
    if (data.size() % 8) {
        const int p = int(8 - data.size() % 8);
        data.append(QByteArray(p, char(p)));
    }
    QByteArray out(data.size(), '\0');
    // BF_ecb_encrypt handles one group of 8 bytes per call, so the loop steps through the padded
    // data.
    for (qsizetype o = 0; o < data.size(); o += 8)
        BF_ecb_encrypt(reinterpret_cast<const unsigned char*>(data.constData() + o),
                       reinterpret_cast<unsigned char*>(out.data() + o), &k, BF_ENCRYPT);
    return out;
}
} // namespace

TEST(Blowfish, InitialTablesAreTheDigitsOfPi)
{
    Blowfish bf;
    EXPECT_TRUE(BlowfishHelper::isBlowfishInitialized);
    EXPECT_TRUE(BlowfishHelper::BlowfishInitialized);
    // The first and last entries of the 18 subkeys and of the four boxes with 256 words each: a
    // lost or shifted word in between would move the last one.
    EXPECT_EQ(BlowfishHelper::ORIG_P[0], 0x243F6A88u);
    EXPECT_EQ(BlowfishHelper::ORIG_P[17], 0x8979FB1Bu);
    EXPECT_EQ(BlowfishHelper::ORIG_S[0][0], 0xD1310BA6u);
    EXPECT_EQ(BlowfishHelper::ORIG_S[3][255], 0x3AC372E6u);
    // A new object has zero tables until a key is set.
    EXPECT_EQ(bf.P[0], 0u);
    EXPECT_EQ(bf.S[2][7], 0u);
}

TEST(Blowfish, SelfTestPasses)
{
    EXPECT_TRUE(Blowfish::UnitTest());
}

// Published ECB vectors of the standard (key, plain, cipher).
TEST(Blowfish, PublishedVectors)
{
    struct V {
        const char* key;
        const char* plain;
        const char* cipher;
    } table[] = {
        {"0000000000000000", "0000000000000000", "4EF997456198DD78"},
        {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
        {"3000000000000000", "1000000000000001", "7D856F9A613063F2"},
        {"1111111111111111", "1111111111111111", "2466DD878B963C9D"},
        {"0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
        {"FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
        {"7CA110454A1A6E57", "01A1D6D039776742", "59C68245EB05282B"},
        {"0131D9619DC1376E", "5CD54CA83DEF57DA", "B1B8CC0B250F09A0"},
        {"F0E1D2C3B4A59687", "FEDCBA9876543210", "E87A244E2CC85E82"},
    };
    for (const V& v : table) {
        Blowfish bf;
        bf.Key(hex(v.key));
        QByteArray data = hex(v.plain);
        bf.Encrypt(data);
        // toHex gives small letters, the table has capitals.
        EXPECT_EQ(data.toHex().toUpper(), QByteArray(v.cipher)) << v.key;
        bf.Decrypt(data);
        // A last byte of 1 to 7 reads as pad (the pad rule cannot tell).
        const QByteArray plain = hex(v.plain);
        // The third vector's plain text ends in 01, so Decrypt gives back 7 of its 8 bytes. The
        // one ending in 11 hex, which is 17, stays whole.
        const int last = uchar(plain.back());
        EXPECT_EQ(data, last >= 1 && last <= 7 ? plain.left(8 - last) : plain) << v.key;
    }
    Blowfish bf;
    bf.Key("abcdefghijklmnopqrstuvwxyz");
    // Eight letters fill one group exactly, so no pad is added and the result is a single group.
    QByteArray d = "BLOWFISH";
    bf.Encrypt(d);
    EXPECT_EQ(d, hex("324ED0FEF413A203"));
}

TEST(Blowfish, PadRule)
{
    Blowfish bf;
    bf.Key("K7pw");
    struct C {
        int size;
        // Size after Encrypt: rounded up to a multiple of 8, with 0 and full groups unchanged.
        int grown;
    } table[] = {{0, 0}, {1, 8}, {7, 8}, {8, 8}, {9, 16}, {16, 16}, {17, 24}};
    for (const C& c : table) {
        const QByteArray plain(c.size, 'a');
        QByteArray data = plain;
        bf.Encrypt(data);
        EXPECT_EQ(data.size(), c.grown) << c.size;
        // The pad bytes are the pad count: deciphering without the pad removal shows them.
        QByteArray raw = data;
        // Decrypt would take the pad off again, so the groups are deciphered here one by one with
        // DecryptLong, which changes both halves in place.
        for (qsizetype o = 0; o < raw.size(); o += 8) {
            uint32_t L = 0, R = 0;
            for (int i = 0; i < 4; ++i) {
                // The first byte of each half is the highest one. The bytes must be packed and
                // unpacked in the same order, or DecryptLong works on other numbers than Encrypt
                // did.
                L = (L << 8) | uchar(raw[o + i]);
                R = (R << 8) | uchar(raw[o + 4 + i]);
            }
            bf.DecryptLong(L, R);
            for (int i = 0; i < 4; ++i) {
                raw[o + i] = char(L >> (24 - 8 * i));
                raw[o + 4 + i] = char(R >> (24 - 8 * i));
            }
        }
        // For size 9 this is 7, so seven bytes of value 7 must follow the text. For full groups it
        // is 0 and nothing follows.
        const int p = c.grown - c.size;
        EXPECT_EQ(raw, plain + QByteArray(p, char(p))) << c.size;
        bf.Decrypt(data);
        EXPECT_EQ(data, plain) << c.size;
    }
}

TEST(Blowfish, EqualGroupsGiveEqualCipherGroups)
{
    Blowfish bf;
    bf.Key("K7pw");
    // Sixteen bytes need no pad, so the result is two groups. Each is enciphered by itself,
    // without the one before it, and equal text therefore shows as equal cipher.
    QByteArray data = QByteArray("12345678").repeated(2);
    bf.Encrypt(data);
    EXPECT_EQ(data.left(8), data.mid(8));
}

TEST(Blowfish, DecryptRefusesBadSizeAndKeepsTheBytes)
{
    Blowfish bf;
    bf.Key("K7pw");
    // Twelve is no multiple of 8. The size must be checked before any group is deciphered, or the
    // caller would be left with half-changed bytes.
    QByteArray data(12, 'x');
    try {
        bf.Decrypt(data);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(),
                     "The input should be a multiple of 8 bytes. The data has been corrupted!");
    }
    EXPECT_EQ(data, QByteArray(12, 'x'));
}

TEST(Blowfish, PadRemovalLooksAtTheLastByteOnly)
{
    Blowfish bf;
    bf.Key("K7pw");
    struct C {
        QByteArray plain; // multiple of 8, enciphered unpadded
        // A last byte of 3 takes the last three bytes, so 8 become 5, although X and Y before it
        // are not 3. Values of 0, 8, 13 and 200 lie outside 1 to 7 and take nothing.
        int expectedSize;
    } table[] = {
        {QByteArray("abcdeXY") + char(3), 5},
        {QByteArray("abcdefg") + char(0), 8},
        {QByteArray("abcdefg") + char(8), 8},
        {QByteArray("abcdefg") + char(200), 8},
        {QByteArray("abcdefghijklmno") + char(13), 16},
    };
    for (const C& c : table) {
        QByteArray data = c.plain;
        bf.Encrypt(data);
        bf.Decrypt(data);
        EXPECT_EQ(data, c.plain.left(c.expectedSize));
    }
    // A 15-byte text ending in 5 is padded with one byte 1 and comes back whole.
    QByteArray fifteen = QByteArray("abcdefghijklmn") + char(5);
    QByteArray data = fifteen;
    bf.Encrypt(data);
    bf.Decrypt(data);
    EXPECT_EQ(data, fifteen);
    // Zero passes as a multiple of 8, but there is no last byte to look at, so the empty array
    // must come back empty without an error.
    QByteArray empty;
    bf.Decrypt(empty);
    EXPECT_TRUE(empty.isEmpty());
}

TEST(Blowfish, KeySchedule)
{
    Blowfish a, b;
    a.Key("K7pw");
    b.Key("other");
    // Setting a second key has to start from the initial tables again. If it went on from the
    // tables of the first key, b would differ from a.
    b.Key("K7pw");
    EXPECT_EQ(a.P, b.P);
    EXPECT_EQ(a.S, b.S);

    QByteArray longKey;
    for (int i = 0; i < 80; ++i)
        longKey.append(char('A' + i % 26));
    a.Key(longKey);
    // The schedule mixes the key into 18 subkeys of 4 bytes, 72 bytes in all, so the bytes after
    // the 72nd have no effect.
    b.Key(longKey.left(72));
    EXPECT_EQ(a.P, b.P);
    EXPECT_EQ(a.S, b.S);

    EXPECT_THROW(a.Key(QByteArray()), std::invalid_argument);
}

TEST(Blowfish, AgreesWithOpenSslOnRandomBlocks)
{
    // a fixed seed, so a failing round repeats on every run
    const quint32 seed = 20261219;
    std::cout << "seed " << seed << std::endl;
    QRandomGenerator gen(seed);
    auto* rng = &gen;
    for (int round = 0; round < 200; ++round) {
        // Lengths run from 1 to 56 bytes, the 448 bits Blowfish is defined for. An empty key would
        // throw.
        QByteArray key(1 + int(rng->bounded(56)), '\0');
        for (auto& c : key)
            c = char(rng->bounded(256));
        // Lengths run from 0 to 299, which covers empty data, full groups and short last groups.
        QByteArray data(int(rng->bounded(300)), '\0');
        for (auto& c : data)
            c = char(rng->bounded(256));
        Blowfish bf;
        bf.Key(key);
        // Encrypt works in place, so it gets a copy and OpenSSL still sees the untouched data.
        QByteArray ours = data;
        bf.Encrypt(ours);
        ASSERT_EQ(ours, opensslEncrypt(key, data)) << "seed " << seed << ", round " << round;
    }
}
