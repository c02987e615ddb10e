// The lines of an imported list assigned to rows by name: namesakes get no row.
#include "core/Namesakes.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

TEST(Namesakes, TwoPupilsOfOneNameGetNoRow)
{
    // Both lists describe the same rows, index for index: rows holds the lower-case names to
    // compare, shown the spelling that is reported, with (2) for the second Berg, Jan.
    const QStringList rows = { "adam, eva", "berg, jan", "berg, jan", "cem, ali" };
    const QStringList shown = { "Adam, Eva", "Berg, Jan", "Berg, Jan (2)", "Cem, Ali" };
    struct Case {
        const char* name;
        QStringList lines;
        QVector<int> zeile;
        QStringList imKurs, inListe;
        bool getroffen;
    };
    // zeile has one entry per imported line: a row index counted from 0, or -1. Berg, Jan fits
    // rows 1 and 2, so his line gets -1 and imKurs names him once; a name on two lines goes to
    // inListe instead.
    const Case cases[] = {
        { "one line each, letter case ignored, a blank line names nobody",
          { "Adam, Eva", "", "CEM, ALI" }, { 0, -1, 3 }, {}, {}, true },
        { "two lines of one name", { "Adam, Eva", "adam, eva", "Cem, Ali" }, { -1, -1, 3 }, {},
          { "Adam, Eva" }, true },
        { "two rows of one name", { "Berg, Jan", "Cem, Ali" }, { -1, 3 }, { "Berg, Jan" }, {}, true },
        { "nobody of the course", { "Dorn, Ute" }, { -1 }, {}, {}, false },
    };
    for (const Case& c : cases) {
        const Namensgleich::Zuordnung z = Namensgleich::zuordnen(rows, c.lines, shown);
        EXPECT_EQ(z.zeile, c.zeile) << c.name;
        EXPECT_EQ(z.imKurs, c.imKurs) << c.name;
        EXPECT_EQ(z.inListe, c.inListe) << c.name;
        EXPECT_EQ(z.getroffen, c.getroffen) << c.name;
    }
}
