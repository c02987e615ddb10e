#include "core/CourseFile.h"
#include "core/Helpers.h"
#include "core/Kurs.h"
#include "CoreTestEnv.h"
#include "core/CourseList.h"

using namespace globalsModule;

// Header lines as the course editor writes them: read into the course through the file name
// and the header parser, taken into the course value and written back, byte for byte.
TEST_F(CoreTest, HeaderFieldsReadAndWrittenBackUnchanged)
{
    struct C {
        QString fileName;
        QString header;
        QString written = {}; // when not the header itself
    } table[] = {
        { "102-P1 Mat 3 (Xyz).txt",
            "StS;2;Klasse 10;P1;1;Mathematik 3;Herr Xyz;4;Mo 1/2,Do 1;3;25:25:50;30:70;40:60;"
            "50:50;;Funktionen;4;;HH1" },
        { "S3-P3 Bio (Xy).txt", "Gy;3;Studienstufe;P3;3;Biologie;Frau Xy;3;Di 1-3;0;;;;;;;;;" },
        // The reader trims its fields: the blank after a subject without number and after a
        // day without lessons does not come back.
        { "S3-P3 Bio (Xy).txt", "Gy;3;Studienstufe;P3;3;Biologie ;Frau Xy;3;Di ;0;;;;;;;;;",
            "Gy;3;Studienstufe;P3;3;Biologie;Frau Xy;3;Di;0;;;;;;;;;" },
        { "081-K Deu 2 (Ahm).txt",
            "AGy;1;Klasse 8;K;0;Deutsch 2;Ahm;5;Fr 1-4,Mo 1;2;"
            "40:60;;;;;Lyrik;;;VQR" },
        { "VS2-Krs Kun 1 (Q).txt",
            ";2;Vorstufe;Krs;2;Bildende Kunst 1;;0;Mi 1;;1:1;1:1;2:1;"
            "50:50;;;2/2;1;" },
        // Field 10 empty (another writer) stays empty rather than becoming "0".
        { "S1-P1 Phy 1 (Q).txt", "Gy;1;Studienstufe;P1;1;Physik 1;Q;4;Do 1/2;;;;;;;;;;" },
    };
    for (const C& c : table) {
        Kurs k = Kurs::leer();
        CourseList::leseDateiname(k, c.fileName);
        CourseList::leseKopf(k, c.header);
        k.KopfzeileGelesen = c.header;
        EXPECT_EQ(k.kopfzeile().text(), c.written.isEmpty() ? c.header : c.written) << c.header;
    }
}

TEST_F(CoreTest, HeaderLineFieldsByName)
{
    const Kopfzeile k = Kopfzeile::lies(" Gy ;3;x;P1;1;Bio 2;Q;4;Mo 1;7;a;b;c;d;e;f;g;5;SCH;z");
    EXPECT_EQ(k.anzahl(), 20);
    EXPECT_EQ(k[KopfFeld::Schulform], "Gy");
    EXPECT_EQ(k[KopfFeld::Klausuren], "7");
    EXPECT_EQ(k[KopfFeld::WostSum], "g");
    EXPECT_EQ(k[KopfFeld::Berechnung], "5");
    EXPECT_EQ(k[KopfFeld::Schulkurz], "SCH");
    // Written: exactly 19 fields; a ";" or line end typed into a field cannot add one.
    Kopfzeile w;
    w[KopfFeld::Thema] = "a;b\nc";
    EXPECT_EQ(w.text(), QString(";;;;;;;;;;;;;;;a b c;;;"));
    EXPECT_EQ(w.text().count(u';'), 18);
}

// A course typed in (no header read) writes its number of written tests; one read keeps the
// field as the file had it.
TEST_F(CoreTest, WrittenTestsFieldOfACourseTypedIn)
{
    Kurs k;
    k.KlausAnz = 3;
    EXPECT_EQ(k.kopfzeile()[KopfFeld::Klausuren], "3");
    k.KopfzeileGelesen = "Gy;1;;;;;;;;2;";
    EXPECT_EQ(k.kopfzeile()[KopfFeld::Klausuren], "2");
}

