// The column-layout panel: column count, equal widths, list layout templates.
#include "ListeTestEnv.h"

#include "lists/ListeVorlage.h"

#include "support/WriteFaults.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace
{

// Writes one digit per column, "1" only if width and heading are both shown: three columns read
// "11100000", and a column shown by half counts as hidden. isVisibleTo asks about the state
// relative to the window, so the result does not depend on the window itself being on screen.
QString shownFields(const Liste* w)
{
    QString s;
    for (int i = 0; i < 8; ++i)
        s += w->ui.Spaltebr[i]->isVisibleTo(w) && w->ui.Ueberschr[i]->isVisibleTo(w) ? '1' : '0';
    return s;
}

// Hidden fields are read too, which lets the tests see what a smaller column count or a template
// leaves in them.
QStringList widths(const Liste* w)
{
    QStringList l;
    for (QLineEdit* e : w->ui.Spaltebr)
        l << e->text();
    return l;
}

QStringList headings(const Liste* w)
{
    QStringList l;
    for (QLineEdit* e : w->ui.Ueberschr)
        l << e->text();
    return l;
}

} // namespace

class ListeLayout : public ListeTest
{
protected:
    // This has to be the folder the window makes for itself, since one test expects it to appear
    // without creating it.
    QString templates() const { return path("Listen_Vorlagen"); }
    // The count is set first, because a change of count empties the fields it hides. The heading
    // is typed, not set, so it is added to text already there; tests that compare it with
    // "Klassenfahrt 8a" call this on a fresh window. The ä in the column headings makes the
    // encoding of a saved template visible.
    void fill(Liste* w, int count)
    {
        w->ui.spalten11->setCurrentIndex(count - 1);
        QTest::keyClicks(w->ui.Ueberschrift, "Klassenfahrt 8a");
        for (int i = 0; i < count; ++i) {
            w->ui.Spaltebr[i]->setText(QString::number(10 + i));
            w->ui.Ueberschr[i]->setText(QStringLiteral("Spalte ä%1").arg(i + 1));
        }
    }
    // True means that no message came up, not that the fields are right; callers check those
    // themselves.
    bool load(Liste* w, const QString& file)
    {
        ScriptedDialogs d;
        d.openFile(file, "Wählen Sie eine Listenvorlage");
        w->BevelButton1_Action();
        return d.messages().isEmpty();
    }
};

TEST_F(ListeLayout, ColumnCountShowsAndEmptiesFields)
{
    Liste* w = open();
    // The menu index is one less than the count, so 2 stands for three columns.
    w->ui.spalten11->setCurrentIndex(2);
    EXPECT_EQ(shownFields(w), "11100000");
    for (int i = 0; i < 3; ++i) {
        w->ui.Spaltebr[i]->setText("20");
        w->ui.Ueberschr[i]->setText("x");
    }
    w->ui.spalten11->setCurrentIndex(1);
    EXPECT_EQ(shownFields(w), "11000000");
    EXPECT_EQ(w->ui.Spaltebr[2]->text(), "");
    EXPECT_EQ(w->ui.Ueberschr[2]->text(), "");
    EXPECT_EQ(w->ui.Spaltebr[1]->text(), "20") << "shown fields keep their text";
    EXPECT_EQ(w->ui.Sbreite->text(), "133") << "the free width stays";
}

