// One file reader fed 1 MB and 10 MB of its own kind of file: a saved input of its fuzz target
// repeated to that size and run through the target (the reader with its checks). The time per
// megabyte stays flat when the reader takes linear time.
#include <QByteArray>
#include <QFile>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

QByteArray input(qsizetype megabytes)
{
    QFile f(QStringLiteral(ZEL_BENCH_SEED));
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "no seed %s\n", ZEL_BENCH_SEED);
        std::abort();
    }
    const QByteArray seed = f.readAll();
    const qsizetype size = megabytes * 1024 * 1024;
    QByteArray out;
    out.reserve(size + seed.size());
    while (out.size() < size)
        out += seed.isEmpty() ? QByteArray(" ") : seed;
    out.truncate(size);
    return out;
}

void BM_Reader(benchmark::State& st)
{
    const QByteArray data = input(st.range(0));
    for (auto _ : st)
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(data.constData()),
                               size_t(data.size()));
    st.SetBytesProcessed(st.iterations() * data.size());
    st.counters["ms_per_MB"] = benchmark::Counter(
        double(st.range(0)) / 1000.0, benchmark::Counter::kIsIterationInvariantRate
            | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_Reader)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_MAIN();
