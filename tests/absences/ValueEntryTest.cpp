// Every typed or imported hours and date field of the absence windows against the bad
// values of its kind: each is refused with its message and nothing outside the kind is written,
// shown or stored.
#include "AbsTestEnv.h"

#include "absences/AbsenceRecords.h"
#include "absences/FehlzeitenDrucken.h"
#include "absences/FehlzeitenEingabe.h"
#include "controls/AutoButton.h"
#include "controls/ToggleSwitch.h"
#include "dates/KalenderDat.h"
#include "printing/Druckeinstellung.h"
#include "printing/Drucken.h"
#include "printing/PrintPreview.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <functional>

namespace {

// The kind decides which extra values badValues adds to the list that is wrong for hours and dates
// alike.
enum class Kind { Hours, Date };

// The bad values of a kind; "" is bad only where the field must hold a value.
QStringList badValues(Kind kind)
{
    // These are wrong for both kinds: "7,5" is neither a whole number of hours nor a date, and
    // "31.02.2025" has the shape of a date but names a day February does not have. The text of
    // 5000 ones checks the length of the message as well as the refusal.
    QStringList v{"-2", "abc", "1e300", "99999999999", "NaN", "7,5", "", QString(5000, u'1'),
                  "31.02.2025"};
    // "100" is a whole number and still has to be refused, so the hours check needs an upper limit
    // and not only a test for digits.
    if (kind == Kind::Hours)
        v << "100" << "1.5";
    // A day past the end of the month, a month 13, and a good date with a letter behind it. The
    // last one fails a reader that stops at the first character it cannot use.
    if (kind == Kind::Date)
        v << "32.01.2025" << "6.13.2025" << "06.10.2025x";
    return v;
}

// Gives one text per stored absence, its columns joined in the order of the SELECT, for example
// "Berg, Anna|12.08.2025|3|F".
QStringList stored()
{
    QStringList out;
    // Without ORDER BY the database promises no order, and the lists compared with this result
    // would not be stable.
    for (const auto& r : gm::TermineDB.query("SELECT SchName, FehlzDatum, FehlzStdn, FehlzArt "
                                             "FROM SchFehlz ORDER BY rowid"))
        out << rowText(r);
    return out;
}

// Gives the tests a course of two pupils and a table of entry points. The tests can then treat a
// typed field, a clicked cell, a saved page and an imported file in the same way.
class ValueEntry : public AbsencesTest {
protected:
    void SetUp() override
    {
        AbsencesTest::SetUp();
        // This row has number 1. The calendar entries below skip it with rows().mid(1) and delete
        // only numbers above 1, so it stays in place for every value tried.
        addRows({"1|1|F|Sommerferien|10.07.2025|10.08.2025"});
        gm::Schulform = "Gy";
        gm::StufeKurz = "07";
        gm::KursNam = "Deutsch 7a";
        gm::LehrerNam = "Frau Xylander";
        gm::sem = gm::Hj = 1;
        // Four lessons on a Tuesday. The entry points expect 4 as the untouched content of a day's
        // hours field, and 12.08.2025, the date stored below, is a Tuesday.
        gm::StuPlan = "Di 1-4";
        // Pupils count from 1 here while grid rows count from 0: a click in row 0 is stored for
        // "Berg, Anna". KGroesse has to agree with the number of names set.
        gm::SchDat[1][1] = "Berg, Anna";
        gm::SchDat[2][1] = "Öz, Ümit";
        gm::KGroesse = 2;
    }
    // Takes things down from the outside in: first the preview hook, then the windows, then the
    // objects waiting for deletion, and only then the print set-up and the state of the base class
    // that they may still use.
    void TearDown() override
    {
        PrintPreview::setShowHook(nullptr);
        {
            ScriptedDialogs d;
            // Messages that come up while the windows go are no part of what a test expects, so
            // they are accepted here.
            d.allowAnyMessage();
            delete FehlzeitenEingabe::existing();
            delete FehlzeitenDrucken::existing();
        }
        // Objects given to deleteLater are destroyed only when this event is delivered. No event
        // loop runs here, so it is sent by hand before the next test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Druckeinstellung::destroyInstance();
        AbsencesTest::TearDown();
    }

