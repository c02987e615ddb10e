#include "app/WindowClose.h"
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
