/*
 * Enciphers and deciphers byte arrays in place, each group of 8 bytes on its own. The constructor
 * only sees that the shared start tables are filled; Key must run before any data is handled,
 * because it builds the P and S that EncryptLong and DecryptLong read. Encrypt and Decrypt turn
 * each group into two words, pass them through those block functions and write them back. After
 * Key the object is only read, so one key schedule serves any number of calls.
 */
#include "core/Blowfish.h"

#include "core/BlowfishTables.h"

#include <stdexcept>

namespace BlowfishHelper {
std::array<uint32_t, 18> ORIG_P{};
std::array<std::array<uint32_t, 256>, 4> ORIG_S{};
bool isBlowfishInitialized = false;
bool& BlowfishInitialized = isBlowfishInitialized;

void InitializeIfNeeded()
{
    if (isBlowfishInitialized)
        return;
    ORIG_P = BlowfishTables::P;
    ORIG_S = BlowfishTables::S;
    isBlowfishInitialized = true;
}
} // namespace BlowfishHelper

namespace {
inline uint32_t readWord(const char* p)
{
    // Read as unsigned, since a signed char from 0x80 up would spread its sign over the higher
    // bytes. Bytes 01 23 45 67 give 0x01234567.
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return (uint32_t(u[0]) << 24) | (uint32_t(u[1]) << 16) | (uint32_t(u[2]) << 8) | uint32_t(u[3]);
}

inline void writeWord(char* p, uint32_t w)
{
    auto* u = reinterpret_cast<unsigned char*>(p);
    u[0] = static_cast<unsigned char>(w >> 24);
    u[1] = static_cast<unsigned char>(w >> 16);
    u[2] = static_cast<unsigned char>(w >> 8);
    u[3] = static_cast<unsigned char>(w);
}
} // namespace

Blowfish::Blowfish()
{
    BlowfishHelper::InitializeIfNeeded();
}

void Blowfish::Key(const QByteArray& key)
{
    if (key.isEmpty())
        throw std::invalid_argument("Blowfish: empty key");
    // S starts from the original table and P is rewritten in full below, so nothing of an earlier
    // key remains.
    S = BlowfishHelper::ORIG_S;
    const int n = int(key.size());
    int j = 0;
    // The key bytes go round until 18 words are filled: "TESTKEY" gives "TEST", then "KEYT". That
    // takes 72 bytes, so key bytes after the 72nd have no effect.
    for (int i = 0; i < 18; ++i) {
        uint32_t w = 0;
        for (int k = 0; k < 4; ++k) {
            w = (w << 8) | static_cast<unsigned char>(key[j]);
            if (++j == n)
                j = 0;
        }
        P[i] = BlowfishHelper::ORIG_P[i] ^ w;
    }
    // Each result is the input of the next run, and entries already replaced take part at once, so
    // the order of these loops must not change.
    uint32_t L = 0, R = 0;
    for (int i = 0; i < 18; i += 2) {
        EncryptLong(L, R);
        P[i] = L;
        P[i + 1] = R;
    }
    for (auto& box : S) {
        for (int m = 0; m < 256; m += 2) {
            EncryptLong(L, R);
            box[m] = L;
            box[m + 1] = R;
        }
    }
}

void Blowfish::EncryptLong(uint32_t& L, uint32_t& R) const
{
    uint32_t l = L, r = R;
    // Each pass does two rounds with the halves in exchanged roles, which saves swapping them; the
    // crossed assignment at the end completes this.
    for (int i = 0; i < 16; i += 2) {
        l ^= P[i];
        r ^= F(l);
        r ^= P[i + 1];
        l ^= F(r);
    }
    l ^= P[16];
    r ^= P[17];
    L = r;
    R = l;
}

void Blowfish::DecryptLong(uint32_t& L, uint32_t& R) const
{
    uint32_t l = L, r = R;
    // The same rounds with P taken backwards, 17 down to 2 here and then 1 and 0, undo
    // EncryptLong.
    for (int i = 17; i > 1; i -= 2) {
        l ^= P[i];
        r ^= F(l);
        r ^= P[i - 1];
        l ^= F(r);
    }
    l ^= P[1];
    r ^= P[0];
    L = r;
    R = l;
}

void Blowfish::Encrypt(QByteArray& block) const
{
    const qsizetype n = block.size();
    if (n % 8 != 0) {
        // Every pad byte holds the pad length: 13 bytes get three bytes of value 3. Full groups
        // get no pad, and empty input stays empty.
        const int p = int(8 - n % 8);
        block.append(QByteArray(p, char(p)));
    }
    // Fetched after the append, which may move the buffer.
    char* d = block.data();
    for (qsizetype o = 0; o < block.size(); o += 8) {
        uint32_t L = readWord(d + o), R = readWord(d + o + 4);
        EncryptLong(L, R);
        writeWord(d + o, L);
        writeWord(d + o + 4, R);
    }
}

void Blowfish::Decrypt(QByteArray& block) const
{
    if (block.size() % 8 != 0)
        throw std::invalid_argument(
            "The input should be a multiple of 8 bytes. The data has been corrupted!");
    if (block.isEmpty())
        return;
    char* d = block.data();
    for (qsizetype o = 0; o < block.size(); o += 8) {
        uint32_t L = readWord(d + o), R = readWord(d + o + 4);
        DecryptLong(L, R);
        writeWord(d + o, L);
        writeWord(d + o + 4, R);
    }
    const auto v = static_cast<unsigned char>(block.back());
    // Only the last byte is looked at: 16 bytes ending in 3 become 13. Unpadded data must
    // therefore not end in a byte 1 to 7, which VerschluesselnBytes sees to for texts.
    if (v >= 1 && v <= 7)
        block.chop(v);
}

bool Blowfish::UnitTest()
{
    Blowfish bf;
    bf.Key("TESTKEY");
    uint32_t L = 1, R = 2;
    bf.EncryptLong(L, R);
    if (L != 0xDF333FD2u || R != 0x30A71BB4u)
        return false;
    bf.DecryptLong(L, R);
    if (L != 1 || R != 2)
        return false;

    // One group four times (its last byte is no pad count); each cipher group must be what
    // the block function gives for it.
    uint32_t gl = 0x01234567u, gr = 0x89ABCDEFu;
    QByteArray group(8, '\0');
    writeWord(group.data(), gl);
    writeWord(group.data() + 4, gr);
    bf.EncryptLong(gl, gr);
    const QByteArray text = group.repeated(4);
    QByteArray data = text;
    bf.Encrypt(data);
    if (data.size() != 32)
        return false;
    for (int o = 0; o < 32; o += 8)
        if (readWord(data.constData() + o) != gl || readWord(data.constData() + o + 4) != gr)
            return false;
    bf.Decrypt(data);
    if (data != text)
        return false;

    // Keying the same object again also shows that Key leaves nothing of the earlier key behind.
    bf.Key("abcdefghijklmnopqrstuvwxyz");
    data = "BLOWFISH";
    bf.Encrypt(data);
    if (data != QByteArray::fromHex("324ED0FEF413A203"))
        return false;
    bf.Decrypt(data);
    if (data != "BLOWFISH")
        return false;

    bf.Key("Who is John Galt?");
    // Bytes from 0x80 up check that words are read without sign.
    data = QByteArray::fromHex("FEDCBA9876543210");
    bf.Encrypt(data);
    return data == QByteArray::fromHex("CC91732B8022F684");
}