TEST_F(CoreTest, CourseValueCopiesTheProgramWideCourse)
{
    {
        Kurs k = Kurs::fromGlobals();
        CourseList::leseDateiname(k, "102-P1 Mat 3 (Xyz).txt");
        CourseList::leseKopf(k, "StS;2;Klasse 10;P1;1;Mathematik 3;Herr Xyz;4;Mo 1/2;3;25:75;;40:60;;;T;4;1;HH");
        k.toGlobals();
    }
    SchDat[1][1] = "Meier, Anna";
    SchDat[1][30] = "z";
    KGroesse = 1;
    ListeUnvollstaendig = true;
    const Kurs saved = Kurs::fromGlobals();

    // Another window loads another course; the copy puts the first one back whole.
    Kurs::leer().toGlobals();
    KursNam = "Anders";
    KGroesse = 5;
    saved.toGlobals();
    EXPECT_EQ(KursNam, "Mathematik 3");
    EXPECT_EQ(Fachnam, "Mathematik");
    EXPECT_EQ(Lehrerkurz, "Xyz");
    EXPECT_EQ(StufeKurz, "10");
    EXPECT_TRUE(SEKI);
    EXPECT_EQ(GewKlaus1, "25:75");
    EXPECT_EQ(ArtBerechn, 1);
    EXPECT_EQ(schulekurz, "HH");
    EXPECT_EQ(KGroesse, 1);
    EXPECT_EQ(SchDat[1][1], "Meier, Anna");
    EXPECT_EQ(SchDat[1][30], "z");
    EXPECT_TRUE(ListeUnvollstaendig);
    EXPECT_EQ(SchDat.size(), SchDatRows);
}

// The class field's one split: the printouts' tutor of a field without "(" is the whole field;
// the class and tutor parts themselves are empty of a tutor then.
TEST_F(CoreTest, ClassFieldSplit)
{
    struct C {
        QString field, klasse, tutor, holeTutor;
        bool mitTutor;
    } table[] = {
        { " 7b (Xyz) ", "7b ", "Xyz", "Xyz", true },
        { "7b", "7b", "", "7b", false },
        { " 7b ", "7b", "", "7b", false },
        { "7b (Xy", "7b ", "Xy", "Xy", true },
        { "", "", "", "", false },
    };
    for (const C& c : table) {
        const KlassenFeld k = teileKlassenfeld(c.field);
        EXPECT_EQ(k.klasse, c.klasse) << c.field;
        EXPECT_EQ(k.tutor, c.tutor) << c.field;
        EXPECT_EQ(k.mitTutor, c.mitTutor) << c.field;
        EXPECT_EQ(HoleKlasse(c.field), c.klasse) << c.field;
        EXPECT_EQ(HoleTutor(c.field), c.holeTutor) << c.field;
    }
    EXPECT_EQ(klassenfeld("7b", "Xyz"), "7b (Xyz)");
    EXPECT_EQ(klassenfeld("7b", ""), "7b");
}

TEST_F(CoreTest, PhotoKeyTrimmedAlike)
{
    EXPECT_EQ(BildSchluessel(" Müller ", " Annabell"), "MüllerAnn");
    EXPECT_EQ(BildSchluessel("Müller , Annabell"), "MüllerAnn");
    EXPECT_EQ(BildSchluessel(" Müller"), "Müller");
    EXPECT_EQ(BildSchluessel("a/b", "Jo"), BildSchluessel("a/b, Jo"));
    EXPECT_EQ(BildSchluessel("van der Berg, Jo"), "van der BergJo");
    EXPECT_EQ(BildSchluessel("../x, Ab/c"), "..xAb");
}

TEST_F(CoreTest, TimetableText)
{
    EXPECT_EQ(stundenplanText("Mo", "Do", 2, 1), "Mo 1/2,Do 1");
    EXPECT_EQ(stundenplanText("Fr", "", 4, 3), "Fr 1-4");
    EXPECT_EQ(stundenplanText("Di", "Mi", 0, 5), "Di ,Mi 1-5");
    EXPECT_EQ(stundenplanText("Di", "Mi", -1, 7), "Di ,Mi 1-7");
}