    // One entry point: given a value, enters it and tells what was written or shown afterwards
    // (so the assertion can check that nothing was).
    struct Entry {
        const char* name;
        Kind kind;
        // True where an empty field means "no value"; the test then leaves out "" for this entry.
        bool emptyOk;
        QString message;                              // the part of the refusal's text
        std::function<QString(const QString&)> enter; // what was written or shown
        QString untouched;                            // what enter gives when nothing was taken
        // The default lets entries that ask for no file end their initializer after untouched.
        QString openFile = {};                        // the file the entry point asks for
    };

    // Shows the window and lets pending events run, so that the grid has its final geometry before
    // clickCell asks for the place of a cell.
    static FehlzeitenEingabe* entryWindow()
    {
        auto* w = FehlzeitenEingabe::instance();
        w->show();
        QApplication::processEvents();
        return w;
    }
    // Sends a real mouse click to the middle of a cell. It goes to the viewport because visualRect
    // gives viewport coordinates and the viewport is the widget that receives a view's mouse
    // events.
    static void clickCell(FehlzeitenEingabe* w, int row, int col)
    {
        Grid* g = w->ui.Listb;
        const QRect r = g->visualRect(g->model()->index(row, col));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    }
    // setText alone does not count as finished editing in Qt. The Return key makes the field emit
    // editingFinished, which is where a value typed and left is checked.
    static void typed(QLineEdit* f, const QString& v)
    {
        f->setText(v);
        QTest::keyClick(f, Qt::Key_Return); // as the field is left
    }
    // Prepares a report with October 2025 as a good period. An entry then overwrites one date, so
    // a refusal can come only from that one. The output number is the index of the button in dru:
    // 1 for the blank form, 0 for the letters.
    FehlzeitenDrucken* reportWindow(int output)
    {
        auto* w = FehlzeitenDrucken::instance();
        w->show();
        QApplication::processEvents();
        QTest::mouseClick(w->ui.dru[std::size_t(output)], Qt::LeftButton);
        w->ui.BevelButton1->click();
        w->ui.Datum11->setText("01.10.2025");
        w->ui.Datum21->setText("31.10.2025");
        return w;
    }
    // Starts the report and tells whether a preview opened: "Vorschau" if the hook ran, an empty
    // text if the report was refused before that. The hook also closes the preview.
    static QString previewed(FehlzeitenDrucken* w)
    {
        bool shown = false;
        PrintPreview::setShowHook([&](PrintPreview& p) {
            shown = true;
            p.Ausgang11_Action();
        });
        w->ui.AutoButton3->Action();
        QApplication::processEvents();
        // The hook refers to the local variable shown, so it must be gone before this function
        // returns.
        PrintPreview::setShowHook(nullptr);
        return shown ? QStringLiteral("Vorschau") : QString();
    }

