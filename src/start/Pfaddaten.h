#pragma once
// The folder-path settings window "Wo ist was?": one row per kind of list, a folder chooser
// per row, and the lock "ohne Ausnahme".
#include "platform/SingleInstance.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class AutoButton;

// The controls of the folder window, under their given names.
struct PfaddatenUi {
    QPlainTextEdit* PfadNoten1 = nullptr;
    QPlainTextEdit* PfadKomp1 = nullptr;
    QPlainTextEdit* PfadPoP1 = nullptr;
    QPlainTextEdit* PfadPoP11 = nullptr;
    QPlainTextEdit* PfadNoten11 = nullptr;
    QPlainTextEdit* PfadPoP111 = nullptr;
    QPlainTextEdit* PfadKlausur1 = nullptr;
    QPlainTextEdit* PfadHj1 = nullptr;
    QPlainTextEdit* PfadFehlz1 = nullptr;
    QPlainTextEdit* PfadStandard1 = nullptr;
    QPushButton* AuswahlNoten = nullptr;
    QPushButton* AuswKomp = nullptr;
    QPushButton* AuswKomp1 = nullptr;
    QPushButton* AuswKomp11 = nullptr;
    QPushButton* AuswahlNoten2 = nullptr;
    QPushButton* AuswKomp111 = nullptr;
    QPushButton* AuswKlausur = nullptr;
    QPushButton* AuswHJ = nullptr;
    QPushButton* AuswFehlz = nullptr;
    QPushButton* AuswahlNoten1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    AutoButton* Ausgang11 = nullptr;
    std::array<QLabel*, 14> Label1{}; // members 0 and 2 to 13


    void setupUi(QWidget* window);
};

class Pfaddaten : public QWidget, public SingleInstance<Pfaddaten> {
    Q_OBJECT
public:
    Pfaddaten(); // fills the fields from the settings

    // Runs the folder chooser for the setting of that index (0 PfadStandard, 1 PfadNoten,
    // 2 PfadNotenSEKII, 4 PfadKlausur, 5 PfadHj, 6 PfadKomp, 7 PfadFehlz, 8 PfadPruefnoten,
    // 9 PfadPoP, 10 PfadAbitur). Returns the chosen folder, "" when cancelled.
    QString OrdnerSuchen(int index);

    PfaddatenUi ui;

    void AuswahlNoten_Action();
    void AuswKlausur_Action();
    void AuswHJ_Action();
    void AuswFehlz_Action();
    void AuswKomp_Action();
    void AuswahlNoten1_Action();
    void AuswKomp1_Action();
    void AuswKomp11_Action();
    void Ausgang11_Action();
    void AuswKomp111_Action();
    void AuswahlNoten2_Action();

private:
    void Event_Open();
    void choose(int index, QPlainTextEdit* field);
};

// Makes the window reachable by the name "Pfaddaten".
void registerWindow_Pfaddaten();
