// The list and text readers fed 1 to 10 MB of their own kind of file: a saved input of the
// reader's fuzz target with its header lines kept once and the rest repeated to that size,
// read the way the program reads it (from the file where the program reads a file). The time
// per megabyte stays flat when a reader takes linear time.
#include "FuzzHarness.h"

#include "competencies/Raster.h"
#include "competencies/Stufen.h"
#include "core/ExamList.h"
#include "core/HalfYearList.h"
#include "core/globalsModule.h"
#include "absences/OtherDaysFile.h"
#include "exams/AbiturList.h"
#include "exams/AbiturTasks.h"
#include "exams/NotenPrufungenSEKI.h"
#include "halfyear/NotenHalbjahr.h"
#include "platform/Encodings.h"
#include "platform/FileIO.h"
#include "update/PagedTextView.h"
#include "update/AutoUpdate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

// A missing seed ends the whole program. Going on with empty bytes would let grown() build a file
// of bare line ends, and the reader's time would look like a real result.
QByteArray seed(const char* name)
{
    QFile f(QStringLiteral(ZEL_BENCH_CORPUS "/") + QString::fromLatin1(name));
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "no seed %s\n", name);
        std::abort();
    }
    return f.readAll();
}

// The seed's first headerLines lines once, then its other lines repeated to megabytes MiB
// (whole lines), then the tail.
QByteArray grown(const QByteArray& s, int headerLines, qsizetype megabytes,
                 const QByteArray& tail = {})
{
    // cut ends up just behind the last header line. For "a\nb\nc" and one header line it is 2, so
    // the head is "a\n" and the body "b\nc". A seed with too few lines becomes all head.
    qsizetype cut = 0;
    for (int i = 0; i < headerLines && cut < s.size(); ++i) {
        const qsizetype nl = s.indexOf('\n', cut);
        cut = nl < 0 ? s.size() : nl + 1;
    }
    const QByteArray head = s.left(cut);
    QByteArray body = s.mid(cut);
    // Without the closing line end, the last line of one copy would run into the first line of the
    // next. It also makes an empty body one byte long, so the loop below always comes to an end.
    if (!body.endsWith('\n'))
        body += '\n';
    const qsizetype size = megabytes * 1024 * 1024;
    QByteArray out;
    // The result may pass the wanted size by less than one body, because the body is only added
    // whole; the reserve covers that.
    out.reserve(size + body.size() + tail.size());
    out += head;
    while (out.size() + tail.size() < size)
        out += body;
    out += tail;
    return out;
}

using Read = std::function<void()>;
// Makes the input of the given size ready (a file written, a window opened) and returns the
// reading to time.
using Prepare = std::function<Read(qsizetype megabytes)>;

