#pragma once
// The start window "Was ist wo?": a button into every working window, help boxes, the list
// search by teacher abbreviation, "Neu" and "Ende".
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class Grid;
class StartBevelButton;
class StartCanvas;
class StartRect;

class Startfenster : public QWidget {
    Q_OBJECT
public:
    // The one start window; created (and shown) on first use and again after it was closed.
    static Startfenster* instance();
    static bool exists();
    static Startfenster* existing(); // nullptr when there is none
    ~Startfenster() override;

    // Work table of the list search: Daten[0][0] the count, Daten[i][1] the i-th path found.
    QVector<QStringList> Daten;

    // Lists the files below the standard folder whose path holds "(" + kuerzel + ")" and
    // whose name fits the kind (1 course lists, 2 SEK I exam lists, 3 written-Abitur lists).
    void Listensuche(const QString& kuerzel, Grid* lb, int kind);
    // Appends every file below the folder to Daten (depth first, each folder entered once).
    void ScanDirs(const QString& path);

    // Enables the phone-chain button (a course was read); it stays disabled while the phone
    // chain window does not exist.
    void courseLoaded();
    // Brings the enabled states of the window buttons up to date with the window registry.
    void updateButtons();

    // Controls, named as in the form.
    QPushButton* BerProgn() const { return m_BerProgn; }
    QPushButton* EingabVers() const { return m_EingabVers; }
    QPushButton* ZensImport() const { return m_ZensImport; }
    QLabel* Label2() const { return m_Label2; }
    StartBevelButton* Mitteilng() const { return m_Mitteilng; }
    QLabel* Label3() const { return m_Label3; }
    QLabel* Label6() const { return m_Label6; }
    StartBevelButton* DruPrognose1() const { return m_DruPrognose1; }
    QLabel* Label7() const { return m_Label7; }
    StartBevelButton* DruSpiegel1() const { return m_DruSpiegel1; }
    QPushButton* EingabVers1() const { return m_EingabVers1; }
    QPushButton* Bearbeiten() const { return m_Bearbeiten; }
    QPushButton* BerProgn11() const { return m_BerProgn11; }
    StartRect* Rectangle1() const { return m_Rectangle1; }
    QLabel* Label10() const { return m_Label10; }
    StartRect* Rectangle2() const { return m_Rectangle2; }
    QPushButton* PushButton1() const { return m_PushButton1; }
    StartRect* Rectangle4() const { return m_Rectangle4; }
    QLabel* Label8() const { return m_Label8; }
    QLabel* Label1() const { return m_Label1; }
    QLabel* Label9() const { return m_Label9; }
    StartBevelButton* DruKompetnz13() const { return m_DruKompetnz13; }
    StartRect* Rectangle3() const { return m_Rectangle3; }
    StartCanvas* InfoKomp() const { return m_InfoKomp; }
    QLabel* Label12() const { return m_Label12; }
    StartBevelButton* DruSEKIlang() const { return m_DruSEKIlang; }
    StartRect* Rectangle6() const { return m_Rectangle6; }
    Grid* Listbox1() const { return m_Listbox1; }
    QLineEdit* L_Name1() const { return m_L_Name1; }
    QLabel* Label22() const { return m_Label22; }
    QLabel* Label24() const { return m_Label24; }
    StartBevelButton* SuchListe1() const { return m_SuchListe1; }
    StartCanvas* InfoKomp121() const { return m_InfoKomp121; }
    StartBevelButton* SuchListe() const { return m_SuchListe; }
    QLabel* Label18() const { return m_Label18; }
    StartBevelButton* DruKompetnz1312() const { return m_DruKompetnz1312; }
    StartRect* Rectangle5() const { return m_Rectangle5; }
    StartCanvas* InfoKomp1() const { return m_InfoKomp1; }
    StartCanvas* InfoKomp11() const { return m_InfoKomp11; }
    QLabel* Label13() const { return m_Label13; }
    QLabel* Label14() const { return m_Label14; }
    QLabel* Label15() const { return m_Label15; }
    StartBevelButton* DruKompetnz131() const { return m_DruKompetnz131; }
    QLabel* Label25() const { return m_Label25; }
    QLineEdit* L_NamePr2() const { return m_L_NamePr2; }
    StartBevelButton* SuchPrSEKI() const { return m_SuchPrSEKI; }
    StartBevelButton* SuchPrAbi() const { return m_SuchPrAbi; }
    Grid* Listbox2() const { return m_Listbox2; }
    StartBevelButton* DruKompetnz1311() const { return m_DruKompetnz1311; }
    QLabel* Label26() const { return m_Label26; }
    QLabel* Label27() const { return m_Label27; }
    QLabel* Label19() const { return m_Label19; }
    StartBevelButton* DruKompetnz11() const { return m_DruKompetnz11; }
    StartCanvas* InfoKomp1211() const { return m_InfoKomp1211; }
    QWidget* Separator1() const { return m_Separator1; }
    QPushButton* PushButton2() const { return m_PushButton2; }