// Timetable texts as the course editor writes them, as older lists and hand edits hold them,
// and odd ones: every reader of a timetable gets the same days and lessons.
TEST(Stundenplan, ReadBack)
{
    const struct {
        const char* text;
        const char *tag1, *tag2;
        int stunden1, stunden2, eintraege;
    } cases[] = {
        {"", "", "", 0, 0, 0},
        {" , ,", "", "", 0, 0, 0},
        {"Di 1-4", "Di", "", 4, 0, 1},
        {"Mo 1/2,Do 1", "Mo", "Do", 2, 1, 2},
        {"Do 1-3,Di 1", "Do", "Di", 3, 1, 2},
        {"Mi 3-5", "Mi", "", 3, 0, 1},
        {"Mo 3/4", "Mo", "", 2, 0, 1},
        {"Mo 1/2/3", "Mo", "", 2, 0, 1},
        {"Mo 5/6-9", "Mo", "", 2, 0, 1}, // "/" goes before "-"
        {"Mo 2", "Mo", "", 1, 0, 1},
        {"Mo 1.5", "Mo", "", 1, 0, 1},
        {"Fr ,Mo ", "Fr", "Mo", 0, 0, 2}, // a day written without lessons holds none
        {"Mo", "Mo", "", 0, 0, 1},
        {"Mo 3-1,Mi", "Mo", "Mi", -1, 0, 2},
        {"Mo 2-", "Mo", "", -1, 0, 1},
        {"Mo 1-3 Std.", "Mo", "", 3, 0, 1},
        {"Mo 2.7-4.2", "Mo", "", 3, 0, 1}, // each number cut toward zero
        {"Mo1-3", "Mo", "", 4, 0, 1}, // nothing between position 4 and the "-": 0
        {"M-3", "M-", "", 4, 0, 1}, // the "-" among the first three characters
        {"Mo -3", "Mo", "", 4, 0, 1},
        {"Mo 1-99999999999", "Mo", "", 2147483647, 0, 1},
        {"Mo 99999999999-1", "Mo", "", -2147483645, 0, 1},
        {" Do 1 , , Mo 5/6 ,Fr 1", "Do", "Mo", 1, 2, 3},
        {",Mi 1-3", "Mi", "", 3, 0, 1},
        {",Fr 1,Mo 1-2", "Fr", "Mo", 1, 2, 2},
        {"Mo 1,Di 1,Mi 1", "Mo", "Di", 1, 1, 3},
        {"Mo 1,,,,Di 1/2", "Mo", "Di", 1, 2, 2}, // the fifth field still counts
        {"Mo 1,,,,,Di 1/2", "Mo", "", 1, 0, 1}, // a sixth does not
        {",,,,,Mo 1", "", "", 0, 0, 0},
        {"Mo 1,", "Mo", "", 1, 0, 1},
        {"M", "M", "", 0, 0, 1},
        {"Sa 1,So 1-2", "Sa", "So", 1, 2, 2},
        {"Mö\t1/2", "Mö", "", 2, 0, 1},
        {"\tDi 1-3\t", "Di", "", 3, 0, 1},
    };
    for (const auto& c : cases) {
        const Stundenplan s = leseStundenplan(QString::fromUtf8(c.text));
        EXPECT_EQ(s.tag1, QString::fromUtf8(c.tag1)) << c.text;
        EXPECT_EQ(s.tag2, QString::fromUtf8(c.tag2)) << c.text;
        EXPECT_EQ(s.stunden1, c.stunden1) << c.text;
        EXPECT_EQ(s.stunden2, c.stunden2) << c.text;
        EXPECT_EQ(s.eintraege, c.eintraege) << c.text;
    }
}

// What a timetable holds beside the two days the forms show: every entry, as written.
TEST(Stundenplan, TheRestIsEveryEntryBesideTheTwoDaysRead)
{
    const struct {
        const char* text;
        QStringList rest;
    } cases[] = {
        {"", {}},
        {"Mo 1/2,Do 1", {}},
        {"Mo 1/2,Do 1,Fr 3", {"Fr 3"}},
        {"Mo 1-2,Mi 3,Fr 4,Di 5", {"Fr 4", "Di 5"}},
        {"Mo 3/4, ,Do 1,Fr 3", {"Fr 3"}}, // a blank entry is none
        {" Do 1 , , Mo 5/6 ,Fr 1", {"Fr 1"}},
        {"Mo 1,,,,Di 1/2,Fr 2", {"Fr 2"}},
        {"Mo 1,,,,,Di 1/2", {"Di 1/2"}}, // beyond the fifth field: not read as a day, kept
        {",,,,,Mo 1", {"Mo 1"}},
        {"Mo 1,Di 1,Mi 1, Do 2 ", {"Mi 1", " Do 2 "}}, // as written
    };
    for (const auto& c : cases) {
        EXPECT_EQ(stundenplanRest(QString::fromUtf8(c.text)), c.rest) << c.text;
        // the days read and the rest together are every entry of the text
        const Stundenplan s = leseStundenplan(QString::fromUtf8(c.text));
        int entries = 0;
        for (const QString& t : QString::fromUtf8(c.text).split(u','))
            entries += t.trimmed().isEmpty() ? 0 : 1;
        EXPECT_EQ(std::min(s.eintraege, 2) + int(c.rest.size()), entries) << c.text;
    }
}

