// A report window's save starts from the list as read: a line it does not change is written
// byte for byte as read (line end, trailing fields, padding), a changed line changes only the
// fields that changed, whatever width of line the list holds.
#include "ReportCourseTest.h"

#include "support/GridInput.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>

#include <map>

namespace
{

struct Fenster {
    const char* name;
    QString datei;
    QString kopf;
    std::map<int, QString> felder; // what each student line holds besides name and class
    int spalte; // a grade cell typed into
    int feld; // the field of the line it belongs to
    QString eingabe;
};

const Fenster kSeki { "SEK I", "092-K Deu 1 (Xy).txt",
    "Gy;2;Klasse 9;K;0;Deutsch 1;Frau X;4;Mo 1/2;0;;;40:60;0;;;;-1;HH", { { 13, " 3" } }, 11, 13, "2" };
const Fenster kStud { "Studienstufe", "S1-K Bio 2 (Xy).txt",
    "Gy;1;S1;K;0;Biologie 2;Frau X;4;Mo 1/2;0;;;40:60;;;Zellen;60;-1;HH",
    { { 11, " 9 " }, { 14, "2" } }, 9, 11, "14" };
const Fenster kVs { "Vorstufe", "VS1-G Mat 1 (Abc).txt",
    "Gy;1;VS1;G;0;Mathematik 1;Herr Abc;4;Mo 1/2;2;;;40:60;0;;Zahlen;4/3;11;HH", { { 13, " 3" } }, 2, 4,
    "1" };

// The list: the header, then Adam and Berg, `breite` fields each, a padded class field.
QString liste(const Fenster& f, int breite, const QString& ende)
{
    QString t = f.kopf + ende;
    for (const QString& name : { QStringLiteral(" Adam, Eva"), QStringLiteral("Berg, Ann") }) {
        QStringList l(breite);
        l[0] = name;
        l[1] = QStringLiteral("9a (Ra) ");
        for (const auto& [k, v] : f.felder)
            l[k - 1] = v;
        t += l.join(u';') + ende;
    }
    return t;
}

} // namespace

class LinesAsReadTest : public ReportCourseTest
{
protected:
    template <class W> void saveKeepsTheLines(const Fenster& f)
    {
        for (const int breite : { 28, 30 })
            for (const QString& ende : { QStringLiteral("\n"), QStringLiteral("\r\n") }) {
                SCOPED_TRACE(testing::Message() << f.name << ", " << breite << " fields"
                                                << (ende.size() > 1 ? ", CR LF" : ""));
                const QString text = liste(f, breite, ende);
                W* w = open<W>(f.datei, text.toUtf8());
                ASSERT_EQ(w->ui.Listb->rowCount(), 2);
                {
                    ScriptedDialogs d;
                    d.saveFile(path("Kurse/" + f.datei), "Sichern Sie die Datei");
                    ASSERT_TRUE(w->Sichern());
                }
                EXPECT_EQ(QString::fromUtf8(readFile("Kurse/" + f.datei)), text) << "untouched";

                typeInto(w->ui.Listb, 0, f.spalte, f.eingabe);
                w->ui.Listb->commitEdit();
                QApplication::processEvents();
                {
                    ScriptedDialogs d;
                    d.saveFile(path("Kurse/" + f.datei), "Sichern Sie die Datei");
                    ASSERT_TRUE(w->Sichern());
                }
                QStringList zeilen = text.split(ende);
                QStringList adam = zeilen[1].split(u';');
                adam[f.feld - 1] = f.eingabe;
                zeilen[1] = adam.join(u';');
                EXPECT_EQ(QString::fromUtf8(readFile("Kurse/" + f.datei)), zeilen.join(ende))
                    << "one field changed";
                reportwindow::close<W>();
            }
    }
};

TEST_F(LinesAsReadTest, ASaveWritesTheLinesItDoesNotChangeAsRead)
{
    saveKeepsTheLines<NotenSEKI>(kSeki);
    saveKeepsTheLines<NotenStudienst>(kStud);
    saveKeepsTheLines<NotenVorstufe>(kVs);
}

// An untouched save writes the level field as read: an empty one stays empty ("1" marks the
// raised level; a raised course is raised on every row, whatever the field holds).
TEST_F(LinesAsReadTest, AnUntouchedSaveWritesTheLevelAsRead)
{
    struct Case {
        const char* what;
        QString datei, kopf;
        QStringList zeilen; // field 14 as read of Adam and Berg (and 25 for SEK I)
        std::vector<int> felder;
        QStringList geschrieben;
    } cases[] = {
        { "Studienstufe, raised course", "S1-K Bio 2 (Xy).txt",
            "Gy;1;S1;K;1;Biologie 2;Frau X;4;Mo 1/2;0;;;40:60;;;Zellen;60;-1;HH", { "", "" }, { 14 }, { "", "" } },
        { "Studienstufe, rows by their mark", "S1-K Bio 2 (Xy).txt",
            "Gy;1;S1;K;0;Biologie 2;Frau X;4;Mo 1/2;0;;;40:60;;;Zellen;60;-1;HH", { "1", "" }, { 14 }, { "1", "" } },
        { "SEK I StS, raised course", "092-K Deu 1 (Xy).txt",
            "StS;2;Klasse 9;K;1;Deutsch 1;Frau X;4;Mo 1/2;0;;;40:60;0;;;;-1;HH", { "", "" }, { 14, 25 }, { "", "" } },
        { "SEK I StS, rows by their mark", "092-K Deu 1 (Xy).txt",
            "StS;2;Klasse 9;K;0;Deutsch 1;Frau X;4;Mo 1/2;0;;;40:60;0;;;;-1;HH", { "1", "" }, { 14, 25 }, { "1", "" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString text = c.kopf + "\n";
        const QStringList names { "Adam, Eva", "Berg, Ann" };
        for (int i = 0; i < 2; ++i) {
            QStringList l(30);
            l[0] = names[i];
            l[1] = "9a";
            for (int f : c.felder)
                l[f - 1] = c.zeilen[i];
            text += l.join(';') + "\n";
        }
        const bool seki = c.datei.startsWith("092");
        QWidget* w = seki ? static_cast<QWidget*>(open<NotenSEKI>(c.datei, text.toUtf8()))
                          : static_cast<QWidget*>(open<NotenStudienst>(c.datei, text.toUtf8()));
        {
            ScriptedDialogs d;
            d.saveFile(path("Kurse/" + c.datei), "Sichern Sie die Datei");
            ASSERT_TRUE(seki ? static_cast<NotenSEKI*>(w)->Sichern() : static_cast<NotenStudienst*>(w)->Sichern());
        }
        const QStringList lines = QString::fromUtf8(readFile("Kurse/" + c.datei)).split('\n');
        for (int i = 0; i < 2; ++i)
            for (int f : c.felder)
                EXPECT_EQ(lines[i + 1].split(';').value(f - 1), c.geschrieben[i]) << names[i].toStdString() << " field " << f;
        closeAll();
    }
}
