// The extra end text and its snippet file "Zusatztexte.txt" in "Listen_Vorlagen".
#include "printing/Druckeinstellung.h"
#include "printing/Drucken.h"

#include "platform/FileIO.h"
#include "support/AfterWrite.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"
#include "support/WriteFaults.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QLabel>
#include <QTextEdit>
#include <QToolButton>

namespace {

class Snippets : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        Druckeinstellung::destroyInstance();
        Drucken::resetState();
    }
    void TearDown() override
    {
        FileIO::setFailAfterBytes(-1);
        Druckeinstellung::destroyInstance();
        ProgramFolderTest::TearDown();
    }
    static QStringList entries(Druckeinstellung* pal)
    {
        QStringList l;
        for (int i = 0; i < pal->ui.ComboBem1->count(); ++i)
            l << pal->ui.ComboBem1->itemText(i);
        return l;
    }
    static void save(Druckeinstellung* pal, const QString& combo, const QString& text)
    {
        pal->ui.Zusatztext1->setPlainText(text);
        pal->ui.ComboBem1->setEditText(combo);
        QTest::mouseClick(pal->ui.BevelButton1, Qt::LeftButton);
    }
    QString stored() const
    {
        return QString::fromUtf8(readFile("Listen_Vorlagen/Zusatztexte.txt"));
    }
    void storeFile(const QByteArray& data) { writeFile("Listen_Vorlagen/Zusatztexte.txt", data); }
};

} // namespace

TEST_F(Snippets, NewPaletteWithoutFileListsThreeFreeNumbers)
{
    Druckeinstellung* pal = Druckeinstellung::instance();
    EXPECT_EQ(entries(pal), (QStringList{"1:", "2:", "3:"}));
    EXPECT_EQ(pal->ui.ComboBem1->currentIndex(), 0);
    EXPECT_TRUE(pal->ui.Zusatztext1->toPlainText().isEmpty());
    EXPECT_TRUE(Drucken::Zusatztext.isEmpty());
    EXPECT_EQ(pal->BemAnz, 3);
}

TEST_F(Snippets, StoredSnippetsAreLoadedWhenThePaletteIsMade)
{
    storeFile("(1: Elternabend)Elternabend am Dienstag\n(2: Ausflug)Ausflug nach Hagenbeck\n");
    Druckeinstellung* pal = Druckeinstellung::instance();
    EXPECT_EQ(entries(pal), (QStringList{"1: Elternabend", "2: Ausflug", "3:", "4:", "5:"}));
    EXPECT_EQ(pal->ui.ComboBem1->currentText(), QStringLiteral("3:"));
    EXPECT_EQ(pal->BemAnz, 5);
    EXPECT_TRUE(pal->ui.Zusatztext1->toPlainText().isEmpty());
    pal->ui.ComboBem1->setCurrentIndex(1);
    EXPECT_EQ(Drucken::Zusatztext, QStringLiteral("Ausflug nach Hagenbeck"));
    // a save in this run keeps them
    save(pal, "3: Neu", "Neuer Text");
    EXPECT_EQ(stored(), QStringLiteral("(1: Elternabend)Elternabend am Dienstag\n"
                                       "(2: Ausflug)Ausflug nach Hagenbeck\n(3: Neu)Neuer Text\n"));
}

TEST_F(Snippets, SavingWritesOnlyRowsWithTextAndReloads)
{
    Druckeinstellung* pal = Druckeinstellung::instance();
    pal->ui.ComboBem1->setCurrentIndex(1);
    save(pal, "2: Elternabend", "Der Elternabend ist am 12.03.");
    EXPECT_EQ(stored(), QStringLiteral("(2: Elternabend)Der Elternabend ist am 12.03.\n"));
    // the reload rebuilt the list from the file; the first free number is chosen
    EXPECT_EQ(entries(pal), (QStringList{"2: Elternabend", "2:", "3:", "4:"}));
    EXPECT_EQ(pal->ui.ComboBem1->currentIndex(), 1);
    EXPECT_TRUE(pal->ui.Zusatztext1->toPlainText().isEmpty());
    EXPECT_TRUE(Drucken::Zusatztext.isEmpty());
}

