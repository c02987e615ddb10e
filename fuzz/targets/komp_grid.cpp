// The competency grid reader (Raster::lies) and the competency sheet drawn from what it read:
// whatever the file holds, the reader keeps one to six levels, the grid kind is one name part
// for the student files, and the sheet draws without failing, on as many pages as it needs.
#include "FuzzHarness.h"

#include "competencies/KompBogen.h"
#include "competencies/Raster.h"
#include "competencies/Stufen.h"
#include "platform/PageSurface.h"
#include "printing/Drucken.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::begin();
    const QString text = fuzz::text(data, size);
    const QStringList lines = text.split(u'\n');

    for (const QString& name : { QStringLiteral("KompetenzIVK.txt"),
             QStringLiteral("KompetenzenFueb.txt"), lines.value(0) }) {
        KompRaster r;
        const int hinweise = Raster::lies(r, name, text);
        fuzz::check(r.SkalaAnz >= 1 && r.SkalaAnz <= Raster::MaxStufen,
            "a grid with no level or more than six");
        fuzz::check((hinweise & ~3) == 0, "an unknown notice");
        for (const QString& f : { Stufen::subjectFolderName(r.KompArt, QStringLiteral("Deu")),
                 Stufen::fileName(r.KompArt, QStringLiteral("MusterAnna.txt")) })
            fuzz::check(!f.contains(u'/') && !f.contains(u'\\') && f != QLatin1String(".."),
                "a level file name that leaves its folder");
        // Reading it again over the first keeps everything in range.
        Raster::lies(r, name, lines.mid(1).join(u'\n'));
        fuzz::check(
            r.SkalaAnz >= 1 && r.SkalaAnz <= Raster::MaxStufen, "a level count out of range");

        KompBogen b;
        b.raster = r;
        b.name = lines.value(1);
        b.klass = lines.value(2);
        b.zusatztext = lines.value(3);
        for (int k = 1; k <= 4; ++k)
            b.stufen[std::size_t(k)] = lines.value(3 + k).left(12);
        b.ausgabe = size % 2 ? QStringLiteral("15.01.2020") : QString();
        b.kurz = size % 3 == 0;
        b.fett = size % 5 == 0;
        b.bildOrdner = fuzz::folder(); // no picture files there
        Drucken::factor = 1;
        RecordingSurface g;
        b.Schuelerkomp(g);
        fuzz::check(
            g.PageCount() >= 1 && g.PageCount() < 200, "a sheet of no page or endless pages");
        fuzz::check(b.raster.KompetenzAnrede == r.KompetenzAnrede, "the sheet changed the grid");
    }
    fuzz::check(fuzz::messages().isEmpty(), "the grid reader showed a message");
    return 0;
}