TEST_F(ListeLayout, EqualWidthsToggle)
{
    Liste* w = open();
    // The free width is divided by the column count and rounded: 180 / 8 = 22.5 gives 23, and
    // below 180 / 7 = 25.7 gives 26.
    w->ui.Sbreite->setText("180");
    w->ui.spalten11->setCurrentIndex(7);
    QTest::mouseClick(w->ui.gleich, Qt::LeftButton);
    EXPECT_EQ(w->ui.gleich->text(), "-");
    EXPECT_EQ(widths(w), QStringList(8, "23"));
    // The caption holds the state of the toggle: "=" means that the next press spreads the width,
    // "-" that it empties the fields.
    QTest::mouseClick(w->ui.gleich, Qt::LeftButton);
    EXPECT_EQ(w->ui.gleich->text(), "=");
    EXPECT_EQ(widths(w), QStringList(8, ""));

    // The count has to change before the eighth field is filled, as hiding that field empties it.
    w->ui.spalten11->setCurrentIndex(6);
    w->ui.Spaltebr[7]->setText("9"); // a hidden field keeps what it holds
    w->gleich_Action();
    EXPECT_EQ(widths(w), (QStringList { "26", "26", "26", "26", "26", "26", "26", "9" }));
    // the count changes, the caption stays: the next press empties
    w->ui.spalten11->setCurrentIndex(2);
    EXPECT_EQ(w->ui.gleich->text(), "-");
    w->gleich_Action();
    EXPECT_EQ(widths(w), QStringList(8, ""));

    // Index -1 means no count is chosen, so there is nothing to divide by. The press still turns
    // the caption but writes no widths.
    w->ui.spalten11->setCurrentIndex(-1);
    w->gleich_Action();
    EXPECT_EQ(w->ui.gleich->text(), "-");
    EXPECT_EQ(widths(w), QStringList(8, ""));
}

TEST_F(ListeLayout, TemplateSavedAsTwentyLinesAndLoadedBack)
{
    Liste* w = open();
    fill(w, 5);
    // The line spacing is a static value shared by the whole run, so the test sets it before
    // saving and again before loading.
    Drucken::ZA = 14;
    {
        ScriptedDialogs d;
        d.saveFile(templates() + "/Fahrt", "Vorlage speichern");
        QTest::mouseClick(w->ui.BevelButton2, Qt::LeftButton);
        EXPECT_TRUE(d.transcript.join("|").contains("[Liste.txt]"));
        EXPECT_TRUE(d.messages().isEmpty());
    }
    const QByteArray bytes = readFile("Listen_Vorlagen/Fahrt.txt");
    EXPECT_EQ(bytes,
        QStringLiteral("\nKlassenfahrt 8a\n5\n10\n11\n12\n13\n14\n\n\n\nSpalte ä1\nSpalte "
                       "ä2\nSpalte ä3\nSpalte ä4\nSpalte ä5\n\n\n\n14\n")
            .toUtf8());

    // A new window is opened so that the values found after loading cannot be left over from
    // filling. The spacing goes to 0 because a load that touched it would bring back 14.
    delete w;
    w = open();
    Drucken::ZA = 0;
    ASSERT_TRUE(load(w, templates() + "/Fahrt.txt"));
    EXPECT_EQ(w->ui.Ueberschrift->text(), "Klassenfahrt 8a");
    EXPECT_EQ(w->ui.spalten11->currentText(), "5");
    EXPECT_EQ(shownFields(w), "11111000");
    EXPECT_EQ(widths(w), (QStringList { "10", "11", "12", "13", "14", "", "", "" }));
    EXPECT_EQ(headings(w)[4], "Spalte ä5");
    EXPECT_EQ(Drucken::ZA, 0) << "loading leaves the line spacing";
    EXPECT_EQ(w->ui.Sbreite->text(), "133");
}

TEST_F(ListeLayout, TemplateNamesAndTheFolderBesideTheSnippets)
{
    Liste* w = open();
    {
        ScriptedDialogs d;
        d.saveFile(QString(), "Vorlage speichern");
        w->BevelButton2_Action();
    }
    EXPECT_TRUE(QFileInfo(templates()).isDir()) << "made before the dialog, also when cancelled";
    EXPECT_TRUE(QDir(templates()).isEmpty());

    // A name that already has an ending is kept, whatever the ending: "Klasse 7.b" counts as
    // having one and gets no ".txt".
    for (const char* name : { "Liste.dat", "Liste.TXT", "Klasse 7.b" }) {
        ScriptedDialogs d;
        d.saveFile(templates() + "/" + name);
        w->BevelButton2_Action();
        EXPECT_TRUE(QFileInfo::exists(templates() + "/" + name)) << name;
    }
    EXPECT_EQ(QDir(templates()).entryList(QDir::Files).size(), 3);

    // ".txt" appended to a name that exists with it: asked first
    writeFile("Listen_Vorlagen/Liste.txt", "alt\n");
    {
        // The file dialog knows only the name "Liste", so it cannot ask about "Liste.txt"; the
        // window has to put that question itself once the ending is added.
        ScriptedDialogs d;
        d.saveFile(templates() + "/Liste");
        d.message("\"Liste.txt\" gibt es schon", "Abbrechen");
        w->BevelButton2_Action();
    }
    EXPECT_EQ(readFile("Listen_Vorlagen/Liste.txt"), "alt\n");
    {
        ScriptedDialogs d;
        d.saveFile(templates() + "/Liste");
        d.message("\"Liste.txt\" gibt es schon", "Ersetzen");
        w->BevelButton2_Action();
    }
    // Twenty line ends mean one full template, so the old line was replaced and not added to.
    EXPECT_EQ(readFile("Listen_Vorlagen/Liste.txt").count('\n'), 20);
}