    // Builds the table once; the enter functions run later, once per value. Each one removes its
    // window, rows or file again, so that every value meets the same starting state and a wrongly
    // stored one is blamed on the right value.
    QVector<Entry> entries()
    {
        const QString noHours = "ist keine ganze Stundenzahl";
        const QString noDate = "ist kein Datum";
        QVector<Entry> e;
        // The absence entry: a day's hours field as typed, then the click that takes it.
        e.append({"Stunden(k) getippt", Kind::Hours, true, noHours, [](const QString& v) {
                      FehlzeitenEingabe* w = entryWindow();
                      typed(w->ui.Stunden[2], v);
                      // Read before the click, so the first half of the result shows what leaving
                      // the field did. With a bad value the field goes back to 4, and the click
                      // then puts this 4 into the cell: "4|4".
                      const QString shown = w->ui.Stunden[2]->text();
                      // Two columns come before the days and each day takes three, so day 2 begins
                      // at column 2 + 3 * 2 = 8.
                      clickCell(w, 0, 2 + 3 * 2);
                      const QString cell = w->ui.Listb->Cell(0, 2 + 3 * 2);
                      delete w;
                      return shown + "|" + cell;
                  }, "4|4"});
        // Hours set in the field without leaving it: the click refuses them.
        e.append({"Stunden(k) geklickt", Kind::Hours, true, noHours, [](const QString& v) {
                      FehlzeitenEingabe* w = entryWindow();
                      // No Return key here, so the value is still unchecked when the click comes.
                      // The click has to refuse it, leave the cell empty and put the field back to
                      // 4, which gives "4|".
                      w->ui.Stunden[3]->setText(v);
                      clickCell(w, 1, 2 + 3 * 3);
                      const QString cell = w->ui.Listb->Cell(1, 2 + 3 * 3);
                      const QString shown = w->ui.Stunden[3]->text();
                      delete w;
                      return shown + "|" + cell;
                  }, "4|"});
        // The field name is captured by value because the loop variable is gone when enter runs;
        // the text it points to is a literal and lives on.
        for (const char* field : {"Stund1", "stund2"})
            e.append({field, Kind::Hours, true, noHours, [field](const QString& v) {
                          FehlzeitenEingabe* w = entryWindow();
                          QLineEdit* f = QString(field) == "Stund1" ? w->ui.Stund1 : w->ui.stund2;
                          // The text found at the start is the measure, so this entry needs no
                          // fixed number: "wie vorher" means the field came back to exactly that.
                          const QString before = f->text();
                          typed(f, v);
                          const QString shown = f->text();
                          w->ui.rechts->Action(); // the page change takes the fields
                          const QString page = QString::number(w->start);
                          delete w;
                          return (shown == before ? "wie vorher" : shown) + "|" + page;
                      }, "wie vorher|1"});
        // The save of a page with a cell that came in some other way.
        for (int cell : {0, 1})
            e.append({cell ? "u-Zelle gespeichert" : "F-Zelle gespeichert", Kind::Hours, true,
                      noHours, [cell](const QString& v) {
                          AbsenceRecords::Page page{"Deutsch 7a", "071", 1, {"12.08.2025"}};
                          // The hours in f are good. When the bad value goes into u, the empty
                          // result shows that the good cell beside it is not stored either.
                          AbsenceRecords::DayCells d{"2", "", ""};
                          (cell ? d.u : d.f) = v;
                          const auto o = AbsenceRecords::savePage(gm::TermineDB, page,
                                                                  {{"Berg, Anna", {d}}});
                          // savePage only returns its outcome; report turns it into the message
                          // the test waits for.
                          CalendarTable::report(o);
                          const QStringList s = stored();
                          gm::TermineDB.exec("DELETE FROM SchFehlz");
                          return s.join(", ");
                      }, ""});

        // The school calendar: single entries, the holiday panel, the other days' import.
        for (int which : {1, 2})
            e.append({which == 1 ? "Datum1" : "Datum2", Kind::Date, true, noDate,
                      [this, which](const QString& v) {
                          DatenKalender* w = open();
                          w->ui.Textdaten->setPlainText("Wandertag");
                          // The other date is always a good one, so the refusal belongs to the
                          // field under test. The holiday entries and the import below do the
                          // same.
                          w->ui.Datum1->setText(which == 1 ? v : "06.10.2025");
                          w->ui.Datum2->setText(which == 2 ? v : "07.10.2025");
                          QTest::mouseClick(w->ui.TerminSpeichern, Qt::LeftButton);
                          const QStringList r = rows().mid(1);
                          db().exec("DELETE FROM Termine WHERE TerminNummer > 1");
                          delete w;
                          return r.join(", ");
                      }, ""});
        // Only the end of a holiday may be left empty. For FerienVon the empty text is one of the
        // bad values and has to be refused.
        for (int which : {1, 2})
            e.append({which == 1 ? "FerienVon" : "FerienBIs", Kind::Date, which == 2, noDate,
                      [this, which](const QString& v) {
                          DatenKalender* w = open();
                          w->ui.NamFerien->setText("Herbstferien");
                          w->ui.FerienVon->setText(which == 1 ? v : "6.10.25");
                          w->ui.FerienBIs->setText(which == 2 ? v : "17.10.25");
                          QTest::mouseClick(w->ui.FerienSpeichern1, Qt::LeftButton);
                          const QString f = QString::fromUtf8(readFile("Ferien.txt"));
                          QFile::remove(path("Ferien.txt"));
                          delete w;
                          return f;
                      }, ""});
        for (int which : {1, 2})
            e.append({which == 1 ? "Import von" : "Import bis", Kind::Date, true, "Zeile 2",
                      [this, which](const QString& v) {
                          writeFile("Termine.txt", ("Termine 1. Semester\nKaputt;"
                                                    + (which == 1 ? v : "06.10.2025") + ";"
                                                    + (which == 2 ? v : "07.10.2025") + "\n")
                                                       .toUtf8());
                          DatenKalender* w = open();
                          QTest::mouseClick(w->ui.AnderesLaden2, Qt::LeftButton);
                          const QStringList r = rows().mid(1);
                          db().exec("DELETE FROM Termine WHERE TerminNummer > 1");
                          delete w;
                          return r.join(", ");
                      }, "", path("Termine.txt")});

        // The absence report: the period of the blank form and of the letters.
        for (int which : {1, 2})
            e.append({which == 1 ? "Datum11" : "Datum21", Kind::Date, false,
                      "Bitte den Zeitbereich der Übersicht eingrenzen.",
                      [this, which](const QString& v) {
                          FehlzeitenDrucken* w = reportWindow(1);
                          (which == 1 ? w->ui.Datum11 : w->ui.Datum21)->setText(v);
                          const QString shown = previewed(w);
                          delete w;
                          return shown;
                      }, ""});
        e.append({"Datum11 (Mitteilungen)", Kind::Date, false,
                  "Bitte den Zeitbereich des Reports eingrenzen.", [this](const QString& v) {
                      FehlzeitenDrucken* w = reportWindow(0);
                      w->ui.Datum11->setText(v);
                      const QString shown = previewed(w);
                      delete w;
                      return shown;
                  }, ""});
        return e;
    }
};

} // namespace