TEST_F(Snippets, ChoosingAFreeNumberReplacesTypedText)
{
    Druckeinstellung* pal = Druckeinstellung::instance();
    pal->ui.Zusatztext1->setPlainText(QStringLiteral("getippt"));
    EXPECT_EQ(Drucken::Zusatztext, QStringLiteral("getippt"));
    pal->ui.ComboBem1->setCurrentIndex(2);
    EXPECT_TRUE(pal->ui.Zusatztext1->toPlainText().isEmpty());
    EXPECT_TRUE(Drucken::Zusatztext.isEmpty());
}

TEST_F(Snippets, MultiLineTextsAndParentheses)
{
    Druckeinstellung* pal = Druckeinstellung::instance();
    save(pal, "1: Gruss", "Mit freundlichen\nGrüßen\nIhre Klassenleitung");
    EXPECT_EQ(stored(), QStringLiteral("(1: Gruss)Mit freundlichen\nGrüßen\nIhre Klassenleitung\n"));
    pal->ui.ComboBem1->setCurrentIndex(0);
    EXPECT_EQ(pal->ui.Zusatztext1->toPlainText(),
              QStringLiteral("Mit freundlichen\nGrüßen\nIhre Klassenleitung"));

    // a later line with "(" starts a snippet of its own; a keyword with ")" is cut there
    storeFile("(1: Ort)Treffpunkt\nRaum (Aula)\n(2: a)b)Text\n");
    pal->BemTextlesen(pal->snippetFile());
    EXPECT_EQ(entries(pal), (QStringList{"1: Ort", "aum (Aula", "2: a", "4:", "5:", "6:"}));
    EXPECT_EQ(pal->bemerku[0].text, QStringLiteral("Treffpunkt"));
    EXPECT_EQ(pal->bemerku[2].text, QStringLiteral("b)Text"));
}

TEST_F(Snippets, SavedSnippetsReadBackAsTyped)
{
    Druckeinstellung* pal = Druckeinstellung::instance();
    // ")" ends the keyword in the file: one typed in the keyword is left out
    save(pal, "1: Elternabend (7b)", "Bitte (bis Freitag) zurückgeben\nDanke");
    EXPECT_EQ(stored(),
              QStringLiteral("(1: Elternabend (7b)Bitte (bis Freitag) zurückgeben\nDanke\n"));
    EXPECT_EQ(entries(pal), (QStringList{"1: Elternabend (7b", "2:", "3:", "4:"}));
    EXPECT_EQ(pal->bemerku[0].text, QStringLiteral("Bitte (bis Freitag) zurückgeben\nDanke"));

    // a later line with "(" would start a snippet of its own: refused, the text stays typed
    ScriptedDialogs d;
    d.message("Der Text kann so nicht gespeichert werden.");
    save(pal, "2: Ort", "Treffpunkt\nRaum (Aula)");
    EXPECT_EQ(d.pending(), 0);
    EXPECT_EQ(stored(),
              QStringLiteral("(1: Elternabend (7b)Bitte (bis Freitag) zurückgeben\nDanke\n"));
    EXPECT_EQ(pal->ui.Zusatztext1->toPlainText(), QStringLiteral("Treffpunkt\nRaum (Aula)"));
    EXPECT_EQ(pal->ui.ComboBem1->currentText(), QStringLiteral("2: Ort"));
    EXPECT_TRUE(pal->bemerku[1].text.isEmpty());
}

TEST_F(Snippets, ReadingEdgeCases)
{
    Druckeinstellung* pal = Druckeinstellung::instance();
    const struct {
        QByteArray file;
        QStringList list;
        QString firstText;
    } cases[] = {
        {"", {"1:", "2:", "3:"}, ""},
        {"ganz\nohne\n\nKlammern", {"", "2:", "3:", "4:"}, "ganz\nohne\n\nKlammern"},
        {"(1)x\r\n(2)y\rz\n", {"1", "2", "3:", "4:", "5:"}, "x"},
        {")erstes\n(kw)t", {"", "kw", "3:", "4:", "5:"}, "erstes"},
        {"(1: a)\n\n", {"1: a", "2:", "3:", "4:"}, "\n"},
    };
    for (const auto& c : cases) {
        storeFile(c.file);
        pal->BemTextlesen(pal->snippetFile());
        EXPECT_EQ(entries(pal), c.list) << c.file.constData();
        EXPECT_EQ(pal->BemAnz, c.list.size());
        EXPECT_EQ(pal->bemerku.size(), c.list.size() + 1);
        EXPECT_EQ(pal->bemerku[0].text, c.firstText) << c.file.constData();
    }
    // a missing file changes nothing
    const QStringList before = entries(pal);
    pal->BemTextlesen(path("fehlt.txt"));
    pal->BemTextlesen(QString());
    EXPECT_EQ(entries(pal), before);
}

