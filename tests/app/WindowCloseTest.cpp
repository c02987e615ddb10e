#include "app/ReplaceQuestion.h"
#include "app/WindowClose.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "support/ScriptedDialogs.h"

#include <QCloseEvent>
#include <QWidget>
#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>

namespace {

struct Probe : QWidget {
    std::function<bool()> mayGo;
    void closeEvent(QCloseEvent* e) override { App::closeIf(e, QStringLiteral("Probe"), mayGo); }
};

// A grid of one student whose grade cell is open with "e2" typed; the cell's check runs
// check (which says whether it took the text) and marks the window unsaved.
void typeIntoOpenCell(Grid& g, bool& saved, const std::function<bool(Grid& g, int r, int c)>& check)
{
    g.setColumnCount(2);
    g.AddRow(QStringList { "Adam, Eva", "9" });
    g.setCellType(0, 1, Grid::TypeEditable);
    g.show();
    g.onCellAction = [&g, &saved, check](int r, int col) {
        saved = false;
        return check(g, r, col);
    };
    g.EditCell(0, 1);
    ASSERT_TRUE(g.isEditing());
    g.ActiveEditor()->setText("e2");
}

} // namespace

// The window goes exactly when it says so; an error on the way is reported under the window's
// place and keeps the window (and what it holds) open.
TEST(WindowClose, GoesOnlyWhenTheWindowSaysSo)
{
    struct Case {
        const char* what;
        std::function<bool()> mayGo;
        bool closes;
        QString report; // "" = no message
    };
    const Case cases[] = {
        {"may go", [] { return true; }, true, {}},
        {"stays", [] { return false; }, false, {}},
        {"error", []() -> bool { throw std::runtime_error("kaputt"); }, false,
         "std::runtime_error in Probe"},
        {"other error", []() -> bool { throw 42; }, false, "int in Probe"},
    };
    for (const Case& c : cases) {
        Probe w;
        w.mayGo = c.mayGo;
        w.show();
        ScriptedDialogs d;
        if (!c.report.isEmpty()) {
            d.message(c.report);
            d.message("Bitte melden Sie den Fehler");
        }
        EXPECT_EQ(w.close(), c.closes) << c.what;
        EXPECT_EQ(w.isVisible(), !c.closes) << c.what;
    }
}

// The open edit of a grid is ended through its cell's check before the window decides: a value
// the check took (as typed, put into its form unasked, or with a word) goes on to the decision
// with the flag the check set; one it refused (named, the cell given another text) stops there.
TEST(WindowClose, AnOpenEditIsEndedThroughItsCheckFirst)
{
    struct Case {
        const char* what;
        std::function<bool(Grid& g, int r, int c)> check;
        bool decides; // mayClose got to the flag (the question or the going)
    };
    const Case cases[] = {
        { "taken", [](Grid&, int, int) { return true; }, true },
        { "put into its form", [](Grid& g, int r, int c) { g.setCell(r, c, "E2"); return true; }, true },
        { "taken with a word", [](Grid&, int, int) { Dialogs::msgBox("Hinweis"); return true; }, true },
        { "put into its form with a word", [](Grid& g, int r, int c) {
              g.setCell(r, c, "E2");
              Dialogs::msgBox("Hinweis");
              return true;
          },
            true },
        { "refused", [](Grid& g, int r, int c) {
              g.setCell(r, c, "9");
              Dialogs::msgBox("Ungültige Eingabe");
              return false;
          },
            false },
        { "refused without a word, the cell as typed", [](Grid&, int, int) { return false; }, false },
    };
    for (const Case& c : cases) {
        Grid g;
        bool saved = true;
        typeIntoOpenCell(g, saved, c.check);
        ScriptedDialogs d;
        d.allowAnyMessage();
        bool savedThere = false;
        const bool went = App::mayClose({ &g }, [&] { return saved; }, [&] { return savedThere = true; });
        EXPECT_FALSE(g.isEditing()) << c.what;
        EXPECT_EQ(savedThere, c.decides) << c.what;
        // unsaved: asked, and "Daten sichern" (the default answer) saves and lets it go; refused:
        // it stays
        EXPECT_EQ(d.shown("Wollen Sie das Fenster wirklich schließen?"), c.decides) << c.what;
        EXPECT_EQ(went, c.decides) << c.what;
    }
}

// A load over unsaved data ends the open edit the same way first: a value the check refused
// stops the load before its question; one it took comes to the question ("Ersetzen" goes on).
TEST(WindowClose, AReplaceEndsTheOpenEditFirst)
{
    for (const bool refused : { false, true }) {
        Grid g;
        bool saved = true;
        typeIntoOpenCell(g, saved, [refused](Grid& g, int r, int c) {
            if (refused) {
                g.setCell(r, c, "9");
                Dialogs::msgBox("Ungültige Eingabe");
            }
            return !refused;
        });
        ScriptedDialogs d;
        d.allowAnyMessage();
        if (!refused)
            d.message("Die Daten wurden nicht gesichert.", "Ersetzen");
        const bool goes = App::mayReplace({ &g }, [&] { return saved; },
            "Die Daten wurden nicht gesichert.", "", [] { return false; });
        EXPECT_FALSE(g.isEditing()) << refused;
        EXPECT_EQ(d.shown("Die Daten wurden nicht gesichert."), !refused) << refused;
        EXPECT_EQ(goes, !refused) << refused;
    }
}
