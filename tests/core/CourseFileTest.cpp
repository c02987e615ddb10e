/*
 * Tests how a course is read from a list: its file name, its header line and its student lines.
 * leseDateiname runs first and gives stage, kind, subject and teacher; leseKopf then adds the
 * header fields, and some of its rules depend on the stage already found; leseSchueler fills the
 * table rows. Other tests cover zerlege, which splits a line into fields, the clearing of a course
 * before a load, and the start values of the globals. Several of these functions may look at
 * global lists, so tests reset the globals to keep results apart.
 */
#include "CoreTestEnv.h"
#include "core/CourseFile.h"
#include "core/CourseList.h"
#include "core/Kurs.h"

using namespace globalsModule;

// Gives the header first and then one line per student, so the line index equals the student's
// number. Field k of student i reads "i.k", except that each third field is empty. Field 30 is one
// of these, so every student line ends in a semicolon.
QStringList sampleCourseLines(int students)
{
    // Nineteen fields; the fifteenth is left empty, and the header test expects an empty GewPrfg
    // from it.
    QStringList lines{QStringLiteral("StS;2;Klasse 10;P1;1;Mathematik 3;Herr Xyz;4;Mo 1/2,Do 1;3;"
                                     "25:25:50;30:70;40:60;50:50;;Funktionen;4;2;HH1")};
    for (int i = 1; i <= students; ++i) {
        QStringList f;
        f << QStringLiteral("Name%1, Vorname").arg(i) << QStringLiteral("10a (Xyz)");
        for (int k = 3; k <= 30; ++k)
            f << (k % 3 == 0 ? QString() : QStringLiteral("%1.%2").arg(i).arg(k));
        lines << f.join(u';');
    }
    return lines;
}

TEST(Zerlege, SplitsTrimsAndCaps)
{
    // Fields go into the array from element 1 on. With size 6 the upper bound is 5 and four fields
    // are taken, so the fifth element is not touched.
    struct C {
        QString line;
        int size;     // field array size (upper bound + 1)
        int count;    // expected count
        QStringList f; // expected elements 1..
    } table[] = {
        { "a;b;c", 10, 3, { "a", "b", "c" } }, { " a ; b ;c ", 10, 3, { "a", "b", "c" } },
        { "a;b;", 10, 2, { "a", "b", "" } }, { "a", 10, 1, { "a" } },
        { "", 10, 0, { "" } }, // one empty field, not counted
        { "a;b;c;d;e;f;g", 6, 4, { "a", "b", "c", "d" } }, // upper bound 5 takes 4
        { "a;;c", 10, 3, { "a", "", "c" } },
        { ";", 10, 1, { "", "" } }, // empty last field written, not counted
    };
    for (const C& c : table) {
        // The filler shows which elements were written. For "a;b;" the count is 2, yet element 3
        // is overwritten with an empty text.
        QStringList fields(c.size, QStringLiteral("old"));
        int count = -1;
        zerlege(c.line, ";", fields, count);
        EXPECT_EQ(count, c.count) << c.line;
        EXPECT_EQ(fields[0], "old") << "element 0 is never written";
        for (int i = 0; i < c.f.size(); ++i)
            EXPECT_EQ(fields[i + 1], c.f[i]) << c.line << " field " << i + 1;
        for (int i = int(c.f.size()) + 1; i < c.size; ++i)
            EXPECT_EQ(fields[i], "old") << c.line << " keeps element " << i;
    }
    // An array of one element has no room for a field: the count is set to 0 and nothing is
    // written. The counter here is a qint64, so zerlege has to take that type as well as int.
    QStringList tiny(1);
    qint64 n = 7;
    zerlege("a;b", ";", tiny, n);
    EXPECT_EQ(n, 0);
}

