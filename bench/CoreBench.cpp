// Enciphering, deciphering and parsing a 40-student course list; OpenSSL's BF-ECB over the
// same bytes in the same run is the yardstick of the cipher.
#include "core/Blowfish.h"
#include "core/Cipher.h"
#include "core/CourseLoad.h"
#include "core/GradeInput.h"
#include "core/globalsModule.h"

#include <openssl/blowfish.h>

#include <QCoreApplication>
#include <QStringList>
#include <benchmark/benchmark.h>

namespace {
// Builds a header line and 40 student rows, each ended by a carriage return. Fields 3 to 30 are
// computed from row and column: row 1, column 3 gives 3 % 15 + 1 = 4. Columns divisible by 4 stay
// empty.
QString courseText()
{
    QStringList lines{QStringLiteral("StS;2;Klasse 10;P1;1;Mathematik 3;Herr Xyz;4;Mo 1/2,Do 1;3;"
                                     "25:25:50;30:70;40:60;50:50;;Funktionen;4;2;HH1")};
    for (int i = 1; i <= 40; ++i) {
        QStringList f{QStringLiteral("Schülername%1, Vorname").arg(i), QStringLiteral("10a (Xyz)")};
        for (int k = 3; k <= 30; ++k)
            f << (k % 4 == 0 ? QString() : QString::number((i * k) % 15 + 1));
        lines << f.join(u';');
    }
    return lines.join(u'\r') + u'\r';
}

const QByteArray& plainBytes()
{
    // Built on the first call and shared afterwards; callers take a copy and change only that.
    static const QByteArray b = [] {
        QByteArray x = courseText().toUtf8();
        // 13 bytes get (8 - 5) % 8 = 3 spaces. The outer % 8 keeps a text of 16 bytes at 16, where
        // a full extra block would otherwise be added.
        x.append(QByteArray(int(8 - x.size() % 8) % 8, ' ')); // whole blocks for both ciphers
        return x;
    }();
    return b;
}

// Both ciphers are keyed from this one constant, so their timings stay comparable. Blowfish takes
// keys from 4 bytes up, so a shorter one would not do.
const QByteArray kKey = "K7pw";

void BM_Encrypt_Ours(benchmark::State& st)
{
    Blowfish bf;
    // The key is set before the loop because the key schedule is timed on its own in
    // BM_KeySchedule_Ours.
    bf.Key(kKey);
    for (auto _ : st) {
        QByteArray d = plainBytes();
        bf.Encrypt(d);
        benchmark::DoNotOptimize(d.data());
    }
    st.SetBytesProcessed(st.iterations() * plainBytes().size());
}

void BM_Encrypt_OpenSSL(benchmark::State& st)
{
    BF_KEY k;
    BF_set_key(&k, int(kKey.size()), reinterpret_cast<const unsigned char*>(kKey.constData()));
    for (auto _ : st) {
        QByteArray d = plainBytes();
        // data() detaches d from the shared plain bytes, so each round enciphers fresh plaintext.
        // The time of that copy counts in the result.
        auto* p = reinterpret_cast<unsigned char*>(d.data());
        for (qsizetype o = 0; o < d.size(); o += 8)
            BF_ecb_encrypt(p + o, p + o, &k, BF_ENCRYPT);
        benchmark::DoNotOptimize(d.data());
    }
    st.SetBytesProcessed(st.iterations() * plainBytes().size());
}

void BM_Decrypt_Ours(benchmark::State& st)
{
    Blowfish bf;
    bf.Key(kKey);
    // The ciphertext is made once, outside the timing; each round then deciphers its own copy of
    // it.
    QByteArray cipher = plainBytes();
    bf.Encrypt(cipher);
    for (auto _ : st) {
        QByteArray d = cipher;
        bf.Decrypt(d);
        benchmark::DoNotOptimize(d.data());
    }
    st.SetBytesProcessed(st.iterations() * cipher.size());
}

void BM_Decrypt_OpenSSL(benchmark::State& st)
{
    BF_KEY k;
    BF_set_key(&k, int(kKey.size()), reinterpret_cast<const unsigned char*>(kKey.constData()));
    QByteArray cipher = plainBytes();
    // The non-const data() gives cipher its own buffer, so the bytes held by plainBytes() stay
    // plain for the other benchmarks.
    for (qsizetype o = 0; o < cipher.size(); o += 8)
        BF_ecb_encrypt(reinterpret_cast<unsigned char*>(cipher.data() + o),
                       reinterpret_cast<unsigned char*>(cipher.data() + o), &k, BF_ENCRYPT);
    for (auto _ : st) {
        QByteArray d = cipher;
        auto* p = reinterpret_cast<unsigned char*>(d.data());
        for (qsizetype o = 0; o < d.size(); o += 8)
            BF_ecb_encrypt(p + o, p + o, &k, BF_DECRYPT);
        benchmark::DoNotOptimize(d.data());
    }
    st.SetBytesProcessed(st.iterations() * cipher.size());
}

void BM_KeySchedule_Ours(benchmark::State& st)
{
    Blowfish bf;
    for (auto _ : st) {
        bf.Key(kKey);
        benchmark::DoNotOptimize(bf.P.data());
    }
}

void BM_KeySchedule_OpenSSL(benchmark::State& st)
{
    BF_KEY k;
    for (auto _ : st) {
        BF_set_key(&k, int(kKey.size()), reinterpret_cast<const unsigned char*>(kKey.constData()));
        benchmark::DoNotOptimize(&k);
    }
}

// What a save and a load of an enciphered list cost in all: key, cipher, UTF-8, clean-up.
void BM_ListFile_EncipherAndDecipher(benchmark::State& st)
{
    const QString text = courseText();
    for (auto _ : st) {
        const QByteArray c = globalsModule::VerschluesselnBytes(text);
        bool ok = false;
        benchmark::DoNotOptimize(globalsModule::EntschluesselnBytes(c, &ok));
    }
}

void BM_ParseCourseList(benchmark::State& st)
{
    // courseText() ends its lines with a carriage return, while the parser is handed line feeds;
    // the exchange is done before the timing.
    const QString text = courseText().replace(u'\r', u'\n');
    for (auto _ : st) {
        globalsModule::LeseKurslisteText(text, QStringLiteral("102-P1 Mat 3 (Xyz).txt"));
        benchmark::DoNotOptimize(globalsModule::KGroesse);
    }
}
} // namespace

