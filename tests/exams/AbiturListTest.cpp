// The written Abitur's exam list as a value: read, written back unchanged.
#include "exams/AbiturList.h"

#include "core/Cipher.h"
#include "core/globalsModule.h"

#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"

namespace
{
// Four student lines with different first fields: a short key with a bracketed mark, a longer key,
// no colon at all, and a colon without a bracket. Field 10 of the header, counted from 0, holds
// "sAbi".
const char* kList = "GK;Biologie;3;Frau Xy;Bio;;;gA;Gymnasium Nord;B3;sAbi\n"
                    "12:Muster, Anna(w);11;12;+1;;12;4;5;6;7;;;;;;;;;;;;;Biologie gA Genetik;-1\n"
                    "1234:Berg, Ben(m);9;9;0;;9;;;;;;;;;;;;;;;;;Biologie gA Ökologie\n"
                    "Celik, Cem;;;;;;;;;;;;;;;;;;;;;;\n"
                    "7:Dorn, Dana;3;;;;;;;;;;;;;;;;;;;;;;-2\n";
} // namespace

class AbiturListTest : public ProgramFolderTest
{
};

TEST_F(AbiturListTest, ReadAndWrittenBackUnchanged)
{
    const QString plain = writeFile("Abi/schrAbi-Bio.txt", kList);
    AbiturListe l;
    // Starts as true so that the EXPECT_FALSE below passes only if lies() itself writes the flag
    // for a plain file.
    bool enc = true;
    QString why;
    ASSERT_TRUE(AbiturListe::lies(plain, l, &enc, &why)) << why.toStdString();
    EXPECT_FALSE(enc);
    // Both names are built from header fields: the label joins fields 0, 1 and 2, while kursNam()
    // takes the short subject in field 4 and sets the number directly behind it.
    EXPECT_EQ(l.kursnameLabel(), "GK Biologie 3");
    EXPECT_EQ(l.kursNam(), "GK Bio3");
    ASSERT_EQ(l.schueler.size(), 4);
    EXPECT_EQ(l.schueler[0].schluessel, "12");
    EXPECT_EQ(l.schueler[0].name, "Muster, Anna");
    EXPECT_EQ(l.schueler[0].marke, "w");
    // zellen runs one ahead of the fields in the file, because key and name share the first field:
    // "11" is field 1 in the line but zellen[2] here.
    EXPECT_EQ(l.schueler[0].zellen[2], "11");
    EXPECT_EQ(l.schueler[0].zellen[4], "+1");
    // The deduction is held without its sign: "-1" in the file becomes 1, and "-2" in the last
    // line becomes 2.
    EXPECT_EQ(l.schueler[0].abzug, 1);
    EXPECT_EQ(l.schueler[1].schluessel, "1234"); // the department's key, whole
    EXPECT_EQ(l.schueler[2].name, "Celik, Cem"); // no colon: the field is the name
    EXPECT_EQ(l.schueler[3].name, "Dorn, Dana"); // a colon, no bracket: the rest, no mark
    EXPECT_EQ(l.schueler[3].abzug, 2);
    QStringList tasks;
    // zeilen() takes the task texts from its caller, one per student in the order of schueler.
    // Handing back what aufgabe() returned must reproduce the file.
    for (const auto& s : l.schueler)
        tasks << s.aufgabe();
    const QStringList lines = l.zeilen(tasks);
    ASSERT_TRUE(AbiturListe::schreibe(path("Abi/zurueck.txt"), lines, false));
    EXPECT_EQ(QString::fromUtf8(readFile("Abi/zurueck.txt")), QString::fromUtf8(kList));

    // enciphered: CR between lines, read back the same
    ASSERT_TRUE(AbiturListe::schreibe(path("Abi/schrAbi-Bio.bin"), lines, true));
    AbiturListe b;
    ASSERT_TRUE(AbiturListe::lies(path("Abi/schrAbi-Bio.bin"), b, &enc, &why));
    EXPECT_TRUE(enc);
    EXPECT_EQ(b.zeilen(tasks), lines);
}