TEST(CourseListName, NameParts)
{
    // The course number is the raw text between subject and bracket, blanks included: " 3 " with a
    // teacher, " 3" without one, a single blank if there is no number.
    struct C {
        QString name;
        QString stufeKurz, stufe, kua, fachkurz, kursnr, lehrer;
        // P1 and k1 give 1, K2 gives 2, P3 gives 3, and both K1-2 and K1/2 give 3. WP1 gives 0 in
        // spite of its digit, as does a plain K, while Krs and Pro give 2 in these rows.
        int niveau;
        bool seki, vorstuf, voja;
    } table[] = {
        {"102-P1 Mat 3 (Xyz).txt", "10", "Klasse 10", "P1", "Mat", " 3 ", "Xyz", 1, true, false, false},
        {"051-K Deu (Abc).bin", "05", "Klasse 5", "K", "Deu", " ", "Abc", 0, true, false, false},
        {"VJ1-K2 Eng 1 (Q).txt", "VJ", "Vorbereitungsjahr", "K2", "Eng", " 1 ", "Q", 2, false, true, true},
        {"VS2-Krs Bio 2 (Q).txt", "VS", "Vorstufe", "Krs", "Bio", " 2 ", "Q", 2, false, true, false},
        {"O1-Pro Kun 1 (Q).txt", "O", "Orientierungsphase", "Pro", "Kun", " 1 ", "Q", 2, false, true, false},
        {"S3-P3 Phy 1 (Q).txt", "S", "Studienstufe", "P3", "Phy", " 1 ", "Q", 3, false, false, false},
        {"082-K1-2 Mat 1 (Q).txt", "08", "Klasse 8", "K1-2", "Mat", " 1 ", "Q", 3, true, false, false},
        {"082-K1/2 Mat 1 (Q).txt", "08", "Klasse 8", "K1/2", "Mat", " 1 ", "Q", 3, true, false, false},
        {"082-WP1 Inf 1 (Q).txt", "08", "Klasse 8", "WP1", "Inf", " 1 ", "Q", 0, true, false, false},
        {"082-k1 Mat 1 (Q).txt", "08", "Klasse 8", "k1", "Mat", " 1 ", "Q", 1, true, false, false},
        {"102-P1 Mat 3.txt", "10", "Klasse 10", "P1", "Mat", " 3", "", 1, true, false, false},
        {"Liste.txt", "", "", "", "", "", "", 0, false, false, false},
        // a first word without "-" is the stage, with or without the half-year digit, no kind
        {"07 Mat 2 (Xy).txt", "07", "Klasse 7", "", "Mat", " 2 ", "Xy", 0, true, false, false},
        {"071 Mat 2 (Xy).txt", "07", "Klasse 7", "", "Mat", " 2 ", "Xy", 0, true, false, false},
        {"vs Bio (Q).txt", "vs", "Vorstufe", "", "Bio", " ", "Q", 0, false, true, false},
        {"071-K Mat (Xy-Z).txt", "07", "Klasse 7", "K", "Mat", " ", "Xy-Z", 0, true, false, false},
        {"Mat 7b (Xy).txt", "", "", "", "7b ", "", "Xy", 0, false, false, false},
    };
    for (const C& c : table) {
        // Each row starts from fresh globals and an empty course, so a field left over from the
        // row before cannot pass for a result.
        resetAllForTests();
        Kurs k = Kurs::leer();
        CourseList::leseDateiname(k, c.name);
        EXPECT_EQ(k.StufeKurz, c.stufeKurz) << c.name;
        EXPECT_EQ(k.stufe, c.stufe) << c.name;
        EXPECT_EQ(k.KuA, c.kua) << c.name;
        EXPECT_EQ(k.Fachkurz, c.fachkurz) << c.name;
        EXPECT_EQ(k.KursNr, c.kursnr) << c.name;
        EXPECT_EQ(k.Lehrerkurz, c.lehrer) << c.name;
        EXPECT_EQ(k.KursNiveau, c.niveau) << c.name;
        EXPECT_EQ(k.SEKI, c.seki) << c.name;
        EXPECT_EQ(k.vorstuf, c.vorstuf) << c.name;
        EXPECT_EQ(k.VoJa, c.voja) << c.name;
        // The digit after the stage, such as the 2 in "102", is not taken as half-year here; Hj
        // stays 1 until the header is read.
        EXPECT_EQ(k.Hj, 1) << c.name;
        // Whether the course has an examination is likewise open after the name alone; leseKopf
        // settles it.
        EXPECT_FALSE(k.pruefung);
    }
}