TEST_F(Snippets, ContinuationLinesJoinTheSnippetBefore)
{
    Druckeinstellung* pal = Druckeinstellung::instance();
    storeFile("vorweg\nnoch\n(k1)x\ny\n\nz\n(k2)\nw\n(k3)ende");
    pal->BemTextlesen(pal->snippetFile());
    EXPECT_EQ(entries(pal), (QStringList{"", "k1", "k2", "k3", "5:", "6:", "7:"}));
    EXPECT_EQ(pal->bemerku[0].text, QStringLiteral("vorweg\nnoch"));
    EXPECT_EQ(pal->bemerku[1].text, QStringLiteral("x\ny\n\nz"));
    EXPECT_EQ(pal->bemerku[2].text, QStringLiteral("\nw"));
    EXPECT_EQ(pal->bemerku[3].text, QStringLiteral("ende"));

    // a long file: every line without "(" lands in its snippet, in order
    QByteArray file = "(a)0";
    QString expected = QStringLiteral("0");
    for (int i = 1; i < 50000; ++i) {
        file += "\n" + QByteArray::number(i);
        expected += u'\n' + QString::number(i);
    }
    file += "\n(b)zwei\n";
    storeFile(file);
    pal->BemTextlesen(pal->snippetFile());
    EXPECT_EQ(entries(pal), (QStringList{"a", "b", "3:", "4:", "5:"}));
    EXPECT_EQ(pal->bemerku[0].text, expected);
    EXPECT_EQ(pal->bemerku[1].text, QStringLiteral("zwei"));
}

// A save writes the records the teacher did not save again as the file holds them, also those
// that do not start with "(" (the first line, a later line with "(" inside).
TEST_F(Snippets, RecordsNotSavedAgainAreWrittenAsTheFileHeldThem)
{
    const QByteArray file = "Gy;2;Klasse 9;K;0;Deutsch 1\n(Gruß) Viele Grüße\n"
                            "Eine Zeile (mit Klammer) dahinter\nund weiter\n(1: a)\n\n";
    storeFile(file);
    Druckeinstellung* pal = Druckeinstellung::instance();
    EXPECT_EQ(entries(pal),
              (QStringList{"", "Gruß", "ine Zeile (mit Klammer", "1: a", "5:", "6:", "7:"}));
    save(pal, "5: neu", "Neuer Text");
    EXPECT_EQ(stored(), QString::fromUtf8(file) + "(5: neu)Neuer Text\n");

    // a record saved again is written from its keyword and text; emptied, it goes
    save(pal, "2: Gruß", "Herzliche Grüße");
    save(pal, "4: a", " ");
    EXPECT_EQ(stored(), QStringLiteral("Gy;2;Klasse 9;K;0;Deutsch 1\n(2: Gruß)Herzliche Grüße\n"
                                       "Eine Zeile (mit Klammer) dahinter\nund weiter\n"
                                       "(5: neu)Neuer Text\n"));
}

TEST_F(Snippets, TheTypedNumberDecidesTheRow)
{
    storeFile("(1: Eins)A\n(3: Drei)B\n");
    Druckeinstellung* pal = Druckeinstellung::instance();
    EXPECT_EQ(entries(pal), (QStringList{"1: Eins", "3: Drei", "3:", "4:", "5:"}));
    // saving under the second keyword writes row 2 (the free number 3:); row 1 keeps its text
    pal->ui.ComboBem1->setCurrentIndex(1);
    save(pal, "3: Drei", "C");
    EXPECT_EQ(stored(), QStringLiteral("(1: Eins)A\n(3: Drei)B\n(3: Drei)C\n"));
    // an empty text under a stored number leaves that snippet out
    save(pal, "1: Eins", "   ");
    EXPECT_EQ(stored(), QStringLiteral("(3: Drei)B\n(3: Drei)C\n"));
}