// A byte-order mark behind white space at the start is not part of the first field, plain or
// enciphered: the list written back, either way, reads the same.
TEST_F(AbiturListTest, AMarkBehindWhiteSpaceAtTheStartIsNoText)
{
    const QString text = QString::fromUtf8("GK;Biologie;3;Frau Xy;Bio;;;gA;Gymnasium Nord;B3;sAbi\n"
                                           "12:Muster, Anna(w);11;12;+1;;12;;;;;;;;;;;;;;;;;Genetik\n");
    // EF BB BF is the UTF-8 form of U+FEFF, the same mark that the enciphered file below gets as a
    // character before it is enciphered.
    const QString plain = writeFile("Abi/schrAbi-Bio.txt", QByteArray(" \t\xEF\xBB\xBF") + text.toUtf8());
    const QString bin = path("Abi/schrAbi-Bio.bin");
    ASSERT_TRUE(globalsModule::verschluesseln(QStringLiteral("\t\uFEFF") + text, bin));
    for (const QString& file : { plain, bin }) {
        AbiturListe l;
        ASSERT_TRUE(AbiturListe::lies(file, l, nullptr, nullptr)) << file.toStdString();
        EXPECT_EQ(l.kuA(), "GK") << file.toStdString();
        const QStringList lines = l.zeilen({ l.schueler[0].aufgabe() });
        // Two sources times two ways of writing give four round trips. Lines are compared rather
        // than bytes, since the leading white space and the mark are gone after the first read.
        for (const bool enciphered : { false, true }) {
            const QString back = path(enciphered ? "Abi/zurueck.bin" : "Abi/zurueck.txt");
            ASSERT_TRUE(AbiturListe::schreibe(back, lines, enciphered));
            AbiturListe again;
            ASSERT_TRUE(AbiturListe::lies(back, again, nullptr, nullptr));
            EXPECT_EQ(again.zeilen({ again.schueler[0].aufgabe() }), lines) << file.toStdString();
        }
    }
}

TEST_F(AbiturListTest, LongEncipheredListIsReadWhole)
{
    QStringList lines { "GK;Mathe;1;X;Mat;;;;;;sAbi" };
    // arg() replaces both %1 in the pattern, so i = 80 gives "80:P80, V(m)". The key of the last
    // student then shows that the end of the text was not cut off.
    for (int i = 1; i <= 80; ++i)
        lines << QStringLiteral("%1:P%1, V(m);;;;;;;;;;;;;;;;;;;;;;").arg(i);
    ASSERT_TRUE(AbiturListe::schreibe(path("schrAbi-Mat.bin"), lines, true));
    AbiturListe l;
    ASSERT_TRUE(AbiturListe::lies(path("schrAbi-Mat.bin"), l, nullptr, nullptr));
    EXPECT_EQ(l.schueler.size(), 80);
    EXPECT_EQ(l.schueler[79].schluessel, "80");
}

TEST_F(AbiturListTest, RefusedFiles)
{
    // In order: an empty file, an empty header line before a student, a header without students,
    // and seven bytes that cannot be deciphered. A header alone is therefore not a list.
    const struct {
        const char* name;
        QByteArray content;
    } cases[] = { { "leer.txt", "" }, { "erste.txt", "\n12:A(w);1\n" },
        { "kopf.txt", "GK;Bio;1;X;Bio;;;;;;sAbi\n" }, { "kaputt.bin", "1234567" } };
    ScriptedDialogs d;
    // Set up before the loop because lies() runs there. The wording is about deciphering, so it
    // belongs to kaputt.bin.
    d.message("lässt sich nicht entschlüsseln");
    for (const auto& c : cases) {
        AbiturListe l;
        // A value to recognise afterwards: a refused read must leave the caller's list as it was,
        // not half filled.
        l.kopf[0] = "alt";
        const QString p = writeFile(QString("Abi/") + c.name, c.content);
        EXPECT_FALSE(AbiturListe::lies(p, l, nullptr, nullptr)) << c.name;
        EXPECT_EQ(l.kopf[0], "alt") << c.name;
    }
}

