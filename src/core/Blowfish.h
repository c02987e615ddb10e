#pragma once
// Blowfish block cipher (ECB, big-endian words) with the list files' pad rule.
#include <QByteArray>
#include <array>
#include <cstdint>

namespace BlowfishHelper {
extern std::array<uint32_t, 18> ORIG_P;
extern std::array<std::array<uint32_t, 256>, 4> ORIG_S;
extern bool isBlowfishInitialized; // true once both tables hold their values
extern bool& BlowfishInitialized;  // the same flag
void InitializeIfNeeded();
} // namespace BlowfishHelper

class Blowfish {
public:
    Blowfish();
    // Runs the key schedule afresh; an empty key is refused (throws std::invalid_argument).
    void Key(const QByteArray& key);
    // Pads when needed and enciphers in place.
    void Encrypt(QByteArray& block) const;
    // Deciphers in place and removes pad bytes; throws std::invalid_argument when the size is
    // not a multiple of 8.
    void Decrypt(QByteArray& block) const;
    void EncryptLong(uint32_t& L, uint32_t& R) const;
    void DecryptLong(uint32_t& L, uint32_t& R) const;
    // Known-answer self-test.
    static bool UnitTest();

    std::array<uint32_t, 18> P{};
    std::array<std::array<uint32_t, 256>, 4> S{};

private:
    uint32_t F(uint32_t x) const
    {
        return ((S[0][x >> 24] + S[1][(x >> 16) & 0xff]) ^ S[2][(x >> 8) & 0xff]) + S[3][x & 0xff];
    }
};