TEST_F(ValueEntry, EveryFieldRefusesTheBadValuesOfItsKind)
{
    for (const Entry& e : entries()) {
        for (const QString& v : badValues(e.kind)) {
            const std::string where = std::string(e.name) + " <- \""
                + v.left(20).toStdString() + (v.size() > 20 ? "...\"" : "\"");
            if (v.isEmpty() && e.emptyOk)
                continue; // an empty field is no value here; see below
            // A new script for each value, so that pending() speaks of this value's message alone.
            // The answers have to be queued before enter runs.
            ScriptedDialogs d;
            if (!e.openFile.isEmpty())
                d.openFile(e.openFile);
            d.message(e.message);
            const QString after = e.enter(v);
            // Nothing pending means the refusal was really shown; the next check means that it
            // also had its effect.
            EXPECT_EQ(d.pending(), 0) << where;
            EXPECT_EQ(after, e.untouched) << where;
            for (const QString& m : d.messages())
                EXPECT_LT(m.size(), 400) << where; // a long text is not repeated whole
        }
    }
}

TEST_F(ValueEntry, GoodValuesAreTakenInTheirStoredForm)
{
    FehlzeitenEingabe* w = entryWindow();
    {
        ScriptedDialogs none;
        // A blank and a leading zero are accepted and removed as the field is left, before the
        // click takes the value.
        typed(w->ui.Stunden[2], " 03");
        EXPECT_EQ(w->ui.Stunden[2]->text(), "3");
        clickCell(w, 0, 2 + 3 * 2);
        EXPECT_EQ(w->ui.Listb->Cell(0, 2 + 3 * 2), "3");
        // An emptied hours field gives no hours, and 0 hours are none either.
        typed(w->ui.Stunden[3], "");
        clickCell(w, 0, 2 + 3 * 3);
        typed(w->ui.Stunden[4], "0");
        clickCell(w, 0, 2 + 3 * 4);
        EXPECT_EQ(w->ui.Listb->Cell(0, 2 + 3 * 3), "");
        EXPECT_EQ(w->ui.Listb->Cell(0, 2 + 3 * 4), "");
        QTest::mouseClick(w->ui.Speichern, Qt::LeftButton);
    }
    // One row only: cells without hours store nothing, and neither does the second pupil, who was
    // not clicked.
    EXPECT_EQ(stored(), QStringList{"Berg, Anna|12.08.2025|3|F"});
    delete w;

    DatenKalender* k = open();
    k->ui.NamFerien->setText("Herbstferien");
    k->ui.FerienVon->setText("6.10.25");
    k->ui.FerienBIs->setText("17.10.2025");
    {
        ScriptedDialogs none;
        QTest::mouseClick(k->ui.FerienSpeichern1, Qt::LeftButton);
    }
    // One date was typed with a short year and one with a long year; both are written with
    // two-digit day and month and four-digit year.
    EXPECT_EQ(readFile("Ferien.txt"), "2025;Herbstferien;06.10.2025;17.10.2025\n");
    EXPECT_EQ(k->ui.FerienVon->text(), "06.10.2025");
}