// The list search and the list browser send a list to the window of the kind its name gives,
// the kind whose stage its load reads.
TEST(CourseListName, TheStageTheNameGivesIsTheKindOfList)
{
    using A = CourseList::Art;
    // Before a "-" the last character is dropped as the half-year digit: "071-" gives "07", and
    // "Bew-" gives "Be". Without a "-" the first word counts only if it is a known stage, so "9a"
    // gives nothing. The stage keeps its case, as "s" shows.
    const struct {
        const char* name;
        const char* stufe;
        A art;
    } table[] = {
        { "071-WP2 Mat 2 (Xy).txt", "07", A::SekI },
        { "102-P1 Mat 3 (Xyz).bin", "10", A::SekI },
        { "07 Mat 2 (Xy).txt", "07", A::SekI },
        { "051 Deu (Ab).txt", "05", A::SekI },
        { "09a Mathe (Mü).txt", "09", A::SekI },
        { "9a Mathe (Mü).txt", "", A::Vorstufe },
        { "s3 Physik (Mü).bin", "s", A::Studienstufe },
        { "Bew-09a Mathe (Mü).txt", "Be", A::Vorstufe },
        { "VJ1-K2 Eng 1 (Q).txt", "VJ", A::Vorstufe },
        { "VS Mat 1 (Xy).txt", "VS", A::Vorstufe },
        { "O1-Pro Kun 1 (Q).txt", "O", A::Vorstufe },
        { "S3-P3 Phy 1 (Q).txt", "S", A::Studienstufe },
        { "S Phy (Q).txt", "S", A::Studienstufe },
        // two digits that are no class: no stage, so no SEK I list
        { "11 Mat 1 (Xy).txt", "", A::Vorstufe },
        { "121-K Mat 1 (Xy).txt", "12", A::Vorstufe },
        { "04 Mat (Xy).txt", "", A::Vorstufe },
        // the writers' "-" without the half-year digit before it leaves one character
        { "07-WP2 Mat 2 (Xy).txt", "0", A::Vorstufe },
        // no stage: a name with "S" first is a Studienstufe list
        { "Sport (Xy).txt", "", A::Studienstufe },
        { "Mat 7b (Xy).txt", "", A::Vorstufe },
        { "-K Mat (Xy).txt", "", A::Vorstufe },
        { "", "", A::Vorstufe },
    };
    for (const auto& c : table) {
        EXPECT_EQ(CourseList::stufeImNamen(c.name), QString(c.stufe)) << c.name;
        EXPECT_EQ(CourseList::artImNamen(c.name), c.art) << c.name;
        Kurs k = Kurs::leer();
        CourseList::leseDateiname(k, c.name);
        // The kind is worked out by artImNamen and again while the name is read into a course.
        // Both have to agree, or a list would open in a window of another kind than its load
        // expects.
        EXPECT_EQ(k.SEKI, c.art == A::SekI) << c.name;
        EXPECT_EQ(k.StufeKurz, QString(c.stufe)) << c.name;
    }
}

// Gives the header tests a known subject list. It is global, so it is reset before and after each
// test, or later tests would see these subjects.
class CourseListHeader : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetAllForTests();
        // Each entry is a short name, a colon and the full name. Element 0 stays empty, and the
        // list is filled up to 26, the size it has at program start.
        Faecher = QStringList{"",         "Deu: Deutsch", "Mat: Mathematik", "Eng: Englisch",
                              "Frz: Französisch", "Spa: Spanisch", "Lat: Latein", "Rus: Russisch",
                              "Kun: Bildende Kunst"};
        while (Faecher.size() < 26)
            Faecher << QString();
    }
    void TearDown() override { resetAllForTests(); }
};