// prepare runs before the timed loop, so making the input costs nothing in the result. bytes() may
// be asked only after it, because prepare is what fills the input whose size is reported.
void run(benchmark::State& st, const Prepare& prepare, const std::function<qsizetype()>& bytes)
{
    fuzz::begin();
    const Read read = prepare(st.range(0));
    for (auto _ : st)
        read();
    // The true size is used, not the requested one, as grown() can overshoot. 2 MB read in 30 ms
    // gives 0.03 / 0.002 = 15 ms per MB.
    const double mb = double(bytes()) / (1024.0 * 1024.0);
    st.counters["MB"] = mb;
    st.counters["ms_per_MB"] = benchmark::Counter(
        mb / 1000.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Input kept here so its size can be reported after the run.
QByteArray g_input;

// g_input must be filled before this call. Some cases share a file name, such as exam_list and
// exam_window, so each writes its own input again before reading.
QString written(const QString& name)
{
    const QString path = fuzz::file(name);
    fuzz::writeFile(path, g_input);
    return path;
}

void reg(const char* name, const Prepare& p)
{
    // The lambda holds p by value because it runs long after reg() has returned. One fixed
    // iteration keeps the library from repeating a slow read, and from preparing the input again,
    // while it looks for a suitable count.
    benchmark::RegisterBenchmark(name, [p](benchmark::State& st) {
        run(st, p, [] { return g_input.size(); });
    })
        ->Arg(1)
        ->Arg(2)
        ->Arg(5)
        ->Arg(10)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

// Only registers the cases: a seed is loaded and grown when its case runs, so a filter on the
// command line also skips that work.
void registerAll()
{
    namespace gm = globalsModule;
    reg("halfyear_list", [](qsizetype mb) -> Read {
        g_input = grown(seed("halfyear_list/seed-valid"), 3, mb);
        return [] {
            HalfYearList::Content c;
            benchmark::DoNotOptimize(HalfYearList::read(g_input, c));
        };
    });
    reg("halfyear_window", [](qsizetype mb) -> Read {
        g_input = grown(seed("halfyear_list/seed-valid"), 3, mb);
        const QString path = written(QStringLiteral("Halbjahr/H-07-K1 Bio1 (Mu).txt"));
        // One window serves all four sizes, so its opening is never timed. It must outlive a
        // close, hence the attribute switched off below: the static pointer would otherwise
        // dangle.
        static NotenHalbjahr* w = nullptr;
        if (!w) {
            w = NotenHalbjahr::instance();
            w->setAttribute(Qt::WA_DeleteOnClose, false);
        }
        return [path] { benchmark::DoNotOptimize(w->Datenlesen(path)); };
    });
    reg("exam_list", [](qsizetype mb) -> Read {
        g_input = grown(seed("exam_list/seed-valid-sts"), 1, mb);
        const QString path = written(QStringLiteral("Pruefungen/Pr-101-Liste.txt"));
        return [path] {
            // A new list for each read, so nothing from an earlier read adds to this one.
            ExamList::List l;
            QString why;
            benchmark::DoNotOptimize(ExamList::read(path, l, &why));
        };
    });
    reg("exam_window", [](qsizetype mb) -> Read {
        g_input = grown(seed("exam_list/seed-valid-sts"), 1, mb);
        const QString path = written(QStringLiteral("Pruefungen/Pr-101-Liste.txt"));
        static NotenPrufungenSEKI* w = nullptr;
        if (!w) {
            gm::PfadPruefnoten.clear(); // the opening stops at its folder message
            w = NotenPrufungenSEKI::instance();
            w->setAttribute(Qt::WA_DeleteOnClose, false);
        }
        return [path] {
            gm::prneu = false;
            benchmark::DoNotOptimize(w->Datenlesen(path));
        };
    });
    reg("abitur_list", [](qsizetype mb) -> Read {
        g_input = grown(seed("abitur_list/seed-valid"), 1, mb);
        const QString path = written(QStringLiteral("Abitur/schrAbi-Bio.txt"));
        return [path] {
            AbiturListe l;
            bool enc = false;
            QString why;
            benchmark::DoNotOptimize(AbiturListe::lies(path, l, &enc, &why));
        };
    });
    reg("abitur_tasks", [](qsizetype mb) -> Read {
        g_input = grown(seed("abitur_tasks/seed-valid"), 0, mb);
        // The reader gets a folder and a year instead of a path, so the file must carry the name
        // dateiName() gives for the same 2025 that is passed to lies() below.
        const QString folder = QFileInfo(written(QStringLiteral("Abitur/")
                                                 + AbiturAufgaben::dateiName(2025)))
                                   .absolutePath();
        return [folder] {
            AbiturAufgaben t;
            QString why;
            benchmark::DoNotOptimize(t.lies(folder, 2025, &why));
        };
    });
    reg("komp_grid", [](qsizetype mb) -> Read {
        g_input = grown(seed("komp_grid/seed-fueb"), 6, mb);
        const QString path = written(QStringLiteral("KompetenzenFueb.txt"));
        return [path] {
            bool ok = false;
            // Reading and decoding the file are inside the timed part, together with the parsing.
            const QString text = FileIO::readText(path, QStringLiteral("UTF-8"), &ok);
            KompRaster r;
            benchmark::DoNotOptimize(Raster::lies(r, QStringLiteral("KompetenzenFueb.txt"), text));
        };
    });
    reg("komp_grid_1sec", [](qsizetype mb) -> Read {
        // one section whose competencies repeat: the head and "1.0 ..." once, then one item
        const QByteArray s = seed("komp_grid/seed-fueb");
        QByteArray head;
        for (const QByteArray& l : s.split('\n').mid(0, 7))
            head += l + '\n';
        // The seven head lines stay single and the two item lines repeat. They take 31 bytes, so 1
        // MB holds roughly 33,800 items in one section.
        g_input = grown(head + "1.1 - arbeitet konzentriert\n--\n", 7, mb);
        const QString path = written(QStringLiteral("KompetenzenFueb.txt"));
        return [path] {
            bool ok = false;
            const QString text = FileIO::readText(path, QStringLiteral("UTF-8"), &ok);
            KompRaster r;
            benchmark::DoNotOptimize(Raster::lies(r, QStringLiteral("KompetenzenFueb.txt"), text));
        };
    });
    reg("komp_levels", [](qsizetype mb) -> Read {
        g_input = grown(seed("komp_levels/seed-remarks"), 1, mb);
        const QString path = written(QStringLiteral("Komp/KompFueb MusterAnna.txt"));
        return [path] {
            bool ok = false;
            const Stufen::Stand s = Stufen::parse(FileIO::readText(path, QStringLiteral("UTF-8"), &ok));
            benchmark::DoNotOptimize(s.zusatztext.size());
        };
    });
    reg("otherdays", [](qsizetype mb) -> Read {
        g_input = grown(seed("otherdays_import/seed-utf8").mid(1), 1, mb); // byte 1: the encoding
        return [] {
            const QString enc = QStringLiteral("UTF-8");
            // The check is timed along with decoding and parsing. Since grown() repeats whole
            // lines, no multi-byte character is cut apart.
            if (Encodings::canDecode(g_input, enc))
                benchmark::DoNotOptimize(OtherDaysFile::parse(Encodings::decode(g_input, enc)).size());
        };
    });
    // the list-text reader alone: a German list with names of other languages, in each
    // encoding it reads
    const auto listText = [](const char* name, const char* encoding) {
        // Only the pointer is captured, so encoding must be a string literal or otherwise live
        // until the benchmarks have run.
        reg(name, [encoding](qsizetype mb) -> Read {
            const QString text = QString::fromUtf8(
                "Gy;081;K;Französisch 1;Frau Weiß;1;P\n"
                "Müller, Jörg;8a (Zz)\nLefèvre, Zoé;8a (Zz)\nDvořák, Jiří;8a (Zz)\n"
                "Aufgabe 2;„Maßeinheit“ – Größe…;4\nThema;Übung: où/là;Perché? Più tardi\n"
                "Wałęsa, Łucja;8a\nSzűcs, Anna;8a\nÖztürk, Ülkü;8a\n");
            // Windows-1252 has no ř, for example, so that line drops out there, while UTF-8 keeps
            // all nine. The first line can be written in all four encodings and so stays the
            // header that grown() keeps once.
            QStringList lines; // the lines the encoding can write
            for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts))
                if (Encodings::canEncode(line, QString::fromLatin1(encoding)))
                    lines << line + u'\n';
            const QByteArray list = Encodings::encode(lines.join(QString()), QString::fromLatin1(encoding));
            g_input = grown(list, 1, mb);
            // No encoding is passed: the reader has only the bytes to go by.
            return [] { benchmark::DoNotOptimize(Encodings::decodeList(g_input).text.size()); };
        });
    };
    listText("list_text_1252", "windows-1252");
    listText("list_text_1250", "windows-1250");
    listText("list_text_mac", "macintosh");
    listText("list_text_utf8", "UTF-8");
    reg("update_index", [](qsizetype mb) -> Read {
        g_input = grown(seed("update_index/seed-valid"), 0, mb);
        return [] {
            const QString text = AutoUpdate::replyText(g_input);
            // Each of the five look-ups is given the whole text, so the time holds one replyText()
            // and five searches.
            for (const char* key : {"version13", "name13", "description13", "url13", "url14"})
                benchmark::DoNotOptimize(AutoUpdate::ParseKey(QString::fromLatin1(key), text).size());
        };
    });
    reg("change_log", [](qsizetype mb) -> Read {
        // the seed's head (tables, page set-up) once, then its paragraphs repeated
        const QByteArray s = seed("rtf/seed-valid");
        const qsizetype body = s.indexOf("\\f0\\fs28");
        // The added line end closes the head. The head must hold no other, because grown() below
        // keeps just one line as header.
        QByteArray lines = s.left(body) + '\n';
        // The closing brace is taken off here and given back once as the tail; repeated with the
        // body, it would end the RTF document after the first copy.
        lines += s.mid(body).chopped(s.endsWith("}\n") ? 2 : 1).replace("\\par", "\\par\n");
        g_input = grown(lines, 1, mb, "}");
        static PagedTextView* view = new PagedTextView;
        return [] { benchmark::DoNotOptimize(view->setRTF(g_input).cut); };
    });
}

} // namespace

int main(int argc, char** argv)
{
    fuzz::begin();
    // The library runs only what is registered by then, so this has to come before
    // RunSpecifiedBenchmarks().
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