TEST_F(ValueEntry, DatesFromTheHolidayFileAndTheImportAreStoredFormOrNamed)
{
    // A holiday file written before dates were checked: its short dates go into the calendar
    // in the stored form, a period whose dates are none is named and not entered.
    writeFile("Ferien.txt", "2025;Herbstferien;6.10.25;17.10.25\n25;Kaputt;31.02.2025;abc\n");
    DatenKalender* w = open();
    // Removes the row from SetUp too, so the numbering begins at 1 again and the summer holidays
    // are missing, which brings the second message below.
    db().exec("DELETE FROM Termine");
    w->ui.FerienList->selectAll();
    {
        ScriptedDialogs d;
        d.message("Diese Ferien haben kein gültiges Datum und wurden nicht eingetragen: "
                  "Kaputt 25 (31.02.2025 - abc)");
        d.message("Bitte auch die Sommerferien eintragen lassen.");
        QTest::mouseClick(w->ui.FerienEintrag, Qt::LeftButton);
    }
    EXPECT_EQ(rows(), QStringList{"1|1|F|Herbstferien|06.10.2025|17.10.2025"});
    // Builds the day table anew from the stored row, to show that a date typed short in the file
    // ends up marking real days. The weekend inside the period counts as well.
    KalenderDat::clearDayTable();
    KalenderDat::Kalenderstart(1, "Gy", 2025, 0);
    KalenderDat::Feriendaten(db(), 1);
    int marked = 0;
    for (int r = 1; r <= KalenderDat::DayRows; ++r)
        if (KalenderDat::Dat[std::size_t(r)][2] == "Herbstferien")
            ++marked;
    EXPECT_EQ(marked, 12); // 6 to 17 October

    writeFile("Termine.txt", "Termine 1. Semester\nWandertag;6.10.2025;6.10.2025\n"
                             "Projekttag;07.10.25;07.10.25\nKaputt;31.02.2025;99.99.9999\n"
                             "Elternabend\n");
    {
        ScriptedDialogs d;
        d.openFile(path("Termine.txt"));
        d.message("In der Datei \"Termine.txt\" stehen Termine ohne gültiges Datum; sie wurden "
                  "nicht eingelesen:\nZeile 4: Kaputt;31.02.2025;99.99.9999");
        QTest::mouseClick(w->ui.AnderesLaden2, Qt::LeftButton);
    }
    // The refused line uses up no number, so the entries run 2, 3, 4. A line without any date is
    // no bad date: it is entered with both dates unset.
    EXPECT_EQ(rows(), (QStringList{"1|1|F|Herbstferien|06.10.2025|17.10.2025",
                                   "2|1|A|Wandertag|06.10.2025|06.10.2025",
                                   "3|1|A|Projekttag|07.10.2025|07.10.2025",
                                   "4|1|A|Elternabend|~|~"}));
}