TEST_F(AbiturListTest, FieldsAfterTheMarkerAndTheDeductionGoBackUnchanged)
{
    // the department's own fields: after "sAbi", after the deduction, after an empty one
    const QByteArray list = "GK;Biologie;3;Frau Xy;Bio;;;gA;Gymnasium Nord;B3;sAbi;2025;Stand 1\n"
                            "12:Muster, Anna(w);11;;;;;;;;;;;;;;;;;;;;;Biologie gA Genetik;-1;x1;;y\n"
                            "13:Berg, Ben(m);9;;;;;;;;;;;;;;;;;;;;;;;frei\n"
                            "14:Celik, Cem(m);;;;;;;;;;;;;;;;;;;;;;;?\n";
    const QString plain = writeFile("Abi/schrAbi-Bio.txt", list);
    AbiturListe l;
    ASSERT_TRUE(AbiturListe::lies(plain, l, nullptr, nullptr));
    QStringList tasks;
    for (const auto& s : l.schueler)
        tasks << s.aufgabe();
    ASSERT_TRUE(AbiturListe::schreibe(path("Abi/zurueck.txt"), l.zeilen(tasks), false));
    // Compares raw bytes, so line ends and the fields "frei" and "?", which are not numbers, must
    // also come back exactly.
    EXPECT_EQ(readFile("Abi/zurueck.txt"), list);
    // a deduction taken away keeps the fields behind it in place
    l.schueler[0].abzug = 0;
    const QStringList lines = l.zeilen(tasks);
    // lines[0] is the header, so lines[1] is Anna. Her "-1" becomes an empty field, not a missing
    // one; otherwise x1 would move into the place of the deduction.
    EXPECT_TRUE(lines[1].endsWith(";Biologie gA Genetik;;x1;;y"));
}

TEST_F(AbiturListTest, ListsNotInUtf8)
{
    // The literal is split after \xFC because a hex escape takes in every hex digit that follows,
    // and the "d" of "Süd" is one.
    const QByteArray latin1 = "GK;Biologie;3;Frau M\xFCller;Bio;;;gA;Gymnasium S\xFC"
                              "d;B3;sAbi\n12:M\xFCller, J\xF6rg(m);11;;;;;;;;;;;;;;;;;;;;;Biologie gA \xD6kologie\n";
    // The UTF-16 bytes are given with explicit lengths, since a plain C string would end at the
    // first zero byte.
    const struct {
        const char* name;
        QByteArray bytes;
        bool read;
        // Null where the file is read without a notice.
        const char* told; // part of the notice or of the reason
    } cases[] = {
        { "latin1.txt", latin1, true, "Windows Latin 1" },
        { "utf8bom.txt", "\xEF\xBB\xBF" + QString::fromLatin1(latin1).toUtf8(), true, nullptr },
        { "utf16.txt", QByteArray("\xFF\xFE", 2) + QByteArray("G\0K\0;\0", 6), false, "UTF-16" },
    };
    for (const auto& c : cases) {
        AbiturListe l;
        QString why;
        const QString p = writeFile(QString("Abi/") + c.name, c.bytes);
        ASSERT_EQ(AbiturListe::lies(p, l, nullptr, &why), c.read) << c.name;
        if (!c.read) {
            EXPECT_TRUE(why.contains(c.told)) << c.name;
            continue;
        }
        // Only the Latin 1 file may set the notice; the same text in UTF-8 with a mark must be
        // read without it.
        EXPECT_EQ(l.notice.contains("Windows Latin 1"), c.told != nullptr) << c.name;
        EXPECT_EQ(l.kopf[3], "Frau Müller") << c.name;
        EXPECT_EQ(l.schueler[0].name, "Müller, Jörg") << c.name;
        QStringList tasks { l.schueler[0].aufgabe() };
        // Both readable files must give the same output: FC from the Latin 1 file becomes C3 BC,
        // and the mark of the UTF-8 file is not written back.
        ASSERT_TRUE(AbiturListe::schreibe(path("Abi/neu.txt"), l.zeilen(tasks), false));
        // written as UTF-8, no replacement character
        EXPECT_EQ(readFile("Abi/neu.txt"), QString::fromLatin1(latin1).toUtf8()) << c.name;
    }
}
