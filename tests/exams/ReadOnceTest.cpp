// The exam windows take the stamp of a list from the very bytes they read: a file another
// program changes while the load is still under way (here: while the load's notice is shown)
// is a changed file at the save, whose question names what the save would drop.
#include "AbiturTestEnv.h"
#include "ExamTestEnv.h"

#include "core/FileStamp.h"
#include "support/Said.h"

namespace
{

// Scripted dialogs that run a step when a message containing `when` is shown, before it is
// answered.
class ChangingDialogs : public ScriptedDialogs
{
public:
    ChangingDialogs(QString when, std::function<void()> step)
        : m_when(std::move(when))
        , m_step(std::move(step))
    {
    }
    using ScriptedDialogs::message;
    int message(const Dialogs::MessageRequest& r) override
    {
        if (m_step && r.text.contains(m_when))
            std::exchange(m_step, nullptr)();
        return ScriptedDialogs::message(r);
    }

private:
    QString m_when;
    std::function<void()> m_step;
};

} // namespace

TEST_F(ExamTest, AListChangedWhileItIsReadIsAChangedFileAtTheSave)
{
    const QByteArray latin1 = "Gy;10;Krs;Mathematik 2;Herr Yi;Pr;MSAGy\n"
                              "M\xFCller, Max;;;;;;3;;2;;MSAGy;;;;;;;\n";
    const QByteArray theirs = QString::fromLatin1(latin1).toUtf8() + "Neu, Nina;;;;;;;;;;MSAGy\n";
    const QString file = writeFile("Pruefungen/Pr-Liste.txt", latin1);
    ChangingDialogs changing("Windows Latin 1", [&] { writeFile("Pruefungen/Pr-Liste.txt", theirs); });
    changing.message("Windows Latin 1");
    NotenPrufungenSEKI* w = openOn(file);
    ASSERT_EQ(w->pfad(), file);
    EXPECT_EQ(w->ui.Listb->RowCount(), 1);
    EXPECT_FALSE(w->stamp().unchanged());
    changing.saveFile(file, "Sichern Sie die Noten");
    changing.message(Said::changed(file), "Abbrechen");
    EXPECT_FALSE(w->Sichern());
    EXPECT_TRUE(changing.transcript.join('\n').contains("Neu, Nina: in der Datei neu; beim Ersetzen fehlt die Zeile wieder"))
        << changing.transcript.join('\n').toStdString();
    EXPECT_EQ(readFile("Pruefungen/Pr-Liste.txt"), theirs);
}

TEST_F(AbiturTest, AListChangedWhileItIsReadIsAChangedFileAtTheSave)
{
    const QByteArray latin1 = "GK;Biologie;3;Frau M\xFCller;Bio;;;gA;Gymnasium;B3;sAbi\n"
                              "1:M\xFCller, J\xF6rg(m);;;;;;;;;;;;;;;;;;;;;;\n";
    const QByteArray theirs = QString::fromLatin1(latin1).toUtf8() + "2:Neu, Nina(w);;;;;;;;;;;;;;;;;;;;;;\n";
    const QString file = writeFile("Abitur/schrAbi-Bio2.txt", latin1);
    ChangingDialogs changing("Windows Latin 1", [&] { writeFile("Abitur/schrAbi-Bio2.txt", theirs); });
    changing.message("Windows Latin 1");
    NotenschrAbitur* w = openOn(file);
    EXPECT_EQ(w->ui.Listb->RowCount(), 1);
    EXPECT_FALSE(w->stamp().unchanged());
    changing.saveFile(file, "Sichern Sie die Prüfungsnoten");
    changing.message(Said::changed(file), "Abbrechen");
    EXPECT_FALSE(w->Sichern());
    EXPECT_EQ(readFile("Abitur/schrAbi-Bio2.txt"), theirs);
}