TEST_F(CourseListHeader, ReadsEveryField)
{
    Kurs k = Kurs::leer();
    // The name has to be read before the header, because the header rules use the stage and kind
    // found in it.
    CourseList::leseDateiname(k, "102-P1 Mat 3 (Xyz).txt");
    CourseList::leseKopf(k, sampleCourseLines().first());
    EXPECT_EQ(k.Schulform, "StS");
    // Field 2 goes into both sem and Hj.
    EXPECT_EQ(k.sem, 2);
    EXPECT_EQ(k.Hj, 2);
    EXPECT_EQ(k.KuA, "P1"); // the name wins over field 4
    EXPECT_EQ(k.KursNiveau, 1);
    EXPECT_EQ(k.KursNam, "Mathematik 3");
    EXPECT_EQ(k.Fachnam, "Mathematik");
    // The name alone left " 3 " with its blanks. The header's "Mathematik 3" is split at the
    // number and replaces it with "3".
    EXPECT_EQ(k.KursNr, "3");
    EXPECT_EQ(k.LehrerNam, "Herr Xyz");
    EXPECT_EQ(k.WoSt, 4);
    EXPECT_EQ(k.StuPlan, "Mo 1/2,Do 1");
    EXPECT_EQ(k.GewKlaus1, "25:25:50");
    EXPECT_EQ(k.GewKlaus2, "30:70");
    EXPECT_EQ(k.GewichtLfkKl, "40:60");
    EXPECT_EQ(k.GewHj, "50:50");
    EXPECT_EQ(k.GewPrfg, "");
    EXPECT_EQ(k.Thema, "Funktionen");
    EXPECT_EQ(k.WostSum, "4");
    EXPECT_EQ(k.ArtBerechn, 2);
    EXPECT_EQ(k.schulekurz, "HH1");
    EXPECT_FALSE(k.hjversetzt);
    EXPECT_TRUE(k.pruefung); // class 10, half-year 2, an examination subject
}

TEST_F(CourseListHeader, Rules)
{
    // A missing or 0 half-year becomes 1. A 3 stays 3 for stage S but becomes 2 for class 10.
    // ArtBerechn is -1 if field 18 is missing, while a written 0 stays 0. With no name, kind and
    // level come from fields 4 and 5.
    struct C {
        QString name; // "" = no name parsed (clipboard)
        QString header;
        int sem, kursNiveau, artBerechn;
        // In these rows an examination needs the second half-year: class 10 with Mathematik or
        // Deutsch-like subjects is not enough in the first, class 9 counts for "StS" but not for
        // "Gy", and Biologie in class 10 does not count. hjversetzt is set by the "vqr" in field
        // 19.
        bool pruefung, hjversetzt;
        QString kua, fachnam, kursnr;
    } table[] = {
        {"", "Gy;;x;K3;2;Deutsch 1", 1, 2, -1, false, false, "K3", "Deutsch", "1"},
        {"", "Gy;0", 1, 0, -1, false, false, "", "", ""},
        {"S3-P1 Phy 1 (Q).txt", "Gy;3;;;;Physik 1;;;;;;;;;;;;0;vqr", 3, 1, 0, false, true, "P1", "Physik", "1"},
        {"103-K Mat 1 (Q).txt", "Gy;3;;;;Mathematik 1", 2, 0, -1, true, false, "K", "Mathematik", "1"},
        {"092-K Deu 1 (Q).txt", "StS;2;;;;Deutsch 1", 2, 0, -1, true, false, "K", "Deutsch", "1"},
        {"092-K Deu 1 (Q).txt", "Gy;2;;;;Deutsch 1", 2, 0, -1, false, false, "K", "Deutsch", "1"},
        {"101-K Deu 1 (Q).txt", "Gy;1;;;;Deutsch 1", 1, 0, -1, false, false, "K", "Deutsch", "1"},
        {"102-K Bio 1 (Q).txt", "Gy;2;;;;Biologie 1", 2, 0, -1, false, false, "K", "Biologie", "1"},
        {"", "Gy;1;;WP1;2;Bildende Kunst 2a", 1, 2, -1, false, false, "WP1", "Bildende Kunst", "2a"},
        {"", "Gy;1;;;;Theater", 1, 0, -1, false, false, "", "Theater", ""},
    };
    for (const C& c : table) {
        Kurs k = Kurs::leer();
        if (!c.name.isEmpty())
            CourseList::leseDateiname(k, c.name);
        CourseList::leseKopf(k, c.header);
        const std::string what = c.header.toStdString();
        EXPECT_EQ(k.sem, c.sem) << what;
        EXPECT_EQ(k.Hj, c.sem) << what;
        EXPECT_EQ(k.KursNiveau, c.kursNiveau) << what;
        EXPECT_EQ(k.ArtBerechn, c.artBerechn) << what;
        EXPECT_EQ(k.pruefung, c.pruefung) << what;
        EXPECT_EQ(k.hjversetzt, c.hjversetzt) << what;
        EXPECT_EQ(k.KuA, c.kua) << what;
        EXPECT_EQ(k.Fachnam, c.fachnam) << what;
        // An empty expected number means that the row makes no statement about it, not that KursNr
        // must be empty.
        if (!c.kursnr.isEmpty()) {
            EXPECT_EQ(k.KursNr, c.kursnr) << what;
        }
    }
}