TEST_F(ListeLayout, ShortAndForeignTemplates)
{
    const struct {
        const char* name;
        QByteArray content;
        QString heading, count;
        QString shown;
        QStringList widths;
    } cases[] = {
        { "short", "\r\nKopf\r\n3", "Kopf", "3", "11100000", QStringList(8, "") },
        { "empty", "", "", "", "00000000", QStringList(8, "") },
        { "cr-only", "x\rKopf\r2\r40\r50\r", "Kopf", "2", "11000000",
            { "40", "50", "", "", "", "", "", "" } },
        { "count nine", "\nKopf\n9\n1\n", "Kopf", "", "00000000",
            { "1", "", "", "", "", "", "", "" } },
        { "count zero", "\nKopf\n0 Spalten\n", "Kopf", "", "00000000", QStringList(8, "") },
        { "count text", "\nKopf\nvier\n", "Kopf", "", "00000000", QStringList(8, "") },
    };
    Liste* w = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Filled anew before each load, so that a field the template leaves empty must really have
        // been emptied.
        fill(w, 4);
        const QString file = writeFile(QStringLiteral("t/%1.txt").arg(c.name), c.content);
        ASSERT_TRUE(load(w, file));
        EXPECT_EQ(w->ui.Ueberschrift->text(), c.heading);
        EXPECT_EQ(w->ui.spalten11->currentText(), c.count);
        EXPECT_EQ(shownFields(w), c.shown);
        EXPECT_EQ(widths(w), c.widths);
        EXPECT_EQ(headings(w), QStringList(8, ""));
    }

    // a foreign text of 30 lines: lines 2 to 19 go into the fields, the rest is not read
    QByteArray foreign;
    for (int i = 1; i <= 30; ++i)
        foreign += "Zeile " + QByteArray::number(i) + "\n";
    foreign.replace("Zeile 3\n", "6 Spalten\n");
    ASSERT_TRUE(load(w, writeFile("t/fremd.txt", foreign)));
    EXPECT_EQ(w->ui.Ueberschrift->text(), "Zeile 2");
    EXPECT_EQ(w->ui.spalten11->currentText(), "6");
    // Widths are taken over as plain text, without a check that they are numbers.
    EXPECT_EQ(widths(w).first(), "Zeile 4");
    EXPECT_EQ(headings(w).last(), "Zeile 19") << "hidden fields are filled too";
}

TEST_F(ListeLayout, FileThatIsNoTextIsRefusedAndChangesNothing)
{
    Liste* w = open();
    fill(w, 2);
    const QStringList before = widths(w);
    // The lengths are given because both texts contain zero bytes, at which a plain literal would
    // end. The first is a valid start followed by control bytes, the second is UTF-16 with its
    // byte order mark.
    for (const QByteArray& bytes :
        { QByteArray("\nKopf\n3\n\0\x01\x02", 11), QByteArray("\xff\xfe\n\0K\0o\0p\0f\0", 12) }) {
        ScriptedDialogs d;
        d.openFile(writeFile("t/x.bin", bytes));
        d.message("keine Listenvorlage");
        w->BevelButton1_Action();
        EXPECT_EQ(w->ui.Ueberschrift->text(), "Klassenfahrt 8a");
        EXPECT_EQ(widths(w), before);
        EXPECT_EQ(w->ui.spalten11->currentText(), "2");
    }
    {
        ScriptedDialogs d;
        d.openFile(QString());
        w->BevelButton1_Action();
        // The one entry is the open dialog itself.
        EXPECT_EQ(d.transcript.size(), 1) << "cancelled: nothing";
    }
}