// The grade input's clean-up on 1 MB and 10 MB of typed text (runs of doubled characters).
void BM_GradeInput(benchmark::State& st)
{
    // An argument of 1 gives 524,288 characters, since QString stores UTF-16.
    const qsizetype chars = st.range(0) * 1024 * 1024 / 2; // two bytes a character
    QString typed;
    typed.reserve(chars);
    // The piece has 12 characters, so 1 MB takes 43,691 of them, 524,292 characters, and
    // truncate() cuts the last 4.
    while (typed.size() < chars)
        typed += QStringLiteral("22++--EEgg33");
    typed.truncate(chars);
    const CourseMode mode; // a levelled entry takes its level letter in any course
    for (auto _ : st) {
        benchmark::DoNotOptimize(ZensurenDat::korrekteZensurSEKI1(typed, true, mode));
        benchmark::DoNotOptimize(ZensurenDat::korrekteZensurVJ(typed));
    }
    // The library divides the time by iterations times this value. With 10 MB and 50 ms a round
    // that is 0.05 / 0.01 = 5 ms per MB, for both clean-ups together.
    st.counters["ms_per_MB"] = benchmark::Counter(double(st.range(0)) / 1000.0,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GradeInput)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_Encrypt_Ours);
BENCHMARK(BM_Encrypt_OpenSSL);
BENCHMARK(BM_Decrypt_Ours);
BENCHMARK(BM_Decrypt_OpenSSL);
BENCHMARK(BM_KeySchedule_Ours);
BENCHMARK(BM_KeySchedule_OpenSSL);
BENCHMARK(BM_ListFile_EncipherAndDecipher);
BENCHMARK(BM_ParseCourseList);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