TEST_F(Snippets, NumbersOutsideTheWrittenRowsAreRefused)
{
    Druckeinstellung* pal = Druckeinstellung::instance();
    for (const char* combo : {"4:", "5: x", "0:", "6:", ": leer", "x"}) {
        ScriptedDialogs d;
        d.message("Bitte wählen Sie eine Nummer von 1 bis 3.");
        save(pal, QString::fromUtf8(combo), "Text");
        EXPECT_EQ(d.pending(), 0) << combo;
    }
    EXPECT_FALSE(QFileInfo::exists(pal->snippetFile()));
    for (const auto& row : pal->bemerku)
        EXPECT_TRUE(row.text.isEmpty());
    // an empty combo text does nothing, silently
    ScriptedDialogs d;
    save(pal, "", "Text");
    EXPECT_FALSE(QFileInfo::exists(pal->snippetFile()));
    // "2.9: x" is number 2.9: row 1
    save(pal, "2.9: x", "Text");
    EXPECT_EQ(stored(), QStringLiteral("(2.9: x)Text\n"));
}

class SnippetWriteFaults : public Snippets, public WriteFaultParam {};

TEST_P(SnippetWriteFaults, KeepTheOldFileAndSaySo)
{
    Druckeinstellung* pal = Druckeinstellung::instance();
    expectWriteFault(Druckeinstellung::snippetFile(), [&](ScriptedDialogs&) {
        pal->BemTextlesen(Druckeinstellung::snippetFile()); // the old file, as the palette reads it
        save(pal, "2: Neu", "neuer Text");
        // no reload: the new row stays in the table and the list as it was
        EXPECT_EQ(pal->bemerku[1].text, QStringLiteral("neuer Text"));
        EXPECT_EQ(pal->ui.ComboBem1->currentText(), QStringLiteral("2: Neu"));
    }, QStringList{"Die Zusatztexte konnten nicht gespeichert werden.",
                   "Der Ordner 'Listen_Vorlagen' konnte nicht angelegt werden."},
        {"(1: Alt)alter Text\n", {}});
}
ZEL_WRITE_FAULTS(SnippetWriteFaults, WriteFaults::MakesFolder);

TEST_F(Snippets, LoadButtonRefusesWordAndRtfFilesByTheirExtension)
{
    Druckeinstellung* pal = Druckeinstellung::instance();
    const QString ok1 = writeFile("Notizen.DOC.txt", "(1: n)Notiz\n");
    const QString ok2 = writeFile("rtf-Liste.txt", "(1: r)Liste\n");
    const QString bad1 = writeFile("Brief.doc", "(1: b)Brief\n");
    const QString bad2 = writeFile("alt.RTF", "(1: a)alt\n");
    {
        ScriptedDialogs d;
        d.openFile(ok1);
        QTest::mouseClick(pal->ui.BevelButton2, Qt::LeftButton);
        EXPECT_EQ(entries(pal).first(), QStringLiteral("1: n"));
        d.openFile(ok2);
        QTest::mouseClick(pal->ui.BevelButton2, Qt::LeftButton);
        EXPECT_EQ(entries(pal).first(), QStringLiteral("1: r"));
    }
    for (const QString& bad : {bad1, bad2}) {
        ScriptedDialogs d;
        d.openFile(bad);
        d.message("Die Datei hat das falsche Format. Es muss ein reines Text-Format sein.");
        QTest::mouseClick(pal->ui.BevelButton2, Qt::LeftButton);
        EXPECT_EQ(entries(pal).first(), QStringLiteral("1: r"));
    }
    {
        ScriptedDialogs d;
        d.openFile(QString()); // cancelled
        d.openFile(path("weg.txt")); // no longer there
        QTest::mouseClick(pal->ui.BevelButton2, Qt::LeftButton);
        QTest::mouseClick(pal->ui.BevelButton2, Qt::LeftButton);
        EXPECT_EQ(entries(pal).first(), QStringLiteral("1: r"));
    }
}

