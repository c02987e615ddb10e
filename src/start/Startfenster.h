#pragma once
// The start window "Was ist wo?": a button into every working window, help boxes, the list
// search by teacher abbreviation, "Neu" and "Ende".
#include "platform/SingleInstance.h"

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

// The controls of the start window, under their given names, in creation order.
struct StartfensterUi {
    QPushButton* BerProgn = nullptr;
    QPushButton* EingabVers = nullptr;
    QPushButton* ZensImport = nullptr;
    QLabel* Label2 = nullptr;
    StartBevelButton* Mitteilng = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label6 = nullptr;
    StartBevelButton* DruPrognose1 = nullptr;
    QLabel* Label7 = nullptr;
    StartBevelButton* DruSpiegel1 = nullptr;
    QPushButton* EingabVers1 = nullptr;
    QPushButton* Bearbeiten = nullptr;
    QPushButton* BerProgn11 = nullptr;
    StartRect* Rectangle1 = nullptr;
    QLabel* Label10 = nullptr;
    StartRect* Rectangle2 = nullptr;
    QPushButton* PushButton1 = nullptr;
    StartRect* Rectangle4 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label9 = nullptr;
    StartBevelButton* DruKompetnz13 = nullptr;
    StartRect* Rectangle3 = nullptr;
    StartCanvas* InfoKomp = nullptr;
    QLabel* Label12 = nullptr;
    StartBevelButton* DruSEKIlang = nullptr;
    StartRect* Rectangle6 = nullptr;
    Grid* Listbox1 = nullptr;
    QLineEdit* L_Name1 = nullptr;
    QLabel* Label22 = nullptr;
    QLabel* Label24 = nullptr;
    StartBevelButton* SuchListe1 = nullptr;
    StartCanvas* InfoKomp121 = nullptr;
    StartBevelButton* SuchListe = nullptr;
    QLabel* Label18 = nullptr;
    StartBevelButton* DruKompetnz1312 = nullptr;
    StartRect* Rectangle5 = nullptr;
    StartCanvas* InfoKomp1 = nullptr;
    StartCanvas* InfoKomp11 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label15 = nullptr;
    StartBevelButton* DruKompetnz131 = nullptr;
    QLabel* Label25 = nullptr;
    QLineEdit* L_NamePr2 = nullptr;
    StartBevelButton* SuchPrSEKI = nullptr;
    StartBevelButton* SuchPrAbi = nullptr;
    Grid* Listbox2 = nullptr;
    StartBevelButton* DruKompetnz1311 = nullptr;
    QLabel* Label26 = nullptr;
    QLabel* Label27 = nullptr;
    QLabel* Label19 = nullptr;
    StartBevelButton* DruKompetnz11 = nullptr;
    StartCanvas* InfoKomp1211 = nullptr;
    QWidget* Separator1 = nullptr;
    QPushButton* PushButton2 = nullptr;

    void setupUi(QWidget* window);

private:
    void createButtonColumnAndGradeEntry(QWidget* window);
    void createListSearchAndExams(QWidget* window);
};

// Registered as "Startfenster"; made by instance() (shown from its creation on).
class Startfenster : public QWidget, public SingleInstance<Startfenster> {
    Q_OBJECT
public:
    Startfenster();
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

    StartfensterUi ui;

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
    void Event_Open();
    void fitIcon(StartBevelButton* b);
    // Opens a window by name when it exists; true when shown.
    bool showWindow(const QString& name);
    // Double-click on a found list: checks, then hands the file to the window, which reads it
    // whatever course is loaded.
    void openFoundList(const QString& window, const QString& path, const QString& folder,
                       bool abiturMessage);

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
