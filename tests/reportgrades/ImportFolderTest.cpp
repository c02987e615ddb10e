// Each import of a report window opens its file dialog in the folder of the lists it takes:
// exam lists in the exam folder, test lists in the test folder, half-year lists in the
// half-year folder, whatever list was loaded last.
#include "ReportCourseTest.h"

#include "controls/AutoButton.h"
#include "support/GradeWindowTest.h"

#include <QCheckBox>

namespace gm = globalsModule;

namespace
{

const QString kSeki10Name = QStringLiteral("102-K Deu 1 (Xy).txt");
const QString kSeki10Header = QStringLiteral("Gy;2;Klasse 10;K;0;Deutsch 1;Frau X;4;Mo 1/2;0;;;40:60;0;;;;-1;HH");
const QString kStudName = QStringLiteral("S1-K Bio 2 (Xy).txt");
const QString kStudHeader = QStringLiteral("Gy;1;S1;K;0;Biologie 2;Frau X;4;Mo 1/2;0;;;40:60;;;Zellen;60;-1;HH");
const QString kVsName = QStringLiteral("VS1-G Mat 1 (Abc).txt");
const QString kVsHeader = QStringLiteral("Gy;1;VS1;G;0;Mathematik 1;Herr Abc;4;Mo 1/2;2;;;40:60;0;;Zahlen;4/3;11;HH");

} // namespace

class ImportFolderTest : public ReportCourseTest
{
protected:
    void SetUp() override
    {
        ReportCourseTest::SetUp();
        for (const char* f : { "Pruefungen", "Arbeiten", "Halbjahr", "SEK II" })
            QDir().mkpath(path(f));
        gm::PfadPruefnoten = path("Pruefungen");
        gm::PfadKlausur = path("Arbeiten");
        gm::PfadHj = path("Halbjahr");
    }
    // The folder the import's file dialog opened in (the dialog cancelled).
    template <class F> QString folderOf(F import, const char* title)
    {
        FolderDialogs d;
        d.openFile(QString(), title);
        import();
        EXPECT_EQ(d.pending(), 0) << d.transcript.join(" / ").toStdString();
        return d.folders.value(0);
    }
    // A list of another kind loaded last, in the upper-school folder.
    void otherListLoadedLast() { gm::pfad = QDir::toNativeSeparators(path("SEK II/S3-P3 Bio (Xy).txt")); }
};

TEST_F(ImportFolderTest, SekiExamAndTestAndHalfYearListsFromTheirOwnFolders)
{
    NotenSEKI* w = openOn<NotenSEKI>(kSeki10Name, kSeki10Header, 28);
    otherListLoadedLast();
    EXPECT_EQ(folderOf([w] { w->impor2_Action(); }, "Wählen Sie die Datei mit den Prüfungsnoten"), path("Pruefungen"));
    w->ui.Check[0]->setChecked(true);
    EXPECT_EQ(folderOf([w] { w->BevelButton1_Action(); }, "Wählen Sie die Klausurdatei mit den Noten"), path("Arbeiten"));
    EXPECT_EQ(folderOf([w] { w->impor1_Action(); }, "Wählen Sie die Datei mit den Halbjahresnoten"), path("Halbjahr"));
}

TEST_F(ImportFolderTest, UpperSchoolTestListsFromTheTestFolder)
{
    NotenStudienst* s = openOn<NotenStudienst>(kStudName, kStudHeader, 30);
    otherListLoadedLast();
    s->ui.Check[0]->setChecked(true);
    EXPECT_EQ(folderOf([s] { s->BevelButton1_Action(); }, "Wählen Sie die Klausurdatei mit den Noten"), path("Arbeiten"));
    closeAll();
    NotenVorstufe* v = openOn<NotenVorstufe>(kVsName, kVsHeader, 30);
    otherListLoadedLast();
    v->ui.Check[0]->setChecked(true);
    EXPECT_EQ(folderOf([v] { v->BevelButton1_Action(); }, "Wählen Sie die Klausurdatei mit den Noten"), path("Arbeiten"));
}

// Without a folder for the kind, the dialog opens where the window's list lies.
TEST_F(ImportFolderTest, WithoutAFolderOfItsKindTheDialogOpensBesideTheList)
{
    gm::PfadPruefnoten.clear();
    gm::PfadKlausur.clear();
    NotenSEKI* w = openOn<NotenSEKI>(kSeki10Name, kSeki10Header, 28);
    otherListLoadedLast();
    EXPECT_EQ(folderOf([w] { w->impor2_Action(); }, "Wählen Sie die Datei mit den Prüfungsnoten"), path("Kurse"));
    w->ui.Check[0]->setChecked(true);
    EXPECT_EQ(folderOf([w] { w->BevelButton1_Action(); }, "Wählen Sie die Klausurdatei mit den Noten"), path("Kurse"));
}