TEST_F(CourseListHeader, BlankHeaderChangesNothing)
{
    // These values would not survive a real header: "Gy;0", for one, turns sem into 1. That they
    // stay shows that a line of blanks and tabs is left alone altogether.
    Kurs k;
    k.hjversetzt = true;
    k.sem = 0;
    k.Hj = 1;
    k.Schulform = "Gy";
    CourseList::leseKopf(k, "   \t ");
    EXPECT_TRUE(k.hjversetzt);
    EXPECT_EQ(k.sem, 0);
    EXPECT_EQ(k.Hj, 1);
    EXPECT_EQ(k.Schulform, "Gy");
}

TEST(CourseListStudents, RowsFollowLineNumbersAndAllThirtyFieldsAreRead)
{
    Kurs k = Kurs::leer();
    QStringList lines = sampleCourseLines(2);
    // The row is the line index, not a running count of students. With the blank line at index 2
    // the second student lands in row 3, and row 2 keeps what it had.
    lines.insert(2, "   "); // empty line 2
    k.SchDat[2][1] = "kept";
    // Column 31 lies behind the 30 fields of a line, so reading must leave it as it is.
    k.SchDat[1][31] = "col31";
    CourseList::leseSchueler(k, lines);
    EXPECT_EQ(k.SchDat[1][1], "Name1, Vorname");
    EXPECT_EQ(k.SchDat[1][2], "10a (Xyz)");
    EXPECT_EQ(k.SchDat[1][29], "1.29");
    EXPECT_EQ(k.SchDat[1][30], "") << "field 30 is empty in the sample";
    EXPECT_EQ(k.SchDat[2][1], "kept") << "an empty line leaves its row";
    EXPECT_EQ(k.SchDat[3][1], "Name2, Vorname");
    EXPECT_EQ(k.SchDat[1][31], "col31");

    k = Kurs::leer();
    k.SchDat[1][30] = "old";
    k.SchDat[1][3] = "old3";
    // An empty field in the middle is stored and wipes "old3" in column 3, and field 30 is read
    // when it holds text.
    CourseList::leseSchueler(k, {"header", "A, B;7b;;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20;21;22;23;24;25;"
                            "26;27;28;29;dreissig"});
    EXPECT_EQ(k.SchDat[1][29], "29");
    EXPECT_EQ(k.SchDat[1][30], "dreissig");
    EXPECT_EQ(k.SchDat[1][3], "");

    k = Kurs::leer();
    k.SchDat[1][3] = "old3";
    // The third field is empty again, but now it is the last one. zerlege does not count such a
    // field, and the old value stays.
    CourseList::leseSchueler(k, {"header", "A, B;7b;"});
    EXPECT_EQ(k.SchDat[1][2], "7b");
    EXPECT_EQ(k.SchDat[1][3], "old3") << "the empty last field is not stored";
}

TEST(CourseListStudents, MoreLinesThanRowsFail)
{
    Kurs k = Kurs::leer();
    // The header and 72 students make 73 lines, the last with index 72. The table has rows 0 to
    // 71, so this must end in an exception and not in a write past the table.
    QStringList lines = sampleCourseLines(72);
    EXPECT_THROW(CourseList::leseSchueler(k, lines), std::out_of_range);
}