TEST_F(Snippets, HelpText)
{
    Druckeinstellung* pal = Druckeinstellung::instance();
    QString shown;
    Druckeinstellung::showInfo = [&](const QString& t) { shown = t; };
    QTest::mousePress(pal->ui.InfoKomp11, Qt::LeftButton);
    Druckeinstellung::showInfo = nullptr;
    EXPECT_EQ(shown.split('\n'),
              (QStringList{"", "Zusatztexte speichern:", "",
                           "Geben Sie den Text ein und wählen Sie rechts eine freie Nummer.",
                           "Geben Sie ein Stichwort für den Text ein und klicken Sie dann auf "
                           "'Endtexte sichern'.",
                           "Alle Texte werden im Ordner 'Listen_Vorlagen' unter dem Namen "
                           "'Zusatztexte' gespeichert.",
                           ""}));
    ScriptedDialogs d;
    d.message("Zusatztexte speichern:");
    QTest::mousePress(pal->ui.InfoKomp11, Qt::LeftButton);
}

// The snippet file is read by the rule of list files: Latin 1 is read (and said), the next save
// writes UTF-8 with every letter kept; UTF-16 is refused and no snippet is taken.
TEST_F(Snippets, FilesNotInUtf8)
{
    const struct {
        const char* name;
        QByteArray file;
        const char* told;
        QStringList entries;
    } cases[] = {
        {"UTF-8", "(1: Gr\xC3\xBC\xC3\x9F" "e)Sch\xC3\xB6ne Ferien\n", "",
         {"1: Grüße", "2:", "3:", "4:"}},
        {"Latin 1", "(1: Gr\xFC\xDF" "e)Sch\xF6ne Ferien\n", "als Windows Latin 1 gelesen",
         {"1: Grüße", "2:", "3:", "4:"}},
        {"UTF-16", QByteArray("\xFF\xFE(\0" "1\0:\0", 8), "UTF-16", {"1:", "2:", "3:"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Druckeinstellung::destroyInstance();
        storeFile(c.file);
        Druckeinstellung* pal = nullptr;
        {
            ScriptedDialogs d;
            if (*c.told)
                d.message(c.told);
            pal = Druckeinstellung::instance();
        }
        EXPECT_EQ(entries(pal), c.entries);
        if (c.entries.size() == 3) {
            // the file it could not read is kept, and the save says so
            ScriptedDialogs d;
            d.message("Die Zusatztexte wurden nicht gespeichert.");
            save(pal, "1: Neu", "Neuer Text");
            EXPECT_TRUE(d.transcript.join("\n").contains("Zusatztexte.txt"));
            EXPECT_EQ(readFile("Listen_Vorlagen/Zusatztexte.txt"), c.file);
            continue;
        }
        pal->ui.ComboBem1->setCurrentIndex(0);
        EXPECT_EQ(Drucken::Zusatztext, QStringLiteral("Schöne Ferien"));
        save(pal, "2: Neu", "Neuer Text");
        const QByteArray written = readFile("Listen_Vorlagen/Zusatztexte.txt");
        EXPECT_TRUE(written.startsWith("(1: Gr\xC3\xBC\xC3\x9F" "e)Sch\xC3\xB6ne Ferien\n"));
        EXPECT_FALSE(written.contains("\xEF\xBF\xBD"));
    }
}

// A snippet file not in UTF-8 names the line of the first snippet so read: the palette's own
// file is written in UTF-8 by the next save, another file loaded into the palette is not.
TEST_F(Snippets, AFileNotInUtf8NamesTheLineOfTheFirstSnippetSoRead)
{
    const QByteArray file = "(1: Elternabend)Bitte kommen\n(2: Ferien)Sch\xF6ne Ferien\n";
    storeFile(file);
    Druckeinstellung* pal = nullptr;
    {
        ScriptedDialogs d;
        d.message("nicht in UTF-8");
        pal = Druckeinstellung::instance();
        ASSERT_EQ(d.messages().size(), 1);
        EXPECT_EQ(d.messages().first(),
            QString::fromUtf8("Die Datei \"Zusatztexte.txt\" ist nicht in UTF-8 geschrieben. Sie "
                              "wurde als Windows Latin 1 gelesen; beim nächsten Sichern wird sie in "
                              "UTF-8 geschrieben. Betroffen: Zeile 2. Der erste so gelesene Zusatztext "
                              "steht in Zeile 2: \"(2: Ferien)Schöne Ferien\"; bitte prüfen Sie vor "
                              "dem Sichern, ob er stimmt. Als Mac Roman gelesen hieße Zeile 2 \"(2: "
                              "Ferien)Schˆne Ferien\" statt \"(2: Ferien)Schöne Ferien\"."));
    }
    const QString other = writeFile("Vorlagen.txt", file);
    {
        ScriptedDialogs d;
        d.openFile(other);
        d.message("nicht in UTF-8");
        QTest::mouseClick(pal->ui.BevelButton2, Qt::LeftButton);
        ASSERT_EQ(d.messages().size(), 1);
        EXPECT_EQ(d.messages().first(),
            QString::fromUtf8("Die Datei \"Vorlagen.txt\" ist nicht in UTF-8 geschrieben. Sie wurde "
                              "als Windows Latin 1 gelesen; gesichert wurde nichts. Betroffen: Zeile 2. "
                              "Der erste so gelesene Zusatztext steht in Zeile 2: \"(2: Ferien)Schöne "
                              "Ferien\"; bitte prüfen Sie, ob er stimmt. Als Mac Roman gelesen hieße "
                              "Zeile 2 \"(2: Ferien)Schˆne Ferien\" statt \"(2: Ferien)Schöne "
                              "Ferien\"."));
    }
    EXPECT_EQ(readFile("Vorlagen.txt"), file);
}

TEST_F(Snippets, NumbersOutsideTheRowsAreRefusedWhateverTheirSize)
{
    Druckeinstellung* pal = Druckeinstellung::instance();
    for (const char* combo : {"99999999999: Elternabend", "-99999999999: x"}) {
        ScriptedDialogs d;
        d.message("Bitte wählen Sie eine Nummer von 1 bis");
        save(pal, QString::fromLatin1(combo), "Text");
    }
    EXPECT_FALSE(QFileInfo::exists(path("Listen_Vorlagen/Zusatztexte.txt")));
}

// A control character written as UTF-8 in the snippet file is read as "?" and said.
TEST_F(Snippets, AControlCharacterIsReadAsAQuestionMarkAndSaid)
{
    writeFile("Listen_Vorlagen/Zusatztexte.txt", "(1: Gr\xC3\xBC\xC3\x9F" "e)Sch\xC2\x85ne Ferien\n");
    Druckeinstellung* pal = nullptr;
    {
        ScriptedDialogs d;
        d.message("Steuerzeichen (U+0085)");
        pal = Druckeinstellung::instance();
    }
    pal->ui.ComboBem1->setCurrentIndex(0);
    EXPECT_EQ(Drucken::Zusatztext, QStringLiteral("Sch?ne Ferien"));
}

// Saving one snippet writes the others as the file holds them: opening lines without a keyword
// stay without one.
TEST_F(Snippets, OpeningLinesWithoutAKeywordStayAsWritten)
{
    Druckeinstellung* pal = Druckeinstellung::instance();
    storeFile("vorweg\nnoch\n(k1)x\n");
    pal->BemTextlesen(pal->snippetFile());
    pal->ui.ComboBem1->setCurrentIndex(2);
    save(pal, "3: Neu", "Neuer Text");
    EXPECT_EQ(stored(), QStringLiteral("vorweg\nnoch\n(k1)x\n(3: Neu)Neuer Text\n"));
    // read back, they are what they were
    EXPECT_EQ(entries(pal), (QStringList{"", "k1", "3: Neu", "4:", "5:", "6:"}));
    EXPECT_EQ(pal->bemerku[0].text, QStringLiteral("vorweg\nnoch"));
}

// Another program changed the snippet file since the palette read it: the save asks, naming each
// record it added, changed or removed with what "Ersetzen" does to it, and calling the file by
// its kind; "Abbrechen" keeps the file, "Ersetzen" writes.
TEST_F(Snippets, AFileChangedSinceReadingIsNotReplacedUnasked)
{
    storeFile("(1: Elternabend)Am Dienstag\n");
    Druckeinstellung* pal = Druckeinstellung::instance();
    const QByteArray changed = "(1: Elternabend)Am Dienstag\n(3: Wandertag)Am Freitag\n";
    storeFile(changed);
    {
        ScriptedDialogs d;
        d.message("wurde geändert", "Abbrechen");
        save(pal, "2: Neu", "Neuer Text");
        ASSERT_EQ(d.transcript.size(), 1);
        EXPECT_TRUE(d.transcript[0].contains("Seit dieses Fenster die Zusatztexte gelesen hat, wurde in der Datei "
                                             "geändert:\nZusatztext (3: Wandertag): in der Datei neu; beim Ersetzen "
                                             "fehlt er\nMit \"Beides behalten\""))
            << qPrintable(d.transcript[0]);
        EXPECT_FALSE(d.transcript[0].contains("Elternabend")) << qPrintable(d.transcript[0]);
    }
    EXPECT_EQ(readFile("Listen_Vorlagen/Zusatztexte.txt"), changed);
    {
        ScriptedDialogs d;
        d.message("wurde geändert", "Ersetzen");
        save(pal, "2: Neu", "Neuer Text");
    }
    EXPECT_EQ(stored(), QStringLiteral("(1: Elternabend)Am Dienstag\n(2: Neu)Neuer Text\n"));
    // the palette read what it wrote: a record removed there, or changed there, is named too
    const struct {
        QByteArray theirs;
        QString named;
    } cases[] = {
        { "(2: Neu)Neuer Text\n",
            "Zusatztext (1: Elternabend): aus der Datei gelöscht; beim Ersetzen steht er wieder darin" },
        { "(1: Elternabend)Am Mittwoch\n(2: Neu)Neuer Text\n",
            "Zusatztext (1: Elternabend): in der Datei geändert; beim Ersetzen wieder der Text, den dieses Fenster "
            "gelesen hat" },
    };
    for (const auto& c : cases) {
        storeFile(c.theirs);
        ScriptedDialogs d;
        d.message("wurde geändert", "Abbrechen");
        save(pal, "3: Mehr", "Mehr Text");
        ASSERT_EQ(d.transcript.size(), 1);
        EXPECT_TRUE(d.transcript[0].contains("geändert:\n" + c.named + "\nMit \"Beides behalten\"")) << qPrintable(d.transcript[0]);
        EXPECT_EQ(readFile("Listen_Vorlagen/Zusatztexte.txt"), c.theirs);
    }
    {
        ScriptedDialogs d;
        d.message("wurde geändert", "Ersetzen");
        save(pal, "3: Mehr", "Mehr Text");
    }
    EXPECT_EQ(stored(), QStringLiteral("(1: Elternabend)Am Dienstag\n(2: Neu)Neuer Text\n(3: Mehr)Mehr Text\n"));
}

// The reload after a save whose folder cannot be made says so, naming the folder, before it asks
// for the file.
TEST_F(Snippets, TheReloadSaysWhyItAsksForAFile)
{
    Druckeinstellung* pal = Druckeinstellung::instance();
    writeFile("Listen_Vorlagen", "eine Datei, wo der Ordner stehen sollte");
    ScriptedDialogs d;
    d.message("Der Ordner 'Listen_Vorlagen' konnte nicht angelegt werden.");
    d.openFile(QString(), "Zusatztexte laden");
    pal->BemerkungLaden();
    ASSERT_FALSE(d.transcript.isEmpty());
    EXPECT_TRUE(d.transcript[0].contains(QDir::toNativeSeparators(Druckeinstellung::snippetFolder())))
        << qPrintable(d.transcript[0]);
    EXPECT_EQ(entries(pal), (QStringList{"1:", "2:", "3:"}));
}

// What a save wrote is what the palette read from then on: a snippet another program adds right
// after the write is named at the next save, and a cancel keeps it.
TEST_F(Snippets, ASnippetAddedRightAfterTheWriteIsNamedAtTheNextSave)
{
    storeFile("(1: Elternabend)Am Dienstag\n");
    Druckeinstellung* pal = Druckeinstellung::instance();
    {
        const AppendedAfterWrite other("(4: Wandertag)Am Freitag\n");
        save(pal, "2: Neu", "Neuer Text");
    }
    const QByteArray theirs = readFile("Listen_Vorlagen/Zusatztexte.txt");
    ASSERT_EQ(theirs, "(1: Elternabend)Am Dienstag\n(2: Neu)Neuer Text\n(4: Wandertag)Am Freitag\n");
    ScriptedDialogs d;
    d.message("wurde geändert", "Abbrechen");
    save(pal, "3: Mehr", "Mehr Text");
    EXPECT_TRUE(d.shown("Zusatztext (4: Wandertag): in der Datei neu; beim Ersetzen fehlt er"))
        << d.transcript.join(" / ").toStdString();
    EXPECT_EQ(readFile("Listen_Vorlagen/Zusatztexte.txt"), theirs);
}
