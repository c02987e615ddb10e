// The presentation topic of a pupil, opened from the name in the note editor.
#include "ExamTestEnv.h"

#include "core/globalsModule.h"

#include <QFileInfo>
#include <QTextEdit>

// One editor window serves the whole test, so p must stay valid across the clicks. The file name
// drops the comma and the blank: "Abel, Anna" is kept as "PoP AbelAnna", with .txt or .bin for the
// form.
TEST_F(ExamTest, TopicRoundTripPlainAndEnciphered)
{
    NotenPrufungenSEKI* w = openOn(list(kDeu));
    clickCell(w, 0, NotenPrufungenSEKI::ColName);
    ASSERT_TRUE(RemarkEditor::exists());
    RemarkEditor* p = RemarkEditor::instance();
    EXPECT_EQ(p->windowTitle(), "PoP-Thema :Abel, Anna");
    EXPECT_EQ(p->ui.TextArea1->toPlainText(), "");
    EXPECT_TRUE(p->ui.PushButton1->isVisible());
    // plain
    gm::verschluesseltAnm = false;
    // setChecked emits no clicked signal, and no toggled one if the box is already clear, so the
    // flag is also set directly to fix the starting form.
    p->ui.CheckBox1->setChecked(false);
    p->ui.TextArea1->setPlainText("Klimawandel in Hamburg");
    EXPECT_EQ(p->PushButton1_Action(), RemarkFiles::StoreResult::Stored);
    EXPECT_TRUE(QFileInfo::exists(path("PoP-Themen/PoP AbelAnna.txt")));
    // Emptied first, so the text found after the click can only have come from the file.
    p->ui.TextArea1->clear();
    clickCell(w, 0, NotenPrufungenSEKI::ColName);
    EXPECT_EQ(p->ui.TextArea1->toPlainText(), "Klimawandel in Hamburg");
    EXPECT_FALSE(gm::verschluesseltAnm);
    // enciphered, the plain file deleted when asked
    p->ui.CheckBox1->click();
    ASSERT_TRUE(gm::verschluesseltAnm);
    p->ui.TextArea1->setPlainText("Stadtentwicklung");
    // Queued before the save, because the question comes up while PushButton1_Action is still
    // running.
    d.message("Soll die Textdatei mit dem selben Namen gelöscht werden?", "Löschen");
    EXPECT_EQ(p->PushButton1_Action(), RemarkFiles::StoreResult::Stored);
    EXPECT_FALSE(QFileInfo::exists(path("PoP-Themen/PoP AbelAnna.txt")));
    EXPECT_TRUE(QFileInfo::exists(path("PoP-Themen/PoP AbelAnna.bin")));
    p->ui.TextArea1->clear();
    // Only the .bin is left by now, so this click has to decipher it.
    clickCell(w, 0, NotenPrufungenSEKI::ColName);
    EXPECT_EQ(p->ui.TextArea1->toPlainText(), "Stadtentwicklung");
    EXPECT_TRUE(gm::verschluesseltAnm);
}

TEST_F(ExamTest, UndecipherableTopicIsNotSavedOver)
{
    // Kept in a variable so that the file can be compared byte for byte at the end.
    const QByteArray damaged("1234567");
    writeFile("PoP-Themen/PoP BergBen.bin", damaged);
    NotenPrufungenSEKI* w = openOn(list(kDeu));
    d.message("lässt sich nicht entschlüsseln");
    clickCell(w, 1, NotenPrufungenSEKI::ColName);
    RemarkEditor* p = RemarkEditor::instance();
    EXPECT_EQ(p->windowTitle(), "PoP-Thema :Berg, Ben");
    // With the button hidden, the pupil's unreadable file cannot be replaced from an editor that
    // does not show its content.
    EXPECT_FALSE(p->ui.PushButton1->isVisible());
    EXPECT_EQ(readFile("PoP-Themen/PoP BergBen.bin"), damaged);
}

TEST_F(ExamTest, TopicOnlyAtAStadtteilschule)
{
    NotenPrufungenSEKI* w = openOn(list(kMat));
    clickCell(w, 0, NotenPrufungenSEKI::ColName);
    EXPECT_FALSE(RemarkEditor::exists());
    // without a topic folder the click says so
    ASSERT_TRUE(w->Datenlesen(list(kDeu)));
    // The German list opens the editor in the tests above, so here the empty path alone keeps it
    // shut.
    gm::PfadPoP.clear();
    d.message("Der Pfad zum Ordner mit den PoP-Themen ist noch nicht festgelegt");
    clickCell(w, 0, NotenPrufungenSEKI::ColName);
    EXPECT_FALSE(RemarkEditor::exists());
}

TEST_F(ExamTest, TwoPupilsWhoseTopicWouldBeOneFileAreToldAndNeitherReadsIt)
{
    // "van Beispiel, Anna" and "vanBeispiel, Anna" give one file name.
    QByteArray text = readFile(list(kDeu).mid(dir().size() + 1));
    text.replace("Abel, Anna", "van Beispiel, Anna").replace("Berg, Ben", "vanBeispiel, Anna");
    writeFile(QStringLiteral("Pruefungen/") + kDeu, text);
    writeFile("PoP-Themen/PoP vanBeispielAnna.txt", "Klimawandel");
    NotenPrufungenSEKI* w = openOn(path(QStringLiteral("Pruefungen/") + kDeu));
    // Row 1 must be the second pupil, since the message names the clicked one first.
    ASSERT_EQ(w->ui.Listb->Cell(1, NotenPrufungenSEKI::ColName), "vanBeispiel, Anna");
    d.message("Die PoP-Themen von „vanBeispiel, Anna“ und „van Beispiel, Anna“ kämen in dieselbe Datei "
              "„PoP vanBeispielAnna.txt“.");
    clickCell(w, 1, NotenPrufungenSEKI::ColName);
    EXPECT_EQ(d.pending(), 0);
    RemarkEditor* p = RemarkEditor::instance();
    // The file exists but may belong to either pupil, so its text is not shown and saving is not
    // offered.
    EXPECT_EQ(p->ui.TextArea1->toPlainText(), "");
    EXPECT_FALSE(p->ui.PushButton1->isVisible());
    EXPECT_EQ(readFile("PoP-Themen/PoP vanBeispielAnna.txt"), "Klimawandel");
}