// What the course editor writes reads back as the days and lessons it was built from.
TEST(Stundenplan, WrittenTextReadsBack)
{
    for (int l1 = 0; l1 <= 5; ++l1)
        for (int l2 = 0; l2 <= 5; ++l2) {
            const Stundenplan s = leseStundenplan(stundenplanText("Mo", "Do", l1, l2));
            const auto back = [](int l) { return l; }; // five lessons and more too
            EXPECT_EQ(s.tag1, "Mo");
            EXPECT_EQ(s.tag2, "Do");
            EXPECT_EQ(s.stunden1, back(l1)) << l1;
            EXPECT_EQ(s.stunden2, back(l2)) << l2;
        }
}

TEST_F(CoreTest, MoreThanFortyStudents)
{
    Kurs k;
    k.SchDat = QVector<QStringList>(SchDatRows, QStringList(SchDatCols));
    k.KGroesse = 45;
    for (int i = 1; i <= 40; ++i)
        k.SchDat[i][1] = QString("S%1, A").arg(i);
    EXPECT_FALSE(k.zuVieleSchueler()) << "empty lines beyond the fortieth hold nobody";
    k.SchDat[44][1] = "Spaet, Jo";
    EXPECT_TRUE(k.zuVieleSchueler());
    k.KGroesse = 43;
    EXPECT_FALSE(k.zuVieleSchueler()) << "rows beyond the count are no students";
    EXPECT_TRUE(Kurs::zuVieleSchuelerText().contains("mehr als 40 Schüler"));
}

// A course whose file name gives no stage takes the stage header field 3 names, in the short
// form (a code followed by the semester) or the long one; any other field names none.
TEST_F(CoreTest, TheStageHeaderFieldThreeNames)
{
    const struct {
        const char* field;
        const char* code; // "" for none
        const char* name;
    } cases[] = {
        { "VS1", "VS", "Vorstufe" }, { "vj2", "VJ", "Vorbereitungsjahr" }, { "s1", "S", "Studienstufe" }, { "O1", "O", "Orientierungsphase" }, { "S3", "S", "Studienstufe" },
        { "091", "09", "Klasse 9" }, { " 101 ", "10", "Klasse 10" }, { "Vorstufe", "VS", "Vorstufe" },
        { "studienstufe", "S", "Studienstufe" }, { "Vorbereitungsjahr", "VJ", "Vorbereitungsjahr" },
        { "Klasse 7", "07", "Klasse 7" }, { "klasse 9", "09", "Klasse 9" }, { "Klasse 10", "10", "Klasse 10" },
        { "1", "", "" }, { "", "", "" }, { "VS", "", "" }, { "XY1", "", "" }, { "041", "", "" },
        { "111", "", "" }, { "09", "", "" }, { "Klasse +8", "", "" }, { "Klasse 08", "", "" },
        { "Klasse 8a", "", "" }, { "Klasse 1e1", "", "" }, { "Klasse 8,0", "", "" }, { "Klasse", "", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        Kurs k = Kurs::leer();
        k.sem = 2;
        k.KopfzeileGelesen = QStringLiteral("Gy;2;%1;K;0;Mathematik 1;Herr Xy").arg(QLatin1String(c.field));
        EXPECT_EQ(k.stufenCode(), QLatin1String(c.code));
        EXPECT_EQ(k.stufenName(), QLatin1String(c.name));
        // a list saved keeps a long form as read and writes a short one with its semester
        const bool lang = QString::fromLatin1(c.field).compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0;
        if (*c.code != 0) {
            EXPECT_EQ(k.stufeFeld(2), lang ? QString::fromLatin1(c.field) : QString::fromLatin1(c.code) + u'2');
        }
        // a course whose file name gives another stage writes its own
        k.StufeKurz = QStringLiteral("08");
        EXPECT_EQ(k.stufenCode(), "08");
        if (*c.code != 0) {
            EXPECT_EQ(k.stufeFeld(2), "082");
        }
    }
}
