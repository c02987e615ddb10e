// A report window asks at closing only when something is at stake: a click into a cell, a
// refused entry given back or a value typed back as read leaves nothing unsaved; a refused
// entry names the student, the column, what was typed and what the column takes.
#include "ReportCourseTest.h"

#include "support/GridInput.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>

namespace
{

struct Fenster {
    const char* name;
    QString datei;
    QByteArray text;
    int spalte; // a grade cell holding `alt` in row 0
    QString alt;
    QString falsch; // what the column refuses
    QString caption;
    QString nimmt; // part of what the message says the column takes
};

const Fenster kFenster[] = {
    { "SEK I", "092-K Deu 1 (Xy).txt",
        "Gy;2;Klasse 9;K;0;Deutsch 1;Frau X;4;Mo 1/2;0;;;40:60;0;;;;-1;HH\n"
        "Adam, Eva;9a;;;;;;;;;;;3;;;;;;;;;;;;;;;\n",
        11, "3", "33", "Hj1", "Noten von 1 bis 6" },
    { "Studienstufe", "S1-K Bio 2 (Xy).txt",
        "Gy;1;S1;K;0;Biologie 2;Frau X;4;Mo 1/2;0;;;40:60;;;Zellen;60;-1;HH\n"
        "Adam, Eva;S1;;;;;;;;;11;;;2;;;;;;;;;;;;;;;;\n",
        9, "11", "111", "S", "Punkte von 0 bis 15" },
    { "Vorstufe", "VS1-G Mat 1 (Abc).txt",
        "Gy;1;VS1;G;0;Mathematik 1;Herr Abc;4;Mo 1/2;2;;;40:60;0;;Zahlen;4/3;11;HH\n"
        "Adam, Eva;VS;;;;;;;;;;;12;;;;;;;;;;;;;;;;;\n",
        11, "12", "121", "Hj1", "Punkte von 0 bis 15" },
};

} // namespace

class CloseQuestionTest : public ReportCourseTest
{
protected:
    // Clicks the cell and leaves it with nothing typed, or types text over what it holds.
    template <class W> static void leave(W* w, int col, const QString& text = {})
    {
        if (text.isNull())
            clickGridCell(w->ui.Listb, 0, col);
        else
            typeInto(w->ui.Listb, 0, col, text);
        w->ui.Listb->commitEdit();
        QApplication::processEvents();
    }

    template <class W> void asksOnlyWhenSomethingIsAtStake(const Fenster& f)
    {
        SCOPED_TRACE(f.name);
        W* w = open<W>(f.datei, f.text);
        ASSERT_EQ(w->ui.Listb->text(0, f.spalte), f.alt);
        leave(w, f.spalte);
        EXPECT_TRUE(w->sicher()) << "a click";
        {
            ScriptedDialogs d;
            d.message("Ungültige Eingabe");
            leave(w, f.spalte, f.falsch);
            ASSERT_EQ(d.messages().size(), 1);
            const QString said = d.transcript.join(' ');
            for (const QString& part : { QStringLiteral("Adam, Eva"), "„" + f.caption + "“", "„" + f.falsch + "“", f.nimmt })
                EXPECT_TRUE(said.contains(part)) << said.toStdString() << " / " << part.toStdString();
        }
        EXPECT_EQ(w->ui.Listb->text(0, f.spalte), f.alt);
        EXPECT_TRUE(w->sicher()) << "a refused entry given back";
        leave(w, f.spalte, "1");
        EXPECT_FALSE(w->sicher()) << "a changed cell";
        leave(w, f.spalte, f.alt);
        EXPECT_TRUE(w->sicher()) << "the value as read typed back";
        // Closing asks nothing.
        ScriptedDialogs d;
        EXPECT_TRUE(w->close());
        EXPECT_TRUE(d.transcript.isEmpty()) << d.transcript.join(" / ").toStdString();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(CloseQuestionTest, AWindowAsksAtClosingOnlyWhenSomethingIsAtStake)
{
    asksOnlyWhenSomethingIsAtStake<NotenSEKI>(kFenster[0]);
    asksOnlyWhenSomethingIsAtStake<NotenStudienst>(kFenster[1]);
    asksOnlyWhenSomethingIsAtStake<NotenVorstufe>(kFenster[2]);
}