// A template written in Windows Latin 1 (an older version, another editor) is read by the one
// list-text rule, with its message, and not refused.
TEST_F(ListeLayout, ATemplateInWindowsLatin1IsReadWithTheMessage)
{
    Liste* w = open();
    ScriptedDialogs d;
    // The byte f6 is ö in Latin 1 but cannot stand before "l" in UTF-8, which is what sets off the
    // other reading. In Mac Roman the same byte is ˆ, hence the comparison in the message.
    d.openFile(writeFile("t/latin.txt", QByteArray("\nKlassenfahrt K\xf6ln\n2\n30\n40\n")));
    d.message("Windows Latin 1");
    w->BevelButton1_Action();
    EXPECT_EQ(w->ui.Ueberschrift->text(), "Klassenfahrt Köln");
    EXPECT_EQ(w->ui.spalten11->currentText(), "2");
    // loading a template writes nothing back: the message names the file and promises no save
    ASSERT_EQ(d.messages().size(), 1);
    // The recorded entry has further parts behind " | "; only the first, the message text, is
    // compared.
    EXPECT_EQ(d.messages().first().section(" | ", 0, 0),
        QString::fromUtf8("Die Datei \"latin.txt\" ist nicht in UTF-8 geschrieben. Sie wurde als "
                          "Windows Latin 1 gelesen; gesichert wurde nichts. Betroffen: Zeile 2. Die "
                          "erste so gelesene Zeile der Listenvorlage ist Zeile 2: \"Klassenfahrt "
                          "Köln\"; bitte prüfen Sie, ob sie stimmt. Als Mac Roman gelesen hieße "
                          "Zeile 2 \"Klassenfahrt Kˆln\" statt \"Klassenfahrt Köln\"."));
}

// A templates folder that cannot be made is named before the dialog, which opens all the same.
TEST_F(ListeLayout, ATemplatesFolderThatCannotBeMadeIsNamed)
{
    Liste* w = open();
    // A plain file already has the name of the folder, so making the folder must fail.
    writeFile("Listen_Vorlagen", "eine Datei, wo der Ordner stehen sollte");
    ScriptedDialogs d;
    d.message(QString("Der Ordner \"%1\" für die Listenvorlagen konnte nicht angelegt werden.")
                  .arg(QDir::toNativeSeparators(templates())));
    d.saveFile(path("anderswo.txt"), "Vorlage speichern");
    w->BevelButton2_Action();
    // Nothing pending means that both the message and the save dialog came up, so the failure did
    // not end the command.
    EXPECT_EQ(d.pending(), 0);
    EXPECT_EQ(readFile("anderswo.txt").count('\n'), 20);
}

class TemplateSaveFaults : public ListeLayout, public WriteFaultParam
{
};

TEST_P(TemplateSaveFaults, KeepTheOldTemplateAndSaySo)
{
    Liste* w = open();
    fill(w, 3);
    // The name already ends in ".txt", so nothing is appended and the window's own question about
    // replacing does not arise.
    const QString target = path("Vorlagen/Liste.txt");
    expectWriteFault(
        target,
        [&](ScriptedDialogs& d) {
            d.saveFile(target, "Vorlage speichern");
            w->BevelButton2_Action();
        },
        "Die Vorlage konnte nicht gespeichert werden.");
}
ZEL_WRITE_FAULTS(TemplateSaveFaults);

// The index is the count less one, and -1 selects no menu entry. The two very long numbers do not
// fit an int; they have to give -1 as well and must not wrap round into the range 1 to 8.
TEST(ListeVorlageTest, ColumnCountOutsideOneToEightNamesNoMenuEntry)
{
    const struct {
        const char* anzahl;
        int index;
    } cases[] = {{"1", 0}, {"8", 7}, {"0", -1}, {"9", -1}, {"", -1}, {"vier", -1},
                 {"-999999999999999999e9", -1}, {"99999999999999999999", -1}};
    for (const auto& c : cases) {
        ListeVorlage::Vorlage v;
        v.anzahl = QString::fromLatin1(c.anzahl);
        EXPECT_EQ(v.anzahlIndex(), c.index) << c.anzahl;
    }
}
