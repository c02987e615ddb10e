// The written-Abitur window through the real start-up: the start window's button, the menu
// item and a found list open it; resizing follows the edge locks; a picture for looking at.
#include "e2e/E2EEnv.h"

#include "exams/NotenschrAbitur.h"

#include "controls/AutoButton.h"
#include "controls/ListBoxHeader.h"
#include "platform/Clock.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>

namespace
{
void drop(NotenschrAbitur* w)
{
    w->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

TEST_F(E2ETest, AbiturWindowFromTheStartWindowTheMenuAndAFoundList)
{
    Startfenster* s = startProgram();
    ASSERT_TRUE(s);
    Clock::setNow(QDateTime(QDate(2025, 3, 10), QTime(9, 0)));
    ASSERT_TRUE(QDir().mkpath(path("Abitur")));
    gm::PfadAbitur = path("Abitur");
    copyFixture("exams/Abituraufgaben 2025.txt", "Abitur/Abituraufgaben 2025.txt");
    const QString file = copyFixture("exams/schrAbi-Bio.txt", "Abitur/schrAbi-Bio.txt");
    ASSERT_TRUE(s->ui.DruKompetnz131->isEnabled());
    {
        ScriptedDialogs d;
        d.openFile(file, "Wählen Sie eine Prüfungs-Kursliste");
        click(s->ui.DruKompetnz131);
    }
    NotenschrAbitur* w = NotenschrAbitur::existing();
    ASSERT_TRUE(w && w->isVisible());
    EXPECT_EQ(w->ui.Listb->RowCount(), 4);
    EXPECT_EQ(w->ui.PopupMenu3->count(), 6); // the blank row and five tasks
    // wider by 200 and lower by 100: the locks, and never taller than created
    const int px = w->ui.PopupMenu3->width(), ex = w->ui.Ausgang1->x(), ey = w->ui.Ausgang1->y();
    w->resize(w->width() + 200, w->height() - 100);
    QApplication::processEvents();
    EXPECT_EQ(w->ui.Listb->width(), 1296);
    EXPECT_EQ(w->ui.Listb->height(), 334);
    EXPECT_EQ(w->ui.Ausgang1->pos(), QPoint(ex + 200, ey - 100));
    EXPECT_EQ(w->ui.PopupMenu3->width(), px + 200);
    // the caption row follows the grid, so every caption stays over its column
    EXPECT_EQ(w->ui.ListBoxHeader2->width(), w->ui.Listb->width());
    EXPECT_EQ(w->ui.Kursname->x(), 13);
    w->resize(w->width(), w->height() + 300);
    QApplication::processEvents();
    EXPECT_EQ(w->height(), NotenschrAbiturUi::Height);
    w->resize(NotenschrAbiturUi::Width, NotenschrAbiturUi::Height);
    QApplication::processEvents();
    shot(w, "abitur-window");
    drop(w);
    EXPECT_FALSE(NotenschrAbitur::exists());

    QAction* item = MenuBar1::instance().item("Abitur");
    ASSERT_TRUE(item && item->isEnabled());
    {
        ScriptedDialogs d;
        d.openFile(QString(), "Wählen Sie eine Prüfungs-Kursliste");
        item->trigger();
    }
    ASSERT_TRUE(NotenschrAbitur::exists());
    EXPECT_TRUE(NotenschrAbitur::existing()->isVisible());
    drop(NotenschrAbitur::existing());

    // a found written-Abitur list opens the window on it
    Grid* found = s->ui.Listbox2;
    found->DeleteAllRows();
    const int r = found->AddRow(file);
    found->setCell(r, 1, "schrAbi-Bio.txt");
    found->setListIndex(r);
    {
        ScriptedDialogs d;
        d.allowAnyMessage();
        s->Listbox2_DoubleClick();
    }
    w = NotenschrAbitur::existing();
    ASSERT_TRUE(w && w->isVisible());
    EXPECT_EQ(w->pfad(), file);
    EXPECT_EQ(w->ui.Kursname->text(), "GK Biologie 3");
    drop(w);
    Clock::setNow(QDateTime());
}