// A load starts from an empty course that keeps of the one before only what a list cannot
// name: the stage flags and the half-year 2 count; not the timetable.
TEST(CourseListClear, KeepsOnlyWhatAListCannotName)
{
    // A full load, so that nearly every header field holds something that clearing has to remove.
    // SEKI comes from the "10" in the name; the two values below are set by hand.
    Kurs vorher = CourseList::lies({ "StS;2;Klasse 10;P1;1;Mathematik 3;Herr Xyz;4;Mo 1/2;3;25:75;30:70;40:60;1:1;"
                                     "50;Zahlen;4;2;VQR",
                                       "Adam, Ada;10a;x" },
        "102-P1 Mat 3 (Xyz).txt", Kurs());
    vorher.VoJa = true;
    vorher.KlausAnz2 = 2;
    // The first and last usable rows and columns, with two rows from the middle, so a clearing
    // loop that stops too early leaves an "x" behind.
    for (int r : { 1, 40, 41, 71 })
        for (int c : { 1, 30, 31 })
            vorher.SchDat[r][c] = "x";
    const Kurs k = CourseList::geleert(vorher);
    // The expected course is an empty one plus the three values that are kept. A newly kept field
    // has to be added here as well.
    Kurs erwartet = Kurs::leer();
    erwartet.SEKI = true;
    erwartet.VoJa = true;
    erwartet.KlausAnz2 = 2;
    // The header text compares many fields at once. Those checked singly below include ones a
    // header line may not show.
    EXPECT_EQ(k.kopfzeile().text(), erwartet.kopfzeile().text());
    EXPECT_EQ(k.SchDat, erwartet.SchDat);
    // Clearing must empty the cells but keep 72 rows of 32, since readers go straight to a row and
    // column.
    EXPECT_EQ(k.SchDat.size(), 72);
    EXPECT_EQ(k.SchDat[71].size(), 32);
    EXPECT_EQ(k.StuPlan, "");
    EXPECT_TRUE(k.SEKI);
    EXPECT_TRUE(k.VoJa);
    EXPECT_EQ(k.KGroesse, 0);
    EXPECT_EQ(k.KlausAnz2, 2);
    EXPECT_EQ(k.ArtBerechn, -1);
    EXPECT_FALSE(k.hjversetzt);
    EXPECT_EQ(k.StufeKurz, "");
    EXPECT_EQ(k.KopfzeileGelesen, "");
    EXPECT_FALSE(k.ausKursliste);
}

TEST(ClassField, KlasseTutorAndTimetable)
{
    // The class keeps the blank before the bracket, so a comparison with "7b" needs trimming
    // first. Without a bracket both functions give the whole trimmed text, so the tutor of "7b" is
    // "7b". A missing closing bracket does no harm.
    EXPECT_EQ(HoleKlasse("7b (Xyz)"), "7b ");
    EXPECT_EQ(HoleTutor("7b (Xyz)"), "Xyz");
    EXPECT_EQ(HoleKlasse(" 7b "), "7b");
    EXPECT_EQ(HoleTutor(" 7b "), "7b");
    EXPECT_EQ(HoleTutor("7b (Xyz"), "Xyz");

    // One hour gives "1", two give "1/2", three or more a range such as "1-3", and none leaves the
    // day with a blank. An empty second day is left out even if it has hours, as in the second
    // row.
    struct C {
        QString d1, d2;
        int n1, n2;
        QString plan;
    } table[] = {
        {"Mo", "Do", 2, 1, "Mo 1/2,Do 1"},
        {"Mo", "", 3, 2, "Mo 1-3"},
        {"Di", "Fr", 4, 0, "Di 1-4,Fr "},
        {"Mi", "", 0, 0, "Mi "},
    };
    for (const C& c : table)
        EXPECT_EQ(stundenplanText(c.d1, c.d2, c.n1, c.n2), c.plan);
}

TEST(Globals, StartValues)
{
    resetAllForTests();
    EXPECT_EQ(KGroesse, 0);
    // Row 0 matches the header line, so students use rows 1 to 71. The 32 columns leave room for
    // the 30 fields of a line from column 1 on, plus column 31.
    EXPECT_EQ(SchDat.size(), 72);
    for (const QStringList& row : SchDat) {
        ASSERT_EQ(row.size(), 32);
        for (const QString& c : row)
            EXPECT_TRUE(c.isEmpty());
    }
    EXPECT_EQ(KlausurDateiname.size(), 6);
    EXPECT_EQ(Faecher.size(), 26);
    // The cipher tests write the same key out by hand, so a new start value has to be changed
    // there too.
    EXPECT_EQ(Listenschluessel, "K7pw");
    EXPECT_FALSE(TermineDB.isOpen());
}