    // Handlers of the buttons into the working windows.
    void BerProgn_Action();
    void EingabVers_Action();
    void ZensImport_Action();
    void Mitteilng_Action();
    void DruPrognose1_Action();
    void DruSpiegel1_Action();
    void EingabVers1_Action();
    void Bearbeiten_Action();
    void BerProgn11_Action();
    void DruKompetnz13_Action();
    void DruSEKIlang_Action();
    void DruKompetnz1312_Action();
    void DruKompetnz131_Action();
    void DruKompetnz1311_Action();
    void DruKompetnz11_Action();
    // "Neu" and "Ende".
    void PushButton1_Action();
    void PushButton2_Action();
    // List search.
    void SuchListe_Action();
    void SuchPrSEKI_Action();
    void SuchPrAbi_Action();
    void SuchListe1_Action();
    void Listbox1_DoubleClick();
    void Listbox2_DoubleClick();
    // Help boxes and the school-information box; always false.
    bool InfoKomp_MouseDown(int x, int y);
    bool InfoKomp121_MouseDown(int x, int y);
    bool InfoKomp11_MouseDown(int x, int y);
    bool InfoKomp1_MouseDown(int x, int y);
    bool InfoKomp1211_MouseDown(int x, int y);

    // Return or the keypad's Enter starts the course-list search; never consumes the key.
    bool Event_KeyDown(int key, const QString& text);

    // The help texts and the messages of the window.
    static QString textListSearch();
    static QString textListSearchShort();
    static QString textSekIExams();
    static QString textAbitur();
    static QString textAbiturFolder();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    bool event(QEvent* e) override;

private:
    Startfenster();
    void Layout();
    void CreateControls();
    void createControlsPart0();
    void createControlsPart1();
    void Event_Open();
    void fitIcon(StartBevelButton* b);
    // Opens a window by name when it exists; true when shown.
    bool showWindow(const QString& name);
    // Double-click on a found list: checks, then hands the file to the window.
    void openFoundList(const QString& window, const QString& path, bool seki,
                       const QString& folder, bool abiturMessage);

    QPushButton* m_BerProgn = nullptr;
    QPushButton* m_EingabVers = nullptr;
    QPushButton* m_ZensImport = nullptr;
    QLabel* m_Label2 = nullptr;
    StartBevelButton* m_Mitteilng = nullptr;
    QLabel* m_Label3 = nullptr;
    QLabel* m_Label6 = nullptr;
    StartBevelButton* m_DruPrognose1 = nullptr;
    QLabel* m_Label7 = nullptr;
    StartBevelButton* m_DruSpiegel1 = nullptr;
    QPushButton* m_EingabVers1 = nullptr;
    QPushButton* m_Bearbeiten = nullptr;
    QPushButton* m_BerProgn11 = nullptr;
    StartRect* m_Rectangle1 = nullptr;
    QLabel* m_Label10 = nullptr;
    StartRect* m_Rectangle2 = nullptr;
    QPushButton* m_PushButton1 = nullptr;
    StartRect* m_Rectangle4 = nullptr;
    QLabel* m_Label8 = nullptr;
    QLabel* m_Label1 = nullptr;
    QLabel* m_Label9 = nullptr;
    StartBevelButton* m_DruKompetnz13 = nullptr;
    StartRect* m_Rectangle3 = nullptr;
    StartCanvas* m_InfoKomp = nullptr;
    QLabel* m_Label12 = nullptr;
    StartBevelButton* m_DruSEKIlang = nullptr;
    StartRect* m_Rectangle6 = nullptr;
    Grid* m_Listbox1 = nullptr;
    QLineEdit* m_L_Name1 = nullptr;
    QLabel* m_Label22 = nullptr;
    QLabel* m_Label24 = nullptr;
    StartBevelButton* m_SuchListe1 = nullptr;
    StartCanvas* m_InfoKomp121 = nullptr;
    StartBevelButton* m_SuchListe = nullptr;
    QLabel* m_Label18 = nullptr;
    StartBevelButton* m_DruKompetnz1312 = nullptr;
    StartRect* m_Rectangle5 = nullptr;
    StartCanvas* m_InfoKomp1 = nullptr;
    StartCanvas* m_InfoKomp11 = nullptr;
    QLabel* m_Label13 = nullptr;
    QLabel* m_Label14 = nullptr;
    QLabel* m_Label15 = nullptr;
    StartBevelButton* m_DruKompetnz131 = nullptr;
    QLabel* m_Label25 = nullptr;
    QLineEdit* m_L_NamePr2 = nullptr;
    StartBevelButton* m_SuchPrSEKI = nullptr;
    StartBevelButton* m_SuchPrAbi = nullptr;
    Grid* m_Listbox2 = nullptr;
    StartBevelButton* m_DruKompetnz1311 = nullptr;
    QLabel* m_Label26 = nullptr;
    QLabel* m_Label27 = nullptr;
    QLabel* m_Label19 = nullptr;
    StartBevelButton* m_DruKompetnz11 = nullptr;
    StartCanvas* m_InfoKomp1211 = nullptr;
    QWidget* m_Separator1 = nullptr;
    QPushButton* m_PushButton2 = nullptr;

    bool m_courseLoaded = false; // phone-chain button wanted on
    bool m_prefLocked = false;   // folder settings locked when the window opened
    const QEvent* m_lastKey = nullptr; // key press being passed from a control to its parents
    QPointer<QWidget> m_lastKeyReceiver;
    QSet<QString> m_enteredFolders; // canonical paths entered by the running scan
    QSet<QString> m_listedFiles;    // canonical paths of the files listed by the running search
};

// Makes the start window reachable by the name "Startfenster" and lets a course load enable
// its phone-chain button (creating the window when none is open).
void registerWindow_Startfenster();
